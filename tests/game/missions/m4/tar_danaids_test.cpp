// The Danaid at her barrel: the use command there with an empty container
// fills it unless she is at the barrel (her line instead), away from it
// leaves the request for others; the container exchanged for the first
// water pot the hero does not own; her walk started again from her place;
// her conversation while one of her subjects is on.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/tar_world.h"

namespace {

using namespace tar_test;

// One row of the table: what the hero holds, where he stands and whether she is at the barrel,
// then the three results expected after a single call.
struct AuTonneau {
    const char* nom;
    // Only the address is kept, and the string is read when the test body runs, so building the
    // table does not depend on the name constants being constructed first.
    const std::string* enMain;
    float x, z;
    bool elleYEst;
    Strings gestes;
    bool remarque, demandeRestee;
};

class DanaidBarrel : public ::testing::TestWithParam<AuTonneau> {};

TEST_P(DanaidBarrel, TheUseCommand)
{
    const AuTonneau& c = GetParam();
    Tartare tartare(41);
    tartare.EnJeu();
    // The container must be owned before it goes in hand. The queue is emptied last, so that
    // Gestes below holds only what the encounter itself adds.
    AddObjetInventaire(razadori, *c.enMain, "");
    MetEnMain(razadori, *c.enMain, "");
    VidePersoObjetCommande(razadori);
    Tartare::Mets(razadori, c.x, c.z, "t_dan_tonneau");
    // Her coordinates are the same in every case; only the last argument tells the two situations
    // apart.
    Tartare::Mets(danaide, 1600.0f, -1000.0f, c.elleYEst ? "t_dan_tonneau" : razadori);
    if (!c.elleYEst)
        Tartare::Mets(danaide, 1600.0f, -1000.0f, "t_devant_dan");
    SetUseRequested(true);
    m4e3::rencontre_danaide();
    EXPECT_EQ(Gestes(razadori), c.gestes);
    EXPECT_EQ(IsRepliquePlay(4, 3, 1, 16, 5, 2), c.remarque);
    EXPECT_EQ(IsUseRequested(), c.demandeRestee);
    // The row away from the barrel ends with the request still on, so it is cleared here rather
    // than carried into the next test.
    SetUseRequested(false);
}

// Filling and setting down share one gesture, and [flag] marks the filling: recipient_vide431 at
// 1600, -820 expects it, pot_eau431 at the same spot does not. In "D\xe9poser" the escape is a
// single byte and stops at p, which is not a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DanaidBarrel,
    ::testing::Values(
        AuTonneau{"EmptyAtTheBarrel", &recipient_vide431, 1600, -820, false, {"D\xe9poser qc bas 1 [flag]"}, false,
                  false},
        AuTonneau{"TheSecondEmptyOne", &recipient_vide432, 1600, -820, false, {"D\xe9poser qc bas 1 [flag]"}, false,
                  false},
        AuTonneau{"EmptyWhileSheIsAtIt", &recipient_vide431, 1600, -820, true, {}, true, false},
        AuTonneau{"EmptyAwayFromIt", &recipient_vide431, 1000, -1000, false, {}, false, true},
        AuTonneau{"WaterAtTheBarrel", &pot_eau431, 1600, -820, false, {"D\xe9poser qc bas 1"}, false, false},
        AuTonneau{"WaterWhileSheIsAtIt", &pot_eau432, 1600, -820, true, {}, true, false}),
    [](const ::testing::TestParamInfo<AuTonneau>& info) { return std::string(info.param.nom); });

class Danaid : public ::testing::Test {
protected:
    void SetUp() override { iTartare.EnJeu(); }
    Tartare iTartare{41};
    CIM& I = InterfaceMoteur;
};

TEST_F(Danaid, TheFilledContainerBecomesTheFirstPotNotOwned)
{
    for (const std::string* r : {&recipient_vide431, &recipient_vide432})
        AddObjetInventaire(razadori, *r, "");
    MetEnMain(razadori, recipient_vide431, "");
    // Raised by hand, the flag runs the exchange without the gesture being played. The call puts
    // it back to 0, so it is raised again for the second container.
    I.remplit_eau = 1;
    m4e3::rencontre_danaide();
    EXPECT_EQ(I.remplit_eau, 0);
    EXPECT_TRUE(IsObjetMain(razadori, pot_eau431));
    EXPECT_FALSE(PossedeObjet(razadori, recipient_vide431));
    MetEnMain(razadori, recipient_vide432, "");
    I.remplit_eau = 1;
    m4e3::rencontre_danaide();
    EXPECT_TRUE(IsObjetMain(razadori, pot_eau432)) << "the first still owned";
    EXPECT_FALSE(PossedeObjet(razadori, recipient_vide432));
    EXPECT_TRUE(PossedeObjet(razadori, pot_eau431));
}

TEST_F(Danaid, HerWalkStartsAgainFromHerPlace)
{
    // She is put off her place and in another state first, so both checks can only pass if the
    // call resets her.
    Tartare::Mets(danaide, 1000.0f, -500.0f);
    GoPersoObjetEtat(danaide, "pause 3", false);
    m4e3::rencontre_danaide();
    EXPECT_TRUE(AuSol(danaide, 1600.0f, -1000.0f));
    EXPECT_EQ(GetPersoAnim(danaide), "pause");
}

TEST_F(Danaid, SheTalksWhileOneOfHerSubjectsIsOn)
{
    Tartare::Mets(razadori, 1300.0f, -1000.0f, danaide);
    SetActionRequested(true);
    m4e3::rencontre_danaide();
    EXPECT_FALSE(IsActionRequested());
    EXPECT_TRUE(IsDialoguePlay(4, 3, 1, 16, 1));
    Tartare::FinDuDialogue();
    // With subjects 2 to 5 off nothing is left to offer. Dialogue 1 is reset as well, so that the
    // last IsDialoguePlay check answers for the second call and not for the first talk.
    for (std::uint8_t d = 2; d <= 5; ++d)
        SetSujetOff(4, 3, 1, 16, d);
    QuitModeSujet();
    ResetDialoguePlay(4, 3, 1, 16, 1);
    SetActionRequested(true);
    m4e3::rencontre_danaide();
    EXPECT_TRUE(IsActionRequested()) << "nothing more to say";
    EXPECT_FALSE(IsDialoguePlay(4, 3, 1, 16, 1));
    SetActionRequested(false);
}

} // namespace
