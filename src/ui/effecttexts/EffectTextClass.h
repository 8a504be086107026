/// A text that floats over its own object for a few seconds and then takes the object away: it
/// pops in, shrinks and fades as it goes, and stays over the point while the camera moves. No
/// shipped object carries it.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <string_view>

class EffectTextClass : public engine::Component {
public:
    float lifetime = 5; // seconds
    engine::Color stringColor{1, 1, 1, 1};
    /// From the object's position to the text, in world units; the second turns with the object.
    engine::vec3 positionFix{0.1f, 2, 0};
    engine::vec3 rotationFix{-1, 0, 0.3f};
    float fontSize = 1;

    void describe(engine::Fields& f) override;
    void update() override;
    void onDestroy() override;

    void trigger(std::string_view _message);
    bool isShowing() const { return activated; }

private:
    /// The 2D-layer point over the remembered anchor, as the round's camera sees it now.
    engine::vec3 screenPoint() const;

    int entityId = -1;
    float expirationTime = 0;
    bool activated = false;
    engine::vec3 position{0};
    engine::vec3 originPosition{0};
    engine::quat originalRotation{1, 0, 0, 0};
};
