#include "game/sound/cinematique.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "engine/render/blit.h"
#include "engine/render/system_memory_surface.h"
#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/fonts.h"
#include "game/common/log.h"
#include "game/common/plain_name.h"
#include "game/common/run_control.h"
#include "game/common/shell_globals.h"
#include "game/sound/musique.h"
#include "media/movie/movie_scalers.h"
#include "media/text/surface_dc.h"
#include "platform/application.h"
#include "platform/host/audio_device.h"
#include "platform/host/backend.h"
#include "platform/host/debug_output.h"
#include "platform/host/dinput.h"
#include "platform/keyboard.h"

VM_OPTIONS cmo;
VM_PARAMS cp;
VornMovie* pcm = nullptr;
CRITICAL_SECTION* cs = nullptr;
std::atomic<int> quitdemo{-1};
std::string sousTitre;
CDialogue* pDialSousTitre = nullptr;
SReplique* pReplique = nullptr;
const RECT rectSousTitre_640_480 = {20, 360, 620, 460};

namespace {

constexpr UINT kMovieMessage = 0x8000;
constexpr int kUserDataIndex = -21;
constexpr BYTE kEscapeScanCode = 1;
constexpr UINT kWmSysKeyDown = 0x0104;
constexpr WPARAM kVkF4 = 0x73;
constexpr WPARAM kScMinimize = 0xF020;
constexpr WPARAM kScRestore = 0xF120;
// How long the loop waits for the player's next picture before it looks
// at its messages again.
constexpr auto kFrameWait = std::chrono::milliseconds(5);
// A headless run waits this long at most for the picture its frame shows
// (a player that has stopped making pictures must not hang the run).
constexpr auto kHeadlessCatchUp = std::chrono::seconds(20);
constexpr unsigned kMixFrequency = 22050;
constexpr unsigned kFramesPerSecond = 60;

// The picture thread's frames, handed to the main thread: scaled to the
// screen, presented by the loop. Two slots, the newest picture and the one
// before it: a headless loop shows the picture its frame count names, and
// the player may already have made the next one.
struct FrameHandOff {
    std::mutex lock;
    std::condition_variable arrived;
    Vezaziz::CSystemMemorySurface pictures[2];
    int frames[2] = {-1, -1}; // the movie frame in each slot
    int newest = 0;           // the slot of the last picture made
    bool pending = false;     // the newest picture is not presented yet
    int shown = -1;           // the last frame presented
    long firstLoopFrame = -1; // headless: the loop frame that showed frame 0
};
FrameHandOff gHandOff;

// The movie was ended outside the loop (the window was closed, or the run
// ended).
bool gMovieEnded = false;
// The loop stopped the movie, or it was ended outside the loop.
bool gMovieStopped = false;
// The game's stop handler, run after the movie is stopped when the run ends
// while a movie plays.
Vezaziz::CApplication::Event gGameTerminate;

bool Is555(const Vezaziz::CSurface& surface) { return surface.PixelFormat().GreenMask() == 0x3E0; }

// Nearest-pixel copy of a 16-bit picture over rows top to bottom of the
// whole width of the destination.
void Stretch(const Vezaziz::CSurface& source, Vezaziz::CSurface& destination, int top, int bottom)
{
    const int sw = static_cast<int>(source.Width()), sh = static_cast<int>(source.Height());
    const int dw = static_cast<int>(destination.Width());
    if (sw <= 0 || sh <= 0 || bottom <= top)
        return;
    for (int y = top; y < bottom; ++y) {
        const int sy = static_cast<int>(static_cast<std::int64_t>(y - top) * sh / (bottom - top));
        const auto* in =
            static_cast<const std::uint16_t*>(source.Pointer()) + static_cast<std::int64_t>(sy) * source.Pitch();
        auto* out =
            static_cast<std::uint16_t*>(destination.Pointer()) + static_cast<std::int64_t>(y) * destination.Pitch();
        for (int x = 0; x < dw; ++x)
            out[x] = in[static_cast<std::int64_t>(x) * sw / dw];
    }
}

// Scales a decoded picture onto the screen-sized surface, as the game
// shows its movies: 640 x 480 pictures through the scalers at 800 and 1024
// pixels wide, other screens stretched, letterboxed pictures centred in a
// 640 x 480 frame scaled to the screen height.
void ScalePicture(Vezaziz::CSurface& picture, Vezaziz::CSurface& screen)
{
    const int w = static_cast<int>(screen.Width()), h = static_cast<int>(screen.Height());
    const int pw = static_cast<int>(picture.Width()), ph = static_cast<int>(picture.Height());
    picture.Lock(Vezaziz::CSurface::read, 0);
    if (!picture.Pointer()) {
        picture.Unlock();
        OutputDebugStringA("Unable to lock VornMovie surface\n");
        return;
    }
    screen.Lock(Vezaziz::CSurface::write, 0);
    const auto* in = static_cast<const std::uint16_t*>(picture.Pointer());
    auto* out = static_cast<std::uint16_t*>(screen.Pointer());
    if (pw == 640 && ph == 480 && w == 800 && h >= 600)
        (Is555(screen) ? Scale15_800 : Scale16_800)(in, out, screen.Pitch());
    else if (pw == 640 && ph == 480 && w == 1024 && h >= 768)
        (Is555(screen) ? Scale15_1024 : Scale16_1024)(in, out, screen.Pitch());
    else if (pw == 640 && ph == 480)
        Stretch(picture, screen, 0, h);
    else {
        const int margin = (480 - ph) / 2;
        Stretch(picture, screen, std::max(0, margin * h / 480), std::min(h, (480 - margin) * h / 480));
    }
    screen.Unlock();
    picture.Unlock();
}

// Copies slot's picture to the screen and presents it (the hand-off's lock
// held).
void PresentSlot(int slot)
{
    Vezaziz::Blit(Vezaziz::CDirectDrawWindow::Surface(), gHandOff.pictures[slot]);
    gHandOff.shown = gHandOff.frames[slot];
    if (bSousTitreCine)
        AfficheSousTitre(gHandOff.shown);
    window.Flip();
}

// Presents the frame the picture thread handed over, if any.
bool PresentPendingFrame()
{
    std::lock_guard hold(gHandOff.lock);
    if (!gHandOff.pending)
        return false;
    gHandOff.pending = false;
    PresentSlot(gHandOff.newest);
    return true;
}

// Waits for the next picture, a little at most.
void WaitForFrames()
{
    std::unique_lock hold(gHandOff.lock);
    gHandOff.arrived.wait_for(hold, kFrameWait, [] { return gHandOff.pending || quitdemo != 0; });
}

// A headless frame shows the picture that the count of the loop's frames
// names, whenever the player's threads made it: frame i after the one that
// showed the first picture shows picture i * rate / 60. The movie is over
// once its last picture has had its time, or once the player has ended
// with no picture left to come. False when it is over.
bool ShowHeadlessFrame(long loopFrame)
{
    std::unique_lock hold(gHandOff.lock);
    const auto newest = [] { return gHandOff.frames[gHandOff.newest]; };
    // The player's end comes after its last picture.
    const auto ended = [] { return quitdemo != 0; };
    if (gHandOff.firstLoopFrame < 0) {
        gHandOff.arrived.wait_for(hold, kHeadlessCatchUp, [&] { return newest() >= 0 || ended(); });
        if (newest() < 0)
            return !ended();
        gHandOff.firstLoopFrame = loopFrame;
    }
    const double rate = pcm->GetFrameRate();
    const long wanted = static_cast<long>(
        std::floor(static_cast<double>(loopFrame - gHandOff.firstLoopFrame) * rate / kFramesPerSecond + 1e-6));
    if (wanted >= pcm->GetTotalFrames())
        return false;
    gHandOff.arrived.wait_for(hold, kHeadlessCatchUp, [&] { return newest() >= wanted || ended(); });
    if (newest() < wanted && ended())
        return false;
    const int older = 1 - gHandOff.newest;
    const int slot = newest() > wanted && gHandOff.frames[older] >= wanted ? older : gHandOff.newest;
    if (gHandOff.frames[slot] != gHandOff.shown)
        PresentSlot(slot);
    gHandOff.pending = false;
    return true;
}

// The keys pressed since the last look, as the game's keyboard reads them.
// True when the movie is to stop. A key the game holds and the player lets
// go of during the movie is let go of in the game too, or the hero would
// walk on by himself after it; keys pressed during the movie only stop it.
bool StopKeyPressed(bool anyKey)
{
    Vezaziz::CDirectInputDevice& keyboard = Vezaziz::CDirectDrawWindow::cKeyboard;
    if (!keyboard.IsValid())
        return false;
    // The frame that started the movie has read the keys: a tap it saw is over.
    Vezaziz::CKeyboard::BeginRead();
    bool stop = false;
    DIDEVICEOBJECTDATA records[64];
    DWORD count = 0;
    do {
        count = 64;
        if (FAILED(keyboard->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), records, &count, 0))) {
            keyboard->Acquire();
            return false;
        }
        for (DWORD i = 0; i < count; ++i) {
            const bool down = (records[i].dwData & 0x80) != 0;
            if (down && (anyKey || records[i].dwOfs == kEscapeScanCode))
                stop = true;
            else if (!down && Vezaziz::CKeyboard::cKeyboard[records[i].dwOfs & 0xFF] != 0)
                Vezaziz::CKeyboard::Update(records[i]);
        }
    } while (count == 64);
    return stop;
}

