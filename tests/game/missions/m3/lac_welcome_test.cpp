// Sequence 1 of the second episode: the stairs that bring the hero before
// Circee, her greeting and her two subject lists, the potion fetched and
// handed over, the drink that turns the hero into a pig, the sword raised
// at Circee, and the pigs the hero kills with it.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m3/lac_world.h"

namespace {

using namespace lac_test;

// The \xe9 escape is one byte for é. It ends at the p because p is not a hex digit; a letter from
// a to f straight after it would be swallowed by the escape and need a split literal. The test
// that uses this line expects to count it zero times.
const std::string kFinDeLaPartie = "La suite de l'\xe9pisode 2 de la mission 3 n'est pas disponible : fin de la partie";

// Every test gets a new Lac, hence a new story and an empty pigs' table, already taken through the
// set-up. Most steps run the episode's code alone with Pas or Appuie; where a test waits on Jusqua
// or calls Frame, the harness carries the chain on by itself.
class CirceesWelcome : public ::testing::Test {
protected:
    CirceesWelcome()
    {
        iLac.MiseEnPlace();
        EXPECT_EQ(I.sequence, 1);
        // The set-up's own messages are dropped, so that counts such as 0u or 1u cover only what
        // the test itself causes.
        iLac.Messages().ClearLines();
    }

    void Pas(int n = 1) { iLac.Pas(n); }
    // This member hides the harness's function of the same name inside the class, so the call has
    // to be qualified.
    std::size_t Lignes(const std::string& ligne) { return mission3_test::Lignes(iLac.Messages(), ligne); }
    // The queue's commands.
    static Strings Commandes(const std::string& ent)
    {
        // Keeps each entry up to its first space, or the whole entry if it has none. Some commands
        // stand in the queue by name ("Combattre"), others as "?" and a number, which Code builds
        // for the comparison.
        Strings c;
        for (const std::string& f : FileDe(ent))
            c.push_back(f.substr(0, f.find(' ')));
        return c;
    }
    static std::string Code(const char* commande) { return "?" + std::to_string(CIM::GetCodeCommande(commande)); }

    // The greeting heard: the hero before Circee, her first list on.
    void Salue()
    {
        // Two steps are needed: the first, on the stairs' trigger, starts the walk; the second,
        // with the walk over and Circee faced, plays the greeting. A failed ASSERT in this helper
        // ends the helper, not the test that called it.
        Lac::Mets(razadori, 0.0f, -1000.0f);
        Pas();
        Lac::Arrive(razadori, "pp_14lac");
        Lac::Mets(razadori, 0.0f, 100.0f, circee);
        Pas();
        ASSERT_EQ(I.M3E2_dial_en_cours, 32111);
        Lac::FinDuDialogue();
        if (IsModeSujet())
            QuitModeSujet();
    }
    // The drink accepted from the second list.
    void Accepte()
    {
        // Choisit takes a subject by switching it off, so it works although Salue has closed the
        // list. Subject 4 leads from 32111 to the second list, 321156; subject 5 there is the yes,
        // acted on in the step after its line has ended.
        Salue();
        Lac::Choisit(4);
        Pas();
        ASSERT_EQ(I.M3E2_dial_en_cours, 321156);
        Lac::Choisit(5);
        Lac::FinDuDialogue();
        Pas();
        ASSERT_EQ(I.M3E2_circee_prepare_potion, 1);
    }

