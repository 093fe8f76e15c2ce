// Sequence 5 of episode 1, the departure from the port "POR": Boros'
// greeting on the quay, the hero's own clothes taken back, Boros sent away
// or threatened and killed, the roof guard's talk, the horn crushed
// underfoot, and the boarding, after which the roof guard goes for the
// horn: blown, the cinematic "nef_0" and the end of the game; crushed,
// episode 2. Each step run through the episode's frame; then the departure
// played on the game's frame loop, with a save and a load in the middle,
// from the duct's way out to episode 2.
//
// The walks are not played: the harness's figures walk on the spot, and a
// test puts each walker where it was sent (see port_world.h for the
// port's ground).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/tracking.h"
#include "game/ui/interface3d.h"
#include "platform/host/data_path.h"
#include "tests/game/missions/m3/captivity_world.h"

namespace {

using namespace captivity_test;

const std::string kEtui = "x_epe_etui";
// What the game said while the second episode was not built.
const std::string kEpisode2 = "L'\xe9pisode 2 de la mission 3 n'est pas disponible : fin de la partie";
const std::string kDepart = "razadori repart avec la nef";

// The port as the escape leaves it for sequence 5: the hero in his rags,
// empty-handed, by the duct's way out with his AI off; his clothes and the
// horn switched on; Boros, back from the capture (etat_boros 20), at his
// place; the hero's state 0.
class Departure : public ::testing::Test {
protected:
    Departure()
    {
        iPort.MiseEnPlace();
        I.sequence = 5;
        I.evenement = 0;
        I.panier_place = 20;
        I.etat_boros = 20;
        I.etat_hero = 0;
        ReincarnePerso(razadori, razadori, "hee");
        VideInventaire(razadori);
        Desactive(kEtui);
        Active(corne);
        Active(habits_razadori);
        Active(boros);
        Port::Mets(boros, 1500.0f, 0.0f);
        Port::Mets(razadori, 500.0f, -2000.0f);
        StopIa(razadori);
        Track(razadori);
        iPort.Messages().ClearLines();
    }

    void Pas(int n = 1) { iPort.Pas(n); }
    void Action() { iPort.Appuie(CIM::action); }
    std::size_t Lignes(const std::string& ligne) { return mission3_test::Lignes(iPort.Messages(), ligne); }
    static std::string Modele() { return IsPerso(razadori)->GetTypeName(); }
    // The hero stands d south of the entity, facing it (north).
    static void Devant(const std::string& ent, float d = 80.0f)
    {
        const auto [x, z] = Sol(ent);
        Port::Mets(razadori, x, z - d, ent);
    }
    static void Calme(const std::string& perso)
    {
        StopPerso(perso);
        VidePersoObjetCommande(perso);
    }
    static void Ferme()
    {
        if (IsModeDialogue())
            QuitModeDialogue();
        if (IsModeSujet())
            QuitModeSujet();
    }
    // The greeting heard, the list left: etat_boros 22, the hero in his
    // rags or, with habits, in his own clothes with his sword.
    void Rencontre(bool habits)
    {
        I.etat_boros = 22;
        if (habits) {
            ReincarnePerso(razadori, razadori, "hex");
            AddObjetInventaire(razadori, epee, "");
        }
        Ferme();
        iPort.Messages().ClearLines();
    }
    // The hero in his own clothes on the gangway: boarded, the roof
    // guard stepping out (the hero's state 2).
    void ABord()
    {
        Rencontre(true);
        Port::Mets(razadori, -1500.0f, -2000.0f);
        Pas();
        ASSERT_EQ(I.etat_hero, 2);
    }
    static bool Fondu(const char* nom, bool entree)
    {
        const CEffets* e = CEffets::GetEffectName(nom);
        return (entree ? bfadein : bfadeout) && e != nullptr && e->IsActif(entree ? Idfadein : Idfadeout);
    }
    static std::string Journal()
    {
        const std::vector<std::uint8_t> log = test::ReadFile(host::DataRoot() / "Meridane.log");
        return std::string(log.begin(), log.end());
    }

