/// The full-screen promo video player, opened from a template: the video on a texture element, a
/// close button, a store-link button and a panel that comes up when the video has ended (or when
/// it cannot be played, so the player is never left as a black screen without a way on).
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class UITexture;
class Texture;
} // namespace engine
class VideoPlayer;

class CrossPromoVideoPlayer : public engine::Component {
public:
    static CrossPromoVideoPlayer* instance() { return s_instance.get(); }

    engine::Signal<> promoClosedEvent;
    engine::Signal<> endedEvent;

    std::string storeUrl;
    engine::Ref<VideoPlayer> videoPlayer;
    engine::Ref<engine::UITexture> renderImage;
    engine::Ref<engine::Object> onCompleteRoot;

    /// Closes an open player (without its closed event), makes the template's player and plays
    /// `_videoPath` in it; nullptr (and a log line) when the template is missing.
    static CrossPromoVideoPlayer* showPlayer(std::string_view _templatePath, const std::string& _videoPath,
                                             const std::string& _storeUrl);

    void playVideo(const std::string& path);
    void onPrepareComplete();
    void onPrepareFailed();
    void onVideoComplete();
    void activateOnCompelte();
    void Ui_click_Hide();
    void Ui_OpenUrl();
    /// Whole seconds left, rounded down; -1 while the length is unknown.
    int timeLeft() const;

    float videoLengthSeconds() const;
    float videoPlayTime() const;

    void onDestroy() override;
    void describe(engine::Fields& f) override;
    std::string contentProblem() const override;

private:
    /// Lets go of the frame texture, so a closed player holds no screen-sized picture.
    void releaseTexture();

    static inline engine::Ref<CrossPromoVideoPlayer> s_instance;
    bool m_closed = false;
};
