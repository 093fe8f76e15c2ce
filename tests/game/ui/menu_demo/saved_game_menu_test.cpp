// A game started on the demo data saved from the menu's save page and
// loaded back from its load page: the slot's file and picture, the story
// position and decor of the moment of the save, no error box.
#include "tests/game/ui/menu_demo/menu_demo_support.h"

#include <algorithm>

#include "game/entities/effects.h"
#include "game/scenario/script_music.h"
#include "game/scenario/story_startup.h"
#include "game/sound/musique.h"
#include "game/ui/menu_text.h"
#include "game/ui/saved_game_check.h"
#include "game/scenario/decor_change.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/trigger.h"
#include "tests/support/message_recorder.h"

namespace menutest {
namespace {

class SavedGameFromTheMenu : public MenuOnDemoData {
protected:
    void TearDown() override
    {
        // The other tests of the menu run without a game.
        if (Interface3D_IsStarted())
            Interface3D_Stop();
        free_decor();
        // The story's start-up and the load made the screen fades.
        CEffets::DeleteAll();
        while (liste_trigger)
            liste_trigger->Supprime(liste_trigger);
        InterfaceMoteur.mission = 0;
        InterfaceMoteur.Decors("");
    }

    // A game in progress: the story at 1.1.4 in the camp's decor.
    static void StartGame()
    {
        if (Interface3D_IsStarted())
            Interface3D_Stop();
        InitScript(&InterfaceMoteur);
        ASSERT_TRUE(Load_decor("CMI"));
        ASSERT_NE(cam_select, nullptr);
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = 1;
        InterfaceMoteur.sequence = 4;
        InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
    }

    static void OpenMenu()
    {
        Interface3D_StartRequest(-1.0f);
        Interface3D_Start();
        ASSERT_TRUE(Interface3D_IsStarted());
        ASSERT_TRUE(game_in_progress);
        Move({10, 470});
        Frames(2);
        Click(kSaveButton);
        ASSERT_TRUE(Settle());
    }

    // The pointer on the slot's line of the list, then a click.
    static void ClickSlot(long slot)
    {
        const Point line{140, static_cast<int>(115 + 20 * slot + 10)};
        Move(line);
        Frames(2);
        ASSERT_EQ(idx_savegame_selected, slot);
        Click(line);
    }

    // Frames until the menu has closed and carried out its action.
    static bool Closes()
    {
        for (int i = 0; i < 20 && Interface3D_IsStarted(); ++i)
            Frame();
        return !Interface3D_IsStarted();
    }

