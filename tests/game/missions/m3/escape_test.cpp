// The two ways out of the captivity and the basket's drop places: the
// carried basket used in the duct's room once the ham's watcher is out,
// or taken to the nearer drop place of the room; the slide down the duct
// and the grapnel's run and dive, both out to the port and sequence 5;
// the duct's mouth, a deadly fall. Each step run through the episode's
// frame; then the kitchen's way out played on the game's frame loop, with
// a save and a load in the middle, into sequence 5, where the game goes
// on (the departure's own tests are departure_test.cpp's).
#include "tests/game/missions/m3/captivity_world.h"

namespace {

using namespace captivity_test;

// What the game said while sequence 5 was not built.
const std::string kSequence5 =
    "La s\xe9quence 5 de l'\xe9pisode 1 de la mission 3 n'est pas disponible : fin de la partie";

class Escape : public Captivity {
protected:
    Escape() { PremierJour(); }
    std::int32_t& Etat() { return I.etat_lestrygon2_geole; }
    // The hero carrying the basket at (x, z), facing west.
    void PorteLePanier(float x, float z)
    {
        Calme(razadori);
        I.porte_sac = 1;
        I.panier_place = 0;
        I.SetCommandeInventaireValide(false);
        AddObjetInventaire(razadori, panier, "");
        MetEnMain(razadori, panier, "");
        GoPersoObjetEtat(razadori, "pause panier", true);
        Port::Mets(razadori, x, z, "pp_10geo");
    }
};

// ---- The basket ----

TEST_F(Escape, TheBasketGoesIntoTheDuctOnlyInItsRoomWithTheWatcherOut)
{
    struct Cas {
        int camera;
        std::int32_t guetteur;
        std::int32_t place;
        const char* lieu;  // where he then walks ("": nowhere)
    };
    for (const Cas c : {Cas{12, 666, 1, ""}, Cas{12, 2, 50, ""}, Cas{10, 666, 50, "t_pose_pab02"},
                        Cas{8, 666, 50, ""}}) {
        I.etat_lestrygon2_geole = c.guetteur;
        GoCamera(c.camera);
        PorteLePanier(0.0f, -2600.0f);
        Appuie(CIM::utiliser);
        EXPECT_EQ(I.panier_place, c.place) << c.camera << " " << c.guetteur;
        EXPECT_EQ(I.porte_sac, 0) << c.camera << " " << c.guetteur;
        if (c.place == 1) {
            EXPECT_EQ(FileDe(razadori).back(), "Poser 1 PoseObjetLieu p_hex x_pab t_conduit_dechet");
            EXPECT_NE(I.configKey[CIM::inventaire].valide, 0);
        } else {
            EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0) << c.camera << " " << c.guetteur;
        }
        // In the duct's room and the throne room, no drop place.
        EXPECT_EQ(Destination(razadori), c.lieu) << c.camera << " " << c.guetteur;
    }
}

TEST_F(Escape, ElsewhereTheHeroTakesItToTheNearerDropPlaceOfTheRoom)
{
    struct Cas {
        int camera;
        float x, z;
        const char* lieu;
    };
    const Cas kCas[] = {
        {10, -1000, -1600, "t_pose_pab01"}, {10, -1000, -2000, "t_pose_pab02"}, {10, -1000, -1800, "t_pose_pab02"},
        {9, -2000, -2000, "t_pose_pab04"},  {9, -2000, -1600, "t_pose_pab03"},  {9, -2000, -1800, "t_pose_pab03"},
        {11, -3000, -1600, "t_pose_pab05"}, {11, -3000, -2000, "t_pose_pab06"}, {11, -3000, -1800, "t_pose_pab06"},
    };
    for (const Cas& c : kCas) {
        GoCamera(c.camera);
        // Far from them, so that he is not already at one.
        PorteLePanier(c.x + 500.0f, c.z);
        Port::Mets(razadori, c.x + 500.0f, c.z);
        Appuie(CIM::utiliser);
        EXPECT_EQ(I.panier_place, 50) << c.camera << " " << c.z;
        EXPECT_EQ(Destination(razadori), c.lieu) << c.camera << " " << c.z << " (equal: the second)";
    }
}

