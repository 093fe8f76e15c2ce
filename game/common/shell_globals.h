// The shell's long-lived objects: the display and its surfaces, the
// panorama and scene pipelines, the cameras and clocks, the media managers
// and the switches of the game. Built by static construction before any
// game code runs (unopened, unallocated), initialised by start-up for the
// chosen screen and device, released by the stop handler and the static
// destructors. Reached by name; the shell offers no accessor.
//
// The scene pipelines with their rasterizers and configurers
// (sceneDirect3DPipeline, sceneSoftwarePipeline, sceneDirect3DConfigurer,
// sceneSoftwareConfigurer, sceneSoftwareRasterizer,
// universalDirect3DRasterizer) are the draw stages' and come with their
// headers, included here.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/pixel_format.h"
#include "engine/core/vector.h"
#include "engine/core/viewport.h"
#include "engine/draw/direct3d_configurer.h"
#include "engine/draw/direct3d_rasterizer.h"
#include "engine/draw/scene_pipelines.h"
#include "engine/draw/software_configurer.h"
#include "engine/render/camera.h"
#include "engine/render/direct3d_panorama_pipeline.h"
#include "engine/render/hzbuffer.h"
#include "engine/render/panorama.h"
#include "engine/render/panorama_camera.h"
#include "engine/render/panorama_viewport.h"
#include "engine/render/software_panorama_pipeline.h"
#include "engine/render/software_panorama_rasterizer.h"
#include "engine/render/system_memory_surface.h"
#include "engine/render/unified_surface.h"
#include "media/sound/sound_manager.h"
#include "media/sprites/spr_types.h"
#include "media/text/text_manager.h"
#include "platform/directdraw_surface.h"
#include "platform/directdraw_window.h"
#include "platform/host/dsound.h"
#include "platform/task.h"

using CSoftwarePanoramaPipeline =
    Vezaziz::CTPanoramaPipeline<Vezaziz::CSoftwarePanoramaRasterizer, Vezaziz::CSoftwarePanoramaConfigurer>;
using CDirect3DPanoramaPipeline =
    Vezaziz::CTPanoramaPipeline<Vezaziz::CDirect3DRasterizer, Vezaziz::CDirect3DPanoramaConfigurer>;

// Screen and panorama face sizes: 640 by 480 and 512 by 512 at start, the
// screen then from the user settings and "-x"/"-y".
extern std::uint32_t xSize;
extern std::uint32_t ySize;
extern std::uint32_t xPanoramaSize;
extern std::uint32_t yPanoramaSize;
extern float panoramaCameraAngle;  // 76.0

// Display path: 1 draws through the 3-D device, 0 through the software
// rasterizer into frameSurface.
extern int showType;
extern bool D3DPresent;           // the hardware path completed
extern bool hardPanoramaEnabled;  // panorama faces may be device textures
extern bool fullScreen;           // true at start; "-w" clears it
// The baked panorama must be rebuilt by the next frame.
extern bool refreshWarp;

// Game switches.
// F4: only the drawing runs. (The C library's pause() holds the plain name.)
extern bool pauseJeu;
extern bool bQuitGame;    // the menu's quit: the application ends after the frame
extern bool have_change_decor;  // second half of the decor-change handshake
extern bool PlayCineDemosOnly;  // "-demo"
extern bool bSousTitreCine;     // cinematic subtitles
extern int menuMission;         // "-menu": every episode on the chapter menu
extern bool show_ombre;         // true
extern bool globalSound;        // true; false when no sound device opened
extern bool SoundGame_3DEmulated;
extern bool gbtourne;  // the player turned in this frame
extern bool blisteperso, blisteobjet, blistetrigger;  // true
extern int baff_cam, baff_lum, baff_zone, baff_sphere, baff_mesh, baff_spline, baff_pp;
extern char textLanguage[128];    // "Francais"
extern char voicesLanguage[128];  // "Francais"

// Media managers.
extern CTextManager tmgr;
extern CSoundManager Sdmgr;
extern D3DVECTOR listenerPosition;
extern SPR_VIDEO sSprVideo;

// The DirectDraw driver to use ("display").
extern std::string display_driver;

// Viewports: the screen's (from the start sizes until start-up sets its
// right and bottom edges) and a panorama face's.
extern Vezaziz::CViewport sceneViewport;
extern Vezaziz::CViewport panoramaViewport;

// Surfaces of the screen.
extern Vezaziz::CDirectDrawSurface frameSurface;     // the software path's frame
extern Vezaziz::CSystemMemorySurface zbufferSurface;  // scene depth, z32

// Panorama pipelines.
extern Vezaziz::CSoftwarePanoramaRasterizer panoramaSoftwareRasterizer;
extern Vezaziz::CSoftwarePanoramaConfigurer panoramaSoftwareConfigurer;
extern CSoftwarePanoramaPipeline panoramaSoftwarePipeline;
extern Vezaziz::CDirect3DPanoramaConfigurer panoramaDirect3DConfigurer;
extern CDirect3DPanoramaPipeline panoramaDirect3DPipeline;

// The current camera's panorama: the cube's face cameras, the picture and
// depth faces with their surfaces, and the hierarchical depth buffers.
extern Vezaziz::CPanoramaCamera camera;  // 512
extern Vezaziz::CPanorama panoramaZBuffer;
extern Vezaziz::CSystemMemorySurface panoramaZBufferSurfaces[6];
extern Vezaziz::CPanorama panorama;
extern Vezaziz::CUnifiedSurface panoramaSurfaces[6];
extern Vezaziz::CHZBuffer hzBuffer[6];
// Per face: the screen rectangle it covers and whether it shows.
extern std::pair<Vezaziz::CViewport, bool> shootingViewport[6];
// Coverage of the screen by panorama depth, and per face.
extern Vezaziz::CPanoramaViewport panoramaZViewport;
extern Vezaziz::CPanoramaViewportSet overlapViewport;

// Texture formats chosen with the display path.
extern Vezaziz::CPixelFormat standardTexturePixelFormat;
extern Vezaziz::CPixelFormat opacityTexturePixelFormat;
extern Vezaziz::CPixelFormat alphaTexturePixelFormat;

extern Vezaziz::CDirectDrawWindow window;
extern Vezaziz::CTask dispatch;  // the game task

// The free camera and the screen camera (screen objects, plates).
extern Vezaziz::CCamera Camera_Deplacement;
extern Vezaziz::CCamera Camera_Ecran;

// Camera tracking: the default frame followed and the tracked entity's name.
extern Vezaziz::C3DFrame track_defaut;
extern std::string name_entite_tracker;

// Clocks: Escape delay, player turning, camera, game time.
extern Vezaziz::CClock delay_esc;
extern Vezaziz::CClock timeperso;
extern Vezaziz::CClock timecamera;
extern Vezaziz::CClock time_game;

// The sound listener's last position and direction.
extern Vezaziz::CT3DVector<float> last_pos_listener;
extern Vezaziz::CT3DVector<float> last_dir_listener;
