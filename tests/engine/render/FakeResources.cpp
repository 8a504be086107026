// A stand-in for the resources service where this tree does not build it yet: run-time resources
// and loading of single files by the registered endings. Content files (YAML) are refused.
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <map>
#include <typeindex>

namespace engine {
namespace {

// The endings are tried in the order given here, and the type has to match the requested one
// exactly; a base class does not count.
struct LoaderEntry {
    std::type_index type;
    std::vector<std::string> endings;
    Resources::Loader loader;
};

struct Store {
    std::filesystem::path root;
    std::vector<LoaderEntry> loaders;
    // The type is part of the key, so one path can hold a resource of each type side by side.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Resource>> cache;
};

Store& store() {
    // Built on the first call, so the store is ready even if another file's static initialiser
    // registers a loader.
    static Store s;
    return s;
}

std::string lastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    // "props/desk" gives "desk"; a path without a slash is returned whole.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

void Resources::setRoot(std::filesystem::path root) {
    store().root = std::move(root);
}
const std::filesystem::path& Resources::root() {
    return store().root;
}

void Resources::addLoader(const std::type_info& type, std::vector<std::string> endings, Loader loader) {
    store().loaders.push_back({std::type_index(type), std::move(endings), std::move(loader)});
}

// The callback is never called, so the caller's fields keep their values and only the false result
// tells of the refusal.
bool Resources::readFields(const LoadRequest& request, const std::function<void(Fields&)>&) {
    log::error("{}: content files cannot be read in this build", request.file.string());
    return false;
}

std::shared_ptr<Resource> Resources::load(const std::type_info& type, std::string_view path) {
    const auto key = std::make_pair(std::type_index(type), std::string(path));
    // A cached resource is returned without touching the disk, so repeated loads share one object.
    if (auto found = store().cache.find(key); found != store().cache.end()) return found->second;
    for (const LoaderEntry& entry : store().loaders) {
        if (entry.type != std::type_index(type)) continue;
        for (const std::string& ending : entry.endings) {
            const std::filesystem::path file = store().root / (std::string(path) + ending);
            if (!std::filesystem::exists(file)) continue;
            std::shared_ptr<Resource> resource = entry.loader({file, std::string(path)});
            // The first file that exists decides. If its loader fails, no further ending is tried
            // and nothing is cached, so the next call tries the file again.
            if (!resource) return nullptr;
            resource->m_path = std::string(path);
            resource->m_name = lastPart(path);
            store().cache[key] = resource;
            return resource;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Resource>> Resources::loadAll(const std::type_info&, std::string_view) {
    return {};
}

// Goes through the same loaders and endings as load, but only asks the disk and runs no loader.
bool Resources::exists(const std::type_info& type, std::string_view path) {
    for (const LoaderEntry& entry : store().loaders)
        if (entry.type == std::type_index(type))
            for (const std::string& ending : entry.endings)
                if (std::filesystem::exists(store().root / (std::string(path) + ending))) return true;
    return false;
}

void Resources::add(const std::type_info& type, std::string_view path, std::shared_ptr<Resource> resource) {
    if (!resource) return;
    resource->m_path = std::string(path);
    resource->m_name = lastPart(path);
    // Replaces an entry of the same type and path; whoever holds the earlier resource keeps it
    // alive.
    store().cache[std::make_pair(std::type_index(type), std::string(path))] = std::move(resource);
}

size_t Resources::unloadUnused() {
    // A count of 1 means that the cache is the last owner. A resource held by another cached one
    // counts as used until that one is gone.
    return std::erase_if(store().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::clear() {
    // Only the cache goes: the root and the loaders stay, so resources can be loaded again
    // straight away.
    store().cache.clear();
}
size_t Resources::cachedCount() {
    return store().cache.size();
}

} // namespace engine