// The null audio device of a headless run plays only as far as it is told:
// one frame's worth of sound a frame.
void PumpFrameOfSound()
{
    if (!host::IsHeadless())
        return;
    static unsigned long long pumped = 0;
    static long frames = 0;
    ++frames;
    const unsigned long long target = static_cast<unsigned long long>(frames) * kMixFrequency / kFramesPerSecond;
    host::PumpAudio(static_cast<std::size_t>(target - pumped));
    pumped = target;
}

// A run that ends while a movie plays (its frames all run) stops the
// movie's threads before the game's stop handler releases what they use.
void TerminateDuringMovie(const Vezaziz::CApplication& application)
{
    KVF_Finish(window.Handle());
    gGameTerminate(application);
}

// The minimised window pauses the movie; restored, it goes on.
void FollowMinimized(bool& suspended)
{
    if (pcm == nullptr || window.Minimized() == suspended)
        return;
    suspended = window.Minimized();
    host::CriticalSectionLock hold(cs);
    if (suspended)
        pcm->Suspend();
    else
        pcm->Resume();
}

std::string MoviePlayed(const char* name)
{
    std::string local(name);
    if (local.size() >= 13)
        local = local.substr(0, 8) + ".kvf";
    return local;
}

} // namespace

int KVF_Init()
{
    window.Clear();
    window.Flip();
    window.Clear();
    cp = VM_PARAMS();
    cp.hinstance = Vezaziz::gMainInstance;
    cp.gwl_index = kUserDataIndex;
    cmo.RestoreDefault();
    cmo.SOUND_ON = globalSound && CDialogue::volumeVoix != 0 ? 1 : 0;
    cmo.ISEND_AUTOSKIP = 0;
    cmo.ISEND_USEKVFFPS = 1;
    cmo.ISEND_STEP = 0;
    cmo.ISEND_DISPLAYFPS = 2;
    cmo.MISC_ALLOWSCALING = 1;
    cp.lpfront = &Vezaziz::CDirectDrawWindow::Surface();
    cp.hwnd = window.Handle();
    cp.lpds = globalSound ? Sdmgr.DirectSound() : nullptr;
    cp.umsg = kMovieMessage;
    if (PlayCineDemosOnly) {
        window.Clear();
        window.Flip();
        window.Clear();
    }
    return 0;
}

