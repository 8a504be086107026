/// The video-ad network as the ad services see it: initialise with the game's id, a debug switch,
/// readiness of its default placement, and showing it with a result callback.
///
/// `NoVideoAdNetwork` is the network of this game, which ships without advertising: it is never
/// ready, and a show it is asked for fails at once.
#pragma once

#include <functional>
#include <string_view>

enum class VideoAdResult { Finished, Skipped, Failed };

class VideoAdNetwork {
public:
    using ResultCallback = std::function<void(VideoAdResult)>;
    virtual ~VideoAdNetwork() = default;
    virtual void initialise(std::string_view gameId) = 0;
    virtual void setDebugMode(bool on) = 0;
    virtual bool isReady() const = 0;
    virtual void show(ResultCallback onResult) = 0;
};

class NoVideoAdNetwork final : public VideoAdNetwork {
public:
    void initialise(std::string_view) override {}
    void setDebugMode(bool) override {}
    bool isReady() const override { return false; }
    void show(ResultCallback onResult) override {
        if (onResult) onResult(VideoAdResult::Failed);
    }
};
