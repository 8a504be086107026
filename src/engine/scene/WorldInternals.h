/// The world's private bookkeeping, shared by Object, Component and World. Not for game code.
#pragma once

#include "engine/scene/World.h"

#include <coroutine>
#include <cstdint>

namespace engine {

struct RoutineState {
    uint64_t id = 0;
    Component* owner = nullptr;
    HandleId ownerHandle;
    std::coroutine_handle<Routine::promise_type> top;
    std::coroutine_handle<> current;
    Wait wait;
    int64_t suspendFrame = 0;
    float due = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    /// A routine dropped while it still waits (stopped by handle, or left at the world's end)
    /// takes its frames with it.
    ~RoutineState() {
        if (top) top.destroy();
    }
};

struct ScheduledCall {
    uint64_t id = 0;
    Component* owner = nullptr; // nullptr: the world's own (delayed destruction)
    HandleId ownerHandle;
    std::string operation; // empty for plain callbacks
    std::function<void()> call;
    float due = 0;
    float repeatRate = 0;
    int64_t createdFrame = 0;
    bool cancelled = false;
};

struct World::Internals {
    std::vector<std::unique_ptr<Object>> objects; // every object, templates included
    std::vector<Component*> live;                 // awake components in creation order; null = gone
    std::vector<Ref<Component>> startQueue;
    std::vector<std::unique_ptr<RoutineState>> routines;
    uint64_t nextRoutineId = 1;
    std::vector<ScheduledCall> scheduled;
    uint64_t nextScheduledId = 1;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::function<void()>> endOfFrameWork;
    std::vector<Ref<Object>> kept;
    std::vector<Object*> roots; // top level of every scene, creation order
    bool tearingDown = false;
    // Set while the world frees its last objects: a template released by one of them (a
    // component holding its last reference) must not unlink its root from the list being freed.
    bool freeingObjects = false;

    Object* add(std::unique_ptr<Object> object);
    void remove(Object& object);

    void resume(RoutineState& routine);
    void stopRoutinesOf(Component& owner);
    void cancelScheduledOf(Component& owner);
    void runRoutines(bool endOfFramePhase);
    void runScheduled();
    void compactRoutines();

    // Hooks
    void wake(Component& component);
    void notifyEnabled(Component& component);
    void notifyDisabled(Component& component);
    void forget(Component& component); // out of the live list and all schedules
};

} // namespace engine
