/*
 * Reads a file opened in binary mode in chunks and folds each chunk in place. Folding shortens the
 * text, so the loop reads again until enough is delivered: with want 4, "a CR LF b c" takes 4
 * bytes for 3 characters, then 1 more for the fourth.
 */
#include "media/bigfile/text_read.h"

#include <algorithm>

namespace bigfile {

std::size_t ReadText(std::FILE* file, char* destination, std::size_t want, std::uint64_t rawLimit,
                     std::uint64_t& consumed)
{
    consumed = 0;
    std::size_t delivered = 0;
    // Characters never outnumber bytes, so each chunk is read straight into
    // the free part of the destination and folded in place.
    while (delivered < want && consumed < rawLimit) {
        const std::size_t chunk =
            static_cast<std::size_t>(std::min<std::uint64_t>(want - delivered, rawLimit - consumed));
        char* const base = destination + delivered;
        const std::size_t got = std::fread(base, 1, chunk, file);
        if (got == 0)
            break;
        consumed += got;
        std::size_t out = 0;
        for (std::size_t i = 0; i < got; ++i) {
            const char c = base[i];
            if (c == '\r') {
                if (i + 1 < got) {
                    if (base[i + 1] == '\n')
                        continue;
                } else if (consumed < rawLimit) {
                    // The CR is the chunk's last byte, so its partner, if there is one, is still
                    // in the file.
                    const int next = std::getc(file);
                    if (next == '\n') {
                        ++consumed;
                        base[out++] = '\n';
                        continue;
                    }
                    // Put back and not counted, so consumed still matches the file position.
                    if (next != EOF)
                        std::ungetc(next, file);
                }
            }
            base[out++] = c;
        }
        delivered += out;
        if (got < chunk)
            break;
    }
    return delivered;
}

} // namespace bigfile
