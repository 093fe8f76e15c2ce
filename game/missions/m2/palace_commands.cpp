// The hero's use and action commands in the gorgon's palace: throwing a
// stone, the sword's blows (the beheading before the gorgon, a stroke on
// a stand or column elsewhere), setting the shield on a stand or raising
// it, laying things on the scales' pans; and picking up the sword, the
// shield, a stone at rest or the gorgon's head.
//
// The sword's search goes over stands 1 to 6 and the shield's over 1 to 7,
// as the stones' landings do over 1 to 6.
#include <array>
#include <cstdio>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"

namespace {

using namespace mission2;

// Standing inside the trigger is enough, whichever way he faces; the distance d matters only to
// the first test.
bool FaceAuHeros(const std::string& trigger, float d)
{
    return IsDevant(razadori, trigger, 60.0f, d) || DansTrigger(trigger, razadori);
}

// The counter is a field of the interface and outlives the call: it holds the number found, or
// dernier + 1 after a miss. A failed search of 22 columns leaves 23. The lowest number wins, and
// an empty name means none was found.
std::string Cherche(int32_t& compteur, int dernier, std::string (*nom)(int), float d)
{
    for (compteur = 1; compteur <= dernier; ++compteur) {
        std::string n = nom(compteur);
        if (FaceAuHeros(n, d))
            return n;
    }
    return {};
}

bool AnimParmi(const std::string& anim, std::initializer_list<const char*> noms)
{
    for (const char* n : noms)
        if (anim == n)
            return true;
    return false;
}

void LeveLeBouclier(CInterfaceMoteur* Interf)
{
    const std::string gor = GetPersoAnim(gorgone);
    if (Interf->her_se_protege || gor == "pause - petrifier" || gor == "petrifier" || AnimHeros() != "pause bca")
        return;
    File(razadori, "Protege");
    // Set at once, without waiting for the animation, so that a further call does not queue
    // "Protege" again.
    Interf->her_se_protege = true;
}

// Out of the gorgon's sight the shield goes down on the stand; in it, it
// is raised.
void PoseOuLeve(CInterfaceMoteur* Interf)
{
    if (!IsVisible(razadori, gorgone)) {
        File(razadori, "Poser");
        Interf->SetCommandeInventaireValide(true);
        // State 1 starts the steps that PoserBouclier follows each frame to swap the shield's
        // objects.
        Interf->etat_bca = 1;
    } else {
        LeveLeBouclier(Interf);
    }
}

bool LanceUnCaillou(CInterfaceMoteur* Interf)
{
    // While a throw is under way no other starts, and false lets the use command go on to what he
    // has in hand.
    if (Interf->lancer_cailloux)
        return false;
    for (int i = 1; i <= 6; ++i) {
        char caillou[32];
        std::snprintf(caillou, sizeof caillou, "x_cai%02dpag", i);
        if (!IsObjetMain(razadori, caillou))
            continue;
        SendPersoObjetCommande(razadori, "Lancer", 1, false, "", "", "", "", "", "", Bascule(Interf->lancer_cailloux));
        // Caillou_Atterri finds the stone in flight by this name, so it must be the one just
        // thrown; the flags below clear what an earlier throw left.
        Interf->cailloux_lancer = caillou;
        Interf->bool_cailloux_touche = false;
        Interf->caillou_sol_palais = false;
        Interf->cailloux_vol = false;
        return true;
    }
    return false;
}

void CoupDecapitant()
{
    SendPersoObjetCommande(razadori, "Decapite", 1, false, "", "", "", "", "", "", nullptr, gorgone);
}

void CoupDEpee(CInterfaceMoteur* Interf)
{
    if (IsActive(gorgone) && IsDevant(razadori, gorgone, 60.0f, 0.0f)) {
        const std::string anim = GetPersoAnim(gorgone);
        // In these two animations the first blow leaves her command queue as it is and only adds
        // "Defaut"; the branch below stops her and empties the queue first.
        if ((anim == "se petrifie 1" || anim == "se petrifie 2") && !Interf->razadori_decapite) {
            CoupDecapitant();
            File(gorgone, "Defaut", 5);
        } else if (!Interf->razadori_decapite ||
                   IsEnDeplacement(gorgone) ||
                   AnimParmi(anim, {"pause", "pause - tourne droite", "pause - tourne gauche"})) {
            CoupDecapitant();
            StopPerso(gorgone);
            VidePersoObjetCommande(gorgone);
            File(gorgone, "Defaut", 5);
        } else {
            // After a first blow, another needs her moving or in one of the pause animations. With
            // razadori_decapite set and her standing in "se petrifie 1", the command ends here,
            // without even a stroke at a nearby stand.
            return;
        }
        RunIa(razadori);
        Interf->razadori_decapite = true;
        return;
    }
    // Stands are searched before columns, so a stand wins over a column beside it.
    std::string cible = Cherche(Interf->numero_bouclier, 6, NomSupport, 150.0f);
    if (cible.empty())
        cible = Cherche(Interf->numero_colonne, 22, NomColonne, 150.0f);
    // Impact_Epee sends the "Combattre" itself and sets destination_gor; the plain stroke below
    // leaves her destination unchanged.
    if (!cible.empty())
        Impact_Epee(Interf, cible);
    else
        File(razadori, "Combattre");
}

void BouclierEnMain(CInterfaceMoteur* Interf)
{
    std::string cible = Cherche(Interf->numero_bouclier, 7, NomSupport, 110.0f);
    if (cible.empty())
        cible = Cherche(Interf->numero_colonne, 22, NomColonne, 150.0f);
    if (!cible.empty())
        PoseOuLeve(Interf);
    else
        LeveLeBouclier(Interf);
}

} // namespace

