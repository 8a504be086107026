/*
 * Walks two folders with all their subfolders and logs the path of each regular file, under a
 * banner for each folder. A folder that is empty as a path or is no directory leaves just its
 * banner.
 */
#include "core/debug/LogData.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/resources/Resources.h"

#include <filesystem>

namespace {

void logFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return;
    // The error code overloads report failure without throwing; a failed open or step ends the
    // walk early.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        if (it->is_regular_file(error)) engine::log::info("{}", it->path().string());
    }
}

} // namespace

void LogData::logFiles() {
    engine::log::info("###################################### log files "
                      "################################################  ");
    logFolder(engine::Device::dataFolder());
    engine::log::info("###################################### log files2 "
                      "################################################  ");
    logFolder(engine::Resources::root());
}
