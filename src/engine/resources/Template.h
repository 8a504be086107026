/// An object template: one object tree read from a `.yaml` file (or handed over at run time)
/// that never wakes, and is the source of instances.
///
/// Its components can be read as they are, without making an instance: a weapon's view template
/// tells its price from its root's component. An instance is named after the root plus
/// "(Clone)", and references inside the tree point into the instance. A template lives within
/// the world it was made in.
#pragma once

#include "engine/resources/Resource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"

#include <memory>

namespace engine {

class Template final : public Resource {
public:
    /// Takes an unplaced tree (`Object::createUnplaced` and its children) and makes it a template.
    explicit Template(Object& root);
    /// Frees the tree; no hooks run, as template objects never woke.
    ~Template() override;

    Object& root() const;
    /// The root's own component of type T (not its children's); nullptr when it has none.
    template <class T> T* component() const { return root().getComponent<T>(); }

    /// A new instance under `parent`, or at the top of the active scene, with the template's own
    /// local pose. Its creation hooks run inside this call.
    Object* instantiate(Object* parent = nullptr) const;
    /// The same at a world position and rotation.
    Object* instantiate(vec3 position, quat rotation, Object* parent = nullptr) const;

    /// The template at `path`, through the cache; nullptr (and a logged reason) when missing or broken.
    static std::shared_ptr<Template> load(std::string_view path) { return Resources::load<Template>(path); }
    /// Reads a template file; what the `.yaml` loader runs.
    static std::shared_ptr<Template> read(const LoadRequest& request);

private:
    Ref<Object> m_root;
};

} // namespace engine
