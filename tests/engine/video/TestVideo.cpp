/*
 * Encodes flat-colour pictures as MPEG-4 and muxes them into an MP4 through FFmpeg. The encoder,
 * stream and output file are set up as one chain that stops at the first failure, then each frame
 * is painted, stamped with its number and handed to the encoder. A helper moves finished packets
 * on to the muxer, after each frame and once more at the end to empty the encoder. Once the output
 * context exists, failure and success run through the same clean-up.
 */
#include "TestVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <algorithm>

namespace videotest {

namespace {

// A null frame puts the encoder into flushing, after which the loop ends on AVERROR_EOF instead of
// EAGAIN. No packet after a frame is normal, since the encoder may hold frames back.
bool drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVFrame* frame) {
    if (avcodec_send_frame(codec, frame) < 0) return false;
    AVPacket* packet = av_packet_alloc();
    bool ok = true;
    for (;;) {
        const int got = avcodec_receive_packet(codec, packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) break;
        if (got < 0) {
            ok = false;
            break;
        }
        // Set before the rescale, which converts the duration together with the timestamps.
        packet->duration = 1; // one frame, in the codec's time base
        // The stream's time base is read here because avformat_write_header may have replaced the
        // one asked for.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(format, packet) < 0) ok = false;
    }
    av_packet_free(&packet);
    return ok;
}

} // namespace

bool writeCountingVideo(const std::filesystem::path& file, int frames, int fps, int width, int height) {
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str()) < 0) return false;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* stream = encoder ? avformat_new_stream(format, nullptr) : nullptr;
    AVCodecContext* codec = encoder ? avcodec_alloc_context3(encoder) : nullptr;
    bool ok = stream && codec;
    if (ok) {
        codec->width = width;
        codec->height = height;
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        codec->time_base = AVRational{1, fps};
        codec->framerate = AVRational{fps, 1};
        codec->gop_size = 5;
        codec->bit_rate = 400000;
        if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        stream->time_base = codec->time_base;
        ok = avcodec_open2(codec, encoder, nullptr) >= 0 &&
             avcodec_parameters_from_context(stream->codecpar, codec) >= 0 &&
             avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 &&
             avformat_write_header(format, nullptr) >= 0;
    }
    AVFrame* frame = av_frame_alloc();
    if (ok) {
        frame->format = codec->pix_fmt;
        frame->width = width;
        frame->height = height;
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    for (int i = 0; ok && i < frames; ++i) {
        // The encoder may still hold a reference to the last picture; this gives the frame its own
        // buffer before it is painted over.
        ok = av_frame_make_writable(frame) >= 0;
        // Flat colour of red 20 * i, green 0, blue 128, in limited-range BT.601 YUV.
        const double r = std::min(255, 20 * i), g = 0, b = 128;
        // Frame 3 has red 60, which gives y 43, u 175 and v 145. From frame 13 on red stays at
        // 255, so later frames can't be told apart.
        const int y = static_cast<int>(16 + 0.257 * r + 0.504 * g + 0.098 * b);
        const int u = static_cast<int>(128 - 0.148 * r - 0.291 * g + 0.439 * b);
        const int v = static_cast<int>(128 + 0.439 * r - 0.368 * g - 0.071 * b);
        for (int row = 0; row < height; ++row)
            std::fill_n(frame->data[0] + row * frame->linesize[0], width, static_cast<uint8_t>(y));
        // The colour planes have half the width and height, so both sizes should be even.
        for (int row = 0; row < height / 2; ++row) {
            std::fill_n(frame->data[1] + row * frame->linesize[1], width / 2, static_cast<uint8_t>(u));
            std::fill_n(frame->data[2] + row * frame->linesize[2], width / 2, static_cast<uint8_t>(v));
        }
        frame->pts = i;
        ok = drain(codec, format, stream, frame);
    }
    // The flush must come before the trailer, or the held-back packets would be missing from the
    // file.
    if (ok) ok = drain(codec, format, stream, nullptr) && av_write_trailer(format) >= 0;
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    // The file is still unopened if an earlier step of the chain failed.
    if (format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    return ok;
}

} // namespace videotest
