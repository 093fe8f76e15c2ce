// The overlay over the game picture: the pick-up flight on the virtual
// clock, the subject medallion's slide, keys and plate, the dialogue plate's
// measure, the layouts per resolution, the pause and game-over banners,
// and the dialog box.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/surface_lock.h"
#include "game/common/dialogue.h"
#include "game/ui/dialog_box.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/interface_jeu.h"
#include "tests/game/ui/interface_test_support.h"

namespace {

using namespace uitest;

class Overlay : public InterfaceTest {
protected:
    // The interface ends before the base fixture is torn down. The slide state and the subject
    // mode are globals and would otherwise carry over into the next test.
    void TearDown() override
    {
        if (CInterfaceJeu::pInterface != nullptr)
            EndInterfaceJeu();
        // Cleared, not deleted: the texts belong to a local of the test body and are already gone
        // by now.
        pClassDialogue = nullptr;
        etat_medaillon = hauteur_medaillon = 0;
        old_mode_sujet = 0;
        // Each call has to move the head on, since the loop ends only when the list is empty.
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
        InterfaceTest::TearDown();
    }
    // Draws one frame of the overlay on a locked screen. The tests move the clock first and then
    // call this, because the pick-up takes its next step while a frame is drawn.
    static void DrawFrame()
    {
        Vezaziz::CSurfaceLockScope lock(Screen(), Vezaziz::CSurface::locked);
        CInterfaceJeu::DrawInterfaceJeu(Screen());
        lock.Unlock();
    }
    // Puts a key down or up as if freshly changed. Clearing commandeLue marks the command as not
    // yet read, so the same key can be pressed again within one test.
    static void Press(int row, bool down = true)
    {
        SActionKey& k = InterfaceMoteur.configKey[static_cast<std::size_t>(row)];
        k.active = down ? 1 : 0;
        k.activeR = 0;
        k.commandeLue = 0;
    }
    // An object standing in the world before the camera.
    static CObjet& Objet()
    {
        // The new object is linked into liste_objet, which TearDown empties. It is active while it
        // is placed and inactive afterwards, so a test can see the pick-up switch it on and off
        // again.
        CObjet* o = new CObjet(&liste_objet, &liste_type, "x_flute", "x_flu", true, true);
        o->SetActif(true);
        o->SetPresent(true);
        Vezaziz::C3DFrame f;
        f.Translation(Vezaziz::C3DFrame::World(), V3(40.0f, -20.0f, 300.0f));
        o->Place(f);
        o->SetActif(false);
        return *o;
    }
    // The object's place in world coordinates, taken from its main pivot.
    static V3 Where(CObjet& o) { return o.GetPivotPrincipal()->Translation(Vezaziz::C3DFrame::World()); }

