// kvftool: makes, plays and describes KVF movies.
//
//   kvftool make --fps N [--sound IN.wav] [--quality Q] [--key-every K] FRAMES_DIR OUT.kvf
//       every .tga of FRAMES_DIR in name order is one frame (512, 640, 800
//       or 1024 pixels wide, a height that is a multiple of 8); the sound is
//       a 16-bit PCM WAV at 22050 or 44100 Hz, mono or stereo.
//   kvftool play FILE.kvf [--headless] [--frames-to DIR] [--escape-at N] [--no-sound]
//       plays through the movie player as the game does (frames handed to
//       the host and presented on the main thread, in a window of the
//       movie's size unless headless) and logs each frame's due time;
//       --escape-at aborts the movie when frame N is shown.
//   kvftool info FILE.kvf
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/blit.h"
#include "engine/render/tga.h"
#include "media/adpcm/adpcm.h"
#include "media/kvf6/kvf6_encoder.h"
#include "media/movie/movie_codes.h"
#include "media/movie/movie_writer.h"
#include "media/movie/vorn_movie.h"
#include "media/sound/sound_manager.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/host/audio_device.h"
#include "platform/host/backend.h"

namespace fs = std::filesystem;
using Vezaziz::CPixelFormat;
using Vezaziz::CSurface;
using Vezaziz::CSystemMemorySurface;

namespace {

// Builds KVF movies from TGA frames, plays them through the movie player and walks their blocks to
// describe them. Make loads each frame, encodes it and hands it to the writer together with the
// converted sound, and the file is written only at the end. Play works across threads: the
// player's callbacks queue frames in a PlayHost under its lock, and the main thread takes them out
// to log, present or save them. Info reads block sets in file order and keeps running totals. The
// commands return 0 on success, 1 on failure and 2 for wrong arguments.
int Usage()
{
    std::fprintf(stderr,
                 "usage: kvftool make --fps N [--sound IN.wav] [--quality Q] [--key-every K] FRAMES_DIR OUT.kvf\n"
                 "       kvftool play FILE.kvf [--headless] [--frames-to DIR] [--escape-at N] [--no-sound]\n"
                 "       kvftool info FILE.kvf\n");
    return 2;
}

// A file that cannot be read gives an empty vector, which the size test in ReadWave then turns
// away.
std::vector<std::uint8_t> ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Little-endian whatever the machine: bytes 22 56 00 00 (hex) give 0x5622, or 22050. The top byte
// is widened to unsigned first, since 0x80 or more shifted by 24 does not fit a signed int.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

struct Wave {
    int rate = 0;
    int channels = 0;
    std::vector<short> samples; // interleaved
};

// A 16-bit PCM WAV: the "fmt " and "data" chunks, every length checked.
bool ReadWave(const fs::path& path, Wave& wave, std::string& error)
{
    const std::vector<std::uint8_t> b = ReadAll(path);
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
        error = "not a WAV file";
        return false;
    }
    // Chunks start after the twelve bytes of "RIFF", the length and "WAVE".
    std::size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = U32(b.data() + at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap; adding
        // size to body instead could overflow where size_t has 32 bits.
        if (size > b.size() - body) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
            if (U16(b.data() + body) != 1 || U16(b.data() + body + 14) != 16) {
                error = "only 16-bit PCM sound is taken";
                return false;
            }
            wave.channels = U16(b.data() + body + 2);
            wave.rate = static_cast<int>(U32(b.data() + body + 4));
            // A "data" chunk met before "fmt " is skipped like an unknown one, because its samples
            // could not be interpreted yet.
            haveFormat = true;
        } else if (!std::memcmp(b.data() + at, "data", 4) && haveFormat) {
            // Checked before the division by the channel count below, which a count of zero would
            // break.
            if (wave.channels != 1 && wave.channels != 2) {
                error = "only mono or stereo sound is taken";
                return false;
            }
            // An odd last byte is dropped: a size of 7 gives 3 samples and copies 6 bytes.
            wave.samples.resize(size / 2);
            std::memcpy(wave.samples.data(), b.data() + body, wave.samples.size() * 2);
            // Drops a last sample that lacks its partner: 5 stereo samples become 5 / 2 * 2 = 4,
            // while mono is unchanged.
            wave.samples.resize(wave.samples.size() / wave.channels * wave.channels);
            return true;
        }
        // RIFF chunks are padded to an even length, and the pad byte is not part of the size: a
        // chunk of 7 bytes moves on by 8.
        at = body + size + (size & 1);
    }
    error = "no sound data";
    return false;
}

