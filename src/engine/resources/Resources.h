/// The resources folder: everything by path, loaded once and shared, released when unused.
///
/// A path is relative to the baked resources folder and has no extension ("Collectables/Coin").
/// Each resource class registers a loader with the file endings it reads; a path may name
/// resources of several classes ("T2D" can be a material and a texture). Loading never throws:
/// a missing or broken file answers nullptr and logs file, line and reason.
#pragma once

#include "engine/resources/Resource.h"
#include "engine/scene/Fields.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

/// What a loader is handed: the file and the resource path it stands for.
struct LoadRequest {
    std::filesystem::path file; // the file found for the path, e.g. .../Collectables/Coin.yaml
    std::string path;           // "Collectables/Coin"
};

class Resources {
public:
    using Loader = std::function<std::shared_ptr<Resource>(const LoadRequest&)>;

    /// Where the baked resources are; set once at start.
    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    /// Registers how class T is read from files with the given endings (".png", ".mat.yaml").
    template <class T> static void addLoader(std::vector<std::string> endings, Loader loader) {
        addLoader(typeid(T), std::move(endings), std::move(loader));
    }
    static void addLoader(const std::type_info& type, std::vector<std::string> endings, Loader loader);

    /// Registers class T as a content file (YAML) whose keys are the fields of T's
    /// `describe(Fields&)`. When T has `bool afterLoad()`, it runs after reading; false refuses
    /// the resource (it should log why).
    template <class T> static void addContentLoader(std::vector<std::string> endings) {
        addLoader<T>(std::move(endings), [](const LoadRequest& request) -> std::shared_ptr<Resource> {
            auto resource = std::make_shared<T>();
            if (!readFields(request, [&resource](Fields& fields) { resource->describe(fields); }))
                return nullptr;
            if constexpr (requires { resource->afterLoad(); }) {
                if (!resource->afterLoad()) return nullptr;
            }
            return resource;
        });
    }
    /// Reads a YAML content file into the fields that `describe` lists. Logs "file:line: reason"
    /// and answers false on a syntax error, an unknown key, a wrong type or a missing resource.
    static bool readFields(const LoadRequest& request, const std::function<void(Fields&)>& describe);
    /// For a loader's own checks after `readFields`: the 1-based line in the content file where
    /// the value at `where` starts, written as the reader's messages write it ("parts[1]",
    /// "parts[1].color"; empty for the whole file). Where the path leads nowhere, the line of the
    /// last part of it that exists. Reads the file again, so it is for faults, not for every load.
    static int lineOf(const LoadRequest& request, std::string_view where);

    /// The resource of class T at `path`, loaded on first use; nullptr when there is none.
    template <class T> static std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(load(typeid(T), path));
    }
    static std::shared_ptr<Resource> load(const std::type_info& type, std::string_view path);

    /// Every resource of class T below `folder`, recursively, sorted by path.
    template <class T> static std::vector<std::shared_ptr<T>> loadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> typed;
        for (auto& r : loadAll(typeid(T), folder))
            typed.push_back(std::static_pointer_cast<T>(r));
        return typed;
    }
    static std::vector<std::shared_ptr<Resource>> loadAll(const std::type_info& type,
                                                          std::string_view folder);

    /// Whether a file exists for class T at `path` (without loading it).
    template <class T> static bool exists(std::string_view path) { return exists(typeid(T), path); }
    static bool exists(const std::type_info& type, std::string_view path);

    /// Adds a resource made at run time under `path`, as if it had been loaded.
    static void add(const std::type_info& type, std::string_view path, std::shared_ptr<Resource> resource);

    /// Forgets every cached resource nobody else holds; returns how many went.
    static size_t unloadUnused();
    /// Forgets everything (tests, and the end of the game).
    static void clear();
    static size_t cachedCount();
};

} // namespace engine