    RingTypes iTypes{40};
};

TEST_F(Overlay, LayoutsFollowTheScreenWidth)
{
    // The larger layouts are the 640 one scaled by the width and cut to whole pixels. At 800 the
    // factor is 1.25: 50 becomes 62.5, so 62, and 293 becomes 366.25, so 366. At 1024 it is 1.6:
    // 118 becomes 188.8, so 188.
    const struct {
        unsigned w, h;
        RECT dialogue, sujet;
        int p1x, p1y, p2x, p2y;
    } cases[] = {
        {640, 480, {50, 420, 590, 480}, {25, 118, 186, 293}, 320, 240, 50, 436},
        {800, 600, {62, 525, 737, 600}, {31, 147, 232, 366}, 400, 300, 62, 545},
        {1024, 768, {80, 672, 944, 768}, {40, 188, 297, 468}, 512, 384, 80, 697},
    };
    for (const auto& c : cases) {
        Open(c.w, c.h);
        StartInterfaceJeu();
        const CInterfaceJeu& o = *CInterfaceJeu::pInterface;
        EXPECT_EQ(o.RectDialogue().left, c.dialogue.left) << c.w;
        EXPECT_EQ(o.RectDialogue().top, c.dialogue.top) << c.w;
        EXPECT_EQ(o.RectDialogue().right, c.dialogue.right) << c.w;
        EXPECT_EQ(o.RectSujet().top, c.sujet.top) << c.w;
        EXPECT_EQ(o.RectSujet().bottom, c.sujet.bottom) << c.w;
        EXPECT_EQ(o.PointArriveeObj1(), Vezaziz::CT2DVector<int>(c.p1x, c.p1y)) << c.w;
        EXPECT_EQ(o.PointArriveeObj2(), Vezaziz::CT2DVector<int>(c.p2x, c.p2y)) << c.w;
        EndInterfaceJeu();
        // Closes this screen size before the next one opens. The fixture calls the base TearDown
        // once more after the loop, so it has to bear being run twice.
        InterfaceTest::TearDown();
    }
}

TEST_F(Overlay, AnUnknownWidthTakesThe640LayoutAndSaysSo)
{
    Open(1152, 864);
    StartInterfaceJeu();
    // The literal is split after \xe9 because a hex escape takes in each hex digit that follows
    // it; an e written directly behind would become part of the escape.
    iMessages.Expect("CInterfaceJeu::LoadBankSpr: l'ouverture du fichier BankSpr\\Sujet1152.spr n'a pu \xeatre effectu\xe9"
                     "e");
    iMessages.Expect("CInterfaceJeu::InitResolution() : R\xe9solution inconnue ?? => 640 x 480 choisi.");
    // The top of the 640 layout, although the screen is 864 lines high.
    EXPECT_EQ(CInterfaceJeu::pInterface->RectDialogue().top, 420);
    EndInterfaceJeu();
    // The bank for this width was never loaded, so ending the interface reports that as well.
    iMessages.Expect("CInterfaceJeu::UnloadBankSpr: banque non charg\xe9" "e !");
}

TEST_F(Overlay, MisuseIsReported)
{
    Open();
    EndInterfaceJeu();
    iMessages.Expect("CInterfaceJeu::Release: Aucune interface cr\xe9\xe9" "e !");
    // Without an interface the pick-up is reported and goes no further, even with a null object.
    InitRamasseObjet(nullptr);
    iMessages.Expect("CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !");
    StartInterfaceJeu();
    // The second start is reported as a misuse; TearDown ends the interface that is there.
    StartInterfaceJeu();
    iMessages.Expect("CInterfaceJeu::Create: Interface d\xe9j\xe0 cr\xe9\xe9" "e !");
}

TEST_F(Overlay, ThePickUpFliesInThreePhasesAndEndsAfterTwoAndAHalfSeconds)
{
    Open();
    StartInterfaceJeu();
    CObjet& o = Objet();
    const V3 start = Where(o);
    // The mode holds two bits, so the test can tell that the pick-up replaces the game bit and
    // leaves the dialogue bit alone.
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu | CInterfaceMoteur::kModeDialogue);
    InitRamasseObjet(&o);
    EXPECT_EQ(InterfaceMoteur.Mode(), CInterfaceMoteur::kModeRamassage | CInterfaceMoteur::kModeDialogue)
        << "pick-up, the dialogue bits kept";
    EXPECT_TRUE(o.IsActif());

    // Moves the virtual clock to t, draws a frame and returns where the object's centre is then.
    // Without the frame the position would still be the old one.
    auto at = [&](double t) {
        At(t);
        DrawFrame();
        return CInterfaceJeu::pInterface->PositionCentre();
    };
    const V3 first = CInterfaceJeu::pInterface->PositionCentre();
    const V3 early = at(0.3);
    const V3 shown = at(0.62);
    EXPECT_NE(early, first);
    EXPECT_NE(shown, early) << "flying to the display point until 0.625 s";
    // The flight takes a quarter of the 2.5 seconds, up to 0.625, the turning half, up to 1.875,
    // and the way into the bag the last quarter. The samples lie just inside these bounds; equal
    // positions from 0.7 to 1.85 mean the object stays in place.
    const V3 turning = at(0.7);
    EXPECT_EQ(at(1.2), turning) << "turning in place";
    EXPECT_EQ(at(1.85), turning);
    EXPECT_NE(at(1.9), turning) << "into the bag from 1.875 s";
    at(2.45);
    // Still running at 2.45 and over at exactly 2.5: the end time itself counts as finished.
    EXPECT_TRUE(CInterfaceJeu::pInterface->RamasseEnCours());
    at(2.5);
    EXPECT_FALSE(CInterfaceJeu::pInterface->RamasseEnCours());
    // Compared for equality, so the old placement must be put back as it was and not worked out
    // again from the flight.
    EXPECT_EQ(Where(o), start) << "back where it was";
    EXPECT_FALSE(o.IsActif());
    // The game bit returns and the dialogue bit has survived the whole pick-up.
    EXPECT_EQ(InterfaceMoteur.Mode(), CInterfaceMoteur::kModeJeu | CInterfaceMoteur::kModeDialogue);
}

