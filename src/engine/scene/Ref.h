/// `Ref<T>`: a handle to an object or component that reads as empty once its target is gone.
///
/// Store a `Ref` wherever a raw pointer could outlive its target: fields, signal owners, pools.
/// A destroyed target stays reachable until the end of the frame in which it was destroyed.
#pragma once

#include "engine/base/Handle.h"

#include <cassert>
#include <cstddef>
#include <type_traits>

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_id(target ? target->handle() : HandleId{}) {}
    Ref(T& target) : m_id(target.handle()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or nullptr once it is gone.
    T* get() const {
        static_assert(std::is_base_of_v<Handled, T>, "Ref points at objects and components");
        Handled* target = Handled::resolve(m_id);
        return target ? static_cast<T*>(target) : nullptr;
    }
    T* operator->() const {
        T* target = get();
        assert(target && "dereferencing an empty Ref");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    /// The target as a U when it is one; empty otherwise.
    template <class U> Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

    HandleId id() const { return m_id; }
    void reset() { m_id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_id == b.m_id; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    HandleId m_id;
};

} // namespace engine
