// The resources interface, reduced to what the sound tests need: loaders by file ending, loading
// by path and by folder, and resources added at run time. Content files are not read here.
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace engine {

namespace {

// Loaders are kept per type in the order they were added, which is the order load() tries them.
// The cache is keyed by type and path together, so one path can hold resources of different types.
struct Registry {
    std::filesystem::path root;
    std::map<std::type_index, std::vector<std::pair<std::string, Resources::Loader>>> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Resource>> cache;
};

// The registry is built on first use, so code that registers loaders during static initialisation
// finds it ready.
Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

// The cache is left as it is: paths already loaded keep answering with their resource after the
// root changes.
void Resources::setRoot(std::filesystem::path root) {
    registry().root = std::move(root);
}
const std::filesystem::path& Resources::root() {
    return registry().root;
}

void Resources::addLoader(const std::type_info& type, std::vector<std::string> endings, Loader loader) {
    for (std::string& ending : endings)
        registry().loaders[type].emplace_back(std::move(ending), loader);
}

bool Resources::readFields(const LoadRequest& request, const std::function<void(Fields&)>&) {
    log::error("{}: content files are not read in this build", request.file.string());
    return false;
}

// Answers from the cache first, so a resource given to add() wins over a file of the same path.
// Otherwise the first ending with an existing file decides: "Sounds/Beep" with ".wav" reads
// Sounds/Beep.wav under the root. Misses are not cached, so a file that appears later is still
// found.
std::shared_ptr<Resource> Resources::load(const std::type_info& type, std::string_view path) {
    const auto key = std::make_pair(std::type_index(type), std::string(path));
    if (auto cached = registry().cache.find(key); cached != registry().cache.end()) return cached->second;
    for (const auto& [ending, loader] : registry().loaders[type]) {
        std::filesystem::path file = registry().root / (std::string(path) + ending);
        if (!std::filesystem::exists(file)) continue;
        std::shared_ptr<Resource> resource = loader(LoadRequest{file, std::string(path)});
        // A file that fails to load ends the search; later endings are not tried.
        if (!resource) return nullptr;
        resource->m_path = std::string(path);
        // For "Sounds/Beep" the name is "Beep". Without a slash, rfind gives npos, and adding 1
        // wraps to 0, which keeps the whole path.
        resource->m_name = std::string(path.substr(path.rfind('/') + 1));
        registry().cache[key] = resource;
        return resource;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Resource>> Resources::loadAll(const std::type_info& type,
                                                          std::string_view folder) {
    std::vector<std::string> paths;
    const std::filesystem::path base = registry().root / folder;
    if (std::filesystem::is_directory(base)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
            // Made relative to the root, not to `folder`, and with forward slashes, so that the
            // stripped path is a key load() understands.
            const std::string file = entry.path().lexically_relative(registry().root).generic_string();
            for (const auto& [ending, loader] : registry().loaders[type])
                if (file.size() > ending.size() && file.ends_with(ending))
                    paths.push_back(file.substr(0, file.size() - ending.size()));
        }
    }
    // Directory iteration has no set order; sorting makes the result the same on each run. Paths
    // that fail to load are left out below.
    std::sort(paths.begin(), paths.end());
    std::vector<std::shared_ptr<Resource>> found;
    for (const std::string& path : paths)
        if (auto resource = load(type, path)) found.push_back(std::move(resource));
    return found;
}

// Looks only for files on disk and loads nothing.
bool Resources::exists(const std::type_info& type, std::string_view path) {
    for (const auto& [ending, loader] : registry().loaders[type])
        if (std::filesystem::exists(registry().root / (std::string(path) + ending))) return true;
    return false;
}

// Replaces what was cached under the same type and path. The resource must not be null, as its
// path and name are written first.
void Resources::add(const std::type_info& type, std::string_view path, std::shared_ptr<Resource> resource) {
    resource->m_path = std::string(path);
    resource->m_name = std::string(path.substr(path.rfind('/') + 1));
    registry().cache[std::make_pair(std::type_index(type), std::string(path))] = std::move(resource);
}

// A use count of 1 means that only the cache still owns the resource. Returns how many were
// dropped.
size_t Resources::unloadUnused() {
    return std::erase_if(registry().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Root and loaders stay, and resources still held elsewhere live on.
void Resources::clear() {
    registry().cache.clear();
}

size_t Resources::cachedCount() {
    return registry().cache.size();
}

} // namespace engine
