/// A component made on first use on an object of its own, named after its class and kept
/// across scene loads: `MonoSingleton<Jukebox>::Instance()`. Nothing in the game uses it.
#pragma once

#include "core/resources/TypeNames.h"
#include "engine/scene/World.h"

template <class T> class MonoSingleton {
public:
    static T* Instance() {
        if (!m_instance) ensureInstance();
        return m_instance.get();
    }
    static void ensureInstance() {
        if (m_instance) return;
        engine::Object* object = engine::Object::create(bareTypeName(typeid(T)));
        T* component = object->template addComponent<T>();
        engine::World::current().keepAcrossLoads(*object);
        m_instance = component;
    }

private:
    static inline engine::Ref<T> m_instance;
};
