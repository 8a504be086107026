/*
 * Keeps one registry of component classes, from which components are made by name or by the class
 * of another, and copies described fields between two components. Operation lookup and copying
 * both pass a Fields visitor to describe: one visitor gathers operations, the other gathers
 * pointers to values. The copy then pairs those pointers by position and goes through records and
 * lists recursively.
 */
#include "engine/scene/ComponentTypes.h"

#include "engine/scene/Component.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct TypeEntry {
    std::string name;
    ComponentTypes::Factory factory = nullptr;
};

struct OperationTable {
    std::unordered_map<std::string, Operation> byName;
};

struct Registry {
    // The transparent std::less<> lets a string_view be looked up without building a string, and
    // the ordered map makes names() come out sorted.
    std::map<std::string, std::type_index, std::less<>> byName;
    std::unordered_map<std::type_index, TypeEntry> byType;
    // Filled by findOperation the first time a class is asked about, not at registration.
    std::unordered_map<std::type_index, OperationTable> operations;
};

Registry& registry() {
    // A function static is built on first use, so classes can be registered from static
    // initialisers in other files, whatever order those run in.
    static Registry instance;
    return instance;
}

/// Collects the operations a class declares, ignoring its fields.
class OperationCollector final : public Fields {
public:
    explicit OperationCollector(OperationTable& table) : m_table(table) {}
    void field(std::string_view, void*, const FieldType&) override {}
    void operationEntry(std::string_view name, const Operation& operation) override {
        // If a class declares one name twice, emplace keeps the first.
        m_table.byName.emplace(std::string(name), operation);
    }

private:
    OperationTable& m_table;
};

/// Walks a component's fields and keeps pointers to them, for copying one onto another.
class FieldList final : public Fields {
public:
    struct Entry {
        // Points into the described component or record, so an entry is valid only while that
        // value lives and does not move.
        void* value;
        const FieldType* type;
    };
    std::vector<Entry> entries;
    void field(std::string_view, void* value, const FieldType& type) override {
        entries.push_back({value, &type});
    }
};

void copyValue(void* from, void* to, const FieldType& type, const CloneMap& map);

void copyRecord(void* from, void* to, const FieldType& type, const CloneMap& map) {
    FieldList source;
    FieldList target;
    type.describeRecord(from, source);
    type.describeRecord(to, target);
    // Entries are matched by position, so describe must list the same fields in the same order for
    // both records. The shorter list sets the limit.
    for (size_t i = 0; i < source.entries.size() && i < target.entries.size(); ++i)
        copyValue(source.entries[i].value, target.entries[i].value, *source.entries[i].type, map);
}

// Both pointers must refer to values of exactly this type, as the casts are unchecked.
void copyValue(void* from, void* to, const FieldType& type, const CloneMap& map) {
    switch (type.kind) {
    case FieldKind::Bool:
        *static_cast<bool*>(to) = *static_cast<bool*>(from);
        break;
    case FieldKind::Int:
        *static_cast<int*>(to) = *static_cast<int*>(from);
        break;
    case FieldKind::Int64:
        *static_cast<int64_t*>(to) = *static_cast<int64_t*>(from);
        break;
    case FieldKind::Float:
        *static_cast<float*>(to) = *static_cast<float*>(from);
        break;
    case FieldKind::String:
        *static_cast<std::string*>(to) = *static_cast<std::string*>(from);
        break;
    case FieldKind::Vec2:
        *static_cast<vec2*>(to) = *static_cast<vec2*>(from);
        break;
    case FieldKind::Vec3:
        *static_cast<vec3*>(to) = *static_cast<vec3*>(from);
        break;
    case FieldKind::Vec4:
        *static_cast<vec4*>(to) = *static_cast<vec4*>(from);
        break;
    case FieldKind::Quat:
        *static_cast<quat*>(to) = *static_cast<quat*>(from);
        break;
    case FieldKind::Enum:
        // Only the accessors know the enum's C++ type and size, so the value travels as an int64.
        type.setEnum(to, type.getEnum(from));
        break;
    case FieldKind::ObjectRef: {
        // A null reference stays null without asking the map. Otherwise the map decides what the
        // copy points at, such as the clone's own child in place of the source's child.
        Object* target = static_cast<Ref<Object>*>(from)->get();
        *static_cast<Ref<Object>*>(to) = Ref<Object>(target ? map.object(target) : nullptr);
        break;
    }
    case FieldKind::ComponentRef: {
        Component* target = type.getComponent(from);
        type.setComponent(to, target ? map.component(target) : nullptr);
        break;
    }
    case FieldKind::Resource:
        // Only the shared_ptr is copied, so source and copy share one resource.
        type.setResource(to, type.getResource(from));
        break;
    case FieldKind::Record:
        copyRecord(from, to, type, map);
        break;
    case FieldKind::List: {
        const size_t n = type.size(from);
        // Resizing comes before any element address is taken, since it may move the elements.
        // Copying a list of 3 onto one of 5 leaves 3.
        type.resize(to, n);
        for (size_t i = 0; i < n; ++i)
            copyValue(type.at(from, i), type.at(to, i), *type.element, map);
        break;
    }
    }
}

} // namespace

