// The real game in a real window of a given size, for the programs that write screenshots of
// what it shows: a fresh save folder, no sound card, every frame finished before the next.
#pragma once

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace looktest {

struct LookGame {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<Game> game;
};

/// None, with a log line, when there is no window to draw in.
inline std::optional<LookGame> openLookGame(const std::string& name, int width, int height) {
    const std::filesystem::path save = std::filesystem::temp_directory_path() / ("kraakel-" + name);
    std::filesystem::remove_all(save);
    engine::Device::setDataFolder(save);
    engine::WindowSettings settings;
    settings.size = {width, height};
    settings.resizable = false;
    LookGame look;
    look.window = engine::Window::open(settings);
    if (!look.window) {
        engine::log::error("no window to draw in");
        return std::nullopt;
    }
    GameOptions options;
    options.resources = KRAAKEL_RESOURCES_DIR;
    options.saveFolder = save;
    options.soundCard = false;
    look.game = std::make_unique<Game>(options);
    const engine::PixelRect view = look.window->viewport();
    look.game->renderer()->setOutputViewport(view.x, view.y, view.width, view.height);
    look.game->renderer()->setFinishEachFrame(true);
    return look;
}

} // namespace looktest
