#include "game/common/run_control.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/render/tga.h"
#include "platform/application.h"
#include "platform/directdraw_window.h"
#include "platform/host/backend.h"
#include "platform/host/headless_window_backend.h"
#include "platform/host/random.h"
#include "platform/host/time_source.h"
#include "platform/task.h"

namespace {

constexpr std::int64_t kTicksPerSecond = 1'000'000'000;
constexpr long kVirtualFramesPerSecond = 60;

// The headless clock: each frame starts 1/60 s after the one before, and
// every reading of the game's thread moves it on by one tick, so that the
// scheduler, which waits for time to pass, reaches the next pass as it
// would with a real clock. Other threads (a movie's decoders) read it
// without moving it: their readings come at no fixed point of the game's
// frames and would shift every time the game reads after them. They see
// the end of the current frame, so that whatever is due within a frame
// (the picture the frame waits for) can be made while it waits.
class FrameClock final : public host::TimeSource {
public:
    std::int64_t Ticks() override
    {
        if (std::this_thread::get_id() != iOwner)
            return std::max(iTicks.load(std::memory_order_relaxed), iFrameEnd.load(std::memory_order_relaxed));
        // The game's thread alone moves the clock: a plain store does, and
        // the game reads the clock hundreds of times a frame.
        const std::int64_t now = iTicks.load(std::memory_order_relaxed) + 1;
        iTicks.store(now, std::memory_order_relaxed);
        return now;
    }
    void Own() { iOwner = std::this_thread::get_id(); }
    std::int64_t Frequency() override { return kTicksPerSecond; }
    void StartOfFrame(long frame)
    {
        const std::int64_t at = frame * kTicksPerSecond / kVirtualFramesPerSecond;
        iFrameEnd.store((frame + 1) * kTicksPerSecond / kVirtualFramesPerSecond - 1, std::memory_order_relaxed);
        if (iTicks.load(std::memory_order_relaxed) < at)
            iTicks.store(at, std::memory_order_relaxed);
    }

private:
    std::atomic<std::int64_t> iTicks{0};
    std::atomic<std::int64_t> iFrameEnd{0};
    std::thread::id iOwner;
};

// Installed for the rest of the process, static destructors included.
FrameClock& Clock()
{
    static FrameClock* clock = new FrameClock;
    return *clock;
}

RunOptions gOptions;
long gFrames = 0;
long gFedFrame = 0;  // the last frame whose scripted input was handed over
FrameInputSource gSource;
bool gFailed = false;
Vezaziz::CTask gInputTask;
std::chrono::steady_clock::duration gFramePeriod{};
std::chrono::steady_clock::time_point gNextFrame;

bool ReadCount(const std::string& text, long& value)
{
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v <= 0)
        return false;
    value = v;
    return true;
}

bool ReadShot(const std::string& text, ShotRequest& shot)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size())
        return false;
    shot.path = text.substr(colon + 1);
    return ReadCount(text.substr(0, colon), shot.frame);
}

bool ReadInput(const std::string& path, RunOptions& options, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    if (!ParseInputScript(in, options.input, error)) {
        error = path + ", " + error;
        return false;
    }
    return true;
}

// What is on the screen: the front of the flip chain in full screen, else
// the picture the window copies from.
void WriteScreen(const std::string& path)
{
    const Vezaziz::CDirectDrawWindow* window = Vezaziz::CDirectDrawWindow::cDdwindow;
    IDirectDrawSurface4* primary = Vezaziz::CDirectDrawWindow::GetPrimarySurface();
    const bool flipped = window != nullptr && (window->Flag() & Vezaziz::CMSWindowBase::fullScreen) != 0 &&
                         (window->Flag() & Vezaziz::CMSWindowBase::fullScreenEmulation) == 0;
    Vezaziz::CDirectDrawSurface front;
    if (flipped && primary != nullptr)
        front.Initialize(primary);
    Vezaziz::CDirectDrawSurface& screen = front.IsValid() ? front : Vezaziz::CDirectDrawWindow::Surface();
    if (!screen.IsValid()) {
        std::fprintf(stderr, "meridane: no screen to write to %s\n", path.c_str());
        gFailed = true;
        return;
    }
    screen.Lock(Vezaziz::CSurface::read, 0);
    std::ofstream out(path, std::ios::binary);
    Vezaziz::SaveTGA(out, screen);
    screen.Unlock();
    if (!out) {
        std::fprintf(stderr, "meridane: cannot write %s\n", path.c_str());
        gFailed = true;
    }
}

void FeedInput(Vezaziz::CTask&) { FeedFrameInput(); }

void Pace()
{
    if (gFramePeriod.count() == 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    gNextFrame += gFramePeriod;
    // Behind by more than a frame: start again from now, no catching up.
    if (gNextFrame + gFramePeriod < now)
        gNextFrame = now;
    else
        std::this_thread::sleep_until(gNextFrame);
}

void Finish()
{
    for (const ShotRequest& shot : gOptions.shots) {
        if (shot.frame > gFrames) {
            std::fprintf(stderr, "meridane: frame %ld was not reached, %s not written\n", shot.frame, shot.path.c_str());
            gFailed = true;
        }
    }
    Vezaziz::CApplication().Terminate(gFailed ? 1 : 0);
}

} // namespace

