/*
 * Defines the shell's global objects and gives the switches their starting values. The objects
 * with constructors are built from top to bottom, so moving a definition changes both when it is
 * built and when it is destroyed. The rest of the game reaches them through the extern
 * declarations in the header, whose types must match these.
 */
#include "game/common/shell_globals.h"

#include "game/common/archives.h"
#include "game/common/fonts.h"

// In the order of their construction; destroyed in the reverse order. The
// text and sound managers, then the archives, and the rest: all in this one
// file, since across files the order would be the linker's.
CTextManager tmgr;
CSoundManager Sdmgr;
// By the reverse order, the archives are destroyed before Sdmgr and tmgr.
CBigFileManager bfDivers(256);
CBigFileManager bfMusiques(256);
CBigFileManager bfDialogues(256);
CBigFileManager bfWarpZbuf(256);
CBigFileManager bfBruitages(256);
CBigFileManager bfVoix(256);
CBigFileManager bfObjets3D(256);
CBigFileManager bfAutomate(256);
std::string display_driver = "display";
// The right and bottom edges are the last pixel, one less than the size: 639 and 479 for the 640
// by 480 of xSize and ySize, 511 for a panorama face of 512.
Vezaziz::CViewport sceneViewport(0, 0, 639, 479);
Vezaziz::CViewport panoramaViewport(0, 0, 511, 511);
Vezaziz::CDirectDrawSurface frameSurface;
Vezaziz::CSystemMemorySurface zbufferSurface;
Vezaziz::CSoftwarePanoramaRasterizer panoramaSoftwareRasterizer;
Vezaziz::CSoftwarePanoramaConfigurer panoramaSoftwareConfigurer;
CSoftwarePanoramaPipeline panoramaSoftwarePipeline;
Vezaziz::CClock delay_esc;
Vezaziz::CDirect3DPanoramaConfigurer panoramaDirect3DConfigurer;
CDirect3DPanoramaPipeline panoramaDirect3DPipeline;
Vezaziz::CPanoramaCamera camera(512);
Vezaziz::CPanorama panoramaZBuffer;
Vezaziz::CSystemMemorySurface panoramaZBufferSurfaces[6];
Vezaziz::CPanorama panorama;
Vezaziz::CUnifiedSurface panoramaSurfaces[6];
// The default pair sets its flag to false, so no face shows until one is marked.
std::pair<Vezaziz::CViewport, bool> shootingViewport[6];
Vezaziz::CPanoramaViewport panoramaZViewport(640, 480);
Vezaziz::CPanoramaViewportSet overlapViewport;
Vezaziz::CHZBuffer hzBuffer[6];
Vezaziz::CPixelFormat standardTexturePixelFormat;
Vezaziz::CPixelFormat opacityTexturePixelFormat;
Vezaziz::CPixelFormat alphaTexturePixelFormat;
Vezaziz::CDirectDrawWindow window;
Vezaziz::CTask dispatch;
Vezaziz::CCamera Camera_Deplacement;
Vezaziz::CCamera Camera_Ecran;
Vezaziz::C3DFrame track_defaut;
std::string name_entite_tracker;
Vezaziz::CClock timeperso;
Vezaziz::CClock timecamera;
Vezaziz::CClock time_game;
Vezaziz::CT3DVector<float> last_pos_listener;
Vezaziz::CT3DVector<float> last_dir_listener;

// Plain constants such as these are in place before any constructor in the program runs, wherever
// they stand in the file.
std::uint32_t xSize = 640;
std::uint32_t ySize = 480;
std::uint32_t xPanoramaSize = 512;
std::uint32_t yPanoramaSize = 512;
float panoramaCameraAngle = 76.0f;
bool show_ombre = true;
bool globalSound = true;
bool blisteperso = true;
bool blisteobjet = true;
bool blistetrigger = true;
bool fullScreen = true;
// The text and its terminating zero must fit in 128 bytes, so a language name has at most 127
// characters.
char textLanguage[128] = "Francais";
char voicesLanguage[128] = "Francais";

int showType = 0;
bool D3DPresent = false;
bool hardPanoramaEnabled = false;
bool refreshWarp = false;
bool pauseJeu = false;
bool bQuitGame = false;
bool have_change_decor = false;
bool PlayCineDemosOnly = false;
bool bSousTitreCine = false;
int menuMission = 0;
bool SoundGame_3DEmulated = false;
bool gbtourne = false;
int baff_cam = 0;
int baff_lum = 0;
int baff_zone = 0;
int baff_sphere = 0;
int baff_mesh = 0;
int baff_spline = 0;
int baff_pp = 0;
D3DVECTOR listenerPosition{};
SPR_VIDEO sSprVideo{};

// Seven entries are listed, so kFontCount cannot be below seven or this does not compile. Only the
// first has values; the others are zeroed.
SFont tFont[kFontCount] = {{18, 500, 1, {}, {}, false}, {}, {}, {}, {}, {}, {}};
HFONT hFont[kFontCount] = {};
