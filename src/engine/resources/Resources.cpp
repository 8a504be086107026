#include "engine/resources/Resources.h"

#include "engine/base/Log.h"
#include "engine/resources/ResourcesInternals.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <set>
#include <typeindex>

namespace engine {
namespace fs = std::filesystem;

namespace {

struct LoaderEntry {
    std::type_index type;
    std::string ending;
    Resources::Loader loader;
};

using Key = std::pair<std::type_index, std::string>;

struct State {
    fs::path root;
    std::vector<LoaderEntry> loaders;
    std::map<Key, std::shared_ptr<Resource>> cache;
    // Loads in progress, by class, outermost first: a load that meets its own key is a cycle.
    std::map<std::type_index, std::vector<std::string>> loading;
};

State& state() {
    static State instance;
    return instance;
}

bool endsWith(std::string_view text, std::string_view ending) {
    return text.size() > ending.size() && text.substr(text.size() - ending.size()) == ending;
}

/// "/Props//Desk/" and "Props/Desk" name the same thing.
std::string normalise(std::string_view path) {
    std::string clean;
    clean.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && (clean.empty() || clean.back() == '/')) continue;
        clean.push_back(c);
    }
    if (!clean.empty() && clean.back() == '/') clean.pop_back();
    return clean;
}

std::string lastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

/// The loader whose ending the file has, the longest such ending winning.
const LoaderEntry* entryFor(const fs::path& file) {
    const std::string name = file.filename().string();
    const LoaderEntry* best = nullptr;
    for (const LoaderEntry& entry : state().loaders) {
        if (!endsWith(name, entry.ending)) continue;
        if (!best || entry.ending.size() > best->ending.size()) best = &entry;
    }
    return best;
}

/// The file for `path` that a loader of `type` reads, and that loader; empty when none exists.
std::pair<fs::path, const LoaderEntry*> findFile(std::type_index type, const std::string& path) {
    if (path.empty()) return {};
    for (const LoaderEntry& entry : state().loaders) {
        if (entry.type != type) continue;
        fs::path file = state().root / (path + entry.ending);
        std::error_code error;
        // "Gold.mat.yaml" is a material even though ".yaml" alone would fit a template; two types
        // that read the same ending (a font description as a font and as plain text) both may.
        if (fs::is_regular_file(file, error) && entryFor(file)->ending.size() == entry.ending.size())
            return {std::move(file), &entry};
    }
    return {};
}

/// Runs a loader, keeping it on the stack of loads in progress; a loader that throws fails.
std::shared_ptr<Resource> runLoader(const LoaderEntry& entry, const fs::path& file, const std::string& path) {
    std::vector<std::string>& loading = state().loading[entry.type];
    loading.push_back(path);
    std::shared_ptr<Resource> resource;
    try {
        resource = entry.loader(LoadRequest{file, path});
    } catch (const std::exception& failure) {
        log::error("{}: {}", file.string(), failure.what());
        resource = nullptr;
    }
    state().loading[entry.type].pop_back();
    return resource;
}

} // namespace

// ---- internals shared with the content readers --------------------------------------------------

namespace resources {

std::string typeLabel(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string label = status == 0 && readable ? readable : type.name();
    std::free(readable);
    const size_t colons = label.rfind("::");
    return colons == std::string::npos ? label : label.substr(colons + 2);
}

const std::vector<std::string>& loadingPaths(const std::type_info& type) {
    return state().loading[type];
}

std::string endingOf(const fs::path& file) {
    const LoaderEntry* entry = entryFor(file);
    return entry ? entry->ending : std::string{};
}

bool readUncached(const fs::path& file, std::string path) {
    const LoaderEntry* entry = entryFor(file);
    return entry && runLoader(*entry, file, path) != nullptr;
}

} // namespace resources

// ---- the folder ---------------------------------------------------------------------------------

void Resources::setRoot(fs::path root) {
    state().root = std::move(root);
}

const fs::path& Resources::root() {
    return state().root;
}

void Resources::addLoader(const std::type_info& type, std::vector<std::string> endings, Loader loader) {
    auto& loaders = state().loaders;
    for (std::string& ending : endings) {
        // Registering an ending again replaces the loader, so a test can swap one in.
        std::erase_if(loaders, [&](const LoaderEntry& e) { return e.type == type && e.ending == ending; });
        loaders.push_back(LoaderEntry{type, std::move(ending), loader});
    }
}

std::shared_ptr<Resource> Resources::load(const std::type_info& type, std::string_view rawPath) {
    State& s = state();
    const std::string path = normalise(rawPath);
    const Key key{type, path};
    if (const auto cached = s.cache.find(key); cached != s.cache.end()) return cached->second;

    const auto [file, entry] = findFile(type, path);
    if (!entry) {
        log::warning("resources: no {} at '{}'", resources::typeLabel(type), path);
        return nullptr;
    }
    const auto& loading = s.loading[type];
    if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
        log::error("{}: it refers back to itself through other resources", file.string());
        return nullptr;
    }
    std::shared_ptr<Resource> resource = runLoader(*entry, file, path);
    if (!resource) return nullptr;
    resource->m_path = path;
    resource->m_name = lastPart(path);
    s.cache[key] = resource;
    return resource;
}

std::vector<std::shared_ptr<Resource>> Resources::loadAll(const std::type_info& type,
                                                          std::string_view rawFolder) {
    const std::string folder = normalise(rawFolder);
    const fs::path base = state().root / folder;
    std::vector<std::string> paths;
    std::error_code error;
    if (!fs::is_directory(base, error)) return {};
    for (auto it = fs::recursive_directory_iterator(base, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file(error)) continue;
        const LoaderEntry* entry = entryFor(it->path());
        if (!entry || entry->type != type) continue;
        std::string relative = fs::relative(it->path(), state().root, error).generic_string();
        relative.resize(relative.size() - entry->ending.size());
        paths.push_back(std::move(relative));
    }
    // Directory order is the file system's whim; sorted paths make every run the same.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());

    std::vector<std::shared_ptr<Resource>> loaded;
    loaded.reserve(paths.size());
    for (const std::string& path : paths)
        if (auto resource = load(type, path)) loaded.push_back(std::move(resource));
    return loaded;
}

bool Resources::exists(const std::type_info& type, std::string_view path) {
    const Key key{type, normalise(path)};
    return state().cache.contains(key) || findFile(type, key.second).second != nullptr;
}

void Resources::add(const std::type_info& type, std::string_view rawPath,
                    std::shared_ptr<Resource> resource) {
    if (!resource) return;
    const std::string path = normalise(rawPath);
    resource->m_path = path;
    resource->m_name = lastPart(path);
    state().cache[Key{type, path}] = std::move(resource);
}

size_t Resources::unloadUnused() {
    auto& cache = state().cache;
    size_t released = 0;
    // Releasing a template lets go of what its components held, so repeat until nothing moves.
    for (bool again = true; again;) {
        std::vector<std::shared_ptr<Resource>> doomed;
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.use_count() == 1) {
                doomed.push_back(std::move(it->second));
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
        released += doomed.size();
        again = !doomed.empty();
    }
    return released;
}

void Resources::clear() {
    // Destructors may look at the cache; let them run once it is empty.
    auto doomed = std::move(state().cache);
    state().cache.clear();
    doomed.clear();
}

size_t Resources::cachedCount() {
    return state().cache.size();
}

// ---- content files ------------------------------------------------------------------------------
// readFields and lineOf live in FieldReader.cpp, beside the reading of YAML values.

} // namespace engine
