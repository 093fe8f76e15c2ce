// Episode 2 played on the scenario harness over the demo decors "MON",
// "MAH" and "TME", from the hand-over of episode 1 to the hand-over to
// mission 2, by a scripted player who teleports the hero, presses the keys
// and puts the pieces where the temple wants them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "game/entities/effects.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "game/world/trigger.h"
#include "tests/game/missions/m1/walkthrough_world.h"

namespace {

using namespace walkthrough;

using mission1_test::Bloc;
using mission1_test::Charge;

// The commands the episode queues.
const char* const kCommandes2[] = {
    "Prendre sol",      "Prendre debout",  "Prendre mosaique haut", "Prendre mosaique bas", "D\xe9poser qc tr\xe8s haut",
    "D\xe9poser qc haut", "D\xe9poser qc bas", "Ranger trousse",     "Rentrer epee",          "Prendre trousse",
    "Montre",           "Combattre",       "Prendre potion Hakeus", "Boire potion hakeus fin", "Prendre diamant Hakeus",
    "Se lever",         "Agoniser",        "Emporter avant",     "Emporter droite",       "Emporter gauche",
    "S'envoler",        "Repos",           "Flotte +x",          "Flotte -x",             "Flotte +y",
    "Flotte -y",        "Flotte +z",       "Flotte -z",          "Ouvre",                 "Ferme",
    "Ferme doucement",  "Gogogo",          "Action",
};

// The episode's own state in one line.
std::string Etat2()
{
    const CIM& m = InterfaceMoteur;
    std::ostringstream s;
    s << Etat() << "\n  evenement " << int(m.evenement) << " hakeus " << m.comportement_hakeus << " fresque "
      << m.prendrepose_mosaique_fresque << " ouverture " << m.ouverture_porte_vents << " table "
      << m.statue_sur_table_vents << " main " << AObjetMain(razadori) << " anim " << GetPersoAnim(razadori)
      << " missionComplete " << m.missionComplete;
    return s.str();
}

// The centre of a trigger on the ground.
V3 Centre(const std::string& trigger)
{
    const V3 c = Position(trigger).first;
    return V3(c[0], 0.0f, c[2]);
}

// The hero turns to face the point, as a finished turn leaves him (the
// figures face their body's +z).
void Regarde(const V3& point)
{
    CPerso& h = *IsPerso(razadori);
    const V3 at = h.GetPivotPrincipal()->Translation(Vezaziz::C3DFrame::World());
    const V3 vers(point[0] - at[0], 0.0f, point[2] - at[2]);
    const Vezaziz::CQuaternion q(vers, V3(0.0f, -1.0f, 0.0f));
    h.GetPivotPrincipal()->Rotation(Vezaziz::C3DFrame::World(), Vezaziz::Unit(q));
}

class Episode2Walkthrough : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!iMonde.Ouvre())
            GTEST_SKIP() << "the demo data is not built";
        // The effects the episode starts, on no frame of the harness's types.
        for (const char* effet : {"porte_des_vents_fort", "porte_des_vents_fin", "mao"})
            test::WriteFile(host::DataRoot() / "Scripts" / (std::string(effet) + ".eff"),
                            std::string(effet) + " = OBJET\n");
    }

    // Episode 1's set-up builds the cast; its last sequence then hands over.
    void FinEpisode1()
    {
        ASSERT_TRUE(iMonde.Jusqua([] { return InterfaceMoteur.episode == 1 && InterfaceMoteur.sequence == 1; }))
            << Etat2();
        CIM& I = InterfaceMoteur;
        I.episode = 2;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = 11;
    }

    // The set-up of episode 2 up to its first decor.
    void MiseEnPlace()
    {
        FinEpisode1();
        ASSERT_TRUE(Jusqua([] { return InterfaceMoteur.evenement == 1; })) << Etat2();
        // The fade-in runs its course.
        if (bfadein)
            CEffets::GetEffectName("fondu_in_noir")->Stop(Idfadein);
        ASSERT_TRUE(Jusqua([] { return InterfaceMoteur.sequence == 1; })) << Etat2();
        EXPECT_EQ(InterfaceMoteur.decors, "MON");
    }

    // The automaton state a scene waits for plays for a while, then the
    // character rests: the harness's types have none of the model's own.
    static void Joue(const std::string& perso, const std::string& etat, int longueur = 20)
    {
        CType& type = *IsPerso(perso)->GetType();
        motiontest::State(type, etat, longueur).Erase(0);
        motiontest::Edge(type, etat, "", "pause");
        GoPersoObjetEtat(perso, etat, true);
    }

    // A queued command leads into the state the scene waits for.
    static void Enchaine(const std::string& ent, const std::string& commande, const std::string& etat)
    {
        CType& type = IsPerso(ent) != nullptr ? *IsPerso(ent)->GetType() : *IsObjet(ent)->GetType();
        motiontest::Edge(type, "pause", commande, commande);
        motiontest::State(type, commande).Erase(0);
        motiontest::Edge(type, commande, "", etat);
        motiontest::State(type, etat, 20).Erase(0);
        motiontest::Edge(type, etat, "", "pause");
    }

    // The rest positions the episode sets by name, on every object's type
    // (a type is built again when its object comes back into view).
    // The episode's commands, played from "pause" in a frame, on every
    // character's and object's type.
    static void Etats()
    {
        const auto ajoute = [](CType& type) {
            CStateAutomata& automate = type.GetCStateAutomata();
            for (const char* etat : {"tombe stop", "start", "closed", "parle en agonisant"})
                if (automate.Find(etat) == automate.End())
                    motiontest::Edge(type, etat, "", etat);
            for (const char* commande : kCommandes2) {
                if (automate.Find(commande) != automate.End())
                    continue;
                motiontest::Edge(type, "pause", commande, commande);
                motiontest::Edge(type, commande, "", "pause");
            }
        };
        for (CObjet* o = liste_objet != nullptr ? liste_objet->GetFirst() : nullptr; o != nullptr; o = o->GetNext())
            if (CType* type = o->GetType())
                ajoute(*type);
        for (CPerso* p = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; p != nullptr; p = p->GetNext())
            if (CType* type = p->GetType())
                ajoute(*type);
    }

    // Frames until the condition holds; false after the limit.
    bool Jusqua(const std::function<bool()>& condition, int limite = 4000)
    {
        for (int i = 0; i < limite; ++i) {
            if (condition())
                return true;
            Etats();
            iMonde.Frame();
        }
        return condition();
    }

    Monde iMonde;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << Etat2()

