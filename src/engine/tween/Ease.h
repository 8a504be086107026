/// Easings: how a tween's progress 0..1 turns into the share of the way covered. Each family
/// (quad, cubic, quart, quint, sine, expo, circ, back, elastic, bounce) comes in, out and in-out;
/// a `Curve` over 0..1 can stand in for any of them.
///
/// Every named easing gives exactly 0 at 0 and exactly 1 at 1, so a tween lands where it was sent.
/// Back and elastic overshoot in between.
#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace engine {

class Curve;
template <class E> struct EnumNames; // Fields.h: names content files may write

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

template <> struct EnumNames<Ease> {
    // clang-format off
    static constexpr std::array<std::string_view, 31> names{
        "Linear",
        "InQuad", "OutQuad", "InOutQuad",
        "InCubic", "OutCubic", "InOutCubic",
        "InQuart", "OutQuart", "InOutQuart",
        "InQuint", "OutQuint", "InOutQuint",
        "InSine", "OutSine", "InOutSine",
        "InExpo", "OutExpo", "InOutExpo",
        "InCirc", "OutCirc", "InOutCirc",
        "InBack", "OutBack", "InOutBack",
        "InElastic", "OutElastic", "InOutElastic",
        "InBounce", "OutBounce", "InOutBounce",
    };
    // clang-format on
};

/// The named easing at progress `t` (clamped to 0..1).
float ease(Ease ease, float t);

/// A named easing or a curve; what a tween's settings hold.
class Easing {
public:
    Easing(Ease ease = Ease::OutExpo) : m_ease(ease) {}
    /// The curve's value at the progress; nullptr stands for linear.
    Easing(std::shared_ptr<const Curve> curve);
    Easing(std::shared_ptr<Curve> curve) : Easing(std::shared_ptr<const Curve>(std::move(curve))) {}

    float operator()(float t) const;
    Ease named() const { return m_ease; }
    const std::shared_ptr<const Curve>& curve() const { return m_curve; }

private:
    Ease m_ease = Ease::OutExpo;
    std::shared_ptr<const Curve> m_curve;
};

} // namespace engine
