/// The round's hit area: while enabled, a finger landing in its part of the screen is an attack.
/// The scene holds one; it starts switched off.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class HitCollider : public engine::Component {
public:
    static inline engine::Signal<> onPress;
    /// The scene's hit area; nullptr when there is none.
    static HitCollider* instance();

    /// The part of the screen it covers, as viewport fractions: min x, min y, max x, max y.
    engine::vec4 area{0.5f, 0, 1, 0.82f};

    static void enable();
    static void disable();
    static bool isEnabled();

    void describe(engine::Fields& f) override { f.add("area", area); }
    void awake() override;
    void update() override;
    void onDestroy() override;

    /// The middle of the area in screen pixels.
    engine::vec2 screenCentre() const;
    bool contains(engine::vec2 screenPoint) const;
};
