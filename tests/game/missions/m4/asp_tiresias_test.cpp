// The blood and Tiresias: the hero's two lines and the trident shown; the
// vigil, where the souls rush at the offerings after fifteen seconds and
// Tiresias comes after thirty if the hero keeps near the place, and a soul
// at the offerings ends the game; Tiresias' talk, his two answers, the
// crystals he lays and his going.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/common/shell_globals.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/asp_world.h"

namespace {

using namespace asp_test;

class AspTiresias : public ::testing::Test {
protected:
    void SetUp() override
    {
        iMonde.DansLePre();
        // The offering place is at (0, 500), so the hero stands 110 from it. The souls stand about
        // 360 or 320 away, well beyond the 150 under which a soul ends the game, so a test must
        // move one closer to lose.
        Asphodeles::Mets(razadori, 0.0f, 390.0f, "t_offrande_akheron");
        Asphodeles::Mets(amemorte40, -300.0f, 300.0f, razadori);
        Asphodeles::Mets(amemorte41, 300.0f, 300.0f, razadori);
        Asphodeles::Mets(amemorte42, -250.0f, 700.0f, razadori);
        Asphodeles::Mets(amemorte43, 250.0f, 700.0f, razadori);
    }
    // The vigil begun `secondes` ago.
    void Veille(float secondes)
    {
        I.etat_libation = 25;
        // time_tiresias holds the moment the vigil began, so setting it back makes the wait look
        // already served. With 14.9, one more step still leaves the vigil under fifteen seconds.
        I.time_tiresias = static_cast<float>(I.time_game.Time()) - secondes;
    }

    Asphodeles iMonde;
    CIM& I = InterfaceMoteur;
};

TEST_F(AspTiresias, TheBloodPouredTheHeroSpeaksTurnsAndShowsTheTrident)
{
    I.etat_libation = 22;
    // State 22 waits for the hero's command queue to empty. The pending command holds it there,
    // and clearing the queue lets the next step reach 23.
    SendPersoObjetCommande(razadori, "Prendre debout", 1, false);
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 22) << "the blood is still going down";
    VidePersoObjetCommande(razadori);
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 23);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(Gestes(razadori), Strings{"Incantation 1"});
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 23) << "his first line is said";
    // Nothing ends a line by itself here: the state stays at 23, then 24, until the dialogue is
    // closed by hand and another step is run.
    Asphodeles::FinDuDialogue();
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 24);
    EXPECT_FALSE(GetIa(razadori));
    Asphodeles::FinDuDialogue();
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 25);
    // The trident taken in hand, then shown.
    const Strings gestes = Gestes(razadori);
    ASSERT_FALSE(gestes.empty());
    // Only the last command is checked, as taking the trident may be queued before it. The flag is
    // there because souls stand within 600 of him: the one at (300, 300) is about 313 away.
    EXPECT_EQ(gestes.back(), "Montre 1 [flag]");
    // The vigil's clock starts in the very step that enters state 25; the fifteen and thirty
    // seconds are counted from here.
    EXPECT_FLOAT_EQ(I.time_tiresias, static_cast<float>(I.time_game.Time()));
    ASSERT_TRUE(iMonde.Jusqua([&] { return IsObjetMain(razadori, trident); }));
    EXPECT_EQ(Lignes(iMonde.Messages(), "les ames vont bientot sauter sur la bouffe"), 1u);
}

