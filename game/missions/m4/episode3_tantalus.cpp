// Tantalus, thirsty for ever: his greeting as one comes near, his first
// subjects and then the one about water; the water from the Danaid's
// barrel given, drunk and the empty container handed back; the offerings
// of flour, wine and honey, each made once by setting an empty container
// down before him, and the hero's refusal, after which a word to him
// opens them again. Empty containers lie about to be picked up, and so
// does the pot of honey.
#include <cstdint>
#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_zup.h"

namespace m4e3 {

namespace {

const std::string kDevantTantale = "t_apparitionobj";
const std::string kMain = "mainG";
constexpr float kApproche = 400.0f;

// True for a subject the hero has chosen, but also for one closed by SetSujetOff, so each test
// needs a flag or a stage number beside it.
bool Sujet(std::uint8_t d) { return IsSujetOff(4, 3, 1, 12, d); }
bool DevantTantale() { return IsDevant(razadori, tantale, 60.0f, 0.0f); }

// current_dial_nb is shared with the encounters of Prometheus and Sisyphus, so a new stage needs a
// number that none of them tests.
void Marque(std::int32_t valeur, const char* texte)
{
    Interf->current_dial_nb = valeur;
    Assigne("current_dial_nb", texte);
}

// The name has to be that of the member passed, as nothing ties the two together.
void Drapeau(std::uint8_t& membre, const char* nom, bool valeur)
{
    membre = valeur ? 1 : 0;
    Assigne(nom, valeur ? "true" : "false");
}

void VersTantale()
{
    VaPretEntite(razadori, kDevantTantale, false, "Marcher", 150.0f, -1.0f, "", true, false, false);
}

// The stage goes from 433121, the greeting, to 43112, subjects 2 to 4, and to 4312125, the subject
// about water. Hearing that last one sets TantaSuj5Done, which LEau needs before it lets the hero
// give anything.
void Conversation()
{
    CInterfaceMoteur* I = Interf;
    if (!I->PremDialTantaDone && Distance(razadori, tantale) < kApproche) {
        AfficheDialogueZUP(4, 3, 1, 12, 1);
        Marque(433121, "433121");
        Drapeau(I->PremDialTantaDone, "PremDialTantaDone", true);
        VersTantale();
    }
    if (I->current_dial_nb == 433121 && !IsModeSujetOrDialogue() && !IsEnDeplacement(razadori)) {
        StopIaZUP(razadori);
        // Subject 5 is held back until 2, 3 and 4 have all been heard.
        SetSujetOff(4, 3, 1, 12, 5);
        AfficheSujetEvenementZUP(4, 3, 1, 12);
        Drapeau(I->TantaSuj2a5, "TantaSuj2a5", true);
        Marque(43112, "43112");
        SetActionRequested(false);
    }
    if (I->current_dial_nb == 43112 && Sujet(2) && Sujet(3) && Sujet(4)) {
        // Opened before the stage changes: it was closed after the greeting, and the test below
        // would otherwise take it for heard at once.
        SetSujetOn(4, 3, 1, 12, 5);
        AfficheSujetEvenementZUP(4, 3, 1, 12);
        Marque(4312125, "4312125");
    }
    if (I->current_dial_nb == 4312125 && Sujet(5) && !I->TantaSuj5Done)
        Drapeau(I->TantaSuj5Done, "TantaSuj5Done", true);
    // A list left before its end can be opened again by the action command in front of him, here
    // for the water and below for the first subjects, as long as one of them is still on.
    if (IsActionRequested() && !IsModeSujetOrDialogue() && I->current_dial_nb == 4312125 && IsSujetOn(4, 3, 1, 12, 5) &&
        DevantTantale()) {
        SetActionRequested(false);
        AfficheSujetEvenementZUP(4, 3, 1, 12);
    }
    if (IsActionRequested() && !IsModeSujetOrDialogue() && I->current_dial_nb == 43112 &&
        (IsSujetOn(4, 3, 1, 12, 2) || IsSujetOn(4, 3, 1, 12, 3) || IsSujetOn(4, 3, 1, 12, 4)) && DevantTantale()) {
        SetActionRequested(false);
        AfficheSujetEvenementZUP(4, 3, 1, 12);
    }
}

void Ramassages()
{
    for (const std::string* recipient : {&recipient_vide431, &recipient_vide432})
        if (IsActionRequested() && IsDevant(razadori, *recipient, 60.0f, 0.0f)) {
            Log("razadori: PrendreSol(razadori, %s);",
                recipient == &recipient_vide431 ? "recipient_vide431" : "recipient_vide432");
            // Clearing the request inside the loop means that one press picks up one container,
            // even when the hero faces both.
            SetActionRequested(false);
            PrendreDebout(razadori, *recipient, "affiche");
        }
    // The pot of honey reads the action command itself and not the request, which a container may
    // just have used up.
    if (Interf->GetCommandeR(CInterfaceMoteur::action))
        PriseObjetSol(razadori, pot_miel, "affiche");
}

// The object goes from the giver to Tantalus' left hand, shown.
void DansLaMainDeTantale(const std::string& objet)
{
    MetEnMain(tantale, objet, "");
    // Taken out of Tantalus' inventory again, so that the object is the active one fixed to his
    // hand and not something he carries.
    RemoveObjetInventaire(tantale, objet);
    Active(objet);
    Attache(objet, tantale, kMain, true);
}

// HvaDonnerEau goes from 0 to 1 for the walk and to 2 for the gift, and stays at 2, so the water
// is given once. From there each gesture raises a flag when it ends, and the block that sees the
// flag clears it and sends the next: Tantalus reaches, the hero gives, Tantalus drinks, the hero
// takes the empty one back.
void LEau()
{
    CInterfaceMoteur* I = Interf;
    if (I->TantaSuj5Done && I->HvaDonnerEau == 0 && Possede_eau_danaides() && Distance(razadori, tantale) < kApproche) {
        VersTantale();
        I->HvaDonnerEau = 1;
        Assigne("HvaDonnerEau", "1");
    }
    if (I->HvaDonnerEau == 1 && !IsEnDeplacement(razadori)) {
        I->HvaDonnerEau = 2;
        Assigne("HvaDonnerEau", "2");
        // Both pots are named once, here, and the later blocks use the stored names, because what
        // the hero carries changes during the exchange.
        Select_nouveau_recipient_vide();
        Select_eau_a_donner();
        PrendreObjetInventaire(razadori, I->eau_a_donner);
        AfficheDialogueZUP(4, 3, 1, 12, 13);
        Marque(4331213, "4331213");
        Envoie(tantale, "Prendre", 1, false, &I->TentaleAttendsABoire);
    }
    if (I->TentaleAttendsABoire) {
        Drapeau(I->TentaleAttendsABoire, "TentaleAttendsABoire", false);
        Envoie(razadori, "Prendre sol", 1, false, &I->RazadoriJustGivenEau);
    }
    if (I->RazadoriJustGivenEau) {
        Drapeau(I->RazadoriJustGivenEau, "RazadoriJustGivenEau", false);
        DansLaMainDeTantale(I->eau_a_donner);
        Envoie(tantale, "Boire", 1, false, &I->TentaleJustDrunk);
    }
    if (I->TentaleJustDrunk) {
        // The water pot is hidden and detached first, since the empty container goes to the same
        // hand.
        Desactive(I->eau_a_donner);
        Dettache(I->eau_a_donner);
        DansLaMainDeTantale(I->nouveau_recipient_vide);
        Drapeau(I->TentaleJustDrunk, "TentaleJustDrunk", false);
        Envoie(razadori, "Prendre sol", 1, false, &I->RazadoriJustReprisRecVide);
    }
    if (I->RazadoriJustReprisRecVide) {
        Active(I->nouveau_recipient_vide);
        Dettache(I->nouveau_recipient_vide);
        MetEnMain(razadori, I->nouveau_recipient_vide, "");
        Drapeau(I->RazadoriJustReprisRecVide, "RazadoriJustReprisRecVide", false);
        Envoie(tantale, "Stand");
        AfficheDialogueZUP(4, 3, 1, 12, 14);
        // This number tells LesOffrandes to open the offerings when the closing words are over.
        Marque(4331214, "4331214");
    }
}

void LesOffrandes()
{
    CInterfaceMoteur* I = Interf;
    if (I->current_dial_nb == 4331214 && !IsModeSujetOrDialogue()) {
        // The container handed back by LEau normally meets this. Without one no list opens, yet
        // the stage is cleared all the same.
        if (Possede_Recipent_vide()) {
            enable_sujets_objets_tantale();
            AfficheSujetEvenement(4, 3, 1, 12, true, true, true, true);
            Drapeau(I->TantaSuj7a10, "TantaSuj7a10", true);
        }
        Marque(0, "0");
    }
    // The refusal is tested before the offerings and clears TantaSuj7a10, so none of them can
    // start in the same call.
    if (I->TantaSuj7a10 && Sujet(11)) {
        ClearSujet();
        Drapeau(I->TantaSuj7a10, "TantaSuj7a10", false);
        Log("IsSujetOff(4,3,1,12,11) -> Refuser");
        StopIaZUP(razadori);
        Drapeau(I->RedemanderObjTantablePossible, "RedemanderObjTantablePossible", true);
    }
    // The offering counts as made from the moment it is chosen, not when the pot is in hand.
    // StartPoseRecipient_Transforme_Prend clears TantaSuj7a10, so the two tests below fail for the
    // rest of this call.
    if (I->TantaSuj7a10 && Sujet(7) && !I->FarineDonee) {
        StartPoseRecipient_Transforme_Prend(pot_farine43);
        Drapeau(I->FarineDonee, "FarineDonee", true);
    }
    if (I->TantaSuj7a10 && Sujet(9) && !I->VinDoned) {
        StartPoseRecipient_Transforme_Prend(pot_vin43);
        Drapeau(I->VinDoned, "VinDoned", true);
    }
    if (I->TantaSuj7a10 && Sujet(10) && !I->MielDoned) {
        StartPoseRecipient_Transforme_Prend(pot_miel43);
        Drapeau(I->MielDoned, "MielDoned", true);
    }
    CONTINUE_PoseRecipient_Transforme_Prend();
    // After a refusal the hero has to speak to him again with an empty container. The words come
    // first and stage 4331212 opens the list when they end; the request is used up even without a
    // container.
    if (IsActionRequested() && DevantTantale() && I->RedemanderObjTantablePossible && !IsModeSujetOrDialogue()) {
        if (Possede_Recipent_vide()) {
            enable_sujets_objets_tantale();
            AfficheDialogueZUP(4, 3, 1, 12, 12);
            Marque(4331212, "4331212");
        }
        SetActionRequested(false);
    }
    if (I->current_dial_nb == 4331212 && !IsModeSujetOrDialogue()) {
        Marque(0, "0");
        AfficheSujetEvenementZUP(4, 3, 1, 12);
        Drapeau(I->TantaSuj7a10, "TantaSuj7a10", true);
    }
}

} // namespace

// The order lets a stage reached in one part be seen by the next in the same call: the water
// subject heard in Conversation can start the walk in LEau at once.
void rencontre_tantale()
{
    Conversation();
    Ramassages();
    LEau();
    LesOffrandes();
}

} // namespace m4e3
