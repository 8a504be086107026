/*
 * Carries out a component's requests to its world: enabling, routines, timed calls and
 * destruction. Routines and scheduled calls live in lists inside the world's internals, where a
 * component finds its own entries by id or name together with the owner. Stopping, cancelling and
 * destroying set flags or queue work here and leave those lists' entries in place.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/WorldInternals.h"

#include <utility>

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return m_object->transform();
}

bool Component::isGoing() const {
    return m_destroyPending || (m_object && m_object->isGoing());
}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The flag above is stored even when no notice may go out, so a component that has not awoken,
    // or sits under an inactive object, keeps the new setting silently.
    if (!m_object || !m_awoken || !m_object->activeInHierarchy() || m_destroyPending) return;
    World::Internals& world = World::current().internals();
    if (enabled) {
        world.notifyEnabled(*this);
    } else {
        world.notifyDisabled(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_awoken && m_object && m_object->activeInHierarchy() && !m_destroyPending;
}

RoutineHandle Component::startRoutine(Routine routine) {
    // This takes the coroutine frame out of the Routine, so from here on each path must either
    // destroy it or give it to a RoutineState.
    auto frame = routine.release();
    if (!frame) return {};
    World::Internals& world = World::current().internals();
    if (!m_object || !m_object->activeInHierarchy() || m_destroyPending) {
        // Like a routine started on an inactive object: it never runs.
        frame.destroy();
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = world.nextRoutineId++;
    state->owner = this;
    state->ownerHandle = handle();
    state->top = frame;
    state->current = frame;
    // The promise keeps a raw pointer to its state. That holds because the world's list stores
    // unique_ptrs: growing the list moves the pointers, not the states.
    frame.promise().state = state.get();
    RoutineState& running = *state;
    world.routines.push_back(std::move(state));
    // Counted before the first step, so a step that stops its own routine lowers a count that
    // already includes it.
    ++m_routineCount;
    // Copied out before resuming, so the returned handle does not depend on the state outliving
    // its first step.
    const uint64_t id = running.id;
    world.resume(running);
    return RoutineHandle{id};
}

void Component::stopRoutine(RoutineHandle handle) {
    if (!handle || !World::exists()) return;
    for (auto& routine : World::current().internals().routines) {
        if (routine && routine->id == handle.id && routine->owner == this && !routine->stopped) {
            // The entry stays in the list, and the test for stopped above keeps a second call from
            // lowering the count twice.
            routine->stopped = true;
            --m_routineCount;
            // A routine stopping itself is finished off when its step returns.
            if (!routine->running && routine->top) std::exchange(routine->top, {}).destroy();
        }
    }
}

void Component::stopRoutines() {
    // The count spares components without live routines a walk through the world's list.
    if (m_routineCount > 0 && World::exists()) World::current().internals().stopRoutinesOf(*this);
}

bool Component::isRunning(RoutineHandle handle) const {
    if (!handle || !World::exists()) return false;
    for (const auto& routine : World::current().internals().routines)
        if (routine && routine->id == handle.id && !routine->stopped && !routine->finished) return true;
    return false;
}

uint64_t Component::schedule(float delay, std::function<void()> call, float repeatRate) {
    World::Internals& world = World::current().internals();
    ScheduledCall entry;
    entry.id = world.nextScheduledId++;
    entry.owner = this;
    entry.ownerHandle = handle();
    entry.call = std::move(call);
    // Due is a point in time, not a countdown: at time 10 a delay of 2.5 gives 12.5.
    entry.due = Time::time() + delay;
    entry.repeatRate = repeatRate;
    entry.createdFrame = Time::frameCount();
    world.scheduled.push_back(std::move(entry));
    return world.scheduled.back().id;
}

void Component::invoke(std::string_view operation, float delay) {
    // A repeat rate of 0 makes the call run once.
    invokeRepeating(operation, delay, 0);
}

void Component::invokeRepeating(std::string_view operation, float delay, float repeatRate) {
    const Operation* op = ComponentTypes::findOperation(*this, operation);
    if (!op) {
        log::error("{} has no operation '{}' to invoke", ComponentTypes::nameOf(*this), operation);
        return;
    }
    // Capturing op is sound because it points into the static registry, whose map nodes stay put
    // when further classes are added.
    const uint64_t id = schedule(
        delay, [this, op] { op->invoke(*this, {}); }, repeatRate);
    // The entry just scheduled is the last in the list. Its name is what cancelInvoke and
    // isInvoking compare with; calls made through schedule directly have none.
    World::current().internals().scheduled.back().operation = std::string(operation);
    (void)id;
}

void Component::cancel(uint64_t scheduled) {
    if (!World::exists()) return;
    // Flagging instead of erasing leaves the list's layout alone when a scheduled call cancels
    // itself or another.
    for (ScheduledCall& call : World::current().internals().scheduled)
        if (call.id == scheduled && call.owner == this) call.cancelled = true;
}

void Component::cancelInvoke(std::string_view operation) {
    if (!World::exists()) return;
    for (ScheduledCall& call : World::current().internals().scheduled) {
        if (call.owner != this || call.cancelled) continue;
        // Without a name this also cancels the unnamed calls made through schedule.
        if (operation.empty() || call.operation == operation) call.cancelled = true;
    }
}

bool Component::isInvoking(std::string_view operation) const {
    if (!World::exists()) return false;
    for (const ScheduledCall& call : World::current().internals().scheduled) {
        if (call.owner != this || call.cancelled) continue;
        // Without a name only named operations count, so a pending call from schedule alone does
        // not make this true.
        if (operation.empty() ? !call.operation.empty() : call.operation == operation) return true;
    }
    return false;
}

void Component::sendMessage(std::string_view name, const std::any& argument) const {
    if (m_object) m_object->sendMessage(name, argument);
}

void destroy(Object* object, float delay) {
    if (!object || object->isDestroyed() || !World::exists()) return;
    World::Internals& world = World::current().internals();
    // The object is not marked until the delay has passed, so isDestroyed stays false meanwhile. A
    // delay of zero or less takes the immediate path below.
    if (delay > 0) {
        ScheduledCall entry;
        entry.id = world.nextScheduledId++;
        // A Ref is captured because the object may go before the call is due; the null test at the
        // top then ends the call.
        const Ref<Object> target(object);
        entry.call = [target] { destroy(target.get()); };
        entry.due = Time::time() + delay;
        entry.createdFrame = Time::frameCount() - 1; // a delay of its own is wait enough
        world.scheduled.push_back(std::move(entry));
        return;
    }
    object->m_destroyPending = true;
    world.doomedObjects.emplace_back(object);
}

void destroy(Component* component, float delay) {
    if (!component || component->isDestroyed() || !World::exists()) return;
    World::Internals& world = World::current().internals();
    if (delay > 0) {
        ScheduledCall entry;
        entry.id = world.nextScheduledId++;
        const Ref<Component> target(component);
        entry.call = [target] { destroy(target.get()); };
        entry.due = Time::time() + delay;
        // Dated one frame back for the same reason as in the object overload.
        entry.createdFrame = Time::frameCount() - 1;
        world.scheduled.push_back(std::move(entry));
        return;
    }
    // From here isDestroyed is true, so a second call does not queue the component again and
    // setEnabled sends no more notices. The component itself stays in memory while it waits in the
    // list.
    component->m_destroyPending = true;
    world.doomedComponents.emplace_back(component);
}

} // namespace engine
