/*
 * Builds a KVF6 movie in memory from pictures and an optional APC sound. The setters fix how many
 * ADPCM bytes go with one frame, AddPicture collects the pictures, and Finish cuts the sound to
 * match, packs one block set per picture and puts the file header in front. Finish changes no
 * member, so it can be called again after more pictures were added. Write stores the result of
 * Finish on disk.
 */
#include "media/movie/movie_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "media/movie/kvf_format.h"

namespace {

constexpr int kApcHeader = 32;
constexpr int kFirstBlockFrames = 32;

std::uint32_t U32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The counted length covers the 8 bytes of block header and the padding. A payload of 735 bytes is
// padded to 736, so the length reads 744 and the pad count is 1.
void PutBlock(std::vector<std::uint8_t>& set, std::uint16_t id, const std::uint8_t* data, std::size_t size)
{
    const std::size_t padded = (size + 3) & ~std::size_t{3};
    Put32(set, static_cast<std::uint32_t>(8 + padded));
    set.push_back(static_cast<std::uint8_t>(id));
    set.push_back(static_cast<std::uint8_t>(id >> 8));
    set.push_back(0);
    set.push_back(static_cast<std::uint8_t>(padded - size));
    set.insert(set.end(), data, data + size);
    set.insert(set.end(), padded - size, 0);
}

} // namespace

KvfMovieWriter::KvfMovieWriter(int width, int height, int depth) : iWidth(width), iHeight(height), iDepth(depth) {}

bool KvfMovieWriter::SetFrameRate(double fps)
{
    // Written as a negated test so that a NaN is refused too. A refused rate leaves the earlier
    // one in force.
    if (!(fps > 0.0 && fps <= 1000.0)) {
        iError = "the frame rate must be above 0 and at most 1000";
        return false;
    }
    iFps = fps;
    // One ADPCM byte holds two samples. 22050 Hz stereo at 24 fps gives 44100 / 48 = 918.75,
    // rounded to 919, and EffectiveFrameRate then reports about 23.99. The minimum of 1 keeps that
    // method from dividing by zero.
    if (iRate)
        iSoundBytesPerFrame = std::max(1, static_cast<int>(std::lround(iRate * iChannels / (2.0 * iFps))));
    return true;
}

bool KvfMovieWriter::SetSound(const std::vector<std::uint8_t>& apc)
{
    // The size is tested first, so the reads at offsets 16 and 28 stay inside the header. All
    // checks come before the members are touched: a refused APC leaves the earlier sound as it
    // was.
    if (apc.size() < kApcHeader || std::memcmp(apc.data(), "VORN_APC", 8) != 0) {
        iError = "not an APC file";
        return false;
    }
    const int rate = static_cast<int>(U32(apc.data() + 16));
    const int channels = (U32(apc.data() + 28) & 1) ? 2 : 1;
    if (rate != 22050 && rate != 44100 && rate != 66150) {
        iError = "movie sound must be at 22050, 44100 or 66150 Hz";
        return false;
    }
    iRate = rate;
    iChannels = channels;
    iApcHeader.assign(apc.begin(), apc.begin() + kApcHeader);
    iAdpcm.assign(apc.begin() + kApcHeader, apc.end());
    // The bytes per frame depend on the rate and the channels just stored, so they are worked out
    // again here. SetSound and SetFrameRate can therefore be called in either order.
    return SetFrameRate(iFps);
}

void KvfMovieWriter::AddPicture(const std::vector<std::uint8_t>& picture, bool key)
{
    // The two lists run in parallel: Finish reads iKey[i] for iPictures[i].
    iPictures.push_back(picture);
    iKey.push_back(key);
}

double KvfMovieWriter::EffectiveFrameRate() const
{
    if (!iRate)
        return iFps;
    // The player: (rate x channels x 2) / (4 x (n / 32)), n = 32 frames of bytes.
    return (iRate * iChannels * 2.0) / (4.0 * iSoundBytesPerFrame);
}

