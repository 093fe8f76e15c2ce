// Sequence 3 up to the verdict: the hall's door back to the Styx, the
// hearing's start behind a fade, the question and the hero's answer, the
// chains of the deliberation, the three earlier choices, the murders and
// the summing up with the camera on each judge as his line comes, and the
// journal command that skips to the verdict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/tracking.h"
#include "tests/game/missions/m4/judgement_world.h"

namespace {

using namespace judgement_test;

class Hearing : public ::testing::Test {
protected:
    Hearing() { iMonde.Messages().ClearLines(); }

    // The judge the camera is on: "E", "M", "R" turned to at once,
    // "e", "m", "r" with the usual delay.
    static std::string Camera()
    {
        std::string j = name_entite_tracker == "t_eaqe"   ? "e"
                        : name_entite_tracker == "t_mino" ? "m"
                        : name_entite_tracker == "t_rama" ? "r"
                                                          : name_entite_tracker;
        if (j.size() == 1 && RetardTracking == 0.0f)
            j[0] = static_cast<char>(j[0] - 'a' + 'A');
        return j;
    }

    Monde iMonde;
    CIM& I = InterfaceMoteur;
};

TEST_F(Hearing, TheDoorBackLeadsToTheStyxWithCerberusAsHeWas)
{
    iMonde.DansLaSalle();
    I.etat_cerbere = 2;
    I.cer_previent1 = 1;
    Monde::Mets(razadori, 0.0f, -1500.0f);
    iMonde.Pas();
    EXPECT_EQ(I.decors, "STY");
    EXPECT_EQ(I.sequence, 2);
    EXPECT_TRUE(AuSol(razadori, 0.0f, 800.0f));
    EXPECT_EQ(I.etat_charon, 10);
    EXPECT_EQ(I.etat_cerbere, 2);
    EXPECT_EQ(I.cer_previent1, 1);
    // Cerberus' guard runs on the far bank again.
    I.etat_cerbere = 0;
    Monde::Mets(razadori, 0.0f, 1000.0f);
    iMonde.Pas();
    EXPECT_EQ(I.sequence, 3);
}

TEST_F(Hearing, AHeroBroughtByTheChapterMenuFindsTheFarBankGuardedToo)
{
    // The chapter menu's judgement leaves Charon's state as the set-up
    // made it: without Cerberus' guard the far bank had no door back.
    iMonde.DansLaSalle();
    I.etat_charon = 1;
    Monde::Mets(razadori, 0.0f, -1500.0f);
    iMonde.Pas();
    ASSERT_EQ(I.sequence, 2);
    EXPECT_EQ(I.etat_charon, 10);
    Monde::Mets(razadori, 0.0f, 1000.0f);
    iMonde.Pas();
    EXPECT_EQ(I.sequence, 3);
    EXPECT_EQ(I.decors, "SAJ");
}

TEST_F(Hearing, TheHearingStartsBehindAFadeWithTheHeroOutOfPlay)
{
    iMonde.DansLaSalle();
    Monde::Mets(razadori, 300.0f, -500.0f);
    iMonde.Pas(5);
    EXPECT_EQ(I.evolution_dialogue, 0);
    Monde::Mets(razadori, 0.0f, 0.0f);
    iMonde.Pas();
    EXPECT_EQ(I.evolution_dialogue, 1);
    EXPECT_EQ(Camera_Lock, 1);
    EXPECT_TRUE(bfadein);
    iMonde.Pas(3);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.etat_charon, 10);
    Monde::FinDesFondus();
    iMonde.Pas();
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(I.evolution_dialogue, 0);
    EXPECT_EQ(I.etat_charon, 0);
    EXPECT_EQ(GetNumCamera(), 2);
    EXPECT_EQ(Camera(), "R");
    EXPECT_FALSE(IsActive(razadori));
    EXPECT_TRUE(IsActive("x_box04_saj"));
    EXPECT_FALSE(GetIa(razadori));
}

TEST_F(Hearing, TheQuestionsLinesTurnTheCameraAndTheAnswerIsTheSubjectChosen)
{
    struct Cas {
        int reponse;  // 0: the list left without a choice
        std::int32_t avis;
    };
    for (const Cas& c : {Cas{2, 1}, Cas{3, 2}, Cas{4, 3}, Cas{0, 3}}) {
        SCOPED_TRACE(c.reponse);
        if (c.reponse != 2)
            for (std::uint8_t d = 2; d <= 4; ++d)
                SetSujetOn(4, 1, 3, 1, d);
        for (std::uint8_t r = 1; r <= 7; ++r)
            if (SReplique* l = pClassDialogue->GetRepliqueOnly(4, 1, 3, 1, 1, r))
                l->consult = 0;
        iMonde.AudienceOuverte();
        iMonde.Pas();
        EXPECT_EQ(I.evolution_dialogue, 1);
        EXPECT_TRUE(IsModeDialogue());
        EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4}));
        std::string cameras;
        for (std::uint8_t r = 2; r <= 7; ++r) {
            Monde::Dit(1, 1, r);
            iMonde.Pas();
            cameras += Camera();
        }
        EXPECT_EQ(cameras, "eMrEMR");
        EXPECT_EQ(I.evolution_dialogue, 7);
        // The answer is awaited while the list is up.
        iMonde.Pas(3);
        EXPECT_EQ(I.evenement, 1);
        Monde::FinDuDialogue();
        if (c.reponse != 0)
            Monde::Repond(static_cast<std::uint8_t>(c.reponse));
        else
            QuitModeSujet();
        iMonde.Pas();
        EXPECT_EQ(I.evenement, 3);
        EXPECT_EQ(I.evolution_dialogue, 0);
        EXPECT_EQ(I.avis_razadori, c.avis);
    }
}

