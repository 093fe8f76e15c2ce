// Sequence 1, step 13: the temple woman "p_lfs2" walks up and down the
// temple, turns back from a hero who comes near outside the hall, faces
// him inside it, and on his action leads him to the story spot.
#include <string>

#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_movement.h"

namespace mission2 {

namespace {

const std::string kLfs2 = "p_lfs2";

void Marche(const char* vers, const char* face = "")
{
    VaPretEntite(kLfs2, vers, false, "Marcher", 100.0f, -1.0f, face, true, true, true);
}

bool Dans(const char* trigger) { return DansTrigger(trigger, kLfs2); }
bool Proche() { return Distance(kLfs2, razadori) < 300.0f; }
bool Loin() { return Distance(razadori, kLfs2) > 500.0f; }
bool SeVoient() { return IsVisible(kLfs2, razadori) && IsVisible(razadori, kLfs2); }
bool Bouge() { return IsEnDeplacement(kLfs2); }
bool Appelee(CInterfaceMoteur* Interf)
{
    return IsDevant(razadori, kLfs2, 60.0f, 0.0f) && Interf->GetCommandeR(CInterfaceMoteur::action);
}

void FaceAuHeros()
{
    StopPerso(kLfs2);
    OrientePersoEntite(kLfs2, razadori, 20, false);
}

void Pause(int n) { File(kLfs2, "Defaut", n); }

void FaceALHistoire() { OrientePersoEntite(kLfs2, "t_histoire_lotus", 20, false); }

// She leads him up: his AI holds him while the camera follows her.
void Guide()
{
    RunIa(razadori);
    Track(kLfs2);
    Marche("t_haut_temple_lor", "t_histoire_lotus");
}

} // namespace

bool FemmeDuTemple(CInterfaceMoteur* Interf)
{
    if (Interf->lfs2_mort)
        return false;
    int32_t& etat = Interf->etat_lfs2;
    const bool visite = etat >= 4 && etat <= 7;
    if (!visite && Dans("t_salle_temple_lor") && Proche()) {
        FaceAuHeros();
        etat = 4;
    } else if (etat != 14 && Dans("t_mort_bas_temple") && Proche()) {
        FaceAuHeros();
        etat = 14;
    }
    switch (etat) {
    case 0:
        if (FileVide(kLfs2)) {
            Marche("t_bas_temple_lor");
            etat = 1;
        }
        break;
    case 1:
    case 3: {
        // Both halves in one pass: a turn-back that leaves her standing is
        // taken for her pause at the end she was heading for.
        const bool descend = etat == 1;
        if (!Dans("t_salle_temple_lor") && Proche() && SeVoient()) {
            StopPerso(kLfs2);
            Marche(descend ? "t_haut_temple_lor" : "t_bas_temple_lor");
            etat = descend ? 31 : 11;
        }
        if (!Bouge()) {
            if (!descend)
                FaceALHistoire();
            Pause(3);
            etat = descend ? 2 : 0;
        }
        break;
    }
    case 11:
        if (!Bouge()) {
            Pause(3);
            etat = 2;
        }
        break;
    case 2:
        if (FileVide(kLfs2)) {
            Marche("t_haut_temple_lor");
            etat = 3;
        }
        break;
    case 31:
        if (!Bouge()) {
            FaceALHistoire();
            Pause(3);
            etat = 0;
        }
        break;
    case 4:
        if (Appelee(Interf)) {
            Guide();
            etat = 5;
            return true;
        }
        if (Loin()) {
            Marche("t_bas_temple_lor");
            etat = 1;
        }
        break;
    case 5:
        // A walk that found no path never arrives: she is led no further,
        // and the hero gets his control back all the same.
        if (IsArrive(kLfs2) || !Bouge()) {
            Track(razadori);
            StopIa(razadori);
            Pause(5);
            etat = 6;
        }
        break;
    case 6:
        if (FileVide(kLfs2)) {
            Marche("t_bas_temple_lor");
            etat = 7;
        }
        break;
    case 7:
        if (!Dans("t_salle_temple_lor")) {
            etat = 1;
        } else if (Appelee(Interf)) {
            RunIa(razadori);
            StopPerso(kLfs2);
            Track(kLfs2);
            Marche("t_haut_temple_lor", "t_histoire_lotus");
            etat = 5;
            return true;
        }
        break;
    case 14:
        if (Loin()) {
            Marche("t_haut_temple_lor");
            etat = 3;
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace mission2
