// The scales of the palace and its exit. The head "x_go4" alone on the
// good pan lowers the scales "x_bal" and with them the platform "x_fog";
// anything on the bad pan raises them again. The hero leaves by letting
// himself fall from the exit: onto the platform when it is down, which
// ends the episode, or into the water, which drowns him.
//
// An object laid on a pan leaves the hero's inventory once his laying is
// over: it hangs on the scales, and he can only take back what he no
// longer carries. An object laid that settles nothing (anything on the bad
// pan while he still carries the head, say) gives the palace back to him
// once he is idle, rather than holding every command and exit.
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"

namespace {

using namespace mission2;

struct Pan {
    const char* devant;
    std::string CInterfaceMoteur::*objet;
    const char* frame;
};

const Pan kPans[] = {
    {"t_bad_bal", &CInterfaceMoteur::objet_depose_bad, "t_mauvais_placement"},
    {"t_good_bal", &CInterfaceMoteur::objet_depose_good, "t_bon_placement"},
};

bool DevantPan(const char* pan) { return IsDevant(razadori, pan, 60.0f, 0.0f); }

bool HerosLibre()
{
    return !PossedePersoObjetCommande(razadori) && AnimHeros() == "pause" && !GetIa(razadori);
}

bool EnHaut() { return GetObjetAnim("x_fog") == "start" && GetObjetAnim("x_bal") == "start"; }
bool EnBas() { return GetObjetAnim("x_fog") == "fog descend stop" && GetObjetAnim("x_bal") == "bal descend stop"; }

void Bouge(CInterfaceMoteur* Interf, const char* commande)
{
    if (!AuRepos(razadori))
        return;
    SendPersoObjetCommande("x_fog", commande, 1, false, "StopIa", razadori);
    File("x_bal", commande, 1, true);
    Interf->evenement = 1;
}

} // namespace

namespace mission2 {

bool BalanceAuRepos() { return EnHaut() || EnBas(); }

Plateau PoseSurUnPlateau(CInterfaceMoteur* Interf)
{
    for (const Pan& pan : kPans) {
        std::string& pose = Interf->*pan.objet;
        if (!DevantPan(pan.devant) || !pose.empty() || !HerosLibre())
            continue;
        const std::string o = AObjetMain(razadori);
        if (o.empty() || o == "x_ara")
            return Plateau::kRien;
        pose = o;
        SendPersoObjetCommande(razadori, "Prendre mosaique bas", 1, false, "Attache", o, "x_bal", pan.frame, "", "",
                               nullptr, o);
        Interf->evenement = 5;
        return Plateau::kPose;
    }
    return Plateau::kLoin;
}

void ReprendSurUnPlateau(CInterfaceMoteur* Interf)
{
    if (!EnHaut() && !(EnBas() && HerosLibre()))
        return;
    std::string& bon = Interf->objet_depose_good;
    std::string& mauvais = Interf->objet_depose_bad;
    if (IsDevant(razadori, "x_go4", 60.0f, 0.0f)) {
        if (DevantPan("t_bad_bal")) {
            PrendreEnBas(razadori, "x_go4", "affiche");
            mauvais.clear();
        } else if (DevantPan("t_good_bal")) {
            if (mauvais.empty()) {
                RunIa(razadori);
                PrendreEnBas(razadori, "x_go4", "affiche");
                bon.clear();
                Interf->evenement = 3;
            } else {
                PrendreEnBas(razadori, "x_go4", "affiche");
                bon.clear();
            }
        }
        return;
    }
    if (!bon.empty() && DevantPan("t_good_bal")) {
        PrendreEnBas(razadori, bon, "affiche");
        bon.clear();
    } else if (!mauvais.empty() && DevantPan("t_bad_bal")) {
        PrendreEnBas(razadori, mauvais, "affiche");
        mauvais.clear();
    }
}

void ObjetSurUnPlateau(CInterfaceMoteur* Interf)
{
    const bool libre = AuRepos(razadori);
    if (libre)
        for (const Pan& pan : kPans)
            if (const std::string& pose = Interf->*pan.objet; !pose.empty() && PossedeObjet(razadori, pose))
                RemoveObjetInventaire(razadori, pose);
    const std::string& bon = Interf->objet_depose_good;
    const std::string& mauvais = Interf->objet_depose_bad;
    const std::string balance = GetObjetAnim("x_bal");
    if (mauvais.empty() && bon == "x_go4" && libre && balance == "start") {
        RunIa(razadori);
        Interf->evenement = 2;
    } else if (!mauvais.empty() && bon == "x_go4" && libre && balance == "bal descend stop") {
        Interf->evenement = 3;
    } else if (DevantPan("t_bad_bal") && !PossedeObjet(razadori, "x_go4")) {
        Interf->evenement = 1;
    } else if (libre) {
        Interf->evenement = 1;
    }
}

void BalanceDescend(CInterfaceMoteur* Interf) { Bouge(Interf, "Descend"); }

void BalanceMonte(CInterfaceMoteur* Interf) { Bouge(Interf, "Monte"); }

void SortieDuPalais(CInterfaceMoteur* Interf)
{
    if (!DansTrigger("t_sortie_pag", razadori)) {
        RunCollision(razadori);
        if (IsActive("x_go3") && GetObjetAnim("x_go3") == "tete parterre")
            UnLock();
        return;
    }
    std::string anim = AnimHeros();
    if (DansTrigger("t_haut_fog", razadori) && anim != "debut tomber" && anim != "tomber") {
        StopCollision(razadori);
        GoPersoObjetEtat(razadori, "debut tomber", true);
        anim = AnimHeros();
    }
    if (GetObjetAnim("x_fog") == "fog descend stop" && anim == "tomber") {
        FadeIn(1);
        RemoveObjetInventaire(razadori, "x_bca");
        Interf->SetCommandeInventaireValide(true);
        Interf->sequence = 6;
        Interf->evenement = 0;
        for (const std::string* perso : {&lotophageH1_sale, &lotophageH2_sale, &lotophageF_sale, &krisis_propre,
                                         &lotophage_paranoiac, &lotophage_neutre})
            Desactive(*perso);
    } else if (anim == "tomber") {
        JouerBruitage("noyade", razadori, 100, 300.0f, 4000.0f, false);
        Interf->evenement = 10;
        Desactive(razadori);
        Track("x_fog");
    }
}

void MarcheVersLeRemplissage()
{
    if (ISOriente2D(razadori, "t_fog_remplit", 20.0f, "") || !(Distance("x_go4", razadori) < 120.0f) ||
        GetObjetAnim("x_fog") != "fog descend stop" || GetObjetAnim("x_bal") != "bal descend stop")
        return;
    OrientePersoEntite(razadori, "t_fog_remplit", 20, false);
    File(razadori, "Marcher");
}

} // namespace mission2
