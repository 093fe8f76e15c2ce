// The per-frame step of the effects: 100 instances of an object effect
// whose model has 10 parts, each part running a looping schedule of a
// texture animation and a transparency in a parallel group.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/type.h"
#include "media/bigfile/bigfile_base.h"
#include "platform/host/backend.h"
#include "platform/host/data_path.h"
#include "platform/host/time_source.h"

namespace {

// Times CEffets::gere_effets() over a crowd of running effects. The setup writes two scripts to a
// temporary folder, makes it the data root and installs a type source that builds the model in
// code, so no model file is needed. Starting the effect then yields the objects that the loop
// steps at a sixtieth of a second of virtual time per iteration. The data root, the archive
// object, the type source and the type list are process-wide, so the order of setup and teardown
// matters.
constexpr int kInstances = 100;
constexpr int kParts = 10;

// Gives a type one looping candidate state, "anim", 60 long, and ten elements without a mesh.
// Their names, HEX_0 to HEX_9, must match the parts that feu.ses lists.
class Model : public CTypeSource {
public:
    bool Build(CType& type) override
    {
        AnimationState state;
        state.length = 60;
        type.GetCStateAutomata().Insert("anim", state).first->second.Insert(0, "anim");
        type.SetInitialState("anim");
        type.SetScript(true);
        CMeshElementSet& elements = type.GetElementSet();
        for (int i = 0; i < kParts; ++i)
            elements.PushBack(Vezaziz::CTElement<CTypeMesh>(nullptr, elements.Frame(), "HEX_" + std::to_string(i),
                                                            Vezaziz::C3DRotation(), Vezaziz::CT3DVector<float>(),
                                                            Vezaziz::C3DScale(1.0f), 0));
        return true;
    }
};

void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

void GereEffets(benchmark::State& state)
{
    Vezaziz::ConsoleCallbackFunction([](const char*) {});
    host::SetHeadless(true);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_effects";
    std::filesystem::create_directories(dir / "Scripts");
    std::string parts;
    // Gives "HEX_0, HEX_1" and so on to HEX_9, with no comma before the first.
    for (int i = 0; i < kParts; ++i)
        parts += (i ? ", HEX_" : "HEX_") + std::to_string(i);
    // The names tie the pieces together: GetEffectName asks for torche, and its line names feu,
    // the schedule file written next.
    Write(dir / "Scripts" / "torche.eff", "torche = OBJET\n torche x_torche feu\n");
    Write(dir / "Scripts" / "feu.ses",
          "MAPPING :: flamme { NumberOfTextures = 16 SizeX = 4 SizeY = 4 SizeTextureX = 1 SizeTextureY = 1 "
          "Duree = 48 }\n"
          "TRANSPARENCY :: lueur { VariationType = LINEAR NbKeys = 3 Degree0 = 0, 0, 0 Degree20 = 255, 200, 100 "
          "Degree40 = 0, 0, 0 }\n"
          "main :: " + parts +
              " { loop ( ) { parallelEffects { Frame 0 : { flamme ( 30 ) ; } Frame 5 : { lueur ( 30 ) ; } } ; } ; }\n");
    host::SetDataRoot(dir);
    bfDivers.Initialize(VORNBF_VERSION);
    // No archive is opened here; the scripts exist only as files on disk.
    bfDivers.LookDiskFirst(1);
    // Time moves only through Advance, so the schedules take equal steps however fast the machine
    // is. The clock is declared before the scope that installs it and so outlives it.
    host::VirtualTimeSource clock;
    host::ScopedTimeSource installed(clock);
    Model model;
    // The model is a local object, so the previous source has to be put back before this function
    // returns.
    CTypeSource* previous = SetTypeSource(&model);

    CEffets* torche = CEffets::GetEffectName("torche");
    std::vector<CObjet*> objets;
    // front() needs each started effect to own at least one object.
    for (int i = 0; i < kInstances; ++i)
        objets.push_back(torche->GetObjetsEffet(torche->Start(Vezaziz::C3DFrame())).front());

    double t = 0.0;
    for (auto _ : state) {
        // What the object step would do: the animation time moves on.
        t = t >= 59.0 ? 0.0 : t + 1.0;
        for (CObjet* objet : objets)
            objet->SetTime(static_cast<float>(t));
        clock.Advance(1.0 / 60.0);
        CEffets::gere_effets();
    }
    // Counted before DeleteAll, while the effects still exist.
    state.counters["instances"] = static_cast<double>(torche->GetObjetsEffet().size());

    CEffets::DeleteAll();
    // Supprime gets the address of the list head so that it can move it on; the loop ends once the
    // head is null.
    while (liste_type != nullptr)
        liste_type->Supprime(&liste_type);
    SetTypeSource(previous);
    std::filesystem::remove_all(dir);
}
BENCHMARK(GereEffets)->Unit(benchmark::kMicrosecond);

} // namespace
