/// Builds unplaced objects from the YAML object format, for templates and scenes. Not for game code.
///
/// One object is a map: `object` (name), `active`, `layer`, `tag`, `position`, `rotation` (Euler
/// degrees), `scale`, `components` (a list of one-key maps, type name to fields), `children`,
/// `include` (another template, whose root the other keys then override), `set` (overrides
/// deeper in the tree, by path) and `repeat` (copies along a row or grid). References are paths
/// from the template's root, or from a scene's top level, set once the whole file is built.
#pragma once

#include "engine/resources/ContentFile.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class ObjectBuilder {
public:
    ObjectBuilder(ContentFile& file, std::string defaultName);
    /// Frees whatever it built and was not handed over by `release`.
    ~ObjectBuilder();
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    /// A template file: one object tree; nullptr when the file has problems.
    Object* buildTemplate(const YAML::Node& document);
    /// A scene file: the objects of `objects:` in file order; nothing when the file has problems.
    std::optional<std::vector<Object*>> buildScene(const YAML::Node& document);
    /// The built objects are the caller's now.
    void release() { m_tops.clear(); }

private:
    enum class Scope { Template, Scene };

    std::vector<Object*> buildObject(const YAML::Node& node, Object* parent, bool templateRoot);
    Object* makeBase(const YAML::Node& node, Object* parent);
    Object* includeCopy(const YAML::Node& include, Object* parent);
    /// One of the keys that set an object's own values; false when `key` is not one.
    bool applyProperty(const std::string& key, const YAML::Node& value, Object& object);
    /// A component by type name: the first one of that type when `reuse`, else a new one.
    void applyComponent(const YAML::Node& typeName, const YAML::Node& fields, Object& object, bool reuse);
    void applyComponents(const YAML::Node& list, Object& object, bool reuse);
    void applySet(const YAML::Node& set, Object& object);
    void resolveReferences();
    void checkComponents();
    Object* findTarget(std::string_view path) const;

    ContentFile& m_file;
    std::string m_defaultName;
    Scope m_scope = Scope::Template;
    std::vector<PendingRef> m_refs;
    FieldReader m_reader;
    std::vector<Ref<Object>> m_tops; // built top-level objects, in file order
    struct BuiltComponent {
        Ref<Component> component;
        int line = 1;
    };
    std::vector<BuiltComponent> m_built; // asked for their content problems once references are set
};

} // namespace engine
