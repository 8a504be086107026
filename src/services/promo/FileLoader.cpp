/*
 * Fetches a file from the web and keeps it on disk under a fixed path, which awake() sets.
 * loadData() starts one download routine at a time; the routine waits for the request frame by
 * frame and passes the body to onDataLoaded(), which stores it. hasFileLoaded() looks at the disk
 * and not at a flag, so a file from an earlier run counts as loaded.
 */
#include "services/promo/FileLoader.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "services/platform/ServicePlatform.h"

#include <fstream>
#include <memory>
#include <system_error>

void FileLoader::awake() {
    m_fullPath = (engine::Device::dataFolder() / FileName).string();
}

void FileLoader::loadData(const std::string& url) {
    if (m_loading || url.empty()) return;
    engine::log::info("load from {}", url);
    // Set before the routine starts: if the routine ended within the call, setting the flag
    // afterwards would block later downloads.
    m_loading = true;
    startRoutine(download(url));
}

// The address is taken by value because the coroutine can outlive the string that loadData() was
// given.
engine::Routine FileLoader::download(std::string url) {
    const std::shared_ptr<engine::net::WebRequest> request = ServicePlatform::web().get(url);
    // Asked once a frame, so the transfer moves on without a frame ever waiting for it; asked in a
    // loop, not through a waiting condition, as a capturing lambda in a co_await dropped mid-wait
    // (the world closing) was freed twice by GCC 12 (AddressSanitizer).
    while (!request->isDone())
        co_await engine::nextFrame();
    const engine::net::WebResponse& response = request->response();
    if (!response.succeeded)
        engine::log::warning("{}", response.error);
    else
        onDataLoaded(response.body);
    // Cleared after success and failure alike, so a later loadData() can try again.
    m_loading = false;
}

bool FileLoader::onDataLoaded(std::span<const uint8_t> _data) {
    engine::log::info(" loaded to{}", m_fullPath);
    const std::filesystem::path target(m_fullPath);
    std::filesystem::path part = target;
    // Beside the target and so on the same file system, which lets the rename replace an older
    // file without copying.
    part += ".part";
    std::error_code error;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(_data.data()), static_cast<std::streamsize>(_data.size()));
        // Closing writes out the buffered bytes, so a full disk may first show up here; the stream
        // is therefore tested after it.
        out.close();
        if (!out) {
            engine::log::warning("the promo video could not be written to {}", part.string());
            std::filesystem::remove(part, error);
            return false;
        }
    }
    std::filesystem::rename(part, target, error);
    if (error) {
        engine::log::warning("the promo video could not be put in place at {}: {}", m_fullPath,
                             error.message());
        // Comes after the log line, because remove() overwrites the error being reported.
        std::filesystem::remove(part, error);
        return false;
    }
    dataLoaded.raise(m_fullPath);
    return true;
}

bool FileLoader::hasFileLoaded() const {
    std::error_code error;
    // The overload with an error code answers false where the other would throw.
    return !m_fullPath.empty() && std::filesystem::is_regular_file(m_fullPath, error);
}

void FileLoader::clearFile() {
    std::error_code error;
    if (!m_fullPath.empty()) std::filesystem::remove(m_fullPath, error);
}
