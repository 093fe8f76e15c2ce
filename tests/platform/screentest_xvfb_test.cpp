// screentest in a real X server (Xvfb), driven by xdotool: Escape ends it
// with status 0, and so does closing its window, after the stop event; its
// picture fills the whole window.
// Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/fixtures.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

bool OnPath(const std::string& program)
{
    return test::Run("command -v " + program + " >/dev/null 2>&1").exitCode == 0;
}

class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment, const std::string& output,
          int displayFd = -1)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e)
            env.emplace_back(*e);
        for (const std::string& extra : extraEnvironment) {
            const std::string key = extra.substr(0, extra.find('=') + 1);
            std::erase_if(env, [&](const std::string& s) { return s.rfind(key, 0) == 0; });
            env.push_back(extra);
        }
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (displayFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, displayFd, 3);
        if (posix_spawnp(&iPid, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
            iPid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child()
    {
        if (iPid > 0 && !iExited) {
            kill(iPid, SIGKILL);
            waitpid(iPid, nullptr, 0);
        }
    }
    bool Started() const { return iPid > 0; }
    // The exit status, or -1 when it does not end in time or is killed.
    int Wait(std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(iPid, &status, WNOHANG) == iPid) {
                iExited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }

private:
    pid_t iPid = -1;
    bool iExited = false;
};

std::uint32_t Big32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels of an area of the server's screen file (XWD, 32-bit pixels) that
// are not black; -1 when the file is not such a picture or the area is not
// on it.
long LitPixels(const std::vector<std::uint8_t>& xwd, const ScreenArea& a)
{
    if (xwd.size() < 100)
        return -1;
    const std::uint32_t headerSize = Big32(xwd, 0), width = Big32(xwd, 16), height = Big32(xwd, 20);
    const std::uint32_t bitsPerPixel = Big32(xwd, 44), bytesPerLine = Big32(xwd, 48), colours = Big32(xwd, 76);
    const std::size_t data = headerSize + static_cast<std::size_t>(colours) * 12;
    if (bitsPerPixel != 32 || data + static_cast<std::size_t>(bytesPerLine) * height > xwd.size() || a.x < 0 ||
        a.y < 0 || a.width <= 0 || a.height <= 0 || static_cast<std::uint32_t>(a.x + a.width) > width ||
        static_cast<std::uint32_t>(a.y + a.height) > height)
        return -1;
    long lit = 0;
    for (int y = a.y; y < a.y + a.height; ++y)
        for (int x = a.x; x < a.x + a.width; ++x) {
            const std::size_t at = data + static_cast<std::size_t>(y) * bytesPerLine + static_cast<std::size_t>(x) * 4;
            lit += (xwd[at] | xwd[at + 1] | xwd[at + 2]) != 0;
        }
    return lit;
}

std::string Slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// WM_DELETE_WINDOW, as a window manager sends it when the user closes the
// window; xdotool of this age cannot, so Xlib is asked directly.
bool RequestClose(const std::string& display, unsigned long window)
{
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (x11 == nullptr)
        return false;
    using OpenDisplay = void* (*)(const char*);
    using InternAtom = unsigned long (*)(void*, const char*, int);
    using SendEvent = int (*)(void*, unsigned long, int, long, void*);
    using Flush = int (*)(void*);
    using CloseDisplay = int (*)(void*);
    auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    auto intern = reinterpret_cast<InternAtom>(dlsym(x11, "XInternAtom"));
    auto send = reinterpret_cast<SendEvent>(dlsym(x11, "XSendEvent"));
    auto flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
    auto close = reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay"));
    void* d = open != nullptr ? open(display.c_str()) : nullptr;
    if (d == nullptr || intern == nullptr || send == nullptr) {
        dlclose(x11);
        return false;
    }
    // XClientMessageEvent on x86-64: type, serial, send_event, display,
    // window, message_type, format, then five longs.
    struct {
        int type;
        unsigned long serial;
        int sendEvent;
        void* display;
        unsigned long window;
        unsigned long messageType;
        int format;
        long data[5];
    } event{};
    static_assert(sizeof(event) == 96);
    event.type = 33;  // ClientMessage
    event.display = d;
    event.window = window;
    event.messageType = intern(d, "WM_PROTOCOLS", 0);
    event.format = 32;
    event.data[0] = static_cast<long>(intern(d, "WM_DELETE_WINDOW", 0));
    event.data[1] = 0;  // CurrentTime
    // A 192-byte XEvent union around the message.
    unsigned char xevent[192] = {};
    std::memcpy(xevent, &event, sizeof event);
    const int sent = send(d, window, 0, 0, xevent);
    flush(d);
    close(d);
    dlclose(x11);
    return sent != 0;
}

class ScreentestXvfb : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!OnPath("Xvfb"))
            GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
        if (!OnPath("xdotool"))
            GTEST_SKIP() << "xdotool is not installed (package xdotool)";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        iXvfb = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                     "-noreset", "-fbdir", iDir.path().string()},
            std::vector<std::string>{}, (iDir / "xvfb.log").string(), fds[1]);
        close(fds[1]);
        ASSERT_TRUE(iXvfb->Started());
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << Slurp((iDir / "xvfb.log").string());
        iDisplay = ":" + number;
        // The server names its display before every client is let in on a
        // loaded machine: the program under test starts once one is.
        bool ready = false;
        for (int i = 0; i < 200 && !ready; ++i) {
            ready = test::Run("DISPLAY=" + iDisplay + " xdotool getdisplaygeometry >/dev/null 2>&1").exitCode == 0;
            if (!ready)
                std::this_thread::sleep_for(50ms);
        }
        ASSERT_TRUE(ready) << Slurp((iDir / "xvfb.log").string());
    }

    std::unique_ptr<Child> StartScreentest(const std::vector<std::string>& size = {})
    {
        // The system's X, D-Bus and GL libraries keep memory to the end;
        // a sanitizer build is told to look only at ours.
        const std::string suppressions = (iDir / "lsan.supp").string();
        test::WriteFile(suppressions, std::string("leak:libdbus\nleak:libX11\nleak:libGLX\nleak:libEGL\n"
                                                  "leak:_dri.so\nleak:libLLVM\nleak:libSDL2\n"));
        std::vector<std::string> argv{test::ProgramPath("screentest").string(), "-w"};
        argv.insert(argv.end(), size.begin(), size.end());
        return std::make_unique<Child>(
            argv,
            std::vector<std::string>{"DISPLAY=" + iDisplay, "MERIDANE_HEADLESS=0", "SDL_VIDEODRIVER=x11",
                                     "LSAN_OPTIONS=suppressions=" + suppressions},
            (iDir / "screentest.log").string());
    }

    // What xdotool prints, without its complaints: test::Run gathers the
    // error stream into the output after the command's own redirections, so
    // they are made inside a group.
    std::string Xdotool(const std::string& arguments)
    {
        return test::Run("{ DISPLAY=" + iDisplay + " xdotool " + arguments + " 2>/dev/null; }").out;
    }

    // The window id once the window is mapped, else 0. A search that meets
    // a window coming or going on a loaded machine finds nothing this time.
    unsigned long WaitForWindow()
    {
        for (int i = 0; i < 200; ++i) {
            const std::string found = Xdotool("search --onlyvisible --name '^screentest$'");
            char* end = nullptr;
            const unsigned long window = std::strtoul(found.c_str(), &end, 10);
            if (end != found.c_str() && window != 0)
                return window;
            std::this_thread::sleep_for(50ms);
        }
        return 0;
    }

    // Where the window's client area is on the screen, by xdotool.
    ScreenArea Placement(unsigned long window)
    {
        const std::string geometry = Xdotool("getwindowgeometry " + std::to_string(window));
        ScreenArea a;
        const std::size_t position = geometry.find("Position: "), size = geometry.find("Geometry: ");
        if (position == std::string::npos || size == std::string::npos ||
            std::sscanf(geometry.c_str() + position, "Position: %d,%d", &a.x, &a.y) != 2 ||
            std::sscanf(geometry.c_str() + size, "Geometry: %dx%d", &a.width, &a.height) != 2)
            return ScreenArea{};
        return a;
    }

    std::vector<std::uint8_t> Screen() { return test::ReadFile(iDir / "Xvfb_screen0"); }

    std::string Log() { return Slurp((iDir / "screentest.log").string()); }

    test::TempDir iDir;
    std::unique_ptr<Child> iXvfb;
    std::string iDisplay;
};

