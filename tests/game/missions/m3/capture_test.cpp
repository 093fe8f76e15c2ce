// Sequence 4 of episode 1, its first event: the hero captured before the
// throne of the Lestrygons' gaol "GEO", Boros and Merops speaking, two
// Lestrygons walking up to him, and under a white fade the hero in his
// rags in the kitchen beside Hippomion. Each step run through the
// episode's frame, then the capture played on the game's frame loop with
// a save and a load in the middle, into the captivity's first day.
//
// The walks are not played: the harness's figures walk on the spot, and
// a test puts each walker where it was sent (see port_world.h for the
// gaol's ground).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/tracking.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m3/hoist_world.h"

namespace {

using namespace hoist_test;
using Strings = std::vector<std::string>;

const std::string kGoutte = "x_goutte";
const std::string kLumiere = "lum";
// What the game said while the captivity was not built.
const std::string kCaptivite = "La captivit\xe9 (s\xe9quence 4, \xe9v\xe9nement 2) de l'\xe9pisode 1 de la mission 3 "
                               "n'est pas disponible : fin de la partie";

bool LumiereAllumee()
{
    const CEffets* e = CEffets::GetEffectName(kLumiere);
    return e != nullptr && e->IsActif();
}

// The gaol as sequence 3 leaves it for the capture: the story at sequence
// 4, event 1, step 0, day 0. Whatever the capture sets up stands
// otherwise: the hero by the door with his AI off, his commands of the
// inventory off, the camera on the entrance guard; Boros away from his
// origin, Merops off in the room mission 2 left him in; the drop on.
class Capture : public ::testing::Test {
protected:
    Capture()
    {
        iPort.MiseEnPlace();
        LoadDecor("GEO", &I);
        I.sequence = 4;
        I.evenement = 1;
        I.etat_anthipathes = 0;
        I.jour = 0;
        Port::Mets(razadori, 0.0f, 0.0f, "t_her_trone");
        StopIa(razadori);
        I.SetCommandeInventaireValide(false);
        Track(lestrygon8_geole);
        Port::Mets(boros, 3000.0f, 3000.0f);
        Desactive(merops);
        ReplaceOrigine(kGoutte);
        Active(kGoutte);
        // The world's one "t_bor" is the port's: here it stands in the
        // gaol, where it keeps its place.
        CTrigger* bor = IsTrigger("t_bor");
        bor->SetNameDecor("GEO");
        bor->SetPresent(true);
        iPort.Messages().ClearLines();
    }

    void Pas(int n = 1) { iPort.Pas(n); }
    std::int32_t& Etape() { return I.etat_anthipathes; }
    std::size_t Lignes(const std::string& ligne) { return mission3_test::Lignes(iPort.Messages(), ligne); }
    // The walks ordered by the next frame.
    Strings MarchesDuPas()
    {
        iPort.Messages().ClearLines();
        Pas();
        return Marches(iPort.Messages());
    }
    static bool FonduBlanc()
    {
        const CEffets* e = CEffets::GetEffectName("fondu_in_blanc");
        return bfadein && e != nullptr && e->IsActif(Idfadein);
    }