int KVF_Play(const char* name)
{
    const std::string local = MoviePlayed(name);
    if (!IsPlainName(local) || !IsPlainName(voicesLanguage)) {
        Log("KVF_Play(%s) : nom de fichier refus\xe9", local.c_str());
        return 0;
    }
    KVF_Init();
    cs = new CRITICAL_SECTION;
    InitializeCriticalSection(cs);

    Vezaziz::CMSWindowBase::cDefWndProc = TMWinProc;
    gGameTerminate = Vezaziz::CApplication::TerminateEvent();
    Vezaziz::CApplication::TerminateEvent(
        Vezaziz::CApplication::Event(Vezaziz::CTFunctionEvent<const Vezaziz::CApplication&>(TerminateDuringMovie)));
    if (pCMusique)
        pCMusique->StopAllMusiques();
    quitdemo = 0;
    gMovieEnded = gMovieStopped = false;
    pcm = new VornMovie();
    {
        std::lock_guard hold(gHandOff.lock);
        const Vezaziz::CSurface& screen = Vezaziz::CDirectDrawWindow::Surface();
        for (Vezaziz::CSystemMemorySurface& picture : gHandOff.pictures)
            picture.Initialize(screen.Width(), screen.Height(), screen.PixelFormat());
        gHandOff.frames[0] = gHandOff.frames[1] = gHandOff.shown = -1;
        gHandOff.newest = 0;
        gHandOff.pending = false;
        gHandOff.firstLoopFrame = -1;
    }
    if (bSousTitreCine)
        InitSousTitre(local.c_str());
    pcm->Setup(&cmo);
    pcm->SetCallBack(KVF_end, KVF_flip, KVF_blit, KVF_clear);

    const std::string paths[2] = {std::string(Path_Cinematique) + voicesLanguage + "\\" + local,
                                  std::string(Path_Cinematique) + local};
    const std::string* started = nullptr;
    for (const std::string& path : paths)
        if (pcm->StartMovie(path.c_str(), &cp) == 0) {
            started = &path;
            break;
        }
    if (!started) {
        Log("KVF_Play : fichier %s introuvable", local.c_str());
    } else {
        Log("KVF_Play(%s)", started->c_str());
        const bool anyKey = local == "teaser.kvf";
        const bool headless = host::IsHeadless();
        // Windowed, the movie is over when the player says so; headless,
        // when the loop's frame count says so (ShowHeadlessFrame).
        const auto goesOn = [headless] { return headless ? !gMovieStopped : quitdemo == 0; };
        bool suspended = false;
        for (long loopFrame = 0; goesOn(); ++loopFrame) {
            // The scheduler does not run while the movie plays: this loop
            // takes the frame's scripted input itself.
            FeedFrameInput();
            MSG message;
            while (goesOn() && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                // The program is asked to end: the movie ends, the request
                // is left for the game's loop.
                if (message.message == WM_QUIT) {
                    KVF_Finish(window.Handle());
                    PostQuitMessage(static_cast<int>(message.wParam));
                    break;
                }
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
            if (!goesOn())
                break;
            FollowMinimized(suspended);
            if (StopKeyPressed(anyKey)) {
                pcm->AbortMovie();
                quitdemo = 1;
                gMovieStopped = true;
                break;
            }
            PumpFrameOfSound();
            if (headless) {
                if (!ShowHeadlessFrame(loopFrame))
                    break;
            } else {
                WaitForFrames();
                PresentPendingFrame();
            }
            EndFrame();
        }
        // Windowed, the last picture may come with the end.
        if (!host::IsHeadless())
            PresentPendingFrame();
        if (!gMovieEnded) {
            // Headless, the frame count may end the movie before its sound.
            if (host::IsHeadless() && !pcm->IsFinished())
                pcm->AbortMovie();
            pcm->EndMovie();
        }
    }

    delete pcm;
    pcm = nullptr;
    KVF_Release();
    quitdemo = 2;
    Vezaziz::CMSWindowBase::cDefWndProc = nullptr;
    Vezaziz::CApplication::TerminateEvent(gGameTerminate);
    DeleteCriticalSection(cs);
    delete cs;
    cs = nullptr;
    return 0;
}

std::intptr_t KVF_end(HWND, UINT, std::uintptr_t, std::intptr_t)
{
    host::CriticalSectionLock hold(cs);
    int playing = 0;
    quitdemo.compare_exchange_strong(playing, 1);
    gHandOff.arrived.notify_all();
    return 0;
}

std::intptr_t KVF_flip(HWND, UINT, std::uintptr_t, std::intptr_t) { return 0; }

std::intptr_t KVF_blit(HWND, UINT, std::uintptr_t, std::intptr_t address)
{
    const auto* info = reinterpret_cast<const VM_CALLBACKINFO*>(address);
    if (info == nullptr || info->picture == nullptr)
        return 0;
    host::CriticalSectionLock hold(cs);
    {
        std::lock_guard handOff(gHandOff.lock);
        const int slot = 1 - gHandOff.newest;
        ScalePicture(*info->picture, gHandOff.pictures[slot]);
        gHandOff.frames[slot] = info->player->GetFrameNumber();
        gHandOff.newest = slot;
        gHandOff.pending = true;
    }
    gHandOff.arrived.notify_all();
    return 0;
}

std::intptr_t KVF_clear(HWND, UINT, std::uintptr_t, std::intptr_t) { return 0; }

LRESULT TMWinProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool altF4 = message == kWmSysKeyDown && wParam == kVkF4;
    const bool close = message == WM_CLOSE || (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE);
    if (close || altF4) {
        KVF_Finish(hwnd);
        PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    }
    if (message == WM_SYSCOMMAND && pcm != nullptr &&
        ((wParam & 0xFFF0) == kScMinimize || (wParam & 0xFFF0) == kScRestore)) {
        host::CriticalSectionLock hold(cs);
        if ((wParam & 0xFFF0) == kScMinimize)
            pcm->Suspend();
        else
            pcm->Resume();
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void InitSousTitre(const char* name)
{
    sousTitre.clear();
    tmgr.Text().bcolor = 0;
    tmgr.Text().bxpar = true;
    std::string file(name);
    file = file.substr(0, file.size() >= 3 ? file.size() - 3 : 0) + "txt";
    delete pDialSousTitre;
    pDialSousTitre = new CDialogue(file.c_str());
    pReplique = pDialSousTitre->GetReplique(1, 1, 1, 1, 1, 1);
}

int AfficheSousTitre(int frame)
{
    if (pDialSousTitre == nullptr)
        return 0;
    if (pReplique != nullptr && std::atoi(pReplique->pPrefixePerso.get()) <= frame) {
        sousTitre = pReplique->pReplique.get();
        pReplique = pDialSousTitre->GetNextReplique(1, 1, 1, 1, 1);
    }
    Vezaziz::CSurface& screen = Vezaziz::CDirectDrawWindow::Surface();
    const std::uint32_t lockBits = screen.Flag() & Vezaziz::CSurface::locked;
    if (lockBits != 0)
        screen.Unlock();
    {
        CSurfaceDC dc(screen);
        if (HDC context = dc.Get())
            WriteSousTitre(context);
    }
    if (lockBits != 0)
        screen.Lock(lockBits, 0);
    return 0;
}

void WriteSousTitre(HDC& dc)
{
    const Vezaziz::CSurface& screen = Vezaziz::CDirectDrawWindow::Surface();
    const LONG w = static_cast<LONG>(screen.Width()), h = static_cast<LONG>(screen.Height());
    const RECT& r = rectSousTitre_640_480;
    RECT& area = tmgr.Page().area;
    area = {w * r.left / 640, h * r.top / 480, w * r.right / 640, h * r.bottom / 480};
    tmgr.Text().fcolor = RGB(0, 0, 0);
    tmgr.Format().hformat = VTD_left;
    tmgr.Format().vformat = VTD_top;
    tmgr.Format().lhpercent = 90;
    tmgr.Text().text = sousTitre.c_str();
    tmgr.Text().textlen = static_cast<int>(sousTitre.size());
    tmgr.Font().Use(dc, hFont[0]);
    tmgr.DrawTextA(dc, nullptr);
    area = {area.left + 1, area.top + 1, area.right + 1, area.bottom + 1};
    tmgr.Text().fcolor = RGB(255, 255, 255);
    tmgr.DrawTextA(dc, nullptr);
}

void KVF_Finish(HWND)
{
    if (pcm != nullptr && !gMovieEnded) {
        pcm->AbortMovie();
        pcm->EndMovie();
        gMovieEnded = gMovieStopped = true;
        int playing = 0;
        quitdemo.compare_exchange_strong(playing, 1);
    }
    Vezaziz::CMSWindowBase::cDefWndProc = nullptr;
}

int KVF_Release()
{
    delete pDialSousTitre;
    pDialSousTitre = nullptr;
    pReplique = nullptr;
    return 0;
}
