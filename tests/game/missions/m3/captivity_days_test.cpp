// The captivity's days (sequence 4, event 2): the first day's set-up, the
// talk with Hippomion and the night's choice, the three nights and their
// mornings, the hero keeping away from the Lestrygon on day 2, and the
// guard of the west room who kills a hero seen by the throne room's camera
// on days 1 and 3. Each step run through the episode's frame.
#include "tests/game/missions/m3/captivity_world.h"

namespace {

using namespace captivity_test;

// ---- The first day's set-up and the talk ----

TEST_F(Captivity, TheFirstDayIsSetUpWithTheGreetingOnlyOnce)
{
    SetSujetOn(3, 1, 4, 2, 6);
    SetSujetOn(3, 1, 4, 2, 7);
    Pas();
    EXPECT_EQ(I.jour, 1);
    EXPECT_NEAR(I.time_jour, I.time_game.Time(), 0.1);
    EXPECT_LT(Distance("pp_11geo", lestrygon4_geole), 10.0f);
    EXPECT_LT(Distance("pp_23geo", lestrygon6_geole), 10.0f);
    EXPECT_TRUE(IsRepliquePlay(3, 1, 4, 2, 1, 1));
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (Ints{2, 3, 4, 5})) << "the night's two choices held back";
    EXPECT_TRUE(IsSujetOff(3, 1, 4, 2, 6));
    EXPECT_TRUE(IsSujetOff(3, 1, 4, 2, 7));
    FinDuDialogue();
    QuitModeSujet();

    // A day 0 again (a chapter reopened) places the guards again, without
    // the greeting.
    I.jour = 0;
    Port::Mets(lestrygon4_geole, 0.0f, 0.0f);
    Pas();
    EXPECT_EQ(I.jour, 1);
    EXPECT_LT(Distance("pp_11geo", lestrygon4_geole), 10.0f);
    EXPECT_FALSE(IsModeDialogue());
    EXPECT_FALSE(IsModeSujet());
}

TEST_F(Captivity, HippomionOffersTheDaysSubjectsAtTheActionKeyInFrontOfHim)
{
    PremierJour();
    struct Cas {
        const char* quoi;
        float dx, dz;  // the hero from Hippomion, facing him
        bool tourne;   // the hero turned away
        std::int32_t passage;
        bool liste;
    };
    const Cas kCas[] = {
        {"in front", -80, 0, false, 0, true},
        {"turned away", -80, 0, true, 0, false},
        {"too far", -400, 0, false, 0, false},
        {"the night begun", -80, 0, false, 4, false},
    };
    for (const Cas& c : kCas) {
        SetSujetOn(3, 1, 4, 2, 6);
        SetSujetOn(3, 1, 4, 2, 7);
        I.passage_jour = c.passage;
        Devant(hippomion, c.dx, c.dz);
        if (c.tourne)
            OrientePersoEntite(razadori, "pp_03geo", 0, true);
        Appuie(CIM::action);
        EXPECT_EQ(IsModeSujet(), c.liste) << c.quoi;
        if (c.liste) {
            EXPECT_EQ(ListeAffichee(), (Ints{2, 3, 4, 5})) << c.quoi;
            EXPECT_TRUE(IsSujetOff(3, 1, 4, 2, 6)) << c.quoi;
        }
        if (IsModeSujet())
            QuitModeSujet();
        Calme(razadori);
        Calme(hippomion);
    }
}

