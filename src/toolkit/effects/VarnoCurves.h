/// The four named easing curves shared by effects and menus (slam-ins, letter bounces, colour
/// punches, the controls' attention bounce), read once from the asset "VarnoCurveResources" and
/// kept for the run. Each curve runs over normalised time 0..1.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Template;
}

/// One curve of the library.
class VarnoCurveObject : public engine::Component {
public:
    engine::Curve curve;

    void describe(engine::Fields& f) override { f.add("curve", curve); }
};

class VarnoCurves : public engine::Component {
public:
    enum class VarnoCurve { slamIn = 0, letterBounce = 1, punchCurve = 2, controllerAttenttion = 3 };
    static constexpr std::string_view pathToCurveData = "VarnoCurveResources";

    /// Indexed by `VarnoCurve`.
    std::vector<engine::Ref<VarnoCurveObject>> curveData;

    /// The curve, loading the library first when needed; it keeps the library loaded while held.
    /// nullptr (and an error) when the library lacks it, which tweens take as linear.
    static std::shared_ptr<const engine::Curve> getCurve(VarnoCurve _curve);
    /// Loads the library unless it is loaded.
    static void loadInstance();

    void describe(engine::Fields& f) override { f.add("curveData", curveData); }

private:
    static inline engine::Ref<VarnoCurves> instance;
    /// Keeps the asset's objects alive; when they go, `instance` reads empty and loads again.
    static inline std::shared_ptr<engine::Template> asset;
};

template <> struct engine::EnumNames<VarnoCurves::VarnoCurve> {
    static constexpr std::array<std::string_view, 4> names{"slamIn", "letterBounce", "punchCurve",
                                                           "controllerAttenttion"};
};
