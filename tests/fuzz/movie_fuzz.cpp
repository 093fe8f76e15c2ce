// A movie file of any bytes: the header checks and the block walk of the
// feed thread, through the read-ahead fetcher over an in-memory stream.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "media/movie/feed_infos.h"
#include "media/movie/movie_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::vector<std::uint8_t> bytes(data, data + size);
    std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
    if (!stream)
        return 0;
    VM_OPTIONS options;
    options.FF_NBBLKS = 3;
    options.FF_BLKSIZE = 1;
    {
        FEED_INFOS fi;
        if (fi.open(stream, &options) == VM_OK) {
            std::vector<char> buffer;
            // Every block costs at least 8 bytes of input, so the walk ends.
            while (!fi.is_EOF() && fi.read_blksetheader() == VM_OK) {
                bool stop = false;
                do {
                    if (fi.read_blkheader() != VM_OK) {
                        stop = true;
                        break;
                    }
                    buffer.resize(static_cast<std::size_t>(fi.GetBlockLenToRead()));
                    const int result = fi.read_bytes(buffer.data(), fi.GetBlockLenToRead());
                    if (fi.GetBlockLen() > fi.GetBlockLenToRead() || fi.GetBlockLen() < 0)
                        __builtin_trap();
                    fi.update_file_count(fi.GetBlockLenToRead());
                    fi.update_blkset_count(fi.GetBlockLenToRead());
                    if (result != VM_OK) {
                        stop = true;
                        break;
                    }
                } while (!fi.is_EOBS());
                if (stop)
                    break;
            }
        }
        fi.close();
    }
    std::fclose(stream);
    return 0;
}
