/// Plays a video file into a texture: prepare opens and checks it, play runs it on in real time
/// (a paused round's time scale does not hold it), and the end is announced once. A file that
/// cannot be decoded raises `errorReceived` instead of `prepareCompleted`; the player then shows
/// nothing and can still be stopped.
#pragma once

#include "engine/base/Signal.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoDecoder.h"

#include <memory>
#include <string>

class VideoPlayer : public engine::Component {
public:
    engine::Signal<> prepareCompleted;
    engine::Signal<> errorReceived;
    engine::Signal<> loopPointReached; // the end of the video

    void setSource(std::string path) { m_source = std::move(path); }
    const std::string& source() const { return m_source; }
    /// The texture the frames are written into; the player keeps it until `stop`.
    void setTargetTexture(std::shared_ptr<engine::Texture> texture) { m_target = std::move(texture); }
    const std::shared_ptr<engine::Texture>& targetTexture() const { return m_target; }

    void prepare();
    void play();
    /// Ends playing and lets go of the file and the texture.
    void stop();

    bool isPlaying() const { return m_playing; }
    /// Seconds; 0 until prepared.
    double length() const { return m_decoder ? m_decoder->length() : 0; }
    double time() const { return m_time; }

    void update() override;
    void onDestroy() override { stop(); }

private:
    void showFrame();

    std::string m_source;
    std::shared_ptr<engine::Texture> m_target;
    std::unique_ptr<engine::video::VideoDecoder> m_decoder;
    engine::Image m_frame;
    double m_time = 0;
    bool m_playing = false;
};
