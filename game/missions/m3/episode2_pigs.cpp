// The ten pigs of Circee's house: each pauses two to four seconds, then
// walks to one of the four waypoints near the one it last reached
// (TblNearPP), and pauses again on arrival. A dead pig is left alone.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/world/recherche_chemin.h"
#include "platform/host/random.h"

namespace m3e2 {

namespace {

// The generator's draw scaled by the single-precision 1/32767, which lies
// a little below it: the largest draw still truncates under `choix`.
int Tirage(int choix)
{
    return static_cast<int>(static_cast<double>(host::Rand()) * 3.0518509447574615e-05 * static_cast<double>(choix));
}

float Maintenant() { return static_cast<float>(Interf->time_game.Time()); }

} // namespace

std::string& BuildCochonName(int n, std::string& s)
{
    s = "p_cochon";
    s += static_cast<char>('0' + n);
    return s;
}

void CochonSetPause(int n)
{
    CInterfaceMoteur::ST_Cochon& cochon = Interf->M3E2_TblCochon[static_cast<std::size_t>(n)];
    cochon.TimeFinPause = Maintenant() + static_cast<float>(2 + Tirage(3));
    cochon.enPause = 1;
}

void InitCochon(int n)
{
    if (n >= 10) {
        Vezaziz::console << "InitCochon(" << n << ") !!!" << std::endl;
        return;
    }
    if (n < 0)
        n = 3;
    std::string nom;
    BuildCochonName(n, nom);
    if (IsPerso(nom) == nullptr)
        NouveauPerso(nom, "por", true);
    Active(nom);
    Interf->M3E2_TblCochon[static_cast<std::size_t>(n)].isDead = 0;
    // Two coats, so that the herd does not look cloned.
    ChangeMap(nom, "m_por.tga", n % 2 == 0 ? "m_po1.tga" : "m_po2.tga");
    // Ten pigs trotting on the wooden floor would drown every other sound.
    RemplaceBruitage("M32_step_coc_int", "", nom);
    GoPersoObjetEtat(nom, "pause", true);
    CochonSetPause(n);
}

bool CochonSetDestination(const std::string& cochonName, int n)
{
    CInterfaceMoteur::ST_Cochon& cochon = Interf->M3E2_TblCochon[static_cast<std::size_t>(n)];
    if (cochon.Destination.empty() && IsPresentActif(cochonName))
        if (Vezaziz::C3DFrame* frame = GetEntityFrame_Repere(cochonName))
            cochon.Destination =
                RechercheChemin.FindNearNode(frame->Translation(Vezaziz::C3DFrame::World()), "lac");
    const int k = cochon.Destination.size() > 3 ? std::atoi(cochon.Destination.c_str() + 3) : -1;
    if (k < 0 || k > 99) {
        // No waypoint to start from (a pig away from the house, or a name
        // the table has no row for): it pauses again and tries once more.
        CochonSetPause(n);
        return false;
    }
    char pp[16];
    std::snprintf(pp, sizeof pp, "pp_%02dlac", TblNearPP[k][Tirage(4)]);
    cochon.Destination = pp;
    OrientePersoEntite(cochonName, cochon.Destination, 20, false);
    return VaPretEntite(cochonName, cochon.Destination, false, "Marcher", -1.0f, -1.0f, "", true, false, false);
}

void CochonsContinueIA()
{
    for (int n = 0; n < 10; ++n) {
        CInterfaceMoteur::ST_Cochon& cochon = Interf->M3E2_TblCochon[static_cast<std::size_t>(n)];
        if (cochon.isDead != 0)
            continue;
        std::string nom;
        BuildCochonName(n, nom);
        if (cochon.enPause != 0) {
            if (Maintenant() > cochon.TimeFinPause) {
                cochon.enPause = 0;
                CochonSetDestination(nom, n);
            }
        } else if (IsArrive(nom)) {
            CochonSetPause(n);
        }
    }
}

} // namespace m3e2