TEST_F(Hearing, EachChainFollowsItsLinesAndEndsWithItsDialogue)
{
    struct Cas {
        const char* cas;
        std::uint8_t evenement;
        bool choix;         // the event's earlier choice made well
        std::uint8_t dialogue;
        std::string debut;  // the camera as the chain starts
        std::vector<std::uint8_t> lignes;
        std::string cameras;
    };
    const Cas kCas[] = {
        {"the deliberation", 3, false, 1, "m",
         {2, 3, 4, 5, 8, 9, 11, 12, 13, 15, 16, 17, 18, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
         "RmEMEMRmErerMRErErmErMrmE"},
        {"the merchant, badly", 4, false, 1, "", {1, 2, 3}, "Mre"},
        {"the merchant, well", 4, true, 2, "", {1, 2, 3}, "RmE"},
        {"the prostitute, badly", 5, false, 1, "", {1, 2, 3}, "RmE"},
        {"the prostitute, well", 5, true, 2, "", {1, 2, 3}, "RmE"},
        {"the slave, badly", 6, false, 1, "", {1, 2, 3, 4}, "RMEM"},
        {"the slave, well", 6, true, 2, "", {1, 2, 3}, "RmE"},
        {"the murders", 7, false, 1, "", {1, 2}, "Mr"},
        {"the summing up", 8, false, 1, "M", {2, 3, 5, 6, 8, 9, 10, 11, 12, 17}, "RErMrEMEre"},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.cas);
        iMonde.AudienceOuverte();
        I.evenement = c.evenement;
        I.bon_choix_marchand = I.bon_choix_pute = I.bon_choix_esclave = c.choix;
        I.meurtres_gratuits = 3;
        TrackDirect("t_jugement");
        iMonde.Pas();
        ASSERT_TRUE(IsModeDialogue());
        EXPECT_TRUE(IsRepliquePlay(4, 1, 3, c.evenement, c.dialogue, 1)) << "the chain's own dialogue";
        if (!c.debut.empty()) {
            EXPECT_EQ(Camera(), c.debut);
        }
        std::string cameras;
        for (const std::uint8_t r : c.lignes) {
            Monde::Dit(c.evenement, c.dialogue, r);
            iMonde.Pas();
            cameras += Camera();
        }
        EXPECT_EQ(cameras, c.cameras);
        // The chain's end waits for its dialogue to be over.
        iMonde.Pas(2);
        EXPECT_EQ(I.evenement, c.evenement);
        Monde::FinDuDialogue();
        iMonde.Pas();
        EXPECT_EQ(I.evenement, c.evenement == 3 ? 4 : c.evenement + 1);
        EXPECT_EQ(I.evolution_dialogue, 0);
        Monde::FinDuDialogue();
        for (std::uint8_t r = 1; r <= 32; ++r)
            if (SReplique* l = pClassDialogue->GetRepliqueOnly(4, 1, 3, c.evenement, c.dialogue, r))
                l->consult = 0;
    }
}

TEST_F(Hearing, TheMurdersAreHeardOnlyAboveTwo)
{
    for (const std::int32_t meurtres : {0, 1, 2, 3}) {
        SCOPED_TRACE(meurtres);
        iMonde.AudienceOuverte();
        I.evenement = 7;
        I.meurtres_gratuits = meurtres;
        iMonde.Pas();
        EXPECT_EQ(I.evenement, meurtres > 2 ? 7 : 8);
        EXPECT_EQ(I.evolution_dialogue, meurtres > 2 ? 1 : 0);
        EXPECT_EQ(IsModeDialogue(), meurtres > 2);
        Monde::FinDuDialogue();
    }
}

TEST_F(Hearing, ALineNeverReachedHoldsTheChainAndTheJournalSkipsToTheVerdict)
{
    iMonde.AudienceOuverte();
    I.evenement = 3;
    iMonde.Pas();
    Monde::Dit(3, 1, 4);
    iMonde.Pas(10);
    EXPECT_EQ(I.evolution_dialogue, 4) << "line 5 never comes";
    Monde::FinDuDialogue();
    iMonde.Pas(10);
    EXPECT_EQ(I.evenement, 3);
    iMonde.Appuie(CIM::journal);
    // The verdict passed in the same frame: the second, for an answer not
    // given and the prostitute's choice as a new game has it.
    EXPECT_EQ(I.evenement, 11);
    EXPECT_EQ(Commandes("x_eju02"), Strings{"Descend"});
}

TEST_F(Hearing, TheJournalBeforeTheHearingPassesTheVerdictWithTheHeroStillFree)
{
    iMonde.DansLaSalle();
    iMonde.Appuie(CIM::journal);
    EXPECT_EQ(I.evenement, 11);
    EXPECT_TRUE(IsActive(razadori));
    EXPECT_EQ(Camera_Lock, 0);
    EXPECT_EQ(I.etat_charon, 10);
    // After the verdict the journal does nothing more.
    iMonde.Appuie(CIM::journal);
    EXPECT_EQ(I.evenement, 11);
}

TEST_F(Hearing, TheUseCommandInTheHall)
{
    iMonde.DansLaSalle();
    MetEnMain(razadori, trident, "");
    iMonde.Appuie(CIM::utiliser);
    EXPECT_EQ(File(razadori), Strings{"Combattre 1"});
    VidePersoObjetCommande(razadori);
    AddObjetInventaire(razadori, flute, "");
    MetEnMain(razadori, flute, "");
    iMonde.Appuie(CIM::utiliser);
    EXPECT_EQ(File(razadori), Strings{"Jouer flute 1"});
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 1);
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0);
}

} // namespace