TEST_F(Escape, AtADropPlaceWithin200TheBasketIsLaidDown)
{
    struct Cas {
        float d;
        bool pose;
    };
    for (const Cas c : {Cas{199, true}, Cas{200, false}}) {
        PorteLePanier(-2000.0f + c.d, -1500.0f);
        I.panier_place = 50;
        RunIa(razadori);
        Pas();
        EXPECT_EQ(I.panier_place, c.pose ? 0 : 50) << c.d;
        const Strings file = FileDe(razadori);
        EXPECT_EQ(!file.empty() && file.back() == "Poser 1 PoseObjetLieu p_hex x_pab", c.pose) << c.d;
        EXPECT_EQ(GetIa(razadori), !c.pose) << c.d;
        EXPECT_EQ(I.configKey[CIM::inventaire].valide != 0, c.pose) << c.d;
    }
}

// ---- The slide and the dive ----

TEST_F(Escape, TheSlideStartsOnceTheBasketIsDownAndLeadsToThePort)
{
    PorteLePanier(0.0f, -2600.0f);
    I.panier_place = 1;
    Pas(2);
    EXPECT_EQ(I.panier_place, 1) << "still in the carrying pose";
    EXPECT_EQ(I.Decors(), "GEO");
    GoPersoObjetEtat(razadori, "pause", true);
    VidePersoObjetCommande(razadori);
    AddObjetInventaire(razadori, epee, "");
    Desactive(corne);
    Desactive(habits_razadori);
    // As the town's palisade leaves it when the hero went on before the
    // second bridge guard turned back: the departure must not read it as
    // his boarding.
    I.etat_hero = 2;
    Pas();
    EXPECT_EQ(I.Decors(), "POR");
    EXPECT_EQ(I.sequence, 5);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.etat_hero, 0);
    EXPECT_EQ(I.panier_place, 20);
    EXPECT_TRUE(Inventaire(razadori).empty());
    EXPECT_TRUE(AObjetMain(razadori).empty());
    EXPECT_TRUE(IsActive(corne));
    EXPECT_TRUE(IsActive(habits_razadori));
    EXPECT_LT(Distance("t_retour_vide_ordure", razadori), 10.0f);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(FileDe(razadori), (Strings{"Grimpe 1 RunCollision p_hex"}));
    EXPECT_TRUE(Fondu("fondu_out_noir", false));
}

TEST_F(Escape, TheGrapnelsRunAndDiveFromTheCliffToThePort)
{
    LoadDecor("LES", &I);
    Port::Mets(razadori, 3000.0f, -1000.0f);
    I.panier_place = 5;

    // 5: the run to the cliff's edge.
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_hex t_saute_falaise Courir 1 1 1"}));
    EXPECT_EQ(I.panier_place, 6);

    // 6: there, the dive.
    Pas();
    EXPECT_EQ(I.panier_place, 6) << "running";
    Arrive(razadori, "t_saute_falaise");
    Pas();
    EXPECT_EQ(I.panier_place, 7);
    EXPECT_EQ(FileDe(razadori), (Strings{"Defaut 1", "Plonge 1"}));

    // 7: farther than 700 from the edge, the fade.
    Port::Mets(razadori, 3700.0f, -2000.0f);
    Pas();
    EXPECT_EQ(I.panier_place, 7) << "700 exactly";
    EXPECT_FALSE(bfadein);
    Port::Mets(razadori, 3701.0f, -2000.0f);
    Pas();
    EXPECT_EQ(I.panier_place, 8);
    EXPECT_TRUE(Fondu("fondu_in_noir", true));

    // 8: after it, the port, sequence 5.
    Pas();
    EXPECT_EQ(I.panier_place, 8);
    Port::FinDesFondus();
    Pas();
    EXPECT_EQ(I.Decors(), "POR");
    EXPECT_EQ(I.sequence, 5);
    EXPECT_EQ(I.panier_place, 20);
    EXPECT_LT(Distance("t_retour_vide_ordure", razadori), 10.0f);
}

