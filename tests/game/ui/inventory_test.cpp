// The 3-D bag's table, window, moves and take-outs, and the inventory
// screen around it: opening and closing, the selected object's description
// and count, the hand when the screen closes.
#include <algorithm>

#include "engine/render/surface_lock.h"
#include "game/scenario/script_inventory.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/inventaire3d.h"
#include "game/ui/inventory_screen.h"
#include "tests/game/ui/interface_test_support.h"

namespace {

using namespace uitest;

// Kinds k0, k1, ... in bag order.
std::vector<std::string> Kinds(int n)
{
    std::vector<std::string> kinds;
    // Every name differs, so none are merged and k<i> is the kind at place i of the bag.
    for (int i = 0; i < n; ++i)
        kinds.push_back("k" + std::to_string(i));
    return kinds;
}

// Gives each test a display and generated ring types. The hero and objects that HeroWith makes sit
// in global lists, and a bag is built without being handed them, so a test that fills a second bag
// calls ClearWorld first. TearDown empties the lists before the display goes.
class Bag : public InterfaceTest {
protected:
    void SetUp() override { Open(); }
    void TearDown() override
    {
        ClearWorld();
        InterfaceTest::TearDown();
    }
    static void ClearWorld()
    {
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
    }
    // Asks for 24 triangles but gets 60: the source never builds fewer than 3 rings, of 10 sides
    // and 2 triangles each.
    RingTypes iTypes{24};
};

// Ten kinds, for example, lie in rows of three: four rows, whose middle cell (1, 2) holds kind 2 *
// 3 + 1 = 7. Three kinds start on k0 at (0, 0) instead. With 21 kinds the last row is not padded,
// so the table has 21 cells and not 5 * 5 = 25: width times height is no safe bound for an index.
TEST_F(Bag, TablesArePaddedToRowsOfFiveAndThreeRowsAndStartOnTheMiddleObject)
{
    const struct {
        int n, width, height, cells, selected, x, y;
    } cases[] = {
        {1, 5, 3, 15, 0, 0, 0},  {2, 5, 3, 15, 1, 0, 1},  {3, 5, 3, 15, 0, 0, 0},  {5, 5, 3, 15, 3, 1, 1},
        {7, 5, 3, 15, 4, 1, 1},  {8, 5, 3, 15, 4, 1, 1},  {10, 5, 4, 20, 7, 1, 2}, {21, 5, 5, 21, 12, 2, 2},
    };
    for (const auto& c : cases) {
        HeroWith(Kinds(c.n));
        CInventaire3D bag(nullptr, nullptr);
        EXPECT_EQ(bag.Largeur(), c.width) << c.n;
        EXPECT_EQ(bag.Hauteur(), c.height) << c.n;
        EXPECT_EQ(static_cast<int>(bag.Tableau().size()), c.cells) << c.n;
        ASSERT_NE(bag.Selected(), nullptr) << c.n;
        EXPECT_EQ(std::string(bag.Selected()->GetTypeName()), "k" + std::to_string(c.selected)) << c.n;
        EXPECT_EQ(bag.Selection(), std::make_pair(c.x, c.y)) << c.n;
        // Window cell (2, 2) is the centre, where the selected object is shown whatever its place
        // in the table.
        EXPECT_EQ(bag.Cellule(2, 2), bag.Selected()) << c.n;
        ClearWorld();
    }
}

TEST_F(Bag, RowsOfTheShortTableHoldTheirObjectsFirst)
{
    HeroWith(Kinds(8));
    CInventaire3D bag(nullptr, nullptr);
    const std::vector<CObjet*>& t = bag.Tableau();
    auto kind = [&](int i) { return t[std::size_t(i)] ? std::string(t[std::size_t(i)]->GetTypeName()) : "-"; };
    // A cell's index is y * 5 + x. Eight kinds go in rows of three, so k3 opens the second row at
    // index 5 and the two cells before it are padding.
    const char* expected[15] = {"k0", "k1", "k2", "-", "-", "k3", "k4", "k5", "-", "-", "k6", "k7", "-", "-", "-"};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(kind(i), expected[i]) << i;
    // The window round (1, 1): two columns each side, wrapping round the five.
    EXPECT_EQ(bag.Cellule(0, 2), t[9]);
    // Window column 1 is one left of the centre: table column 0, row 1, index 5. Window column 0
    // would be column -1 and wraps to 4, hence index 9 above.
    EXPECT_EQ(bag.Cellule(1, 2), t[5]);
    EXPECT_EQ(bag.Cellule(3, 2), t[7]);
    // Rows shift in the same way: window row 1 is table row 0, and window row 3 is table row 2, so
    // (2, 3) is 2 * 5 + 1 = 11.
    EXPECT_EQ(bag.Cellule(1, 1), t[0]);
    EXPECT_EQ(bag.Cellule(2, 3), t[11]);
}

TEST_F(Bag, OneObjectOfEachKindAndAnEmptyBagIsFifteenEmptyCells)
{
    HeroWith({"x_epe", "x_epe", "o_cai"});
    CInventaire3D bag(nullptr, nullptr);
    EXPECT_EQ(std::count_if(bag.Tableau().begin(), bag.Tableau().end(), [](CObjet* o) { return o != nullptr; }), 2);
    ASSERT_NE(bag.Selected(), nullptr);
    EXPECT_STREQ(bag.GetSelectedObjetType(), "o_cai") << "rows of one: the second kind is the middle";
    // Counts the selected kind only, not the three objects carried.
    EXPECT_EQ(bag.getNbObjet(), 1);
    ClearWorld();

    HeroWith({});
    CInventaire3D empty(nullptr, nullptr);
    EXPECT_EQ(empty.Tableau().size(), 15u);
    // With an empty bag there is no selected object, so callers must be ready for null.
    EXPECT_EQ(empty.Selected(), nullptr);
    EXPECT_EQ(empty.getNbObjet(), 0);
}

// Minus raises x and plus lowers it; up raises y and down lowers it. Columns wrap at five and rows
// at three, padding included, so a move may well end on an empty cell, such as (3, 1).
TEST_F(Bag, MovesWrapRoundTheTableAndEndOnTheNewCell)
{
    HeroWith(Kinds(8));
    CInventaire3D bag(nullptr, nullptr);
    // From (1, 1): three steps right reach the last column, the fourth wraps.
    const struct {
        CInterface::EDirection dir;
        int x, y;
    } steps[] = {{CInterface::minus, 2, 1}, {CInterface::minus, 3, 1}, {CInterface::minus, 4, 1},
                 {CInterface::minus, 0, 1}, {CInterface::down, 0, 0},  {CInterface::down, 0, 2},
                 {CInterface::up, 0, 0},    {CInterface::plus, 4, 0}};
    // The clock is absolute, so t runs on through the steps: each move starts where the last one
    // ended and is looked at 0.45 and 0.55 seconds later, either side of its half second.
    double t = 0.0;
    for (const auto& s : steps) {
        bag.Rotate(s.dir);
        // Selection already names the target cell when the move starts, while Selected stays null
        // until it ends.
        EXPECT_EQ(bag.Selection(), std::make_pair(s.x, s.y)) << s.dir;
        EXPECT_EQ(bag.Selected(), nullptr) << "no selection while the window slides";
        bag.Rotate(CInterface::minus);
        EXPECT_EQ(bag.Selection(), std::make_pair(s.x, s.y)) << "a request during a move is dropped";
        At(t += 0.45);
        bag.Avance();
        EXPECT_TRUE(bag.EnMouvement()) << "a move lasts half a second";
        At(t += 0.1);
        bag.Avance();
        EXPECT_FALSE(bag.EnMouvement());
        // Compared with the table and not with an object, since both are null on a padding cell.
        EXPECT_EQ(bag.Selected(), bag.GetIndexTableau(s.x, s.y));
        EXPECT_EQ(bag.Cellule(2, 2), bag.Selected());
    }
}

TEST_F(Bag, TakingOutGrowsTheSelectionAndAMoveFirstPutsItBack)
{
    HeroWith(Kinds(8));
    CInventaire3D bag(nullptr, nullptr);
    // The same request serves both ways: with the object resting in the bag, reduit is turned into
    // grossit.
    bag.Rotate(CInterface::reduit);
    ASSERT_TRUE(bag.EnMouvement());
    EXPECT_EQ(bag.DirRotation(), CInterface::grossit);
    EXPECT_TRUE(bag.HasObjetMain());
    // Half way: 1.5 times the slot (278, 184, 76, 100) round its centre.
    bag.Glissement(0.5f);
    const Vezaziz::CT4DVector<float> r = bag.CalculePosition(2, 2);
    EXPECT_FLOAT_EQ(r.iC[0], 259.0f);
    EXPECT_FLOAT_EQ(r.iC[1], 159.0f);
    EXPECT_FLOAT_EQ(r.iC[2], 114.0f);
    EXPECT_FLOAT_EQ(r.iC[3], 150.0f);
    EXPECT_EQ(bag.CalculePosition(1, 2), Vezaziz::CT4DVector<float>(210, 234, 58, 89)) << "the others rest";
    At(0.31);
    bag.Avance();
    ASSERT_FALSE(bag.EnMouvement());
    // The scale is 1 plus the progress, about the slot's centre: at the end 278 - 76 / 2 = 240 and
    // 184 - 100 / 2 = 134.
    EXPECT_EQ(bag.CalculePosition(2, 2), Vezaziz::CT4DVector<float>(240, 134, 152, 200)) << "out: twice the slot";

    const CObjet* selected = bag.Selected();
    // The requested move is kept until the object is back in its slot, so the selection does not
    // change yet.
    bag.Rotate(CInterface::minus);
    EXPECT_EQ(bag.DirRotation(), CInterface::reduit) << "a move puts the object back first";
    EXPECT_EQ(bag.Selection(), std::make_pair(1, 1));
    // Another 0.31 seconds, counted from the start of the putting back at 0.31. This one Avance
    // both ends it and starts the waiting move.
    At(0.62);
    bag.Avance();
    EXPECT_EQ(bag.Selected(), nullptr) << "then the move starts at once";
    EXPECT_EQ(bag.DirRotation(), CInterface::minus);
    EXPECT_EQ(bag.Selection(), std::make_pair(2, 1));
    EXPECT_FALSE(bag.HasObjetMain());
    EXPECT_NE(selected, nullptr);
}

TEST_F(Bag, TheCountIsOfTheSelectedKind)
{
    // Five kinds in rows of two: the middle one is the fourth, o_mar.
    HeroWith({"x_epe", "o_cai", "x_epe", "x_bou", "o_mar", "x_flu", "o_mar"});
    CInventaire3D bag(nullptr, nullptr);
    ASSERT_NE(bag.Selected(), nullptr);
    EXPECT_STREQ(bag.GetSelectedObjetType(), "o_mar");
    EXPECT_EQ(bag.getNbObjet(), 2);
    // The number is the object's place in the whole bag, counted from 0, so the second o_mar is
    // x_o_mar6.
    EXPECT_EQ(bag.GetSelectedObjetName(), "x_o_mar4") << "the first of its kind";
}

} // namespace

