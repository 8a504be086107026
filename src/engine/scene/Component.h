/// The base of every behaviour attached to an object: the engine's hooks, routines, scheduled
/// calls and the settings list.
///
/// Hooks, in the order the engine calls them:
/// - `awake`: when the object is first active in the hierarchy, inside the call that made it so,
///   after every field of its template or scene is set and its parent is given.
/// - `onEnable` / `onDisable`: each time the component becomes active and enabled, or stops being.
/// - `start`: at the beginning of the next frame, in creation order, before any frame hook.
/// - `fixedUpdate` before each physics step; `update`, then `lateUpdate`, once a frame.
/// - `onDestroy`: at the end of the frame it was destroyed in, only where `awake` ran.
#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;
class Transform;
class Collider;
struct Collision;

class Component : public Handled {
public:
    Component() = default;
    ~Component() override;

    Object& object() const { return *m_object; }
    Transform& transform() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return m_destroyPending; }
    /// This component, or its object or an ancestor, is destroyed and goes at the end of the frame.
    bool isGoing() const override;

    // ---- hooks ----------------------------------------------------------------------------------
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    /// The component's settings and named operations; see Fields.h.
    virtual void describe(Fields& fields) { (void)fields; }
    /// What is wrong with the settings as a content file left them (its references set), for
    /// the content check; empty when nothing is. A button naming an operation its target lacks.
    virtual std::string contentProblem() const { return {}; }

    // Physics notices, delivered after each physics step.
    virtual void onCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void onCollisionStay(const Collision& collision) { (void)collision; }
    virtual void onCollisionExit(const Collision& collision) { (void)collision; }
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    virtual void onTriggerStay(Collider& other) { (void)other; }
    virtual void onTriggerExit(Collider& other) { (void)other; }
    // A renderer on this object came into, or left, the view of every camera.
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    // The application left (paused = true) or came back; and its last frame.
    virtual void onApplicationPause(bool paused) { (void)paused; }
    virtual void onApplicationQuit() {}

    // ---- routines -------------------------------------------------------------------------------
    /// Starts `routine`; its first step runs now.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopRoutines();
    bool isRunning(RoutineHandle handle) const;

    // ---- scheduled calls (keep running while the object is inactive) ------------------------------
    /// Calls `call` once after `delay` seconds of scaled time, then every `repeatRate` seconds if
    /// that is above 0. Returns an id for `cancel`.
    uint64_t schedule(float delay, std::function<void()> call, float repeatRate = 0);
    /// The same for a named operation of this component (declared in `describe`).
    void invoke(std::string_view operation, float delay);
    void invokeRepeating(std::string_view operation, float delay, float repeatRate);
    void cancel(uint64_t scheduled);
    /// Cancels the scheduled calls of one named operation, or all of this component's.
    void cancelInvoke(std::string_view operation = {});
    bool isInvoking(std::string_view operation = {}) const;

    // ---- shortcuts onto the object --------------------------------------------------------------
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    /// Calls the named operation on every component of this object that has it.
    void sendMessage(std::string_view name, const std::any& argument = {}) const;

private:
    friend class Object;
    friend class World;
    friend struct WorldAccess;
    friend void destroy(Component*, float);
    Object* m_object = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_enabledNotified = false; // onEnable ran without a matching onDisable
    bool m_destroyPending = false;
    int m_routineCount = 0;
};

/// Destroys an object (with its children) or a component at the end of the frame, or `delay`
/// seconds of scaled time later. Safe on nullptr and on what is already going.
void destroy(Object* object, float delay = 0);
void destroy(Component* component, float delay = 0);

} // namespace engine

// Object.h defines the shortcuts above; every user of a component needs it anyway.
#include "engine/scene/Object.h"