    Palan iPalan;
    Port& iPort = iPalan.Monde();
    CIM& I = InterfaceMoteur;
};

// ---- Boros ----

TEST_F(Departure, BorosGreetsTheHeroOnceWithin350)
{
    for (const float d : {351.0f, 350.0f}) {
        Port::Mets(razadori, 1500.0f, -d, boros);
        Pas();
        EXPECT_EQ(I.etat_boros, 20) << d;
        EXPECT_FALSE(IsModeDialogue()) << d;
    }
    Port::Mets(razadori, 1500.0f, -349.0f, boros);
    Pas();
    EXPECT_EQ(I.etat_boros, 21);
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_EQ(name_entite_tracker, boros);
    EXPECT_TRUE(IsRepliquePlay(3, 1, 5, 1, 1, 1));
    EXPECT_EQ(ListeAffichee(), (Ints{2}));

    // While it plays, nothing more.
    Pas(3);
    EXPECT_EQ(I.etat_boros, 21);
    FinDuDialogue();
    Pas();
    EXPECT_EQ(I.etat_boros, 22);
    EXPECT_EQ(name_entite_tracker, razadori);

    // Once: still by him, the greeting does not come back.
    Ferme();
    ResetDialoguePlay(3, 1, 5, 1, 1);
    Pas(3);
    EXPECT_EQ(I.etat_boros, 22);
    EXPECT_FALSE(IsModeDialogue());
    EXPECT_FALSE(IsRepliquePlay(3, 1, 5, 1, 1, 1));
}

TEST_F(Departure, BorosOffersTheClothesWhileOnAndHisFateOnlyToTheHeroInHisOwnClothes)
{
    struct Cas {
        bool habits;        // in his own clothes
        bool habitsPris;    // subject 2 (the clothes) taken
        bool menacePrise;   // subject 4 (the threat) taken
        Ints liste;
    };
    const Cas kCas[] = {
        {false, false, false, {2}}, {true, false, false, {2}},   {false, true, false, {}},
        {true, true, false, {3, 4}}, {true, true, true, {3}},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(testing::Message() << c.habits << c.habitsPris << c.menacePrise);
        Rencontre(c.habits);
        if (!c.habits)
            ReincarnePerso(razadori, razadori, "hee");
        for (std::uint8_t d : {2, 3, 4})
            SetSujetOn(3, 1, 5, 1, d);
        if (c.habitsPris)
            SetSujetOff(3, 1, 5, 1, 2);
        if (c.menacePrise)
            SetSujetOff(3, 1, 5, 1, 4);
        Devant(boros);
        Action();
        // A list with nothing in it does not open.
        EXPECT_EQ(IsModeSujet(), !c.liste.empty());
        EXPECT_EQ(ListeAffichee(), c.liste);
        EXPECT_EQ(I.etat_boros, 22);
    }
    // Without the key, or facing away, no list.
    Rencontre(true);
    Devant(boros);
    Pas();
    EXPECT_FALSE(IsModeSujet());
    Port::Mets(razadori, 1500.0f, -80.0f, "pp_01por");
    Action();
    EXPECT_FALSE(IsModeSujet());
}

TEST_F(Departure, BorosIsSentAwayOnceSubjectThreeIsTaken)
{
    Rencontre(true);
    Pas();
    EXPECT_EQ(I.etat_boros, 22) << "subject 3 still on";
    SetSujetOff(3, 1, 5, 1, 3);
    Pas();
    EXPECT_EQ(I.etat_boros, 50);
    EXPECT_EQ(Destination(boros), "pp_09por");
    EXPECT_EQ(Actions(razadori), (Strings{"Reculer 2"}));
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, boros);

    Calme(razadori);
    Pas(2);
    EXPECT_EQ(I.etat_boros, 50) << "on his way";
    EXPECT_TRUE(Actions(razadori).empty()) << "sent once";
    Arrive(boros, "pp_09por");
    Pas();
    EXPECT_EQ(I.etat_boros, 51);
    EXPECT_FALSE(IsActive(boros));
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, razadori);
    Pas(2);
    EXPECT_EQ(I.etat_boros, 51);
}

