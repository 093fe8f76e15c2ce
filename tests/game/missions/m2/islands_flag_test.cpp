// The completion flag bool_porteur that Koppeas' push toggles is spent when
// the push is over: after it, the pot set down for the beach cyclops, the
// first cyclops' fall and the pot laid in "MAK" each see the flag their
// own action toggles, and nothing happens before that action ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/tracking.h"
#include "tests/game/missions/m2/islands_world.h"

namespace {

using namespace mission2_test;

struct Attente {
    const char* nom;
    std::function<void(Ile&)> prepare;
    // What the frames wait for (or a number of frames only).
    std::function<bool()> fini;
    std::function<void()> verifie;
};

void PrintTo(const Attente& a, std::ostream* os) { *os << a.nom; }

class AfterThePush : public ::testing::TestWithParam<Attente> {
protected:
    AfterThePush()
    {
        iIle.MiseEnPlace();
        Vide(koppeas);
        LoadDecor("IC1", &I);
        Ile::Arrive(razadori, "t_place_her_pousse");
        Ile::Arrive(koppeas, "t_place_koppeas");
        I.etat_kopeas = 54;
        I.etat_cyclope = 0;
        for (int i = 0; i < 300 && I.etat_kopeas != 56; ++i)
            iIle.Monde().Frame();
    }
    Ile iIle{21};
    CIM& I = InterfaceMoteur;
};

TEST_P(AfterThePush, TheNextWaiterSeesItsOwnActionsEnd)
{
    ASSERT_EQ(I.etat_kopeas, 56);
    EXPECT_EQ(I.bool_porteur, 0) << "the push's flag is spent";
    for (int i = 0; i < 300 && !FileDeLIle(razadori).empty(); ++i)
        iIle.Monde().Frame();
    const Attente& a = GetParam();
    a.prepare(iIle);
    bool fini = false;
    for (int i = 0; i < 600 && !(fini = a.fini ? a.fini() : i == 10); ++i)
        iIle.Monde().Frame();
    EXPECT_TRUE(fini || !a.fini);
    a.verifie();
    EXPECT_EQ(InterfaceMoteur.bool_porteur, 0);
}

void EnMain(const char* objet)
{
    AddObjetInventaire(razadori, objet, "");
    MetEnMain(razadori, objet, "");
    GoPersoObjetEtat(razadori, "pause pot", true);
}

INSTANTIATE_TEST_SUITE_P(
    Waiters, AfterThePush,
    ::testing::Values(
        // The pot by the statue: the cyclops turns to it once it lies there.
        Attente{"PotForTheBeachCyclops",
                [](Ile&) {
                    EnMain("x_epo");
                    InterfaceMoteur.str_statue_en_main = "x_epo";
                    InterfaceMoteur.etat_cyclope = 41;
                    Ile::Arrive(razadori, "t_statue_02");
                },
                [] { return InterfaceMoteur.etat_cyclope == 43; },
                [] {
                    EXPECT_TRUE(IsActive("x_epo"));
                    EXPECT_FALSE(PossedeObjet(razadori, "x_epo")) << "set down before the cyclops turns to it";
                }},
        // The first cyclops' fall ends: it goes, and the camera is free.
        Attente{"FirstCyclopsFall",
                [](Ile& ile) {
                    LoadDecor("IC2", &InterfaceMoteur);
                    Ile::Arrive(razadori, "t_her_depose_poutre");
                    Active(cyclope);
                    Ile::Arrive(cyclope, "t_place_cyclope");
                    OrientePersoEntite(cyclope, "t_oriente_cyclope", 0, true);
                    Desactive("x_arg");
                    Active("x_ar3");
                    InterfaceMoteur.etat_cyclope1 = 1;
                    InterfaceMoteur.gestion_poutre = 9;
                    Lock();
                    ile.Monde().Scenario().HoldCommande(CIM::utiliser, ile.Monde().Scenario().Frame());
                },
                [] { return InterfaceMoteur.gestion_poutre == 12; },
                [] {
                    EXPECT_TRUE(InterfaceMoteur.bool_cyclope1_mort);
                    EXPECT_FALSE(IsActive(cyclope));
                    EXPECT_FALSE(IsActive("x_mcy"));
                    EXPECT_EQ(Camera_Lock, 0);
                }},
        // Into "MAK" with a pot in hand: nothing is set down, and the
        // inventory stays off while he carries it.
        Attente{"NoPhantomPotInMAK",
                [](Ile&) {
                    LoadDecor("MAK", &InterfaceMoteur);
                    Ile::Arrive(razadori, "t_makic101");
                    EnMain("x_epo");
                    InterfaceMoteur.SetCommandeInventaireValide(false);
                },
                nullptr,
                [] {
                    EXPECT_EQ(AObjetMain(razadori), "x_epo");
                    EXPECT_EQ(InterfaceMoteur.configKey[CIM::inventaire].valide, 0);
                }}),
    [](const ::testing::TestParamInfo<Attente>& info) { return std::string(info.param.nom); });

} // namespace