    static std::vector<char> Bytes(const std::string& name)
    {
        const std::vector<std::uint8_t> bytes = test::ReadFile(Dir()->path() / "Save" / name);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(SavedGameFromTheMenu, ASaveFromTheSavePageLoadsBackFromTheLoadPage)
{
    StartGame();
    const std::string decor = InterfaceMoteur.Decors();
    ASSERT_FALSE(decor.empty());
    ASSERT_NE(liste_trigger, nullptr) << "the camp's place has triggers";
    std::size_t triggers = 0;
    for (CTrigger* t = liste_trigger ? liste_trigger->GetFirst() : nullptr; t; t = t->GetNext())
        ++triggers;

    OpenMenu();
    FnAct_SaveGame();
    ASSERT_EQ(displayLoadSaveList, 1);
    ClickSlot(2);
    ASSERT_TRUE(Closes());
    const SDescriptionSauvegarde saved = DecritSauvegarde(Bytes("SaveGame02.sav"));
    EXPECT_TRUE(saved.Complet()) << saved.blocEnErreur;
    EXPECT_TRUE(fs::exists(Dir()->path() / "Save" / "ScreenShoot02.tga"));

    // The story moves on, then the save is loaded over it.
    InterfaceMoteur.sequence = 9;
    OpenMenu();
    FnAct_LoadGame();
    ASSERT_EQ(displayLoadSaveList, 1);
    ClickSlot(2);
    ASSERT_TRUE(ConfirmationBox.IsStarted());
    Key("enter");
    ASSERT_TRUE(Closes());
    EXPECT_EQ(InterfaceMoteur.sequence, 4);
    EXPECT_EQ(InterfaceMoteur.Decors(), decor);
    EXPECT_NE(cam_select, nullptr);
    std::size_t again = 0;
    for (CTrigger* t = liste_trigger ? liste_trigger->GetFirst() : nullptr; t; t = t->GetNext())
        ++again;
    EXPECT_EQ(again, triggers);
    EXPECT_FALSE(DISABLE_game_in_progress);
    // The demo data has no screen fades yet: each start-up of the story
    // says so. Nothing else may.
    std::vector<std::string> boxes;
    for (const std::string& text : ErrorBoxes())
        if (text.find(".eff Fichier script introuvable") == std::string::npos)
            boxes.push_back(text);
    EXPECT_EQ(boxes, std::vector<std::string>{});
}

// The music of a loaded game is the one the menu knows as the game's: once
// the menu has been opened and closed again it plays that one, not the one
// that played before the load.
TEST_F(SavedGameFromTheMenu, AfterALoadTheMenuGoesBackToTheLoadedGamesMusic)
{
    constexpr short kSaved = 5, kLater = 6;
    StartGame();
    ASSERT_NE(pCMusique, nullptr);
    JouerMusique(kSaved, -1, CHANNEL_MUSIC_GAME, 100, false, false);
    OpenMenu();
    FnAct_SaveGame();
    ClickSlot(3);
    if (ConfirmationBox.IsStarted())
        Key("enter");
    ASSERT_TRUE(Closes());
    ASSERT_EQ(pCMusique->GetIndexMusique(CHANNEL_MUSIC_GAME), kSaved) << "the menu gave the game its music back";

    JouerMusique(kLater, -1, CHANNEL_MUSIC_GAME, 100, false, false);
    OpenMenu();
    FnAct_LoadGame();
    ClickSlot(3);
    ASSERT_TRUE(ConfirmationBox.IsStarted());
    Key("enter");
    ASSERT_TRUE(Closes());
    ASSERT_NE(pCMusique, nullptr);
    EXPECT_EQ(pCMusique->GetIndexMusique(CHANNEL_MUSIC_GAME), kSaved) << "the saved game's music plays";

    OpenMenu();
    EXPECT_FALSE(IsChannelPlaying(CHANNEL_MUSIC_GAME)) << "the menu has its own";
    Interface3D_Stop();
    EXPECT_TRUE(IsChannelPlaying(CHANNEL_MUSIC_GAME));
    EXPECT_EQ(pCMusique->GetIndexMusique(CHANNEL_MUSIC_GAME), kSaved);
}

// Loading over a running game asks first, over the slot's picture: each
// text of the question stands on its dark frame, and none is dropped.
TEST_F(SavedGameFromTheMenu, TheLoadQuestionHasAFrameBehindEachOfItsTexts)
{
    StartGame();
    OpenMenu();
    FnAct_SaveGame();
    ClickSlot(4);
    if (ConfirmationBox.IsStarted())
        Key("enter");
    ASSERT_TRUE(Closes());
    OpenMenu();
    FnAct_LoadGame();
    ClickSlot(4);
    ASSERT_TRUE(ConfirmationBox.IsStarted());
    const std::size_t before = LogText().size();
    Frames(3);
    EXPECT_EQ(LogText().find("DarkRect_Add() : Rect_to_draw[] FULL", before), std::string::npos);

    // The frames one measuring pass records: the question's, the yes's and
    // the no's, each round the point its text is centred on.
    ASSERT_TRUE(I3dText_BeginDraw());
    Interface3D_DrawAllText(false);
    I3dText_EndDraw();
    std::vector<ST_Rectangle> frames;
    for (const ST_Rectangle& r : Rect_to_draw)
        if (r.larg != 0)
            frames.push_back(r);
    DarkRect_Clear();
    I3dText_SetDrawingPass(true);
    ASSERT_EQ(frames.size(), 3u);
    const int lines[] = {200, 250, 280};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_LT(frames[i].x, 320) << i;
        EXPECT_GT(frames[i].x + frames[i].larg, 320) << i;
        EXPECT_LE(frames[i].y, lines[i]) << i;
        EXPECT_GT(frames[i].y + frames[i].haut, lines[i]) << i;
    }
    Key("escape");
    Frame();
    EXPECT_FALSE(ConfirmationBox.IsStarted());
}

// A dialogue or a level script had taken commands away when the player
// went to the menu; a new game gives every one back, as the program
// starts with them, whether a game was running or not.
TEST_F(SavedGameFromTheMenu, ANewGameStartsWithEveryCommandValid)
{
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "over a running game" : "with no game");
        if (running) {
            StartGame();
            OpenMenu();
        }
        ASSERT_TRUE(Interface3D_IsStarted());
        InterfaceMoteur.SetAllCommandeValide(0);
        if (running)
            FnAct_NewGame_Confirmed();
        else
            FnAct_NewGame();
        ASSERT_TRUE(Closes());
        for (int row = 0; row < CInterfaceMoteur::nb_commande_clavier; ++row)
            EXPECT_EQ(InterfaceMoteur.GetCommandeValide(row), 1) << InterfaceMoteur.GetStringCommande(row);
        free_decor();
        CEffets::DeleteAll();
        while (liste_trigger)
            liste_trigger->Supprime(liste_trigger);
        InterfaceMoteur.mission = 0;
        InterfaceMoteur.Decors("");
        Interface3D_StartRequest(-1.0f);
        Interface3D_Start();
    }
}

// A file the loader refuses: the menu says the load failed and the game
// goes on, and opens again over the game that was running, which the
// player may go on with.
TEST_F(SavedGameFromTheMenu, AFileThatCannotBeLoadedLeavesTheRunningGameToGoOnWith)
{
    StartGame();
    OpenMenu();
    FnAct_SaveGame();
    ClickSlot(7);
    if (ConfirmationBox.IsStarted())
        Key("enter");
    ASSERT_TRUE(Closes());
    const std::vector<char> whole = Bytes("SaveGame07.sav");
    ASSERT_GT(whole.size(), 64u);

    struct Case {
        const char* what;
        std::vector<char> bytes;
        const char* box;  // the loader's own box, or null
    } cases[] = {
        {"too old", {'\xCD', '\xCC', '\xCC', '\x3D'}, "Can't load saved game because it's too old !!"},
        {"a later version", {'\x9A', '\x99', '\x99', '\x3E'}, "Bad version in saved game !!"},
        {"cut short", std::vector<char>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)), nullptr},
    };
    const char* const kGoesOn = "Le chargement a \xe9" "chou\xe9 : la partie en cours continue.";
    const std::string decor = InterfaceMoteur.Decors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char> bytes = c.bytes;
        if (bytes.size() == 4)
            bytes.insert(bytes.end(), whole.begin() + 4, whole.end());
        test::WriteFile(Dir()->path() / "Save" / "SaveGame05.sav", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        InterfaceMoteur.sequence = 9;
        OpenMenu();
        FnAct_LoadGame();
        ClickSlot(5);
        ASSERT_TRUE(ConfirmationBox.IsStarted());
        const std::size_t before = LogText().size();
        test::MessageRecorder messages;
        Key("enter");
        const std::string failed = "Interface3D_Stop(): LoadGame_Failed !!!!!!!!!!!!!!!!!!!!!!!";
        for (int i = 0; i < 20 && LogText().find(failed, before) == std::string::npos; ++i)
            Frame();

        // An error box shows once a run; its message comes every time.
        std::vector<std::string> expected;
        if (c.box)
            expected.push_back(c.box);
        expected.push_back(kGoesOn);
        EXPECT_EQ(messages.Take(), expected);
        EXPECT_NE(LogText().find(failed, before), std::string::npos);
        ASSERT_TRUE(Interface3D_IsStarted()) << "the menu opens again";
        EXPECT_TRUE(game_in_progress) << "over the running game";
        EXPECT_FALSE(DISABLE_game_in_progress);
        EXPECT_EQ(InterfaceMoteur.sequence, 9);
        EXPECT_EQ(InterfaceMoteur.Decors(), decor);
        EXPECT_NE(cam_select, nullptr);
        Interface3D_Stop();
    }
    const std::vector<std::string> boxes = ErrorBoxes();
    for (const char* box : {"Can't load saved game because it's too old !!", "Bad version in saved game !!", kGoesOn})
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), box), boxes.end()) << box;
}

} // namespace
} // namespace menutest
