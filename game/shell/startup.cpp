/*
 * Brings the game from process start to the request for its first interface. OnInitialize reads
 * the configuration and the parameter file, opens the archives and lists the 3-D devices, then has
 * Inits_unique open the display and, on top of it, sprites, text, fonts and sound. Input handlers
 * and the opening cinematics come after that, when everything they use exists. The steps pass
 * results through globals such as showType, the screen and panorama sizes and the pixel formats,
 * so their order matters. A missing parameter file or a failed sprite library ends the process,
 * while a missing sound card only turns sound off.
 */
#include "game/shell/startup.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <string>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/device_choice.h"
#include "game/common/fonts.h"
#include "game/common/log.h"
#include "game/common/parser.h"
#include "game/common/run_control.h"
#include "game/common/shell_globals.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/story_startup.h"
#include "game/shell/frame_loop.h"
#include "game/shell/input_handlers.h"
#include "game/sound/sound_game.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/menu_languages.h"
#include "game/ui/menu_settings.h"
#include "game/world/camera_zone.h"
#include "game/world/game_camera.h"
#include "media/kvf6/kvf6.h"
#include "media/sprites/spr_bigfile.h"
#include "media/sprites/spr_library.h"
#include "media/text/textdraw.h"
#include "platform/application.h"
#include "platform/direct3d_device.h"
#include "platform/host/data_path.h"
#include "platform/host/message_box.h"
#include "platform/host/random.h"
#include "platform/host/win32_window.h"

using Vezaziz::CPixelFormat;

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int kSoundVersion = 107017;
constexpr int kTextDrawVersion = 10;
constexpr int kTextManagerVersion = 20100;
constexpr unsigned kHzBufferSize = 128;
// The parameter file is the game's: without it nothing can start.
constexpr int kNoParametersExit = -1;
constexpr int kSpriteLibraryExit = -1;

// The start (or demo) cinematics of the parameter file, in order.
std::list<std::string> ReadCinematics(CParser& parser, bool demo, long language)
{
    std::list<std::string> names;
    char section[64];
    std::snprintf(section, sizeof section, "%s", demo ? "CineDemo" : "Cinematiques");
    char key[32];
    char value[CParser::kTokenSize];
    int counter = 0;
    std::snprintf(key, sizeof key, "Cine%d", counter);
    parser.ReadValue(key, section, value, "end");
    // A plain section without Cine0 gives way to one for the language, numbered from 1: language 0
    // reads Cinemat_1, or CineDem_1 in a demo.
    if (std::string(value) == "end") {
        std::snprintf(section, sizeof section, demo ? "CineDem_%ld" : "Cinemat_%ld", language + 1);
        parser.ReadValue(key, section, value, "end");
    }
    // The word "end" is both the default for a missing key and a value that can close the list, so
    // a gap stops the reading: with Cine0, Cine1 and Cine3 only the first two names are returned.
    while (std::string(value) != "end") {
        names.push_back(value);
        ++counter;
        std::snprintf(key, sizeof key, "Cine%d", counter);
        parser.ReadValue(key, section, value, "end");
    }
    return names;
}

void CameraForTheScreen(Vezaziz::CCamera& c)
{
    c.Center(Vezaziz::CT2DVector<float>(static_cast<float>(xSize) / 2.0f, static_cast<float>(ySize) / 2.0f));
    // The right and bottom edges are inclusive, hence the -1: a 640 × 480 screen gives 0 to 639
    // and 0 to 479.
    c.Viewport(Vezaziz::CViewport(0, 0, static_cast<int>(xSize) - 1, static_cast<int>(ySize) - 1));
    // The angle is in radians and comes to 76 degrees, 0.4222222 × 180.
    c.FieldOfView(0.4222222f * kPi, static_cast<int>(xSize), static_cast<int>(ySize), static_cast<int>(xSize),
                  static_cast<int>(ySize));
    c.Front(20.0f);
    c.Back(64000.0f);
}

