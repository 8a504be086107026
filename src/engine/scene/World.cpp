/*
 * Keeps one current world and drives its frame, from start hooks to the freeing of destroyed
 * objects. `step` fixes the order: component hooks, routines and scheduled calls run first, and
 * destruction is put off until after drawing, so objects marked during the hooks stay in memory
 * until then. Hooks may add or drop components, routines and calls while those lists are being
 * walked. The walks therefore go by index, entries are nulled or flagged instead of erased, and a
 * sweep follows. Routines suspend into a shared `RoutineState`, which `runRoutines` polls and
 * `resume` continues.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/WorldInternals.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

namespace engine {
namespace {

// Set by the constructor and cleared as the destructor's last statement, so code run by dying
// objects and systems can still call `World::current()`.
World* g_current = nullptr;

// Physics catching up after a hitch never takes more than this many steps in one frame.
constexpr int MaxFixedStepsPerFrame = 8;

} // namespace

// ---- routines -----------------------------------------------------------------------------------

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    // A nested routine that ends hands control straight to the one awaiting it, which becomes
    // `current` again. With no continuation the outermost routine is done: it is flagged finished,
    // and the no-op handle returns control to `resume`, which frees the frame.
    promise_type& promise = self.promise();
    if (promise.continuation) {
        if (promise.state) promise.state->current = promise.continuation;
        return promise.continuation;
    }
    if (promise.state) promise.state->finished = true;
    return std::noop_coroutine();
}

// Parks the routine: stores the innermost suspended handle, the frame number and the wait, which
// `runRoutines` later tests. Without a state nothing is recorded, so no walk here would resume it.
void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type> self) {
    RoutineState* state = self.promise().state;
    if (!state) return;
    state->current = self;
    state->suspendFrame = Time::frameCount();
    switch (wait.kind) {
    // Only the two timed waits use `due`, each on its own clock: scaled time for Seconds, unscaled
    // for RealSeconds. The other kinds are judged by frame number or predicate.
    case Wait::Kind::Seconds:
        state->due = Time::time() + wait.seconds;
        break;
    case Wait::Kind::RealSeconds:
        state->due = Time::unscaledTime() + wait.seconds;
        break;
    default:
        state->due = 0;
        break;
    }
    // Moved last, because the switch above still reads `wait`.
    state->wait = std::move(wait);
}

// Starts the child at once by returning its handle. The child shares the parent's state, so a wait
// inside it parks the whole chain, and `continuation` leads back to the parent when it ends.
std::coroutine_handle<>
Routine::promise_type::NestedAwaiter::await_suspend(std::coroutine_handle<promise_type> self) {
    auto& childPromise = child.m_handle.promise();
    childPromise.state = self.promise().state;
    childPromise.continuation = self;
    if (childPromise.state) childPromise.state->current = child.m_handle;
    return child.m_handle;
}

// Continues a routine up to its next wait or its end. `running` blocks re-entry and tells
// `stopRoutinesOf` not to destroy a frame that is still executing; a routine stopped from inside
// itself is freed here, once control is back.
void World::Internals::resume(RoutineState& routine) {
    if (routine.stopped || routine.finished || routine.running) return;
    routine.running = true;
    routine.current.resume();
    routine.running = false;
    // The count drops here only for a natural end, since `stopRoutinesOf` has already lowered it
    // for a stopped routine. The owner is resolved by handle first because the raw pointer may
    // have outlived it.
    if (routine.finished && !routine.stopped) {
        routine.stopped = true;
        if (Handled::resolve(routine.ownerHandle)) --routine.owner->m_routineCount;
    }
    if (routine.stopped && routine.top) {
        // `top` is emptied before the destroy, so neither code run by the dying frame nor
        // `~RoutineState` destroys it a second time.
        auto top = std::exchange(routine.top, {});
        top.destroy();
    }
}

void World::Internals::stopRoutinesOf(Component& owner) {
    for (auto& routine : routines) {
        if (!routine || routine->owner != &owner || routine->stopped) continue;
        routine->stopped = true;
        --owner.m_routineCount;
        // A running routine keeps its frame for now; `resume` destroys it after it suspends or
        // returns.
        if (!routine->running && routine->top) {
            auto top = std::exchange(routine->top, {});
            top.destroy();
        }
    }
}

namespace {

/// Going at the end of this frame: its routines do not resume in the meantime.
bool doomed(const Component& owner) {
    if (owner.isDestroyed()) return true;
    // An ancestor marked for destruction takes this object with it, so the whole parent chain is
    // checked.
    for (const Object* o = &owner.object(); o; o = o->parent())
        if (o->isDestroyed()) return true;
    return false;
}

} // namespace

// Called twice a frame: before `lateUpdate` for timed, frame and predicate waits, and after
// drawing for EndOfFrame waits alone.
void World::Internals::runRoutines(bool endOfFramePhase) {
    const int64_t frame = Time::frameCount();
    // Routines started during this walk are appended and wait for a later frame anyway.
    for (size_t i = 0; i < routines.size(); ++i) {
        // The state is held by `unique_ptr`, so this pointer stays good when a resumed routine
        // starts another and the vector grows.
        RoutineState* routine = routines[i].get();
        if (!routine || routine->stopped || routine->finished || routine->running) continue;
        if (doomed(*routine->owner)) continue;
        const Wait& wait = routine->wait;
        bool due = false;
        if (endOfFramePhase) {
            // Equality is allowed here, so a routine that began waiting earlier in this frame
            // still resumes at its end. The other kinds need a later frame.
            due = wait.kind == Wait::Kind::EndOfFrame && routine->suspendFrame <= frame;
        } else if (frame > routine->suspendFrame) {
            switch (wait.kind) {
            case Wait::Kind::Seconds:
                due = Time::time() >= routine->due;
                break;
            case Wait::Kind::RealSeconds:
                due = Time::unscaledTime() >= routine->due;
                break;
            case Wait::Kind::Frames:
                // Suspended in frame 10 with `frames` 3, it resumes in frame 13. With 0 or 1 it
                // resumes in frame 11, as the outer test already demands a later frame.
                due = frame >= routine->suspendFrame + wait.frames;
                break;
            case Wait::Kind::Until:
                // An empty predicate counts as fulfilled, so the routine goes on in the next frame
                // instead of hanging.
                due = !wait.until || wait.until();
                break;
            case Wait::Kind::EndOfFrame:
                due = false;
                break;
            }
        }
        if (due) resume(*routines[i]);
    }
}

// Run from `step` outside the routine walks, since erasing shifts the indices they use. A stopped
// routine that is still running is kept, because `resume` has yet to use its state.
void World::Internals::compactRoutines() {
    std::erase_if(routines,
                  [](const std::unique_ptr<RoutineState>& r) { return !r || (r->stopped && !r->running); });
}

// ---- scheduled calls ----------------------------------------------------------------------------

void World::Internals::runScheduled() {
    const int64_t frame = Time::frameCount();
    const float now = Time::time();
    for (size_t i = 0; i < scheduled.size(); ++i) {
        // A call waits for a frame after the one it was created in, even with no delay, so a call
        // that schedules another cannot loop within one walk.
        if (scheduled[i].cancelled || scheduled[i].createdFrame >= frame || now < scheduled[i].due) continue;
        // A call with an owner dies with it; one without an owner belongs to the world and skips
        // this test.
        if (scheduled[i].owner && !Handled::resolve(scheduled[i].ownerHandle)) {
            scheduled[i].cancelled = true;
            continue;
        }
        // The call may schedule more (and so move the vector): copy what is needed first.
        std::function<void()> call = scheduled[i].call;
        if (scheduled[i].repeatRate > 0) {
            // Adding to the old due time keeps the rhythm: due 10.0 at rate 0.5, run at 10.2, is
            // next due at 10.5. If it runs at 12.0 instead, 10.5 is already past, so it moves to
            // 12.5 and the missed calls are dropped, not run in a burst.
            scheduled[i].due += scheduled[i].repeatRate;
            if (scheduled[i].due < now) scheduled[i].due = now + scheduled[i].repeatRate;
        } else {
            // Flagged before the call runs, because afterwards the vector may have moved; the
            // sweep below removes it.
            scheduled[i].cancelled = true;
        }
        call();
    }
    std::erase_if(scheduled, [](const ScheduledCall& c) { return c.cancelled; });
}

// Only flags the entries, as this may be reached from a call inside the `runScheduled` walk.
void World::Internals::cancelScheduledOf(Component& owner) {
    for (ScheduledCall& call : scheduled)
        if (call.owner == &owner) call.cancelled = true;
}

// ---- hooks --------------------------------------------------------------------------------------

void World::Internals::wake(Component& c) {
    // `awake` runs at most once per component, and not at all for one already marked for
    // destruction.
    if (c.m_awoken || c.m_destroyPending) return;
    c.m_awoken = true;
    live.push_back(&c);
    // `awake` may destroy its own component, so the weak reference is tested before `c` is touched
    // again.
    const Ref<Component> self(&c);
    c.awake();
    if (self && c.m_enabled && c.m_object->activeInHierarchy()) notifyEnabled(c);
}

// Pairs with `notifyDisabled` through `m_enabledNotified`, so `onEnable` and `onDisable` alternate
// however often they are requested. The first enabling also queues `start`; `m_startQueued`
// prevents a second entry when a component is toggled before its start.
void World::Internals::notifyEnabled(Component& c) {
    if (c.m_enabledNotified || !c.m_awoken) return;
    c.m_enabledNotified = true;
    if (!c.m_started && !c.m_startQueued) {
        c.m_startQueued = true;
        startQueue.emplace_back(&c);
    }
    c.onEnable();
}

void World::Internals::notifyDisabled(Component& c) {
    if (!c.m_enabledNotified) return;
    // Cleared before the hook, so a repeated request from inside `onDisable` does nothing.
    c.m_enabledNotified = false;
    c.onDisable();
}

// Nulls the live entry instead of erasing it, since a hook walk may be standing on a later index.
// `runDestruction` sweeps the nulls out.
void World::Internals::forget(Component& c) {
    std::replace(live.begin(), live.end(), &c, static_cast<Component*>(nullptr));
    stopRoutinesOf(c);
    cancelScheduledOf(c);
}

// ---- objects ------------------------------------------------------------------------------------

Object* World::Internals::add(std::unique_ptr<Object> object) {
    object->m_storeIndex = objects.size();
    objects.push_back(std::move(object));
    return objects.back().get();
}

// Removes in constant time by moving the last object into the gap: taking B from A, B, C, D gives
// A, D, C, and D's stored index becomes 1. Storage order is therefore not creation order.
void World::Internals::remove(Object& object) {
    const size_t index = object.m_storeIndex;
    assert(index < objects.size() && objects[index].get() == &object);
    // Held locally so that the object is freed on return, when the list and the indices are
    // consistent again.
    std::unique_ptr<Object> doomed = std::move(objects[index]);
    if (index + 1 != objects.size()) {
        objects[index] = std::move(objects.back());
        objects[index]->m_storeIndex = index;
    }
    objects.pop_back();
}

// ---- the world ----------------------------------------------------------------------------------

std::vector<Object*> Scene::roots() const {
    std::vector<Object*> found;
    if (!World::exists()) return found;
    for (Object* root : World::current().internals().roots)
        if (root->scene() == this) found.push_back(root);
    return found;
}

World::World() : m_internals(std::make_unique<Internals>()) {
    assert(!g_current && "one world at a time");
    g_current = this;
    // Gives the world an active scene from the start.
    createScene("Untitled");
}

World& World::current() {
    assert(g_current && "no world");
    return *g_current;
}

bool World::exists() {
    return g_current != nullptr;
}

World::~World() {
    // The order matters: hooks run while systems still work, systems then drop their pointers into
    // the world, and objects are freed before the systems themselves.
    m_internals->tearingDown = true;
    // Tear every scene down, hooks included, then drop templates and the rest.
    for (Object* root : roots())
        destroy(root);
    runDestruction();
    for (auto& system : m_systems)
        system->worldClosing();
    m_internals->routines.clear();
    m_internals->scheduled.clear();
    // From here `discard` returns at once, so an object's destructor cannot alter the list being
    // cleared.
    m_internals->freeingObjects = true;
    m_internals->objects.clear();
    m_systems.clear();
    g_current = nullptr;
}

Scene& World::createScene(std::string name) {
    // The constructor is private to `World`, which rules out `make_unique`. Held by pointer, a
    // scene keeps its address when the vector grows.
    m_scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name))));
    m_activeScene = m_scenes.back().get();
    return *m_activeScene;
}

void World::unloadScene(Scene& scene) {
    for (Object* root : scene.roots())
        destroy(root);
    runDestruction();
    if (m_activeScene == &scene) m_activeScene = nullptr;
    std::erase_if(m_scenes, [&scene](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    // Another scene takes over when the active one goes; if none is left, a new "Untitled" one is
    // made, so the pointer does not stay null.
    if (!m_activeScene) m_activeScene = m_scenes.empty() ? &createScene("Untitled") : m_scenes.front().get();
}

void World::discard(Object& object) {
    if (m_internals->freeingObjects) return; // it is being freed with everything else
    // Refuses placed objects, which must go through `runDestruction` with its hooks, and children,
    // whose parent would keep a dangling pointer.
    if (object.isPlaced() || object.transform().parent()) return;
    std::vector<Object*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children())
            subtree.push_back(&child->object());
    // The list has parents before children, so walking it backwards frees the leaves first.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Object* o = *it;
        for (auto& c : o->m_components)
            m_internals->forget(*c);
        o->m_components.clear();
        o->m_transform.m_children.clear();
        o->m_transform.m_parent = nullptr;
        m_internals->remove(*o);
    }
    m_objectCount = m_internals->objects.size();
}

// It is the root of the hierarchy that is kept, so passing a descendant keeps the entire tree.
// `isKept` climbs to the root in the same way.
void World::keepAcrossLoads(Object& object) {
    Object* top = &object.transform().root().object();
    m_internals->kept.emplace_back(top);
}

bool World::isKept(const Object& object) const {
    const Object* top = &object.transform().root().object();
    for (const Ref<Object>& kept : m_internals->kept)
        if (kept.get() == top) return true;
    return false;
}

void World::atEndOfFrame(std::function<void()> work) {
    m_internals->endOfFrameWork.push_back(std::move(work));
}

// For "Root/Child/Leaf", "Root" is matched here and "Child/Leaf" is looked up beneath it. If that
// fails, the search goes on with other roots of the same name.
Object* World::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Object* root : m_internals->roots) {
        if (root->name() != first || root->isDestroyed()) continue;
        if (slash == std::string_view::npos) return root;
        if (Object* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Results come in storage order, which `remove` shuffles, so callers cannot rely on creation
// order.
std::vector<Object*> World::findWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& object : m_internals->objects)
        if (object->isPlaced() && object->activeInHierarchy() && object->tag() == tag)
            found.push_back(object.get());
    return found;
}

std::vector<Object*> World::roots() const {
    return m_internals->roots;
}

int World::sendToAll(std::string_view name, const std::any& argument) {
    int taken = 0;
    // Weak references are gathered first, because a receiver may destroy roots or add new ones
    // while the message goes round.
    std::vector<Ref<Object>> all;
    for (Object* root : m_internals->roots)
        all.emplace_back(root);
    for (const Ref<Object>& root : all)
        if (Object* o = root.get()) taken += o->broadcastMessage(name, argument);
    return taken;
}

void World::applicationPaused(bool paused) {
    for (Component* c : std::vector<Component*>(m_internals->live)) {
        if (c && Handled::resolve(c->handle()) && c->isActiveAndEnabled()) c->onApplicationPause(paused);
    }
}

void World::applicationQuitting() {
    for (Component* c : std::vector<Component*>(m_internals->live)) {
        if (c && Handled::resolve(c->handle()) && c->isActiveAndEnabled()) c->onApplicationQuit();
    }
}

// ---- the frame ----------------------------------------------------------------------------------

void World::step(float realSeconds, bool draw) {
    Time::beginFrame(realSeconds);
    runStarts();
    runFixedSteps();
    runFrameHooks(false);
    m_internals->runRoutines(false);
    m_internals->runScheduled();
    runFrameHooks(true);
    for (auto& system : m_systems)
        system->animate();
    if (draw) {
        const float interpolation = fixedStepFraction();
        for (auto& system : m_systems)
            system->draw(interpolation);
    }
    m_internals->runRoutines(true);
    // Comes before the compaction, so routines stopped by destruction are swept in the same frame.
    runDestruction();
    m_internals->compactRoutines();
    // Scene loads and other end-of-frame work; it may queue more for the next frame.
    auto work = std::move(m_internals->endOfFrameWork);
    m_internals->endOfFrameWork.clear();
    for (auto& w : work)
        w();
    // The work just run may have marked objects for destruction; they go now rather than lasting
    // through another frame.
    runDestruction();
}

float World::fixedStepFraction() const {
    // With 0.005 s left over and a step of 0.02 s this gives 0.25. With fixed steps turned off it
    // gives 1, the newest state.
    return Time::fixedDeltaTime() > 0 ? std::clamp(m_fixedAccumulator / Time::fixedDeltaTime(), 0.0f, 1.0f)
                                      : 1.0f;
}

void World::runStarts() {
    // The queue is taken whole, so components enabled by a `start` hook get theirs in the next
    // frame.
    auto queue = std::move(m_internals->startQueue);
    m_internals->startQueue.clear();
    for (const Ref<Component>& ref : queue) {
        Component* c = ref.get();
        if (!c) continue;
        // Cleared before the active test, so that `notifyEnabled` can queue a component that is
        // skipped here.
        c->m_startQueued = false;
        if (c->m_started) continue;
        if (!c->isActiveAndEnabled()) continue; // queued again when it is enabled
        c->m_started = true;
        c->start();
    }
}

void World::runFixedSteps() {
    const float step = Time::fixedDeltaTime();
    if (step <= 0) return;
    // Frame time is saved up and spent in whole steps: 0.05 s at a step of 0.02 s gives two steps
    // and carries 0.01 s over.
    m_fixedAccumulator += Time::deltaTime();
    int steps = 0;
    while (m_fixedAccumulator >= step && steps < MaxFixedStepsPerFrame) {
        Time::beginFixedStep();
        auto& live = m_internals->live;
        for (size_t i = 0; i < live.size(); ++i) {
            Component* c = live[i];
            if (c && c->m_started && c->isActiveAndEnabled()) c->fixedUpdate();
        }
        for (auto& system : m_systems)
            system->fixedStep();
        Time::endFixedStep();
        m_fixedAccumulator -= step;
        ++steps;
    }
    // After a one-second hitch at 0.02 s, eight steps leave 0.84 s. That is cut to 0.02 s, so the
    // backlog is dropped instead of slowing the following frames.
    if (steps == MaxFixedStepsPerFrame) m_fixedAccumulator = std::min(m_fixedAccumulator, step);
}

void World::runFrameHooks(bool late) {
    auto& live = m_internals->live;
    for (size_t i = 0; i < live.size(); ++i) {
        Component* c = live[i];
        // A component gets no frame hook until `runStarts` has started it, so one woken in
        // mid-frame waits for the next.
        if (!c || !c->m_started || !c->isActiveAndEnabled()) continue;
        if (late) {
            c->lateUpdate();
        } else {
            c->update();
        }
    }
}

void World::runDestruction() {
    Internals& w = *m_internals;
    // Destruction hooks may destroy more; go until nothing is left.
    while (!w.doomedObjects.empty() || !w.doomedComponents.empty()) {
        auto components = std::move(w.doomedComponents);
        w.doomedComponents.clear();
        for (const Ref<Component>& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            Object& owner = c->object();
            w.notifyDisabled(*c);
            w.forget(*c);
            if (c->m_awoken) c->onDestroy();
            // Looked up only after `onDestroy`, since the hook may have changed the owner's
            // component list.
            auto& list = owner.m_components;
            const auto found =
                std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (found != list.end()) list.erase(found);
        }

        auto objects = std::move(w.doomedObjects);
        w.doomedObjects.clear();
        for (const Ref<Object>& ref : objects) {
            Object* object = ref.get();
            if (!object) continue;
            // Switch the subtree off first (disable hooks, routines stop), then the destruction
            // hooks, parents before children, then free it. A hook may hang new objects under the
            // dying tree: they go with it, after their own hooks.
            object->m_activeSelf = false;
            object->updateActiveInHierarchy(false);
            std::vector<Object*> subtree;
            std::unordered_set<Object*> seen;
            bool grew = true;
            // Each pass walks the tree afresh and handles the objects not yet in `seen`, so hooks
            // run once per object. It ends when a pass finds nothing new.
            while (grew) {
                grew = false;
                std::vector<Object*> walk{object};
                for (size_t i = 0; i < walk.size(); ++i)
                    for (Transform* child : walk[i]->transform().children())
                        walk.push_back(&child->object());
                for (Object* o : walk) {
                    if (!seen.insert(o).second) continue;
                    grew = true;
                    subtree.push_back(o);
                    o->m_destroyPending = true;
                    if (o != object) o->updateActiveInHierarchy(false);
                    // Goes by index with the size read anew, because a hook may add components to
                    // the object.
                    for (size_t i = 0; i < o->m_components.size(); ++i) {
                        Component& c = *o->m_components[i];
                        w.notifyDisabled(c);
                        w.forget(c);
                        c.m_destroyPending = true;
                        if (c.m_awoken) c.onDestroy();
                    }
                }
            }
            // Takes the dying root out of a surviving parent's children and the top-level list
            // before anything is freed. The world pose is not kept, as it no longer matters.
            object->transform().setParent(nullptr, false);
            std::erase(w.roots, object);
            // Children before parents, so no transform ever points at a freed parent.
            for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
                Object* o = *it;
                o->m_components.clear();
                o->m_transform.m_children.clear();
                o->m_transform.m_parent = nullptr;
                std::erase_if(w.kept, [o](const Ref<Object>& k) { return k.get() == o; });
                w.remove(*o);
            }
        }
    }
    // Done after the loops, when `forget` has nulled its entries; `step` calls this outside the
    // walks over `live`, whose indices would shift.
    std::erase(w.live, nullptr);
    m_objectCount = w.objects.size();
}

} // namespace engine
