/// A button: a click calls its named operation (`target`, `operation`) and raises `clicked`.
/// While a finger holds it (and is over it) it darkens and shrinks a little, the mouse over it
/// grows it a little; disabled it greys out and takes no clicks. The reaction shows on the widget
/// of `tweenTarget` (its own object by default), eased over `duration` seconds of real time.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/widgets/UIOperationCall.h"
#include "engine/widgets/UITouchHandler.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

enum class UIButtonState { Normal, Hover, Pressed, Disabled };

class UIButton : public Component, public UITouchHandler {
public:
    /// Takes clicks; a disabled button shows `disabledTint` and ignores them.
    bool isEnabled() const { return m_isEnabled; }
    void setIsEnabled(bool on) { m_isEnabled = on; }
    UIButtonState state() const;

    /// Calls `operation` of `target` on a click (see UIOperationCall).
    void setOnClick(Component* target, std::string operation);

    /// The colours the tween target's widget takes (times its own colour), and its scale
    /// (times its own scale), in each state.
    void setTints(Color hover, Color pressed, Color disabled);
    void setScales(float hover, float pressed);
    /// Takes the target's colour and scale as they are now for its normal look (after the game
    /// changed them); the button takes them when it starts.
    void takeBaseLook();

    Signal<> clicked;

    void onPress(bool pressed, const UITouch& touch) override;
    void onHover(bool over, const UITouch& touch) override;
    void onClick(const UITouch& touch) override;

    void describe(Fields& f) override;
    std::string contentProblem() const override { return m_onClick.problem(*this); }
    void start() override;
    void update() override;
    void onDisable() override;

private:
    Object& targetObject() const;

    UIOperationCall m_onClick;
    Ref<Object> m_tweenTarget;
    bool m_isEnabled = true;
    Color m_hoverTint{1.06f, 1.06f, 1.06f, 1};
    Color m_pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color m_disabledTint{0.55f, 0.55f, 0.55f, 0.8f};
    float m_hoverScale = 1.04f;
    float m_pressedScale = 0.92f;
    float m_duration = 0.12f;

    // The look it had when it started, and the fingers on it.
    bool m_started = false;
    Color m_baseColor{1};
    vec3 m_baseScale{1};
    std::vector<int> m_pressedBy; // fingers that went down on it
    std::vector<int> m_over;      // fingers (and the pointer, -1) over it
    float m_blend = 0;            // 0..1 of the way from the last look to the wanted one
    Color m_fromTint{1}, m_tint{1};
    float m_fromScale = 1, m_scale = 1;
};

} // namespace engine
