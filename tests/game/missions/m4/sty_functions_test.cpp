// The episode's script functions: what can be handed to Charon, whether
// the hero goes forwards or backwards, and the four souls that turn to him
// as he passes, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scenario/entity_names.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/sty_world.h"

namespace {

using namespace sty_test;
using m4e1::AmesSeRetournent;
using m4e1::NombrePossedeObjet;
using m4e1::RazadoriAvance;
using m4e1::RazadoriRecule;

// The names put in the hero's inventory and the count expected from them.
struct Sac {
    std::vector<const char*> objets;
    int compte;
};

class HandOver : public ::testing::TestWithParam<Sac> {};

TEST_P(HandOver, CountsAllButTheTridentsAndTheRecipe)
{
    // A world with the hero alone, whose inventory starts empty, as the case without objects
    // confirms. The count then depends on the listed names only.
    Styx styx(0, 1, "perso p_hex hex CON 0 0 0\n");
    for (const char* objet : GetParam().objets) {
        // Every object gets the same model, so only its name can decide whether it counts.
        NouvelObjet(objet, "x_any", true, false, true, false, false, false);
        AddObjetInventaire(razadori, objet, "");
    }
    EXPECT_EQ(NombrePossedeObjet(razadori), GetParam().compte);
}

// Names are left out on an exact match, not on a prefix. x_tr and x_recette_libatio count though
// they are one letter short, and so does x_recette_libation2. The list of four gives 3 because
// only x_tri is left out.
INSTANTIATE_TEST_SUITE_P(
    Inventories, HandOver,
    ::testing::Values(Sac{{}, 0}, Sac{{"x_tri", "x_tri02", "x_recette_libation"}, 0},
                      Sac{{"x_tr", "x_tri"}, 1}, Sac{{"x_epee", "x_pprcircee", "x_tri", "x_recette_libation2"}, 3},
                      Sac{{"x_recette_libatio"}, 1}));

// A name unknown to the game and the name of an object are treated alike: the count is 0, and each
// call leaves a message that the test has to expect.
TEST(HandOver, ANameOfNoCharacterHasNothing)
{
    Styx styx(32);
    // The library reports the name itself.
    EXPECT_EQ(NombrePossedeObjet("p_personne"), 0);
    styx.Messages().Expect("GetInventairePerso(p_personne) : le perso n'est pas valide ou n'existe pas ...");
    EXPECT_EQ(NombrePossedeObjet("x_epee"), 0);
    styx.Messages().Expect("GetInventairePerso(x_epee) : le perso n'est pas valide ou n'existe pas ...");
}

// A held command or a playing step, with the two answers expected. Both can be false, as when the
// hero turns on the spot or stands still.
struct Marche {
    int commande;  // held, or -1
    const char* anim;
    bool avance, recule;
};

class Forwards : public ::testing::TestWithParam<Marche> {};

TEST_P(Forwards, ByTheCommandsHeldOrTheStepPlaying)
{
    const Marche& m = GetParam();
    Styx styx(32);
    CIM& I = InterfaceMoteur;
    // Clears every command, so that the row's own command is the only one held and a row with -1
    // rests on the animation alone.
    for (SActionKey& row : I.configKey)
        row.active = 0;
    if (m.commande >= 0)
        I.configKey[m.commande].active = 1;
    // The state is made on the hero's type first, so that he can then be sent into it. The
    // assertion below makes sure that he plays it before the answers are read.
    motiontest::State(*IsPerso(razadori)->GetType(), m.anim, 3);
    GoPersoObjetEtat(razadori, m.anim, false);
    ASSERT_EQ(GetPersoAnim(razadori), m.anim);
    EXPECT_EQ(RazadoriAvance(&I), m.avance);
    EXPECT_EQ(RazadoriRecule(&I), m.recule);
}

// With no command held, the name of the transition decides, and it must match exactly. "marche
// pied gauche" is a step but no transition and gives neither answer; "pause - recul" means
// backwards, "pause - recul2" does not.
INSTANTIATE_TEST_SUITE_P(
    CommandsAndSteps, Forwards,
    ::testing::Values(Marche{CIM::marcher, "pause", true, false}, Marche{CIM::avancer_tourner_gauche, "pause", true, false},
                      Marche{CIM::avancer_tourner_droite, "pause", true, false},
                      Marche{CIM::courire, "pause", true, false}, Marche{CIM::courire_tourner_gauche, "pause", true, false},
                      Marche{CIM::courire_tourner_droite, "pause", true, false},
                      Marche{CIM::tourner_gauche, "pause", false, false}, Marche{CIM::reculer, "pause", false, true},
                      Marche{-1, "pause", false, false},
                      Marche{-1, "pause - d\xe9" "but marche pied gauche", true, false},
                      Marche{-1, "marche pied droit - pause", true, false},
                      Marche{-1, "course pied gauche - pause", true, false},
                      Marche{-1, "pause - d\xe9" "but course pied droit", true, false},
                      Marche{-1, "marche pied droit - course pied gauche", true, false},
                      Marche{-1, "marche pied gauche", false, false}, Marche{-1, "pause - recul", false, true},
                      Marche{-1, "pause - recul2", false, false}));

TEST(Forwards, EverySixteenTransitions)
{
    Styx styx(32);
    CIM& I = InterfaceMoteur;
    for (SActionKey& row : I.configKey)
        row.active = 0;
    // The literals are split after \xe9 because a hex escape takes in every hex digit that
    // follows, and the b of "but" is one. Joined, they would no longer spell the name.
    for (const char* anim :
         {"pause - d\xe9" "but marche pied gauche", "marche pied gauche - marche pied droit",
          "marche pied droit - marche pied gauche", "marche pied droit - pause", "marche pied gauche - pause",
          "pause - d\xe9" "but marche pied droit", "marche pied gauche - course pied droit",
          "course pied droit - course pied gauche", "course pied gauche - course pied droit", "course pied droit - pause",
          "course pied gauche - pause", "course pied droit - marche pied gauche",
          "course pied gauche - marche pied droit", "marche pied droit - course pied gauche",
          "pause - d\xe9" "but course pied gauche", "pause - d\xe9" "but course pied droit"}) {
        motiontest::State(*IsPerso(razadori)->GetType(), anim, 3);
        GoPersoObjetEtat(razadori, anim, false);
        EXPECT_TRUE(RazadoriAvance(&I)) << anim;
    }
}

// The soul's state before and after one call, the hero's distance, and whether the soul then faces
// him.
struct Passage {
    std::int32_t avant;
    float distance;
    std::int32_t apres;
    bool tourne;
};

class SoulsTurn : public ::testing::TestWithParam<Passage> {};

TEST_P(SoulsTurn, ToTheHeroFromHisFirstApproachUntilHeGoes)
{
    const Passage& p = GetParam();
    Styx styx(32);
    styx.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    for (const std::string* ame : {&amemorte10, &amemorte11, &amemorte12, &amemorte13}) {
        // Each of the four souls has its own state field, and this picks the one that belongs to
        // the name. A wrong pairing would leave the checked field at its old value in the cases
        // where it should change.
        std::int32_t* etat = *ame == amemorte10   ? &I.etat_amemorte10
                             : *ame == amemorte11 ? &I.etat_amemorte11
                             : *ame == amemorte12 ? &I.etat_amemorte12
                                                  : &I.etat_amemorte13;
        *etat = p.avant;
        // Facing away from where the hero stands.
        Styx::Mets(*ame, 0.0f, 0.0f, "t_her_cer");
        // Empties the soul's queue, so that no earlier command can turn it in place of the call
        // under test.
        VidePersoObjetCommande(*ame);
        // The soul stands at the origin, so the hero's distance from it is exactly p.distance.
        Styx::Mets(razadori, 0.0f, -p.distance);
        AmesSeRetournent(&I, *ame);
        EXPECT_EQ(*etat, p.apres) << *ame;
        EXPECT_EQ(Vers(*ame, razadori), p.tourne) << *ame;
    }
}

// The limit of 200 is itself outside. From 0, a hero at 150 gives 1 and a turn, but at 200 nothing
// changes. From 1, the soul still turns at 199 and goes to 2 at 200. State 2 is final here: even
// at 50 the soul no longer turns.
INSTANTIATE_TEST_SUITE_P(ByState, SoulsTurn,
                         ::testing::Values(Passage{0, 150, 1, true}, Passage{0, 200, 0, false},
                                           Passage{1, 199, 1, true}, Passage{1, 200, 2, false},
                                           Passage{2, 50, 2, false}));

// The hero stands at 100, well within the distance at which souls 10 to 13 would turn, so only the
// name can explain that nothing happens.
TEST(SoulsTurn, AnyOtherSoulIsLeftAlone)
{
    Styx styx(32);
    styx.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    const std::string avant = HistoireDuStyx();
    Styx::Mets(amemorte9, 0.0f, 0.0f, "t_her_cer");
    Styx::Mets(razadori, 0.0f, -100.0f);
    AmesSeRetournent(&I, amemorte9);
    EXPECT_EQ(HistoireDuStyx(), avant);
    EXPECT_FALSE(Vers(amemorte9, razadori));
}

} // namespace
