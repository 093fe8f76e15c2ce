// The two servants that go off on a chore: the first two at work of the
// four taken in a random order.
#include <array>
#include <string>

#include "game/missions/m4/episode2_fn_servants.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/state/interface_moteur.h"
#include "platform/host/random.h"

namespace m4e2 {

namespace {

// The orders as servant numbers, by the first draw (the servant that comes
// first) and the second (the order of the other three).
constexpr std::array<std::array<std::array<int, 4>, 6>, 4> kOrdres = {{
    {{{1, 2, 3, 4}, {1, 2, 4, 3}, {1, 3, 2, 4}, {1, 3, 4, 2}, {1, 4, 2, 3}, {1, 4, 3, 2}}},
    {{{2, 1, 3, 4}, {2, 1, 4, 3}, {2, 3, 1, 4}, {2, 3, 4, 1}, {2, 4, 1, 3}, {2, 4, 3, 1}}},
    {{{3, 2, 1, 4}, {3, 2, 4, 1}, {3, 1, 2, 4}, {3, 1, 4, 2}, {3, 4, 2, 1}, {3, 4, 1, 2}}},
    {{{4, 2, 3, 1}, {4, 2, 1, 3}, {4, 3, 2, 1}, {4, 3, 1, 2}, {4, 1, 2, 3}, {4, 1, 3, 2}}},
}};

// Busy with the hero or talking from 19 on.
bool AuTravail(int etat) { return etat < 19; }

} // namespace

void QuelsServiteursPartent(CInterfaceMoteur* Interf)
{
    const int f = host::Rand() % 4;
    const int o = host::Rand() % 6;
    const std::array<int, 4>& ordre = kOrdres[static_cast<std::size_t>(f)][static_cast<std::size_t>(o)];
    const std::string& s1 = servants::Nom(ordre[0] - 1);
    const std::string& s2 = servants::Nom(ordre[1] - 1);
    const std::string& s3 = servants::Nom(ordre[2] - 1);
    const std::string& s4 = servants::Nom(ordre[3] - 1);
    ChoixDesDeuxServiteurs(Interf, s1, *servants::FicheDe(Interf, ordre[0] - 1).etat, s2,
                           *servants::FicheDe(Interf, ordre[1] - 1).etat, s3,
                           *servants::FicheDe(Interf, ordre[2] - 1).etat, s4,
                           *servants::FicheDe(Interf, ordre[3] - 1).etat);
}

void ChoixDesDeuxServiteurs(CInterfaceMoteur* Interf, const std::string& serviteur1, int etat_serviteur1,
                            const std::string& serviteur2, int etat_serviteur2, const std::string& serviteur3,
                            int etat_serviteur3, const std::string& serviteur4, int etat_serviteur4)
{
    const std::array<const std::string*, 4> noms = {&serviteur1, &serviteur2, &serviteur3, &serviteur4};
    const std::array<int, 4> etats = {etat_serviteur1, etat_serviteur2, etat_serviteur3, etat_serviteur4};
    std::array<std::string, 2> choisis;
    std::size_t n = 0;
    for (std::size_t k = 0; k < noms.size() && n < choisis.size(); ++k)
        if (AuTravail(etats[k]))
            choisis[n++] = *noms[k];
    Interf->serviteur1_de_corvee = choisis[0];
    Interf->serviteur2_de_corvee = choisis[1];
}

} // namespace m4e2