const char* RunUsage()
{
    return "usage: meridane [-x WIDTH] [-y HEIGHT] [-f | -w] [-d N] [-demo] [-menu]\n"
           "                [--frames N] [--keys FILE] [--shot FRAME:OUT.tga]...\n"
           "  -x, -y       screen size (640 by 480 unless the settings say otherwise)\n"
           "  -f, -w       full screen (the default) or a window\n"
           "  -d N         display driver N of the list in Meridane.log\n"
           "  -demo        play the demo cinematics at 640 by 480, then end\n"
           "  -menu        every episode on the chapter menu\n"
           "  --frames N   end after N frames\n"
           "  --keys FILE  scripted input: lines 'FRAME KEY|BUTTON down|up [X Y]' or 'FRAME move X Y'\n"
           "  --shot F:OUT write the screen after frame F (from 1) as a TGA picture\n"
           "MERIDANE_HEADLESS=1 runs without window or sound on a virtual clock (1/60 s a frame)\n"
           "with the seed MERIDANE_SEED (1); MERIDANE_FPS=N paces a normal run (60, 0 unpaced).\n";
}

bool ReadRunOptions(const std::vector<std::string>& arguments, RunOptions& options, std::string& error)
{
    options = RunOptions();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a.rfind("--", 0) != 0)
            continue;
        if (a == "--help") {
            options.help = true;
            continue;
        }
        const bool hasValue = i + 1 < arguments.size();
        const std::string value = hasValue ? arguments[i + 1] : std::string();
        if (a == "--frames") {
            if (!ReadCount(value, options.frames)) {
                error = "--frames needs a number of frames";
                return false;
            }
        } else if (a == "--keys") {
            if (!hasValue) {
                error = "--keys needs a file";
                return false;
            }
            if (!ReadInput(value, options, error))
                return false;
        } else if (a == "--shot") {
            ShotRequest shot;
            if (!ReadShot(value, shot)) {
                error = "--shot needs FRAME:OUT.tga";
                return false;
            }
            options.shots.push_back(shot);
        } else {
            error = "unknown switch " + a;
            return false;
        }
        ++i;
    }
    return true;
}

void StartRun()
{
    const Vezaziz::CApplication application;
    std::vector<std::string> arguments;
    for (int i = 1; i < application.ArgumentCount(); ++i)
        arguments.push_back(application.Argument(i));
    std::string error;
    if (!ReadRunOptions(arguments, gOptions, error)) {
        std::fprintf(stderr, "meridane: %s\n%s", error.c_str(), RunUsage());
        std::exit(2);
    }
    if (gOptions.help) {
        std::fputs(RunUsage(), stdout);
        std::exit(0);
    }

    if (host::IsHeadless()) {
        Clock().Own();
        host::SetTimeSource(&Clock());
        // Nothing of the program looks at the pictures presented (its shots
        // are of the screen surface): they need not be copied.
        if (host::HeadlessWindowBackend* backend = host::HeadlessBackend())
            backend->KeepPictures(false);
    } else {
        long fps = 60;
        if (const char* text = std::getenv("MERIDANE_FPS"); text != nullptr)
            fps = std::strtol(text, nullptr, 10);
        if (fps > 0)
            gFramePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(1.0 / static_cast<double>(fps)));
        gNextFrame = std::chrono::steady_clock::now();
    }
    if (!gOptions.input.empty() || gSource) {
        // Before the window reads its input in every pass.
        gInputTask.Priority(1);
        gInputTask.NotifyEvent(Vezaziz::CTask::Event(Vezaziz::CTFunctionEvent<Vezaziz::CTask&>(FeedInput)));
        gInputTask.Schedule();
    }
}

std::uint32_t RunSeed()
{
    if (!host::IsHeadless())
        return static_cast<std::uint32_t>(std::time(nullptr)) * static_cast<std::uint32_t>(host::Rand());
    const char* text = std::getenv("MERIDANE_SEED");
    return text != nullptr ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 1u;
}

void EndFrame()
{
    ++gFrames;
    for (const ShotRequest& shot : gOptions.shots)
        if (shot.frame == gFrames)
            WriteScreen(shot.path);
    if (host::IsHeadless())
        Clock().StartOfFrame(gFrames);
    else
        Pace();
    if (gOptions.frames > 0 && gFrames >= gOptions.frames)
        Finish();
}

void FeedFrameInput()
{
    const long frame = gFrames + 1;
    if ((gOptions.input.empty() && !gSource) || frame <= gFedFrame)
        return;
    gFedFrame = frame;
    if (gSource)
        InjectFrameEvents(gSource(frame), frame);
    InjectFrameEvents(gOptions.input, frame);
}

void SetFrameInputSource(FrameInputSource source) { gSource = std::move(source); }

long FramesRun() { return gFrames; }
