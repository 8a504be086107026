/// Multicast callbacks: the game's static events (`BaseProp::PropDestroyed` and friends).
///
/// A listener is an owner and a method, so the same pair can be removed again. Listeners are
/// called in subscription order; a raise walks the list as it was when it began (a listener
/// added or removed meanwhile takes effect from the next raise), and skips listeners whose owner
/// has been destroyed, also earlier in the same frame or the same raise. Raising allocates nothing; adding
/// and removing copy the list.
#pragma once

#include "engine/base/Handle.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

template <class... Args> class Signal {
public:
    /// Appends `owner->method` (also when it is already there, as the caller removes first).
    template <class C> void add(C* owner, void (C::*method)(Args...)) { append(makeListener(owner, method)); }
    /// Removes the last subscription of `owner->method`; nothing when there is none.
    template <class C> void remove(C* owner, void (C::*method)(Args...)) {
        erase(makeListener(owner, method));
    }
    void add(void (*function)(Args...)) { append(makeListener(function)); }
    void remove(void (*function)(Args...)) { erase(makeListener(function)); }
    /// Removes every subscription of `owner`.
    void removeAll(const void* owner) {
        if (!m_listeners) return;
        auto copy = std::make_shared<std::vector<Listener>>(*m_listeners);
        std::erase_if(*copy, [owner](const Listener& l) { return l.owner == owner; });
        m_listeners = std::move(copy);
    }
    void clear() { m_listeners.reset(); }

    bool empty() const { return !m_listeners || m_listeners->empty(); }
    size_t size() const { return m_listeners ? m_listeners->size() : 0; }

    void raise(Args... args) const {
        const std::shared_ptr<const std::vector<Listener>> snapshot = m_listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.tracked) {
                const Handled* owner = Handled::resolve(listener.ownerHandle);
                if (owner == nullptr || owner->isGoing()) continue;
            }
            listener.call(listener, args...);
        }
    }
    void operator()(Args... args) const { raise(args...); }

private:
    struct Listener {
        void* owner = nullptr;
        HandleId ownerHandle;
        bool tracked = false;
        alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
        void (*call)(const Listener&, Args...) = nullptr;

        bool sameAs(const Listener& other) const {
            return owner == other.owner && call == other.call &&
                   std::memcmp(method, other.method, sizeof method) == 0;
        }
    };

    template <class C> static Listener makeListener(C* owner, void (C::*method)(Args...)) {
        using Method = void (C::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(Listener::method));
        Listener l;
        l.owner = owner;
        if constexpr (std::is_base_of_v<Handled, C>) {
            l.tracked = true;
            l.ownerHandle = owner->handle();
        }
        std::memcpy(l.method, &method, sizeof(Method));
        l.call = [](const Listener& self, Args... args) {
            Method m;
            std::memcpy(&m, self.method, sizeof(Method));
            (static_cast<C*>(self.owner)->*m)(args...);
        };
        return l;
    }

    static Listener makeListener(void (*function)(Args...)) {
        using Function = void (*)(Args...);
        Listener l;
        std::memcpy(l.method, &function, sizeof(Function));
        l.call = [](const Listener& self, Args... args) {
            Function f;
            std::memcpy(&f, self.method, sizeof(Function));
            f(args...);
        };
        return l;
    }

    void append(const Listener& listener) {
        auto copy = m_listeners ? std::make_shared<std::vector<Listener>>(*m_listeners)
                                : std::make_shared<std::vector<Listener>>();
        copy->push_back(listener);
        m_listeners = std::move(copy);
    }

    void erase(const Listener& listener) {
        if (!m_listeners) return;
        for (size_t i = m_listeners->size(); i-- > 0;) {
            if (!(*m_listeners)[i].sameAs(listener)) continue;
            auto copy = std::make_shared<std::vector<Listener>>(*m_listeners);
            copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(i));
            m_listeners = std::move(copy);
            return;
        }
    }

    std::shared_ptr<const std::vector<Listener>> m_listeners;
};

} // namespace engine
