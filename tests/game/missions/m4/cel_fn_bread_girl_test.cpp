// The bread girl at her oven, step by step: what each step waits for, what
// it does and where it goes; and the opening of a talk with her.
#include <gtest/gtest.h>

#include <string>

#include "game/scenario/script_cameras.h"
#include "tests/game/missions/m4/cel_fn_world.h"

namespace {

using namespace cel_fn_test;
using m4e2::DiscutionFilleAuPain;
using m4e2::IaFilleAuPain;

// Calls the bread girl's functions directly, one call at a time, on a state set by hand.
// IaFilleAuPain reads comportement_pain as the current step, looks at her queue, walk, animation
// or the camera, and either leaves the step as it is or acts and stores the next one. The cycle
// runs 0 to 3, 41, 4 to 17 and back to 0, with a detour through 110 to 113 when the third turn
// ends under camera 18. Oven checks steps, gestures and walks, OvenTurn the loaves, and GirlTalk
// the state and subjects that DiscutionFilleAuPain picks.
enum class Pret { kFileVide, kFileOccupee, kEnMarche };

// One call of the step function: the fields down to camera are set beforehand, the rest is
// expected afterwards. A step that waits has apres equal to etape.
struct Etape {
    std::int32_t etape;
    Pret pret;
    const char* anim;  // her animation, "" for "pause"
    std::int32_t niveau;
    int camera;
    std::int32_t apres;
    Strings file;       // her queue afterwards (a busy queue starts with "Defaut 1")
    const char* marche; // her walk started, "" none
};

// A queue entry reads as the gesture, its count, then the order that goes with it. Steps 0, 4 and
// 111 put the peel down with this one; 2, 6 and 113 take it up again with the next.
const std::string kPoseLaPelle = "Pose planche 1 PoseObjetLieu p_fil x_pap t_planche";
const std::string kPrendLaPelle = "Prend planche 1 MetEnMain p_fil x_pap";

class Oven : public ::testing::TestWithParam<Etape> {};

TEST_P(Oven, OneStepACall)
{
    const Etape& e = GetParam();
    Champs champs;
    CIM& I = InterfaceMoteur;
    Champs::Mets("p_fil", 0, -3400);
    Champs::Mets("p_hex", 0, -3000);
    Champs::Anim("p_fil", *e.anim != '\0' ? e.anim : "pause");
    if (e.pret == Pret::kFileOccupee)
        SendPersoObjetCommande("p_fil", "Defaut", 1, false);
    // A walk already under way, for the steps that wait until she has arrived.
    if (e.pret == Pret::kEnMarche)
        VaPretEntite("p_fil", "t_1_1", false, "Marcher", -1, -1, "", false, false, false);
    GoCamera(e.camera);
    // This reading is thrown away so that the walk to t_1_1 started above is not counted as hers:
    // step 10 in kEnMarche expects no walk at the second reading.
    champs.Marches();
    I.comportement_pain = e.etape;
    I.niveau_pain = e.niveau;
    IaFilleAuPain(&I, "x_pa2f", "x_paif", "x_pa2f1");
    EXPECT_EQ(I.comportement_pain, e.apres);
    // Her turns to face what she works on are queued apart.
    EXPECT_EQ(Gestes("p_fil"), e.file);
    EXPECT_EQ(champs.Marches(), *e.marche != '\0' ? Strings{std::string("p_fil > ") + e.marche} : Strings{});
}

// The queue of a girl who was busy and was given nothing more to do.
const Strings kOccupee = {"Defaut 1"};

// The number after a step is not always the next one: 3 leads to 41, and 113 rejoins the cycle at
// 12. Steps 8, 11 and 41 stay put under "pause" because they wait for a given animation, and 11
// also needs an empty queue. Step 112 waits on the camera: under 18 it holds, under 1 it goes to
// 113.
INSTANTIATE_TEST_SUITE_P(
    Steps, Oven,
    ::testing::Values(
        Etape{0, Pret::kFileVide, "", 0, 1, 1, {kPoseLaPelle}, ""},
        Etape{0, Pret::kFileOccupee, "", 0, 1, 0, kOccupee, ""},
        Etape{1, Pret::kFileVide, "", 0, 1, 2, {"Defaut 3"}, ""},
        Etape{2, Pret::kFileVide, "", 0, 1, 3, {kPrendLaPelle}, ""},
        Etape{2, Pret::kFileOccupee, "", 0, 1, 2, kOccupee, ""},
        Etape{3, Pret::kFileVide, "", 0, 1, 41, {"Remue planche four 5 > t_four_fille"}, ""},
        Etape{41, Pret::kFileVide, "", 0, 1, 41, {}, ""},
        Etape{4, Pret::kFileVide, "", 0, 1, 5, {kPoseLaPelle}, ""},
        Etape{5, Pret::kFileVide, "", 0, 1, 6, {"Defaut 3"}, ""},
        Etape{6, Pret::kFileVide, "", 0, 1, 7, {kPrendLaPelle}, ""},
        Etape{7, Pret::kFileVide, "", 0, 1, 8, {"Remue planche four 3 > t_four_fille"}, ""},
        Etape{7, Pret::kFileOccupee, "", 0, 1, 7, kOccupee, ""},
        Etape{8, Pret::kFileVide, "", 0, 1, 8, {}, ""},
        // The walks start without waiting for the queue.
        Etape{9, Pret::kFileOccupee, "", 0, 1, 10, kOccupee, "t_etagere01"},
        Etape{10, Pret::kFileVide, "", 0, 1, 11, {"Remue planche four 1 Dettache x_paif"}, ""},
        Etape{10, Pret::kEnMarche, "", 0, 1, 10, {}, ""},
        Etape{11, Pret::kFileVide, "", 0, 1, 11, {}, ""},
        Etape{11, Pret::kFileOccupee, "sort planche four", 0, 1, 11, kOccupee, ""},
        Etape{12, Pret::kFileVide, "", 0, 1, 13, {}, "t_etagere02"},
        Etape{12, Pret::kFileOccupee, "", 0, 1, 12, kOccupee, ""},
        Etape{13, Pret::kFileVide, "", 0, 1, 14, {"Remue planche four 2 Attache x_pa2f1 x_pap _pain"}, ""},
        Etape{13, Pret::kEnMarche, "", 0, 1, 13, {}, ""},
        // Only waits.
        Etape{14, Pret::kFileVide, "", 0, 1, 15, {}, ""},
        Etape{14, Pret::kFileOccupee, "", 0, 1, 14, kOccupee, ""},
        Etape{15, Pret::kFileOccupee, "", 0, 1, 16, kOccupee, "t_fil"},
        Etape{16, Pret::kFileVide, "", 0, 1, 17, {"Remue planche four 1 Dettache x_pa2f1"}, ""},
        Etape{16, Pret::kEnMarche, "", 0, 1, 16, {}, ""},
        Etape{17, Pret::kFileOccupee, "", 0, 1, 17, kOccupee, ""},
        Etape{110, Pret::kFileVide, "", 2, 18, 111, {}, "t_fil"},
        Etape{110, Pret::kFileOccupee, "", 2, 18, 110, kOccupee, ""},
        Etape{111, Pret::kFileVide, "", 2, 18, 112, {kPoseLaPelle}, ""},
        Etape{111, Pret::kEnMarche, "", 2, 18, 111, {}, ""},
        Etape{112, Pret::kFileVide, "", 2, 18, 112, {}, ""},
        Etape{112, Pret::kFileVide, "", 2, 1, 113, {}, ""},
        Etape{112, Pret::kFileOccupee, "", 2, 1, 112, kOccupee, ""},
        Etape{113, Pret::kFileVide, "", 2, 1, 12, {kPrendLaPelle}, ""},
        // No such step: she stays idle.
        Etape{18, Pret::kFileVide, "", 0, 1, 18, {}, ""}, Etape{42, Pret::kFileVide, "", 0, 1, 42, {}, ""},
        Etape{-1, Pret::kFileVide, "", 0, 1, -1, {}, ""}));

// One call at a moment when the loaves may change: step, animation, turn and camera before it,
// then the step, the turn and the state of the loaves after it.
struct Fournee {
    std::int32_t etape;
    const char* anim;
    std::int32_t niveau;
    int camera;
    std::int32_t apres;
    std::int32_t niveau_apres;
    bool remis;      // the loaves reset
    bool pain2_cuit; // "x_paif" put back at its place
};

class OvenTurn : public ::testing::TestWithParam<Fournee> {};

// The baked bread in the oven, and the loaves at the end of a turn.
TEST_P(OvenTurn, TheLoaves)
{
    const Fournee& f = GetParam();
    Champs champs;
    CIM& I = InterfaceMoteur;
    Champs::Mets("p_fil", 0, -3400);
    Champs::Anim("p_fil", f.anim);
    GoCamera(f.camera);
    // Mid-cycle: the first dough put away, its bread out somewhere.
    Desactive("x_pa2f");
    // Both breads start away from the places checked below, so finding one there means that the
    // step moved it.
    Place("t_1_1", "x_pa2f1");
    Place("t_2_2", "x_paif");
    Active("x_paif");
    I.comportement_pain = f.etape;
    I.niveau_pain = f.niveau;
    IaFilleAuPain(&I, "x_pa2f", "x_paif", "x_pa2f1");
    EXPECT_EQ(I.comportement_pain, f.apres);
    EXPECT_EQ(I.niveau_pain, f.niveau_apres);
    // remis stands for three things at once: "x_pa2f" shown again, "x_pa2f1" back at 1700, 9000
    // and "x_paif" hidden.
    EXPECT_EQ(IsActive("x_pa2f"), f.remis);
    EXPECT_EQ(static_cast<bool>(AuSol("x_pa2f1", 1700, 9000)), f.remis);
    EXPECT_EQ(IsActive("x_paif"), !f.remis);
    EXPECT_EQ(static_cast<bool>(AuSol("x_paif", 1900, 9000)), f.pain2_cuit);
}

// With niveau_pain at 2, step 11 under camera 1 resets the loaves and goes to 12. Under camera 18
// it puts "x_paif" back at its place and goes to 110; the reset then comes from 112 once the
// camera has changed. niveau_pain itself stays as it was in all of these cases.
INSTANTIATE_TEST_SUITE_P(
    Turns, OvenTurn,
    ::testing::Values(Fournee{11, "sort planche four", 0, 1, 12, 0, false, true},
                      Fournee{11, "sort planche four", 1, 18, 12, 1, false, true},
                      Fournee{11, "sort planche four", 2, 1, 12, 2, true, false},
                      // Not before the hero's eyes: later, from step 112.
                      Fournee{11, "sort planche four", 2, 18, 110, 2, false, true},
                      Fournee{112, "pause", 2, 18, 112, 2, false, false},
                      Fournee{112, "pause", 2, 1, 113, 2, true, false}));

TEST(OvenTurn, TheDoughGoesInAsTheBreadComesOut)
{
    Champs champs;
    CIM& I = InterfaceMoteur;
    Champs::Mets("p_fil", 0, -3400);
    Champs::Anim("p_fil", "met planche four");
    // Step 41 goes on once she plays "met planche four": "x_pa2f" is hidden and "x_paif" appears
    // in the oven at 0, -3650.
    I.comportement_pain = 41;
    IaFilleAuPain(&I, "x_pa2f", "x_paif", "x_pa2f1");
    EXPECT_EQ(I.comportement_pain, 4);
    EXPECT_FALSE(IsActive("x_pa2f"));
    EXPECT_TRUE(IsActive("x_paif"));
    EXPECT_TRUE(AuSol("x_paif", 0, -3650));

    // The baked bread onto the peel.
    Champs::Anim("p_fil", "remue planche four");
    I.comportement_pain = 8;
    IaFilleAuPain(&I, "x_pa2f", "x_paif", "x_pa2f1");
    EXPECT_EQ(I.comportement_pain, 9);
    // From here the bread hangs on the peel "x_pap" and moves with it.
    EXPECT_EQ(IsObjet("x_paif")->entite_pere, "x_pap");

    // The next dough into the oven, and the next turn.
    for (auto [niveau, suivant] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 0}}) {
        Champs::Anim("p_fil", "pause");
        I.comportement_pain = 17;
        I.niveau_pain = niveau;
        IaFilleAuPain(&I, "x_pa2f", "x_paif", "x_pa2f1");
        EXPECT_EQ(I.comportement_pain, 0);
        // The turn counter advances in step 17 and wraps, 0 to 1, 1 to 2, 2 to 0, while the step
        // itself returns to 0 every time.
        EXPECT_EQ(I.niveau_pain, suivant);
        EXPECT_TRUE(AuSol("x_pa2f1", 0, -3650));
    }
}