TEST_F(Captivity, LaNuitOffersSleepOrNotAndOnlySleepStartsTheNight)
{
    PremierJour();
    struct Cas {
        std::uint8_t choix;
        std::int32_t passage;
    };
    for (const Cas c : {Cas{7, 0}, Cas{6, 2}}) {
        Devant(hippomion, -80, 0);
        Appuie(CIM::action);
        ASSERT_TRUE(IsModeSujet()) << int(c.choix);
        Prend(2, 5);
        Pas();
        EXPECT_EQ(I.passage_jour, 1) << int(c.choix);
        EXPECT_TRUE(IsModeSujet()) << int(c.choix);
        EXPECT_EQ(ListeAffichee(), (Ints{6, 7})) << int(c.choix);
        for (const std::uint8_t d : {5, 6, 7})
            EXPECT_FALSE(IsSujetOff(3, 1, 4, 2, d)) << int(c.choix) << " " << int(d);

        iPort.Messages().ClearLines();
        Prend(2, c.choix);
        Pas();
        EXPECT_EQ(I.passage_jour, c.passage) << int(c.choix);
        EXPECT_EQ(GetIa(razadori), c.choix == 6) << int(c.choix);
        EXPECT_EQ(Ligne("runia"), c.choix == 6) << int(c.choix);
        EXPECT_EQ(I.jour, 1) << int(c.choix);
        EXPECT_FALSE(IsModeSujet()) << int(c.choix);
        // Free play again: another frame starts nothing.
        if (c.choix == 7) {
            Pas(2);
            EXPECT_EQ(I.passage_jour, 0);
            EXPECT_FALSE(bfadein);
        }
    }
}

// ---- The first night and morning ----

TEST_F(Captivity, TheHeroWalksOverToHippomionOnlyWhenFarFromHim)
{
    PremierJour();
    for (const float d : {250.0f, 400.0f}) {
        Port::Mets(hippomion, 1100.0f, 0.0f);
        Port::Mets(razadori, 1100.0f - d, 0.0f);
        I.passage_jour = 2;
        const Strings marches = MarchesDuPas();
        EXPECT_EQ(I.passage_jour, 4) << d;
        EXPECT_EQ(marches.empty(), d <= 250.0f) << d;
        EXPECT_EQ(IsRepliquePlay(3, 1, 4, 2, 5, 2), d > 250.0f) << d;
        if (d > 250.0f) {
            EXPECT_EQ(marches, (Strings{"p_hex p_hip Marcher 20 1 0"}));
        }
        // The fade waits for his walk and the line.
        Pas();
        EXPECT_EQ(I.passage_jour, d > 250.0f ? 4 : 5) << d;
        FinDuDialogue();
        Calme(razadori);
        Pas();
        EXPECT_EQ(I.passage_jour, 5) << d;
        EXPECT_TRUE(Fondu("fondu_in_noir", true)) << d;
        Port::FinDesFondus();
        bfadein = false;
    }
}

