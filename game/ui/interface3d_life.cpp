// The 3-D menu's life cycle: the request, the start that puts the running
// game aside and installs the menu's scene, the stop that gives the screen
// back and carries out the action chosen, the teardown of the game world,
// and the shutdown.
#include <cmath>
#include <cstdio>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/entities/fiche_perso.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_music.h"
#include "game/scenario/story_startup.h"
#include "game/scenario/tracking.h"
#include "game/sound/musique.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface3d_state.h"
#include "game/ui/menu_languages.h"
#include "game/ui/menu_options.h"
#include "game/ui/menu_pages.h"
#include "game/ui/menu_saves.h"
#include "game/ui/menu_settings.h"
#include "game/ui/menu_text.h"
#include "game/ui/menu_zones.h"
#include "game/ui/saved_game.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/game_light.h"
#include "game/world/lieux.h"
#include "game/world/panorama_load.h"
#include "game/world/trigger.h"
#include "platform/host/win32_window.h"

using Vezaziz::C3DFrame;

// Set once the menu's scene is in place and cleared by Interface3D_Stop. A second start, or a stop
// without a start, returns early on it, so the saved game state is neither overwritten nor
// restored twice.
bool is_started = false;
bool start_requested = false;
bool stop_requested = false;
float request_to_start_at = -1.0f;
// True when the start request has already switched the engine to the menu mode. Interface3D_Start
// then leaves save_mode alone; saving again would store kMenuMode as the game's mode.
bool mode_PRE_INTERFACE = false;
bool game_loaded = false;
bool game_in_progress = false;
// Outlives the menu session: while it is set, a world that still exists is not offered for
// resuming. A successful load or a new game clears it.
bool DISABLE_game_in_progress = false;
long LoadSave_Requested = 0;
long LastRenderBeforeLoad = 0;
char SaveGame_FileName[kSaveFileNameSize] = {};
Vezaziz::CClock I3d_Clock;

