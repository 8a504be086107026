/// Decoding a video file into pictures, one frame after another, for a player that shows them.
/// The player asks for the frame at a play time; the decoder reads forward to it, so a frame
/// costs one decode and one scale, never a wait on anything but the file.
///
/// `NoVideoDecoder` is the decoder of a build without video: nothing opens.
#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <memory>

namespace engine::video {

/// What asking for a frame gave: a new picture, the one on show still, or the end of the stream.
enum class FrameStatus { New, Unchanged, Ended };

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    /// False when the file is missing or holds no video stream that can be decoded.
    virtual bool open(const std::filesystem::path& file) = 0;
    /// Seconds; 0 when nothing is open or the file does not tell.
    virtual double length() const = 0;
    /// The picture size of the stream; 0 when nothing is open.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Decodes on to the frame that shows at `seconds` and, when it is a new one, writes it over
    /// `frame`, scaled to the frame's own size (the stream's size when `frame` is empty). Ended,
    /// with `frame` untouched, once the stream has played out or a fault stops it.
    virtual FrameStatus frameAt(double seconds, Image& frame) = 0;
};

class NoVideoDecoder final : public VideoDecoder {
public:
    bool open(const std::filesystem::path&) override { return false; }
    double length() const override { return 0; }
    int width() const override { return 0; }
    int height() const override { return 0; }
    FrameStatus frameAt(double, Image&) override { return FrameStatus::Ended; }
};

} // namespace engine::video