void InitializePanoramaSurfaces()
{
    // Both conditions are needed for device faces. The hardware path with software panoramas still
    // keeps its faces in system memory, as the software path does.
    const bool onDevice = showType == 1 && hardPanoramaEnabled;
    for (unsigned face = 0; face < 6; ++face) {
        Vezaziz::CUnifiedSurface& s = panoramaSurfaces[face];
        if (onDevice) {
            s.DirectDrawSurface().Initialize(xPanoramaSize, yPanoramaSize, standardTexturePixelFormat,
                                             Vezaziz::CDirectDrawSurface::texture |
                                                 Vezaziz::CDirectDrawSurface::cacheMemory);
            panorama[face] = &s.DirectDrawSurface();
        } else {
            // The 32 extra pixels in each row match PanoramaFacePitch in render_surfaces.cpp,
            // which makes these same faces again when the drawing path changes; a change to one
            // belongs in the other.
            s.SystemMemorySurface().Initialize(xPanoramaSize, yPanoramaSize, standardTexturePixelFormat,
                                               static_cast<int>(xPanoramaSize) + 32, 1);
            panorama[face] = &s.SystemMemorySurface();
        }
        // The depth faces are made in both cases and, unlike the colour faces, their rows have no
        // extra pixels.
        panoramaZBufferSurfaces[face].Initialize(xPanoramaSize, yPanoramaSize, CPixelFormat(CPixelFormat::z32),
                                                 static_cast<int>(xPanoramaSize), 1);
        panoramaZBuffer[face] = &panoramaZBufferSurfaces[face];
    }
}

// The sprite library's display description from the screen's format.
void DescribeScreenToSprites()
{
    // The format is read from the window's surface, so the window must be open by now. A format
    // that is neither 5-5-5 nor 5-6-5 leaves sSprVideo as it was.
    const CPixelFormat& format = Vezaziz::CDirectDrawWindow::Surface().PixelFormat();
    if (format == CPixelFormat(CPixelFormat::r5g5b5))
        sSprVideo = SPR_VIDEO{1, 10, 3, 5, 3, 0, 3};
    else if (format == CPixelFormat(CPixelFormat::r5g6b5))
        sSprVideo = SPR_VIDEO{0, 11, 3, 5, 2, 0, 3};
}

void InitializeSprites()
{
    DescribeScreenToSprites();
    if (const int result = Spr_Init(SPR_VERSION, &sSprVideo, nullptr); result != 0) {
        char caption[16];
        std::snprintf(caption, sizeof caption, "%d", result);
        MessageBoxA(nullptr, "Erreur Init librairie de sprite", caption, MB_OK);
        std::exit(kSpriteLibraryExit);
    }
    // The library reads its files through these callbacks, which receive the address of bfDivers
    // as an integer. That archive must therefore be open before the sprite banks are loaded and
    // stay open until the library is released.
    Spr_FileFonction(BigFileSpriteOpen, BigFileSpriteRead, BigFileSpriteClose, reinterpret_cast<std::intptr_t>(&bfDivers));
    InitBankSpr();
}

void InitializeText()
{
    if (const int result = Txt_Init(kTextDrawVersion); result != 0) {
        char message[256];
        Txt_GetErrorString(result, message);
        MessageError(message);
    }
    if (!tmgr.Initialize(kTextManagerVersion))
        MessageError("Can not Initialize text manager");
}

void InitializeSound()
{
    // Stays null both when the manager fails to initialize and when it has no first device, so the
    // single test below covers the two cases.
    tagCSMDevice* device = nullptr;
    if (Sdmgr.Initialize(kSoundVersion, 0) != 0)
        device = Sdmgr.GetDevice(0);
    if (device == nullptr) {
        MessageError("No sound card found !");
        // OnTerminate tests this flag before it closes the manager, which has not been opened at
        // this point.
        globalSound = false;
        return;
    }
    int flags = 1;
    // No capabilities, or no hardware 3-D buffers among them, means that 3-D sound has to be
    // emulated; the flags given to Open then go from 1 to 0x21.
    if (device->caps == nullptr || device->caps->dwMaxHw3DAllBuffers == 0) {
        Vezaziz::console << "Son 3D Emul\xe9" << std::endl;
        flags = 0x21;
    }
    SoundGame_3DEmulated = true;
    Sdmgr.Open(window.Handle(), device, flags);
    Sdmgr.SetOutputConfig(22050, 16, 2);
    Sdmgr.SetListenerPosition(&listenerPosition);
    Sdmgr.SetSystemCoord(2, nullptr);
    // The call returns a reference, so the assignment sets the manager's own limit: 524288 is 512
    // × 1024.
    Sdmgr.MaxMemoryForSounds() = 524288;
    Sdmgr.SetListenerDistanceFactor(0.01f);
    Sdmgr.UpdateListenerInfo();
    // Created last, once the manager is open and its listener set. The early return above leaves
    // SoundGame unmade when there is no device.
    SoundGame = new CSoundGame();
}

