// Sequence 3 from the verdict on: the verdict over the hero's answer, his
// three earlier choices and his gratuitous murders, the platform of the
// judge who passed it coming down once he has spoken, the hero before the
// way out it opens, and the three ways out: the Elysian Fields (episode
// 2), the Asphodel meadows (episode 4), Tartarus through Mikis (sequence
// 4).
#include <gtest/gtest.h>

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/tracking.h"
#include "tests/game/missions/m4/judgement_world.h"

namespace {

using namespace judgement_test;

// One row of the path a verdict takes. descente is the event number while the platform comes down,
// and the tests derive the later events from it: +3 for the fade, +6 for the hero before the way
// out. For the first verdict that gives 10, 13 and 16.
struct Verdict {
    std::uint8_t descente;
    const char* juge;
    const char* plateforme;
    const char* boite;
    const char* sortie;
};

// The order matters: verdict n is row n - 1, with descente 9 + n. The boxes run the other way, so
// verdict 1 takes "x_box03_saj" and verdict 3 takes "x_box01_saj".
const Verdict kVerdicts[] = {
    {10, "t_mino", "x_eju01", "x_box03_saj", "t_eju_cel"},
    {11, "t_rama", "x_eju02", "x_box02_saj", "t_eju_asp"},
    {12, "t_eaqe", "x_eju03", "x_box01_saj", "t_eju_tar"},
};

// Each test gets its own world, already in the hall with the hearing at event 1. The tests then
// write I.evenement directly to jump to the step they check.
class Verdicts : public ::testing::Test {
protected:
    Verdicts()
    {
        iMonde.AudienceOuverte();
        iMonde.Messages().ClearLines();
    }
    Monde iMonde;
    CIM& I = InterfaceMoteur;
};

TEST_F(Verdicts, TheVerdictWeighsTheChoicesTheMurdersAndTheAnswer)
{
    struct Cas {
        const char* cas;
        bool marchand, pute, esclave;
        std::int32_t meurtres;
        std::int32_t avis;
        int verdict;
    };
    // Two murders or answer 1 give verdict 3 whatever the rest. Otherwise verdict 1 needs all
    // three choices good, no murder and answer 2; the remaining rows fall to verdict 2, the
    // unanswered one (avis 0) included.
    const Cas kCas[] = {
        {"all well, no murder, answer 2", true, true, true, 0, 2, 1},
        {"all well, no murder, answer 3", true, true, true, 0, 3, 2},
        {"all well, no murder, answer 1", true, true, true, 0, 1, 3},
        {"a new game's choices, answer 2", true, false, true, 0, 2, 2},
        {"a new game's choices, answer 1", true, false, true, 0, 1, 3},
        {"the merchant badly chosen", false, true, true, 0, 2, 2},
        {"the slave badly chosen", true, true, false, 0, 2, 2},
        {"one murder, answer 2", true, true, true, 1, 2, 2},
        {"one murder, answer 3", true, false, true, 1, 3, 2},
        {"two murders, answer 2", true, true, true, 2, 2, 3},
        {"two murders, answer 3", true, true, true, 2, 3, 3},
        {"three murders", true, true, true, 3, 2, 3},
        {"no answer (the journal), all well", true, true, true, 0, 0, 2},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.cas);
        // The rows share one world, so the box hidden and the command queued by the previous row
        // are undone first.
        for (const Verdict& v : kVerdicts) {
            Active(v.boite);
            VidePersoObjetCommande(v.plateforme);
        }
        I.bon_choix_marchand = c.marchand;
        I.bon_choix_pute = c.pute;
        I.bon_choix_esclave = c.esclave;
        I.meurtres_gratuits = c.meurtres;
        I.avis_razadori = c.avis;
        I.evenement = 9;
        iMonde.Pas();
        const Verdict& v = kVerdicts[c.verdict - 1];
        EXPECT_EQ(I.evenement, v.descente);
        EXPECT_TRUE(IsRepliquePlay(4, 1, 3, 9, static_cast<std::uint8_t>(c.verdict), 1));
        EXPECT_EQ(name_entite_tracker, v.juge);
        EXPECT_EQ(RetardTracking, 0.0f);
        for (const Verdict& w : kVerdicts) {
            // Only the chosen judge's platform may have been sent down, and in the next check only
            // his box switched off.
            EXPECT_EQ(Commandes(w.plateforme), &w == &v ? Strings{"Descend"} : Strings{}) << w.plateforme;
            EXPECT_EQ(IsActive(w.boite), &w != &v) << w.boite;
        }
        Monde::FinDuDialogue();
        // Several rows reach the same verdict, so its line is marked as not said again before the
        // next row.
        pClassDialogue->GetRepliqueOnly(4, 1, 3, 9, static_cast<std::uint8_t>(c.verdict), 1)->consult = 0;
    }
}

