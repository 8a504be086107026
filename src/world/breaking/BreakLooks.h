/// How debris takes the look of what broke: a generic piece is recoloured each time it is lent,
/// a named piece's template fixes its look once.
#pragma once

#include "engine/scene/Component.h"
#include "toolkit/uv/UvFrame.h"
#include "toolkit/uv/UvFramesSelector.h"

#include <memory>

namespace engine {
class Mesh;
class MeshRenderer;
} // namespace engine

/// On each generic piece: its own copy of its mesh, whose look changes as it is lent.
class BreakGeneric : public engine::Component {
public:
    void awake() override;
    void setColor(UvFrame::frameType _color);

private:
    std::shared_ptr<engine::Mesh> m_mesh;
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