void MakeSaveFolder()
{
    if (auto path = host::ResolveDataPathForWrite("Save")) {
        std::error_code error;
        // This overload reports through the error code instead of throwing. An existing folder is
        // no error, and one that cannot be made does not stop the start.
        std::filesystem::create_directory(*path, error);
    }
}

} // namespace

void InitsDisplay()
{
    // The window has to come first: the 3-D device tested further down and the screen format the
    // sprites need are looked up after it opens.
    OpenWindow(showType, display_driver);
    Vezaziz::CDirectDrawWindow::ActivationEvent(
        Vezaziz::CDirectDrawWindow::Event(Vezaziz::CTFunctionEvent<Vezaziz::CDirectDrawWindow const&>(ActivationEvent)));

    for (Vezaziz::CHZBuffer& buffer : hzBuffer) {
        buffer.Initialize(kHzBufferSize);
        buffer.AspectRatio(xPanoramaSize, yPanoramaSize);
    }

    // Both cameras get the same projection. The moving one becomes the current camera so that
    // pCamera_courante points at a usable camera before any scene has chosen its own.
    CameraForTheScreen(Camera_Deplacement);
    pCamera_courante = &Camera_Deplacement;
    CameraForTheScreen(Camera_Ecran);
    // The sine of 52 radians, not degrees: the screen objects are placed
    // for it.
    Camera_Ecran.Frame().Translation(Vezaziz::C3DFrame::World(),
                                     Vezaziz::CT3DVector<float>(0.0f, 0.0f, -(240.0f / std::sin(52.0f))));

    panoramaSoftwarePipeline.Initialize(static_cast<int>(xPanoramaSize));
    panoramaSoftwarePipeline.Rasterizer(&panoramaSoftwareRasterizer);
    panoramaSoftwarePipeline.RasterizerConfigurer(&panoramaSoftwareConfigurer);
    panoramaDirect3DPipeline.Initialize(static_cast<int>(xPanoramaSize));
    // The scene's device pipeline below is given this same rasterizer, so a panorama scene and an
    // entity scene cannot be open together; each must reach its EndScene before the next
    // BeginScene.
    panoramaDirect3DPipeline.Rasterizer(&Vezaziz::universalDirect3DRasterizer);
    panoramaDirect3DPipeline.RasterizerConfigurer(&panoramaDirect3DConfigurer);

    Vezaziz::sceneSoftwareConfigurer.Gouraud(true);
    Vezaziz::sceneSoftwarePipeline.Rasterizer(&Vezaziz::sceneSoftwareRasterizer);
    Vezaziz::sceneSoftwarePipeline.RasterizerConfigurer(&Vezaziz::sceneSoftwareConfigurer);
    Vezaziz::sceneSoftwarePipeline.HZBuffer(nullptr);
    // Cleared before the test, so that without a 3-D device the configurer is left with no
    // capabilities rather than with old ones. The pipeline is wired up either way.
    Vezaziz::sceneDirect3DConfigurer.caps = 0;
    if (Vezaziz::CDirect3DDevice::cDevice != nullptr)
        Vezaziz::sceneDirect3DConfigurer.Initialize(0);
    Vezaziz::sceneDirect3DConfigurer.Gouraud(true);
    Vezaziz::sceneDirect3DPipeline.RasterizerConfigurer(&Vezaziz::sceneDirect3DConfigurer);
    Vezaziz::sceneDirect3DPipeline.Rasterizer(&Vezaziz::universalDirect3DRasterizer);
    Vezaziz::sceneDirect3DPipeline.HZBuffer(nullptr);

    InitializePanoramaSurfaces();
    InitializeZbufferSurface();
    for (Vezaziz::CPanoramaViewport& viewport : overlapViewport.vp)
        viewport.Initialize(xPanoramaSize, yPanoramaSize);
    if (showType == 0)
        InitializeFrameSurface();
}

// The display comes before the sprites, which take their pixel format from it, and the fonts are
// loaded once both the sprite library and the text manager are up.
void Inits_unique()
{
    InitsDisplay();
    InitializeSprites();
    InitializeText();
    LoadFontes();
    // InitializeSound can clear globalSound itself, so code that runs later must read the flag
    // again rather than rely on the value tested here.
    if (globalSound)
        InitializeSound();
    InitMusiques();
    if (InterfaceMoteur.Mode() != CInterfaceMoteur::kModeMenu)
        StartInterfaceJeu();
}

