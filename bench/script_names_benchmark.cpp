// Name resolution of the script library: every call of level code names its
// entities, and each name is looked up along its list. A full cast: 137
// characters and 93 objects.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/type.h"
#include "game/scenario/script_entities.h"

namespace {

constexpr int kPersos = 137;
constexpr int kObjets = 93;

std::string Nom(const char* prefix, int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%03d", prefix, i);
    return text;
}

// The cast, absent and inactive (no type is bound), and the list heads where
// the game loop leaves them: on the first of each list.
struct SDistribution {
    SDistribution()
    {
        for (int i = 0; i < kPersos; ++i)
            NouveauPerso(Nom("p_perso", i), "type_perso", true);
        for (int i = 0; i < kObjets; ++i)
            NouvelObjet(Nom("x_objet", i), "type_objet", false, false, true, false, false, false);
        liste_perso = liste_perso->GetFirst();
        liste_objet = liste_objet->GetFirst();
        for (int i = 0; i < kPersos; ++i)
            noms.push_back(Nom("p_perso", i));
        for (int i = 0; i < kObjets; ++i)
            noms.push_back(Nom("x_objet", i));
    }
    ~SDistribution()
    {
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
    }
    std::vector<std::string> noms;
};

// Every name of the cast in turn, each by its own resolver.
void BM_ResolveCast(benchmark::State& state)
{
    SDistribution distribution;
    const std::vector<std::string>& noms = distribution.noms;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& nom = noms[i];
        if (nom[0] == 'p')
            benchmark::DoNotOptimize(IsPerso(nom));
        else
            benchmark::DoNotOptimize(IsObjet(nom));
        if (++i == noms.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResolveCast)->Iterations(1000000);

// A name of the right kind that names nothing walks the whole list.
void BM_ResolveMissing(benchmark::State& state)
{
    SDistribution distribution;
    const std::string nom = "p_absent";
    for (auto _ : state)
        benchmark::DoNotOptimize(IsPerso(nom));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResolveMissing);

} // namespace
