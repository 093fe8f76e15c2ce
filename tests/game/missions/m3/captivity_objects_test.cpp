// What the captive hero picks up and uses: the log and the ladle laid on
// their levers and the mechanism worked, the skull tied to the rope into
// the grapnel, the basket lifted, and the order the action key takes them
// in. Each step run through the episode's frame on the first day.
#include "tests/game/missions/m3/captivity_world.h"

namespace {

using namespace captivity_test;

// Runs each test from the first day with the greeting over and the hero free to act. A test puts
// the hero, the objects and the state fields in place by hand, gives one key with Appuie or one
// frame with Pas, then reads the fields, his queue and his hand. The log and the ladle each go
// through the same values: 0 at first, 1 while he walks to the lever, 10 once laid, 11 once the
// mechanism is worked. Rows of a table share one world, so each starts by calming the hero and
// puts back what an earlier row changed.
class CaptivityObjects : public Captivity {
protected:
    // The base constructor has already built the gaol at day 0; this plays the greeting's frame
    // and closes its list, so that the first key of a test meets neither.
    CaptivityObjects() { PremierJour(); }
    // The object in the hero's hand.
    static void EnMain(const std::string& objet)
    {
        // Into the inventory first, then into the hand. A failed ASSERT leaves only this helper:
        // the calling test goes on.
        AddObjetInventaire(razadori, objet, "");
        MetEnMain(razadori, objet, "");
        ASSERT_EQ(AObjetMain(razadori), objet);
    }
};

// ---- The levers ----

TEST_F(CaptivityObjects, TheLogAndTheLadleAreTakenToTheirLeversFromWithin250)
{
    struct Cas {
        const std::string* objet;
        const char* levier;
        float distance;
        bool pose;
    };
    // 240 and 260 lie on either side of the 250 limit; 250 itself is not tried.
    for (const Cas c : {Cas{&buche, "t_buche_levier", 240, true}, Cas{&buche, "t_buche_levier", 260, false},
                        Cas{&louche, "t_louche_levier", 240, true}, Cas{&louche, "t_louche_levier", 260, false}}) {
        // A row that succeeds leaves a 1 behind, which would fail the next row's 0 and the sum of
        // the two.
        I.buche_placee = I.louche_placee = 0;
        Calme(razadori);
        EnMain(*c.objet);
        const auto [x, z] = Sol(c.levier);
        // He looks towards pp_03geo in all four rows, so only the distance tells a pair of rows
        // apart.
        Port::Mets(razadori, x, z + c.distance, "pp_03geo");
        Appuie(CIM::utiliser);
        std::int32_t& placee = *c.objet == buche ? I.buche_placee : I.louche_placee;
        EXPECT_EQ(placee, c.pose ? 1 : 0) << *c.objet << " " << c.distance;
        EXPECT_EQ(Destination(razadori), c.pose ? c.levier : "") << *c.objet << " " << c.distance;
        // The other object must not move: for the ladle at 240 the sum is 0 + 1.
        EXPECT_EQ(I.buche_placee + I.louche_placee, c.pose ? 1 : 0);
    }
}

TEST_F(CaptivityObjects, ThereTheHeroLaysItOnTheLever)
{
    // Both at 1 at once, to show that each is handled for itself within one frame.
    I.buche_placee = 1;
    I.louche_placee = 1;
    // His AI is turned on here so that the check for it being off again proves something.
    RunIa(razadori);
    VaPretEntite(razadori, "t_buche_levier", false, "Marcher", 10.0f, 10.0f, "", true, false, false);
    Pas();
    EXPECT_EQ(I.buche_placee, 1) << "on his way";
    // Emptying his queue stands for the end of the walk, which is what the step waits for.
    Calme(razadori);
    Pas();
    EXPECT_EQ(I.buche_placee, 10);
    EXPECT_EQ(I.louche_placee, 10) << "the same frame, both";
    EXPECT_EQ(FileDe(razadori), (Strings{"Prendre sol 1 PoseObjetLieu p_hex x_buc t_buche_levier",
                                         "Prendre sol 1 PoseObjetLieu p_hex x_lou t_louche_levier"}));
    EXPECT_FALSE(GetIa(razadori));
    Pas();
    EXPECT_EQ(FileDe(razadori).size(), 2u) << "once";
}

TEST_F(CaptivityObjects, TheMechanismWorksWithBothLaidAndTheLogsLeverInFront)
{
    struct Cas {
        const char* quoi;
        std::int32_t buche, louche;
        bool devant;
        bool marche;
    };
    const Cas kCas[] = {
        {"both laid, in front", 10, 10, true, true},
        {"the ladle not laid", 10, 0, true, false},
        {"the log not laid", 0, 10, true, false},
        {"both laid, turned away", 10, 10, false, false},
    };
    for (const Cas& c : kCas) {
        I.buche_placee = c.buche;
        I.louche_placee = c.louche;
        Calme(razadori);
        Port::Mets(razadori, 1000.0f, -1920.0f, c.devant ? "t_buche_levier" : "pp_06geo");
        // ActionDonnee searches the console's lines, so those of the first row, the one that
        // works, would otherwise count for the three refused ones.
        iPort.Messages().ClearLines();
        Appuie(CIM::action);
        // A refused press changes neither value: 10 and 0 stay 10 and 0.
        EXPECT_EQ(I.buche_placee, c.marche ? 11 : c.buche) << c.quoi;
        EXPECT_EQ(I.louche_placee, c.marche ? 11 : c.louche) << c.quoi;
        EXPECT_EQ(ActionDonnee("x_poe", "Action"), c.marche) << c.quoi;
        EXPECT_EQ(ActionDonnee(louche, "Action"), c.marche) << c.quoi;
        EXPECT_EQ(!FileDe(razadori).empty() && FileDe(razadori).front() == "Prendre sol 1", c.marche) << c.quoi;
    }
}

// ---- Picking up ----

TEST_F(CaptivityObjects, TheActionKeyPicksUpWhatIsInFront)
{
    struct Cas {
        const std::string* objet;
        const char* file;
    };
    const Cas kCas[] = {
        {&buche, "Prendre sol 1 MetEnMain p_hex x_buc affiche"},
        {&louche, "Prendre sol 1 MetEnMain p_hex x_lou affiche"},
        {&crane1, "Prendre sol 1 MetEnMain p_hex x_crb affiche"},
        {&crane2, "Prendre sol 1 MetEnMain p_hex x_crh affiche"},
        {&crane3, "Prendre sol 1 MetEnMain p_hex x_crl affiche"},
        {&corde, "Prendre sol 1 MetEnMain p_hex x_cor affiche"},
        {&grapin, "Prendre sol 1 MetEnMain p_hex x_gra affiche"},
    };
    // The grapnel alone is activated by the test; the other objects are taken as the fixture
    // leaves them.
    Active(grapin);
    for (const Cas& c : kCas) {
        Calme(razadori);
        Devant(*c.objet, 0.0f, 80.0f);
        Appuie(CIM::action);
        EXPECT_EQ(FileDe(razadori), (Strings{c.file})) << *c.objet;
    }
}

TEST_F(CaptivityObjects, OfTwoInFrontTheSkullGoesBeforeTheRopeAndTheBasketBeforeTheGrapnel)
{
    struct Cas {
        const std::string* premier;
        const std::string* second;
        const char* file;
    };
    const Cas kCas[] = {
        {&crane1, &corde, "Prendre sol 1 MetEnMain p_hex x_crb affiche"},
        {&crane3, &corde, "Prendre sol 1 MetEnMain p_hex x_crl affiche"},
        {&panier, &grapin, "Prendre panier 1 MetEnMain p_hex x_pab"},
    };
    Active(grapin);
    for (const Cas& c : kCas) {
        // A basket already carried is not lifted again, so the row must start without it.
        I.porte_sac = 0;
        Calme(razadori);
        // The second object is laid where the first one is, so distance cannot decide between
        // them, only the order in which the key tries them.
        Place(*c.premier, *c.second);
        Devant(*c.premier, 0.0f, 80.0f);
        Appuie(CIM::action);
        EXPECT_EQ(FileDe(razadori), (Strings{c.file})) << *c.premier;
        ReplaceOrigine(*c.second);
    }
}

TEST_F(CaptivityObjects, TheBasketIsLiftedOnceAndTakesTheInventorysCommandsAway)
{
    Devant(panier, 0.0f, 80.0f);
    Appuie(CIM::action);
    EXPECT_EQ(I.porte_sac, 1);
    EXPECT_EQ(FileDe(razadori), (Strings{"Prendre panier 1 MetEnMain p_hex x_pab"}));
    for (const int commande : {CIM::inventaire, CIM::enleve_en_main})
        EXPECT_EQ(I.configKey[commande].valide, 0) << commande;
    // Already carried: not again.
    Calme(razadori);
    // He still stands in front of the basket with an empty queue; it is porte_sac at 1 that
    // refuses a second lift.
    Appuie(CIM::action);
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_EQ(I.porte_sac, 1);
}

// ---- The grapnel ----

TEST_F(CaptivityObjects, TheSkullAndTheRopeJoinFromEitherSideOnlyTheFirstSkull)
{
    struct Cas {
        const std::string* tenu;
        const std::string* devant;  // nullptr: nothing in front
        const char* file;           // nullptr: nothing queued
    };
    const Cas kCas[] = {
        {&crane1, &corde, "Prendre sol 1 [flag]"},
        {&corde, &crane1, "Prendre sol 1 [flag]"},
        {&crane1, nullptr, "Prendre sol 1 PoseObjetLieu p_hex x_crb"},
        {&corde, nullptr, "Prendre sol 1 PoseObjetLieu p_hex x_cor"},
        {&crane2, &corde, nullptr},
        {&crane3, &corde, nullptr},
    };
    for (const Cas& c : kCas) {
        Calme(razadori);
        EnMain(*c.tenu);
        if (c.devant != nullptr)
            Devant(*c.devant, 0.0f, 80.0f);
        else
            Port::Mets(razadori, 0.0f, -1000.0f, "pp_06geo");
        Appuie(CIM::utiliser);
        EXPECT_EQ(FileDe(razadori), c.file != nullptr ? Strings{c.file} : Strings{}) << *c.tenu;
        if (c.file != nullptr && c.devant != nullptr) {
            // The queue's text says only [flag]; this checks that the flag is set_grapin, the one
            // that makes the grapnel.
            EXPECT_EQ(IsPerso(razadori)->liste_action.back().bascule, Bascule(I.set_grapin));
        }
        // Rows reuse the objects: the skull held in the first row must lie on the ground, active,
        // to be faced in the second.
        EnleveEnMain(razadori);
        RemoveObjetInventaire(razadori, *c.tenu);
        ReplaceOrigine(*c.tenu);
        Active(*c.tenu);
    }

    // The knot tied: the grapnel in the hand, the skull and the rope gone.
    Calme(razadori);
    EnMain(crane1);
    AddObjetInventaire(razadori, corde, "");
    // Set by hand in place of the queued action's end; the next frame makes the exchange and puts
    // it back to 0.
    I.set_grapin = 1;
    Pas();
    EXPECT_EQ(I.set_grapin, 0);
    EXPECT_EQ(AObjetMain(razadori), grapin);
    EXPECT_FALSE(PossedeObjet(razadori, crane1));
    EXPECT_FALSE(PossedeObjet(razadori, corde));
    EXPECT_FALSE(IsActive(crane1));
    EXPECT_FALSE(IsActive(corde));
}

TEST_F(CaptivityObjects, TheGrapnelIsThrownOnlyFromInsideTheBalconyFacingIt)
{
    struct Cas {
        const char* quoi;
        const char* decor;
        float x, z;
        bool face;
        bool lance;
    };
    // Each refused row changes one thing from the first: the facing, x from -3060 to -3200, or the
    // decor.
    const Cas kCas[] = {
        {"on the balcony, facing it", "LES", -3060, -1000, true, true},
        {"on the balcony, turned away", "LES", -3060, -1000, false, false},
        {"off the balcony, facing it", "LES", -3200, -1000, true, false},
        {"in the gaol", "GEO", -3060, -1000, true, false},
    };
    for (const Cas& c : kCas) {
        LoadDecor(c.decor, &I);
        // A successful throw leaves 5 here, which would fail the refused rows that follow.
        I.panier_place = 0;
        Calme(razadori);
        EnMain(grapin);
        // Turned away, he looks north, across the town.
        Port::Mets(razadori, c.x, c.z, c.face ? "t_balcon" : "t_lesgeo01");
        Appuie(CIM::utiliser);
        EXPECT_EQ(I.panier_place, c.lance ? 5 : 0) << c.quoi;
        if (c.lance) {
            EXPECT_TRUE(AObjetMain(razadori).empty()) << c.quoi;
            EXPECT_LT(Distance("t_arrive_grapin", razadori), 10.0f) << c.quoi;
            EXPECT_TRUE(GetIa(razadori)) << c.quoi;
            EXPECT_EQ(I.Decors(), "LES");
        } else {
            // Where it cannot be thrown, the same key lays the grapnel on the ground.
            EXPECT_EQ(FileDe(razadori), (Strings{"Prendre sol 1 PoseObjetLieu p_hex x_gra"})) << c.quoi;
        }
    }
}

} // namespace