void ComponentTypes::add(std::string name, const std::type_info& type, Factory factory) {
    Registry& r = registry();
    // The name is copied here and moved on the next line, so the order matters. A class added as
    // "A" and then "B" can be made by either name, but nameOf answers "B".
    r.byName.insert_or_assign(name, std::type_index(type));
    r.byType[std::type_index(type)] = TypeEntry{std::move(name), factory};
}

bool ComponentTypes::known(std::string_view name) {
    const Registry& r = registry();
    return r.byName.find(name) != r.byName.end();
}

std::unique_ptr<Component> ComponentTypes::make(std::string_view name) {
    const Registry& r = registry();
    const auto found = r.byName.find(name);
    if (found == r.byName.end()) return nullptr;
    // The lookup with at() finds an entry because add fills both maps together.
    return r.byType.at(found->second).factory();
}

std::unique_ptr<Component> ComponentTypes::makeLike(const Component& prototype) {
    const Registry& r = registry();
    // typeid on a reference to a polymorphic object gives its actual class, not Component.
    const auto found = r.byType.find(std::type_index(typeid(prototype)));
    return found == r.byType.end() ? nullptr : found->second.factory();
}

std::string_view ComponentTypes::nameOf(const Component& component) {
    const Registry& r = registry();
    const auto found = r.byType.find(std::type_index(typeid(component)));
    return found == r.byType.end() ? std::string_view(typeid(component).name())
                                   : std::string_view(found->second.name);
}

std::vector<std::string> ComponentTypes::names() {
    std::vector<std::string> all;
    for (const auto& [name, type] : registry().byName)
        all.push_back(name);
    return all;
}

const Operation* ComponentTypes::findOperation(const Component& component, std::string_view name) {
    Registry& r = registry();
    const std::type_index type(typeid(component));
    auto found = r.operations.find(type);
    if (found == r.operations.end()) {
        OperationTable table;
        OperationCollector collector(table);
        // describe is not const because other visitors write through the pointers it hands out;
        // this collector ignores fields, so the cast changes no settings through it. The table is
        // stored even when empty, so later lookups for the class skip this step.
        const_cast<Component&>(component).describe(collector);
        found = r.operations.emplace(type, std::move(table)).first;
    }
    const auto& byName = found->second.byName;
    // Names are few per class; a temporary string keeps this simple and the table small.
    const auto op = byName.find(std::string(name));
    // The pointer stays valid after later lookups, which scheduled invokes rely on.
    return op == byName.end() ? nullptr : &op->second;
}

void copyFields(Component& source, Component& target, const CloneMap& map) {
    FieldList from;
    FieldList to;
    source.describe(from);
    target.describe(to);
    // As with records, fields pair up by position, so a describe whose list depends on current
    // values could pair the wrong ones.
    for (size_t i = 0; i < from.entries.size() && i < to.entries.size(); ++i)
        copyValue(from.entries[i].value, to.entries[i].value, *from.entries[i].type, map);
}

} // namespace engine
