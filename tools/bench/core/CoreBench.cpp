// Event delivery on the real game scene: how long one event takes to reach all 25 modules, and
// how many allocations it costs (the bus promises none).

#include "app/Game.h"
#include "core/controller/Kelvane.h"
#include "core/events/PEventObject.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>
#include <filesystem>

// Counted by the replaced global operator new in CountingAllocator.cpp.
size_t allocationCount();

namespace {

// An event no module acts on, so the figure is the bus itself: 25 calls and 25 switches.
void BusDeliveryToAllModules(benchmark::State& state) {
    engine::log::setEcho(false);
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "kraakel-bench-core";
    std::filesystem::create_directories(save);
    GameOptions options;
    options.resources = KRAAKEL_RESOURCES_DIR;
    options.saveFolder = save;
    options.gpu = false;
    options.soundCard = false;
    Game game(options);
    for (int i = 0; i < 5; ++i)
        game.frame(1.0f / 60.0f, false); // the game scene is in and awake
    if (!Kelvane::instance()) {
        state.SkipWithError("no controller: is the game scene baked?");
        return;
    }
    const PEventObject event{PEvent::ReportAchievements};
    const size_t before = allocationCount();
    for (auto _ : state)
        Kelvane::dispatchEvent(event);
    state.counters["allocations_per_event"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BusDeliveryToAllModules);

} // namespace

BENCHMARK_MAIN();
