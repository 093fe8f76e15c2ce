// The cyclopes' steps shake the camera: for a moment it follows the
// invisible "x_track_pas", which jumps up and down three times around what
// the camera followed, with a thud; then the camera goes back to it. The
// episode remembers what the camera follows through TrackM2E2 and
// TrackDirectM2E2. In the water of "IC2" the hero's steps splash.
#include "game/common/shell_globals.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace {

void Retient(const std::string& name)
{
    std::string& memoire = InterfaceMoteur.entite_track_pas_cyclope;
    if (&name != &memoire)
        memoire = name;
}

// The shake object around the remembered entity, offset vertically, held
// by the holder.
void Saute(const std::string& porteur, float dy)
{
    Place(InterfaceMoteur.entite_track_pas_cyclope, mission2::kTrackPas, "", Vezaziz::CT3DVector<float>(0.0f, dy, 0.0f));
    Attache(mission2::kTrackPas, porteur, "", false);
}

} // namespace

void TrackM2E2(const std::string& name)
{
    Track(name);
    Retient(name);
}

void TrackDirectM2E2(const std::string& name)
{
    TrackDirect(name);
    Retient(name);
}

namespace mission2 {

bool AnimDePas(bool premier, const std::string& anim)
{
    if (anim == "mort stand")
        return true;
    if (premier)
        return false;
    static const char* const kPas[] = {
        "marche pied gauche - marche pied droit",
        "marche pied droit - marche pied gauche",
        "marche pied gauche - marche pied droit drogu\xe9",
        "marche pied droit - marche pied gauche drogu\xe9",
    };
    for (const char* pas : kPas)
        if (anim == pas)
            return true;
    return false;
}

void SecousseDesPas(CInterfaceMoteur* Interf, bool premier)
{
    const std::string& K = premier ? cyclope : kCyclopePlage;
    if (!premier && (!IsPresentActif(K) || !IsEnDeplacement(K) || Interf->etat_cyclope == kCyclopeFini))
        return;
    std::string& A = premier ? Interf->anim_pas_cyclope_foret : Interf->anim_pas_cyclope;
    // The first cyclops holds the shake object itself when the camera
    // followed a trigger, which cannot carry it.
    const auto T = [&]() -> std::string {
        return premier && IsTrigger(Interf->entite_track_pas_cyclope) != nullptr ? cyclope
                                                                                 : Interf->entite_track_pas_cyclope;
    };
    const float maintenant = Maintenant(Interf);
    const float depuis = maintenant - Interf->time_pas_cyclope;
    const std::string anim = GetPersoAnim(K);
    int32_t& phase = Interf->etat_hero;
    if (phase == 0 && (A.empty() || A != anim) && AnimDePas(premier, anim)) {
        A = anim;
        Interf->entite_track_pas_cyclope = name_entite_tracker;
        JouerBruitage("cyclopemarche", "", 100, 300.0f, 4000.0f, false);
        Place(name_entite_tracker, kTrackPas);
        Attache(kTrackPas, T(), "", false);
        Track(kTrackPas);
        Interf->time_pas_cyclope = maintenant;
        phase = 1;
    } else if (phase == 1 && depuis > 0.01f) {
        Saute(T(), 150.0f);
        Interf->time_pas_cyclope = maintenant;
        phase = 2;
    } else if ((phase == 2 || phase == 3) && depuis > 0.05f) {
        Saute(T(), phase == 2 ? -150.0f : 150.0f);
        Interf->time_pas_cyclope = maintenant;
        ++phase;
    } else if (phase == 4 && depuis > 0.05f) {
        TrackM2E2(Interf->entite_track_pas_cyclope);
        phase = 0;
    }
}

void PasDansLEau(CInterfaceMoteur* Interf)
{
    const bool dedans = DansTrigger("t_maire_cyclope", razadori);
    if (Interf->bruitpasrazadori == 0 && dedans) {
        RemplaceBruitage("pas", "paseau", razadori);
        Interf->bruitpasrazadori = 1;
    } else if (Interf->bruitpasrazadori == 1 && !dedans) {
        ClearRemplacementBruitage(razadori);
        Interf->bruitpasrazadori = 0;
    }
}

} // namespace mission2
