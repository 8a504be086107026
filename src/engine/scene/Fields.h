/// The one list of a component's settings, written once in `describe` and used for loading it
/// from content files, cloning it, and checking content at bake time.
///
/// ```cpp
/// void describe(Fields& f) override {
///     f.add("speed", speed);                 // number, text, vector, colour, enum, Ref, resource, list
///     f.add("target", target);               // Ref<Object>: a path inside the same template or scene
///     f.operation<&Coin::OnPauseGame>("OnPauseGame"); // callable by message, button or `invoke`
/// }
/// ```
/// Fields that `describe` leaves out are not loaded or cloned and keep their C++ defaults.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
class Component;
class Resource;
class Fields;

enum class FieldKind {
    Bool,
    Int,
    Int64,
    Float,
    String,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Enum,
    ObjectRef,
    ComponentRef,
    Resource,
    Record,
    List
};

/// Names for an enum's values, so content can write `type: Desk`; specialise with a `names`
/// array indexed by value. Enums without it are written as numbers.
template <class E> struct EnumNames {};

/// What the engine knows of one C++ field type; one static instance per type.
struct FieldType {
    FieldType(FieldKind k, const char* n) : kind(k), name(n) {}
    FieldKind kind;
    const char* name; // for messages: "float", "Ref<Object>", "list of ..."
    // Enum
    std::span<const std::string_view> enumNames{};
    int64_t (*getEnum)(const void*) = nullptr;
    void (*setEnum)(void*, int64_t) = nullptr;
    // ComponentRef: reads and writes the Ref; `accepts` tells whether a component fits the type.
    Component* (*getComponent)(const void*) = nullptr;
    void (*setComponent)(void*, Component*) = nullptr;
    bool (*accepts)(const Component&) = nullptr;
    // Resource: `std::shared_ptr<T>` with T derived from Resource.
    const std::type_info* resourceType = nullptr;
    std::shared_ptr<Resource> (*getResource)(const void*) = nullptr;
    bool (*setResource)(void*, std::shared_ptr<Resource>) = nullptr; // false when of another type
    // Record: a struct with its own `void describe(Fields&)`.
    void (*describeRecord)(void*, Fields&) = nullptr;
    // List: `std::vector<E>`.
    const FieldType* element = nullptr;
    size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    void* (*at)(void*, size_t) = nullptr;
};

template <class T, class = void> struct FieldTypeOf; // specialised below for every supported type

/// A named operation of a component: no argument, or one argument passed as std::any.
struct Operation {
    void (*invoke)(Component& target, const std::any& argument) = nullptr;
    const std::type_info* argumentType = nullptr; // nullptr: takes none
};

class Fields {
public:
    virtual ~Fields() = default;

    template <class T> Fields& add(std::string_view name, T& value) {
        field(name, &value, FieldTypeOf<std::remove_cv_t<T>>::get());
        return *this;
    }

    /// Declares `Method` callable by name: `void C::m()` or `void C::m(A)`.
    template <auto Method> Fields& operation(std::string_view name) {
        operationEntry(name, makeOperation<Method>());
        return *this;
    }

    /// Called for each field with a pointer to the value and its type.
    virtual void field(std::string_view name, void* value, const FieldType& type) = 0;
    virtual void operationEntry(std::string_view name, const Operation& operation) {
        (void)name;
        (void)operation;
    }

private:
    template <class C, class R, class... A> static C* ownerOf(R (C::*)(A...));
    template <class C, class R, class... A> static std::tuple<A...>* argsOf(R (C::*)(A...));

    template <auto Method> static Operation makeOperation() {
        using Owner = std::remove_pointer_t<decltype(ownerOf(Method))>;
        using Args = std::remove_pointer_t<decltype(argsOf(Method))>;
        Operation op;
        if constexpr (std::tuple_size_v<Args> == 0) {
            op.invoke = [](Component& target, const std::any&) { (static_cast<Owner&>(target).*Method)(); };
        } else {
            static_assert(std::tuple_size_v<Args> == 1, "operations take at most one argument");
            using Arg = std::remove_cvref_t<std::tuple_element_t<0, Args>>;
            op.argumentType = &typeid(Arg);
            op.invoke = [](Component& target, const std::any& argument) {
                if (const Arg* value = std::any_cast<Arg>(&argument)) {
                    (static_cast<Owner&>(target).*Method)(*value);
                } else {
                    (static_cast<Owner&>(target).*Method)(Arg{});
                }
            };
        }
        return op;
    }
};

// ---- field types --------------------------------------------------------------------------------