TEST_F(Verdicts, ThePlatformComesDownOnceTheVerdictIsSaid)
{
    for (int v = 1; v <= 3; ++v) {
        SCOPED_TRACE(v);
        const Verdict& k = kVerdicts[v - 1];
        // The merchant and the slave keep a new game's good choices. With answer 2, v = 1 then has
        // everything well, v = 2 fails on the prostitute alone, and v = 3 has two murders, which
        // outweigh the rest.
        I.bon_choix_pute = v == 1;
        I.meurtres_gratuits = v == 3 ? 2 : 0;
        I.avis_razadori = 2;
        I.evenement = 9;
        iMonde.Pas();
        ASSERT_EQ(I.evenement, k.descente);
        // Still speaking, or the platform still on its way: wait.
        GoPersoObjetEtat(k.plateforme, "eju descend stop", false);
        // Here the platform is at rest but the judge still speaks; further down he is silent but
        // the platform still moves. Neither condition alone may advance the event.
        iMonde.Pas(2);
        EXPECT_EQ(I.evenement, k.descente);
        Monde::FinDuDialogue();
        GoPersoObjetEtat(k.plateforme, "eju descend", false);
        iMonde.Pas(2);
        EXPECT_EQ(I.evenement, k.descente);
        EXPECT_FALSE(bfadein);
        GoPersoObjetEtat(k.plateforme, "eju descend stop", false);
        iMonde.Pas();
        EXPECT_EQ(I.evenement, k.descente + 3);
        EXPECT_TRUE(bfadein);
        EXPECT_EQ(gcouleur, 0) << "a white fade";
        Monde::FinDesFondus();
        EndFadeIn();
    }
}

TEST_F(Verdicts, BehindTheFadeTheHeroStandsBeforeTheWayOut)
{
    for (int v = 1; v <= 3; ++v) {
        SCOPED_TRACE(v);
        const Verdict& k = kVerdicts[v - 1];
        // Everything starts opposite to what is expected afterwards (hero off, Charon on,
        // collision, camera lock and hero's AI running), so each check below proves a change.
        Desactive(razadori);
        Active(charon);
        RunCollision(k.plateforme);
        Lock();
        RunIa(razadori);
        I.evenement = static_cast<std::uint8_t>(k.descente + 3);
        FadeIn(0);
        iMonde.Pas();
        EXPECT_EQ(I.evenement, k.descente + 3) << "behind the fade only";
        Monde::FinDesFondus();
        iMonde.Pas();
        EXPECT_EQ(I.evenement, k.descente + 6);
        // This is the place of "t_jugement", (0, 300) in the hall.
        EXPECT_TRUE(AuSol(razadori, 0.0f, 300.0f));
        EXPECT_TRUE(IsActive(razadori));
        EXPECT_EQ(name_entite_tracker, razadori);
        EXPECT_EQ(Camera_Lock, 0);
        EXPECT_FALSE(GetIa(razadori));
        EXPECT_EQ(IsObjet(k.plateforme)->IsCollision(), 0);
        EXPECT_TRUE(bfadeout);
        EXPECT_FALSE(IsActive(charon));
        Monde::FinDesFondus();
        EndFadeOut();
    }
}

TEST_F(Verdicts, EachWayOutLeadsWhereItsVerdictSends)
{
    struct Cas {
        const char* cas;
        std::uint8_t evenement;
        const char* ou;  // where the hero walks
        std::uint8_t episode, sequence, evenementApres;
        std::int32_t missionComplete;
        bool fonduNoir;
    };
    // The last two rows are refusals: event 16 accepts only "t_eju_cel", so standing on
    // "t_eju_asp" changes nothing, and neither does event 18 away from its way out.
    const Cas kCas[] = {
        {"the Elysian Fields", 16, "t_eju_cel", 2, 0, 0, 41, false},
        {"the Asphodel meadows", 17, "t_eju_asp", 4, 0, 0, 41, false},
        {"Tartarus, through Mikis", 18, "t_eju_tar", 1, 4, 0, 32, true},
        {"another way than the verdict's", 16, "t_eju_asp", 1, 3, 16, 32, false},
        {"not yet on the way", 18, "t_jugement", 1, 3, 18, 32, false},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.cas);
        Active(razadori);
        I.episode = 1;
        I.sequence = 3;
        I.evenement = c.evenement;
        I.missionComplete = 32;
        I.etat_charon = 10;
        I.time_musique_game = 12.0f;
        // Cleared so that the check below sees only a fade started by this row's frame.
        bfadein = false;
        Place(c.ou, razadori);
        iMonde.Pas();
        EXPECT_EQ(I.episode, c.episode);
        EXPECT_EQ(I.sequence, c.sequence);
        EXPECT_EQ(I.evenement, c.evenementApres);
        EXPECT_EQ(I.missionComplete, c.missionComplete);
        // An event back at 0 marks the rows where the hero leaves, since those that stay keep 16
        // or 18.
        const bool sort = c.evenementApres == 0;
        EXPECT_EQ(I.etat_charon, sort ? 0 : 10);
        // The music clock restarts only when the episode changes; Tartarus stays in episode 1,
        // moving to sequence 4, and keeps its 12 seconds.
        EXPECT_EQ(I.time_musique_game, sort && c.episode != 1 ? 0.0f : 12.0f);
        EXPECT_EQ(bfadein, c.fonduNoir);
        if (c.fonduNoir) {
            EXPECT_EQ(gcouleur, 1);
        }
        Monde::FinDesFondus();
        EndFadeIn();
    }
}

} // namespace