    Palan iPalan;
    Port& iPort = iPalan.Monde();
    CIM& I = InterfaceMoteur;
};

// ---- Step by step ----

TEST_F(Capture, FromTheThroneToTheKitchenStepByStep)
{
    ASSERT_STREQ(IsPerso(razadori)->GetTypeName(), "hex");
    ASSERT_FALSE(IsActive(merops));

    // 0: the places before the throne.
    Pas();
    EXPECT_EQ(Etape(), 1);
    EXPECT_FALSE(IsActive(kGoutte));
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_LT(Distance("t_her_trone", razadori), 10.0f);
    EXPECT_TRUE(IsActive(boros));
    EXPECT_TRUE(AuSol(boros, 500.0f, 500.0f)) << "his origin in the gaol";
    EXPECT_TRUE(IsActive(merops));
    EXPECT_TRUE(AuSol(merops, 500.0f, 500.0f));
    EXPECT_EQ(IsPerso(merops)->GetNameDecor(), "GEO");
    EXPECT_FALSE(IsModeDialogue());

    // 1: Merops off again, the first dialogue.
    Pas();
    EXPECT_EQ(Etape(), 2);
    EXPECT_FALSE(IsActive(merops));
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_TRUE(IsRepliquePlay(3, 1, 4, 1, 1, 1));

    // 2 to 4: each dialogue waits for the one before.
    for (const std::int32_t etape : {2, 3, 4}) {
        ASSERT_EQ(Etape(), etape);
        FinDuDialogue();
        Pas();
    }
    EXPECT_EQ(Etape(), 5);
    EXPECT_FALSE(IsModeDialogue());
    EXPECT_FALSE(IsRepliquePlay(3, 1, 4, 1, 3, 2)) << "the third dialogue's first line plays alone";

    // 5: Boros' light, Merops where Boros stood, Boros aside.
    Port::Mets(boros, 300.0f, 700.0f);
    EXPECT_FALSE(LumiereAllumee());
    Pas();
    EXPECT_EQ(Etape(), 6);
    EXPECT_TRUE(LumiereAllumee());
    EXPECT_TRUE(IsActive(merops));
    EXPECT_TRUE(AuSol(merops, 300.0f, 700.0f));
    EXPECT_LT(Distance("t_bor", boros), 10.0f);
    EXPECT_EQ(I.etat_boros, 20);
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_TRUE(IsRepliquePlay(3, 1, 4, 1, 3, 2));
    EXPECT_EQ(pClassDialogue->pDialogueCour, nullptr) << "that line alone";

    // 6, 7, 11: the last dialogues, then the two Lestrygons sent to the
    // hero.
    FinDuDialogue();
    Pas();
    EXPECT_EQ(Etape(), 7);
    EXPECT_TRUE(IsRepliquePlay(3, 1, 4, 1, 4, 1));
    FinDuDialogue();
    Pas();
    EXPECT_EQ(Etape(), 11);
    EXPECT_TRUE(IsRepliquePlay(3, 1, 4, 1, 5, 1));
    FinDuDialogue();
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_le08 p_hex Marcher 150 1 0", "p_le103 p_hex Marcher 150 1 0"}));
    EXPECT_EQ(Etape(), 12);
    for (const std::string* l : {&lestrygon8_geole, &lestrygon3_geole})
        EXPECT_EQ(Destination(*l), razadori) << *l;
    EXPECT_FALSE(bfadein);

    // 12: once both stand by him, the white fade.
    Arrive(lestrygon8_geole, razadori);
    Arrive(lestrygon3_geole, razadori);
    Pas();
    EXPECT_EQ(Etape(), 13);
    EXPECT_TRUE(FonduBlanc());

    // 13: after the fade, the hero in his rags in the kitchen beside
    // Hippomion; Merops gone.
    Active(merops);
    Port::FinDesFondus();
    Pas();
    EXPECT_EQ(Etape(), 14);
    EXPECT_STREQ(IsPerso(razadori)->GetTypeName(), "hee");
    EXPECT_EQ(IsPerso(razadori)->GetName(), razadori);
    EXPECT_EQ(IsPerso("p_hee"), nullptr);
    for (const int commande : {CIM::epee, CIM::inventaire, CIM::enleve_en_main})
        EXPECT_NE(I.configKey[commande].valide, 0) << commande;
    EXPECT_LT(Distance("t_her_cuisine", razadori), 10.0f);
    EXPECT_LT(Distance("t_hip_cuisine", hippomion), 10.0f);
    EXPECT_FALSE(IsActive(merops));
    EXPECT_TRUE(GetIa(razadori)) << "until the next step";

    // 14: the captivity from its day 0.
    Pas();
    EXPECT_EQ(Etape(), 15);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(I.sequence, 4);
    EXPECT_EQ(I.evenement, 2);
    EXPECT_EQ(I.jour, 0);
    EXPECT_FALSE(Interface3D_IsStartRequested()) << "the captivity runs from the next frame";
}

TEST_F(Capture, TheDialogueStepsWaitWhileAnyDialogueRunsThenStartTheirOwn)
{
    struct Cas {
        std::int32_t etape, suivante;
        std::uint8_t dialogue, ligne;  // what then plays (0: nothing)
        bool seule;                    // that line alone, not its dialogue
        bool marches;                  // the Lestrygons are sent
    };
    const Cas kCas[] = {
        {2, 3, 2, 1, false, false}, {3, 4, 3, 1, true, false},  {4, 5, 0, 0, false, false},
        {6, 7, 4, 1, false, false}, {7, 11, 5, 1, false, false}, {11, 12, 0, 0, false, true},
    };
    for (const Cas& c : kCas) {
        for (std::uint8_t d = 1; d <= 5; ++d)
            for (std::uint8_t r = 1; r <= 2; ++r)
                if (SReplique* l = pClassDialogue->GetRepliqueOnly(3, 1, 4, 1, d, r))
                    l->consult = 0;
        Etape() = c.etape;
        // Someone else's dialogue holds the step too.
        ASSERT_TRUE(AfficheDialogue(3, 1, 3, 2, 1, true)) << c.etape;
        const std::string avant = Histoire();
        EXPECT_TRUE(MarchesDuPas().empty()) << c.etape;
        Pas(2);
        EXPECT_EQ(Histoire(), avant) << c.etape;
        for (std::uint8_t d = 1; d <= 5; ++d)
            EXPECT_FALSE(IsDialoguePlay(3, 1, 4, 1, d)) << c.etape << " " << int(d);
        FinDuDialogue();
        const Strings marches = MarchesDuPas();
        EXPECT_EQ(Etape(), c.suivante) << c.etape;
        EXPECT_EQ(!marches.empty(), c.marches) << c.etape;
        EXPECT_EQ(IsModeDialogue(), c.dialogue != 0) << c.etape;
        if (c.dialogue != 0) {
            EXPECT_TRUE(IsRepliquePlay(3, 1, 4, 1, c.dialogue, c.ligne)) << c.etape;
            EXPECT_EQ(pClassDialogue->pDialogueCour == nullptr, c.seule) << c.etape;
        }
        FinDuDialogue();
        for (const std::string* l : {&lestrygon8_geole, &lestrygon3_geole})
            StopPerso(*l);
    }
}

TEST_F(Capture, TheFadeWaitsUntilBothLestrygonsHaveStopped)
{
    struct Cas {
        bool le08, le103;  // still walking
    };
    for (const Cas c : {Cas{true, true}, Cas{true, false}, Cas{false, true}, Cas{false, false}}) {
        Etape() = 12;
        bfadein = false;
        for (const auto& [l, marche] : {std::pair<const std::string*, bool>{&lestrygon8_geole, c.le08},
                                        {&lestrygon3_geole, c.le103}}) {
            Port::Mets(*l, 0.0f, 0.0f);
            if (marche)
                VaPretEntite(*l, "t_her_trone", false, "Marcher", 150.0f, 150.0f, razadori, true, false, false);
            else
                StopPerso(*l);
        }
        const bool suite = !c.le08 && !c.le103;
        Pas(3);
        EXPECT_EQ(Etape(), suite ? 13 : 12) << c.le08 << c.le103;
        EXPECT_EQ(FonduBlanc(), suite) << c.le08 << c.le103;
        Port::FinDesFondus();
    }
}

TEST_F(Capture, TheKitchenWaitsForTheWhiteFadeOrGoesOnWithoutOne)
{
    enum Fondu { enCours, fini, aucun };
    struct Cas {
        const char* quoi;
        Fondu fondu;
        bool suite;
    };
    for (const Cas c : {Cas{"fading", enCours, false}, Cas{"faded", fini, true},
                        Cas{"no fade, as a saved game has it", aucun, true}}) {
        I.evenement = 1;
        Etape() = 13;
        ReincarnePerso(razadori, razadori, "hex");
        Port::Mets(razadori, 0.0f, 0.0f);
        FadeIn(0);
        if (c.fondu == fini)
            Port::FinDesFondus();
        else if (c.fondu == aucun)
            bfadein = false;
        Pas();
        if (!c.suite)
            Pas(2);
        EXPECT_EQ(Etape(), c.suite ? 14 : 13) << c.quoi;
        EXPECT_STREQ(IsPerso(razadori)->GetTypeName(), c.suite ? "hee" : "hex") << c.quoi;
        EXPECT_EQ(Distance("t_her_cuisine", razadori) < 10.0f, c.suite) << c.quoi;
        Port::FinDesFondus();
    }
}

TEST_F(Capture, OtherEventsAndStepsDoNothing)
{
    struct Cas {
        std::uint8_t evenement;
        std::int32_t etape;
    };
    // Step 0 would set everything up; 8 to 10 and 15 onwards are no steps.
    const Cas kCas[] = {{0, 0}, {3, 0}, {7, 1}, {255, 12}, {1, 8}, {1, 9}, {1, 10}, {1, 15}, {1, 16}, {1, -1}};
    for (const Cas c : kCas) {
        I.evenement = c.evenement;
        Etape() = c.etape;
        const std::string avant = Histoire();
        iPort.Messages().ClearLines();
        Pas(3);
        EXPECT_EQ(Histoire(), avant) << int(c.evenement) << " " << c.etape;
        EXPECT_TRUE(iPort.Messages().Lines().empty()) << int(c.evenement) << " " << c.etape;
        EXPECT_TRUE(IsActive(kGoutte)) << int(c.evenement) << " " << c.etape;
        EXPECT_FALSE(IsActive(merops)) << int(c.evenement) << " " << c.etape;
        EXPECT_FALSE(GetIa(razadori)) << int(c.evenement) << " " << c.etape;
        EXPECT_FALSE(IsModeDialogue()) << int(c.evenement) << " " << c.etape;
    }
    EXPECT_FALSE(Interface3D_IsStartRequested());
}

// ---- On the game's frame loop ----

#define ETAPE(condition) \
    ASSERT_TRUE(iPort.Jusqua([&] { return (condition); })) << #condition << "\n" << Histoire()

TEST_F(Capture, PlayedOnTheFrameLoopSavedAndLoadedInTheMiddleIntoTheFirstDayOfCaptivity)
{
    ETAPE(Etape() == 2);
    // The gaol lights its torches, an effect this world does not have.
    iPort.Messages().Expect("CEffetsScriptLexico() :");
    EXPECT_LT(Distance("t_her_trone", razadori), 10.0f);
    for (int n = 0; n < 3; ++n) {
        ETAPE(IsModeDialogue());
        FinDuDialogue();
    }
    ETAPE(Etape() == 6);
    EXPECT_EQ(I.etat_boros, 20);

    // Saved and loaded while Merops speaks: the story goes on as it stood,
    // in the dialogue's mode.
    {
        const std::string histoire = Histoire(), bloc = Bloc();
        I.Init();
        ASSERT_TRUE(Charge(bloc));
        EXPECT_EQ(Histoire(), histoire);
        EXPECT_EQ(Bloc(), bloc);
        EXPECT_TRUE(IsModeDialogue());
    }

    for (int n = 0; n < 3; ++n) {
        ETAPE(IsModeDialogue());
        FinDuDialogue();
    }
    ETAPE(Etape() == 12);
    Arrive(lestrygon8_geole, razadori);
    Arrive(lestrygon3_geole, razadori);
    ETAPE(Etape() == 13);
    EXPECT_TRUE(bfadein);

    // Saved and loaded under the fade, which the saved game does not keep:
    // the story comes back as it stood, and the kitchen follows.
    {
        const std::string histoire = Histoire(), bloc = Bloc();
        I.Init();
        Port::FinDesFondus();
        bfadein = false;
        ASSERT_TRUE(Charge(bloc));
        I.Mode(CIM::kModeJeu);
        EXPECT_EQ(Histoire(), histoire);
    }
    ETAPE(I.evenement == 2);
    EXPECT_EQ(I.sequence, 4);
    EXPECT_EQ(I.jour, 0);
    EXPECT_EQ(Etape(), 15);
    EXPECT_STREQ(IsPerso(razadori)->GetTypeName(), "hee");
    EXPECT_LT(Distance("t_her_cuisine", razadori), 10.0f);
    EXPECT_LT(Distance("t_hip_cuisine", hippomion), 10.0f);
    EXPECT_FALSE(GetIa(razadori));

    // The captivity's next frame sets up its first day: Hippomion's
    // greeting with the day's subjects, the night's two choices held back,
    // the west room's guard and the prisoners' guard at their day places.
    iPort.Frame();
    EXPECT_EQ(I.jour, 1);
    EXPECT_EQ(I.passage_jour, 0);
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_TRUE(IsRepliquePlay(3, 1, 4, 2, 1, 1));
    EXPECT_TRUE(IsModeSujet()) << "the subjects follow the greeting";
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_LT(Distance("pp_11geo", lestrygon4_geole), 10.0f);
    EXPECT_LT(Distance("pp_23geo", lestrygon6_geole), 10.0f);
    EXPECT_FALSE(GetIa(razadori));
    iPort.Frame(3);
    EXPECT_EQ(I.jour, 1);
    EXPECT_EQ(I.sequence, 4);
    EXPECT_EQ(I.evenement, 2);
    EXPECT_EQ(Lignes(kCaptivite), 0u);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(I.GameOver, 0);
}

} // namespace
