// Which video drivers the SDL window backend starts on when no display is
// there: one that shows nothing only when SDL_VIDEODRIVER names it, so
// that the game started from a terminal without a display says so and
// stops instead of playing unseen.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/host/gdi_blit.h"
#include "platform/host/message_box.h"
#include "platform/host/window_backend.h"

namespace {

// Sets or clears one variable, and puts it back as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : iName(name)
    {
        if (const char* old = std::getenv(name))
            iSaved = old;
        Set(value);
    }
    ~ScopedVariable() { Set(iSaved); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(iName, value->c_str(), 1);
        else
            unsetenv(iName);
    }
    const char* iName;
    std::optional<std::string> iSaved;
};

// The driver SDL settles on by itself without a display.
std::string DriverWithoutDisplay()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return {};
    const std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return driver;
}

// A backend that starts installs SDL's message boxes and pictures for the
// whole process: the other tests of the program find them gone again.
class SdlWindowBackend : public testing::Test {
protected:
    void TearDown() override
    {
        host::SetMessageBoxPresenter(nullptr);
        host::SetGdiPresentHook(nullptr);
    }
};

TEST_F(SdlWindowBackend, StartsOnADriverThatShowsNothingOnlyWhenItIsNamed)
{
    const ScopedVariable x11("DISPLAY", std::nullopt);
    const ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    {
        const ScopedVariable driver("SDL_VIDEODRIVER", std::nullopt);
        const std::string chosen = DriverWithoutDisplay();
        if (chosen != "offscreen" && chosen != "dummy")
            GTEST_SKIP() << "without a display SDL starts on \"" << chosen << "\" here";
        EXPECT_EQ(host::MakeSdlWindowBackend(), nullptr) << chosen;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the refused driver is left running";
    }
    // Named, alone or in a list SDL tries in order, each starts.
    for (const char* asked : {"offscreen", "dummy", "x11,offscreen"}) {
        const ScopedVariable driver("SDL_VIDEODRIVER", std::string(asked));
        EXPECT_NE(host::MakeSdlWindowBackend(), nullptr) << asked;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

} // namespace
