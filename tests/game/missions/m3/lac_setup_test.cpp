// The set-up of Circee's house, by how the story reached it: who is made
// and in what order, the pigs' coats and silenced steps, the potions'
// collisions, the hero's place and inventory, the footsteps and the next
// sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/world/game_camera.h"
#include "tests/game/missions/m3/lac_world.h"

namespace {

using namespace lac_test;

// Builds the house from several stages of the story and checks the world that MiseEnPlace leaves
// behind. Each Arrivee gives the missionComplete value handed to Lac, then the value and the
// sequence expected after the set-up. The parameterised test checks what holds at every stage,
// while the two plain tests look at what depends on a new story and at the pigs. The results are
// read from InterfaceMoteur, the character list and the entities looked up by name, so the Lac
// must stay alive during the checks.
struct Arrivee {
    std::int32_t missionComplete;
    std::int32_t missionCompleteApres;
    std::uint8_t sequence;
};

class Mission3Episode2Setup : public ::testing::TestWithParam<Arrivee> {};

TEST_P(Mission3Episode2Setup, MakesTheHouseAndChoosesTheNextSequence)
{
    const Arrivee& a = GetParam();
    Lac lac(a.missionComplete);
    lac.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    EXPECT_EQ(I.missionComplete, a.missionCompleteApres);
    EXPECT_EQ(I.sequence, a.sequence);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.decors, "LAC");
    EXPECT_EQ(I.etat_hero, 0);
    // This line is expected at every stage, even the one whose sequence ends at 123.
    EXPECT_TRUE(lac.Messages().HasLine("->passage en sequence 1"));

    // The hero leads, followed by the camera, at his origin with his sword;
    // his invisible double stands on him.
    ASSERT_NE(liste_perso, nullptr);
    // The first place in the list is checked by name, so creating another character ahead of the
    // hero fails here.
    EXPECT_EQ(liste_perso->GetFirst()->GetName(), razadori);
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_TRUE(AuSol(razadori, 0, -2000));
    EXPECT_TRUE(AuSol("p_razadorifictif", 0, -2000));
    EXPECT_TRUE(PossedeObjet(razadori, epee));
    EXPECT_TRUE(IsActive("p_razadorifictif"));
    EXPECT_TRUE(AuSol(circee, 0, 200)) << "on pp_15lac";
    EXPECT_TRUE(AuSol(potion_transform_cochon, 1000, 600)) << "on t_potion_cochon";
    for (const std::string* o : {&corde_sac, &corde_fiole1, &corde_fiole2, &corde_racine, &potion_transform_cochon,
                                 &potion_susp_circee, &potion_susp_circee_mauvaise, &racines_susp_circee,
                                 &sac_susp_circee, &etagere_cuisine_circee, &coussin_circee, &porte_etage})
        EXPECT_TRUE(IsActive(*o)) << *o;
    EXPECT_TRUE(IsActive("x_mur_lac"));
    for (const std::string* o : {&potion_susp_circee_cassee, &potion_susp_circee_mauvaise_cassee})
        EXPECT_FALSE(IsActive(*o)) << *o;

    // Collisions: only with characters for the hanging and shelved
    // things, none for the cushion and the ropes.
    for (const std::string* o : {&potion_susp_circee, &potion_susp_circee_mauvaise, &potion_transform_cochon,
                                 &racines_susp_circee, &sac_susp_circee, &etagere_cuisine_circee})
        EXPECT_EQ(IsObjet(*o)->IsCollision(), 2) << *o;
    for (const std::string* o : {&coussin_circee, &corde_sac, &corde_fiole1, &corde_fiole2, &corde_racine})
        EXPECT_EQ(IsObjet(*o)->IsCollision(), 0) << *o;

    // The footsteps: the hero on grass at his origin, Circee on wood.
    EXPECT_EQ(Remplace(razadori, "pas"), "pasherbe");
    EXPECT_EQ(Remplace(merops, "pas"), "pasherbe");
    EXPECT_EQ(Remplace(circee, "pas"), "paspierreg");
    EXPECT_TRUE(IsSujetOff(3, 2, 1, 1, 6));
    // Both pointers are asserted before use, since a null one would crash the run instead of
    // failing the test. Camera 9 must exist yet be switched off, while 8 is on.
    ASSERT_NE(cam_select, nullptr);
    ASSERT_NE(cam_select->GetCamNum(9), nullptr);
    EXPECT_FALSE(cam_select->GetCamNum(9)->GetActive());
    EXPECT_TRUE(cam_select->GetCamNum(8)->GetActive());
}