std::vector<std::uint8_t> KvfMovieWriter::Finish() const
{
    const int frames = static_cast<int>(iPictures.size());
    std::vector<std::uint8_t> body;
    std::size_t largest = 0;
    // The sound runs as long as the pictures, and at least the 32 frames of
    // the first block; silence pads a short sound.
    const int soundFrames = std::max(frames, kFirstBlockFrames);
    std::vector<std::uint8_t> adpcm;
    if (iRate) {
        adpcm = iAdpcm;
        // The resize also cuts a sound that is longer than the pictures, so the length is an exact
        // multiple of the bytes per frame.
        adpcm.resize(static_cast<std::size_t>(soundFrames) * iSoundBytesPerFrame, 0x00);
    }
    std::size_t soundAt = 0;
    for (int i = 0; i < frames; ++i) {
        std::vector<std::uint8_t> set;
        // With 100 pictures, set 0 takes sound frames 0 to 31, sets 1 to 68 take one frame each
        // (32 to 99), and sets 69 to 99 hold a picture alone.
        if (iRate && soundAt < adpcm.size()) {
            if (i == 0) {
                std::vector<std::uint8_t> first = iApcHeader;
                // The header's count: every sample the blocks carry.
                const std::uint32_t samples =
                    static_cast<std::uint32_t>(adpcm.size()) * 2 / static_cast<std::uint32_t>(iChannels);
                // The count replaces the one in the copied header at offset 12, because padding or
                // cutting has changed the number of samples.
                for (int b = 0; b < 4; ++b)
                    first[12 + b] = static_cast<std::uint8_t>(samples >> (8 * b));
                const std::size_t n = static_cast<std::size_t>(kFirstBlockFrames) * iSoundBytesPerFrame;
                first.insert(first.end(), adpcm.begin(), adpcm.begin() + static_cast<std::ptrdiff_t>(n));
                PutBlock(set, KVF_ID_AA, first.data(), first.size());
                soundAt = n;
            } else {
                PutBlock(set, KVF_ID_AA, adpcm.data() + soundAt, static_cast<std::size_t>(iSoundBytesPerFrame));
                soundAt += static_cast<std::size_t>(iSoundBytesPerFrame);
            }
        }
        PutBlock(set, iKey[i] ? KVF_ID_IX : KVF_ID_IV, iPictures[i].data(), iPictures[i].size());
        largest = std::max(largest, iPictures[i].size());
        // The length of a set includes its own 4 bytes.
        Put32(body, static_cast<std::uint32_t>(4 + set.size()));
        body.insert(body.end(), set.begin(), set.end());
    }

    KVF_HEADER header;
    std::memcpy(header.identificateur, "KVF6", 4);
    // Bit 7 marks stereo and bits 5 and 6 hold the rate as a multiple of 22050. 44100 Hz stereo
    // gives 0x80 | 0x40 = 0xC0. SetSound accepts multiples 1 to 3, which fit the two bits.
    if (iRate)
        header.sndflag = static_cast<std::int8_t>((iChannels == 2 ? 0x80 : 0) | ((iRate / 22050) << 5));
    header.nb_bits_pxl = static_cast<std::int8_t>(iDepth);
    header.largeur = static_cast<std::int16_t>(iWidth);
    header.hauteur = static_cast<std::int16_t>(iHeight);
    header.taille_du_fichier = static_cast<std::int32_t>(KVF_HEADER::kSize + body.size());
    header.nb_img = frames;
    std::memcpy(header.version, "V B3", 4);
    header.speed = static_cast<std::int16_t>(std::lround(std::min(iFps, 1000.0)));
    // The largest picture without its block header and padding, and 1 when there is none.
    header.ImgLenMax = static_cast<std::int32_t>(std::max<std::size_t>(largest, 1));
    const auto bytes = header.Bytes();
    std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

bool KvfMovieWriter::Write(const std::string& path) const
{
    const std::vector<std::uint8_t> data = Finish();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // fclose comes first in the condition so that the file is closed after a short write too, and
    // a failure while flushing also counts.
    return std::fclose(file) == 0 && ok;
}
