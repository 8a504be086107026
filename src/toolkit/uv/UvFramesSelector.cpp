/*
 * Loads one selector asset on first use and answers lookups by shape, then by look. A failure at
 * any stage ends in the same empty set, so callers receive a reference and need no null test.
 */
#include "toolkit/uv/UvFramesSelector.h"

#include "core/resources/ResourcesHelper.h"
#include "engine/base/Log.h"

namespace {

const UvFrameData& noFrame() {
    static const UvFrameData empty;
    return empty;
}

} // namespace

void UvFramesSelector::Init() {
    if (instance) return;
    // When the asset or its component is absent, instance stays null, so the next getFrame tries
    // the load and logs again.
    asset = ResourcesHelper::Load<engine::Template>(AssetPath);
    instance = asset ? asset->component<UvFramesSelector>() : nullptr;
    if (!instance) engine::log::error("{} holds no UvFramesSelector", AssetPath);
}

const UvFrameData& UvFramesSelector::getFrame(meshType _mesh, UvFrame::frameType _frame) {
    Init();
    const UvFramesSelector* selector = instance.get();
    return selector ? selector->getFrameInternal(_mesh, _frame) : noFrame();
}

UvFrame* UvFramesSelector::getFrameList(meshType _mesh) const {
    const auto index = static_cast<size_t>(_mesh);
    return index < frameList.size() ? frameList[index].get() : nullptr;
}

const UvFrameData& UvFramesSelector::getFrameInternal(meshType _mesh, UvFrame::frameType _frame) const {
    const UvFrame* frames = getFrameList(_mesh);
    const UvFrameData* found = frames ? &frames->getFrameData(_frame) : nullptr;
    // A missing shape and an unrecorded look are treated alike: both log the two numbers and give
    // the empty set.
    if (!found || found->uvs.empty()) {
        engine::log::error("{} has no frame {} for mesh {}", AssetPath, static_cast<int>(_frame),
                           static_cast<int>(_mesh));
        return noFrame();
    }
    return *found;
}
