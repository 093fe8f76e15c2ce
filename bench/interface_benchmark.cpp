// One frame of the inventory screen at 1024 by 768 through the software
// pipeline while the bag slides a row: eighteen objects of 500 triangles
// each in view, over the bag's pictures, with the description. The clock
// stands still half-way through the move, so every frame draws the same.
// Runs on the demo data beside the program.
#include <benchmark/benchmark.h>

#include "engine/render/surface_lock.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/inventaire3d.h"
#include "game/ui/inventory_screen.h"
#include "platform/host/time_source.h"
#include "tests/game/ui/interface_world.h"

namespace {

using namespace uitest;

void BM_InventoryFrame(benchmark::State& state)
{
    host::VirtualTimeSource clock;
    host::ScopedTimeSource installed(clock);
    DemoDisplay display(1024, 768);
    RingTypes types(static_cast<int>(state.range(0)));
    std::vector<std::string> kinds;
    for (int i = 0; i < 25; ++i)
        kinds.push_back("k" + std::to_string(i));
    HeroWith(kinds);
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeInventaire);
    StartModeInventaire();
    CInventaire3D& bag = *CInterfaceInventaire::pInterface->Inventaire3D();
    bag.Rotate(CInterface::up);
    clock.SetSeconds(0.25);
    Vezaziz::CSurface& screen = Vezaziz::CDirectDrawWindow::Surface();
    int visible = 0;
    for (int i = 0; i < CInventaire3D::kColonnes; ++i)
        for (int j = 0; j < CInventaire3D::kLignes; ++j)
            visible += bag.Cellule(i, j) != nullptr;
    for (auto _ : state) {
        Vezaziz::CSurfaceLockScope lock(screen, Vezaziz::CSurface::locked);
        benchmark::DoNotOptimize(CInterfaceInventaire::DrawInventaire(screen));
        lock.Unlock();
    }
    state.counters["objects"] = visible;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    EndModeInventaire();
}
BENCHMARK(BM_InventoryFrame)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