struct Vigile {
    const char* nom;
    float secondes;
    float heros;  // the hero's distance south of the offering place
    float ame;    // soul 41's distance east of it
    bool ruee;    // the souls sent to the offerings
    bool vient;   // Tiresias comes
    std::int32_t etat;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Vigile& v, std::ostream* os) { *os << v.nom; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one AspTiresias already has.
class AspVigil : public AspTiresias, public ::testing::WithParamInterface<Vigile> {};

TEST_P(AspVigil, TheSoulsRushAfterFifteenSecondsTiresiasComesAfterThirtyASoulAtTheOfferingsEndsIt)
{
    const Vigile& v = GetParam();
    // The distance is taken off z 500: 110 gives the fixture's own z 390, and 400 gives z 100, too
    // far for Tiresias to come.
    Asphodeles::Mets(razadori, 0.0f, 500.0f - v.heros, "t_offrande_akheron");
    Asphodeles::Mets(amemorte41, v.ame, 500.0f);
    Veille(v.secondes);
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, v.etat);
    // Tiresias' coming sends them elsewhere.
    EXPECT_EQ(GetEntitePoursuivie(amemorte42) == "t_offrandefarine", v.ruee && !v.vient);
    EXPECT_EQ(IsActive(tiresias), v.vient);
    // A lost vigil turns to camera 1 and sends the hero up to look; state 100 then waits for him
    // to arrive.
    if (v.etat == 100) {
        EXPECT_EQ(GetNumCamera(), 1);
        EXPECT_EQ(GetEntitePoursuivie(razadori), "t_ameapproche_01");
    }
    // This is keyed on the state and not on v.vient: in the last case Tiresias is active, but the
    // soul 100 away wins and the state is 100.
    if (v.etat == 26) {
        EXPECT_EQ(GetEntitePoursuivie(tiresias), razadori);
        EXPECT_EQ(Lignes(iMonde.Messages(), "tiresias arrive"), 1u);
    }
}

// The rows sit on either side of each limit: 14.9 and 15.1 seconds, 149 and 150 units. Tests are
// named by index because GoogleTest does not accept the spaces and colons of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Cases, AspVigil,
    ::testing::Values(Vigile{"under fifteen seconds: they wait", 14.9f, 110, 300, false, false, 25},
                      Vigile{"over fifteen: they rush", 15.1f, 110, 300, true, false, 25},
                      Vigile{"over thirty: Tiresias comes", 30.1f, 110, 300, true, true, 26},
                      Vigile{"over thirty, the hero 400 away: no Tiresias", 31.0f, 400, 300, true, false, 25},
                      Vigile{"a soul at 149: the game is lost", 16.0f, 110, 149, true, false, 100},
                      Vigile{"a soul at 150: not yet", 16.0f, 110, 150, true, false, 25},
                      Vigile{"Tiresias comes, but a soul is there", 31.0f, 110, 100, true, true, 100}),
    [](const ::testing::TestParamInfo<Vigile>& info) { return "case" + std::to_string(info.index); });

TEST_F(AspTiresias, WhenTiresiasComesTheSoulsScatterEachToAWaypointOfItsOwn)
{
    Veille(31.0f);
    iMonde.Pas();
    ASSERT_EQ(I.etat_libation, 26);
    std::vector<std::string> buts;
    for (const std::string* ame : {&amemorte40, &amemorte41, &amemorte42, &amemorte43})
        buts.push_back(GetEntitePoursuivie(*ame));
    // Sorting leaves open which soul takes which waypoint, while the comparison still requires
    // four different ones.
    std::sort(buts.begin(), buts.end());
    EXPECT_EQ(buts, (Strings{"pp_01asp", "pp_10asp", "pp_14asp", "pp_16asp"}));
}

TEST_F(AspTiresias, TheSoulsEatWhenTheHeroHasRunUpToLook)
{
    I.etat_libation = 100;
    SendPersoObjetCommande(razadori, "Courir", 1, false);
    VaPretEntite(razadori, "t_ameapproche_01", false, "Courir", 10.0f, 10.0f, "", true, false, false);
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 100) << "he is still running";
    // Stopping him stands in for his arrival; the next step moves on to 101, and the souls get
    // their gesture one step later.
    StopPerso(razadori);
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 101);
    EXPECT_EQ(name_entite_tracker, "t_offrande_akheron");
    EXPECT_TRUE(GetIa(razadori));
    iMonde.Pas();
    for (const std::string* ame : {&amemorte40, &amemorte41, &amemorte42, &amemorte43})
        EXPECT_EQ(Gestes(*ame), Strings{"Donner 1"}) << *ame;
}