// Returns an empty vector when the encoder reports an error. The output buffer takes its size from
// Adpcm_GetAdpcmSize, so that call has to come before the encoding, with the same byte count and
// stereo flag.
std::vector<std::uint8_t> EncodeApc(const Wave& wave)
{
    Adpcm_Init(ADPCM_VERSION);
    const int stereo = wave.channels == 2;
    // At least one frame of samples: the encoder refuses nothing.
    std::vector<short> pcm = wave.samples;
    if (pcm.empty())
        pcm.assign(static_cast<std::size_t>(wave.channels) * 2, 0);
    // The encoder counts in bytes, two for each sample of either channel: 1000 stereo pairs are
    // 2000 samples and 4000 bytes.
    const int pcmSize = static_cast<int>(pcm.size() * 2);
    int adpcmSize = 0;
    Adpcm_GetAdpcmSize(pcmSize, &adpcmSize, stereo);
    std::vector<std::uint8_t> apc(static_cast<std::size_t>(adpcmSize));
    if (Adpcm_Encode(pcm.data(), pcmSize, apc.data(), adpcmSize, wave.rate, stereo) != ADPCM_OK)
        apc.clear();
    return apc;
}

// Fills rgb row by row without gaps, so pixel (x, y) is at y * width + x. The vector is resized,
// not rebuilt, which lets Make pass the same one for every frame. On failure width and height keep
// the values they had.
bool LoadFrame(const fs::path& path, std::vector<kvf6::Rgb8>& rgb, int& width, int& height, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    CSystemMemorySurface image;
    if (!Vezaziz::LoadTGAImage(in, image, CPixelFormat(CPixelFormat::x8r8g8b8), error))
        return false;
    width = static_cast<int>(image.Width());
    height = static_cast<int>(image.Height());
    rgb.resize(static_cast<std::size_t>(width) * height);
    image.Lock(CSurface::read, 0);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.Row(y));
        for (int x = 0; x < width; ++x)
            rgb[static_cast<std::size_t>(y) * width + x] = {static_cast<std::uint8_t>(row[x] >> 16),
                                                            static_cast<std::uint8_t>(row[x] >> 8),
                                                            static_cast<std::uint8_t>(row[x])};
    }
    image.Unlock();
    return true;
}

