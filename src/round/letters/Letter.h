/// The big 3D letter of the daily word: one mesh per letter on a shared holder, and a texture
/// with two looks side by side (highlighted on the left, plain on the right).
#pragma once

#include "engine/base/Maths.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class Letter : public engine::Component {
public:
    static inline engine::vec3 LETTER__LOCAL_SCALE{15, 15, 15};
    static inline engine::vec2 higlightOffset{0, 0};
    static inline engine::vec2 defaultOffset{0.5f, 0};

    int MyLetter = 0;
    bool higlightAtLoad = false;
    std::vector<std::shared_ptr<engine::Mesh>> int_mesh; // "A" to "Z"
    engine::Ref<engine::MeshRenderer> LetterMeshHolder;  // the part whose mesh is the letter
    engine::Ref<engine::MeshRenderer> m_Renderer;        // whose texture offset picks the look

    void describe(engine::Fields& f) override {
        f.add("MyLetter", MyLetter)
            .add("higlightAtLoad", higlightAtLoad)
            .add("int_mesh", int_mesh)
            .add("LetterMeshHolder", LetterMeshHolder)
            .add("m_Renderer", m_Renderer);
    }
    void start() override { UpdateMyMesh(MyLetter, higlightAtLoad); }

    /// Shows letter `_letterIndex` (nothing outside the meshes) in the given look.
    void UpdateMyMesh(int _letterIndex, bool _isHighlighted);
    void setHighlight(bool _isHighlighted);
};
