/*
 * Loads the curve asset on first need and hands out its curves by enum index, with shared
 * ownership of the whole asset.
 */
#include "toolkit/effects/VarnoCurves.h"

#include "core/resources/ResourcesHelper.h"
#include "engine/base/Log.h"

void VarnoCurves::loadInstance() {
    // `instance` stays empty after a failed load, so each later call tries again and logs again.
    if (instance) return;
    asset = ResourcesHelper::Load<engine::Template>(pathToCurveData);
    instance = asset ? asset->component<VarnoCurves>() : nullptr;
    if (!instance) engine::log::error("{} holds no VarnoCurves", pathToCurveData);
}

std::shared_ptr<const engine::Curve> VarnoCurves::getCurve(VarnoCurve _curve) {
    loadInstance();
    const VarnoCurves* library = instance.get();
    const auto index = static_cast<size_t>(_curve);
    // Covers a missing library, an index past the list and an empty entry alike.
    const VarnoCurveObject* entry =
        library && index < library->curveData.size() ? library->curveData[index].get() : nullptr;
    if (!entry) {
        engine::log::error("{} has no curve {}", pathToCurveData, index);
        return nullptr;
    }
    // Shares ownership with the asset, so a tween easing with it keeps it alive.
    return std::shared_ptr<const engine::Curve>(asset, &entry->curve);
}