void OnInitialize(Vezaziz::CApplication const& application)
{
    StartRun();
    LogClear();
    Vezaziz::ConsoleCallbackFunction(Log2);
    ShowCursor(FALSE);
    MakeSaveFolder();
    Interface3D_LoadConfig();
    ReadScreenSizeSwitches(application);

    OpenBigFile(bfDivers, "Divers.bf");
    const std::string parameters = std::string(Path_Scripts) + "EngParam.txt";
    // Declared outside the block because the names are played much later, while the parser and its
    // buffer are gone at the closing brace.
    std::list<std::string> cinematics;
    {
        CParser parser(parameters.c_str(), true);
        // A null buffer means that the parameter file could not be read; the name is logged before
        // the process ends.
        if (parser.GetBuffer() == nullptr) {
            Log("OnInitialize() : File %s not found !", parameters.c_str());
            std::exit(kNoParametersExit);
        }
        // The language is settled first because ReadCinematics is given the current one to pick
        // its section.
        I3dLangue_Init(parser);
        char value[CParser::kTokenSize];
        parser.ReadValue("SousTitre", "SousTitrageCinematiques", value, "non");
        if (std::string(value) == "oui")
            bSousTitreCine = true;
        // Set before the cinematics are read, since the flag chooses between the demo list and the
        // normal one; it is tested again after they have played. An argument position of 0 or more
        // means that the switch was found.
        if (application.ArgumentPosition("-demo") >= 0) {
            Log("PlayCineDemosOnly = true");
            PlayCineDemosOnly = true;
        }
        cinematics = ReadCinematics(parser, PlayCineDemosOnly, I3dLangue_GetCurrent());
        I3dLangue_ReadFontParams(parser);
    }
    OpenBigFiles();
    host::Srand(RunSeed());

    baff_cam = baff_lum = baff_zone = baff_sphere = baff_mesh = baff_spline = baff_pp = 0;
    cam_select = nullptr;
    zone_select = nullptr;
    zone_current = -1;
    Enum3DDevices();
    // Inclusive edges, as in CameraForTheScreen. RenderWarp and the entity passes take this
    // viewport, so it must agree with the size given to the cameras.
    sceneViewport.Right(static_cast<int>(xSize) - 1);
    sceneViewport.Bottom(static_cast<int>(ySize) - 1);
    panoramaZViewport.Initialize(xSize, ySize);
    Inits_unique();

    // The frame task and the input handlers are attached only after Inits_unique, so that no
    // frame, key or click is handled before the display, the fonts and the interface exist.
    dispatch.NotifyEvent(Vezaziz::CTask::Event(Vezaziz::CTFunctionEvent<Vezaziz::CTask&>(MSDispatch)));
    dispatch.Schedule();
    Vezaziz::CKeyboard::KeyUpEvent(Vezaziz::CKeyboard::Event(Vezaziz::CTFunctionEvent<Vezaziz::CKeyboard const&>(KeyUp)));
    Vezaziz::CKeyboard::KeyDownEvent(
        Vezaziz::CKeyboard::Event(Vezaziz::CTFunctionEvent<Vezaziz::CKeyboard const&>(KeyDown)));
    Vezaziz::CMouse::ButtonDownEvent(
        Vezaziz::CMouse::Event(Vezaziz::CTFunctionEvent<Vezaziz::CMouse const&>(MouseButtonDown)));
    Vezaziz::CMouse::ButtonUpEvent(Vezaziz::CMouse::Event(Vezaziz::CTFunctionEvent<Vezaziz::CMouse const&>(MouseButtonUp)));
    delay_esc.Start();

    // The decoder's initializer has to agree with the pixel layout of the textures: 5-5-5 takes
    // the 15-bit one and every other format the 16-bit one.
    if (standardTexturePixelFormat == CPixelFormat(CPixelFormat::r5g5b5))
        KVF6_Init_All_15(static_cast<int>(xPanoramaSize), static_cast<int>(yPanoramaSize));
    else
        KVF6_Init_All_16(static_cast<int>(xPanoramaSize), static_cast<int>(yPanoramaSize));

    for (const std::string& name : cinematics) {
        Log("PlayCinematique : %s", name.c_str());
        PlayCinematique(name);
    }
    cinematics.clear();

    // A demo run asks the application to end with code 0 once its cinematics have been played.
    if (PlayCineDemosOnly) {
        Log("End Demo");
        application.Terminate(0);
    }
    Interface3D_StartRequest(-1.0f);
}
