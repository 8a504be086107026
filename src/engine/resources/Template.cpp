/*
 * Marks an unplaced object tree as a template and clones instances from it. Reading parses the
 * file, builds the tree and hands its root to the constructor; both instantiate overloads then
 * clone that root. The tree is held through a Ref rather than owned outright, so each use looks
 * the root up first and handles its absence.
 */
#include "engine/resources/Template.h"

#include "engine/base/Log.h"
#include "engine/resources/ObjectBuilder.h"
#include "engine/scene/World.h"

#include <cassert>

namespace engine {

Template::Template(Object& root) : m_root(&root) {
    assert(!root.isPlaced() && !root.transform().parent() &&
           "a template is made from an unplaced top object");
    root.makeTemplate();
}

Template::~Template() {
    // After the world has gone its objects went with it.
    if (!World::exists()) return;
    if (Object* root = m_root.get()) World::current().discard(*root);
}

Object& Template::root() const {
    Object* root = m_root.get();
    assert(root && "the template's world has closed");
    return *root;
}

Object* Template::instantiate(Object* parent) const {
    Object* source = m_root.get();
    if (!source) {
        log::error("template '{}': its world has closed, nothing to instantiate", path());
        return nullptr;
    }
    return Object::clone(*source, parent);
}

Object* Template::instantiate(vec3 position, quat rotation, Object* parent) const {
    Object* source = m_root.get();
    if (!source) {
        log::error("template '{}': its world has closed, nothing to instantiate", path());
        return nullptr;
    }
    return Object::clone(*source, position, rotation, parent);
}

std::shared_ptr<Template> Template::read(const LoadRequest& request) {
    ContentFile file(request.file);
    const std::optional<YAML::Node> document = file.parse();
    // A file that does not parse ends here, as a build without a root does below, so a Template is
    // made only around a complete root.
    if (!document) return nullptr;
    const size_t slash = request.path.rfind('/');
    // The builder gets the last part of the path: "props/Coin" gives "Coin", and a path without a
    // slash is used whole.
    ObjectBuilder builder(file, slash == std::string::npos ? request.path : request.path.substr(slash + 1));
    Object* root = builder.buildTemplate(*document);
    if (!root) return nullptr;
    builder.release();
    return std::make_shared<Template>(*root);
}

} // namespace engine