namespace detail {
template <FieldKind K> struct Plain {
    static const FieldType& get() {
        static const FieldType type{K, nameOf()};
        return type;
    }
    static const char* nameOf() {
        switch (K) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
            return "int";
        case FieldKind::Int64:
            return "int64";
        case FieldKind::Float:
            return "float";
        case FieldKind::String:
            return "text";
        case FieldKind::Vec2:
            return "vec2";
        case FieldKind::Vec3:
            return "vec3";
        case FieldKind::Vec4:
            return "vec4";
        case FieldKind::Quat:
            return "rotation";
        case FieldKind::ObjectRef:
            return "Ref<Object>";
        default:
            return "?";
        }
    }
};
template <class T>
concept Record = requires(T& t, Fields& f) {
    t.describe(f);
};
template <class T>
concept Named = requires {
    EnumNames<T>::names;
};
} // namespace detail

template <> struct FieldTypeOf<bool> : detail::Plain<FieldKind::Bool> {};
template <> struct FieldTypeOf<int> : detail::Plain<FieldKind::Int> {};
template <> struct FieldTypeOf<int64_t> : detail::Plain<FieldKind::Int64> {};
template <> struct FieldTypeOf<float> : detail::Plain<FieldKind::Float> {};
template <> struct FieldTypeOf<std::string> : detail::Plain<FieldKind::String> {};
template <> struct FieldTypeOf<vec2> : detail::Plain<FieldKind::Vec2> {};
template <> struct FieldTypeOf<vec3> : detail::Plain<FieldKind::Vec3> {};
template <> struct FieldTypeOf<vec4> : detail::Plain<FieldKind::Vec4> {};
template <> struct FieldTypeOf<quat> : detail::Plain<FieldKind::Quat> {};
template <> struct FieldTypeOf<Ref<Object>> : detail::Plain<FieldKind::ObjectRef> {};

template <class E> struct FieldTypeOf<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const FieldType& get() {
        static const FieldType type = [] {
            FieldType t{FieldKind::Enum, "enum"};
            if constexpr (detail::Named<E>)
                t.enumNames = std::span<const std::string_view>(EnumNames<E>::names);
            t.getEnum = [](const void* p) { return static_cast<int64_t>(*static_cast<const E*>(p)); };
            t.setEnum = [](void* p, int64_t v) { *static_cast<E*>(p) = static_cast<E>(v); };
            return t;
        }();
        return type;
    }
};

template <class C> struct FieldTypeOf<Ref<C>, std::enable_if_t<!std::is_same_v<C, Object>>> {
    static const FieldType& get() {
        static const FieldType type = [] {
            FieldType t{FieldKind::ComponentRef, "Ref<Component>"};
            t.getComponent = [](const void* p) -> Component* { return static_cast<const Ref<C>*>(p)->get(); };
            t.setComponent = [](void* p, Component* c) {
                *static_cast<Ref<C>*>(p) = Ref<C>(dynamic_cast<C*>(c));
            };
            t.accepts = [](const Component& c) {
                if constexpr (std::is_same_v<C, Component>) {
                    (void)c;
                    return true; // any component will do
                } else {
                    return dynamic_cast<const C*>(&c) != nullptr;
                }
            };
            return t;
        }();
        return type;
    }
};

template <class R> struct FieldTypeOf<std::shared_ptr<R>> {
    static const FieldType& get() {
        static const FieldType type = [] {
            FieldType t{FieldKind::Resource, "resource"};
            t.resourceType = &typeid(R);
            t.getResource = [](const void* p) -> std::shared_ptr<Resource> {
                return *static_cast<const std::shared_ptr<R>*>(p);
            };
            t.setResource = [](void* p, std::shared_ptr<Resource> r) {
                auto typed = std::dynamic_pointer_cast<R>(r);
                if (r && !typed) return false;
                *static_cast<std::shared_ptr<R>*>(p) = std::move(typed);
                return true;
            };
            return t;
        }();
        return type;
    }
};

template <class R> struct FieldTypeOf<R, std::enable_if_t<detail::Record<R>>> {
    static const FieldType& get() {
        static const FieldType type = [] {
            FieldType t{FieldKind::Record, "record"};
            t.describeRecord = [](void* p, Fields& f) { static_cast<R*>(p)->describe(f); };
            return t;
        }();
        return type;
    }
};

template <class E> struct FieldTypeOf<std::vector<E>> {
    static const FieldType& get() {
        static const FieldType type = [] {
            FieldType t{FieldKind::List, "list"};
            t.element = &FieldTypeOf<E>::get();
            t.size = [](const void* p) { return static_cast<const std::vector<E>*>(p)->size(); };
            t.resize = [](void* p, size_t n) { static_cast<std::vector<E>*>(p)->resize(n); };
            t.at = [](void* p, size_t i) -> void* { return &(*static_cast<std::vector<E>*>(p))[i]; };
            return t;
        }();
        return type;
    }
};

} // namespace engine