TEST_F(Captivity, TheFirstNightAndMorningStepByStep)
{
    PremierJour();
    I.passage_jour = 4;
    AddObjetInventaire(razadori, panier, "");
    Port::Mets(anthipathes, 0.0f, 500.0f);
    Active(anthipathes);
    Active(lestrygon3_geole);

    // 4: the fade to black, the hero stopped.
    Pas();
    EXPECT_EQ(I.passage_jour, 5);
    EXPECT_TRUE(Fondu("fondu_in_noir", true));

    // 5: after it the sleep, the Lestrygon come from the levers to wake
    // them, the fade back.
    Port::FinDesFondus();
    const Strings marches = MarchesDuPas();
    EXPECT_EQ(I.passage_jour, 6);
    EXPECT_EQ(GetPersoAnim(razadori), "dort");
    EXPECT_EQ(GetPersoAnim(hippomion), "dort");
    EXPECT_LT(Distance("t_her_dort", razadori), 10.0f);
    EXPECT_LT(Distance("t_hip_dort", hippomion), 10.0f);
    EXPECT_TRUE(IsRepliquePlay(3, 1, 4, 2, 8, 1));
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_FALSE(PossedeObjet(razadori, panier));
    EXPECT_EQ(marches, (Strings{"p_le08 t_her_cuisine Marcher 100 1 0"}));
    EXPECT_LT(Distance("t_buche_levier", lestrygon8_geole), 10.0f) << "he comes from the levers";
    EXPECT_EQ(FileDe("x_poe"), (Strings{"Action 1"}));
    EXPECT_EQ(name_entite_tracker, lestrygon8_geole);
    EXPECT_TRUE(Fondu("fondu_out_noir", false));

    // 6: once he stands by them, they wake.
    Pas(2);
    EXPECT_EQ(I.passage_jour, 6);
    Arrive(lestrygon8_geole, "t_her_cuisine");
    Pas();
    EXPECT_EQ(I.passage_jour, 7);
    EXPECT_EQ(FileDe(razadori), (Strings{"Reveille 1"}));
    EXPECT_EQ(FileDe(hippomion).back(), "Reveille 1");

    // 7: the morning waits for both awake.
    Pas();
    EXPECT_EQ(I.passage_jour, 7);
    VidePersoObjetCommande(razadori);
    Pas();
    EXPECT_EQ(I.passage_jour, 7) << "Hippomion still waking";
    VidePersoObjetCommande(hippomion);
    iPort.Messages().ClearLines();
    Pas();
    EXPECT_EQ(I.passage_jour, 8);
    EXPECT_TRUE(AuSol(razadori, 1000.0f, 400.0f)) << "at pp_06geo";
    EXPECT_TRUE(AuSol(lestrygon8_geole, 1120.0f, 400.0f));
    EXPECT_TRUE(AuSol(hippomion, 1000.0f, 400.0f));
    EXPECT_EQ(Marches(iPort.Messages()), (Strings{"p_hex t_her_trone Marcher 40 1 0", "p_hip t_her_trone Marcher 40 1 0",
                                                  "p_le08 pp_02geo Marcher 30 1 0"}));
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_FALSE(IsActive(anthipathes));
    EXPECT_FALSE(IsActive(lestrygon3_geole));
    EXPECT_TRUE(ActionDonnee("x_poe", "Action")) << "the door again";

    // 8: once the hero and the Lestrygon stand, the second day.
    Pas();
    EXPECT_EQ(I.passage_jour, 8);
    Calme(razadori);
    Calme(lestrygon8_geole);
    iPort.Scenario().Step({}, 30);
    Pas();
    EXPECT_EQ(I.jour, 2);
    EXPECT_EQ(I.passage_jour, 0);
    EXPECT_NEAR(I.time_jour, I.time_game.Time(), 0.1);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_TRUE(Ligne("stopia"));
}

TEST_F(Captivity, TheBasketInHandGoesBackToItsPlaceOnTheFirstMorningOnly)
{
    PremierJour();
    struct Cas {
        std::int32_t jour;
        bool rendu;
    };
    for (const Cas c : {Cas{1, true}, Cas{3, false}}) {
        I.jour = c.jour;
        I.passage_jour = 7;
        I.porte_sac = 1;
        I.SetCommandeInventaireValide(false);
        Place("t_her_cuisine", panier);
        AddObjetInventaire(razadori, panier, "");
        MetEnMain(razadori, panier, "");
        ASSERT_EQ(AObjetMain(razadori), panier);
        Calme(razadori);
        Calme(hippomion);
        Pas();
        EXPECT_EQ(I.passage_jour, 8) << c.jour;
        EXPECT_EQ(I.porte_sac, c.rendu ? 0 : 1) << c.jour;
        EXPECT_EQ(AObjetMain(razadori) == panier, !c.rendu) << c.jour;
        EXPECT_EQ(IsActive(panier) && AuSol(panier, 300.0f, -2300.0f), c.rendu) << c.jour;
        EXPECT_EQ(I.configKey[CIM::inventaire].valide != 0, c.rendu) << c.jour;
        Calme(razadori);
        Calme(lestrygon8_geole);
    }
}

// ---- The second day ----

