#include "engine/video/FfmpegVideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <vector>

namespace engine::video {

struct FfmpegVideoDecoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* current = nullptr; // the picture on show
    AVFrame* next = nullptr;    // the picture after it, decoded ahead
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    double timeBase = 0; // seconds per tick of the stream's timestamps
    double length = 0;
    double currentTime = -1; // presentation times, seconds; -1 before the first picture shows
    double nextTime = 0;
    bool hasNext = false;

    ~State() { close(); }

    void close() {
        sws_freeContext(scaler);
        scaler = nullptr;
        av_packet_free(&packet);
        av_frame_free(&current);
        av_frame_free(&next);
        avcodec_free_context(&codec);
        if (format) avformat_close_input(&format);
        stream = -1;
        length = 0;
        currentTime = -1;
        hasNext = false;
    }

    /// Decodes the picture after `current` into `next`; false at the end of the stream or on a fault.
    bool decodeNext() {
        for (;;) {
            const int received = avcodec_receive_frame(codec, next);
            if (received == 0) {
                const int64_t pts = next->best_effort_timestamp;
                if (pts != AV_NOPTS_VALUE) nextTime = pts * timeBase;
                return true;
            }
            if (received != AVERROR(EAGAIN)) return false; // the end, or a broken stream
            if (av_read_frame(format, packet) < 0) {
                avcodec_send_packet(codec, nullptr); // drain what the decoder still holds
                continue;
            }
            const bool refused = packet->stream_index == stream && avcodec_send_packet(codec, packet) < 0;
            av_packet_unref(packet);
            if (refused) return false;
        }
    }

    bool writeInto(Image& frame) {
        const int w = frame.empty() ? current->width : frame.width();
        const int h = frame.empty() ? current->height : frame.height();
        scaler = sws_getCachedContext(scaler, current->width, current->height,
                                      static_cast<AVPixelFormat>(current->format), w, h, AV_PIX_FMT_RGBA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        // Images keep the bottom row first: scale into the last row and step backwards.
        uint8_t* destination[4] = {rgba.data() + static_cast<size_t>(h - 1) * w * 4, nullptr, nullptr,
                                   nullptr};
        int strides[4] = {-w * 4, 0, 0, 0};
        sws_scale(scaler, current->data, current->linesize, 0, current->height, destination, strides);
        frame = Image(w, h, std::move(rgba));
        return true;
    }
};

FfmpegVideoDecoder::FfmpegVideoDecoder() : m(std::make_unique<State>()) {
    av_log_set_level(AV_LOG_QUIET);
}
FfmpegVideoDecoder::~FfmpegVideoDecoder() = default;

bool FfmpegVideoDecoder::open(const std::filesystem::path& file) {
    m->close();
    if (avformat_open_input(&m->format, file.c_str(), nullptr, nullptr) < 0) return false;
    if (avformat_find_stream_info(m->format, nullptr) < 0) {
        m->close();
        return false;
    }
    const AVCodec* decoder = nullptr;
    m->stream = av_find_best_stream(m->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (m->stream < 0 || !decoder) {
        m->close();
        return false;
    }
    const AVStream* stream = m->format->streams[m->stream];
    m->codec = avcodec_alloc_context3(decoder);
    if (!m->codec || avcodec_parameters_to_context(m->codec, stream->codecpar) < 0 ||
        avcodec_open2(m->codec, decoder, nullptr) < 0 || m->codec->width <= 0 || m->codec->height <= 0) {
        m->close();
        return false;
    }
    m->current = av_frame_alloc();
    m->next = av_frame_alloc();
    m->packet = av_packet_alloc();
    m->timeBase = av_q2d(stream->time_base);
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        m->length = stream->duration * m->timeBase;
    else if (m->format->duration > 0)
        m->length = static_cast<double>(m->format->duration) / AV_TIME_BASE;
    // A stream that yields no first picture is no video, however its header reads.
    m->hasNext = m->decodeNext();
    if (!m->hasNext) {
        m->close();
        return false;
    }
    return true;
}

double FfmpegVideoDecoder::length() const {
    return m->length;
}
int FfmpegVideoDecoder::width() const {
    return m->codec ? m->codec->width : 0;
}
int FfmpegVideoDecoder::height() const {
    return m->codec ? m->codec->height : 0;
}

FrameStatus FfmpegVideoDecoder::frameAt(double seconds, Image& frame) {
    if (!m->codec) return FrameStatus::Ended;
    bool advanced = false;
    // The first picture shows from 0 whatever its stamp; later ones from their own time.
    while (m->hasNext && (m->currentTime < 0 || m->nextTime <= seconds)) {
        std::swap(m->current, m->next);
        m->currentTime = m->nextTime;
        av_frame_unref(m->next);
        m->hasNext = m->decodeNext();
        advanced = true;
    }
    if (advanced) return m->writeInto(frame) ? FrameStatus::New : FrameStatus::Ended;
    // Nothing newer is due: the picture on show stays until the stream's length is played.
    return m->hasNext || seconds < m->length ? FrameStatus::Unchanged : FrameStatus::Ended;
}

} // namespace engine::video
