/// Small components of prop templates that run once, when the prop is made: where its body's
/// centre of mass sits, how hard its solver works, and a prop placed by another template.
#pragma once

#include "engine/base/Signal.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"

#include <memory>

/// A fixed centre of mass, in the body's local space: a top-heavy locker tips, a bin does not.
class PropCenterOfMass : public engine::Component {
public:
    engine::vec3 centerOfMass{0};
    void describe(engine::Fields& f) override { f.add("centerOfMass", centerOfMass); }
    void awake() override;
};

/// A centre of mass drawn at random within full widths per axis, so a row of chairs falls apart
/// differently each time.
class PropRandomCenterOfMass : public engine::Component {
public:
    float maxVariationY = 0;
    float maxVariationX = 0;
    float maxVariationZ = 0;
    void describe(engine::Fields& f) override {
        f.add("maxVariationY", maxVariationY)
            .add("maxVariationX", maxVariationX)
            .add("maxVariationZ", maxVariationZ);
    }
    void awake() override;
};

/// A solver pass count of the prop's own in place of the round's default (4 or 6).
class UseCustomSolverIterations : public engine::Component {
public:
    int solverIterations = 1;
    void describe(engine::Fields& f) override { f.add("solverIterations", solverIterations); }
    void awake() override;
};

/// Places one template where it stands, as its own child, then removes itself.
class PropSpawner : public engine::Component {
public:
    std::shared_ptr<engine::Template> prefab;
    void describe(engine::Fields& f) override { f.add("prefab", prefab); }
    void awake() override;
};

/// Counts the props of a group (its direct children). The shipped rooms do not use it.
class CubicleScript : public engine::Component {
public:
    engine::Signal<CubicleScript*> Destroyed;
    int propCount = 0;
    void awake() override;
    /// One prop of the group went; at none left, `Destroyed`.
    void propDestroyed();
};

/// A marker of where a fire extinguisher may stand; nothing looks for it.
class FireExtinguisherSpawnPoint : public engine::Component {};
