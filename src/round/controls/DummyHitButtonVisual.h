/// The hit button's picture in the bottom-right corner. It takes no input of its own: taps go
/// to the hit area.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class DummyHitButtonVisual : public engine::Component {
public:
    static constexpr const char* TemplatePath = "DummyHitButtonVisual";
    static constexpr float HideSeconds = 0.2f;
    static constexpr float HiddenScale = 0.0001f;

    /// The picture; set in the template.
    engine::Ref<engine::Object> sprite;
    float worldHeight = 0;
    float wordlWidth = 0;
    float controllerSize = 1;
    float distanceFromScreenBorderMultiplier = 1;

    /// A new picture from its template; nullptr when the template is missing.
    static DummyHitButtonVisual* create();

    void describe(engine::Fields& f) override;
    void awake() override;
    void start() override { place(); }

    void startAttention();
    void stopAttention();
    void destroy();
    /// Shrinks the picture away over 0.2 s, then removes it.
    void stopAttenttionAndDestroy();
    void onTweenOutComplete();

private:
    void place();

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Component> m_attention;
};