TEST_F(Departure, BorosThreatenedSitsThenDiesOnceTheThreatIsOver)
{
    struct Cas {
        bool enMain;
        Strings heros;
    };
    for (const Cas& c : {Cas{false, {"Sortir epee 1 MetEnMain p_hex x_epee"}}, Cas{true, {}}}) {
        SCOPED_TRACE(c.enMain);
        Rencontre(true);
        Calme(razadori);
        Calme(boros);
        GoPersoObjetEtat(boros, "pause", true);
        ResetDialoguePlay(3, 1, 5, 1, 4);
        SetSujetOn(3, 1, 5, 1, 4);
        if (c.enMain)
            MetEnMain(razadori, epee, "");
        else
            EnleveEnMain(razadori);

        // The hero's line alone is no threat yet.
        pClassDialogue->GetRepliqueOnly(3, 1, 5, 1, 4, 1)->consult = 1;
        Pas();
        EXPECT_EQ(I.etat_boros, 22);

        pClassDialogue->GetRepliqueOnly(3, 1, 5, 1, 4, 2)->consult = 1;
        Pas();
        EXPECT_EQ(I.etat_boros, 61);
        EXPECT_EQ(Actions(razadori), c.heros);
        EXPECT_EQ(Actions(boros), (Strings{"Assis 1 > p_hex"}));

        // Neither while the talk goes on nor while he sits down.
        Pas();
        EXPECT_EQ(I.etat_boros, 61);
        EXPECT_EQ(Actions(boros).size(), 1u) << "sat once";
        Calme(boros);
        Pas();
        EXPECT_EQ(I.etat_boros, 61) << "subject 4 still on";
        SetSujetOff(3, 1, 5, 1, 4);
        SendPersoObjetCommande(boros, "Assis", 1, false);
        Pas();
        EXPECT_EQ(I.etat_boros, 61) << "still sitting down";
        Calme(boros);
        Calme(razadori);
        Pas();
        EXPECT_EQ(I.etat_boros, 62);
        EXPECT_EQ(Actions(boros), (Strings{"Mort 1 > p_hex"}));
        EXPECT_EQ(Actions(razadori), (Strings{"Combattre 1 > p_bor"}));
        // Played, Boros falls and stays down, killed once.
        ASSERT_TRUE(iPort.Jusqua([] { return GetPersoAnim(boros) == "mort debout2"; }, 30));
        iPort.Frame(5);
        EXPECT_EQ(GetPersoAnim(boros), "mort debout2");
        EXPECT_TRUE(Actions(boros).empty());
        EXPECT_EQ(I.etat_boros, 62);
    }
}

// ---- The clothes ----

TEST_F(Departure, TheClothesAreTakenOnlyOnceBorosToldOfThemAndNotTwice)
{
    struct Cas {
        const char* quoi;
        bool sujetPris;
        std::int32_t etat;
        bool devant;
    };
    const Cas kCas[] = {
        {"before Boros told of them", false, 22, true},
        {"not in front", true, 22, false},
        {"taking them", true, 100, true},
        {"changing", true, 101, true},
        {"told of them", true, 22, true},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.quoi);
        Rencontre(false);
        I.etat_boros = c.etat;
        Calme(razadori);
        StopIa(razadori);
        GoPersoObjetEtat(razadori, "pause", true);
        if (c.sujetPris)
            SetSujetOff(3, 1, 5, 1, 2);
        else
            SetSujetOn(3, 1, 5, 1, 2);
        if (c.devant)
            Devant(habits_razadori);
        else
            Port::Mets(razadori, 800.0f, -2080.0f, "pp_01por");
        const bool prend = c.sujetPris && c.devant && c.etat < 100;
        Action();
        EXPECT_EQ(Actions(razadori), prend ? Strings{"Prendre debout 1 MetEnMain p_hex x_hab"} : Strings{});
        if (c.etat < 100) {
            EXPECT_EQ(I.etat_boros, prend ? 100 : 22);
        }
    }
}