TEST_F(Captivity, OnTheSecondDayTheHeroBacksAwayFromTheLestrygonWithin300)
{
    PremierJour();
    I.jour = 2;
    struct Cas {
        float d;
        bool occupe;  // something queued already
        bool recule;
    };
    for (const Cas c : {Cas{299, false, true}, Cas{300, false, false}, Cas{100, true, false}}) {
        Calme(razadori);
        Port::Mets(lestrygon8_geole, 0.0f, 1000.0f);
        Port::Mets(razadori, c.d, 1000.0f, lestrygon8_geole);
        if (c.occupe)
            SendPersoObjetCommande(razadori, "Grimpe", 1, false);
        Pas();
        const Strings file = FileDe(razadori);
        EXPECT_EQ(!file.empty() && file.back() == "Reculer 2", c.recule) << c.d << testing::PrintToString(file);
        EXPECT_EQ(I.passage_jour, 0);
        if (c.recule) {
            // Once: a frame later, nothing more is queued.
            Pas();
            EXPECT_EQ(FileDe(razadori), file);
        }
    }
}

TEST_F(Captivity, TheSecondNightAndTheWayBackToTheKitchen)
{
    PremierJour();
    I.jour = 2;
    I.passage_jour = 1;
    Port::Mets(razadori, 0.0f, 1000.0f);
    Prend(2, 6);

    // 1: the sleep chosen, the fade.
    Pas();
    EXPECT_EQ(I.passage_jour, 2);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_TRUE(Ligne("runia"));
    EXPECT_TRUE(Fondu("fondu_in_noir", true));

    // 2: they sleep before the throne, the Lestrygon comes.
    Pas();
    EXPECT_EQ(I.passage_jour, 2) << "under the fade";
    Port::FinDesFondus();
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_le08 t_her_trone Marcher 100 1 0"}));
    EXPECT_EQ(I.passage_jour, 3);
    EXPECT_LT(Distance("t_her_dort_trone", razadori), 10.0f);
    EXPECT_LT(Distance("t_hip_dort_trone", hippomion), 10.0f);
    EXPECT_EQ(GetPersoAnim(razadori), "dort");
    EXPECT_TRUE(IsRepliquePlay(3, 1, 4, 2, 8, 1));
    EXPECT_TRUE(Fondu("fondu_out_noir", false));

    // 3: he is there, they wake.
    Arrive(lestrygon8_geole, "t_her_trone");
    Pas();
    EXPECT_EQ(I.passage_jour, 4);
    EXPECT_EQ(FileDe(hippomion).back(), "Reveille 1");
    EXPECT_EQ(name_entite_tracker, razadori);

    // 4: awake, they walk to the throne room's door.
    Calme(razadori);
    Calme(hippomion);
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_hex pp_02geo Marcher 30 1 0", "p_hip pp_02geo Marcher 30 1 0"}));
    EXPECT_EQ(I.passage_jour, 5);
    EXPECT_EQ(name_entite_tracker, lestrygon8_geole);

    // 5: the hero near it, all three on to pp_06geo.
    Port::Mets(razadori, 400.0f, 1700.0f);
    Pas();
    EXPECT_EQ(I.passage_jour, 5) << "400 from it";
    Port::Mets(razadori, 400.0f, 1550.0f);
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_le08 pp_06geo Marcher 30 1 0", "p_hex pp_06geo Marcher 30 1 0",
                                       "p_hip pp_06geo Marcher 30 1 0"}));
    EXPECT_EQ(I.passage_jour, 6);

    // 6: the Lestrygon near it, the captives back in the kitchen, the
    // guards at their origins, the third day.
    Port::Mets(lestrygon8_geole, 1000.0f, 950.0f);
    Pas();
    EXPECT_EQ(I.jour, 2) << "550 from it";
    Port::Mets(lestrygon8_geole, 1000.0f, 850.0f);
    Port::Mets(lestrygon6_geole, 0.0f, 0.0f);
    Pas();
    EXPECT_EQ(I.jour, 3);
    EXPECT_EQ(I.passage_jour, 0);
    EXPECT_TRUE(AuSol(lestrygon8_geole, 400.0f, -1000.0f));
    EXPECT_TRUE(AuSol(lestrygon6_geole, -2000.0f, 3500.0f));
    EXPECT_LT(Distance("t_her_cuisine", razadori), 10.0f);
    EXPECT_LT(Distance("t_hip_cuisine", hippomion), 10.0f);
    EXPECT_FALSE(GetIa(razadori));
}

