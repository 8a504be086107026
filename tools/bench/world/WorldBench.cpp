// The room chain on the real game scene: one door broken and the room behind it entered, then
// the frames until the next hidden room has loaded all its props. Reports the frames that takes,
// the slowest of them, and the objects in the world, which must not grow door after door.

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "world/health/PropHealth.h"
#include "world/rooms/NextRoomDoor.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

void EnterTheNextRoom(benchmark::State& state) {
    engine::log::setEcho(false);
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "kraakel-bench-world";
    std::filesystem::create_directories(save);
    GameOptions options;
    options.resources = KRAAKEL_RESOURCES_DIR;
    options.saveFolder = save;
    options.gpu = false;
    options.soundCard = false;
    Game game(options);
    for (int i = 0; i < 60; ++i)
        game.frame(FrameSeconds, false); // the game scene is in and its first room built
    if (!Room::getLatestRoom()) {
        state.SkipWithError("no room: is the game scene baked, and does the round build its rooms?");
        return;
    }
    int frames = 0;
    double slowestMs = 0;
    for (auto _ : state) {
        Room* room = Room::getLatestRoom();
        room->myDoor->getComponent<PropHealth>()->changeHealthBy(-1000000);
        Room* entered = Room::getLatestRoom();
        Room* hidden = entered && entered->myDoor ? entered->myDoor->nextRoom.get() : nullptr;
        do {
            const auto start = std::chrono::steady_clock::now();
            game.frame(FrameSeconds, false);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            slowestMs = std::max(slowestMs, took.count());
            ++frames;
        } while (hidden && !hidden->hasCompletedLoading());
    }
    state.counters["frames_per_room"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["slowest_frame_ms"] = slowestMs;
    state.counters["objects"] = static_cast<double>(game.world().objectCount());
}
BENCHMARK(EnterTheNextRoom)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