TEST_F(Departure, TheChangeOfClothesStepByStep)
{
    Rencontre(false);
    SetSujetOff(3, 1, 5, 1, 2);
    GoPersoObjetEtat(razadori, "pause", true);
    Devant(habits_razadori);
    Action();
    EXPECT_EQ(I.etat_boros, 100);
    // Asked for twice, queued once.
    EXPECT_EQ(Actions(razadori), (Strings{"Prendre debout 1 MetEnMain p_hex x_hab"}));
    EXPECT_TRUE(GetIa(razadori));

    // 100: the pick-up over, the fade.
    Pas();
    EXPECT_EQ(I.etat_boros, 100) << "picking them up";
    EXPECT_FALSE(bfadein);
    ASSERT_TRUE(iPort.Jusqua([] { return !PossedePersoObjetCommande(razadori); }, 30));
    EXPECT_EQ(AObjetMain(razadori), habits_razadori);
    Pas();
    EXPECT_EQ(I.etat_boros, 101);
    EXPECT_TRUE(Fondu("fondu_in_blanc", true));

    // 101: under it, the hero in his own clothes, the sword in his bag and
    // its sheath on his back.
    Pas(2);
    EXPECT_EQ(I.etat_boros, 101) << "fading";
    EXPECT_EQ(Modele(), "hee");
    Port::FinDesFondus();
    Pas();
    EXPECT_EQ(I.etat_boros, 22);
    EXPECT_EQ(Modele(), "hex");
    EXPECT_EQ(Inventaire(razadori), (Strings{epee}));
    EXPECT_TRUE(AObjetMain(razadori).empty());
    EXPECT_TRUE(IsActive(kEtui));
    EXPECT_EQ(iPort.Scenario().Objet(kEtui).entite_pere, razadori);
    EXPECT_EQ(iPort.Scenario().Objet(kEtui).frame_attache, "etui");
    EXPECT_TRUE(Fondu("fondu_out_blanc", false));
    EXPECT_FALSE(GetIa(razadori));

    // Where they lay, nothing more to take; Boros now offers the rest.
    VidePersoObjetCommande(razadori);
    Port::Mets(razadori, 800.0f, -2080.0f, habits_razadori);
    Action();
    EXPECT_EQ(I.etat_boros, 22);
    EXPECT_TRUE(Actions(razadori).empty());
    Devant(boros);
    Action();
    EXPECT_EQ(ListeAffichee(), (Ints{3, 4}));
}

// ---- The roof guard ----

TEST_F(Departure, TheRoofGuardsSubjectsAtTheKeyWhateverBorosIsAt)
{
    for (const std::int32_t etat : {20, 22, 50, 61, 100}) {
        SCOPED_TRACE(etat);
        Rencontre(true);
        I.etat_boros = etat;
        Devant(garde_toit_port);
        Pas();
        EXPECT_FALSE(IsModeSujet()) << "not without the key";
        Action();
        EXPECT_TRUE(IsModeSujet());
        EXPECT_EQ(ListeAffichee(), (Ints{1, 2}));
        Ferme();
    }
}

// ---- The ship and the horn ----

TEST_F(Departure, TheHeroBoardsOnlyInHisOwnClothesOnTheGangway)
{
    struct Cas {
        bool habits;
        float x;
        bool embarque;
    };
    for (const Cas c : {Cas{false, -1500, false}, Cas{true, -1400, false}, Cas{true, -1549, true}}) {
        SCOPED_TRACE(testing::Message() << c.habits << " " << c.x);
        Rencontre(c.habits);
        if (!c.habits)
            ReincarnePerso(razadori, razadori, "hee");
        I.etat_hero = 0;
        GoCamera(3);
        StopIa(razadori);
        Port::Mets(razadori, c.x, -2000.0f);
        Pas();
        EXPECT_EQ(Lignes(kDepart), c.embarque ? 1u : 0u);
        // The roof guard, free, steps out at once (state 2).
        EXPECT_EQ(I.etat_hero, c.embarque ? 2 : 0);
        EXPECT_EQ(GetNumCamera(), c.embarque ? 10 : 3);
        EXPECT_EQ(GetIa(razadori), c.embarque);
        EXPECT_EQ(Actions(garde_toit_port),
                  c.embarque ? Strings{"Marcher 2 OrientePersoEntite p_gtp p_hex"} : Strings{});
    }
    // Once.
    Pas(3);
    EXPECT_EQ(Lignes(kDepart), 1u);
}

