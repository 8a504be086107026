// Runs the game to its main menu, then opens the promo player over it with a video made here:
// while it plays, once it has ended, and with a file that is no video. Each is written to a PNG
// file: a look at the player, not a test.
//   SDL_VIDEODRIVER=offscreen build/tests/services/promo_look /tmp/looks 1280x720
#include "LookGame.h"
#include "TestVideo.h"
#include "app/Game.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "engine/video/FfmpegVideoDecoder.h"
#include "services/platform/ServicePlatform.h"
#include "services/promo/AdproviderVarnoInternal.h"
#include "services/promo/CrossPromoVideoPlayer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
constexpr float FrameSeconds = 1.0f / 60.0f;
}

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : ".";
    int width = 1280, height = 720;
    if (argc > 2) std::sscanf(argv[2], "%dx%d", &width, &height);
    std::filesystem::create_directories(out);
    auto opened = looktest::openLookGame("promo-look", width, height);
    if (!opened) return 1;
    Game& game = *opened->game;
    SaveManager::saveValue(DataKeys::ROUND_COUNT, 3);
    for (int i = 0; i < 150; ++i)
        game.frame(FrameSeconds, false);

    ServicePlatform::setVideoDecoders([] { return std::make_unique<engine::video::FfmpegVideoDecoder>(); });
    const std::filesystem::path video = std::filesystem::temp_directory_path() / "kraakel-promo-look.mp4";
    const std::filesystem::path garbage =
        std::filesystem::temp_directory_path() / "kraakel-promo-garbage.mp4";
    if (!videotest::writeCountingVideo(video, 30, 10, 320, 180)) return 1;
    std::ofstream(garbage) << "this is no video";

    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const auto shot = [&](const char* name, int framesBefore) {
        for (int i = 0; i < framesBefore; ++i)
            game.frame(FrameSeconds, false);
        game.frame(FrameSeconds, true);
        game.renderer()->writeScreenshot(out / ("promo-" + std::string(name) + "-" + size + ".png"));
    };
    CrossPromoVideoPlayer::showPlayer(AdproviderVarnoInternal::PlayerTemplate, video.string(),
                                      "https://example.invalid");
    shot("playing", 60);
    shot("ended", 150);
    CrossPromoVideoPlayer::showPlayer(AdproviderVarnoInternal::PlayerTemplate, garbage.string(),
                                      "https://example.invalid");
    shot("garbage", 5);
    if (CrossPromoVideoPlayer* player = CrossPromoVideoPlayer::instance()) player->Ui_click_Hide();
    shot("closed", 5);
    return 0;
}
