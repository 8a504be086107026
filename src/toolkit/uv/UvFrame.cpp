/*
 * Moves texture coordinates between a mesh and a table indexed by look. Recording reads the target
 * mesh into an entry; applying writes an entry back after checking that it fits. Both work on
 * targetMesh, so it has to be set first, through findTargetMesh or directly.
 */
#include "toolkit/uv/UvFrame.h"

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <optional>
#include <string>

namespace {

// Static because getFrameData hands out a reference that must outlive the call.
const UvFrameData& emptyFrame() {
    static const UvFrameData empty;
    return empty;
}

size_t indexOf(UvFrame::frameType type) {
    return static_cast<size_t>(type);
}

} // namespace

void UvFrame::findTargetMesh() {
    if (auto* renderer = getComponentInChildren<engine::MeshRenderer>(true)) targetMesh = renderer->mesh();
}

void UvFrame::RecordFrame(frameType _t) {
    UvFrameData frame;
    // Without a target mesh the frame stays empty and still replaces the entry, which then counts
    // as not recorded.
    if (targetMesh) frame.uvs.assign(targetMesh->uvs().begin(), targetMesh->uvs().end());
    const auto looks = static_cast<size_t>(FrameTypeCount);
    if (uvData.size() < looks) {
        const bool grew = !uvData.empty();
        uvData.resize(looks);
        // A table of 5 entries logs 18 here; the first recording into an empty table logs nothing.
        if (grew) engine::log::info("{}", uvData.size());
    }
    uvData[indexOf(_t)] = std::move(frame);
}

void UvFrame::SetUv(frameType _type) {
    const std::optional<std::string> failure = [&]() -> std::optional<std::string> {
        if (!targetMesh) return "no target mesh";
        // The bound is tested first, so the entry is read only when it exists.
        if (indexOf(_type) >= uvData.size() || uvData[indexOf(_type)].uvs.empty())
            return "no frame " + std::to_string(indexOf(_type));
        if (uvData[indexOf(_type)].uvs.size() != targetMesh->vertexCount())
            return "frame " + std::to_string(indexOf(_type)) + " is for another mesh";
        return std::nullopt;
    }();
    if (failure) {
        engine::log::warning("uvframe failed {}", *failure);
        return;
    }
    targetMesh->setUvs(uvData[indexOf(_type)].uvs);
}

const UvFrameData& UvFrame::getFrameData(frameType _type) const {
    return indexOf(_type) < uvData.size() ? uvData[indexOf(_type)] : emptyFrame();
}

void UvFrame::describe(engine::Fields& f) {
    f.add("targetMesh", targetMesh).add("uvData", uvData);
}