    Lac iLac;
    CIM& I = InterfaceMoteur;
};

TEST_F(CirceesWelcome, TheStairsBringTheHeroBeforeCirceeOnce)
{
    // He starts at z -2000 and the trigger lies at z -1000 with radius 100, so he is well outside
    // it.
    Pas(3);
    EXPECT_EQ(I.M3E2_AutoGotoCircee1, 0) << "not on the stairs yet";
    Lac::Mets(razadori, 0.0f, -1000.0f);
    Pas();
    EXPECT_EQ(I.M3E2_AutoGotoCircee1, 1);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_FALSE(IsArrive(razadori));
    EXPECT_EQ(I.M3E2_dial_en_cours, 0);

    // There: his AI off, facing Circee, her greeting and her list.
    Lac::Arrive(razadori, "pp_14lac");
    Pas();
    EXPECT_EQ(I.M3E2_AutoGotoCircee1, 2);
    EXPECT_EQ(I.M3E2_dial_en_cours, 32111);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_TRUE(IsDevant(razadori, circee, 20.0f, 100000.0f));

    // On the stairs again: nothing more.
    Lac::FinDuDialogue();
    if (IsModeSujet())
        QuitModeSujet();
    // The value 2 is what must hold here: were it to fall back to 1, he would be walked to Circee
    // again.
    Lac::Mets(razadori, 0.0f, -1000.0f);
    Pas();
    EXPECT_EQ(I.M3E2_AutoGotoCircee1, 2);
    EXPECT_FALSE(GetIa(razadori));
}

TEST_F(CirceesWelcome, TalkingAgainNeedsTheGreetingCirceeInFrontAndNoListOpen)
{
    struct Cas {
        const char* cas;
        std::int32_t dial;
        bool devant;
        bool dialogueOuvert;
        bool ouvre;
    };
    // The first case meets all the conditions; each of the others breaks just one, so a failure
    // names the condition at fault.
    for (const Cas& c : {Cas{"all there", 32111, true, false, true}, Cas{"before the greeting", 0, true, false, false},
                         Cas{"Circee behind him", 32111, false, false, false},
                         Cas{"a dialogue open", 32111, true, true, false}}) {
        // A list or dialogue left open by the previous case would falsify the next one.
        if (IsModeSujet())
            QuitModeSujet();
        if (IsModeDialogue())
            QuitModeDialogue();
        I.M3E2_AutoGotoCircee1 = 2;
        I.M3E2_dial_en_cours = c.dial;
        // Circee stands at z 200. From z 100 he faces her; from z 400 he is on her far side,
        // turned to the way out at (-3000, -3000), about 41 degrees off the line to her.
        Lac::Mets(razadori, 0.0f, c.devant ? 100.0f : 400.0f, c.devant ? circee : "pp_15lac");
        if (!c.devant)
            OrientePersoEntite(razadori, "pp_95lac", 0, true);
        if (c.dialogueOuvert)
            AfficheDialogueZUP(3, 2, 1, 2, 1);
        iLac.Appuie(CIM::action);
        EXPECT_EQ(IsModeSujet(), c.ouvre) << c.cas;
        EXPECT_EQ(I.M3E2_dial_en_cours, c.dial) << c.cas;
    }
}

TEST_F(CirceesWelcome, TheSecondListAndLeavingItWithoutAnAnswer)
{
    Salue();
    Lac::Choisit(4);
    Pas();
    EXPECT_EQ(I.M3E2_dial_en_cours, 321156);
    EXPECT_TRUE(IsModeSujet());
    // The second list is made from the same block of subjects, by switching some off and others
    // on. The cast prints the subject as a number, since a uint8_t would be streamed as a
    // character.
    for (std::uint8_t d : {2, 3})
        EXPECT_TRUE(IsSujetOff(3, 2, 1, 1, d)) << int(d);
    for (std::uint8_t d : {5, 6})
        EXPECT_TRUE(IsSujetOn(3, 2, 1, 1, d)) << int(d);
    // Still open: no answer, and the potion is not handed over.
    Pas(3);
    EXPECT_EQ(I.M3E2_dial_en_cours, 321156);
    EXPECT_EQ(Lignes("DONNE potion/ PRENDRE BOIRE/TRANSFORMATION"), 0u);

    // Left: the offer again, the answers gone.
    QuitModeSujet();
    Pas();
    EXPECT_EQ(I.M3E2_dial_en_cours, 32111);
    EXPECT_TRUE(IsSujetOn(3, 2, 1, 1, 4));
    EXPECT_TRUE(IsSujetOff(3, 2, 1, 1, 5));
    EXPECT_TRUE(IsSujetOff(3, 2, 1, 1, 6));
    EXPECT_EQ(I.M3E2_circee_prepare_potion, 0);
    EXPECT_EQ(Lignes("DONNE potion/ PRENDRE BOIRE/TRANSFORMATION"), 0u);
    EXPECT_EQ(Lignes("se retourne et va prendre potion"), 0u);
}

TEST_F(CirceesWelcome, TheAcceptedDrinkIsFetchedHandedOverAndDrunk)
{
    Accepte();
    EXPECT_TRUE(iLac.Messages().HasLine("se retourne et va prendre potion"));
    EXPECT_EQ(I.M3E2_dial_en_cours, 0);
    EXPECT_EQ(name_entite_tracker, circee);
    EXPECT_TRUE(GetIa(razadori));

    // At the shelf she takes the potion up.
    Lac::Arrive(circee, "pp_50lac");
    Pas();
    EXPECT_EQ(I.M3E2_circee_prepare_potion, 0);
    EXPECT_EQ(Commandes(circee), (Strings{Code("Prendre objet")}));
    // Raised by hand in place of the taking animation, whose command has only been checked in the
    // queue; the next step then puts the potion in her hand.
    I.M3E2_circeeJustTookPotionCochon1 = 1;
    Pas();
    EXPECT_EQ(AObjetMain(circee), potion_transform_cochon);
    EXPECT_EQ(I.M3E2_circee_prepare_potion, 2) << "on her way back at once";
    EXPECT_FALSE(IsArrive(circee));

    // Back before the hero: the exchange chain.
    Lac::Arrive(circee, "pp_15lac");
    Pas();
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_EQ(I.M3E2_dial_en_cours, 0);
    EXPECT_TRUE(iLac.Messages().HasLine("DONNE potion/ PRENDRE BOIRE/TRANSFORMATION"));
    EXPECT_EQ(Commandes(circee), (Strings{Code("Donner objet")}));
    // From here the exchange plays by itself, within 120 frames; on failure the episode's
    // variables are printed.
    ASSERT_TRUE(iLac.Jusqua([&] { return I.sequence == 2; }, 120)) << HistoireDuLac();
    EXPECT_EQ(I.M3E2_razadori_is_cochon, 1);
    EXPECT_EQ(I.M3E2_merops_doit_apparaittre, 1);
    EXPECT_EQ(I.M3E2_Circee_doit_revenir_en_Stand, 1);
    EXPECT_EQ(I.M3E2_razadoriJustDrunk, 0);
    EXPECT_FALSE(IsActive(potion_transform_cochon));
    EXPECT_FALSE(GetIa(razadoriCochon));
    EXPECT_EQ(Lignes("->passage en sequence 2"), 1u);
}

TEST_F(CirceesWelcome, TheSwordRaisedAtCirceeTurnsTheHeroIntoAPig)
{
    Lac::Mets(razadori, 0.0f, 100.0f, circee);
    // Without the sword in hand: nothing.
    iLac.Appuie(CIM::utiliser);
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_EQ(I.sequence, 1);

    MetEnMain(razadori, epee, "");
    iLac.Appuie(CIM::utiliser);
    EXPECT_EQ(Commandes(razadori), (Strings{"Combattre"}));
    ASSERT_TRUE(iLac.Jusqua([&] { return I.sequence == 2; }, 60));
    // Back to 0: the blow's flag has been used up and cannot trigger the change again.
    EXPECT_EQ(I.M3E2_razadoriJustAttackedCircee, 0);
    EXPECT_EQ(I.M3E2_razadori_is_cochon, 1);
    EXPECT_EQ(I.M3E2_merops_doit_apparaittre, 1);
    EXPECT_NE(IsPerso(razadoriCochon), nullptr);
}

TEST_F(CirceesWelcome, TheSwordKillsOnlyTheFirstPigInFront)
{
    // Both pigs are within reach: pig 7 is 80 away, pig 4 about 91. Pig 4 is taken all the same,
    // so the lower number wins and not the shorter distance.
    MetEnMain(razadori, epee, "");
    Lac::Mets(razadori, 0.0f, 2000.0f);
    Lac::Mets("p_cochon7", 0.0f, 2080.0f);
    Lac::Mets("p_cochon4", 10.0f, 2090.0f);
    OrientePersoEntite(razadori, "p_cochon4", 0, true);
    const std::int32_t meurtres = I.meurtres_gratuits;
    iLac.Appuie(CIM::utiliser);
    EXPECT_EQ(I.M3E2_cochonName_HKiller, "p_cochon4");
    EXPECT_EQ(I.M3E2_TrackedCochonIndex_HKiller, 4);
    EXPECT_EQ(I.meurtres_gratuits, meurtres + 1);
    EXPECT_EQ(Commandes(razadori), (Strings{"Combattre"}));
    EXPECT_EQ(Cochon(4).enPause, 1);
    // The struck pig's pause is pushed at least 999 beyond the present clock, while pig 7's end
    // stays within 5 of it.
    EXPECT_GT(Cochon(4).TimeFinPause, static_cast<float>(I.time_game.Time()) + 999.0f);
    EXPECT_LT(Cochon(7).TimeFinPause, static_cast<float>(I.time_game.Time()) + 5.0f) << "pig 7 untouched";

    // A second blow during the kill takes nobody.
    iLac.Appuie(CIM::utiliser);
    EXPECT_EQ(I.M3E2_cochonName_HKiller, "p_cochon4");
    EXPECT_EQ(I.meurtres_gratuits, meurtres + 1);

    // Struck, wounded, dead.
    I.M3E2_cochonJustTouched_HKiller = 1;
    Pas();
    EXPECT_EQ(Commandes("p_cochon4"), (Strings{Code("Blesser")}));
    // Without this the wound would still be queued, and the next check expects the death alone.
    VidePersoObjetCommande("p_cochon4");
    I.M3E2_cochonJustBlessed_HKiller = 1;
    Pas();
    EXPECT_EQ(Commandes("p_cochon4"), (Strings{Code("Mourir")}));
    I.M3E2_cochonJustDied_HKiller = 1;
    Pas();
    EXPECT_EQ(Cochon(4).isDead, 1);
    EXPECT_EQ(Lignes("p_cochon4 est mort!!"), 1u);
    EXPECT_EQ(I.M3E2_cochonName_HKiller, "");
    EXPECT_EQ(Cochon(7).isDead, 0);

    // The dead pig is passed over: the next blow takes pig 7.
    iLac.Appuie(CIM::utiliser);
    EXPECT_EQ(I.M3E2_cochonName_HKiller, "p_cochon7");
}

TEST_F(CirceesWelcome, TheStoryGoesOnWithTheHeroAsAPig)
{
    Lac::Mets(razadori, 0.0f, 100.0f, circee);
    MetEnMain(razadori, epee, "");
    iLac.Appuie(CIM::utiliser);
    ASSERT_TRUE(iLac.Jusqua([&] { return I.sequence == 2; }, 120));
    // Whole game frames this time, not just the episode's code, so that an end of the game or a
    // return to the menu would show.
    iLac.Frame(60);
    EXPECT_EQ(Lignes(kFinDeLaPartie), 0u);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(I.sequence, 2);
    EXPECT_EQ(I.GameOver, 0);
}

} // namespace
