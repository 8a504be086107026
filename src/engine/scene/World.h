/// The world: every loaded scene and its objects, and the frame that drives them.
///
/// A frame, in order: start hooks; physics steps at the fixed rate (each followed by its contact
/// notices); `update`; routines and scheduled calls that are due; `lateUpdate`; animation systems
/// (clips, tweens, particles); drawing; end-of-frame routines; destruction; scene loads.
/// Services plug in as `WorldSystem`s. One world is current at a time.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A loaded scene: a name and the objects at its top level.
class Scene {
public:
    const std::string& name() const { return m_name; }
    /// Top-level objects in creation order.
    std::vector<Object*> roots() const;

private:
    friend class World;
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
};

/// A service that takes part in the frame (physics, animation, drawing, sound).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    /// One physics step of `Time::fixedDeltaTime()`, after the components' `fixedUpdate`.
    virtual void fixedStep() {}
    /// After the frame hooks and routines: clips, tweens, particles.
    virtual void animate() {}
    /// Draws the frame; `interpolation` is how far (0..1) the frame lies past the last physics step.
    virtual void draw(float interpolation) { (void)interpolation; }
    /// An object's layer changed (physics follows it in its collision matrix).
    virtual void layerChanged(Object& object) { (void)object; }
    /// The world is going away; drop everything that points into it.
    virtual void worldClosing() {}
};

enum class SceneMode { Single, Additive };

class World {
public:
    World();
    ~World(); // tears every scene down: disable and destruction hooks (quit notices are the app's)
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();

    /// Runs one frame of `realSeconds`; draws when `draw` is set.
    void step(float realSeconds, bool draw = true);
    /// How far (0..1) this frame lies past the last physics step: what `draw` is handed.
    float fixedStepFraction() const;

    // ---- systems --------------------------------------------------------------------------------
    /// Adds a system; the world keeps it. Systems run in the order added.
    template <class T, class... Args> T& addSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        m_systems.push_back(std::move(system));
        return ref;
    }
    const std::vector<std::unique_ptr<WorldSystem>>& systems() const { return m_systems; }
    template <class T> T* system() const {
        for (const auto& s : m_systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // ---- scenes ---------------------------------------------------------------------------------
    /// Makes a new empty scene and makes it the active one.
    Scene& createScene(std::string name);
    Scene* activeScene() const { return m_activeScene; }
    void setActiveScene(Scene& scene) { m_activeScene = &scene; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return m_scenes; }
    /// Destroys every object of `scene` now (hooks run) and forgets it. Call it between frames or
    /// from end-of-frame work (as scene loads do), never from a hook in the middle of a frame.
    void unloadScene(Scene& scene);
    /// Frees an unplaced object or a template root and its subtree at once; no hooks run, as
    /// such objects never woke. Used by templates when their resource goes.
    void discard(Object& object);
    /// Objects that a single-mode scene load leaves alone.
    bool isKept(const Object& object) const;
    /// Keeps `object` (a top-level one) alive when a single-mode scene load replaces the others.
    void keepAcrossLoads(Object& object);
    /// Runs `work` at the end of this frame, after destruction (scene loads use it).
    void atEndOfFrame(std::function<void()> work);

    // ---- finding --------------------------------------------------------------------------------
    /// A top-level object by name, or a descendant by "Root/Child/..." (inactive ones too).
    Object* find(std::string_view path) const;
    std::vector<Object*> findWithTag(std::string_view tag) const;
    /// Every component of type T on active objects of the scenes.
    template <class T> std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Object* root : roots())
            for (T* t : root->getComponentsInChildren<T>())
                found.push_back(t);
        return found;
    }
    template <class T> T* findFirst() const {
        for (Object* root : roots())
            if (T* t = root->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    /// Top-level objects of all scenes, in creation order.
    std::vector<Object*> roots() const;
    size_t objectCount() const { return m_objectCount; }

    /// Sends a named message to every active object of every scene; returns how many components
    /// took it.
    int sendToAll(std::string_view name, const std::any& argument = {});

    // ---- application notices --------------------------------------------------------------------
    void applicationPaused(bool paused);
    void applicationQuitting();

    /// Raised after a scene file has been loaded and woken.
    Signal<Scene&> sceneLoaded;

    // ---- internals shared with Object and Component ---------------------------------------------
    struct Internals;
    Internals& internals() { return *m_internals; }

private:
    void runStarts();
    void runFixedSteps();
    void runFrameHooks(bool late);
    void runDestruction();

    std::unique_ptr<Internals> m_internals;
    std::vector<std::unique_ptr<WorldSystem>> m_systems;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_activeScene = nullptr;
    size_t m_objectCount = 0;
    float m_fixedAccumulator = 0;
};

} // namespace engine
