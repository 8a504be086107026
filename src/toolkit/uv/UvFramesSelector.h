/// The recorded texture-coordinate sets of the debris meshes, one `UvFrame` per debris shape, read
/// once from the asset "Breaks/FrameSelector" and kept for the run. Debris pieces and shard
/// particles copy the set of their look into their own mesh.
#pragma once

#include "engine/scene/Component.h"
#include "toolkit/uv/UvFrame.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Template;
}

class UvFramesSelector : public engine::Component {
public:
    /// The debris shape a set is meant for.
    enum class meshType {
        defaultBreak = 0, // the generic debris piece
        sirpale1 = 1,     // the shard of the death particles
    };
    static constexpr std::string_view AssetPath = "Breaks/FrameSelector";

    /// Indexed by `meshType`.
    std::vector<engine::Ref<UvFrame>> frameList;

    /// The set of one shape and look, loading the asset first when needed. An empty set (and an
    /// error) for a shape or look the asset lacks.
    static const UvFrameData& getFrame(meshType _mesh, UvFrame::frameType _frame);
    /// Loads the asset unless it is loaded.
    static void Init();

    const UvFrameData& getFrameInternal(meshType _mesh, UvFrame::frameType _frame) const;
    /// The frames of one shape; nullptr when the asset has none.
    UvFrame* getFrameList(meshType _mesh) const;

    void describe(engine::Fields& f) override { f.add("frameList", frameList); }

private:
    static inline engine::Ref<UvFramesSelector> instance;
    /// Keeps the asset's objects alive while the selector is in use.
    static inline std::shared_ptr<engine::Template> asset;
};

template <> struct engine::EnumNames<UvFramesSelector::meshType> {
    static constexpr std::array<std::string_view, 2> names{"defaultBreak", "sirpale1"};
};