TEST_F(Overlay, TheActionCommandEndsThePickUpOnTheNextFrame)
{
    Open();
    StartInterfaceJeu();
    CObjet& o = Objet();
    const V3 start = Where(o);
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
    InitRamasseObjet(&o);
    At(0.3);
    DrawFrame();
    ASSERT_TRUE(CInterfaceJeu::pInterface->RamasseEnCours());
    // Pressed at 0.3 seconds, in the middle of the first flight, so the end at 0.32 can't come
    // from the clock.
    Press(CInterfaceMoteur::action);
    At(0.32);
    DrawFrame();
    EXPECT_FALSE(CInterfaceJeu::pInterface->RamasseEnCours());
    // Cutting the pick-up short restores the same things as letting it run out: the object's place
    // and the game mode.
    EXPECT_EQ(Where(o), start);
    EXPECT_EQ(InterfaceMoteur.Mode(), CInterfaceMoteur::kModeJeu);
}

TEST_F(Overlay, TheMedallionSlidesIn0Point6SecondsWhileTheSubjectKeysWait)
{
    Open();
    StartInterfaceJeu();
    // Two subjects under the same first four numbers, so the list has entries 0 and 1.
    auto texts = CDialogue::FromText("[1.1.1.1.1]\r\n[0.P_AON] Le camp\r\n[1.p_hex] Oui.\r\n"
                                     "[1.1.1.1.2]\r\n[0.P_PER] La route\r\n[1.p_hex] Non.\r\n",
                                     "dialogue.txt");
    pClassDialogue = texts.get();
    ASSERT_TRUE(texts->RechercheSujet(1, 1, 1, 1, 0));
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu | CInterfaceMoteur::kModeSujet);
    // The first call in subject mode starts the slide: state 1, with the medallion a full 395
    // pixels away from its place.
    GereSujetInterface();
    EXPECT_EQ(etat_medaillon, 1);
    EXPECT_EQ(hauteur_medaillon, -395);
    At(0.3);
    Press(CInterfaceMoteur::sujet_down);
    GereSujetInterface();
    // The exact value is -197.5, and dropping the fraction gives -197.
    EXPECT_EQ(hauteur_medaillon, -197) << "0.3 / 0.6 x 395 - 395, towards zero";
    EXPECT_EQ(texts->Num_sujet_select, 0u) << "keys wait for the medallion";
    Press(CInterfaceMoteur::sujet_exit);
    GereSujetInterface();
    EXPECT_NE(InterfaceMoteur.Mode() & CInterfaceMoteur::kModeSujet, 0) << "the exit key too";
    // The exit key is let go before the slide ends; still down, it could close the list as soon as
    // the keys count again.
    Press(CInterfaceMoteur::sujet_exit, false);
    // Just past the 0.6 seconds, so this call ends the slide: state and height are both 0 and the
    // keys work from here on.
    At(0.61);
    GereSujetInterface();
    EXPECT_EQ(etat_medaillon, 0);
    EXPECT_EQ(hauteur_medaillon, 0);
    Press(CInterfaceMoteur::sujet_down);
    GereSujetInterface();
    EXPECT_EQ(texts->Num_sujet_select, 1u);
    // Entry 1 is the last of the two, so a further press neither goes past the end nor wraps round
    // to 0.
    Press(CInterfaceMoteur::sujet_down);
    GereSujetInterface();
    EXPECT_EQ(texts->Num_sujet_select, 1u) << "the last entry stays";
}