// Only the arrival with 1 is changed by the set-up, to 31, and goes on to sequence 123. The other
// three keep their value and go to 1.
INSTANTIATE_TEST_SUITE_P(ByProgress, Mission3Episode2Setup,
                         ::testing::Values(Arrivee{0, 0, 1}, Arrivee{1, 31, 123}, Arrivee{23, 23, 1},
                                           Arrivee{32, 32, 1}));

// TEST takes its first argument as a mere suite name, so the parameterised class above is not the
// fixture here. Each block has its own Lac, and the first is destroyed before the second is built.
TEST(Mission3Episode2Setup, MakesTheHeroMeropsAndTheirObjectsOnlyInANewStory)
{
    {
        Lac lac(0);
        lac.MiseEnPlace();
        for (const char* o : {"p_hex", "p_mer"})
            EXPECT_TRUE(IsActive(o)) << o;
        for (const char* o : {"x_epee", "x_tri", "x_recette_libation", "x_pprcircee"})
            EXPECT_NE(IsObjet(o), nullptr) << o;
        EXPECT_FALSE(IsActive(epee)) << "in the inventory";
        EXPECT_TRUE(IsActive(trident));
    }
    {
        Lac lac(23);
        // The pointer is taken before the set-up, so finding the same one afterwards shows that
        // the hero was kept and not made again.
        CPerso* heros = IsPerso(razadori);
        lac.MiseEnPlace();
        EXPECT_EQ(IsPerso(razadori), heros);
        for (const char* o : {"x_recette_libation", "x_pprcircee"})
            EXPECT_EQ(IsObjet(o), nullptr) << o;
    }
}

TEST(Mission3Episode2Setup, CreatesTheTenPigsInItsOrderEachPausingInItsCoatAndSilent)
{
    Lac lac;
    lac.MiseEnPlace();
    // The character list keeps the order of creation after the hero,
    // the double and Circee.
    Strings cochons;
    // The prefix test keeps just the pigs and leaves their relative order as the list has it.
    for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
        if (std::string(p->GetName()).rfind("p_cochon", 0) == 0)
            cochons.push_back(p->GetName());
    EXPECT_EQ(cochons, (Strings{"p_cochon1", "p_cochon5", "p_cochon4", "p_cochon9", "p_cochon3", "p_cochon7",
                                "p_cochon0", "p_cochon8", "p_cochon2", "p_cochon6"}));
    // The clock is read after the set-up, so a pause begun during it may have slightly less than
    // its full length left. The 0.05 allows for this: a two-second pause begun 0.03 earlier has
    // 1.97 left and still passes.
    const float maintenant = static_cast<float>(InterfaceMoteur.time_game.Time());
    for (int n = 0; n < 10; ++n) {
        const std::string nom = NomCochon(n);
        CPerso* p = IsPerso(nom);
        ASSERT_NE(p, nullptr) << nom;
        EXPECT_TRUE(IsActive(nom));
        EXPECT_EQ(std::string(p->GetTypeName()), "por");
        // The coat follows the parity of the number: pig 4 wears m_po1, pig 7 m_po2. at() throws
        // if the coat was never replaced.
        EXPECT_EQ(p->nom_map.at("m_por.tga"), n % 2 == 0 ? "m_po1.tga" : "m_po2.tga") << nom;
        EXPECT_EQ(Remplace(nom, "M32_step_coc_int"), "") << nom;
        EXPECT_EQ(GetPersoAnim(nom), "pause");
        EXPECT_EQ(Cochon(n).isDead, 0);
        EXPECT_EQ(Cochon(n).enPause, 1);
        EXPECT_GE(Cochon(n).TimeFinPause, maintenant + 2.0f - 0.05f) << nom;
        EXPECT_LE(Cochon(n).TimeFinPause, maintenant + 4.0f + 0.05f) << nom;
        // No destination is set until a pig's first walk, so the empty string marks one that has
        // not yet left its starting place.
        EXPECT_EQ(Cochon(n).Destination, "");
    }
}

} // namespace