TEST_F(AspTiresias, HeSpeaksAnswersTwiceLaysTheCrystalsAndGoes)
{
    I.etat_libation = 27;
    I.offrande_miel = pot_miel;
    I.offrande_vin = outre_vin;
    I.offrande_eau = eau;
    I.offrande_farine = farine;
    I.offrande_sang = outre_sang;
    for (const std::string* o : {&pot_miel, &outre_vin, &eau, &farine, &outre_sang})
        Active(*o);
    Active(tiresias);
    Asphodeles::Mets(tiresias, 0.0f, 200.0f, razadori);
    Asphodeles::Mets(razadori, 0.0f, 390.0f, tiresias);
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 27) << "Tiresias 190 away";
    // The hero is at z 390, so Tiresias goes from 190 away to 130, near enough to speak.
    Asphodeles::Mets(tiresias, 0.0f, 260.0f, razadori);
    iMonde.Pas();
    ASSERT_EQ(I.etat_libation, 28);
    EXPECT_TRUE(IsModeDialogue() || IsModeSujet());
    // The list closed without a choice opens again facing him.
    Asphodeles::FinDuDialogue();
    // The subject list may or may not have opened by now, so it is closed only if it is showing.
    // Subject 2 stays unasked, which keeps the state at 28.
    if (IsModeSujet())
        QuitModeSujet();
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 28);
    iMonde.Appuie(CIM::action);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), std::vector<int>{2});
    Asphodeles::Choisit(10, 2);
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 29);
    // State 29 lasts a single step; the step that reaches 30 sends both of them to their new
    // places.
    iMonde.Pas();
    ASSERT_EQ(I.etat_libation, 30);
    EXPECT_EQ(GetEntitePoursuivie(tiresias), "t_devant_offrande_akheron");
    EXPECT_EQ(GetEntitePoursuivie(razadori), "t_ameapproche_04");
    Asphodeles::Mets(razadori, 250.0f, 700.0f, tiresias);
    StopPerso(razadori);
    StopPerso(tiresias);
    iMonde.Pas(2);
    EXPECT_EQ(I.etat_libation, 40);
    // The last question only once the one before is asked.
    EXPECT_FALSE(IsSujetOn(4, 4, 1, 10, 5));
    // Where he was sent he is too far to speak: he comes up to Tiresias.
    Asphodeles::Mets(tiresias, 0.0f, 680.0f, "t_offrande_akheron");
    iMonde.Appuie(CIM::action);
    EXPECT_FALSE(IsModeSujet());
    // From (250, 700) Tiresias at (0, 680) was about 251 away and the action key opened no list.
    // From here he is about 102 away, and it does.
    Asphodeles::Mets(razadori, 100.0f, 700.0f, tiresias);
    iMonde.Appuie(CIM::action);
    EXPECT_EQ(ListeAffichee(), std::vector<int>{3});
    Asphodeles::Choisit(10, 3);
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 41);
    // Asking subject 3 is what switches subject 5 on, so the two questions can only come in this
    // order.
    EXPECT_TRUE(IsSujetOn(4, 4, 1, 10, 5));
    iMonde.Appuie(CIM::action);
    EXPECT_EQ(ListeAffichee(), std::vector<int>{5});
    Asphodeles::Choisit(10, 5);
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 42);
    iMonde.Pas();
    EXPECT_EQ(I.etat_libation, 43);
    EXPECT_EQ(Gestes(tiresias), Strings{"Donner 1"});
    // The gesture has to play out before the state moves, so the loop runs until 44 instead of a
    // fixed number of steps. By then the offerings are gone and the crystals lie in place.
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.etat_libation == 44; }));
    for (const std::string* o : {&pot_miel, &outre_vin, &eau, &farine, &outre_sang})
        EXPECT_FALSE(IsActive(*o)) << *o;
    const std::pair<const std::string*, std::pair<float, float>> cristaux[] = {
        {&cristal1, {-60, 450}}, {&cristal2, {0, 630}}, {&cristal3, {60, 450}}};
    for (const auto& [c, at] : cristaux) {
        EXPECT_TRUE(IsActive(*c)) << *c;
        EXPECT_TRUE(AuSol(*c, at.first, at.second));
    }
    EXPECT_EQ(GetEntitePoursuivie(tiresias), "pp_10asp");
    // Stopping him counts as reaching his waypoint: the next frame ends in state 45 and makes him
    // inactive.
    StopPerso(tiresias);
    iMonde.Frame();
    EXPECT_EQ(I.etat_libation, 45);
    EXPECT_FALSE(IsActive(tiresias));
}

} // namespace