TEST_F(Overlay, TheMedallionSlidesOutWhenTheListCloses)
{
    Open(800, 600);
    StartInterfaceJeu();
    auto texts = CDialogue::FromText("[1.1.1.1.1]\r\n[0.P_AON] Le camp\r\n[1.p_hex] Oui.\r\n", "dialogue.txt");
    pClassDialogue = texts.get();
    ASSERT_TRUE(texts->RechercheSujet(1, 1, 1, 1, 0));
    texts->bloquant = 0;
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu | CInterfaceMoteur::kModeSujet);
    GereSujetInterface();
    // Later than 0.6 seconds, so the slide in is over and the exit key will be heard.
    At(0.7);
    GereSujetInterface();
    ASSERT_EQ(etat_medaillon, 0);
    Press(CInterfaceMoteur::sujet_exit);
    GereSujetInterface();
    EXPECT_EQ(InterfaceMoteur.Mode() & CInterfaceMoteur::kModeSujet, 0);
    // State -1 is the way out, timed from this call at 0.7 seconds. The subject mode is already
    // off, so the slide has to go on without it.
    EXPECT_EQ(etat_medaillon, -1);
    At(1.0);
    GereSujetInterface();
    // The 395 pixels scale with the screen: 395 x 600 / 480 = 493.75. At 1.0 seconds 0.3 of the
    // 0.6 have passed, which makes -246.875, cut to -246.
    EXPECT_EQ(hauteur_medaillon, -246) << "half of 493.75 on the way out";
    // 0.61 seconds after the exit key, so this call finishes the slide at -493.75, cut to -493.
    // The height returns to 0 one call later.
    At(1.31);
    GereSujetInterface();
    EXPECT_EQ(etat_medaillon, 0);
    EXPECT_EQ(hauteur_medaillon, -493) << "the last frame of the slide shows its end";
    GereSujetInterface();
    EXPECT_EQ(hauteur_medaillon, 0);
}