TEST_F(Escape, TheDuctsMouthIsAFallToDeath)
{
    Port::Mets(razadori, 0.0f, -2900.0f);
    Pas();
    EXPECT_FALSE(Interface3D_IsStartRequested()) << "100 from its middle";
    Port::Mets(razadori, 0.0f, -2980.0f);
    Pas();
    EXPECT_TRUE(Interface3D_IsStartRequested());
    EXPECT_EQ(I.sequence, 4);
}

// ---- On the game's frame loop ----

#define ETAPE(condition) \
    ASSERT_TRUE(iPort.Jusqua([&] { return (condition); })) << #condition << "\n" << Histoire()

TEST_F(Escape, PlayedOnTheFrameLoopFromTheHamToTheDuctSavedAndLoadedIntoSequenceFive)
{
    // The ham pushed.
    Port::Mets(razadori, 2700.0f, -2300.0f, "pp_03geo");
    iPort.Scenario().Step({});
    iPort.Scenario().HoldCommande(CIM::action, iPort.Scenario().Frame());
    iPort.Frame();
    ETAPE(I.jambon_place == 1);
    Arrive(razadori, "t_heepoj");
    ETAPE(I.jambon_place == 3);
    ETAPE(GetObjetAnim(jambon1) == "pousse");

    // The watcher up, then drawn to the swinging ham.
    Calme(razadori);
    Port::Mets(razadori, 2500.0f, -1450.0f);
    ETAPE(Etat() == 1);
    Arrive(lestrygon2_geole, "pp_26geo");
    ETAPE(Etat() == 2);
    Port::Mets(razadori, 3000.0f, -2000.0f);
    ETAPE(Etat() == 3);
    Arrive(lestrygon2_geole, "t_le1agj");
    Arrive(razadori, "pp_31geo");

    // Saved and loaded while he is about to be knocked out.
    {
        const std::string histoire = Histoire(), bloc = Bloc();
        I.Init();
        ASSERT_TRUE(Charge(bloc));
        I.Mode(CIM::kModeJeu);
        EXPECT_EQ(Histoire(), histoire);
    }
    ETAPE(Etat() == 666);
    EXPECT_EQ(GetPersoAnim(lestrygon2_geole), "assome stand");

    // The basket lifted and laid in the duct: the slide.
    Calme(razadori);
    Devant(panier, 0.0f, 80.0f);
    iPort.Scenario().Step({});
    iPort.Scenario().HoldCommande(CIM::action, iPort.Scenario().Frame());
    iPort.Frame();
    ETAPE(AObjetMain(razadori) == panier);
    EXPECT_EQ(I.porte_sac, 1);
    GoCamera(12);
    Port::Mets(razadori, 0.0f, -2600.0f, "t_conduit_dechet");
    iPort.Scenario().Step({});
    iPort.Scenario().HoldCommande(CIM::utiliser, iPort.Scenario().Frame());
    iPort.Frame();
    EXPECT_EQ(I.panier_place, 1);
    ETAPE(I.sequence == 5);
    EXPECT_EQ(I.Decors(), "POR");
    EXPECT_LT(Distance("t_retour_vide_ordure", razadori), 10.0f);
    // The port lights its torches, an effect this world does not have.
    iPort.Messages().Expect("CEffetsScriptLexico() :");

    // Sequence 5 runs: the game goes on, in the port.
    iPort.Frame(10);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(Lignes(kSequence5), 0u);
    EXPECT_EQ(I.sequence, 5);
    EXPECT_EQ(I.Decors(), "POR");
}

} // namespace
