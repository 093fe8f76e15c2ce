/*
 * Checks how pieces are fitted into the six sockets of the door of the winds, how a wrong one is
 * taken back, and when the door opens. MetMosaique, PrendMosaique and RAZ_porte_vents work
 * together through InterfaceMoteur: porte_vents names the piece in each socket,
 * trigger_porte_vents the socket being emptied, and ouverture_porte_vents the state of the door.
 * No frame is stepped here, so the hero does not carry out his actions. The tests read his queue
 * through FileHeros and set the completion flag by hand where a taking has to end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using CIM = CInterfaceMoteur;

// The number of a box is its index in porte_vents plus one, so t_portevents03 goes with
// porte_vents[2]. Heights are negative upwards: box 1, at y -340 to -300, is served with "Déposer
// qc très haut", and box 04, at floor level, with "Prendre sol".
const char* const kPorte = R"(
perso p_hex hex TME 0 0 0
objet x_epee x_epe TME 0 0 900
trigger t_portevents1 TME -20 -340 560 20 -300 580
trigger t_portevents02 TME 130 -250 560 170 -210 580
trigger t_portevents03 TME 230 -80 560 270 -40 580
trigger t_portevents04 TME -20 -20 555 20 0 575
trigger t_portevents05 TME -270 -80 560 -230 -40 580
trigger t_portevents06 TME -170 -250 560 -130 -210 580
)";

std::string Monde()
{
    std::string monde = kPorte;
    // The twelve pieces lie in a row well away from the door, at x 1600, with z running from -550
    // for x_mo1 to 0 for x_mo12.
    for (int n = 1; n <= 12; ++n)
        monde += "objet x_mo" + std::to_string(n) + " x_mo" + std::to_string(n) + " TME 1600 0 " +
                 std::to_string(-600 + 50 * n) + "\n";
    return monde;
}

// What the hero has been sent to do, as "command callback p1 p2".
std::vector<std::string> FileHeros()
{
    // Only the gestures expected by these tests are listed. Another command comes out as "?" and
    // fails the comparison.
    static const char* const kCommandes[] = {"Déposer qc très haut", "Déposer qc haut", "Déposer qc bas",
                                             "Prendre sol",          "Prendre debout",  "Rentrer epee",
                                             "Ranger trousse"};
    std::vector<std::string> file;
    for (const SBufAction& a : IsPerso(razadori)->liste_action) {
        std::string nom = "?";
        for (const char* c : kCommandes)
            if (CIM::GetCodeCommande(c) == a.next_event)
                nom = c;
        // The separators are added even around empty parts, so an action without a second
        // parameter ends in a space, as in "Rentrer epee EnleveEnMain p_hex ". The expected
        // strings must keep that space.
        file.push_back(nom + " " + a.calback + " " + a.param1 + " " + a.param2);
    }
    return file;
}

class Mosaic : public ::testing::Test {
protected:
    Mosaic() : iWorld(Monde(), "TME")
    {
        // A minimal glow effect, found again by its name "mao" in Raz and Lueurs.
        test::WriteFile(host::DataRoot() / "Scripts" / "mao.eff", "mao = OBJET\n eff x_mao mao\n");
        test::WriteFile(host::DataRoot() / "Scripts" / "mao.ses",
                        "TRANSPARENCY :: eclat { Type = additive VariationType = LINEAR NbKeys = 2 Degree0 = 0, 0, 0 "
                        "Degree60 = 0, 0, 0 }\nmain :: _repere_ { loop ( ) { eclat ( 30 ) ; } ; }\n");
        // A new game leaves the sockets as the last one had them.
        Raz();
    }
    // The sockets empty, the door shut, the hero with nothing to do.
    void Raz()
    {
        // Neither trigger_porte_vents, bool_mosaique nor the object in the hero's hand is reset
        // here; a test that depends on them sets them itself.
        InterfaceMoteur.porte_vents = {};
        InterfaceMoteur.ouverture_porte_vents = 0;
        VidePersoObjetCommande(razadori);
        if (CEffets* mao = CEffets::GetEffectName("mao"))
            mao->Stop();
        iWorld.Scenario().Messages().ClearLines();
    }

    mission1_test::World iWorld;
};

TEST_F(Mosaic, AnyPlacementOfTheSixCorrectPiecesOpensTheDoor)
{
    // Positions 2, 3, 5 and 6 have a socket each, 14 has two.
    const std::vector<std::vector<int>> positions = {{2, 3, 5, 6, 14, 14}, {14, 14, 6, 5, 3, 2}, {14, 2, 14, 3, 6, 5}};
    std::array<std::string, 6> pieces = {"x_mo1", "x_mo4", "x_mo5", "x_mo7", "x_mo9", "x_mo11"};
    // next_permutation goes through all 720 orders only when it starts from the smallest one. The
    // order is that of strings, so x_mo11 comes before x_mo4.
    std::sort(pieces.begin(), pieces.end());
    int placements = 0;
    do {
        for (const std::vector<int>& ordre : positions) {
            Raz();
            for (std::size_t i = 0; i < 6; ++i) {
                // Checked before each piece goes in, so a door that opens with five pieces or
                // fewer is caught.
                ASSERT_EQ(InterfaceMoteur.ouverture_porte_vents, 0) << "after " << i << " pieces";
                MetMosaique(pieces[i], ordre[i], &InterfaceMoteur);
            }
            ASSERT_EQ(InterfaceMoteur.ouverture_porte_vents, 1) << pieces[0] << " first";
            ASSERT_EQ(FileHeros().size(), 6u);
            ++placements;
        }
    } while (std::next_permutation(pieces.begin(), pieces.end()));
    EXPECT_EQ(placements, 720 * 3);

    // The door counts again at every call, even one that fits nothing.
    InterfaceMoteur.ouverture_porte_vents = 2;
    // Socket 2 is already full, so x_mo2 goes nowhere and the queue stays at six. The flag was set
    // to 2 beforehand to show that the call writes 1 again because the six right pieces are still
    // in place.
    MetMosaique("x_mo2", 2, &InterfaceMoteur);
    EXPECT_EQ(InterfaceMoteur.ouverture_porte_vents, 1);
    EXPECT_EQ(FileHeros().size(), 6u);
}

TEST_F(Mosaic, AWrongPieceFillsASocketUntilItIsTakenBack)
{
    for (const char* wrong : {"x_mo2", "x_mo3", "x_mo6", "x_mo8", "x_mo10", "x_mo12"}) {
        SCOPED_TRACE(wrong);
        Raz();
        // Five correct pieces go in first, the two at 14 filling porte_vents[3] and then
        // porte_vents[0]. Only porte_vents[4] is left, so the wrong piece alone decides that the
        // door stays shut.
        for (const auto& [piece, position] : std::vector<std::pair<const char*, int>>{
                 {"x_mo1", 2}, {"x_mo4", 3}, {"x_mo5", 6}, {"x_mo7", 14}, {"x_mo9", 14}})
            MetMosaique(piece, position, &InterfaceMoteur);
        MetMosaique(wrong, 5, &InterfaceMoteur);
        EXPECT_EQ(InterfaceMoteur.porte_vents[4], wrong);
        EXPECT_EQ(InterfaceMoteur.ouverture_porte_vents, 0);
        // The socket is taken; the right piece cannot go in.
        MetMosaique("x_mo11", 5, &InterfaceMoteur);
        EXPECT_EQ(InterfaceMoteur.porte_vents[4], wrong);
        EXPECT_EQ(InterfaceMoteur.ouverture_porte_vents, 0);

        // Drops the fittings queued so far, so that the queue shows the taking back alone.
        VidePersoObjetCommande(razadori);
        PrendMosaique(5, &InterfaceMoteur);
        EXPECT_EQ(FileHeros(), std::vector<std::string>{std::string("Déposer qc bas MetEnMain p_hex ") + wrong});
        // The queue entry carries the address of bool_mosaique, and the cast only lets the two
        // pointers be compared.
        EXPECT_EQ(IsPerso(razadori)->liste_action.front().bascule, reinterpret_cast<bool*>(&InterfaceMoteur.bool_mosaique));
        EXPECT_EQ(InterfaceMoteur.trigger_porte_vents, 5);
        // The socket keeps the piece until the taking has ended.
        EXPECT_EQ(InterfaceMoteur.porte_vents[4], wrong);
        // Set by hand in place of the end of the hero's action. RAZ_porte_vents then empties the
        // socket named by trigger_porte_vents, here 5 for porte_vents[4], and clears both values.
        InterfaceMoteur.bool_mosaique = true;
        RAZ_porte_vents(&InterfaceMoteur);
        EXPECT_EQ(InterfaceMoteur.porte_vents[4], "");
        EXPECT_EQ(InterfaceMoteur.trigger_porte_vents, 0);
        EXPECT_FALSE(InterfaceMoteur.bool_mosaique);

        MetMosaique("x_mo11", 5, &InterfaceMoteur);
        EXPECT_EQ(InterfaceMoteur.ouverture_porte_vents, 1);
    }
}

// Where the glows of the correct pieces stand.
std::vector<Vezaziz::CT3DVector<float>> Lueurs()
{
    // Stays empty when the effect does not exist, which the callers read as no glow.
    std::vector<Vezaziz::CT3DVector<float>> ou;
    if (CEffets* mao = CEffets::GetEffectName("mao"))
        for (CObjet* objet : mao->GetObjetsEffet())
            ou.push_back(WorldPosition(*objet->GetPivotPrincipal()));
    return ou;
}

TEST_F(Mosaic, OnlyACorrectPieceGlowsInItsSocket)
{
    MetMosaique("x_mo2", 2, &InterfaceMoteur);
    MetMosaique("x_mo3", 14, &InterfaceMoteur);
    EXPECT_TRUE(Lueurs().empty());
    MetMosaique("x_mo4", 14, &InterfaceMoteur);
    ASSERT_EQ(Lueurs().size(), 1u);
    // x_mo3 already fills porte_vents[3], so x_mo4 went to porte_vents[0] and its glow must stand
    // at box 1, within one unit.
    EXPECT_LT((Lueurs()[0] - Position("t_portevents1").first).Length(), 1.0f);
    // A piece that finds its socket full glows nowhere.
    MetMosaique("x_mo5", 2, &InterfaceMoteur);
    EXPECT_EQ(Lueurs().size(), 1u);
}

TEST_F(Mosaic, CorrectPiecesAndEmptySocketsAreNotTakenBack)
{
    MetMosaique("x_mo1", 2, &InterfaceMoteur);
    VidePersoObjetCommande(razadori);
    // With the sword in hand, a call that wrongly began a taking would also queue "Rentrer epee".
    // The queue must stay empty even of that.
    AddObjetInventaire(razadori, epee, "");
    MetEnMain(razadori, epee, "");
    for (const int position : {2, 3, 5, 6, 14, 0, 4, 7, 13, 15, -1}) {
        PrendMosaique(position, &InterfaceMoteur);
        EXPECT_TRUE(FileHeros().empty()) << position;
        EXPECT_EQ(InterfaceMoteur.trigger_porte_vents, 0);
    }
    // Only a socket that is not taken back is emptied by a stray call.
    InterfaceMoteur.bool_mosaique = true;
    // trigger_porte_vents is 0, so there is no socket to empty: x_mo1 stays and only the flag is
    // cleared.
    RAZ_porte_vents(&InterfaceMoteur);
    EXPECT_EQ(InterfaceMoteur.porte_vents[1], "x_mo1");
    EXPECT_FALSE(InterfaceMoteur.bool_mosaique);
}

TEST_F(Mosaic, PositionsWithoutASocketFitNothing)
{
    for (const int position : {-1, 0, 1, 4, 7, 13, 15, 114}) {
        MetMosaique("x_mo1", position, &InterfaceMoteur);
        EXPECT_TRUE(FileHeros().empty()) << position;
    }
    // Compared with six empty strings, so a write to a neighbouring socket would show up as well.
    EXPECT_EQ(InterfaceMoteur.porte_vents, CVariablesScenario::CChaines6{});
}

struct Cas14 {
    const char* socle3;  // what socket 3 holds before
    const char* socle0;
    std::vector<std::string> fitting;  // what fitting x_mo2 at 14 queues
    std::vector<std::string> taking;   // what taking back at 14 queues
};

TEST_F(Mosaic, Position14PrefersSocket3)
{
    // Fitting takes socket 3 if it is empty, else socket 0, else does nothing. Taking back looks
    // for a wrong piece in socket 3 first, then in socket 0. With x_mo1 in 3 and x_mo8 in 0, the
    // correct x_mo1 is passed over and x_mo8 is taken.
    const std::vector<Cas14> cas = {
        {"", "", {"Prendre sol Place t_portevents04 x_mo2"}, {}},
        {"x_mo6", "", {"Déposer qc très haut Place t_portevents1 x_mo2"}, {"Prendre debout MetEnMain p_hex x_mo6"}},
        {"x_mo6", "x_mo8", {}, {"Prendre debout MetEnMain p_hex x_mo6"}},
        {"x_mo1", "x_mo8", {}, {"Déposer qc très haut MetEnMain p_hex x_mo8"}},
        {"", "x_mo8", {"Prendre sol Place t_portevents04 x_mo2"}, {"Déposer qc très haut MetEnMain p_hex x_mo8"}},
        {"x_mo1", "x_mo4", {}, {}},
    };
    for (const Cas14& c : cas) {
        SCOPED_TRACE(std::string(c.socle3) + " / " + c.socle0);
        Raz();
        InterfaceMoteur.porte_vents[3] = c.socle3;
        InterfaceMoteur.porte_vents[0] = c.socle0;
        // PrendMosaique only queues the taking, so the sockets must be the same after it.
        const CVariablesScenario::CChaines6 avant = InterfaceMoteur.porte_vents;
        PrendMosaique(14, &InterfaceMoteur);
        EXPECT_EQ(FileHeros(), c.taking);
        // The value is the socket index plus one: x_mo6 only ever stands in socket 3, giving 4,
        // and x_mo8 in socket 0, giving 1.
        EXPECT_EQ(InterfaceMoteur.trigger_porte_vents,
                  c.taking.empty() ? 0 : c.taking[0].find("x_mo6") != std::string::npos ? 4 : 1);
        EXPECT_EQ(InterfaceMoteur.porte_vents, avant);

        Raz();
        InterfaceMoteur.porte_vents[3] = c.socle3;
        InterfaceMoteur.porte_vents[0] = c.socle0;
        // Raz leaves this value alone, and the next case may expect 0 after a taking that finds
        // nothing.
        InterfaceMoteur.trigger_porte_vents = 0;
        MetMosaique("x_mo2", 14, &InterfaceMoteur);
        EXPECT_EQ(FileHeros(), c.fitting);
        if (!c.fitting.empty()) {
            EXPECT_EQ(InterfaceMoteur.porte_vents[c.fitting[0].find("04") != std::string::npos ? 3 : 0], "x_mo2");
        }
    }
}

// Taking a piece back, the hero first puts away what he holds.
TEST_F(Mosaic, TheHeroPutsAwayWhatHeHoldsFirst)
{
    const struct {
        const char* main;
        std::vector<std::string> file;
    } cas[] = {
        {"", {"Déposer qc haut MetEnMain p_hex x_mo3"}},
        {"x_epee", {"Rentrer epee EnleveEnMain p_hex ", "Déposer qc haut MetEnMain p_hex x_mo3"}},
        {"x_mo1", {"Ranger trousse EnleveEnMain p_hex ", "Déposer qc haut MetEnMain p_hex x_mo3"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.main);
        Raz();
        // Raz does not empty the hand, so the object of the previous case would still be held.
        EnleveEnMain(razadori);
        if (*c.main != '\0') {
            AddObjetInventaire(razadori, c.main, "");
            MetEnMain(razadori, c.main, "");
        }
        // x_mo3 is a wrong piece, which is what makes it possible to take it back. Its fitting is
        // then dropped from the queue before the taking.
        MetMosaique("x_mo3", 6, &InterfaceMoteur);
        VidePersoObjetCommande(razadori);
        PrendMosaique(6, &InterfaceMoteur);
        EXPECT_EQ(FileHeros(), c.file);
        EXPECT_EQ(InterfaceMoteur.trigger_porte_vents, 6);
    }
}

// The fitting's callback puts the piece in the socket when the hero's
// animation ends, and the completion flag tells the level code.
TEST_F(Mosaic, FittingQueuesThePlacingWithItsCompletionFlag)
{
    MetMosaique("x_mo4", 3, &InterfaceMoteur);
    const SBufAction& a = IsPerso(razadori)->liste_action.at(0);
    EXPECT_EQ(a.next_event, CIM::GetCodeCommande("Déposer qc bas"));
    EXPECT_EQ(a.calback, "Place");
    EXPECT_EQ(a.param1, "t_portevents03");
    EXPECT_EQ(a.param2, "x_mo4");
    EXPECT_EQ(a.bascule, reinterpret_cast<bool*>(&InterfaceMoteur.bool_fin_place_mosaique));
    EXPECT_EQ(a.nb_event, 1);
    EXPECT_EQ(a.orient, "");
    EXPECT_FALSE(a.deplacement);
    // Stored at once, before the hero has moved.
    EXPECT_EQ(InterfaceMoteur.porte_vents[2], "x_mo4");
    // A second fitting before the first has ended finds the socket full.
    MetMosaique("x_mo5", 3, &InterfaceMoteur);
    // The refused piece must leave no action behind, or the hero would place x_mo5 over x_mo4.
    EXPECT_EQ(IsPerso(razadori)->liste_action.size(), 1u);
    EXPECT_EQ(InterfaceMoteur.porte_vents[2], "x_mo4");
}

} // namespace