// The relative luminance of a screen pixel (5-6-5), and the contrast of two.
double Luminance(std::uint16_t p)
{
    // Red and blue have 5 bits and green has 6, so they are divided by 31 and 63 to bring each
    // channel to 0..1.
    const double c[3] = {((p >> 11) & 31) / 31.0, ((p >> 5) & 63) / 63.0, (p & 31) / 31.0};
    double l[3];
    // Undoes the sRGB curve, linear near black and a power above it; the luminance weights hold
    // for linear light only.
    for (int i = 0; i < 3; ++i)
        l[i] = c[i] <= 0.03928 ? c[i] / 12.92 : std::pow((c[i] + 0.055) / 1.055, 2.4);
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}
// Runs from 1 for equal pixels to 1.05 / 0.05 = 21 for white on black. The lighter pixel goes on
// top, so the order of the arguments doesn't matter.
double Contrast(std::uint16_t a, std::uint16_t b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The subject list at rest over a light wall and over a dark one: its
// plate hides whatever is behind it, and every title, the chosen one's
// lighter colour too, stands out of it.
TEST_F(Overlay, TheSubjectsStandOnTheirPlateOverAnyWall)
{
    for (const auto& [w, h] : {std::pair{640u, 480u}, std::pair{800u, 600u}, std::pair{1024u, 768u}}) {
        SCOPED_TRACE(w);
        Open(w, h);
        StartInterfaceJeu();
        HeroWith({});
        auto texts = CDialogue::FromText("[1.1.1.1.1]\r\n[0.P_AON] Le camp des soldats\r\n[1.p_hex] Oui.\r\n"
                                         "[1.1.1.1.2]\r\n[0.P_PER] La route du port\r\n[1.p_hex] Non.\r\n",
                                         "dialogue.txt");
        pClassDialogue = texts.get();
        ASSERT_TRUE(texts->RechercheSujet(1, 1, 1, 1, 0));
        // A copy, because the list is emptied below to draw the plate without titles and is then
        // put back.
        const auto sujets = texts->liste_sujet;
        // Chooses the second title, which is why row 1 is judged as the chosen one further down.
        texts->Num_sujet_select = 1;
        InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu | CInterfaceMoteur::kModeSujet);
        const RECT r = CInterfaceJeu::pInterface->RectSujet();
        // The subject rectangle drawn over a wall of that colour.
        const auto list = [&](std::uint16_t wall) {
            {
                // The inner block gives up this lock before DrawFrame takes its own. Pitch()
                // counts pixels here, as it indexes 16-bit values.
                Vezaziz::CSurfaceLockScope lock(Screen(), Vezaziz::CSurface::locked);
                for (unsigned y = 0; y < h; ++y)
                    for (unsigned x = 0; x < w; ++x)
                        static_cast<std::uint16_t*>(Screen().Pointer())[y * Screen().Pitch() + x] = wall;
            }
            DrawFrame();
            Vezaziz::CSurfaceLockScope lock(Screen(), Vezaziz::CSurface::read);
            // Filled row by row over the rectangle, so pixel (x, y) inside it is at y * width + x;
            // the contrast loop relies on this.
            std::vector<std::uint16_t> pixels;
            for (LONG y = r.top; y < r.bottom; ++y)
                for (LONG x = r.left; x < r.right; ++x)
                    pixels.push_back(static_cast<const std::uint16_t*>(Screen().Pointer())[y * Screen().Pitch() + x]);
            return pixels;
        };
        const std::uint16_t light = drawscene::Rgb565(232, 226, 214), dark = drawscene::Rgb565(24, 22, 20);
        const std::vector<std::uint16_t> titled = list(light);
        // Equal pixels over both walls mean that nothing of the background comes through the
        // plate.
        EXPECT_EQ(titled, list(dark)) << "the wall shows through the list";
        texts->liste_sujet.clear();
        // The plate alone, with no titles on it: the background each letter is measured against.
        const std::vector<std::uint16_t> bare = list(light);
        texts->liste_sujet = sujets;
        // Each title's strongest letter against what is there without it.
        const LONG line = (r.bottom - r.top) / 8, width = r.right - r.left;
        for (LONG n = 0; n < 2; ++n) {
            // Starts at 1, the contrast of two equal pixels, so a title that isn't drawn fails.
            // The chosen title, in its lighter colour, has to reach 3 and the other one 7.
            double most = 1.0;
            for (LONG y = n * line; y < (n + 1) * line; ++y)
                for (LONG x = 0; x < width; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * width + x);
                    most = std::max(most, Contrast(titled[i], bare[i]));
                }
            EXPECT_GE(most, n == 1 ? 3.0 : 7.0) << (n == 1 ? "the chosen title" : "a title");
        }
        EndInterfaceJeu();
        // The texts die at the end of this pass of the loop, so the global must let go of them
        // first.
        pClassDialogue = nullptr;
        InterfaceTest::TearDown();
    }
}

TEST_F(Overlay, ThePlateStepAdvancesTheLineAndMeasuresItsText)
{
    Open();
    StartInterfaceJeu();
    auto texts = CDialogue::FromText("[1.1.1.1.1]\r\n[1.p_hex] Une ligne assez longue pour tenir sur deux lignes de "
                                     "la plaque, et m\xeame un peu plus que cela encore.\r\n",
                                     "dialogue.txt");
    pClassDialogue = texts.get();
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
    // Starts the line and switches the dialogue mode on; the plate step below needs both.
    ASSERT_TRUE(texts->PlayReplique(1, 1, 1, 1, 1, 1));
    ASSERT_NE(InterfaceMoteur.Mode() & CInterfaceMoteur::kModeDialogue, 0);
    AffichePlaqueInterface();
    EXPECT_NE(texts->repique_en_cour.first, nullptr);
    EXPECT_GT(CInterfaceJeu::pInterface->txt_height, 20) << "two lines or more";
    // Without subtitles nothing shows, but the dialogue goes on to its end.
    bSousTitres = 0;
    // Steps of 0.1 seconds up to 11.9. The loop stops when the dialogue bit goes off, and the
    // bound keeps a dialogue that never ends from hanging the test.
    for (int frame = 1; frame < 120 && (InterfaceMoteur.Mode() & CInterfaceMoteur::kModeDialogue); ++frame) {
        At(frame * 0.1);
        AffichePlaqueInterface();
    }
    // Switched back before the checks, since it is a global that later tests read.
    bSousTitres = 1;
    EXPECT_EQ(InterfaceMoteur.Mode() & CInterfaceMoteur::kModeDialogue, 0);
    EXPECT_EQ(texts->repique_en_cour.first, nullptr);
}

