/*
 * Opens a movie and reads its headers through the read-ahead fetcher. Both ways of opening start
 * the fetcher and then share finish_open, which checks the file header and resets the counters.
 * From there a caller reads a block set header, then block headers and their data until the set is
 * used up, while totalread and the set's len track the progress.
 */
#include "media/movie/feed_infos.h"

#include "media/movie/movie_codes.h"

namespace {

const VM_OPTIONS& OptionsOrDefault(const VM_OPTIONS* options)
{
    static const VM_OPTIONS defaults;
    return options ? *options : defaults;
}

int BlockBytes(const VM_OPTIONS& o) { return o.FF_BLKSIZE * 1024; }

} // namespace

int FEED_INFOS::open(const char* path, const VM_OPTIONS* options)
{
    const VM_OPTIONS& o = OptionsOrDefault(options);
    if (const int result = ff.Open(path, o.FF_NBBLKS, BlockBytes(o)); result != VM_OK)
        return result;
    return finish_open(&o);
}

int FEED_INFOS::open(std::FILE* file, const VM_OPTIONS* options)
{
    if (!file)
        return VM_ERR_NOFILE;
    const VM_OPTIONS& o = OptionsOrDefault(options);
    // The header is read here just to learn the movie's size. The stream then goes back to where
    // it was, because finish_open reads the same header again through ff.
    const long start = std::ftell(file);
    std::uint8_t bytes[KVF_HEADER::kSize] = {};
    const std::size_t got = std::fread(bytes, 1, sizeof(bytes), file);
    if (start >= 0)
        std::fseek(file, start, SEEK_SET);
    KVF_HEADER header;
    header.Parse(bytes);
    // A stream too short for a whole header is opened with the bytes it did give.
    const std::int64_t size = got == sizeof(bytes) ? header.taille_du_fichier : static_cast<std::int64_t>(got);
    if (const int result = ff.Open(file, size, o.FF_NBBLKS, BlockBytes(o)); result != VM_OK)
        return result;
    return finish_open(&o);
}

int FEED_INFOS::finish_open(const VM_OPTIONS* o)
{
    ff.SetPriority(o->FF_PRIORITYBOOST);
    totalread = 0;
    kvfheader.LoadFrom(ff, &totalread);
    if (const int result = kvfheader.Validate(); result != VM_OK)
        return result;
    version = kvfheader.GetVersion();
    if (version != 6)
        return VM_ERR_TAG;
    soundflag = kvfheader.sndflag;
    channels = (kvfheader.sndflag & 0x80) ? 2 : 1;
    // Bits 5 and 6 are a multiplier: for 0xC0 they give 2, so the rate is 44100, and bit 7 makes
    // it 2 channels.
    rate = ((kvfheader.sndflag >> 5) & 3) * 22050;
    totaltoread = kvfheader.taille_du_fichier;
    totalframes = kvfheader.nb_img;
    eoi = 0;
    curframe = 0;
    blksetheader.len = 0;
    return VM_OK;
}

int FEED_INFOS::read_blksetheader()
{
    const int result = blksetheader.LoadFrom(ff, &totalread);
    if (result != VM_OK || is_EOF())
        eoi = 1;
    return result;
}

int FEED_INFOS::read_blkheader()
{
    const int result = blkheader.LoadFrom(ff, &totalread);
    // A header can load with VM_OK and still set eoi, when it brings totalread to the end;
    // Validate and the count below are then skipped.
    if (result != VM_OK || is_EOF()) {
        eoi = 1;
        return result;
    }
    if (blkheader.Validate() != VM_OK)
        return VM_ERR_BLOCKKIND;
    blksetheader.len -= 8;
    return VM_OK;
}