// ---- The third night ----

TEST_F(Captivity, TheThirdNightHasNoMorningTheLestrygonKillsTheHero)
{
    PremierJour();
    I.jour = 3;
    I.passage_jour = 4;
    Pas();
    EXPECT_EQ(I.passage_jour, 5);
    Port::FinDesFondus();
    Pas();
    EXPECT_EQ(I.passage_jour, 6);
    EXPECT_LT(Distance("t_her_dort", razadori), 10.0f);
    EXPECT_FALSE(bfadeout) << "the third morning is not seen";
    Arrive(lestrygon8_geole, "t_her_cuisine");
    Pas();
    EXPECT_EQ(I.passage_jour, 7);

    // 7: awake, the Lestrygon's fatal blow.
    Calme(razadori);
    Calme(hippomion);
    Pas();
    EXPECT_EQ(I.passage_jour, 8);
    EXPECT_TRUE(TirMortel(lestrygon8_geole));
    EXPECT_EQ(I.jour, 3);

    // 8: the giants' feast and the end of the game.
    Pas();
    EXPECT_EQ(I.jour, 3) << "his blow still queued";
    EXPECT_FALSE(Interface3D_IsStartRequested());
    VidePersoObjetCommande(lestrygon8_geole);
    Pas();
    EXPECT_EQ(I.jour, 4);
    EXPECT_TRUE(Interface3D_IsStartRequested());
    const std::string avant = Histoire();
    Pas(2);
    EXPECT_EQ(Histoire(), avant) << "a fourth day does nothing";
}

// ---- The west room's guard ----

TEST_F(Captivity, TheWestRoomsGuardComesForAHeroSeenInTheThroneRoomOnDaysOneAndThree)
{
    PremierJour();
    struct Cas {
        std::int32_t jour;
        int camera;
        bool vient;
    };
    for (const Cas c : {Cas{1, 8, true}, Cas{3, 8, true}, Cas{2, 8, false}, Cas{1, 1, false}, Cas{3, 12, false}}) {
        I.jour = c.jour;
        I.passage_jour = 0;
        I.etat_lestrygon6_geole = 0;
        Calme(lestrygon6_geole);
        StopIa(razadori);
        Port::Mets(razadori, 0.0f, 1000.0f);
        Port::Mets(lestrygon6_geole, -2000.0f, 3000.0f);
        GoCamera(c.camera);
        ASSERT_EQ(GetNumCamera(), c.camera);
        const Strings marches = MarchesDuPas();
        EXPECT_EQ(I.etat_lestrygon6_geole, c.vient ? 1 : 0) << c.jour << " " << c.camera;
        if (!c.vient) {
            EXPECT_TRUE(marches.empty() || marches.front().rfind("p_le06", 0) != 0) << c.jour << " " << c.camera;
            continue;
        }
        EXPECT_EQ(Destination(lestrygon6_geole), razadori);
        EXPECT_TRUE(GetIa(razadori));
        // On his way nothing more; there, his fatal shot, once.
        Pas();
        EXPECT_EQ(I.etat_lestrygon6_geole, 1);
        Arrive(lestrygon6_geole, razadori);
        Pas();
        EXPECT_EQ(I.etat_lestrygon6_geole, 2) << c.jour;
        EXPECT_TRUE(TirMortel(lestrygon6_geole));
        const Strings file = FileDe(lestrygon6_geole);
        Pas();
        EXPECT_EQ(FileDe(lestrygon6_geole), file);
    }
    // Out of camera 8 his walk goes on, and his shot waits for it.
    I.jour = 1;
    I.etat_lestrygon6_geole = 1;
    Calme(lestrygon6_geole);
    GoCamera(1);
    Pas();
    EXPECT_EQ(I.etat_lestrygon6_geole, 1);
}

} // namespace
