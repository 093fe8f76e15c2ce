// The containers of Tartarus and the offerings to Tantalus: which empty
// container the hero sets down, which water pot he gives, which empty one
// Tantalus hands back, which offering subjects are open; and the three
// steps that set an empty container down before Tantalus, turn it into
// the offering pot chosen and have the hero pick that up.
#include <string>

#include "engine/core/vector.h"
#include "game/entities/effects.h"
#include "game/entities/script_existence.h"
#include "game/missions/m4/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"
#include "game/scenario/script_zup.h"

namespace m4e3 {

namespace {

// The member itself is set here. Assigne is given only the member's name and a text, and for a
// container that text is the name of the constant, not the entity name it holds.
void Choisit(std::string& membre, const char* nom, const std::string& valeur, const char* texte)
{
    membre = valeur;
    Assigne(nom, texte);
}

} // namespace

// Either of the two containers is enough. LesOffrandes asks this before it opens the offering
// subjects, so that Select_recipient_vide has one to find when a subject is chosen.
bool Possede_Recipent_vide() { return PossedeObjet(razadori, recipient_vide431) || PossedeObjet(razadori, recipient_vide432); }

bool Possede_eau_danaides() { return PossedeObjet(razadori, pot_eau431) || PossedeObjet(razadori, pot_eau432); }

// The first container goes before the second: a hero who carries both sets down recipient_vide431.
// With neither, only a log line is written and the member keeps its former value, so the caller
// must have checked the inventory first.
void Select_recipient_vide()
{
    std::string& r = Interf->recipient_used_for_transformation;
    if (PossedeObjet(razadori, recipient_vide431))
        Choisit(r, "recipient_used_for_transformation", recipient_vide431, "recipient_vide431");
    else if (PossedeObjet(razadori, recipient_vide432))
        Choisit(r, "recipient_used_for_transformation", recipient_vide432, "recipient_vide432");
    else
        Log("*** PROBLEME *** Select_recipient_vide() : AUCUN RECIPIENT VIDE DANS L'INVENTAIRE !!!!!!!!!!!!");
}

// Same order of choice as for the empty containers. LEau checks Possede_eau_danaides before the
// hero walks up, and this runs once he has arrived.
void Select_eau_a_donner()
{
    std::string& e = Interf->eau_a_donner;
    if (PossedeObjet(razadori, pot_eau431))
        Choisit(e, "eau_a_donner", pot_eau431, "pot_eau431");
    else if (PossedeObjet(razadori, pot_eau432))
        Choisit(e, "eau_a_donner", pot_eau432, "pot_eau432");
    else
        Log("*** PROBLEME *** Select_eau_a_donner() : AUCUN eau42 DANS L'INVENTAIRE !!!!!!!!!!!!");
}

// The container handed back must not be one that is already in play. If recipient_vide431 is
// carried, or still active in the scene, recipient_vide432 is taken, and that one is not tested in
// its turn.
void Select_nouveau_recipient_vide()
{
    std::string& n = Interf->nouveau_recipient_vide;
    if (!PossedeObjet(razadori, recipient_vide431) && !IsActive(recipient_vide431))
        Choisit(n, "nouveau_recipient_vide", recipient_vide431, "recipient_vide431");
    else
        Choisit(n, "nouveau_recipient_vide", recipient_vide432, "recipient_vide432");
}

void enable_sujets_objets_tantale()
{
    const CInterfaceMoteur* I = Interf;
    auto sujet = [](std::uint8_t d, bool donne) {
        if (donne)
            SetSujetOff(4, 3, 1, 12, d);
        else
            SetSujetOn(4, 3, 1, 12, d);
    };
    // An offering already made stays off, the others are opened again. In LesOffrandes an off
    // subject reads as chosen, so there the same Donee and Doned flags keep a closed one from
    // starting a second offering.
    sujet(7, I->FarineDonee != 0);
    SetSujetOff(4, 3, 1, 12, 8);
    sujet(9, I->VinDoned != 0);
    sujet(10, I->MielDoned != 0);
    // Subject 11 is the refusal and must be on each time the list opens: left off by an earlier
    // refusal, it would be read as a new one at once.
    SetSujetOn(4, 3, 1, 12, 11);
}

void StartPoseRecipient_Transforme_Prend(const std::string& objet_name)
{
    CInterfaceMoteur* I = Interf;
    QuitModeSujet();
    QuitModeDialogue();
    // LesOffrandes tests this flag before each offering, so clearing it here lets only one
    // offering start in a call.
    I->TantaSuj7a10 = 0;
    Assigne("TantaSuj7a10", "false");
    I->ETAT_PoseRecipient_Transforme_Prend = 1;
    Assigne("ETAT_PoseRecipient_Transforme_Prend", "1");
    I->obj_recipient_tentale = objet_name;
    Assigne("obj_recipient_tentale", "objet_name");
    I->RedemanderObjTantablePossible = 0;
    Assigne("RedemanderObjTantablePossible", "false");
    // The container has to be chosen before the gesture ends, because step 1 reads the name as
    // soon as the flag passed below is raised.
    Select_recipient_vide();
    Envoie(razadori, "Prendre sol", 1, false, &I->objet_tantale_just_posed);
}

// Runs at each call of the encounter and moves on one step at most: 1 waits for the setting-down
// gesture, 2 for the hero to have no command left, 3 for the picking-up gesture. The state then
// stays at 3, where the cleared flag keeps the pot from being given again.
void CONTINUE_PoseRecipient_Transforme_Prend()
{
    CInterfaceMoteur* I = Interf;
    switch (I->ETAT_PoseRecipient_Transforme_Prend) {
    case 1:
        if (I->objet_tantale_just_posed) {
            I->objet_tantale_just_posed = 0;
            Assigne("objet_tantale_just_posed", "false");
            I->ETAT_PoseRecipient_Transforme_Prend = 2;
            Assigne("ETAT_PoseRecipient_Transforme_Prend", "2");
            const std::string recipient = I->recipient_used_for_transformation;
            PoseAuSolPJ(recipient);
            // The effect is optional: when no "mao" is found the offering goes on without it.
            if (CEffets* mao = CEffets::GetEffectName("mao"))
                mao->Start(recipient, "", false);
            JouerBruitage("offrande_tombe", razadori, 100, 300.0f, 4000.0f, false);
            Envoie(razadori, "Defaut");
            // The offering pot where the container lies.
            Place(recipient, I->obj_recipient_tentale, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
        }
        break;
    case 2:
        // The container leaves the inventory only when the gesture and the "Defaut" sent in step 1
        // are over; the second gesture then raises the flag that step 3 waits for.
        if (!PossedePersoObjetCommande(razadori)) {
            I->ETAT_PoseRecipient_Transforme_Prend = 3;
            Assigne("ETAT_PoseRecipient_Transforme_Prend", "3");
            RemoveObjetInventaire(razadori, I->recipient_used_for_transformation);
            Envoie(razadori, "Prendre sol", 1, false, &I->RazadoriJustTook_objet_tantale);
        }
        break;
    case 3:
        if (I->RazadoriJustTook_objet_tantale) {
            MetEnMain(razadori, I->obj_recipient_tentale, "");
            I->RazadoriJustTook_objet_tantale = 0;
            Assigne("RazadoriJustTook_objet_tantale", "0");
            AfficheDialogueZUP(4, 3, 1, 12, 15);
            StopIaZUP(razadori);
        }
        break;
    default:
        break;
    }
}

} // namespace m4e3
