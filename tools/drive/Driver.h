/// Runs the real game off screen at a fixed 1/60 s a frame, touching it only through the input
/// layer, and reports what happens as JSON lines.
#pragma once

#include "JsonLine.h"
#include "Monkey.h"
#include "Script.h"
#include "engine/input/Key.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Game;
class PEventObject;
namespace engine {
class Template;
class Window;
} // namespace engine

namespace drive {

class Bot;
struct ScrollDrag;
struct TapTarget;

struct DriveOptions {
    uint32_t seed = 1;
    std::filesystem::path save; // empty: a throw-away folder
    int width = 1280;
    int height = 720;
    int memoryMB = 2048;
    std::string date; // YYYY-MM-DDTHH:MM:SS; empty: now
    std::string platform = "android";
    bool draw = false;
    std::filesystem::path wav; // record the mix here
    std::filesystem::path resources;
};

class Driver {
public:
    explicit Driver(DriveOptions options);
    ~Driver();

    /// Runs the script; false (after printing why) when a command fails.
    bool run(const std::vector<Command>& script);

    /// A bus event seen this frame, for `until` and the output.
    void busEvent(const std::string& name, std::optional<std::string> value);

private:
    void soundPlayed(std::string_view id, bool missing);
    void eventDelivered(const PEventObject& event);
    void roomEntered(int number);
    /// Reports, once a room, Rufus falling out of the school.
    void watchRufus();
    /// The next room of a `rooms` list.
    std::shared_ptr<engine::Template> nextForcedRoom();
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    bool execute(const Command& command);
    bool start();
    bool prepareSaveFolder();
    engine::Key backKey() const;
    void frame(bool draw);
    void emit(JsonLine line);
    JsonLine line() const;
    bool fail(const Command& command, const std::string& reason);
    bool waitFor(const std::string& event, float seconds);
    std::string statsLine();
    /// A real touch on what is so named, scrolling its list to it first; runs the frames it takes.
    bool tap(const Command& command);
    /// Down, a frame, up, a frame; an alert's button is chosen instead.
    void press(const TapTarget& target);
    /// Lands, drags, rests, lifts, and lets the list come to rest.
    void drag(const ScrollDrag& drag);
    void apply(const Monkey::Wants& wants);
    /// The back key down in this frame's input and up in the next.
    void pressBack();
    JsonLine textsLine() const;
    JsonLine buttonsLine() const;

    DriveOptions m_options;
    std::filesystem::path m_throwAway;
    std::filesystem::path m_saveFolder;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<Game> m_game;
    int64_t m_frame = 0;
    double m_time = 0;
    int m_logSink = 0;
    std::vector<std::string> m_eventsThisFrame;
    std::vector<std::function<void()>> m_pendingInput;
    bool m_backHeld = false;
    std::shared_ptr<Bot> m_bot; // shared: `bot off` lets go of it in the next frame's input
    std::unique_ptr<Monkey> m_monkey;
    int m_monkeyRuns = 0; // each run draws from a generator of its own
    // Figures since the last `stats`.
    std::vector<double> m_simMs;
    std::vector<double> m_drawMs;
    int m_drawsMax = 0;
    int m_trianglesMax = 0;
    std::vector<engine::MeshCost> m_drawsMaxMeshes; // of the frame with the most draws
    std::vector<engine::MeshCost> m_trianglesMaxMeshes;
    int64_t m_roomsEntered = 0;
    bool m_fallReported = false;
    std::vector<std::shared_ptr<engine::Template>> m_forcedRooms; // of `rooms`
    std::set<std::string> m_forcedEntered;                        // their names, once entered
};

} // namespace drive
