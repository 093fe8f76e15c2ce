// The Elysian Fields played on the game's frame loop from the bank of the
// Styx, as episode 1 leaves the story: the set-up, the bread girl's talk
// about the bread, a save and a load of the game-state block, the loaf
// picked up and brought warm to a pond soul, the girl's flour talk and the
// flour, a second save and load, then the flute at the landing, Charon's
// boat and the way to Tartarus (episode 3) or to the Asphodel meadow
// (episode 4), where the boat lands him.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/cel_world.h"

namespace {

using namespace cel_test;

struct Parcours {
    std::uint8_t destination;  // Charon's subject
    std::uint8_t episode;
    const char* decor;
};

// The harness has no in-game interface to show what the hero is handed.
const char* const kSansInterface = "CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !";

class FieldsWalkthrough : public ::testing::TestWithParam<Parcours> {
protected:
    // Frames of the game until the condition holds; the only message a
    // frame may give is the harness's own.
    bool Jusqua(const std::function<bool()>& condition, int limite = 600)
    {
        const bool atteint = iChamps.Jusqua(condition, limite);
        Filtre();
        return atteint;
    }
    void Presse(int commande)
    {
        iChamps.Presse(commande);
        Filtre();
    }
    void Filtre()
    {
        for (const std::string& m : iChamps.Messages().Take())
            if (m != kSansInterface)
                ADD_FAILURE() << "unexpected message: \"" << m << "\"\n" << HistoireDesChamps();
    }
    // The game-state block saved and loaded back: the same story.
    void SauveEtCharge()
    {
        const std::string histoire = HistoireDesChamps(), bloc = Bloc();
        const auto mode = I.Mode();
        I.Init();
        ASSERT_NE(HistoireDesChamps(), histoire);
        ASSERT_TRUE(Charge(bloc));
        I.Mode(mode);
        EXPECT_EQ(HistoireDesChamps(), histoire);
        EXPECT_TRUE(Bloc() == bloc);
    }

    Elysee iChamps{41};
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << HistoireDesChamps()

TEST_P(FieldsWalkthrough, FromTheSetUpToCharonsBoat)
{
    const Parcours& p = GetParam();
    // As the judgement's way out to the fields leaves the story.
    I.mission = 4;
    I.episode = 2;
    I.sequence = 0;
    I.evenement = 0;
    I.missionComplete = 41;
    iChamps.Frame();
    ASSERT_EQ(I.decors, "CEL");
    ASSERT_EQ(I.sequence, 1);
    GoCamera(1);
    iChamps.Frame(10);

    // The bread girl: asked to talk, her list, then the bread.
    Elysee::Mets(razadori, 0.0f, -3250.0f, fille_pain);
    ETAPE(GetPersoAnim(razadori) == "pause");
    Presse(CIM::action);
    ETAPE(I.etat_fille_pain == 1);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4, 5}));
    Elysee::Choisit(5, 5);
    ETAPE(I.etat_fille_pain == 2);
    Elysee::Choisit(5, 6);
    ETAPE(I.a_parle_pain != 0);
    ETAPE(I.etat_fille_pain == 0);
    EXPECT_EQ(I.her_parle_fille, 0);

    // Saved and loaded while she works again.
    SauveEtCharge();
    iChamps.Frame(5);

    // The hot loaf picked up.
    Elysee::Mets(razadori, -300.0f, -2900.0f, "x_pai");
    ETAPE(GetPersoAnim(razadori) == "pause" && FileDesChamps(razadori).empty());
    Presse(CIM::action);
    EXPECT_FALSE(I.a_parle_pain);
    EXPECT_NE(I.time_course_pain, 0.0f);
    ETAPE(IsObjetMain(razadori, "x_pai"));

    // Brought warm to a pond soul, who keeps it and talks.
    Elysee::Mets(razadori, -3000.0f, 220.0f, amemorte37_etang);
    ETAPE(GetPersoAnim(razadori) == "pause" && FileDesChamps(razadori).empty());
    Presse(CIM::action);
    EXPECT_EQ(I.her_parle_fille, 2) << "warm: the flour talk is due";
    EXPECT_EQ(I.time_course_pain, 0.0f);
    ETAPE(I.etat_amemorte37_etang == 25);
    EXPECT_TRUE(I.a_donner_pain);
    EXPECT_FALSE(PossedeObjet(razadori, "x_pai"));
    QuitModeSujet();
    Elysee::FinDuDialogue();
    ETAPE(I.etat_amemorte37_etang == 0);
    EXPECT_FALSE(GetIa(razadori));

    // The flour talk as soon as the hero is back by the girl, then the
    // flour.
    Elysee::Mets(razadori, 0.0f, -3250.0f, fille_pain);
    ETAPE(I.etat_fille_pain == 20);
    EXPECT_TRUE(I.prend_farine);
    Elysee::FinDuDialogue();
    ETAPE(I.etat_fille_pain == 0);
    Elysee::Mets(razadori, 300.0f, -2900.0f, "x_far");
    ETAPE(GetPersoAnim(razadori) == "pause" && FileDesChamps(razadori).empty());
    Presse(CIM::action);
    EXPECT_FALSE(I.prend_farine);
    ETAPE(PossedeObjet(razadori, "x_far"));
    SauveEtCharge();

    // The flute at the landing: Charon's boat and his destinations.
    Elysee::Mets(razadori, 3000.0f, -3000.0f);
    ETAPE(FileDesChamps(razadori).empty());
    Elysee::Tient(flute);
    Presse(CIM::utiliser);
    ETAPE(I.etat_charon == 12);
    EXPECT_TRUE(IsActive(charon));
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{1, 2}));
    Elysee::Choisit(16, p.destination);
    ETAPE(I.etat_charon == 13);
    Elysee::FinDesFondus();
    ETAPE(I.episode != 2);
    EXPECT_EQ(I.episode, p.episode);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.decors, p.decor);
    EXPECT_EQ(I.etat_charon, 1);
    EXPECT_EQ(I.missionComplete, 41);
    EXPECT_TRUE(PossedeObjet(razadori, "x_far")) << "the flour goes with him";
    // The episode's own tests take the story from its boat on.
    EXPECT_EQ(I.GameOver, 0);
}

INSTANTIATE_TEST_SUITE_P(Destinations, FieldsWalkthrough,
                         ::testing::Values(Parcours{1, 3, "TAR"}, Parcours{2, 4, "ASP"}),
                         [](const ::testing::TestParamInfo<Parcours>& info) {
                             return std::string(info.param.episode == 3 ? "Tartarus" : "Asphodel");
                         });

} // namespace