namespace mission2 {

std::string NomSupport(int n)
{
    char nom[32];
    // Two digits with a leading zero, as in the scene's names: 7 gives "t_bouclier07".
    std::snprintf(nom, sizeof nom, "t_bouclier%02d", n);
    return nom;
}

std::string NomColonne(int n)
{
    char nom[32];
    std::snprintf(nom, sizeof nom, "t_colonne%02d", n);
    return nom;
}

// Tests her queued commands, not her animation. Caillou_Atterri asks this before it empties her
// queue, so a stone's noise does not cancel a gaze or her own petrification.
bool GorgoneLibre()
{
    return !PossedePersoObjetCommande(gorgone, "Petrifier") && !PossedePersoObjetCommande(gorgone, "Se petrifie");
}

bool GorgoneImmobile()
{
    return AnimParmi(GetPersoAnim(gorgone), {"pause", "pause - tourne gauche", "pause - tourne droite"}) &&
           !PossedePersoObjetCommande(gorgone, "Petrifier") && !PossedePersoObjetCommande(gorgone, "Tire");
}

// True only when an object has just been laid on a pan; a throw, a blow or a shield move also
// returns false.
bool CommandeUtiliserPalais(CInterfaceMoteur* Interf)
{
    if (!Interf->GetCommandeR(CInterfaceMoteur::utiliser))
        return false;
    // The throw comes first, otherwise a stone in hand could be laid on a pan instead.
    if (LanceUnCaillou(Interf))
        return false;
    const std::string main = AObjetMain(razadori);
    if (main == epee) {
        CoupDEpee(Interf);
        return false;
    }
    if (main == "x_bca") {
        BouclierEnMain(Interf);
        return false;
    }
    // While the scales move, neither end position matches and nothing can be laid on them.
    if (!BalanceAuRepos())
        return false;
    switch (PoseSurUnPlateau(Interf)) {
    case Plateau::kPose:
        return true;
    // kLoin also covers a pan already loaded or a hero who is not free, so the head can be shown
    // there too.
    case Plateau::kLoin:
        if (main == "x_go4")
            File(razadori, "Montre tete", 1, true);
        return false;
    default:
        return false;
    }
}

void BouclierTenuLeve(CInterfaceMoteur* Interf)
{
    // Reads the key's held state rather than the command, so the shield can go up as soon as he
    // reaches "pause bca" with the key still down.
    if (AnimHeros() != "pause bca" || Interf->configKey[CInterfaceMoteur::utiliser].active == 0 ||
        Interf->her_se_protege)
        return;
    // Only stands count here; beside a column alone the shield is raised, whereas BouclierEnMain
    // would also consider putting it down.
    if (!Cherche(Interf->numero_bouclier, 7, NomSupport, 110.0f).empty())
        PoseOuLeve(Interf);
    else
        LeveLeBouclier(Interf);
}

void CommandeActionPalais(CInterfaceMoteur* Interf)
{
    if (!Interf->GetCommandeR(CInterfaceMoteur::action))
        return;
    if (IsDevant(razadori, epee, 60.0f, 0.0f))
        PrendreSol(razadori, epee, "affiche");
    // The shield needs an empty hand; with anything held, the tests below are tried instead.
    if (IsDevant(razadori, "x_bca", 60.0f, 0.0f) && AObjetMain(razadori).empty()) {
        Interf->etat_bca = 1;
        Interf->SetCommandeInventaireValide(false);
        File(razadori, "Prend bca statue");
        return;
    }
    for (int i = 1; i <= 6; ++i) {
        char caillou[32], repos[32];
        std::snprintf(caillou, sizeof caillou, "x_cai%02dpag", i);
        std::snprintf(repos, sizeof repos, "t_cai%02dpag", i);
        // He must face the stone's resting place, not the stone itself. One he already owns, or
        // the one named as the gorgon's destination, is passed over for the next number.
        if (IsDevant(razadori, repos, 60.0f, 0.0f) && !PossedeObjet(razadori, caillou) &&
            Interf->destination_gor != caillou) {
            PrendreSol(razadori, caillou, "affiche");
            return;
        }
    }
    // The object faced is "x_go3", but the one that enters his hand is "x_go4".
    if (IsDevant(razadori, "x_go3", 60.0f, 0.0f)) {
        PrendreSol(razadori, "x_go4", "affiche");
        return;
    }
    // The scales come last, so a stone or head within reach is taken before anything on a pan.
    ReprendSurUnPlateau(Interf);
}

} // namespace mission2
