// The scales of the palace: laying things on the pans and taking them back,
// what an object laid does to the scales, their moves, and the exit by the
// platform or into the water.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/tracking.h"
#include "tests/game/missions/m2/palace_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

// The same hall with the gorgon made inactive, so that she takes no part, and a hero without
// shield or queued moves.
class Balance : public ::testing::Test {
protected:
    Balance()
    {
        iWorld.Pas();
        GoCamera(4);
        I.track_gor = 5;
        Desactive(gorgone);
        RemoveObjetInventaire(razadori, "x_bca");
        Vide(razadori);
    }
    // The hero before a pan, holding the object (nothing for "").
    void Devant(const char* pan, const std::string& objet)
    {
        // He stands 60 units short of the pan's place, at z 140 for the good one at 200 and -140
        // for the bad one at -200, and faces it. A name other than t_good_bal gives the bad side.
        iPalais.Perso(razadori, 2600.0f, std::string(pan) == "t_good_bal" ? 140.0f : -140.0f, pan);
        VideInventaire(razadori);
        if (!objet.empty()) {
            AddObjetInventaire(razadori, objet, "");
            MetEnMain(razadori, objet, "");
        }
        GoPersoObjetEtat(razadori, "pause", true);
    }

    Palais iPalais;
    World& iWorld = iPalais.Monde();
    CIM& I = InterfaceMoteur;
};

// Event 5 is the wait after something was laid. Each row sets it by hand with a state of the pans,
// and one pass has to choose: 2 lowers the scales, 3 raises them, 1 gives the palace back and 5
// goes on waiting.
TEST_F(Balance, AnObjectLaidSettlesTheScalesOrGivesThePalaceBack)
{
    struct Cas {
        const char* mauvais;
        const char* bon;
        bool occupe;          // the hero still lays it
        const char* balance;  // the scales' animation
        bool devantMauvais;   // before the bad pan
        bool garde;           // he carries the head
        std::uint8_t apres;
    };
    // The head alone on the good pan gives 2 once the hero is idle; with the sword on the bad pan
    // and the scales down the result is 3. Rows four and five differ just by the head he carries:
    // without it the event is 1 although he is busy, with it the event stays at 5.
    const Cas cas[] = {
        {"", "x_go4", false, "start", false, false, 2},
        {"", "x_go4", true, "start", false, false, 5},
        {"x_epee", "x_go4", false, "bal descend stop", false, false, 3},
        {"x_epee", "", true, "start", true, false, 1},
        {"x_epee", "", true, "start", true, true, 5},
        // Something on a pan while he still carries the head: once he is
        // idle the palace is his again.
        {"x_epee", "", false, "start", false, true, 1},
        {"", "x_epee", false, "start", true, true, 1},
        {"x_epee", "", true, "start", false, true, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.mauvais) + "/" + c.bon + (c.occupe ? " busy" : "") + " " + c.balance +
                     (c.devantMauvais ? " before bad" : "") + (c.garde ? " head" : ""));
        Devant(c.devantMauvais ? "t_bad_bal" : "t_good_bal", c.garde ? "x_go4" : "");
        if (!c.devantMauvais)
            iPalais.Perso(razadori, 2000.0f, 0.0f);
        // The first row ends with the script holding him, so control is given back before each
        // pass; GetIa true afterwards then comes from that pass.
        StopIa(razadori);
        Vide(razadori);
        if (c.occupe)
            Envoie(razadori, "Defaut", 3);
        GoPersoObjetEtat("x_bal", c.balance, true);
        I.objet_depose_bad = c.mauvais;
        I.objet_depose_good = c.bon;
        I.evenement = 5;
        iWorld.Pas();
        EXPECT_EQ(I.evenement, c.apres);
        EXPECT_EQ(GetIa(razadori), c.apres == 2);
    }
}

TEST_F(Balance, TheUseKeyLaysWhatTheHeroHoldsOnThePanBeforeHim)
{
    Devant("t_good_bal", "x_go4");
    iWorld.Appuie(CIM::utiliser);
    // The pan's content is noted at the key press, before the queued move has played; the head
    // itself leaves him through the Attache callback of that move.
    EXPECT_EQ(I.evenement, 5);
    EXPECT_EQ(I.objet_depose_good, "x_go4");
    EXPECT_EQ(FileDe(razadori), Strings{"?" + std::to_string(CIM::GetCodeCommande("Prendre mosaique bas")) +
                                        " 1 Attache x_go4 x_bal t_bon_placement > x_go4"});
    ASSERT_TRUE(iWorld.Jusqua([&] { return I.evenement != 5; }));
    EXPECT_EQ(I.evenement, 2) << "the head alone on the good pan";
    EXPECT_FALSE(PossedeObjet(razadori, "x_go4")) << "it hangs on the scales";
    EXPECT_NE(&IsObjet("x_go4")->GetPivotPrincipal()->Parent(), &C3DFrame::World());
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 1);
    // The platform's own move carries the StopIa callback, which is why the hero is free again
    // once the platform is down.
    EXPECT_EQ(FileDe("x_fog"), Strings{"?" + std::to_string(CIM::GetCodeCommande("Descend")) + " 1 StopIa p_hex"});
    ASSERT_TRUE(iWorld.Jusqua([] { return GetObjetAnim("x_bal") == "bal descend stop"; }));
    EXPECT_EQ(GetObjetAnim("x_fog"), "fog descend stop");
    EXPECT_FALSE(GetIa(razadori)) << "the player has the hero back with the platform down";
}

