// The gorgon's bow "x_ara" and its ten arrows, used in turn: each flies as
// "x_fle<n>" and, stuck somewhere, shows as "x_flt<n>". A shot raises the
// bow, nocks the arrow and looses it; the arrow sticks in a stand, a
// column or the raised shield, leaves the palace, stops in the decor, or
// kills the hero. The arrow trap of the hall kills him outright when the
// gorgon is not watching him.
//
// A hero who survives the trap is stopped but keeps his control: the trap
// takes it only to play his death, and leaves it as it found it otherwise.
#include <cstdio>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"

namespace {

using namespace mission2;

// The name is cut to fit 32 bytes. "x_fle%d" with 3 gives "x_fle3".
std::string Numerote(const char* format, int n)
{
    char nom[32];
    std::snprintf(nom, sizeof nom, format, n);
    return nom;
}

// The ten arrows form a ring: after 10 comes 1, so "x_fle10" is followed by "x_fle1". The arrow
// taken up again may still be stuck where it ended ten shots earlier, hence both its shapes are
// hidden and the stuck one detached. Both names in Interf change here, so whatever concerns the
// spent arrow has to be done before the call.
void FlecheSuivante(CInterfaceMoteur* Interf)
{
    Interf->num_fleche = Interf->num_fleche == 10 ? 1 : Interf->num_fleche + 1;
    Interf->nom_fleche = Numerote("x_fle%d", Interf->num_fleche);
    Desactive(Interf->nom_fleche);
    GoPersoObjetEtat(Interf->nom_fleche, "start", false);
    Interf->nom_flechet = Numerote("x_flt%d", Interf->num_fleche);
    Desactive(Interf->nom_flechet);
    Dettache(Interf->nom_flechet);
}

// Her current move and queued commands go first, so that the walk toward the hero replaces them.
void VaVersLeHeros(CInterfaceMoteur* Interf)
{
    StopPerso(gorgone);
    VidePersoObjetCommande(gorgone);
    VaPretEntite(gorgone, razadori, false, "Marcher", 200.0f, 200.0f, razadori, false, false, false);
    Interf->destination_gor = "p_hex";
}

// Stands 1 to 6 are tried before columns 1 to 22, and the first hit ends the search. The comma
// expression logs the hit, then yields true. The log reads nom_fleche, so it has to come before
// FlecheSuivante.
bool Arretee(CInterfaceMoteur* Interf)
{
    for (int i = 1; i <= 6; ++i)
        if (const std::string s = NomSupport(i); Fleche_Rate(Interf, s))
            return (Vezaziz::console << "FLECHE TOUCHE       " << s << "   DANS ETAT  "
                                     << GetObjetAnim(Interf->nom_fleche) << std::endl, true);
    for (int i = 1; i <= 22; ++i)
        if (const std::string c = NomColonne(i); Fleche_Rate(Interf, c))
            return (Vezaziz::console << "FLECHE TOUCHE       " << c << "   DANS ETAT  "
                                     << GetObjetAnim(Interf->nom_fleche) << std::endl, true);
    return false;
}

// The sword in hand selects the death animation. With a callback, the arrow is passed on to be
// fixed to the hero's "ventre"; with an empty one, fleche is ignored and the caller has to attach
// an arrow itself.
void MeurtDUneFleche(bool cumul, const std::string& callback, const std::string& fleche)
{
    const char* commande = IsObjetMain(razadori, epee) ? "Meurt fleche epee" : "Meurt fleche";
    if (callback.empty())
        SendPersoObjetCommande(razadori, commande, 1, cumul);
    else
        SendPersoObjetCommande(razadori, commande, 1, cumul, callback, fleche, "p_hex", "ventre");
}

} // namespace

