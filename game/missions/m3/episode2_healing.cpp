// Sequence 4 of episode 2: Circee drinks the phial the pig brought her,
// stands up and, once her healing words are over, gives the pig its human
// shape back, with its sword and sheath; she explains what comes next and
// gives her gifts, and the hero walks to his ship.
#include "game/entities/effects.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_zup.h"

namespace m3e2 {

namespace {

constexpr std::int32_t kParoleDeGuerison = 311;
const std::string kEtui = "x_epe_etui";

void RendLaFormeHumaine(CInterfaceMoteur* I)
{
    I->SetCommandeInventaireValide(1);
    if (CEffets* lumiere = CEffets::GetEffectName("lum"))
        lumiere->Start(razadoriCochon, "bassin", false);
    ReincarnePerso(razadoriCochon, razadori, "hex");
    VideInventaire(razadori);
    Active(kEtui);
    StopCollision(kEtui);
    Attache(kEtui, razadori, "etui", true);
    AddObjetInventaire(razadori, epee, "");
    // The man is kept out of the kitchen again.
    Active("x_mur_lac");
    I->M3E2_razadori_is_cochon = 0;
    I->M3E2_razadoriDoitPartir = 1;
    Desactive(merops);
    AfficheDialogueZUP(3, 2, 4, 2, 2);
    StopIa(GetPJ());
}

} // namespace

void guerison_de_circee()
{
    CInterfaceMoteur* I = Interf;
    if (I->M3E2_circeeJustDrunk != 0) {
        RunIa(GetPJ());
        I->M3E2_circeeJustDrunk = 0;
        Envoie(circee, "Releve", &I->M3E2_circeeJustSoigned);
    }
    if (I->M3E2_circeeJustSoigned != 0) {
        I->M3E2_circeeJustSoigned = 0;
        OrientePersoEntite(circee, razadoriCochon, 1, true);
        AfficheDialogueNB(3, 2, 4, 2, 1);
        I->M3E2_dial_en_cours = kParoleDeGuerison;
    }
    if (I->M3E2_dial_en_cours == kParoleDeGuerison && !IsModeDialogue()) {
        I->M3E2_dial_en_cours = 0;
        RendLaFormeHumaine(I);
    }
}

void sequence4_LAC()
{
    // The sword's tests are the man's: while the hero is still the pig,
    // "p_hex" is no character, and asking after him would report an error
    // at every use request.
    if (Interf->M3E2_razadori_is_cochon == 0)
        test_razadori_attaque_cochon();
    vers_la_nef();
    guerison_de_circee();
    explications_et_cadeaux();
}

} // namespace m3e2
