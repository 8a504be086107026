// The game binary: a window, real input and real time around the shared `Game`.

#include "app/BuildVersion.h"
#include "app/DesktopControls.h"
#include "app/Game.h"
#include "app/ResourceFolder.h"
#include "core/controller/Kelvane.h"
#include "core/debug/DevKeys.h"
#include "core/startup/SplashModule.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/WidgetAlert.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>

namespace {

std::atomic<bool> g_terminate{false};

/// Logs how long the start took, once each: the first picture on screen, and the moment the
/// splash hands over to the menu or the first round (the splash's own fixed waits included).
class StartClock {
public:
    void framePresented() {
        if (!m_pictured) {
            m_pictured = true;
            engine::log::info("first picture after {} ms", elapsed());
        }
        const Kelvane* controller = Kelvane::instance();
        if (!m_ready && controller && controller->state() != KelvaneState::Splash) {
            m_ready = true;
            const int waits =
                static_cast<int>((SplashModule::RoomsDelay + SplashModule::TitleSeconds) * 1000);
            engine::log::info("ready after {} ms, of which the splash waited {} ms", elapsed(), waits);
        }
    }

private:
    long long elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     m_start)
            .count();
    }
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    bool m_pictured = false;
    bool m_ready = false;
};

void onTerminate(int) {
    g_terminate = true;
}

bool parseSize(const std::string& text, int& width, int& height) {
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return false;
    width = std::stoi(match[1]);
    height = std::stoi(match[2]);
    return width >= 64 && height >= 64;
}

} // namespace

int main(int argc, char** argv) {
    StartClock startClock;
    CLI::App cli{"Kraakel: smash the school against a one-minute clock."};
    std::string size = "1280x720";
    bool fullscreen = false;
    std::string saveDir;
    bool devKeys = false;
    bool version = false;
    cli.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cli.add_flag("--fullscreen", fullscreen, "Start in full screen");
    cli.add_option("--save-dir", saveDir, "Folder for saved progress (default: the user's data folder)");
    cli.add_flag("--dev-keys", devKeys, "Let development keys reach the game");
    cli.add_flag("--version", version, "Print the version and exit");
    CLI11_PARSE(cli, argc, argv);

    if (version) {
        std::printf("Kraakel %s\n", BuildVersion);
        return 0;
    }
    int width = 0;
    int height = 0;
    if (!parseSize(size, width, height)) {
        std::fprintf(stderr, "kraakel: --size wants WIDTHxHEIGHT, such as 1280x720\n");
        return 2;
    }
    engine::Screen::setSize(width, height);
    // No display and no driver asked for: a window would open nowhere and never be seen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr,
                     "kraakel: no display to open a window on (./play runs the game off screen instead)\n");
        return 1;
    }
    // Every play differs; the drive tool seeds its runs itself.
    engine::Random::seed(static_cast<uint32_t>(std::random_device{}()));
    if (!saveDir.empty()) engine::Device::setDataFolder(saveDir);

    engine::WindowSettings settings;
    settings.fullscreen = fullscreen;
    std::unique_ptr<engine::Window> window = engine::Window::open(settings);
    if (!window) return 1; // the window has said why, in one line

    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);

    {
        GameOptions options;
        options.resources = resourceFolder(argv[0]);
        options.saveFolder = engine::Device::dataFolder();
        Game game(options);
        // A desktop has no system dialog: the game draws its alerts itself.
        engine::Alert::setPresenter(std::make_unique<engine::WidgetAlert>());
        DevKeys::setEnabled(devKeys);
        if (!game.gpuReady()) return 1; // the renderer has said which shader failed
        engine::EventPump pump(window.get());
        engine::FramePacer pacer;
        DesktopControls desktop;
        float frameSeconds = 1.0f / 60.0f;
        while (!g_terminate) {
            pump.pump();
            if (pump.quitRequested()) break;
            desktop.apply();
            window->refreshSize();
            const engine::PixelRect view = window->viewport();
            if (view.width != window->drawableSize().x || view.height != window->drawableSize().y) {
                window->clear({0, 0, 0, 1}); // the bars around a letterboxed screen
            }
            game.renderer()->setOutputViewport(view.x, view.y, view.width, view.height);
            game.setPaused(pump.paused());
            game.frame(frameSeconds, true);
            window->swap();
            startClock.framePresented();
            frameSeconds = pacer.waitForNextFrame();
        }
        engine::Alert::setPresenter(nullptr); // its canvas goes with the world, before the window
    }                                         // the game quits here: notices, teardown, last flush
    return 0;
}