int Make(int argc, char** argv)
{
    double fps = 0.0;
    int quality = 75, keyEvery = 30;
    std::string sound;
    std::vector<std::string> positional;
    // An option that comes last without its value falls through to the positional list. "make DIR
    // OUT.kvf --fps" therefore has three positional arguments and ends in the usage text.
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--fps" && i + 1 < argc)
            fps = std::atof(argv[++i]);
        else if (a == "--sound" && i + 1 < argc)
            sound = argv[++i];
        else if (a == "--quality" && i + 1 < argc)
            quality = std::atoi(argv[++i]);
        else if (a == "--key-every" && i + 1 < argc)
            keyEvery = std::max(1, std::atoi(argv[++i]));
        else
            positional.push_back(a);
    }
    // atof gives 0 for text that is not a number, so a bad --fps is refused here together with a
    // missing one.
    if (positional.size() != 2 || fps <= 0.0)
        return Usage();
    std::vector<fs::path> frames;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(positional[0], ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (entry.is_regular_file() && ext == ".tga")
            frames.push_back(entry.path());
    }
    // The directory gives its entries in no fixed order. Sorting is by characters, not by number:
    // frame10.tga comes before frame2.tga, so numbers need leading zeros.
    std::sort(frames.begin(), frames.end());
    if (frames.empty()) {
        std::fprintf(stderr, "kvftool: no .tga frames in %s\n", positional[0].c_str());
        return 1;
    }
    int width = 0, height = 0;
    std::vector<kvf6::Rgb8> rgb;
    std::string error;
    // The first frame sets the size of the movie. Its pixels stay in rgb and are encoded in the
    // first pass of the loop below.
    if (!LoadFrame(frames[0], rgb, width, height, error)) {
        std::fprintf(stderr, "kvftool: %s: %s\n", frames[0].c_str(), error.c_str());
        return 1;
    }
    if ((width != 512 && width != 640 && width != 800 && width != 1024) || height % 8 || height < 8 || height > kKvfMaxHeight) {
        std::fprintf(stderr, "kvftool: frames must be 512, 640, 800 or 1024 wide and a multiple of 8 high (%dx%d)\n", width, height);
        return 1;
    }
    KvfMovieWriter writer(width, height);
    if (!writer.SetFrameRate(fps)) {
        std::fprintf(stderr, "kvftool: %s\n", writer.Error().c_str());
        return 1;
    }
    if (!sound.empty()) {
        Wave wave;
        // The comma sets the rate message before the rate is tested. If ReadWave fails, the right
        // side is not evaluated and its own message is kept.
        if (!ReadWave(sound, wave, error) || (error = "movie sound must be at 22050 or 44100 Hz", wave.rate != 22050 && wave.rate != 44100)) {
            std::fprintf(stderr, "kvftool: %s: %s\n", sound.c_str(), error.c_str());
            return 1;
        }
        if (!writer.SetSound(EncodeApc(wave))) {
            std::fprintf(stderr, "kvftool: %s\n", writer.Error().c_str());
            return 1;
        }
    }
    // The encoder takes height before width, the reverse of the writer above.
    kvf6::KVF6Encoder encoder(height, width, true);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        int w = 0, h = 0;
        // Frame 0 is already loaded, so w and h stay 0 in that pass and the size test below leaves
        // it out too.
        if (i > 0 && !LoadFrame(frames[i], rgb, w, h, error)) {
            std::fprintf(stderr, "kvftool: %s: %s\n", frames[i].c_str(), error.c_str());
            return 1;
        }
        if (i > 0 && (w != width || h != height)) {
            std::fprintf(stderr, "kvftool: %s is %dx%d, not %dx%d\n", frames[i].c_str(), w, h, width, height);
            return 1;
        }
        // The first frame is always a key picture, since 0 modulo anything is 0. With the default
        // of 30, the keys are frames 0, 30, 60 and so on.
        const bool key = i % static_cast<std::size_t>(keyEvery) == 0;
        writer.AddPicture(key ? encoder.EncodeKey(rgb, quality) : encoder.EncodeNormal(rgb, quality), key);
    }
    // The output is written only once every frame has loaded and matched the size, so a bad frame
    // ends the command before this call.
    if (!writer.Write(positional[1])) {
        std::fprintf(stderr, "kvftool: cannot write %s\n", positional[1].c_str());
        return 1;
    }
    std::printf("%s: %zu frames of %dx%d at %.3f frames per second%s\n", positional[1].c_str(), frames.size(), width,
                height, writer.EffectiveFrameRate(), sound.empty() ? "" : ", with sound");
    return 0;
}

int Info(int argc, char** argv)
{
    if (argc != 3)
        return Usage();
    std::FILE* file = std::fopen(argv[2], "rb");
    if (!file) {
        std::fprintf(stderr, "kvftool: cannot open %s\n", argv[2]);
        return 1;
    }
    VM_OPTIONS options;
    FEED_INFOS fi;
    const int result = fi.open(file, &options);
    const KVF_HEADER& h = fi.kvfheader;
    // Printed before the result is tested, so a movie the player refuses still shows its header.
    // The tag is cut at four characters instead of relying on a terminator.
    std::printf("tag %.4s, version %d, %dx%d, %d bits, %d frames, %d bytes, largest picture %d\n", h.identificateur,
                h.GetVersion(), h.largeur, h.hauteur, h.nb_bits_pxl, h.nb_img, h.taille_du_fichier, h.ImgLenMax);
    if (result != VM_OK) {
        std::printf("refused by the player: %d\n", result);
        fi.close();
        std::fclose(file);
        return 1;
    }
    if (fi.HasSound())
        std::printf("sound: %s, %d Hz\n", fi.GetChannels() == 2 ? "stereo" : "mono", fi.GetRate());
    else
        std::printf("no sound; frames per second in the header: %d\n", h.speed);
    int sets = 0, soundBlocks = 0, keys = 0, normals = 0, firstSound = -1, last = VM_OK;
    long long soundBytes = 0, pictureBytes = 0;
    std::vector<char> buffer;
    // The outer loop takes one block set per pass and the inner one its blocks. Each header has to
    // be read before its data, as it sets the length and kind used below.
    while (!fi.is_EOF() && (last = fi.read_blksetheader()) == VM_OK) {
        ++sets;
        do {
            if ((last = fi.read_blkheader()) != VM_OK)
                break;
            buffer.resize(static_cast<std::size_t>(fi.GetBlockLenToRead()));
            last = fi.read_bytes(buffer.data(), fi.GetBlockLenToRead());
            // Both counters advance by the length actually read, which is_EOF and is_EOBS depend
            // on to end the loops. The totals below use GetBlockLen instead.
            fi.update_file_count(fi.GetBlockLenToRead());
            fi.update_blkset_count(fi.GetBlockLenToRead());
            if (fi.blkheader.IsSound()) {
                // Only the first sound block's length is kept, for the rate worked out after the
                // walk; -1 means none was met.
                if (firstSound < 0)
                    firstSound = fi.GetBlockLen();
                ++soundBlocks;
                soundBytes += fi.GetBlockLen();
            } else {
                (fi.GetBlockID() == KVF_ID_IX ? keys : normals)++;
                pictureBytes += fi.GetBlockLen();
            }
        } while (last == VM_OK && !fi.is_EOBS());
        // The break inside the inner loop leaves only that loop, so the error is tested again to
        // end the walk.
        if (last != VM_OK)
            break;
    }
    std::printf("%d block sets: %d key pictures (IX), %d normal pictures (IV), %lld picture bytes; %d sound blocks, %lld sound bytes\n",
                sets, keys, normals, pictureBytes, soundBlocks, soundBytes);
    // The lower limit makes n / 32 at least 1, so the division cannot be by zero, and it also
    // rules out the -1 of a movie without sound. For a mono movie at 22050 Hz, a first block of
    // 23552 bytes gives n = 23520 and n / 32 = 735, so 44100 / 2940 = 15 frames per second.
    if (firstSound >= 32 + 32 && fi.GetRate() > 0) {
        const int n = firstSound - 32;
        std::printf("frames per second from the sound: %.3f\n",
                    (fi.GetRate() * fi.GetChannels() * 2.0) / (4.0 * (n / 32)));
    }
    // Running out of data is a normal end of the walk and is not reported.
    if (last != VM_OK && last != VM_ERR_ENDOFDATA)
        std::printf("walk stopped: %d\n", last);
    fi.close();
    std::fclose(file);
    return 0;
}

