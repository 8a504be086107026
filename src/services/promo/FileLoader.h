/// Downloads the promo video into the persistent data folder as "promo.mp4". The file appears
/// whole or not at all: the body is written beside it and renamed into place, so a cut-off
/// transfer or a failed write leaves no file and raises nothing.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

class FileLoader : public engine::Component {
public:
    static constexpr const char* FileName = "promo.mp4";

    /// Raised with the file's path after a download was stored.
    engine::Signal<const std::string&> dataLoaded;

    void awake() override;

    /// Starts a download unless one is under way or `url` is empty.
    void loadData(const std::string& url);
    bool hasFileLoaded() const;
    void clearFile();
    /// Writes the bytes to the file in one piece; false (and a log line) when that failed.
    bool onDataLoaded(std::span<const uint8_t> _data);

    const std::string& mediaPath() const { return m_fullPath; }
    void setMediaPath(std::string path) { m_fullPath = std::move(path); }
    bool loading() const { return m_loading; }

private:
    engine::Routine download(std::string url);

    std::string m_fullPath;
    bool m_loading = false;
};