// The pause and game-over banners over a frame, which hands its screen
// over locked: the plate, then its words on it.
TEST_F(Overlay, TheBannersCarryTheirWords)
{
    Open();
    StartInterfaceJeu();
    // Loads the sprites for the banners; FreeBankSpr below is its counterpart.
    InitBankSpr();
    // The banners ask for font 10, which the game does not have: the menu's
    // text falls back on the first font.
    const HFONT oldFont = hFont[0];
    // Put into the first slot, where the fallback looks. The old handle comes back after this font
    // is deleted.
    hFont[0] = CreateFontA(20, 0, 0, 0, 700, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 4, 0, "Arial");
    struct Case {
        const char* what;
        bool pause;
        std::uint8_t gameOver;
    };
    // The third case draws neither banner and gives the picture the other two are compared with.
    const Case cases[] = {{"pause", true, 0}, {"game over", false, 1}, {"none", false, 0}};
    std::vector<std::vector<std::uint16_t>> bands;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pauseJeu = c.pause;
        InterfaceMoteur.GameOver = c.gameOver;
        Vezaziz::CSurfaceLockScope lock(Screen(), Vezaziz::CSurface::locked);
        // Cleared before each case, so the bands can differ only by what was drawn over them.
        std::memset(Screen().Pointer(), 0, Screen().BytePitch() * Screen().Height());
        DrawInterface(Screen());
        ASSERT_NE(Screen().Pointer(), nullptr) << "the frame gets its screen back locked";
        // The band across the top where the plate and its words stand.
        std::vector<std::uint16_t> band;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 640; ++x)
                band.push_back(static_cast<const std::uint16_t*>(Screen().Pointer())[y * Screen().Pitch() + x]);
        lock.Unlock();
        bands.push_back(band);
    }
    // The pause and game-over flags and the font are globals and go back before the checks that
    // follow.
    pauseJeu = false;
    InterfaceMoteur.GameOver = 0;
    DeleteObject(hFont[0]);
    hFont[0] = oldFont;
    FreeBankSpr();
    EXPECT_NE(bands[0], bands[2]) << "a plate is drawn";
    EXPECT_NE(bands[0], bands[1]) << "each plate says what it is for";
    // The words stand on the plate: the plate is what both banners draw
    // alike, the words what differs between them.
    struct Box {
        // Starts turned inside out, left past right, so the first pixel added sets all four sides.
        // With no pixel added, right stays at -1, which the assertion below looks for.
        int left = 640, top = 100, right = -1, bottom = -1;
        void Add(int x, int y)
        {
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    } plate, words;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 640; ++x) {
            const std::size_t i = std::size_t(y) * 640 + std::size_t(x);
            // The order matters: a pixel that differs between the banners is a word even though it
            // also differs from the empty band. What both banners share but the empty band lacks
            // is plate.
            if (bands[0][i] != bands[1][i])
                words.Add(x, y);
            else if (bands[0][i] != bands[2][i])
                plate.Add(x, y);
        }
    ASSERT_GE(words.right, 0);
    // The words start at a fixed column, the plate is centred: only their
    // start is sure to lie on it, whatever the font's width.
    EXPECT_GE(words.left, plate.left);
    EXPECT_LE(words.left, plate.right);
    EXPECT_GE(words.top, plate.top) << "the words stand above the plate";
    EXPECT_LE(words.bottom, plate.bottom) << "the words stand below the plate";
    const std::filesystem::path logFile = iData / "Meridane.log";
    // A log that doesn't exist counts as empty, so the search for the error line finds nothing.
    const std::vector<std::uint8_t> log =
        std::filesystem::exists(logFile) ? test::ReadFile(logFile) : std::vector<std::uint8_t>{};
    EXPECT_EQ(std::string(log.begin(), log.end()).find("I3dText_BeginDraw() : GetDC ERR"), std::string::npos);
}