namespace {

constexpr std::uint8_t kMenuMode = 0x08;
// The menu's music has a channel of its own, so it can be stopped without touching the game's
// music or ambiance.
constexpr short kChannelMusicGame = 1;
constexpr short kChannelAmbianceGame = 2;
constexpr short kChannelMusicMenu = 3;
constexpr short kMenuMusic = 0;
constexpr short kMenuMusicVolume = 60;
constexpr float kPi = 3.14159265358979323846f;
// A fraction of pi: 0.4222222 of 180 degrees is about 76 degrees.
constexpr float kMenuFieldOfView = 0.4222222f;
constexpr float kFarPlane = 64000.0f;
// The box after a load that failed, for a running game kept or lost.
constexpr const char* kLoadFailedGameGoesOn = "Le chargement a \xe9" "chou\xe9 : la partie en cours continue.";
constexpr const char* kLoadFailedGameLost = "Le chargement a \xe9" "chou\xe9 et la partie en cours est perdue !";
constexpr float kNearPlane = 20.0f;
constexpr long kBackToGame = 109;
constexpr long kMainPage = 101;
constexpr const char* kDefaultCamera = "default ITF3D";
constexpr const char* kMenuPanorama = "wint01";

std::uint8_t save_mode = 0;
// Number of the game's music to start again at stop, or -1 when its channel was silent.
short save_current_music = -1;
short total_number_of_music = 4;
// IsChannelPlaying tells only whether a channel plays, so the number of the music is remembered
// here and paired with that answer.
short Interface3D_LastPlayedMusic = -1;
short Interface3D_LastPlayedAmbiance = -1;

// The entity and light lists, of the game or of the menu.
struct SceneLists {
    CPerso* perso = nullptr;
    CPerso* persoSegments[4] = {};
    CObjet* objet = nullptr;
    CObjet* objetSegments[4] = {};
    CGLight* lights = nullptr;
};

// Copies only the heads of the lists. The entities stay shared, so a snapshot holds good only
// while the entities at those heads live and stay first.
SceneLists CurrentLists()
{
    SceneLists s;
    s.perso = liste_perso;
    s.objet = liste_objet;
    for (int i = 0; i < 4; ++i) {
        s.persoSegments[i] = *kPersoSegments[i];
        s.objetSegments[i] = *kObjetSegments[i];
    }
    s.lights = listLight;
    return s;
}

// The lights of a list that are on light the scene pipelines; a list put
// aside takes its lights out of them.
void LightsInPipelines(CGLight* head, bool in)
{
    for (CGLight* l = head != nullptr ? head->GetFirst() : nullptr; l != nullptr; l = l->GetNext()) {
        // The same filter serves both directions, so removal matches the earlier adding as long as
        // neither answer has changed for a light in between.
        if (!l->IsActif() || l->IsOmbre())
            continue;
        if (in) {
            Vezaziz::sceneSoftwarePipeline.AddLight(&l->light);
            Vezaziz::sceneDirect3DPipeline.AddLight(&l->light);
        } else {
            Vezaziz::sceneSoftwarePipeline.RemoveLight(&l->light);
            Vezaziz::sceneDirect3DPipeline.RemoveLight(&l->light);
        }
    }
}

// The order matters: the outgoing lights leave the pipelines while listLight still leads to them,
// then the heads change, then the incoming lights enter. Otherwise lights put aside would go on
// lighting the installed scene. An empty SceneLists installs an empty world.
void InstallLists(const SceneLists& s)
{
    LightsInPipelines(listLight, false);
    liste_perso = s.perso;
    liste_objet = s.objet;
    for (int i = 0; i < 4; ++i) {
        *kPersoSegments[i] = s.persoSegments[i];
        *kObjetSegments[i] = s.objetSegments[i];
    }
    listLight = s.lights;
    LightsInPipelines(listLight, true);
}

// The game put aside at start, and the menu's own scene.
SceneLists gameLists;
SceneLists menuLists;
Vezaziz::CCamera* save_pCamera_courante = nullptr;
std::uint8_t save_Camera_Lock = 0;
int save_numCam = 0;
bool save_fixe = false;
Vezaziz::CQuaternion save_cam_rot(0.0f, 0.0f, 0.0f, 1.0f);
std::string save_name_entite_tracker;

double GameClockTime() { return InterfaceMoteur.time_game.Time(); }

void LogMusicLine(const char* line) { Vezaziz::console << line << std::endl; }

// Fits a camera to the current screen size. At 640 by 480 the centre is 320, 240 and the viewport
// runs from 0, 0 to 639, 479.
void MenuCameraSettings(Vezaziz::CCamera& c)
{
    c.Center(Vezaziz::CT2DVector<float>(static_cast<float>(xSize) * 0.5f, static_cast<float>(ySize) * 0.5f));
    c.Viewport(Vezaziz::CViewport(0, 0, static_cast<int>(xSize) - 1, static_cast<int>(ySize) - 1));
    c.FieldOfView(kPi * kMenuFieldOfView, static_cast<int>(xSize), static_cast<int>(ySize), static_cast<int>(xSize),
                  static_cast<int>(ySize));
    c.Front(kNearPlane);
    c.Back(kFarPlane);
}

// Used when no game camera exists, so that the menu has one to look through. It is reached through
// cam_select afterwards, and Interface3D_Stop deletes it there when game_loaded is false.
void MakeDefaultCamera()
{
    auto* c = new CGCamera(cam_select);
    c->SetName(kDefaultCamera);
    c->SetNum(0);
    c->GetCam().Frame().Translation(C3DFrame::World(), Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
    pCamera_courante = &c->GetCam();
    // Degrees become radians here. Interface3D_Start later replaces this angle with the menu's
    // own.
    pCamera_courante->FieldOfView(kPi * panoramaCameraAngle / 180.0f, static_cast<int>(xSize), static_cast<int>(ySize),
                                  static_cast<int>(xSize), static_cast<int>(ySize));
    pCamera_courante->Back(kFarPlane);
}

// The saved camera becomes current again; the lock stays set.
void BackToCamera(int number)
{
    // When the number is already current, or the list has no such camera, the camera and its warp
    // stay as they are.
    if (cam_select != nullptr && cam_select->GetNum() != number) {
        if (CGCamera* c = cam_select->GetCamNum(number)) {
            cam_select = c;
            pCamera_courante = &c->GetCam();
            Load_Warp();
        }
    }
    Camera_Lock = 1;
}

void RestartGameMusic()
{
    if (!StopChannelMusique(kChannelMusicMenu))
        Log("StopChannelMusique(CHANNEL_MUSIC_I3D) = FALSE !!");
    if (save_current_music != -1)
        JouerMusique(save_current_music, 1, kChannelMusicGame, -1, false, false);
}

// Sends the running game through a temporary save, so that the loader rebuilds it under the newly
// chosen language. If the save fails nothing is loaded and the game stays as it is.
void SaveAndReloadForLanguage()
{
    Log("LanguageIdxEntree=%ld LanguageIdxSortie=%ld", LanguageIdxEntree, LanguageIdxSortie);
    const std::string temporary = SaveGameTempFileName();
    if (savegame(temporary.c_str()))
        loadgame(temporary.c_str());
}

} // namespace

// ---- Requests ----

void Interface3D_StartRequest(float delay)
{
    // Only a positive delay is deferred: 2.5 asked for at game time 40 comes due once the clock
    // passes 42.5. Zero or less asks for the menu at once and drops a delayed request still
    // waiting.
    if (delay > 0.0f) {
        request_to_start_at = static_cast<float>(GameClockTime()) + delay;
        return;
    }
    request_to_start_at = -1.0f;
    start_requested = true;
    // With the current game written off, the engine enters the menu mode right away instead of
    // waiting for Interface3D_Start. The flag tells the start that the mode is already saved.
    if (DISABLE_game_in_progress) {
        save_mode = InterfaceMoteur.Mode();
        InterfaceMoteur.Mode(kMenuMode);
        mode_PRE_INTERFACE = true;
    }
}

bool Interface3D_IsStartRequested()
{
    // Asking does not use up the request; Interface3D_Start clears both forms. The test for a
    // positive time keeps -1 from counting as long past.
    return (request_to_start_at > 0.0f && GameClockTime() > request_to_start_at) || start_requested;
}

void Interface3D_DisableCurrentGame() { DISABLE_game_in_progress = true; }
void Interface3D_StopRequest() { stop_requested = true; }
bool Interface3D_IsStopRequested() { return stop_requested; }
bool Interface3D_IsStarted() { return is_started; }

// ---- Lists ----

void DataLists_SaveGameList() { gameLists = CurrentLists(); }
void DataLists_RestoreGameLists() { InstallLists(gameLists); }

// Installs the menu's objects and lights with the character lists empty. It changes a copy, so
// menuLists keeps the heads it was given.
void DataLists_SetI3dLists()
{
    SceneLists s = menuLists;
    s.perso = nullptr;
    for (CPerso*& head : s.persoSegments)
        head = nullptr;
    InstallLists(s);
}

// ---- Start ----

void Interface3D_Start()
{
    // Cleared before the test below, so a request made while the menu is open does not linger and
    // reopen it after the stop.
    request_to_start_at = -1.0f;
    start_requested = false;
    if (is_started)
        return;
    LoadSave_Requested = 0;
    LastRenderBeforeLoad = 0;

    if (pCMusique != nullptr && pCMusique->IsAnyMusiquePlaying())
        Log("IsAnyMusiquePlaying()");
    // Has to be read before the channel is stopped, or it would come out as -1 every time.
    save_current_music = IsChannelPlaying(kChannelMusicGame) ? Interface3D_LastPlayedMusic : -1;
    Log("save_current_music=%d", save_current_music);
    StopChannelMusique(kChannelMusicGame);
    StopChannelMusique(kChannelAmbianceGame);

    // The game's time stands still while the menu runs on its own clock. Interface3D_Stop lets it
    // go on.
    InterfaceMoteur.time_game.Pause();
    I3d_Clock.Start();
    if (!mode_PRE_INTERFACE) {
        save_mode = InterfaceMoteur.Mode();
        InterfaceMoteur.Mode(kMenuMode);
    }
    // The lists and the camera pointer are taken before a default camera or the menu's scene can
    // replace them. Without a game, Interface3D_Stop deletes the default camera and needs this
    // older pointer to go back to.
    DataLists_SaveGameList();
    save_pCamera_courante = pCamera_courante;
    mode_PRE_INTERFACE = false;

    if (cam_select == nullptr) {
        game_loaded = game_in_progress = false;
        MakeDefaultCamera();
    } else {
        // An existing camera is the sign of a game world. The screenshot has to be taken here,
        // while the game's panorama, lists and camera settings are still in force.
        game_loaded = game_in_progress = true;
        Interface3D_DoScreenShot();
    }
    // A world can exist without being resumable. game_loaded stays true in that case, so a new
    // game still tears the old world down and the stop leaves its cameras alone.
    if (InterfaceMoteur.GameOver != 0 || DISABLE_game_in_progress)
        game_in_progress = false;
    InterfaceMoteur.GameOver = 0;

    save_Camera_Lock = Camera_Lock;
    save_numCam = cam_select != nullptr ? cam_select->GetNum() : 0;
    save_name_entite_tracker = name_entite_tracker;
    name_entite_tracker.clear();
    Camera_Lock = 1;
    if (cam_select != nullptr) {
        // The menu turns the game's own camera rather than a copy, so the fixed flag and the
        // rotation are kept for Interface3D_Stop to put back.
        save_fixe = cam_select->GetFixe();
        save_cam_rot = pCamera_courante->Frame().Rotation(C3DFrame::World());
        cam_select->SetFixe(0);
        PageMenu::vecCam = cam_select->GetCam().Frame().Translation(C3DFrame::World());
    } else {
        Log("Interface3D_Start: probleme cam_select");
    }

    overlapViewport.Clear();
    LoadPanorama(kMenuPanorama, panorama, panoramaZBuffer);
    refreshWarp = true;
    camera.Frame().Translation(C3DFrame::World(), pCamera_courante->Frame().Translation(C3DFrame::World()));
    MenuCameraSettings(*pCamera_courante);

    // The scene is built on the first start and reused later; menuLists.objet marks it as built.
    // Empty lists go in first, so that what Interface3D_InitOnce creates does not join the game's
    // entities.
    if (menuLists.objet == nullptr) {
        InstallLists(SceneLists{});
        Interface3D_InitOnce();
        menuLists = CurrentLists();
    }
    DataLists_SetI3dLists();

    PageMenu::vecCam = pCamera_courante->Frame().Translation(C3DFrame::World());
    // The camera may stand elsewhere at each start, so the elements of every page are placed
    // again, after vecCam has been refreshed.
    for (PageMenu* page = PageMenu::MenuList; page != nullptr; page = page->next)
        for (PageMenu_Element* e = page->elements; e != nullptr; e = e->next)
            e->RecalcPosition();

    // The way back to the game is shown and clickable only when there is a game to resume. A page
    // set without this element is accepted.
    if (PageMenu_Element* back = PageMenu::FindElementByIdTexte(kBackToGame)) {
        if (game_in_progress)
            Active(back->GetObj3D_name());
        else
            Desactive(back->GetObj3D_name());
        back->SetClickable(game_in_progress);
    }

    is_started = true;
    interface3D_MiseAJourVolumesAndGFX();
    MiseAJour_Langue();
    Log("Interface3D_Start(): MiseAJour_Langue(); DONE");
    UpdateResolutionButtons();
    UpdateRenderingButtons();
    if (game_in_progress)
        EnableElement(203);
    else
        DisableElement(203);

    current_menu = 0;
    SetCurrentMenu(kMainPage);
    if (showType == 1)
        Vezaziz::sceneDirect3DConfigurer.Gouraud(false);
    Vezaziz::sceneSoftwareConfigurer.Gouraud(false);
    JouerMusique(kMenuMusic, -1, kChannelMusicMenu, kMenuMusicVolume, false, false);
    // Windows keeps a display counter and hides the pointer while it is below zero. Each call
    // lowers it by one, so a counter of 1 ends at -1.
    ShowCursor(FALSE);
    ShowCursor(FALSE);
    if (pTxtInterface3D == nullptr) {
        InitialiseDialogue("Interfac.txt", &pTxtInterface3D);
        Interface3D_ForgetTexts();
    }
    Log("Interface3D_Start(): DONE ");
    // Entry and exit languages start out equal, after the language update above, so the stop
    // reloads the game only for a change made during this session.
    LanguageIdxEntree = LanguageIdxSortie = LanguageIndex;
}

// ---- Stop ----

void Interface3D_Stop()
{
    // Comes before the is_started test, so the settings are written and the request cleared even
    // when no menu is open.
    Interface3D_SaveConfig();
    stop_requested = false;
    if (!is_started)
        return;

    // The game's lists return first, because the tracking, saving and loading below must work on
    // the game's entities and not on the menu's.
    DataLists_RestoreGameLists();
    if (game_in_progress)
        Load_Warp();
    BackToCamera(save_numCam);
    // BackToCamera always leaves the lock set, so it is released here only if the game had it
    // released.
    if (save_Camera_Lock == 0)
        Camera_Lock = 0;
    // Written after the switch, so that the rotation lands on the camera it was saved from.
    if (pCamera_courante != nullptr)
        pCamera_courante->Frame().Rotation(C3DFrame::World(), save_cam_rot);
    if (cam_select != nullptr)
        cam_select->SetFixe(save_fixe ? 1 : 0);
    // The menu's own target goes with the menu.
    name_entite_tracker = save_name_entite_tracker;
    if (!save_name_entite_tracker.empty())
        Track(save_name_entite_tracker);

    // No world existed at the start, so the cameras left are the menu's. Supprime has to move
    // cam_select on until it is null for the loop to end.
    if (!game_loaded) {
        while (cam_select != nullptr)
            cam_select->Supprime(cam_select);
    }
    // Must follow the deletion above, which can leave pCamera_courante pointing at a camera that
    // is gone.
    pCamera_courante = save_pCamera_courante;
    if (showType == 1)
        Vezaziz::sceneDirect3DConfigurer.Gouraud(true);
    Vezaziz::sceneSoftwareConfigurer.Gouraud(true);
    is_started = false;
    InterfaceMoteur.Mode(save_mode);

    sScreenShoot.Release();
    CurrentScreenShoot.Release();
    // The pictures have been released, so the index must no longer name one: DrawSlotPicture takes
    // a value of 0 or more as a picture ready to draw.
    current_loaded_screenshot = -1;

    // A load or a new game replaces the world, so nothing of the old sound may carry over. After a
    // save or no action, the game's music starts again.
    if (LoadSave_Requested == 2 || LoadSave_Requested == 3) {
        StopChannelMusique(kChannelMusicMenu);
        StopChannelMusique(kChannelMusicGame);
        StopChannelMusique(kChannelAmbianceGame);
    } else {
        RestartGameMusic();
    }

    bool loadFailed = false;
    // Runs once the lists, camera, tracking and mode are the game's again, so a save records the
    // game and not the menu.
    switch (LoadSave_Requested) {
    case 1:
        savegame(SaveGame_FileName);
        break;
    case 2: {
        // Starts as true, so a failure that leaves it untouched counts as a game kept.
        bool gameKept = true;
        if (loadgame(SaveGame_FileName, &gameKept)) {
            DISABLE_game_in_progress = false;
            interface3D_MiseAJourVolumes();
        } else {
            // The loader refuses a bad file before it tears the world down,
            // or rebuilds the running game: only a game it lost is no
            // longer one to go on with. A kept game keeps its music. The box
            // says which of the two happened: the player decides on it
            // whether to go back to the game.
            if (!gameKept)
                DISABLE_game_in_progress = true;
            else if (game_in_progress && !IsChannelPlaying(kChannelMusicGame))
                RestartGameMusic();
            MessageError(gameKept ? kLoadFailedGameGoesOn : kLoadFailedGameLost);
            loadFailed = true;
        }
        break;
    }
    case 3:
        // Only a world found at the start is torn down. The engine and its script state are then
        // set up again before the new game begins.
        if (game_loaded) {
            destroy_game_datas();
            InterfaceMoteur.Init();
            InitScript(&InterfaceMoteur);
            interface3D_MiseAJourVolumes();
        }
        DISABLE_game_in_progress = false;
        InterfaceMoteur.mission = 0;
        // The game left behind may have taken commands away (a dialogue, a
        // level script): the new one starts with all of them, as the
        // program does, on the keys the player chose.
        InterfaceMoteur.CodingCommande();
        break;
    // The language reload needs a game to resume and is skipped when the program is quitting.
    default:
        if (game_in_progress && !bQuitGame && LanguageIdxEntree != LanguageIdxSortie)
            SaveAndReloadForLanguage();
        break;
    }
    InterfaceMoteur.time_game.Continu();
    // is_started is already false, so this is a full start that saves the game's state afresh. If
    // the game was lost, DISABLE_game_in_progress keeps the way back to it closed.
    if (loadFailed) {
        Log("Interface3D_Stop(): LoadGame_Failed !!!!!!!!!!!!!!!!!!!!!!!");
        Interface3D_Start();
    }
}

// ---- Teardown ----

void destroy_game_datas()
{
    // Works on whichever lists are installed, which lets Interface3D_ClearOnce use it for the
    // menu's scene too. The tracked name goes first, as its entity is about to be deleted.
    name_entite_tracker.clear();
    StopLoopingSound();
    free_decor();
    delete pCLieux;
    pCLieux = nullptr;
    delete pCMusique;
    pCMusique = nullptr;
    FreeDialogue(&pCDialogue);
    // Supprime gets the address of the head so that it can move it on; each loop relies on the
    // head reaching null.
    while (liste_objet != nullptr)
        liste_objet->Supprime(&liste_objet);
    while (liste_perso != nullptr)
        liste_perso->Supprime(&liste_perso);
    while (liste_trigger != nullptr)
        liste_trigger->Supprime(liste_trigger);
    CFichePerso::UnloadAllFiches();
}

void Interface3D_ClearOnce()
{
    if (ZonesInterface3D != nullptr)
        UseZ3d_DeleteZonesList(ZonesInterface3D);
    ZonesInterface3D = nullptr;
    I3dText_DefineSprInfos(nullptr);
    bufferSprInterface3D.clear();
    if (menuLists.objet != nullptr) {
        // The game's lists stay theirs: only the menu's scene goes.
        const SceneLists game = CurrentLists();
        // The menu's lists are installed just long enough to be emptied. Resetting menuLists then
        // makes the next start build the scene anew instead of using deleted objects.
        DataLists_SetI3dLists();
        destroy_game_datas();
        menuLists = SceneLists{};
        InstallLists(game);
    }
    I3dText_ClearOnce();
    PageMenu::DeleteAll();
    // Nothing may point into the pages once they are gone.
    element_under_mouse = nullptr;
    last_element_under_mouse = nullptr;
    DisabledMenu = nullptr;
    FreeDialogue(&pTxtInterface3D);
    Interface3D_ForgetTexts();
}

// ---- Music bookkeeping ----

void Interface3D_SetLastPlayedMusic(short music) { Interface3D_LastPlayedMusic = music; }
void Interface3D_SetLastPlayedAmbiance(short music) { Interface3D_LastPlayedAmbiance = music; }
void Interface3D_SetNbMusic(short n) { total_number_of_music = n; }
short Interface3D_GetNbMusic() { return total_number_of_music; }

// Answers for the game's channel alone: it gives -1 while only the menu's music plays.
short GetPlayingMusique()
{
    if (pCMusique != nullptr && pCMusique->IsAnyMusiquePlaying())
        LogMusicLine("IsAnyMusiquePlaying()");
    return IsChannelPlaying(kChannelMusicGame) ? Interface3D_LastPlayedMusic : -1;
}
