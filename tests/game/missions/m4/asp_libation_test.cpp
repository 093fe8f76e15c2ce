// The libation at the offering place: each offering in its turn, by any
// pot of its substance, only facing the place; the incantation's six
// lines, each after the one before; the souls come running and the hero
// may pour the blood once the first has stopped.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "game/common/shell_globals.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/asp_world.h"

namespace {

using namespace asp_test;

struct Offre {
    const char* nom;
    std::int32_t etat;
    const char* objet;
    bool face;
    std::int32_t apres;
    const char* lieu;  // empty: refused
};

void PrintTo(const Offre& o, std::ostream* os) { *os << o.nom; }

// The fixture has no SetUp, so the test itself must call DansLePre before it writes the state.
class AspOfferings : public ::testing::TestWithParam<Offre> {
protected:
    Asphodeles iMonde;
    CIM& I = InterfaceMoteur;
};

TEST_P(AspOfferings, TheOfferingOfTheStateIsLaidByAnyPotOfItsSubstance)
{
    const Offre& o = GetParam();
    iMonde.DansLePre();
    I.etat_libation = o.etat;
    // The position is the same in all cases and only the facing changes, so a refusal of "honey
    // facing away" cannot come from the distance.
    Asphodeles::Mets(razadori, 0.0f, 390.0f, o.face ? "t_offrande_akheron" : "t_ameapproche_01");
    // Emptied so that the queue compared below holds only what this command adds.
    VidePersoObjetCommande(razadori);
    MetEnMain(razadori, o.objet, "");
    // The four members joined into one string serve as a fingerprint: a refused offering must
    // leave it unchanged.
    const std::string membresAvant = I.offrande_miel + I.offrande_vin + I.offrande_eau + I.offrande_farine;
    iMonde.Appuie(CIM::utiliser);
    EXPECT_EQ(I.etat_libation, o.apres);
    if (*o.lieu == '\0') {
        EXPECT_EQ(Gestes(razadori), Strings{});
        EXPECT_EQ(I.offrande_miel + I.offrande_vin + I.offrande_eau + I.offrande_farine, membresAvant);
        return;
    }
    EXPECT_EQ(Gestes(razadori), Strings{std::string("Prendre debout 1 PoseObjetLieu p_hex ") + o.objet + " " + o.lieu});
    // Indexed by the state: 0 to 3 are honey, wine, water and flour. Nothing is offered in state
    // 4, hence the null entry, and the blood, offered in state 21, is mapped to index 5 below.
    const std::string* membres[] = {&I.offrande_miel, &I.offrande_vin, &I.offrande_eau, &I.offrande_farine, nullptr,
                                    &I.offrande_sang};
    const int rang = o.etat == 21 ? 5 : o.etat;
    // The member keeps the very pot that was used, for example x_vem and not x_pom when the honey
    // comes from a vessel.
    EXPECT_EQ(*membres[rang], o.objet);
    // The object goes down when the bending ends.
    ASSERT_TRUE(iMonde.Jusqua([&] { return !PossedeObjet(razadori, o.objet); }));
    // Leaving his inventory is not enough: the object must also become active in the world.
    ASSERT_TRUE(iMonde.Jusqua([&] { return IsActive(o.objet); }));
}

INSTANTIATE_TEST_SUITE_P(
    EachOffering, AspOfferings,
    ::testing::Values(Offre{"honey", 0, "x_pom", true, 1, "t_offrandemiel"},
                      Offre{"honey from a vessel", 0, "x_vem", true, 1, "t_offrandemiel"},
                      Offre{"wine first", 0, "x_outvin", true, 0, ""},
                      Offre{"honey facing away", 0, "x_pom", false, 0, ""},
                      Offre{"wine", 1, "x_outvin", true, 2, "t_offrandevin"},
                      Offre{"wine from a vessel", 1, "x_vev", true, 2, "t_offrandevin"},
                      Offre{"honey again", 1, "x_pom", true, 1, ""},
                      Offre{"water", 2, "x_rec", true, 3, "t_offrandeeau"},
                      Offre{"water from the second vessel", 2, "x_vo2", true, 3, "t_offrandeeau"},
                      Offre{"flour", 3, "x_far", true, 4, "t_offrandefarine"},
                      Offre{"flour from a vessel", 3, "x_vef", true, 4, "t_offrandefarine"},
                      Offre{"honey at the bloods turn", 21, "x_pom", true, 21, ""},
                      Offre{"the blood too soon", 3, "x_ous", true, 3, ""},
                      Offre{"the blood", 21, "x_ous", true, 22, "t_offrandesang"}),
    [](const ::testing::TestParamInfo<Offre>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "honey from a vessel"
        // becomes "honeyfromavessel". Names must still differ once the spaces are gone.
        std::string n;
        for (const char* c = info.param.nom; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                n += *c;
        return n;
    });

TEST(AspLibation, TheIncantationWaitsForTheFlourThenSaysItsSixLinesOneAfterTheOther)
{
    Asphodeles monde;
    CIM& I = InterfaceMoteur;
    monde.DansLePre();
    I.etat_libation = 4;
    // The gesture stands for the bending that lays the flour; while it is queued the first line
    // may not start.
    SendPersoObjetCommande(razadori, "Prendre debout", 1, false);
    monde.Pas(2);
    EXPECT_EQ(I.etat_libation, 4) << "the flour is still going down";
    VidePersoObjetCommande(razadori);
    // Line n takes the state from 3 + n to 4 + n: the first from 4 to 5, the sixth from 9 to 10.
    for (std::uint8_t ligne = 1; ligne <= 6; ++ligne) {
        // The unary plus turns the std::uint8_t into an int; without it the trace would show a
        // character and not the number.
        SCOPED_TRACE(+ligne);
        // The first line follows the flour and has no dialogue before it to wait for or to end.
        if (ligne > 1) {
            monde.Pas();
            EXPECT_EQ(I.etat_libation, 3 + ligne) << "not while a line is said";
            Asphodeles::FinDuDialogue();
        }
        monde.Pas();
        EXPECT_EQ(I.etat_libation, 4 + ligne);
        EXPECT_TRUE(IsModeDialogue());
        // One entry each time, so the gestures do not pile up from line to line.
        EXPECT_EQ(Gestes(razadori), Strings{"Incantation 1"});
    }
    EXPECT_TRUE(GetIa(razadori));
    Asphodeles::FinDuDialogue();
    monde.Pas();
    // The end of the sixth line takes the state from 10 straight to 20, where the souls are sent
    // running.
    EXPECT_EQ(I.etat_libation, 20);
    EXPECT_EQ(name_entite_tracker, amemorte40);
    for (const std::string* ame : {&amemorte40, &amemorte41, &amemorte42, &amemorte43})
        EXPECT_TRUE(IsEnDeplacement(*ame)) << *ame;
    // Only the first soul is waited for.
    monde.Pas();
    EXPECT_EQ(I.etat_libation, 20);
    // Stopping the first soul is the only change before this step, so it alone must bring state 21
    // while the second is still running.
    StopPerso(amemorte40);
    monde.Pas();
    EXPECT_EQ(I.etat_libation, 21);
    EXPECT_TRUE(IsEnDeplacement(amemorte41));
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(GetNumCamera(), 2);
    EXPECT_EQ(name_entite_tracker, razadori);
}

// Before the first offering the souls wander: an idle one is sent to a
// waypoint of the meadow at once, a busy one is left alone.
TEST(AspLibation, BeforeTheOfferingsTheSoulsWanderOverTheMeadowsWaypoints)
{
    Asphodeles monde;
    monde.DansLePre();
    // The queued gesture makes this soul the busy one; the other three have nothing to do and must
    // be sent off by the very next step.
    SendPersoObjetCommande(amemorte41, "Lire", 1, false);
    monde.Pas();
    for (const std::string* ame : {&amemorte40, &amemorte42, &amemorte43}) {
        EXPECT_TRUE(IsEnDeplacement(*ame)) << *ame;
        const std::string but = GetEntitePoursuivie(*ame);
        // Which waypoint is drawn is not fixed, so only the shape of the name is checked: "pp_",
        // any two characters, then "asp", as in "pp_01asp".
        EXPECT_EQ(but.substr(0, 3), "pp_") << *ame;
        EXPECT_EQ(but.substr(5), "asp") << *ame;
    }
    EXPECT_FALSE(IsEnDeplacement(amemorte41));
}

} // namespace
