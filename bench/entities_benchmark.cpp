// The automaton reader on a large synthetic file (statements and the
// automaton built from them, without model loading), and name lookups in
// lists of the game's size: 137 characters and 93 objects.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/entities/automaton_reader.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"

namespace {

// States with options, a sound and a dozen edges each, in the file's own
// layout.
std::string SyntheticAutomaton(int states)
{
    std::string text = "perso heros taille:180 radius:20 fs:30\r\n";
    for (int s = 0; s < states; ++s) {
        text += "etat" + std::to_string(s) + " anim_etat" + std::to_string(s) + " true VS:10 break pas-pasnus {\r\n";
        text += "  Defaut etat" + std::to_string((s + 1) % states) + "\r\n";
        for (int e = 0; e < 12; ++e)
            text += "  \"Commande " + std::to_string(e) + "\" etat" + std::to_string((s * 7 + e) % states) + "\r\n";
        text += "}\r\n";
    }
    return text;
}

void BM_ReadAutomaton(benchmark::State& state)
{
    const std::string text = SyntheticAutomaton(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CStateAutomata automata;
        for (const SAutStatement& statement : ReadAutomate(text.c_str(), 2))
            if (statement.kind == SAutStatement::animation)
                InsertStatement(automata, statement, statement.state);
        benchmark::DoNotOptimize(automata.Size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadAutomaton)->Arg(200)->Arg(2000);

// Lists of the game's size; lookups of the first, the middle, the last and
// a missing name.
struct Lists {
    Lists()
    {
        for (int i = 0; i < 137; ++i)
            new CPerso(&liste_perso, &liste_type, ("p_personnage_" + std::to_string(i)).c_str(), "t_humain", true);
        for (int i = 0; i < 93; ++i)
            new CObjet(&liste_objet, &liste_type, ("x_objet_" + std::to_string(i)).c_str(), "t_coffre", true, true);
    }
    ~Lists()
    {
        while (liste_perso != nullptr)
            liste_perso->Supprime(&liste_perso);
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
    }
};

const std::vector<std::string>& Probes(const char* prefix, int count)
{
    static std::vector<std::string> probes[2];
    std::vector<std::string>& list = probes[prefix[0] == 'x'];
    if (list.empty())
        for (int i : {0, count / 2, count - 1})
            list.push_back(prefix + std::to_string(i));
    list.push_back(std::string(prefix) + "absent");
    return list;
}

void BM_GetPersoName(benchmark::State& state)
{
    const Lists lists;
    const std::string& name = Probes("p_personnage_", 137)[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(liste_perso->GetPersoName(name.c_str()));
}
BENCHMARK(BM_GetPersoName)->DenseRange(0, 3);

void BM_GetObjetName(benchmark::State& state)
{
    const Lists lists;
    const std::string& name = Probes("x_objet_", 93)[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(liste_objet->GetObjetName(name.c_str()));
}
BENCHMARK(BM_GetObjetName)->DenseRange(0, 3);

} // namespace
