/*
 * Runs one promo video from its template to its closing. showPlayer() replaces an open player and
 * calls playVideo(), which gives the video component a path and a screen-sized texture and then
 * relies on its signals: prepared starts playback, while an error or the end brings up the final
 * panel. The close button releases the texture, destroys the object and raises promoClosedEvent.
 * The shared s_instance names the current player, and a closing player clears it only if it still
 * points to itself.
 */
#include "services/promo/CrossPromoVideoPlayer.h"

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/render/Texture.h"
#include "engine/resources/Template.h"
#include "engine/widgets/UISprite.h"
#include "services/platform/ExternalLink.h"
#include "services/promo/VideoPlayer.h"

#include <cmath>

CrossPromoVideoPlayer* CrossPromoVideoPlayer::showPlayer(std::string_view _templatePath,
                                                         const std::string& _videoPath,
                                                         const std::string& _storeUrl) {
    if (CrossPromoVideoPlayer* open = instance()) {
        open->releaseTexture();
        engine::destroy(&open->object());
        // Cleared here so that instance() returns null, not the player just closed, when the new
        // template fails below.
        s_instance = nullptr;
    }
    const auto prefab = engine::Template::load(_templatePath);
    engine::Object* made = prefab ? prefab->instantiate() : nullptr;
    CrossPromoVideoPlayer* player = made ? made->getComponent<CrossPromoVideoPlayer>() : nullptr;
    if (!player) {
        engine::log::warning("the promo player '{}' cannot be made", _templatePath);
        if (made) engine::destroy(made);
        return nullptr;
    }
    // Registered before playVideo(), because the video's signals can be raised inside that call.
    s_instance = player;
    player->storeUrl = _storeUrl;
    player->playVideo(_videoPath);
    return player;
}

void CrossPromoVideoPlayer::playVideo(const std::string& path) {
    if (onCompleteRoot) onCompleteRoot->setActive(false);
    VideoPlayer* video = videoPlayer.get();
    // Without a video component no signal would ever come, so the panel is shown at once.
    if (!video) {
        activateOnCompelte();
        return;
    }
    video->setSource(path);
    // One texture is shared by the video component, which writes frames into it, and the screen
    // element, which shows it. It starts black, and that is what is seen until the first frame is
    // written.
    auto frames = std::make_shared<engine::Texture>(engine::Screen::width(), engine::Screen::height(),
                                                    engine::Color{0, 0, 0, 1});
    video->setTargetTexture(frames);
    if (engine::UITexture* image = renderImage.get()) image->setTexture(frames);
    // Connected before prepare(), which reports success or failure before it returns; handlers
    // added later would miss both.
    video->loopPointReached.add(this, &CrossPromoVideoPlayer::onVideoComplete);
    video->prepareCompleted.add(this, &CrossPromoVideoPlayer::onPrepareComplete);
    video->errorReceived.add(this, &CrossPromoVideoPlayer::onPrepareFailed);
    video->prepare();
}

void CrossPromoVideoPlayer::onPrepareComplete() {
    if (VideoPlayer* video = videoPlayer.get()) video->play();
}

void CrossPromoVideoPlayer::onPrepareFailed() {
    activateOnCompelte();
}

void CrossPromoVideoPlayer::onVideoComplete() {
    endedEvent.raise();
    activateOnCompelte();
}

void CrossPromoVideoPlayer::activateOnCompelte() {
    if (onCompleteRoot) onCompleteRoot->setActive(true);
}

void CrossPromoVideoPlayer::Ui_click_Hide() {
    // A second click must not raise promoClosedEvent again.
    if (m_closed) return;
    m_closed = true;
    releaseTexture();
    engine::destroy(&object());
    promoClosedEvent.raise();
    // A listener of the closed event may already have opened another player, and that one must
    // stay registered.
    if (s_instance.get() == this) s_instance = nullptr;
}

void CrossPromoVideoPlayer::Ui_OpenUrl() {
    ExternalLink::open(storeUrl);
}

int CrossPromoVideoPlayer::timeLeft() const {
    const VideoPlayer* video = videoPlayer.get();
    // The length is 0 while no decoder is open. With a length of 30 and 12.4 seconds played, 17.6
    // is rounded down to 17; a clock slightly past the end, such as 30.2, also gives -1.
    if (!video || video->length() <= 0) return -1;
    return static_cast<int>(std::floor(video->length() - video->time()));
}

float CrossPromoVideoPlayer::videoLengthSeconds() const {
    const VideoPlayer* video = videoPlayer.get();
    return video ? static_cast<float>(video->length()) : 0.0f;
}

float CrossPromoVideoPlayer::videoPlayTime() const {
    const VideoPlayer* video = videoPlayer.get();
    return video ? static_cast<float>(video->time()) : 0.0f;
}

// Both holders of the shared texture have to drop it before its memory can be freed. stop() also
// closes the decoder, so the length reads 0 afterwards.
void CrossPromoVideoPlayer::releaseTexture() {
    if (VideoPlayer* video = videoPlayer.get()) video->stop();
    if (engine::UITexture* image = renderImage.get()) image->setTexture(nullptr);
}

// Covers endings that bypass the close button. After a replacement s_instance may already name the
// successor, hence the comparison.
void CrossPromoVideoPlayer::onDestroy() {
    releaseTexture();
    if (s_instance.get() == this) s_instance = nullptr;
}

void CrossPromoVideoPlayer::describe(engine::Fields& f) {
    f.add("videoPlayer", videoPlayer).add("renderImage", renderImage).add("onCompleteRoot", onCompleteRoot);
    f.operation<&CrossPromoVideoPlayer::Ui_click_Hide>("Ui_click_Hide");
    f.operation<&CrossPromoVideoPlayer::Ui_OpenUrl>("Ui_OpenUrl");
}

std::string CrossPromoVideoPlayer::contentProblem() const {
    if (!videoPlayer) return "videoPlayer is not set";
    if (!renderImage) return "renderImage is not set";
    if (!onCompleteRoot) return "onCompleteRoot is not set";
    return {};
}
