// Charon's boat in the meadows: the flute locks the inventory commands
// while its tune plays and calls Charon only from a call place; the
// action command calls back a boat still waiting; Charon punts in, offers
// Tartarus or the Elysian Fields, and the chosen one is loaded with the
// arrival to play there; arriving by boat lands the hero and the boat
// vanishes once the camera leaves the landing, at once in "AS2".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/asp_world.h"

namespace {

using namespace asp_test;

class AspCharon : public ::testing::Test {
protected:
    void SetUp() override { iMonde.DansLePre(); }

    // The hero at the call place of the decor, the flute in hand.
    void AuLieuDAppel(const char* decor = "ASP")
    {
        if (I.decors != decor)
            LoadDecor(decor, &I);
        Asphodeles::Mets(razadori, 600.0f, 1600.0f);
        MetEnMain(razadori, flute, "");
    }

    Asphodeles iMonde;
    CIM& I = InterfaceMoteur;
};

TEST_F(AspCharon, TheFluteAwayFromTheCallPlacesLocksTheInventoryUntilTheTuneIsOver)
{
    Asphodeles::Mets(razadori, 0.0f, -1000.0f);
    MetEnMain(razadori, flute, "");
    iMonde.Presse(CIM::utiliser);
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 1);
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0);
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute == 2; }));
    EXPECT_EQ(GetPersoAnim(razadori), "jouer flute");
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute == 0; }));
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 1);
    EXPECT_EQ(I.etat_charon, 0) << "nobody came";
    EXPECT_FALSE(IsActive(charon));
}

// A tune that never starts (the hero's queue emptied before it) gives the
// inventory back all the same.
TEST_F(AspCharon, ATuneThatNeverStartsGivesTheInventoryBack)
{
    Asphodeles::Mets(razadori, 0.0f, -1000.0f);
    MetEnMain(razadori, flute, "");
    iMonde.Appuie(CIM::utiliser);
    ASSERT_EQ(I.CommandeInventaireInvalidatedByFlute, 1);
    VidePersoObjetCommande(razadori);
    iMonde.Pas();
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 0);
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 1);
}

TEST_F(AspCharon, TheFluteInACallPlaceCallsHimUnlessHeIsCalledAlready)
{
    struct Cas {
        const char* decor;
        std::int32_t etat;
        bool appelle;
    };
    for (const Cas& c : {Cas{"ASP", 0, true}, Cas{"ASP", 4, true}, Cas{"ASP", 2, true}, Cas{"AS2", 0, true},
                         Cas{"ASP", 10, false}}) {
        SCOPED_TRACE(std::string(c.decor) + " " + std::to_string(c.etat));
        AuLieuDAppel(c.decor);
        VidePersoObjetCommande(razadori);
        I.etat_charon = c.etat;
        StopIa(razadori);
        // The hero busy: Charon's machine waits where the call leaves it.
        SendPersoObjetCommande(razadori, "Lire", 1, false);
        SendPersoObjetCommande(charon, "Defaut", 1, false);
        iMonde.Appuie(CIM::utiliser);
        EXPECT_EQ(I.etat_charon, c.appelle ? 10 : c.etat);
        EXPECT_EQ(Gestes(razadori), c.appelle ? (Strings{"Lire 1", "Jouer flute 1"}) : Strings{"Lire 1"});
        EXPECT_EQ(GetIa(razadori), c.appelle);
        VidePersoObjetCommande(charon);
    }
}

TEST_F(AspCharon, TheActionCommandCallsBackOnlyAWaitingBoat)
{
    struct Cas {
        bool actif;
        std::int32_t etat;
        bool appelle;
    };
    for (const Cas& c : {Cas{true, 4, true}, Cas{true, 0, true}, Cas{false, 0, false}, Cas{true, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.actif) + " " + std::to_string(c.etat));
        Asphodeles::Mets(razadori, 600.0f, 1600.0f);
        GoCamera(2);
        if (c.actif)
            Active(charon);
        else
            Desactive(charon);
        I.etat_charon = c.etat;
        // The hero still busy: the state machine holds where the call
        // leaves it.
        SendPersoObjetCommande(razadori, "Lire", 1, false);
        iMonde.Appuie(CIM::action);
        EXPECT_EQ(I.etat_charon, c.appelle ? 10 : c.etat);
        VidePersoObjetCommande(razadori);
    }
    // Outside the call place, nothing.
    Asphodeles::Mets(razadori, 0.0f, 0.0f);
    Active(charon);
    I.etat_charon = 4;
    iMonde.Appuie(CIM::action);
    EXPECT_NE(I.etat_charon, 10);
}

