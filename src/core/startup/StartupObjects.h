/// The small objects placed in the scenes that start the game: no code creates them. The first
/// scene holds a `RunBeforeAnyPlugins` and a `SceneLoader`; the scene "SceneReloader" holds a
/// `ReloadMainScene`; objects that must outlive scene loads carry `KeepBetweenScenes`.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the preference store from storage before anything else reads it, then goes.
class RunBeforeAnyPlugins : public engine::Component {
public:
    void awake() override;
    void start() override;
};

/// One frame after it starts, adds the next scene of the build order beside the open ones.
class SceneLoader : public engine::Component {
public:
    /// The scenes of the game in build order, by name; the application sets it at start.
    static void setBuildOrder(std::vector<std::string> names);
    /// The scene after `name` in the build order, if any.
    static std::optional<std::string> sceneAfter(std::string_view name);

    void start() override;
    /// Loads the scene after this object's own, additively, at the end of this frame.
    void LoadNext();

private:
    engine::Routine loadAfterOneFrame();
    static inline std::vector<std::string> s_buildOrder;
};

/// Releases what nothing uses any more, then loads "MainScene" in place of every open scene, so
/// the whole game starts again (after a change of performance tier).
class ReloadMainScene : public engine::Component {
public:
    static constexpr std::string_view MainScene = "MainScene";
    void start() override;
};

/// Marks its object to survive scene loads.
class KeepBetweenScenes : public engine::Component {
public:
    void awake() override;
};
