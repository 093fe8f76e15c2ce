// The four souls of the Asphodel meadows: the trident the hero shows them
// (they stop, turn to him, and back away when the showing ends), their
// wandering between the decor's waypoints, their rush to the offerings
// during the vigil, and which of them is nearest a waypoint. The fifth
// soul only follows the hero into "AS2".
#include <array>
#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "platform/host/random.h"

namespace m4e4 {

namespace {

// How near a soul must be to see the trident.
constexpr float kVueDuTrident = 600.0f;

struct Ame {
    const std::string& nom;
    const char* court;
    const char* offrande;
    const char* effroi;
};

const std::array<Ame, 4>& Ames()
{
    static const std::array<Ame, 4> ames = {{
        {amemorte40, "a40", "t_offrandemiel", "am1_effraye"},
        {amemorte41, "a41", "t_offrandeeau", "am2_effraye"},
        {amemorte42, "a42", "t_offrandefarine", "am3_effraye"},
        {amemorte43, "a43", "t_offrandevin", "am1_effraye"},
    }};
    return ames;
}

bool Occupee(const std::string& ame) { return PossedePersoObjetCommande(ame) || IsEnDeplacement(ame); }

} // namespace

void MontreLeTrident(CInterfaceMoteur* I)
{
    for (const Ame& a : Ames())
        if (Distance(razadori, a.nom) < kVueDuTrident) {
            Envoie(razadori, "Montre", 1, false, &I->effetTrident);
            VidePersoObjetCommande(a.nom);
            OrientePersoEntite(a.nom, razadori, 20, false);
        }
    // Shown to nobody, but shown all the same.
    if (!PossedePersoObjetCommande(razadori))
        Envoie(razadori, "Montre");
}

void ReactionDesAmes(CInterfaceMoteur* I)
{
    I->effetTrident = 0;
    LanceEffet("lem1", razadori, "mainD");
    for (const Ame& a : Ames())
        if (Distance(razadori, a.nom) < kVueDuTrident) {
            Envoie(a.nom, "Recule", 1, false, nullptr, razadori);
            Envoie(a.nom, "Defaut", 3, true);
            JouerBruitage(a.effroi, a.nom, 100, 300.0f, 4000.0f, false);
        }
}

void DeplacementAmesLibation()
{
    for (const Ame& a : Ames()) {
        if (Occupee(a.nom) && GetEntitePoursuivie(a.nom) == a.offrande)
            continue;
        const bool parti =
            VaPretEntite(a.nom, a.offrande, false, "Courir", 60.0f, 60.0f, "t_offrande_akheron", true, false, false);
        Vezaziz::console << a.court << (parti ? 1 : 0) << std::endl;
    }
}

void DeplacementAmesAleatoire()
{
    std::string decor = InterfaceMoteur.decors;
    for (char& c : decor)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Ame& a : Ames()) {
        if (Occupee(a.nom))
            continue;
        const int n = host::Rand() % 28;
        char pp[32];
        std::snprintf(pp, sizeof pp, n < 10 ? "pp_0%d%s" : "pp_%d%s", n, decor.c_str());
        VaPretEntite(a.nom, pp, false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    }
}

std::string AmeProchePP(const std::string& pp)
{
    const std::array<Ame, 4>& ames = Ames();
    std::array<float, 4> d{};
    std::array<bool, 4> bouge{};
    for (std::size_t i = 0; i < ames.size(); ++i) {
        d[i] = Distance(ames[i].nom, pp);
        bouge[i] = IsEnDeplacement(ames[i].nom);
    }
    for (std::size_t i = 0; i + 1 < ames.size(); ++i) {
        if (bouge[i])
            continue;
        bool plusProche = true;
        for (std::size_t j = 0; j < ames.size(); ++j)
            if (j != i && !(d[i] < d[j] || bouge[j]))
                plusProche = false;
        if (plusProche)
            return ames[i].nom;
    }
    return amemorte43;
}

} // namespace m4e4