// Each entry trigger of a pillar puts the hero a step past the exit, and
// each exit a step past the entry: out of both, so he is not sent back.
TEST_F(Episode2Walkthrough, ThePillarsOfTheTempleLetTheHeroOutOfBothTriggers)
{
    Monde& m = iMonde;
    CIM& I = InterfaceMoteur;
    MiseEnPlace();
    I.sequence = 2;
    I.evenement = 0;
    m.Mets(1500.0f, 0.0f);
    ETAPE(I.decors == "TME");
    for (int i = 1; i <= 6; ++i) {
        const std::string n = "0" + std::to_string(i);
        SCOPED_TRACE(n);
        const std::string entree = "t_pilierentree" + n, sortie = "t_piliersortie" + n;
        const V3 e = Centre(entree), s = Centre(sortie);
        m.Mets(e[0], e[2]);
        ASSERT_TRUE(DansTrigger(entree, razadori));
        m.Frame();
        const V3 apres = Position(razadori).first;
        EXPECT_FALSE(DansTrigger(sortie, razadori) || DansTrigger(entree, razadori));
        // South of the exit, on his feet.
        EXPECT_NEAR(apres[2], s[2] - 150.0f, 1.0f);
        EXPECT_NEAR(apres[0], s[0], 1.0f);
        m.Frame();
        EXPECT_NEAR(Position(razadori).first[2], apres[2], 1.0f) << "he stays where he came out";

        m.Mets(s[0], s[2]);
        ASSERT_TRUE(DansTrigger(sortie, razadori));
        m.Frame();
        EXPECT_FALSE(DansTrigger(sortie, razadori) || DansTrigger(entree, razadori));
        EXPECT_NEAR(Position(razadori).first[2], e[2] + 150.0f, 1.0f);
    }
}