TEST_F(ScreentestXvfb, EscapeEndsItWithStatusZero)
{
    auto screentest = StartScreentest();
    ASSERT_TRUE(screentest->Started());
    const unsigned long window = WaitForWindow();
    ASSERT_NE(window, 0u) << Log();
    EXPECT_NE(Xdotool("getwindowgeometry " + std::to_string(window)).find("640x480"), std::string::npos);
    Xdotool("windowfocus --sync " + std::to_string(window));
    Xdotool("key Escape");
    EXPECT_EQ(screentest->Wait(20s), 0) << Log();
    EXPECT_NE(Log().find(" frames"), std::string::npos) << Log();  // the stop event ran
}

TEST_F(ScreentestXvfb, ClosingTheWindowFiresTheStopEventAndExitsZero)
{
    auto screentest = StartScreentest();
    ASSERT_TRUE(screentest->Started());
    const unsigned long window = WaitForWindow();
    ASSERT_NE(window, 0u) << Log();
    ASSERT_TRUE(RequestClose(iDisplay, window));
    EXPECT_EQ(screentest->Wait(20s), 0) << Log();
    EXPECT_NE(Log().find(" frames"), std::string::npos) << Log();
}

// The colour bars reach the window's right and bottom edges: the picture is
// shown at its own size, not as a square of it or a squeezed copy.
TEST_F(ScreentestXvfb, ThePictureFillsTheWholeWindow)
{
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{800, 600}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        auto screentest = StartScreentest({"-x", std::to_string(width), "-y", std::to_string(height)});
        ASSERT_TRUE(screentest->Started());
        const unsigned long window = WaitForWindow();
        ASSERT_NE(window, 0u) << Log();
        const ScreenArea client = Placement(window);
        ASSERT_EQ(client.width, width);
        ASSERT_EQ(client.height, height);
        // The window's right quarter, and a band along its foot above the
        // bouncing square.
        const ScreenArea right{client.x + width * 3 / 4, client.y, width / 4, height};
        const ScreenArea foot{client.x, client.y + height * 3 / 4, width, height / 16};
        // The screen is read until it shows both, or for twenty seconds (a
        // stuck program, not a slow one).
        long rightLit = 0;
        long footLit = 0;
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while ((rightLit < right.width * right.height * 9 / 10 || footLit < foot.width * foot.height * 9 / 10) &&
               std::chrono::steady_clock::now() < giveUp) {
            const std::vector<std::uint8_t> screen = Screen();
            rightLit = std::max(rightLit, LitPixels(screen, right));
            footLit = std::max(footLit, LitPixels(screen, foot));
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_GE(rightLit, right.width * right.height * 9 / 10) << Log();
        EXPECT_GE(footLit, foot.width * foot.height * 9 / 10) << Log();
        Xdotool("windowfocus --sync " + std::to_string(window));
        Xdotool("key Escape");
        EXPECT_EQ(screentest->Wait(20s), 0) << Log();
    }
}

} // namespace
