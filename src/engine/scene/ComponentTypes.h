/// The registry of component classes by name: what content files may attach, what can be cloned,
/// and each class's named operations.
#pragma once

#include "engine/scene/Fields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T> static void add(std::string name) {
        add(std::move(name), typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
    static void add(std::string name, const std::type_info& type, Factory factory);

    static bool known(std::string_view name);
    /// A new, unattached component of the named class; nullptr when unknown.
    static std::unique_ptr<Component> make(std::string_view name);
    /// A new component of the same class as `prototype`; nullptr when its class is unregistered.
    static std::unique_ptr<Component> makeLike(const Component& prototype);
    /// The registered name of the component's class, or its C++ name when unregistered.
    static std::string_view nameOf(const Component& component);
    static std::vector<std::string> names();

    /// The named operation of the component's class (declared in its `describe`); nullptr if none.
    static const Operation* findOperation(const Component& component, std::string_view name);
};

/// How references move when a tree is copied: those into the copied tree point into the copy.
struct CloneMap {
    std::function<Object*(Object*)> object;
    std::function<Component*(Component*)> component;
};

/// Copies every described field of `source` into `target` (same class), remapping references.
void copyFields(Component& source, Component& target, const CloneMap& map);

} // namespace engine