TEST_F(Episode2Walkthrough, FromTheMountainToTheHandOverToMission2)
{
    Monde& m = iMonde;
    CIM& I = InterfaceMoteur;
    MiseEnPlace();
    EXPECT_TRUE(PossedeObjet(razadori, epee));

    // Koppeas walks the hero up the mountain, speaks and goes.
    ETAPE(I.evenement == 3);
    ASSERT_TRUE(m.SansDialogue()) << Etat2();
    ETAPE(I.sequence == 2);
    ETAPE(!IsActive(koppeas));

    // The petal, on the mountain's terrace.
    const V3 petales = Centre("t_petales");
    m.Mets(petales[0], petales[2]);
    ASSERT_TRUE(DansTrigger("t_petales", razadori));
    m.Appuie(CIM::action);
    ETAPE(PossedeObjet(razadori, "x_pet"));

    // Into Hakeus's house.
    m.Mets(-605.0f, 940.0f);
    ETAPE(I.decors == "MAH");
    m.Frame();
    const V3 vieux = Position(hakeus).first;
    m.Mets(vieux[0], vieux[2] - 200.0f);
    Regarde(vieux);
    ASSERT_TRUE(IsDevant(razadori, hakeus, 30, 260)) << Etat2();
    m.Appuie(CIM::action);
    ASSERT_TRUE(m.SansDialogue()) << Etat2();
    ETAPE(I.comportement_hakeus == 1);
    // Hakeus gets up, prepares and drinks the potion, and sits again.
    for (const char* anim : {"prepare potion", "boire potion", "reprend canne", "s'assoire"}) {
        const int32_t avant = I.comportement_hakeus;
        Joue(hakeus, anim);
        ETAPE(I.comportement_hakeus == avant + 1);
    }
    EXPECT_EQ(I.comportement_hakeus, 5);

    // The hero drinks the cup Hakeus put down, has his vision, and hears
    // Hakeus's last words.
    Enchaine(razadori, "Prendre potion Hakeus", "boire potion hakeus");
    Enchaine(razadori, "Boire potion hakeus fin", "prendre diamant hakeus 2");
    const V3 coupe = Position("x_coh").first;
    m.Mets(coupe[0], coupe[2] - 100.0f);
    Regarde(coupe);
    ASSERT_TRUE(IsDevant(razadori, "x_coh", 20, 125)) << Etat2();
    m.Appuie(CIM::action);
    ETAPE(I.comportement_hakeus == 10);
    EXPECT_TRUE(IsActive("x_dia"));
    ASSERT_TRUE(m.SansDialogue()) << Etat2();
    ETAPE(I.comportement_hakeus == 11);
    ASSERT_TRUE(m.SansDialogue()) << Etat2();
    ETAPE(I.comportement_hakeus == 15);

    // The diamond he leaves.
    Enchaine(razadori, "Prendre diamant Hakeus", "prendre diamant hakeus 2");
    const V3 diamant = Position("x_dia").first;
    m.Mets(diamant[0], diamant[2] - 100.0f);
    Regarde(diamant);
    ASSERT_TRUE(IsDevant(razadori, "x_dia", 60, 150)) << Etat2();
    m.Appuie(CIM::action);
    ETAPE(I.comportement_hakeus == 17);
    ETAPE(PossedeObjet(razadori, "x_dia"));

    // Back on the mountain, and on into the temple.
    m.Mets(0.0f, -495.0f);
    ETAPE(I.decors == "MON");
    m.Mets(1500.0f, 0.0f);
    ETAPE(I.decors == "TME");
    ETAPE(I.etat_hero == 1);

    // The pieces of the fresco, each from in front of it; the two that hang
    // highest are out of reach of the harness's hero, whose pivot is on the
    // ground.
    const auto Libre = [] { return !PossedePersoObjetCommande(razadori); };
    const auto Atteint = [](int n) { return n != 3 && n != 10; };
    for (int essai = 0; essai < 24; ++essai) {
        int n = 1;
        while (n <= 12 && (!Atteint(n) || PossedeObjet(razadori, "x_mo" + std::to_string(n))))
            ++n;
        if (n > 12)
            break;
        const V3 piece = Position("x_mo" + std::to_string(n)).first;
        m.Mets(piece[0] - 50.0f, piece[2]);
        Regarde(piece);
        m.Frame();
        m.Appuie(CIM::action);
        Jusqua([&] { return I.prendrepose_mosaique_fresque == 0 && Libre(); }, 60);
    }
    for (int n = 1; n <= 12; ++n)
        ASSERT_EQ(PossedeObjet(razadori, "x_mo" + std::to_string(n)), Atteint(n)) << n << "\n" << Etat2();

    // The pieces into the sockets of the door of the winds: a wrong one
    // first, taken back, then the six right ones.
    const auto Met = [&](const char* piece, const char* zone, const char* face) {
        const V3 z = Centre(zone);
        m.Mets(z[0], z[2]);
        Regarde(Centre(face));
        ASSERT_TRUE(MetEnMain(razadori, piece, ""));
        m.Appuie(CIM::utiliser);
        ETAPE(Libre() && !PossedeObjet(razadori, piece));
    };
    Met("x_mo2", "t_porte_vents_milieu", "t_oriente_porte_vents_milieu");
    EXPECT_EQ(I.porte_vents[3], "x_mo2");
    m.Frame();
    m.Appuie(CIM::action);
    ETAPE(Libre() && PossedeObjet(razadori, "x_mo2") && I.porte_vents[3].empty());
    Met("x_mo1", "t_porte_vents_milieu", "t_oriente_porte_vents_milieu");
    Met("x_mo4", "t_porte_vents_milieu", "t_oriente_porte_vents_milieu");
    Met("x_mo5", "t_porte_vents_mil_droite", "t_oriente_porte_vents_droite");
    Met("x_mo7", "t_porte_vents_droite", "t_oriente_porte_vents_droite");
    Met("x_mo9", "t_porte_vents_gauche", "t_oriente_porte_vents_gauche");
    EXPECT_EQ(I.ouverture_porte_vents, 0);
    Met("x_mo11", "t_porte_vents_mil_gauche", "t_oriente_porte_vents_gauche");
    EXPECT_EQ(I.ouverture_porte_vents, 1);

    // Saved and loaded here, the story goes on from the same variables.
    const std::string avant = Bloc();
    InterfaceMoteur.Init();
    ASSERT_TRUE(Charge(avant));
    EXPECT_EQ(Bloc(), avant);
    EXPECT_EQ(I.ouverture_porte_vents, 1);
    EXPECT_EQ(I.porte_vents[0], "x_mo4");
    EXPECT_EQ(I.comportement_hakeus, 17);
    EXPECT_EQ(I.missionComplete, 11);

    // The petal let go at the round stone raises the island of Eole.
    ASSERT_TRUE(MetEnMain(razadori, "x_pet", ""));
    const V3 pierre = Position("x_dr1").first;
    m.Mets(pierre[0], pierre[2] - 300.0f);
    Regarde(pierre);
    m.Appuie(CIM::utiliser);
    ETAPE(I.etat_hero == 3);
    ETAPE(I.etat_hero == 10);
    EXPECT_TRUE(IsActive("x_ile"));
    ETAPE(I.etat_hero == 12);

    // The diamond shown at the door of the winds opens it.
    ASSERT_TRUE(MetEnMain(razadori, "x_dia", ""));
    const V3 milieu = Centre("t_porte_vents_milieu");
    m.Mets(milieu[0], milieu[2]);
    Regarde(Centre("t_oriente_porte_vents_milieu"));
    ETAPE(I.ouverture_porte_vents == 2);
    EXPECT_FALSE(IsActive("x_col_porte_vents"));
    ETAPE(Libre());
    m.Frame(2);
    for (const char* piece : {"x_mo1", "x_mo4", "x_mo5", "x_mo7", "x_mo9", "x_mo11", "x_mo2"})
        EXPECT_FALSE(PossedeObjet(razadori, piece)) << piece;

    // The statuettes of the island, taken one after the other in the
    // island's order, up to the one that lets the hero through.
    const V3 ile = Position("x_ile").first;
    for (const char* statue : {"x_sv2", "x_sv6", "x_sv4", "x_sv3", "x_sv1"}) {
        m.Mets(ile[0], ile[2] - 100.0f);
        Regarde(ile);
        m.Frame();
        m.Appuie(CIM::action);
        ETAPE(PossedeObjet(razadori, statue) && Libre());
    }

    // On the table of the winds: the sixth opens the door of Eole, the
    // first, set in its place, lets the hero walk out.
    Enchaine("x_peo", "Ouvre", "opened");
    Enchaine("x_peo", "Ferme doucement", "closed");
    const V3 table = Centre("t_placement_tablevent");
    const auto Pose = [&](const char* statue) {
        ASSERT_TRUE(MetEnMain(razadori, statue, ""));
        m.Mets(table[0], table[2] - 100.0f);
        Regarde(table);
        m.Frame();
        m.Appuie(CIM::utiliser);
        ETAPE(I.statue_sur_table_vents == statue && Libre() && !I.bool_fin_place_statue);
        m.Frame(2);
    };
    Pose("x_sv6");
    ETAPE(GetObjetAnim("x_peo") == "opened" || GetObjetAnim("x_peo") == "opened stand");
    m.Mets(table[0], table[2] - 100.0f);
    Regarde(table);
    m.Frame();
    m.Appuie(CIM::action);
    ETAPE(PossedeObjet(razadori, "x_sv6") && Libre());
    EXPECT_TRUE(I.statue_sur_table_vents.empty());
    Pose("x_sv1");

    // Through the door of Eole, into mission 2.
    const V3 porte = Centre("t_passe_porte_eole");
    m.Mets(porte[0], porte[2]);
    ETAPE(I.sequence == 3);
    ETAPE(I.mission == 2);
    EXPECT_EQ(I.missionComplete, 12);
    EXPECT_EQ(I.episode, 1);
    EXPECT_EQ(I.GameOver, 0);
    CPerso& heros = *IsPerso(razadori);
    ASSERT_EQ(heros.GetInventaire().size(), 1u);
    EXPECT_EQ(heros.GetInventaire().front()->GetName(), epee);
}

} // namespace

