/// The video decoder over FFmpeg: demuxes the file, decodes its best video stream and scales each
/// frame to RGBA. A damaged file fails `open`, or ends the stream early; it never throws.
#pragma once

#include "engine/video/VideoDecoder.h"

#include <memory>

namespace engine::video {

class FfmpegVideoDecoder final : public VideoDecoder {
public:
    FfmpegVideoDecoder();
    ~FfmpegVideoDecoder() override;
    FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
    FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

    bool open(const std::filesystem::path& file) override;
    double length() const override;
    int width() const override;
    int height() const override;
    FrameStatus frameAt(double seconds, Image& frame) override;

private:
    struct State;
    std::unique_ptr<State> m;
};

} // namespace engine::video