struct Depart {
    const char* decor;
    std::uint8_t sujet;
    const char* arrivee;
    std::uint8_t episode;
};

class AspCharonOffers : public AspCharon, public ::testing::WithParamInterface<Depart> {};

TEST_P(AspCharonOffers, TheChosenDestinationIsLoadedWithTheArrivalToPlay)
{
    const Depart& p = GetParam();
    AuLieuDAppel(p.decor);
    iMonde.Presse(CIM::utiliser);
    ASSERT_EQ(I.etat_charon, 10);
    // He waits for the tune to end, then comes.
    EXPECT_FALSE(IsActive(charon));
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.etat_charon == 11; }));
    EXPECT_TRUE(IsActive(charon));
    EXPECT_TRUE(IsActive(barque));
    EXPECT_TRUE(AuSol(barque, 600.0f, 2000.0f));
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.etat_charon == 12; }));
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{1, 4}));
    Asphodeles::Choisit(12, p.sujet);
    iMonde.Pas();
    ASSERT_EQ(I.etat_charon, 13);
    iMonde.Pas();
    EXPECT_EQ(I.etat_charon, 13) << "the fade to black first";
    Asphodeles::FinDesFondus();
    iMonde.Pas();
    EXPECT_EQ(I.decors, p.arrivee);
    EXPECT_EQ(I.episode, p.episode);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.etat_charon, 1);
    EXPECT_FALSE(GetIa(razadori));
}

INSTANTIATE_TEST_SUITE_P(EachWay, AspCharonOffers,
                         ::testing::Values(Depart{"ASP", 1, "TAR", 3}, Depart{"ASP", 4, "CEL", 2},
                                           Depart{"AS2", 1, "TAR", 3}, Depart{"AS2", 4, "CEL", 2}),
                         [](const ::testing::TestParamInfo<Depart>& info) {
                             return std::string(info.param.decor) + "To" + info.param.arrivee;
                         });

TEST_F(AspCharon, ClosingTheOfferGivesTheHeroBackAndTheBoatVanishesOffTheLanding)
{
    AuLieuDAppel();
    GoCamera(2);
    iMonde.Presse(CIM::utiliser);
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.etat_charon == 12; }));
    QuitModeSujet();
    iMonde.Pas();
    EXPECT_EQ(I.etat_charon, 4);
    EXPECT_FALSE(GetIa(razadori));
    iMonde.Pas(3);
    EXPECT_TRUE(IsActive(charon)) << "the landing is in view";
    GoCamera(3);
    iMonde.Pas();
    EXPECT_EQ(I.etat_charon, 0);
    EXPECT_FALSE(IsActive(charon));
    EXPECT_FALSE(IsActive(barque));
}

TEST_F(AspCharon, ArrivingByBoatLandsTheHeroAndInTheWayOfLightTheBoatVanishesAtOnce)
{
    for (const char* decor : {"ASP", "AS2"}) {
        SCOPED_TRACE(decor);
        LoadDecor(decor, &I);
        // As the departing episode leaves them: the boat there, Charon not.
        Active(barque);
        Desactive(charon);
        I.sequence = 1;
        I.etat_charon = 1;
        GoCamera(1);
        iMonde.Frame();
        EXPECT_EQ(I.etat_charon, 2);
        EXPECT_TRUE(AuSol(barque, 600.0f, 2000.0f));
        EXPECT_TRUE(IsActive(charon));
        ASSERT_TRUE(iMonde.Jusqua([&] { return I.etat_charon == 3; }));
        EXPECT_EQ(GetNumCamera(), 2);
        EXPECT_EQ(Gestes(razadori), Strings{"Courir 1"});
        ASSERT_TRUE(iMonde.Jusqua([&] { return I.etat_charon == 4; }));
        iMonde.Frame();
        EXPECT_EQ(I.etat_charon, std::string(decor) == "AS2" ? 0 : 4) << "camera 2 holds the boat in the meadow";
        EXPECT_EQ(IsActive(charon), std::string(decor) == "ASP");
    }
}

// A game saved while the screen faded to black keeps no fade: loaded, the
// boat leaves all the same.
TEST_F(AspCharon, AGameLoadedInTheFadeToBlackLeavesAllTheSame)
{
    I.etat_charon = 13;
    SetSujetOff(4, 4, 1, 12, 1);
    bfadein = false;
    iMonde.Pas();
    EXPECT_EQ(I.episode, 3);
    EXPECT_EQ(I.decors, "TAR");
    EXPECT_EQ(I.etat_charon, 1);
}

} // namespace
