/*
 * Moves a clock along a decoder and copies the pictures into a texture. prepare() opens the source
 * and shows the picture at time 0, play() lets update() advance the clock, and showFrame() fetches
 * the picture for the current time. Source and target have to be set before prepare(), and the
 * target again after stop(), which drops it.
 */
#include "services/promo/VideoPlayer.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "services/platform/ServicePlatform.h"

void VideoPlayer::prepare() {
    m_decoder = ServicePlatform::makeVideoDecoder();
    m_time = 0;
    m_playing = false;
    if (!m_decoder->open(m_source)) {
        m_decoder.reset();
        engine::log::warning("the video {} cannot be played", m_source);
        errorReceived.raise();
        return;
    }
    // Sized like the target, because showFrame() uploads only a picture whose size matches.
    m_frame = m_target ? engine::Image(m_target->width(), m_target->height()) : engine::Image();
    showFrame();
    prepareCompleted.raise();
}

void VideoPlayer::play() {
    if (m_decoder) m_playing = true;
}

void VideoPlayer::stop() {
    m_playing = false;
    m_decoder.reset();
    m_target.reset();
    m_frame = {};
}

void VideoPlayer::update() {
    if (!m_playing) return;
    m_time += engine::Time::unscaledDeltaTime();
    showFrame();
}

void VideoPlayer::showFrame() {
    if (!m_decoder) return;
    const engine::video::FrameStatus status = m_decoder->frameAt(m_time, m_frame);
    if (status == engine::video::FrameStatus::Ended) {
        // Cleared before the signal, so update() does not announce the end again. The return
        // follows at once because a listener may have called stop(), which drops the decoder and
        // the target.
        m_playing = false;
        loopPointReached.raise();
        return;
    }
    if (status == engine::video::FrameStatus::New && m_target && m_target->width() == m_frame.width() &&
        m_target->height() == m_frame.height())
        m_target->setImage(m_frame);
}