TEST_F(Balance, NothingIsLaidFromAnEmptyHandOrWithTheBowAndTheHeadIsShownAwayFromThePans)
{
    struct Cas {
        const char* pan;
        const char* objet;
        bool montre;
    };
    const Cas cas[] = {
        {"t_bad_bal", "", false},
        {"t_good_bal", "x_ara", false},
        {nullptr, "x_go4", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.objet);
        // Devant builds a string from the name, so the row without a pan passes a real one and the
        // hero is moved away afterwards.
        Devant(c.pan != nullptr ? c.pan : "t_good_bal", c.objet);
        if (c.pan == nullptr)
            iPalais.Perso(razadori, 2000.0f, -1500.0f);
        iWorld.Appuie(CIM::utiliser);
        EXPECT_EQ(I.evenement, 1);
        EXPECT_TRUE(I.objet_depose_bad.empty() && I.objet_depose_good.empty());
        EXPECT_EQ(PossedePersoObjetCommande(razadori, "Montre tete"), c.montre);
        Vide(razadori);
        iWorld.Frame();  // the key let go
    }
}

TEST_F(Balance, TakingTheHeadBackFromTheGoodPanRaisesTheScalesUnlessTheBadPanHoldsSomething)
{
    for (const bool mauvais : {false, true}) {
        SCOPED_TRACE(mauvais);
        Devant("t_good_bal", "");
        for (const char* o : {"x_bal", "x_fog"})
            GoPersoObjetEtat(o, "start", true);
        // The head lies 40 units in front of the hero and inside the good pan's box, which spans z
        // 160 to 240, so the action key finds it within reach.
        Palais::Objet("x_go4", 2600.0f, 180.0f);
        Active("x_go4");
        I.objet_depose_good = "x_go4";
        I.objet_depose_bad = mauvais ? "x_epee" : "";
        iWorld.Appuie(CIM::action);
        EXPECT_EQ(I.objet_depose_good, "");
        EXPECT_TRUE(PossedePersoObjetCommande(razadori, "Prendre mosaique bas"));
        EXPECT_EQ(I.evenement, mauvais ? 1 : 3);
        I.evenement = 1;
        Vide(razadori);
        iWorld.Frame();
    }
}

TEST_F(Balance, WithTheScalesDownNothingIsTakenBackFromABusyHero)
{
    Devant("t_good_bal", "");
    GoPersoObjetEtat("x_bal", "bal descend stop", true);
    GoPersoObjetEtat("x_fog", "fog descend stop", true);
    Palais::Objet("x_go4", 2600.0f, 180.0f);
    Active("x_go4");
    I.objet_depose_good = "x_go4";
    // The head lies where the test above takes it back; what differs is that the scales are down
    // and the script holds the hero.
    RunIa(razadori);
    iWorld.Appuie(CIM::action);
    EXPECT_EQ(I.objet_depose_good, "x_go4");
}

TEST_F(Balance, TheFallFromTheExitEndsTheEpisodeOnThePlatformOrDrownsTheHero)
{
    // Gives the hero's type its falling states. The palace leaves them out, and the "debut tomber"
    // expected below depends on them.
    Palais::Chute();
    for (const bool enBas : {true, false}) {
        SCOPED_TRACE(enBas);
        GoPersoObjetEtat("x_fog", enBas ? "fog descend stop" : "start", true);
        // Landing leaves sequence 6 and event 0 and takes the shield, so the drowning round needs
        // all three put back.
        I.sequence = 5;
        I.evenement = 1;
        AddObjetInventaire(razadori, "x_bca", "");
        // The centre of the exit and of the platform's edge; the state given to x_fog is what
        // decides how the fall ends.
        iPalais.Perso(razadori, 2800.0f, 1500.0f);
        Active(razadori);
        GoPersoObjetEtat(razadori, "pause", true);
        iWorld.Pas();
        EXPECT_EQ(GetPersoAnim(razadori), "debut tomber");
        EXPECT_EQ(I.evenement, 1);
        // Stops at either outcome and leaves it to the branches to check which one came, so a
        // wrong ending shows up there and not as a wait that ran out.
        ASSERT_TRUE(iWorld.Jusqua([&] { return I.sequence != 5 || I.evenement != 1; }, 30));
        if (enBas) {
            EXPECT_EQ(I.sequence, 6);
            EXPECT_EQ(I.evenement, 0);
            EXPECT_FALSE(PossedeObjet(razadori, "x_bca"));
            for (const std::string* p : {&lotophageH1_sale, &lotophageH2_sale, &lotophageF_sale, &krisis_propre,
                                         &lotophage_paranoiac, &lotophage_neutre})
                EXPECT_FALSE(IsActive(*p)) << *p;
        } else {
            EXPECT_EQ(I.sequence, 5);
            EXPECT_EQ(I.evenement, 10) << "drowned";
            iWorld.Pas();
            EXPECT_EQ(I.evenement, 13);
            EXPECT_FALSE(IsActive(razadori));
            EXPECT_EQ(name_entite_tracker, "x_fog");
        }
    }
}

} // namespace
