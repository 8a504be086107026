// Runs the game to its main menu at a given screen size, then shows the menu canvas's other
// screens one after another (the pause button in a round, the pause menu, a two-button dialog, a
// frenzy's border and flash, the quit question) and writes each to a PNG file: a look at each, not a test.
//   SDL_VIDEODRIVER=offscreen build/tests/ui/menus/menus_look /tmp/looks 800x480
#include "LookGame.h"
#include "app/Game.h"
#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Alert.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/WidgetAlert.h"
#include "ui/back/QuitConfirmation.h"
#include "ui/dialogs/VarnoDialog.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

struct Look {
    const char* name;
    std::function<void()> setOff;
    int framesBefore;
};

void dispatch(PEvent e) {
    Kelvane::dispatchEvent(PEventObject{e});
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : ".";
    int width = 1280, height = 720;
    if (argc > 2) std::sscanf(argv[2], "%dx%d", &width, &height);
    std::filesystem::create_directories(out);
    auto opened = looktest::openLookGame("menus-look", width, height);
    if (!opened) return 1;
    Game& game = *opened->game;
    SaveManager::saveValue(DataKeys::ROUND_COUNT, 3); // a player who has played: the menu, not a round
    for (int i = 0; i < 150; ++i)
        game.frame(FrameSeconds, false);

    std::unique_ptr<VarnoDialog> dialog;
    const Look looks[] = {
        {"menu", [] {}, 1},
        {"round", [] { dispatch(PEvent::StartGame); }, 30},
        {"paused", [] { dispatch(PEvent::Pause); }, 30},
        {"dialog",
         [&dialog] {
             dispatch(PEvent::Resume);
             dialog = std::make_unique<VarnoDialog>("BUY", "Cancel");
             dialog->show("Katana", "Buy the katana for 1500 coins?");
         },
         20},
        {"frenzy",
         [&dialog] {
             dialog.reset();
             dispatch(PEvent::EnterFrenzy);
         },
         6},
        // The back key's question in the main menu, over a shop dialog's place.
        {"quit",
         [] {
             dispatch(PEvent::ExitFrenzy);
             // The game's own drawn alert, as the game binary has it.
             engine::Alert::setPresenter(std::make_unique<engine::WidgetAlert>());
             QuitConfirmation::enableQuittingWithBackButton();
             QuitConfirmation::onBackButtonPress();
         },
         20},
    };
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    for (const Look& look : looks) {
        look.setOff();
        for (int i = 0; i < look.framesBefore; ++i)
            game.frame(FrameSeconds, false);
        game.frame(FrameSeconds, true);
        game.renderer()->writeScreenshot(out / (std::string(look.name) + "-" + size + ".png"));
    }
    engine::Alert::setPresenter(nullptr); // its canvas goes with the world
    return 0;
}
