/// The whole game on the engine: the world with its services, every component class registered,
/// the resources folder, the stores and the first scene. Shared by the game binary and the drive
/// tool, which differ only in where frames, input and time come from.
#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class World;
class Renderer;
} // namespace engine

struct GameOptions {
    std::filesystem::path resources;  // the baked resources folder
    std::filesystem::path saveFolder; // where the stores live
    bool gpu = true;                  // a GL context is current: compile shaders, draw
    bool soundCard = true;            // play through the sound card (else silent, same timing)
    std::filesystem::path recordMix;  // when set, render the mix frame by frame into this WAV
};

class Game {
public:
    explicit Game(const GameOptions& options);
    /// Quits properly: notices, scene teardown, then a last flush of the stores.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// One frame of `seconds` of real time; drawn when `draw` is set.
    void frame(float seconds, bool draw);
    /// The application left (true) or came back (false).
    void setPaused(bool paused);

    engine::World& world() { return *m_world; }
    engine::Renderer* renderer() const { return m_renderer; }
    /// Every shader compiled (always true without a GPU, where nothing is drawn).
    bool gpuReady() const { return m_gpuReady; }

    /// Every component class the game and the engine know, by name; also used by the content check.
    static void registerEverything();
    /// The first scene the game starts in.
    static constexpr const char* FirstScene = "First";

private:
    std::unique_ptr<engine::World> m_world;
    engine::Renderer* m_renderer = nullptr;
    bool m_paused = false;
    bool m_gpuReady = true;
};