TEST_F(Departure, TheHornBlownCallsTheGiantsAndEndsTheGame)
{
    // 1: the roof guard steps out towards the hero once he is free.
    Rencontre(true);
    I.etat_hero = 1;
    SendPersoObjetCommande(garde_toit_port, "Marcher", 1, false);
    Lock();
    Pas();
    EXPECT_EQ(I.etat_hero, 1) << "busy";
    Calme(garde_toit_port);
    Pas();
    EXPECT_EQ(I.etat_hero, 2);
    EXPECT_EQ(Actions(garde_toit_port), (Strings{"Marcher 2 OrientePersoEntite p_gtp p_hex"}));
    EXPECT_EQ(name_entite_tracker, garde_toit_port);
    EXPECT_EQ(Camera_Lock, 0);

    // 2: then, the horn still whole, he goes for it.
    Pas();
    EXPECT_EQ(I.etat_hero, 2) << "stepping";
    Calme(garde_toit_port);
    Pas();
    EXPECT_EQ(I.etat_hero, 3);
    EXPECT_EQ(Destination(garde_toit_port), corne);

    // 3: there, he blows it.
    Pas();
    EXPECT_EQ(I.etat_hero, 3) << "walking";
    Arrive(garde_toit_port, corne);
    Pas();
    EXPECT_EQ(I.etat_hero, 4);
    EXPECT_EQ(Actions(garde_toit_port).back(), "Souffle corne 1 MetEnMain p_gtp x_coa");

    // 4: once he has, and stands again, the cinematic and the end.
    Pas();
    EXPECT_EQ(I.etat_hero, 4) << "queued";
    Calme(garde_toit_port);
    GoPersoObjetEtat(garde_toit_port, "souffle corne", true);
    Pas();
    EXPECT_EQ(I.etat_hero, 4) << "blowing";
    EXPECT_FALSE(Interface3D_IsStartRequested());
    ASSERT_TRUE(iPort.Jusqua([&] { return I.etat_hero == 5; }, 60));
    EXPECT_EQ(GetPersoAnim(garde_toit_port), "pause");
    EXPECT_TRUE(Interface3D_IsStartRequested());
    EXPECT_NE(Journal().find("nef_0.kvf"), std::string::npos);
    EXPECT_EQ(I.episode, 1);
}

TEST_F(Departure, TheHornIsDecidedOnceTheGuardHasSteppedOut)
{
    struct Cas {
        bool entiere;        // the horn whole when he has stepped out
        bool ecraseeApres;   // crushed while he goes for it
        std::int32_t etat;   // the hero's state after
        std::uint8_t episode;
    };
    for (const Cas c : {Cas{false, false, 0, 2}, Cas{true, true, 4, 1}}) {
        SCOPED_TRACE(c.entiere);
        ABord();
        Calme(garde_toit_port);
        if (!c.entiere) {
            Desactive(corne);
            Active(corne_casse);
        }
        Pas();
        if (c.ecraseeApres) {
            ASSERT_EQ(I.etat_hero, 3);
            Desactive(corne);
            Active(corne_casse);
            Arrive(garde_toit_port, corne);
            Pas();
        }
        EXPECT_EQ(I.etat_hero, c.etat);
        EXPECT_EQ(I.mission, 3);
        EXPECT_EQ(I.episode, c.episode);
        if (c.episode == 2) {
            EXPECT_EQ(I.sequence, 0);
            EXPECT_EQ(I.evenement, 0);
            EXPECT_FALSE(GetIa(razadori));
            EXPECT_TRUE(Destination(garde_toit_port).empty()) << "he does not go for it";
        }
        // Back for the next case.
        I.mission = 3;
        I.episode = 1;
        I.sequence = 5;
        I.evenement = 0;
        I.etat_hero = 0;
        Active(corne);
        Desactive(corne_casse);
        Calme(garde_toit_port);
    }
}

TEST_F(Departure, TheHornIsCrushedWhileItIsWholeAndInFront)
{
    struct Cas {
        const char* quoi;
        bool habits;
        std::int32_t etatHero, etatBoros;
        bool entiere, devant, ecrase;
    };
    const Cas kCas[] = {
        {"in rags, Boros not met", false, 0, 20, true, true, true},
        {"boarded", true, 1, 22, true, true, true},
        {"the guard on his way", true, 3, 51, true, true, true},
        {"taking the clothes", false, 0, 100, true, true, true},
        {"already crushed", true, 0, 22, false, true, false},
        {"facing away", true, 0, 22, true, false, false},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.quoi);
        Rencontre(c.habits);
        if (!c.habits)
            ReincarnePerso(razadori, razadori, "hee");
        I.etat_boros = c.etatBoros;
        I.etat_hero = c.etatHero;
        Calme(razadori);
        Calme(garde_toit_port);
        // The pieces somewhere else until they are put in the horn's place.
        Port::Mets(garde_toit_port, -500.0f, -1500.0f);
        Desactive(corne_casse);
        if (c.entiere)
            Active(corne);
        else
            Desactive(corne);
        if (c.devant)
            Devant(corne);
        else
            Port::Mets(razadori, -800.0f, -1580.0f, "pp_01por");
        Action();
        const Strings file = Actions(razadori);
        EXPECT_EQ(!file.empty() && file.back() == "Ecrase avec pied 1 ActiveDesactive x_coc x_coa", c.ecrase);
    }
}