namespace {

using namespace uitest;

// Adds to the bag tests what the full screen needs: a locked surface to draw on, and commands set
// directly in the key table in place of keyboard input. DrawFrame returns true on the frame that
// ends the screen.
class InventoryScreen : public Bag {
protected:
    bool DrawFrame()
    {
        Vezaziz::CSurfaceLockScope lock(Screen(), Vezaziz::CSurface::locked);
        const bool ended = CInterfaceInventaire::DrawInventaire(Screen());
        lock.Unlock();
        return ended;
    }
    static void Press(int row)
    {
        SActionKey& k = InterfaceMoteur.configKey[static_cast<std::size_t>(row)];
        k.active = 1;
        k.activeR = 0;
        k.commandeLue = 0;
    }
};

TEST_F(InventoryScreen, OpensPausedDescribesTheSelectionAndClosesOnTheInventoryCommand)
{
    HeroWith({"o_cai", "x_bou", "o_mar", "x_epe", "x_epe"});
    // Both clocks must be running beforehand, or the pause checks below would say nothing about
    // the opening.
    time_game.Reset();
    time_game.Start();
    InterfaceMoteur.time_game.Reset();
    InterfaceMoteur.time_game.Start();
    StartModeInventaire();
    ASSERT_NE(CInterfaceInventaire::pInterface, nullptr);
    EXPECT_TRUE(time_game.Paused());
    EXPECT_FALSE(InterfaceMoteur.time_game.Paused()) << "the story's clock runs on";
    // Opening turns the action command off but leaves the inventory command on, as it is the way
    // out. Closing turns action on again.
    EXPECT_EQ(InterfaceMoteur.GetCommandeValide(CInterfaceMoteur::action), 0);
    EXPECT_EQ(InterfaceMoteur.GetCommandeValide(CInterfaceMoteur::inventaire), 1);

    EXPECT_FALSE(DrawFrame());
    // Valid only until EndModeInventaire, which leaves pInterface null.
    CInterfaceInventaire& screen = *CInterfaceInventaire::pInterface;
    // Four kinds: the middle one, x_epe, of which the hero carries two.
    EXPECT_STREQ(screen.Inventaire3D()->GetSelectedObjetType(), "x_epe");
    // The literals are split after \xe9 because a hex escape takes in every hex digit that
    // follows, and the letter e is one.
    EXPECT_EQ(screen.Description(), "\xc9p\xe9" "e :\n Une \xe9p\xe9" "e courte de soldat, bien \xe9quilibr\xe9" "e.");
    EXPECT_EQ(screen.Inventaire3D()->getNbObjet(), 2);

    Press(CInterfaceMoteur::inventaire);
    // KeyDown only notes the command; Ending turns true when the next frame is drawn.
    CInterfaceInventaire::KeyDown(Vezaziz::CKeyboard());
    EXPECT_FALSE(CInterfaceInventaire::Ending());
    EXPECT_TRUE(DrawFrame()) << "the frame after the command ends the screen";
    EXPECT_TRUE(CInterfaceInventaire::Ending());
    // Moves the clock well away from the start, so the zero read from delay_esc below can only
    // come from a restart at the closing.
    At(5.0);
    EndModeInventaire();
    EXPECT_EQ(CInterfaceInventaire::pInterface, nullptr);
    EXPECT_FALSE(time_game.Paused());
    EXPECT_EQ(delay_esc.Time(), 0.0) << "Escape waits from the closing";
    EXPECT_EQ(InterfaceMoteur.GetCommandeValide(CInterfaceMoteur::action), 1);
}

TEST_F(InventoryScreen, MisuseIsReportedAndChangesNothing)
{
    EndModeInventaire();
    // Expect comes after the call that raises the box and accounts for it; a box left unaccounted
    // for fails the test.
    iMessages.Expect("CInterfaceInventaire::Release: Aucune interface cr\xe9\xe9" "e !");
    EXPECT_FALSE(DrawFrame());
    iMessages.Expect("CInterfaceInventaire::DrawInventaire: Aucune interface cr\xe9\xe9" "e !");
    HeroWith({"x_epe"});
    StartModeInventaire();
    // The second opening is refused and the first screen stays, so a single EndModeInventaire is
    // enough.
    StartModeInventaire();
    iMessages.Expect("CInterfaceInventaire::Create: Interface d\xe9j\xe0 cr\xe9\xe9" "e !");
    EndModeInventaire();
    EXPECT_FALSE(CInterfaceInventaire::Ending());
}

TEST_F(InventoryScreen, TheInventoryCommandOpensItOnlyForASteeredHero)
{
    CPerso& hero = HeroWith({"x_epe"});
    InterfaceMoteur.mission = 6;  // no level code
    InterfaceMoteur.mode = CInterfaceMoteur::kModeJeu;
    // While the hero is under SetIa(true) the command is ignored: neither the mode nor the screen
    // changes.
    hero.SetIa(true);
    Press(CInterfaceMoteur::inventaire);
    InterfaceMoteur.ExecuteScenario();
    EXPECT_EQ(InterfaceMoteur.mode, CInterfaceMoteur::kModeJeu);
    EXPECT_EQ(CInterfaceInventaire::pInterface, nullptr);

    hero.SetIa(false);
    // Pressed again, so the result does not depend on whether the ignored press was used up.
    Press(CInterfaceMoteur::inventaire);
    InterfaceMoteur.ExecuteScenario();
    EXPECT_EQ(InterfaceMoteur.mode, CInterfaceMoteur::kModeInventaire);
    EXPECT_NE(CInterfaceInventaire::pInterface, nullptr);
    EndModeInventaire();
    // The mode is global, so it is put back by hand for what runs next.
    InterfaceMoteur.mode = CInterfaceMoteur::kModeJeu;
}

} // namespace
