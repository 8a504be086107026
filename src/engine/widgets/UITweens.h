/// The widget tweens by what they move: the colour of the object's widget (or of its renderer's
/// own material, for a prop on the screen), the alpha of its widget or panel, its local scale,
/// its position. `begin` starts one from the value the object has now.
#pragma once

#include "engine/widgets/UITween.h"

namespace engine {

class UITweenColor : public UITween {
public:
    static UITweenColor* begin(Object& object, float duration, Color to);
    Color from{1};
    Color to{1};
    /// The colour as last applied (also when the object has nothing to colour).
    Color value() const { return m_value; }
    /// The colour the object shows now.
    static Color currentColor(const Object& object);

    void describe(Fields& f) override;

protected:
    void apply(float factor) override;

private:
    Color m_value{1};
};

class UITweenAlpha : public UITween {
public:
    static UITweenAlpha* begin(Object& object, float duration, float to);
    float from = 1;
    float to = 1;
    float value() const { return m_value; }
    static float currentAlpha(const Object& object);

    void describe(Fields& f) override;

protected:
    void apply(float factor) override;

private:
    float m_value = 1;
};

class UITweenScale : public UITween {
public:
    static UITweenScale* begin(Object& object, float duration, vec3 to);
    vec3 from{1};
    vec3 to{1};

    void describe(Fields& f) override;

protected:
    void apply(float factor) override;
};

class UITweenPosition : public UITween {
public:
    /// To a local position (or a world one when `worldSpace`).
    static UITweenPosition* begin(Object& object, float duration, vec3 to, bool worldSpace = false);
    vec3 from{0};
    vec3 to{0};
    bool worldSpace = false;

    void describe(Fields& f) override;

protected:
    void apply(float factor) override;
};

} // namespace engine
