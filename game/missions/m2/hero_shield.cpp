// The hero and the shield, in the forest and in the gorgon's palace: whether
// he moves within the gorgon's hearing, and the swaps of the shield's four
// objects (the free shield "x_bca", the one in his hand while he takes it
// "x_bcr", and the two on his left hand's frame "x_bgr" and "x_bgd") that
// his take and put-down animations cannot do by themselves.
#include <array>
#include <string>

#include "engine/core/vector.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"

using namespace mission2;

namespace {

constexpr std::array kRangeesDeMarche = {
    CInterfaceMoteur::reculer, CInterfaceMoteur::marcher,  CInterfaceMoteur::avancer_tourner_gauche,
    CInterfaceMoteur::avancer_tourner_droite, CInterfaceMoteur::courire, CInterfaceMoteur::courire_tourner_gauche,
    CInterfaceMoteur::courire_tourner_droite,
};

// Compared byte for byte with the current animation's name, so accents are written as single
// bytes. The literal is split after \xe9 because a hex escape takes in every hex digit that
// follows, and the "b" of "but" is one.
const std::array<const char*, 17> kAnimationsDeMarche = {
    "pause - d\xe9""but marche pied gauche",
    "marche pied gauche - marche pied droit",
    "marche pied droit - marche pied gauche",
    "marche pied droit - pause",
    "marche pied gauche - pause",
    "pause - d\xe9""but marche pied droit",
    "marche pied gauche - course pied droit",
    "course pied droit - course pied gauche",
    "course pied gauche - course pied droit",
    "course pied droit - pause",
    "course pied gauche - pause",
    "course pied droit - marche pied gauche",
    "course pied gauche - marche pied droit",
    "marche pied droit - course pied gauche",
    "pause - d\xe9""but course pied gauche",
    "pause - d\xe9""but course pied droit",
    "pause - recul",
};

} // namespace

// The distance test comes first and excludes 500 itself. Then either a movement command or a
// walking animation is enough, so he is still heard while finishing a step after the key is
// released.
bool RazadoriEnDeplacement(CInterfaceMoteur* Interf)
{
    if (!(Distance(gorgone, razadori) < 500.0f))
        return false;
    for (const int rangee : kRangeesDeMarche)
        if (Interf->GetCommande(rangee))
            return true;
    const std::string anim = AnimHeros();
    for (const char* marche : kAnimationsDeMarche)
        if (anim == marche)
            return true;
    return false;
}

// Acts when the hero is in the guard pose and the "utiliser" command is no longer held. Clearing
// her_se_protege makes the "Protege" command go in once per guard.
void ProtegeBouclier(CInterfaceMoteur* Interf)
{
    if (AnimHeros() != "protege bouclier" || Interf->GetCommande(CInterfaceMoteur::utiliser) ||
        !Interf->her_se_protege)
        return;
    File(razadori, "Protege");
    Interf->her_se_protege = false;
}

// etat_bca goes 1, 2, 3, then back to 0, at most one step per call, each waiting for its own
// animation. PoserBouclier counts in the same field, so a value means nothing without knowing
// which of the two moves is running.
void PrendreBouclier(CInterfaceMoteur* Interf)
{
    const std::string anim = AnimHeros();
    switch (Interf->etat_bca) {
    case 1:
        if (anim != "prend bca statue2")
            return;
        MetEnMain(razadori, "x_bcr", "");
        Desactive("x_bca");
        Interf->etat_bca = 2;
        return;
    case 2:
        if (anim != "prend bca statue3")
            return;
        // Attached while still hidden, so that it first shows in the left hand and not where it
        // was last left.
        Attache("x_bgr", razadori, "mainG", true);
        Active("x_bgr");
        RemoveObjetInventaire(razadori, "x_bcr");
        Interf->etat_bca = 3;
        return;
    case 3:
        if (anim != "prend bca statue4")
            return;
        Desactive("x_bgr");
        Dettache("x_bgr");
        // The temporary objects are gone by now, and the real shield "x_bca" becomes the one he
        // holds. State 0 then makes further calls do nothing.
        MetEnMain(razadori, "x_bca", "");
        Interf->her_se_protege = false;
        Interf->etat_bca = 0;
        return;
    default:
        return;
    }
}

// The reverse path in two steps: "x_bgd" stands in for the shield during the animation, then the
// free "x_bca" comes back into the scene.
void PoserBouclier(CInterfaceMoteur* Interf)
{
    const std::string anim = AnimHeros();
    switch (Interf->etat_bca) {
    case 1:
        if (anim != "poser bca2")
            return;
        Attache("x_bgd", razadori, "mainG", true);
        Active("x_bgd");
        RemoveObjetInventaire(razadori, "x_bca");
        Interf->etat_bca = 2;
        return;
    case 2:
        if (anim != "poser bca3")
            return;
        Dettache("x_bgd");
        Desactive("x_bgd");
        // Placed at a fixed offset from the hero and turned while still inactive, then shown, so
        // it does not appear at its old position.
        Place(razadori, "x_bca", "", Vezaziz::CT3DVector<float>(-13.0f, -55.0f, -41.0f));
        OrienteObjetEntite("x_bca", razadori);
        Active("x_bca");
        Interf->etat_bca = 0;
        return;
    default:
        return;
    }
}
