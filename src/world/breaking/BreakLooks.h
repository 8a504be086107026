/// How debris takes the look of what broke: a generic piece is recoloured each time it is lent,
/// a named piece's template fixes its look once. Pieces of one mesh and look share one copy of
/// the mesh, so the renderer draws them together.
#pragma once

#include "engine/scene/Component.h"
#include "toolkit/uv/UvFrame.h"
#include "toolkit/uv/UvFramesSelector.h"

#include <memory>

namespace engine {
class Mesh;
class MeshRenderer;
} // namespace engine

/// On each generic piece: its mesh swaps for the shared copy of the look it is lent in.
class BreakGeneric : public engine::Component {
public:
    void awake() override;
    void setColor(UvFrame::frameType _color);

private:
    engine::Ref<engine::MeshRenderer> m_renderer;
    std::shared_ptr<engine::Mesh> m_source; // the loaded mesh, in no look
};

/// On a piece template: gives its mesh one look when it is made.
class BreakFrame : public engine::Component {
public:
    UvFramesSelector::meshType myMeshType = UvFramesSelector::meshType::defaultBreak;
    UvFrame::frameType myFrame = UvFrame::frameType::Wood;
    engine::Ref<engine::MeshRenderer> m_mesh; // the renderer whose mesh is recoloured

    void describe(engine::Fields& f) override;
    void awake() override;
};
