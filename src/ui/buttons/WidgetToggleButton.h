/// A widget that toggles: the base of the room-pack list's buttons. A tap raises `buttonClicked`
/// and leaves the flag to the subclass; `setToggle` stores the flag and always raises
/// `buttonToggled`, also when it did not change. `ToggleColorOnToggle` colours widgets after it.
#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Signal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <vector>

class WidgetToggleButton : public engine::Component {
public:
    engine::Signal<bool> buttonToggled;
    engine::Signal<WidgetToggleButton*> buttonClicked;

    bool isToggled() const { return toggle; }
    virtual void OnClick();
    virtual void setToggle(bool _isToggled);
    void describe(engine::Fields& f) override;

protected:
    bool toggle = true;
};

/// One widget and the colours it takes when its toggle is on and off.
struct ToggleColorableGameObject {
    engine::Ref<engine::Object> targetObject;
    engine::Color colorOn{1};
    engine::Color colorOff{0.5f, 0.5f, 0.5f, 1};

    ToggleColorableGameObject() = default;
    ToggleColorableGameObject(engine::Object* target, engine::Color on, engine::Color off)
        : targetObject(target), colorOn(on), colorOff(off) {}
    /// Nothing calls these two.
    void tweenColorOn(float tweenTime) const;
    void tweenColorOff(float tweenTime) const;
    void describe(engine::Fields& f) {
        f.add("targetObject", targetObject).add("colorOn", colorOn).add("colorOff", colorOff);
    }
};

/// Tints the model of a room-pack toggle: white while toggled, grey while not; the model keeps its
/// own colour until the first toggle.
class ChangeColorOnToggle : public engine::Component {
public:
    static constexpr engine::Color ToggledColor{1, 1, 1, 1};
    static constexpr engine::Color UntoggledColor{0.5f, 0.5f, 0.5f, 1};

    void onToggle(bool toggled);
    void awake() override;
    void onDestroy() override;

private:
    engine::Ref<WidgetToggleButton> m_button;
    engine::Ref<engine::MeshRenderer> m_renderer;
};

/// Tweens the colours of `colorTargets` after the toggle on its own object.
class ToggleColorOnToggle : public engine::Component {
public:
    engine::Ref<engine::Object> targetObject;
    engine::Ref<engine::Object> targetObject2;
    std::vector<ToggleColorableGameObject> colorTargets;
    /// Seconds.
    float tweenTime = 0.1f;

    void onToggle(bool toggle);
    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    engine::Ref<WidgetToggleButton> target;
};