// Whether subjects 5 and 8 are still open, then the state and the list expected from that.
struct Sujets {
    bool on5, on8;
    std::int32_t etat;
    std::vector<int> liste;
};

class GirlTalk : public ::testing::TestWithParam<Sujets> {};

TEST_P(GirlTalk, HerStateAndSubjectsByWhatIsStillToSay)
{
    const Sujets& s = GetParam();
    Champs champs;
    CIM& I = InterfaceMoteur;
    Champs::Mets("p_fil", 0, -3400);
    Champs::Mets("p_hex", 0, -3300);
    // Both subjects are open at the start of the episode, so the test has only to close some.
    if (!s.on5)
        SetSujetOff(4, 2, 1, 5, 5);
    if (!s.on8)
        SetSujetOff(4, 2, 1, 5, 8);
    // Set to 3 so that the reset to 0 can be seen.
    I.her_parle_fille = 3;
    DiscutionFilleAuPain(&I);
    EXPECT_EQ(I.etat_fille_pain, s.etat);
    EXPECT_EQ(I.her_parle_fille, 0);
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_TRUE(champs.Messages().HasLine("Fille passe etat " + std::to_string(s.etat)));
    EXPECT_EQ(ListeAffichee(), s.liste);
}

// Subject 5 decides first: while it is open the state is 1 and 8 stays off the list, open or not.
// Once 5 is closed, 8 gives state 11 and takes its place in the list; with both closed the state
// is 4 and 2, 3, 4 remain.
INSTANTIATE_TEST_SUITE_P(Subjects, GirlTalk,
                         ::testing::Values(Sujets{true, true, 1, {2, 3, 4, 5}}, Sujets{true, false, 1, {2, 3, 4, 5}},
                                           Sujets{false, true, 11, {2, 3, 4, 8}},
                                           Sujets{false, false, 4, {2, 3, 4}}));

} // namespace