TEST_F(Departure, TheCrushedHornsPiecesTakeItsPlace)
{
    Rencontre(false);
    Place("t_retour_vide_ordure", corne_casse);
    Devant(corne);
    Action();
    EXPECT_FALSE(IsActive(corne_casse)) << "not before his foot comes down";
    ASSERT_TRUE(iPort.Jusqua([] { return IsActive(corne_casse); }, 30));
    EXPECT_FALSE(IsActive(corne));
    iPort.Frame();
    EXPECT_TRUE(AuSol(corne_casse, -800.0f, -1500.0f));
    EXPECT_EQ(GetPersoAnim(razadori), "pause");
}

// ---- On the game's frame loop ----

#define ETAPE(condition) \
    ASSERT_TRUE(iPort.Jusqua([&] { return (condition); })) << #condition << "\n" << Histoire()

TEST_F(Departure, PlayedOnTheFrameLoopFromTheDuctToEpisodeTwoSavedAndLoaded)
{
    const auto Touche = [&] {
        iPort.Scenario().Step({});
        iPort.Scenario().HoldCommande(CIM::action, iPort.Scenario().Frame());
        iPort.Frame();
    };

    // Out of the duct, the hero meets Boros, who tells him of his clothes.
    iPort.Frame(3);
    EXPECT_EQ(I.etat_boros, 20);
    Port::Mets(razadori, 1500.0f, -300.0f, boros);
    ETAPE(I.etat_boros == 21);
    FinDuDialogue();
    ETAPE(I.etat_boros == 22);
    Ferme();
    SetSujetOff(3, 1, 5, 1, 2);

    // The clothes picked up, then the change under the fade, saved and
    // loaded in the middle of it.
    Devant(habits_razadori);
    Touche();
    ETAPE(I.etat_boros == 101);
    {
        const std::string histoire = Histoire(), bloc = Bloc();
        I.Init();
        ASSERT_TRUE(Charge(bloc));
        I.Mode(CIM::kModeJeu);
        EXPECT_EQ(Histoire(), histoire);
    }
    Port::FinDesFondus();
    ETAPE(I.etat_boros == 22);
    EXPECT_EQ(Modele(), "hex");
    EXPECT_TRUE(PossedeObjet(razadori, epee));

    // The horn crushed underfoot.
    Devant(corne);
    Touche();
    ETAPE(IsActive(corne_casse) && !IsActive(corne));

    // On the gangway: the ship casts off, the guard finds no horn, and
    // episode 2 comes.
    Port::Mets(razadori, -1500.0f, -2000.0f);
    ETAPE(Lignes(kDepart) == 1);
    EXPECT_EQ(GetNumCamera(), 10);
    EXPECT_EQ(I.etat_hero, 2) << "the guard steps out at once";
    ETAPE(I.episode == 2);
    EXPECT_EQ(I.etat_hero, 0);
    EXPECT_EQ(Lignes(kDepart), 1u);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.evenement, 0);
    // The next frame sets Circee's house up (the port's world has none of
    // its places: what the set-up says of them is taken) and the game goes
    // on.
    iPort.Frame();
    iPort.Messages().Take();
    EXPECT_EQ(Lignes("->passage en sequence 1"), 1u);
    EXPECT_EQ(I.episode, 2);
    EXPECT_EQ(I.sequence, 1);
    iPort.Frame(3);
    iPort.Messages().Take();
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(Lignes(kEpisode2), 0u);
    EXPECT_EQ(Journal().find("nef_0.kvf"), std::string::npos);
}

} // namespace
