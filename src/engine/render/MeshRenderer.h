/// Draws a mesh on its object with a material (and optional extra materials drawn over it), and
/// tells the object's components when it comes into or goes out of every camera's view.
///
/// `sharedMaterial()` is the material as loaded, shared with every renderer that names it;
/// `material()` is this renderer's own copy, made on first use, so changing it changes only this
/// renderer.
#pragma once

#include "engine/base/Bounds.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Material;
class Mesh;
class Texture;

class MeshRenderer : public Component {
public:
    /// Every enabled renderer on an active object, in the order they were enabled.
    static const std::vector<MeshRenderer*>& all();

    MeshRenderer();
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& mesh() const { return m_mesh; }
    void setMesh(std::shared_ptr<Mesh> mesh);

    const std::shared_ptr<Material>& sharedMaterial() const { return m_material; }
    /// Draws with `material` as it is, shared; any copy this renderer had made is dropped.
    void setSharedMaterial(std::shared_ptr<Material> material);
    /// The same as `setSharedMaterial`: later changes through `material()` go to a fresh copy.
    void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }
    /// This renderer's own material, copied from the shared one on first use (a default lit
    /// material when there is none). Changing it leaves other renderers alone.
    Material& material();
    /// Whether `material()` has made this renderer its own copy.
    bool hasOwnMaterial() const { return m_ownsMaterial; }
    /// Sets a texture of this renderer's own material ("_MainTex" unless named).
    void setTexture(std::shared_ptr<Texture> texture, std::string_view property = "_MainTex");

    /// Further materials, each drawing the whole mesh again after the first (outlines, glints).
    const std::vector<std::shared_ptr<Material>>& extraMaterials() const { return m_extraMaterials; }
    void setExtraMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// A soft round shadow on the ground under the renderer's bounds, this many times the size
    /// of its footprint; 0 for none.
    float blobShadow() const { return m_blobShadow; }
    void setBlobShadow(float scale) { m_blobShadow = scale; }

    /// A rectangle of screen pixels (x, y of its bottom-left corner, width, height) outside which
    /// this renderer draws nothing; none by default. Widget panels clip models on cards with it.
    const std::optional<vec4>& scissorRect() const { return m_scissor; }
    void setScissorRect(std::optional<vec4> rect) { m_scissor = rect; }

    /// The mesh's bounds moved into world space (empty at the object's position without a mesh).
    Bounds worldBounds() const;
    /// Inside the view of any enabled camera whose mask includes this object's layer; always
    /// answers for now, with or without a GPU.
    bool isVisible() const;

    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class Renderer;
    /// What the components were last told; the renderer's visibility pass keeps it up to date.
    void report(bool visible);

    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
    std::vector<std::shared_ptr<Material>> m_extraMaterials;
    bool m_ownsMaterial = false;
    float m_blobShadow = 0;
    std::optional<vec4> m_scissor;
    bool m_reportedVisible = false;

    struct BoundsCache {
        uint32_t transformVersion = ~0u;
        const Mesh* mesh = nullptr;
        uint32_t meshVersion = ~0u;
        Bounds bounds;
    };
    mutable BoundsCache m_bounds;
};

} // namespace engine
