// The captivity's kitchen: the Lestrygon who watches the ham (his walk up,
// his watch, his kill after five seconds by him, his rush at the ham and
// the swinging ham that knocks him out), the hero's push of the ham, and
// the prisoners told to flee. Each step run through the episode's frame
// on the first day.
#include "tests/game/missions/m3/captivity_world.h"

namespace {

using namespace captivity_test;

class KitchenWatch : public Captivity {
protected:
    KitchenWatch() { PremierJour(); }
    std::int32_t& Etat() { return I.etat_lestrygon2_geole; }
    // His shot ends as the engine ends a queued action: the flag it carries
    // toggled, his queue emptied.
    void LeTirSAcheve()
    {
        I.GameOver = !I.GameOver;
        VidePersoObjetCommande(lestrygon2_geole);
    }
    // The watcher at his watch point, the hero's five seconds by him
    // counted from `depuis` seconds ago.
    void AuGuet(float depuis)
    {
        Etat() = 2;
        Calme(lestrygon2_geole);
        Port::Mets(lestrygon2_geole, 2500.0f, -1900.0f, razadori);
        I.time_lestrygon2_geole = Temps(&I) - depuis;
    }
};

// ---- The watcher ----

TEST_F(KitchenWatch, HisRoundFromTheApproachToTheWatchToTheRushAndBack)
{
    // 0: far from the approach nothing; at it he walks up to his watch.
    Port::Mets(razadori, 2500.0f, -1300.0f);
    Pas();
    EXPECT_EQ(Etat(), 0) << "200 from the approach";
    Port::Mets(razadori, 2500.0f, -1400.0f);
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_le102 pp_26geo Marcher 10 1 0"}));
    EXPECT_EQ(Etat(), 1);
    EXPECT_EQ(name_entite_tracker, lestrygon2_geole);
    EXPECT_TRUE(GetIa(razadori));

    // 1: there, he watches from now on.
    Pas();
    EXPECT_EQ(Etat(), 1);
    Arrive(lestrygon2_geole, "pp_26geo");
    Pas();
    EXPECT_EQ(Etat(), 2);
    EXPECT_NEAR(I.time_lestrygon2_geole, Temps(&I), 0.1);
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_FALSE(GetIa(razadori));

    // 2: the hero at the ham, he rushes at it.
    Port::Mets(razadori, 3000.0f, -1850.0f);
    Pas();
    EXPECT_EQ(Etat(), 2) << "350 from the ham's place";
    Port::Mets(razadori, 3000.0f, -1950.0f);
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_le102 t_le1agj Courir 0 1 1", "p_hex pp_31geo Courir 10 1 0"}));
    EXPECT_EQ(Etat(), 3);
    EXPECT_EQ(name_entite_tracker, lestrygon2_geole);
    EXPECT_TRUE(GetIa(razadori));

    // 3: at the ham that does not swing, he looks about.
    Pas();
    EXPECT_EQ(Etat(), 3) << "on his way";
    Arrive(lestrygon2_geole, "t_le1agj");
    Pas();
    EXPECT_EQ(Etat(), 4);
    EXPECT_EQ(FileDe(lestrygon2_geole), (Strings{"Marcher 2", "Regard droite 1", "Regard gauche 1"}));

    // 4: done looking, back to pp_32geo; 5: there, the round again.
    Pas();
    EXPECT_EQ(Etat(), 4);
    VidePersoObjetCommande(lestrygon2_geole);
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_le102 pp_32geo Marcher 10 1 0"}));
    EXPECT_EQ(Etat(), 5);
    Arrive(lestrygon2_geole, "pp_32geo");
    Port::Mets(razadori, 0.0f, -1500.0f);
    Pas();
    EXPECT_EQ(Etat(), 0);
    EXPECT_EQ(name_entite_tracker, razadori);
}

TEST_F(KitchenWatch, AHeroFiveSecondsByHimIsKilled)
{
    struct Cas {
        float depuis, distance;
        bool tue;
    };
    for (const Cas c : {Cas{4.5f, 200, false}, Cas{5.5f, 299, true}, Cas{5.5f, 301, false}, Cas{60.0f, 100, true}}) {
        AuGuet(c.depuis);
        Calme(razadori);
        Port::Mets(razadori, 2500.0f - c.distance, -1900.0f);
        const Strings marches = MarchesDuPas();
        EXPECT_EQ(Etat(), c.tue ? 10 : 2) << c.depuis << " " << c.distance;
        EXPECT_EQ(!marches.empty(), c.tue) << c.depuis << " " << c.distance;
        if (c.tue) {
            EXPECT_EQ(Destination(lestrygon2_geole), razadori);
        }
    }

    // 10: once by the hero, the white fade and his fatal blow; 11: the
    // game lost after the fade.
    Pas();
    EXPECT_EQ(Etat(), 10);
    Arrive(lestrygon2_geole, razadori);
    Pas();
    EXPECT_EQ(Etat(), 11);
    EXPECT_TRUE(TirMortel(lestrygon2_geole));
    EXPECT_TRUE(bfadein);
    Pas();
    EXPECT_EQ(Etat(), 11);
    EXPECT_EQ(I.GameOver, 0);
    Port::FinDesFondus();
    Pas();
    EXPECT_EQ(Etat(), 11) << "his shot is still under way";
    LeTirSAcheve();
    EXPECT_EQ(I.GameOver, 1);
    Pas();
    EXPECT_EQ(Etat(), 12);
    EXPECT_EQ(I.GameOver, 1);
    Pas(2);
    EXPECT_EQ(Etat(), 12);
}

// His shot toggles GameOver as it ends, and the fade may end first or
// after it: either way the game is lost.
TEST_F(KitchenWatch, TheGameIsLostWhetherHisShotOrTheFadeEndsFirst)
{
    for (const bool tirDAbord : {true, false}) {
        I.GameOver = 0;
        Etat() = 10;
        Calme(lestrygon2_geole);
        Port::Mets(lestrygon2_geole, 2500.0f, -1900.0f, razadori);
        Port::Mets(razadori, 2500.0f, -1800.0f, lestrygon2_geole);
        Pas();
        ASSERT_EQ(Etat(), 11) << tirDAbord;
        if (tirDAbord)
            LeTirSAcheve();
        Port::FinDesFondus();
        Pas();
        if (!tirDAbord)
            LeTirSAcheve();
        Pas();
        EXPECT_EQ(Etat(), 12) << tirDAbord;
        EXPECT_EQ(I.GameOver, 1) << tirDAbord;
    }
}

TEST_F(KitchenWatch, AHeroAtTheHamDrawsHimThereEvenWhenAboutToBeKilled)
{
    AuGuet(10.0f);
    // 220 from the watcher, 250 from the ham's place.
    Port::Mets(razadori, 2750.0f, -2050.0f);
    ASSERT_LT(Distance(razadori, lestrygon2_geole), 300.0f);
    ASSERT_LT(Distance(razadori, "pp_31geo"), 300.0f);
    Pas();
    EXPECT_EQ(Etat(), 3);
    EXPECT_EQ(Destination(lestrygon2_geole), "t_le1agj");
}

TEST_F(KitchenWatch, TheSwingingHamKnocksHimOut)
{
    Etat() = 3;
    Arrive(lestrygon2_geole, "t_le1agj");
    GoPersoObjetEtat(jambon1, "pousse", true);
    ASSERT_EQ(GetObjetAnim(jambon1), "pousse");
    iPort.Messages().ClearLines();
    Pas();
    EXPECT_EQ(Etat(), 4);
    EXPECT_EQ(FileDe(lestrygon2_geole), (Strings{"Assome jambon 1"}));
    EXPECT_TRUE(ActionDonnee(jambon1, "Action")) << "the ham stopped";

    // Knocked out: he stands so for good and the camera is the hero's.
    VidePersoObjetCommande(lestrygon2_geole);
    GoPersoObjetEtat(lestrygon2_geole, "assome stand", true);
    Track(lestrygon2_geole);
    const Strings marches = MarchesDuPas();
    EXPECT_EQ(Etat(), 666);
    EXPECT_TRUE(marches.empty());
    EXPECT_EQ(name_entite_tracker, razadori);
    // Nothing brings him back: not the approach, not the ham.
    Port::Mets(razadori, 3000.0f, -2200.0f);
    Pas(2);
    EXPECT_EQ(Etat(), 666);
}

// ---- The ham ----

TEST_F(KitchenWatch, TheHeroPushesTheHamOnceAndNotWithTheBasket)
{
    struct Cas {
        const char* quoi;
        float distance;  // from the ham
        std::int32_t place;
        std::uint8_t sac;
        bool pousse;
    };
    const Cas kCas[] = {
        {"by the ham", 399, 0, 0, true},
        {"too far", 400, 0, 0, false},
        {"pushed already", 200, 3, 0, false},
        {"carrying the basket", 200, 0, 1, false},
    };
    for (const Cas& c : kCas) {
        I.jambon_place = c.place;
        I.porte_sac = c.sac;
        Calme(razadori);
        Port::Mets(razadori, 3000.0f - c.distance, -2500.0f, "pp_03geo");
        EXPECT_EQ(mission3::CommenceLaPousseeDuJambon(&I), c.pousse) << c.quoi;
        EXPECT_EQ(I.jambon_place, c.pousse ? 1 : c.place) << c.quoi;
        EXPECT_EQ(Destination(razadori), c.pousse ? "t_heepoj" : "") << c.quoi;
    }
}

TEST_F(KitchenWatch, TheActionKeyByTheHamTakesTheHeroToItAndHePushesIt)
{
    Port::Mets(razadori, 2700.0f, -2300.0f, "pp_03geo");
    Appuie(CIM::action);
    EXPECT_EQ(I.jambon_place, 1);
    EXPECT_EQ(Destination(razadori), "t_heepoj");

    // 1: there, he faces the ham; 2: his push sets it swinging.
    Pas();
    EXPECT_EQ(I.jambon_place, 1) << "on his way";
    Calme(razadori);
    Pas();
    EXPECT_EQ(I.jambon_place, 2);
    EXPECT_TRUE(AuSol(razadori, 2800.0f, -2500.0f));
    EXPECT_TRUE(ISOriente2D(razadori, "t_ja1tap", 5.0f));
    iPort.Messages().ClearLines();
    RunIa(razadori);
    Pas();
    EXPECT_EQ(I.jambon_place, 3);
    EXPECT_EQ(FileDe(razadori), (Strings{"Pousse jambon 1"}));
    EXPECT_TRUE(ActionDonnee(jambon1, "Action"));
    EXPECT_FALSE(GetIa(razadori));
    // Once.
    VidePersoObjetCommande(razadori);
    Appuie(CIM::action);
    EXPECT_EQ(I.jambon_place, 3);
    EXPECT_TRUE(FileDe(razadori).empty());
}

// ---- The prisoners ----

TEST_F(KitchenWatch, ThePrisonersAreToldToFleeOneAtATimeInOrder)
{
    // The hero before both cells: the first prisoner goes.
    Port::Mets(razadori, -900.0f, 75.0f, prisonnier1);
    Prend(9, 2);
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_pr1 pp_10geo Courir 30 1 0"}));
    EXPECT_EQ(I.etat_prisonnier1, 1);
    EXPECT_EQ(I.etat_prisonnier2, 0);
    EXPECT_FALSE(IsSujetOff(3, 1, 4, 9, 2)) << "the subject offered again";
    EXPECT_EQ(FileDe(razadori), (Strings{"Reculer 1"}));
    EXPECT_EQ(name_entite_tracker, prisonnier1);

    // Then the second, before his cell.
    Calme(razadori);
    Port::Mets(razadori, -900.0f, 150.0f, prisonnier2);
    Prend(9, 2);
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_pr201 pp_10geo Courir 30 1 0"}));
    EXPECT_EQ(I.etat_prisonnier2, 1);

    // Both near the way out: the first gone this frame, the second the
    // next.
    Port::Mets(prisonnier1, -1700.0f, 0.0f);
    Port::Mets(prisonnier2, -1700.0f, 100.0f);
    Pas();
    EXPECT_EQ(I.etat_prisonnier1, 2);
    EXPECT_EQ(I.etat_prisonnier2, 1);
    EXPECT_FALSE(IsActive(prisonnier1));
    EXPECT_EQ(name_entite_tracker, razadori);
    Pas();
    EXPECT_EQ(I.etat_prisonnier2, 2);
    EXPECT_FALSE(IsActive(prisonnier2));
}

TEST_F(KitchenWatch, NobodyInFrontNoPrisonerGoes)
{
    Port::Mets(razadori, -900.0f, 75.0f, "pp_03geo");
    Prend(9, 2);
    EXPECT_TRUE(MarchesDuPas().empty());
    EXPECT_EQ(I.etat_prisonnier1, 0);
    EXPECT_EQ(I.etat_prisonnier2, 0);
    EXPECT_FALSE(IsSujetOff(3, 1, 4, 9, 2));
}

TEST_F(KitchenWatch, TheActionKeyBeforeAPrisonerOpensTheirTalk)
{
    struct Cas {
        const std::string* prisonnier;
        bool face;
    };
    for (const Cas c : {Cas{&prisonnier1, true}, Cas{&prisonnier2, true}, Cas{&prisonnier1, false}}) {
        const auto [x, z] = Sol(*c.prisonnier);
        Port::Mets(razadori, x + 80.0f, z, c.face ? *c.prisonnier : "t_her_cuisine");
        SetSujetOff(3, 1, 4, 9, 3);
        Appuie(CIM::action);
        EXPECT_EQ(IsModeDialogue(), c.face) << *c.prisonnier << c.face;
        if (c.face) {
            EXPECT_TRUE(IsRepliquePlay(3, 1, 4, 9, 1, 1)) << *c.prisonnier;
            EXPECT_EQ(ListeAffichee(), (Ints{2, 3}));
            EXPECT_FALSE(IsSujetOff(3, 1, 4, 9, 3));
        }
        FinDuDialogue();
        if (IsModeSujet())
            QuitModeSujet();
        Calme(razadori);
    }
}

} // namespace