namespace mission2 {

void PiegeAFleches(CInterfaceMoteur* Interf)
{
    if (GetNumCamera() != 5 && !DansTrigger("t_mort_fleche", razadori))
        return;
    // Read before RunIa, which would hide whether the hero was already out of the player's
    // control.
    const bool iaDejaLa = GetIa(razadori);
    RunIa(razadori);
    StopPerso(razadori);
    VidePersoObjetCommande(razadori);
    const std::string gor = GetPersoAnim(gorgone);
    // Being seen is not enough to survive: while she plays "petrifier" or the pause before it, the
    // trap kills all the same.
    if (IsVisible(gorgone, razadori) && gor != "pause - petrifier" && gor != "petrifier") {
        if (!iaDejaLa)
            StopIa(razadori);
        return;
    }
    // The trap borrows the current arrow without moving on to the next number.
    const std::string& fleche = Interf->nom_fleche;
    Desactive(fleche);
    GoPersoObjetEtat(fleche, "start", true);
    Active(fleche);
    MeurtDUneFleche(false, "Attache", fleche);
    Interf->sequence = 10;
}

// gorgonne_attaque goes 0, 1, 2 and back to 0, one step per animation of hers. Testing the step
// along with the animation makes each action happen once, though the animation lasts several
// frames.
void ArcDeLaGorgone(CInterfaceMoteur* Interf)
{
    const std::string anim = GetPersoAnim(gorgone);
    const std::string& fleche = Interf->nom_fleche;
    if (anim == "pause - tire" && Interf->gorgonne_attaque == 0) {
        File("x_ara", "Action");
        Interf->gorgonne_attaque = 1;
    } else if (Interf->gorgonne_attaque == 1 && anim == "met fleche") {
        Desactive(fleche);
        Desactive(Interf->nom_flechet);
        Dettache(Interf->nom_flechet);
        // FlecheEnVol may have paused this arrow on its previous use.
        EnlevePauseAnim(fleche);
        GoPersoObjetEtat(fleche, "start", false);
        Attache(fleche, "x_ara", "", true);
        Active(fleche);
        Interf->gorgonne_attaque = 2;
    } else if (Interf->gorgonne_attaque == 2 && anim == "tire fleche") {
        // The order matters: she turns first, her arm's offset of 27 degrees (27 * 3.14 / 180,
        // about 0.471) is added, and only then do the bow and arrow copy her orientation. The
        // arrow is detached last, so that it flies free of the bow.
        OrientePersoEntite(gorgone, razadori, 0, true);
        OrienteBrasGorgonneVersRazadori(27);
        OrienteComme("x_ara", gorgone);
        OrienteComme(fleche, gorgone);
        MetAPlat(fleche);
        Dettache(fleche);
        File(fleche, "Lancer");
        Interf->gorgonne_attaque = 0;
        Interf->fleche_vol = true;
        Vezaziz::console << "LA GORGONE TIRE LA FLECHE " << fleche << std::endl;
        Interf->evite_psycho_gor = 0;
    }
}

void FlecheEnVol(CInterfaceMoteur* Interf)
{
    if (!Interf->fleche_vol)
        return;
    // The first outcome wins: an arrow 60 from the hero that has just stuck in a column does not
    // kill him.
    if (Arretee(Interf)) {
        Interf->fleche_vol = false;
        FlecheSuivante(Interf);
    } else if (!DansTrigger("t_palais", Interf->nom_fleche)) {
        const std::string fleche = Interf->nom_fleche;
        PauseAnim(fleche);
        // She may have begun another shot during the flight. VaVersLeHeros drops it, and the next
        // "pause - tire" is only taken from step 0.
        Interf->gorgonne_attaque = 0;
        Vezaziz::console << "LA FLECHE " << fleche << " EST SORTIE DU PALAIS DANS ETAT  " << GetObjetAnim(fleche)
                         << std::endl;
        JouerBruitage("fleche_decor", fleche, 100, 300.0f, 4000.0f, false);
        VaVersLeHeros(Interf);
        Interf->fleche_vol = false;
        FlecheSuivante(Interf);
    } else if (Distance(Interf->nom_fleche, razadori) < 65.0f) {
        const std::string fleche = Interf->nom_fleche;
        const std::string plantee = Interf->nom_flechet;
        const std::string anim = AnimHeros();
        // The raised shield counts only if the hero also sees the gorgon; otherwise the arrow
        // kills him.
        if (IsVisible(razadori, gorgone) && (anim == "pause - protege bouclier" || anim == "protege bouclier")) {
            PauseAnim(fleche);
            GoPersoObjetEtat(fleche, "start", false);
            Desactive(fleche);
            Active(plantee);
            Attache(plantee, "x_bca", "", true);
            File(razadori, "Impact", 1, true);
            Interf->gorgonne_attaque = 0;
            JouerBruitage("fleche_bouclier", "x_bca", 100, 300.0f, 4000.0f, false);
            VaVersLeHeros(Interf);
            Interf->fleche_vol = false;
            FlecheSuivante(Interf);
        } else {
            RunIa(razadori);
            PauseAnim(fleche);
            // Emptied before the death is queued, so no earlier command plays ahead of it.
            VidePersoObjetCommande(razadori);
            Attache(plantee, "p_hex", "ventre", true);
            Active(plantee);
            Desactive(fleche);
            // No callback here, since the stuck arrow is already attached.
            MeurtDUneFleche(true, "", fleche);
            Vezaziz::console << "FLECHE TOUCHE                                 RAZADORI " << std::endl;
            JouerBruitage("fleche_razadori", fleche, 100, 300.0f, 4000.0f, false);
            Interf->fleche_vol = false;
            FlecheSuivante(Interf);
            Interf->sequence = 10;
        }
    }
    // After a branch above has called FlecheSuivante, this reads the new arrow's animation. An
    // arrow stopped by the decor leaves the gorgon's orders alone.
    if (GetObjetAnim(Interf->nom_fleche) == "tir stop") {
        Interf->fleche_vol = false;
        JouerBruitage("fleche_decor", Interf->nom_fleche, 100, 300.0f, 4000.0f, false);
        FlecheSuivante(Interf);
    }
}

} // namespace mission2