// The host of a playing movie: frames arrive on the player's picture
// thread, are copied under the host's lock and presented by the main thread.
struct PlayHost {
    // Guards front, shown and ended. keepPixels and escapeAt need no lock because Play sets them
    // before the movie starts and they are only read afterwards.
    std::mutex lock;
    CSystemMemorySurface front;
    struct Shown {
        int frame;
        double due;
        // Empty unless keepPixels is set.
        std::vector<std::uint16_t> pixels;
    };
    std::deque<Shown> shown;
    bool keepPixels = false;
    bool ended = false;
    // The escape is taken on the picture thread as frame escapeAt is shown,
    // so that no later frame is shown, however late the main thread runs.
    int escapeAt = -1;
    std::atomic<bool> aborted{false};
};
// The way from the callbacks to the host of the playing movie. It has to be set before StartMovie
// and stay valid until EndMovie has returned.
PlayHost* gPlay = nullptr;

std::intptr_t OnEnd(HWND, UINT, std::uintptr_t, std::intptr_t)
{
    // The flag is set under the same lock as the queue, so the main thread sees it together with
    // the frames queued before it.
    std::lock_guard lock(gPlay->lock);
    gPlay->ended = true;
    return 0;
}

// Runs for each picture shown: it copies the picture to the front surface, queues a record for the
// main thread and, if asked, aborts the movie. The queued record owns its pixels, so the main
// thread does not depend on the player's picture after this returns.
std::intptr_t OnBlit(HWND, UINT, std::uintptr_t, std::intptr_t address)
{
    const auto* info = reinterpret_cast<const VM_CALLBACKINFO*>(address);
    const int frame = info->player->GetFrameNumber();
    {
        std::lock_guard lock(gPlay->lock);
        Vezaziz::Blit(gPlay->front, *info->picture);
        PlayHost::Shown s{frame, info->player->GetFrameDueTime(), {}};
        // Copying every picture costs time and memory, so it is done only when a window or saved
        // frames need the pixels.
        if (gPlay->keepPixels) {
            info->picture->Lock(CSurface::read, 0);
            const auto* p = static_cast<const std::uint16_t*>(info->picture->Pointer());
            s.pixels.assign(p, p + info->picture->Width() * info->picture->Height());
            info->picture->Unlock();
        }
        gPlay->shown.push_back(std::move(s));
    }
    // Outside the lock: the feed's end notification takes it.
    if (gPlay->escapeAt >= 0 && frame >= gPlay->escapeAt && !gPlay->aborted.exchange(true)) {
        std::printf("escape at frame %d\n", frame);
        std::fflush(stdout);
        info->player->AbortMovie();
    }
    return 0;
}