class DialogBox : public InterfaceTest {
protected:
    // A test may end with its box still open, so it is released here, before the base fixture
    // goes.
    void TearDown() override
    {
        if (CDialogBox::pInterface != nullptr)
            CDialogBox::Release();
        InterfaceTest::TearDown();
    }
    // Draws the box once on a locked screen and returns true once it has its answer.
    static bool DrawFrame()
    {
        Vezaziz::CSurfaceLockScope lock(Screen(), Vezaziz::CSurface::locked);
        const bool ended = CDialogBox::DrawDialogBox(Screen());
        lock.Unlock();
        return ended;
    }
};

TEST_F(DialogBox, AQuestionAt800By600SitsRoundItsCentreAndTakesItsAnswer)
{
    Open(800, 600);
    // Two separate clocks, both running beforehand, so the test can see that the box stops one of
    // them and not the other.
    time_game.Reset();
    time_game.Start();
    InterfaceMoteur.time_game.Reset();
    InterfaceMoteur.time_game.Start();
    // The two 50s put the box at the middle of the screen. Round (400, 300) it reaches 321 pixels
    // left, 322 right, 125 up and 126 down.
    AfficheDialogBox(1, 1, 50, 50);
    ASSERT_NE(CDialogBox::pInterface, nullptr);
    const RECT& r = CDialogBox::pInterface->RectBox();
    EXPECT_EQ(r.left, 79);
    EXPECT_EQ(r.top, 175);
    EXPECT_EQ(r.right, 722);
    EXPECT_EQ(r.bottom, 426);
    EXPECT_EQ(CDialogBox::pInterface->GetPosition(), Vezaziz::CT2DVector<int>(79, 175));
    EXPECT_TRUE(time_game.Paused());
    EXPECT_FALSE(InterfaceMoteur.time_game.Paused()) << "the story's clock runs on";
    EXPECT_EQ(CDialogBox::pInterface->GetTexte(1), "Voulez-vous vraiment quitter ?");

    EXPECT_FALSE(DrawFrame());
    SActionKey& yes = InterfaceMoteur.configKey[CInterfaceMoteur::mode_chronomancie];
    SActionKey& no = InterfaceMoteur.configKey[CInterfaceMoteur::menu_principal];
    // Both keys go down unread before the same frame, so the box has to choose between them.
    yes.active = no.active = 1;
    yes.commandeLue = no.commandeLue = 0;
    EXPECT_TRUE(DrawFrame());
    EXPECT_TRUE(CDialogBox::Ending());
    EXPECT_EQ(GetResultDialogBox(), 0) << "both answers in one frame: the menu command wins";
    EXPECT_EQ(CDialogBox::pInterface->Sprites(), unsigned(CDialogBox::but_r_on));
    // Closing the box starts the stopped clock again, while the result stays readable.
    EndDialogBox();
    EXPECT_FALSE(time_game.Paused());
    EXPECT_EQ(GetResultDialogBox(), 0) << "the answer outlives the box";
}

TEST_F(DialogBox, AMissingTextIsSaidOnceAndShownAsNoTexte)
{
    Open();
    AfficheDialogBox(0, 200, 50, 50);
    EXPECT_FALSE(DrawFrame());
    // The second frame asks for the same missing text, yet a single message is expected after it.
    EXPECT_FALSE(DrawFrame());
    iMessages.Expect("CDialogBox::GetTexte() : Impossible de trouver la r\xe9plique");
    EXPECT_EQ(CDialogBox::pInterface->GetTexte(200), "No Texte");
    // The first box is still open, so opening another one is reported.
    AfficheDialogBox(0, 1, 50, 50);
    iMessages.Expect("CDialogBox::Create: Interface d\xe9j\xe0 cr\xe9\xe9" "e !");
}

} // namespace
