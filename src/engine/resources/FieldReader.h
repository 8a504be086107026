/// Reads YAML values into the fields a `describe` lists: numbers, texts, vectors, colours, enums,
/// resources by path, records, lists and references. Not for game code.
///
/// References cannot be resolved while a tree is still being built (they may name objects further
/// down the file), so they are collected as `PendingRef`s and set once everything exists.
#pragma once

#include "engine/resources/ContentFile.h"
#include "engine/scene/Fields.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A reference field waiting for its target: "Shine/Glow" or "Shine#Light".
struct PendingRef {
    Component* owner = nullptr; // whose field it is (for forgetting it when the field is read again)
    std::string field;          // the top-level field name on `owner`
    void* slot = nullptr;       // the Ref<Object> or Ref<Component> to set
    const FieldType* type = nullptr;
    std::string path;
    std::string what; // the field for messages: "Coin.target"
    int line = 1;
};

class FieldReader {
public:
    /// `refs` collects reference fields; without it (content files) references are problems.
    FieldReader(ContentFile& file, std::vector<PendingRef>* refs) : m_file(file), m_refs(refs) {}

    /// Reads every key of `map` into the field of that name. `what` names the owner in messages
    /// ("Coin"); `owner` is the component being read, if it is one.
    void readMap(const YAML::Node& map, const std::function<void(Fields&)>& describe, std::string_view what,
                 Component* owner = nullptr);

    /// One value into `value`, of type `type`. `what` names it in messages ("Coin.value").
    void readValue(const YAML::Node& node, void* value, const FieldType& type, const std::string& what);

    /// A list of 2 to 4 numbers, or a colour "#RRGGBB(AA)" when `colour`; false (and a problem)
    /// when it is neither.
    bool readVector(const YAML::Node& node, float* out, int size, const std::string& what,
                    bool colour = false);

private:
    template <class T>
    bool readScalar(const YAML::Node& node, T& out, const std::string& what, const char* expected);

    ContentFile& m_file;
    std::vector<PendingRef>* m_refs;
    Component* m_owner = nullptr; // the component whose field is being read
    std::string m_field;          // and the top-level field's name
};

} // namespace engine