std::intptr_t OnNothing(HWND, UINT, std::uintptr_t, std::intptr_t) { return 0; }

// One picture into the window, on the main thread.
void Present(Vezaziz::CDirectDrawWindow& window, const std::vector<std::uint16_t>& pixels, int width, int height)
{
    CSurface& surface = Vezaziz::CDirectDrawWindow::Surface();
    surface.Lock(CSurface::write, 0);
    // A surface without a pointer skips the copy, but the unlock and the flip still follow. Rows
    // and columns are clipped to the smaller of picture and surface. The pitch is added to a
    // 16-bit pointer and so counts pixels, while memcpy counts bytes, hence the factor 2.
    if (auto* out = static_cast<std::uint16_t*>(surface.Pointer()))
        for (int y = 0; y < height && y < static_cast<int>(surface.Height()); ++y)
            std::memcpy(out + static_cast<std::int64_t>(y) * surface.Pitch(),
                        pixels.data() + static_cast<std::size_t>(y * width),
                        static_cast<std::size_t>(std::min<int>(width, static_cast<int>(surface.Width()))) * 2);
    surface.Unlock();
    window.Flip();
}

int Play(int argc, char** argv)
{
    std::string path, framesTo;
    bool headless = false, sound = true;
    int escapeAt = -1;
    // The first argument that matches no option is the movie; a second one ends in the usage text.
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless")
            headless = true;
        else if (a == "--no-sound")
            sound = false;
        else if (a == "--frames-to" && i + 1 < argc)
            framesTo = argv[++i];
        else if (a == "--escape-at" && i + 1 < argc)
            escapeAt = std::atoi(argv[++i]);
        else if (path.empty())
            path = a;
        else
            return Usage();
    }
    if (path.empty())
        return Usage();
    // Headless, the movie plays off screen on the null sound device.
    host::SetHeadless(headless || host::IsHeadless());
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        std::fprintf(stderr, "kvftool: cannot open %s\n", path.c_str());
        return 1;
    }
    VornMovie player;
    VM_OPTIONS options;
    int width = 0, height = 0;
    if (const int scan = player.ScanMovie(file, 0, options, &width, &height); scan != VM_OK) {
        std::fprintf(stderr, "kvftool: %s: refused (%d)\n", path.c_str(), scan);
        std::fclose(file);
        return 1;
    }
    // A movie without sound plays at the rate its header names. (The scan
    // read the stream: back to its start.)
    std::uint8_t header[KVF_HEADER::kSize] = {};
    std::fseek(file, 0, SEEK_SET);
    // A header that cannot be read whole is zeroed, so that Parse does not work on a partly filled
    // one.
    if (std::fread(header, 1, sizeof header, file) != sizeof header)
        std::memset(header, 0, sizeof header);
    std::fseek(file, 0, SEEK_SET);
    KVF_HEADER h;
    h.Parse(header);
    // This has to come before --no-sound clears SOUND_ON. A movie that has sound but is played
    // muted therefore does not take the header's rate here.
    if (!options.SOUND_ON && h.speed > 0)
        options.ISEND_FPS = h.speed;
    if (!sound)
        options.SOUND_ON = 0;
    options.ISEND_AUTOSKIP = 0;

    PlayHost play;
    play.escapeAt = escapeAt;
    // Set before the callbacks are registered and the movie started, since they use it without
    // testing for null.
    gPlay = &play;
    play.front.Initialize(static_cast<unsigned>(width), static_cast<unsigned>(height), CPixelFormat(CPixelFormat::r5g6b5));
    std::unique_ptr<Vezaziz::CDirectDrawWindow> window;
    if (!host::IsHeadless()) {
        Vezaziz::CDirectDraw::Driver(*Vezaziz::CDirectDraw::DriverBegin());
        window = std::make_unique<Vezaziz::CDirectDrawWindow>();
        window->Open(static_cast<unsigned>(width), static_cast<unsigned>(height), CPixelFormat(CPixelFormat::r5g6b5),
                     Vezaziz::CMSWindowBase::none, CPixelFormat(CPixelFormat::z16), "kvftool");
    }
    // A window needs the pixels as much as saved frames do: Present reads them from the queued
    // record.
    play.keepPixels = !framesTo.empty() || window;
    if (!framesTo.empty())
        fs::create_directories(framesTo);

    player.Setup(&options);
    player.SetCallBack(OnEnd, OnNothing, OnBlit, OnNothing);
    VM_PARAMS params;
    params.umsg = 0x8000;
    params.lpfront = &play.front;
    // The sound device opened as the game opens it, its DirectSound handed
    // to the player.
    CSoundManager device;
    // The steps run in order and stop at the first that fails; the movie is then still started,
    // but without a DirectSound in params. Headless there is no window, so a placeholder handle is
    // passed.
    const bool soundOpen = options.SOUND_ON && device.Initialize(VORNSND_VERSION, 0) && device.GetDevice(0) &&
                           device.Open(window ? window->Handle() : reinterpret_cast<HWND>(1), device.GetDevice(0), 1);
    if (soundOpen) {
        device.SetOutputConfig(22050, 16, 2);
        params.lpds = device.DirectSound();
    }
    // The player reads from this file while it plays, so after a successful start it stays open
    // until EndMovie below.
    if (const int start = player.StartMovie(file, &params); start != VM_OK) {
        std::fprintf(stderr, "kvftool: %s: cannot play (%d)\n", path.c_str(), start);
        std::fclose(file);
        return 1;
    }
    // With sound, the rate is known once the first sound block is read.
    if (player.SoundPlays())
        std::printf("playing %s: %dx%d, %d frames (rate from the sound)\n", path.c_str(), width, height,
                    player.GetTotalFrames());
    else
        std::printf("playing %s: %dx%d, %d frames at %.3f frames per second\n", path.c_str(), width, height,
                    player.GetTotalFrames(), options.ISEND_FPS);
    int shown = 0;
    auto last = std::chrono::steady_clock::now();
    for (;;) {
        std::deque<PlayHost::Shown> batch;
        bool ended;
        {
            // Swapping the whole queue out keeps the lock short: printing, presenting and saving
            // happen without holding up the picture thread. Reading ended under the same lock
            // means that frames queued before the end are in this last batch and are handled
            // before the loop breaks.
            std::lock_guard lock(play.lock);
            batch.swap(play.shown);
            ended = play.ended;
        }
        for (const PlayHost::Shown& s : batch) {
            ++shown;
            std::printf("frame %d due %.1f ms\n", s.frame, s.due);
            if (window)
                Present(*window, s.pixels, width, height);
            if (!framesTo.empty()) {
                CSystemMemorySurface picture(static_cast<unsigned>(width), static_cast<unsigned>(height),
                                             CPixelFormat(CPixelFormat::r5g6b5));
                picture.Lock(CSurface::write, 0);
                std::memcpy(picture.Pointer(), s.pixels.data(), s.pixels.size() * 2);
                picture.Unlock();
                char name[32];
                // Five digits with leading zeros keep the names in frame order when sorted, as
                // make needs: frame 12 becomes frame00012.tga.
                std::snprintf(name, sizeof name, "frame%05d.tga", s.frame);
                std::ofstream out(fs::path(framesTo) / name, std::ios::binary);
                Vezaziz::SaveTGA(out, picture);
            }
        }
        std::fflush(stdout);
        if (ended)
            break;
        // Window messages are handled between batches, so the window keeps responding while the
        // movie plays.
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The null device plays only as far as it is told.
        const auto now = std::chrono::steady_clock::now();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
        // last moves only when audio is pumped, so a pass shorter than a millisecond adds its time
        // to the next one. With 5 ms gone by, 5 * 48000 / 1000 = 240 is asked for.
        if (host::IsHeadless() && player.SoundPlays() && ms > 0) {
            host::PumpAudio(static_cast<std::size_t>(ms) * 48000 / 1000);
            last = now;
        }
    }
    // The player is ended first because it was given the device's DirectSound and reads from the
    // file; only then are the device, the window and the file closed.
    player.EndMovie();
    if (soundOpen)
        device.Close();
    if (window)
        window->Close();
    std::fclose(file);
    std::printf("%s %d of %d frames\n", play.aborted ? "aborted after" : "played", shown, player.GetTotalFrames());
    // Cleared only after EndMovie, before play goes out of scope.
    gPlay = nullptr;
    return 0;
}

} // namespace

// Each command receives the full argument list, which is why Make and Play start parsing at index
// 2 and Info expects exactly three.
int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    if (command == "make")
        return Make(argc, argv);
    if (command == "play")
        return Play(argc, argv);
    if (command == "info")
        return Info(argc, argv);
    return Usage();
}
