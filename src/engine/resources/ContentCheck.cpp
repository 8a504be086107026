#include "engine/resources/ContentCheck.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesInternals.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <optional>
#include <set>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view SceneEnding = ".scene.yaml";
constexpr std::string_view ScenesFolder = "scenes/";

} // namespace

std::vector<std::string> ContentCheck::run(std::string_view folder) {
    const fs::path base = Resources::root() / folder;
    std::vector<fs::path> files;
    std::error_code error;
    if (fs::is_directory(base, error)) {
        for (auto it = fs::recursive_directory_iterator(base, error);
             it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (error) break;
            if (it->is_regular_file(error) && it->path().extension() == ".yaml") files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());

    // Every reader tells its problems to the log; the check listens there, so problems found in
    // the resources a file pulls in are caught the same way.
    std::vector<std::string> problems;
    std::set<std::string> seen;
    const int sink = log::addSink([&](log::Level level, std::string_view text) {
        if (level == log::Level::Error && seen.emplace(text).second) problems.emplace_back(text);
    });

    // Objects need a world to live in, even unplaced ones.
    std::optional<World> ownWorld;
    if (!World::exists()) ownWorld.emplace();

    for (const fs::path& file : files) {
        std::string path = fs::relative(file, Resources::root(), error).generic_string();
        const std::string ending = resources::endingOf(file);
        if (error || path.empty() || path.starts_with("..") || path.size() < ending.size()) {
            log::error("{}:1: not inside the resources folder {}", file.string(), Resources::root().string());
            continue;
        }
        if (ending == SceneEnding && path.starts_with(ScenesFolder)) {
            path.resize(path.size() - SceneEnding.size());
            Scenes::check(path.substr(ScenesFolder.size()));
        } else if (!ending.empty()) {
            path.resize(path.size() - ending.size());
            resources::readUncached(file, path);
        } else {
            log::error("{}:1: no reader knows files of this kind", file.string());
        }
    }

    // Whatever the check loaded into the cache must not outlive a world made only for it.
    if (ownWorld) Resources::unloadUnused();
    log::removeSink(sink);
    return problems;
}

} // namespace engine
