/// A layer of textured, coloured quads from one atlas, drawn as a single run-time mesh: one draw
/// call for every sprite of the layer. Sprites are int ids into a fixed pool (-1 for none), can
/// be linked into hierarchies (a child follows its parent's position, rotation, scale, colour and
/// alpha as far as it inherits them) and are animated by tweens of the engine's own tweener.
///
/// Changes are cheap: setters touch the record (and, for colour and frame, the quad's four
/// entries) and mark the hierarchy; `update`, once a frame, applies the tweens, recomputes only
/// the marked hierarchies and uploads only the arrays that changed. Stepping allocates nothing,
/// unless a resizing mesh is rebuilt or the quads are re-sorted.
///
/// Every operation that takes a sprite id does nothing for an id outside the pool (-1 above all).
/// Ids of sprites that were removed are not tested: the caller drops them.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"
#include "toolkit/sprites/T2DSpriteFrame.h"
#include "toolkit/sprites/TweenProperty.h"
#include "toolkit/sprites/VarnoSprite.h"
#include "toolkit/tween/TweenStyle.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
class Object;
} // namespace engine
class Tweener;

class SpriteEngine {
public:
    /// Capacity of a new sprite's child list, and the step by which a full list grows.
    static constexpr int initialChildSpace = 20;
    /// Where the corners of hidden and freed sprites go, so their quads cover nothing.
    static constexpr engine::vec3 m_outOfScreen{0, 0, 0};
    /// The colour every new sprite starts with.
    static constexpr engine::Color defaultColor{0.5f, 0.5f, 0.5f, 1};

    /// A layer of `maxSpriteAmount` sprites over the material at `materialPath`, whose texture is
    /// `textureWidth` × `textureHeight` texels. With `dynamicMeshResizing` the mesh holds only
    /// the alive sprites and is rebuilt when their number changes; with `setUpTweener` the
    /// engine has a tweener of as many slots, for sprite tweens.
    SpriteEngine(std::string materialPath, engine::Camera* camera, int layer, int maxSpriteAmount,
                 int textureWidth, int textureHeight, bool dynamicMeshResizing, bool setUpTweener);
    /// Destroys the mesh object.
    virtual ~SpriteEngine();
    SpriteEngine(const SpriteEngine&) = delete;
    SpriteEngine& operator=(const SpriteEngine&) = delete;

    /// Makes the mesh object "FSpriteEngine" on `layer`, facing as the camera does, with the
    /// material, and uploads an empty layer. Called by the constructor.
    virtual void initialize(engine::Camera* camera, int layer);

    // ---- pool -----------------------------------------------------------------------------------
    /// Pops the free stack: a fresh engine hands out its highest id first, and the id freed last
    /// comes next. -1 when the pool is full.
    int getFreeSpriteId();
    /// A new sprite at `pos` (grey, scale 1, unrotated, as large as the frame), or -1 when the
    /// pool is full (nothing changes then).
    int addSprite(engine::vec3 pos, T2DSpriteFrame frame);
    int addSprite(float x, float y, float z, T2DSpriteFrame frame) { return addSprite({x, y, z}, frame); }
    /// Frees the sprite, its tweens and its whole subtree. Nothing when it is not alive.
    void removeSprite(int id);
    /// Frees every slot. Nothing in the game calls it.
    void clear();
    /// The lowest slot, alive or not, whose quad index is `vertDataId`, or -1.
    int findSpriteIdWithVertDataId(int vertDataId) const;

    // ---- hierarchy ------------------------------------------------------------------------------
    /// Attaches `childId`, which has no parent yet, under `id`, keeping where it stands. The
    /// flags say what it takes over from the parent later; colour and alpha it takes once now.
    /// Nothing when it is already a child of `id`.
    void addChildToSprite(int id, int childId, bool inheritParentLocalRotation, bool inheritParentSize,
                          bool inheritParentColor, bool inheritParentAlpha);
    void addChildToSprite(int id, int childId) { addChildToSprite(id, childId, true, true, true, true); }
    /// Takes the child out of the list (order kept); the child itself is left as it is.
    void removeChildFromSprite(int id, int childId);
    /// Removes every child of the sprite, and their subtrees.
    void removeAndDeleteAllChildrenFromSprite(int id);

    // ---- changing a sprite ----------------------------------------------------------------------
    /// With `local` the offset from the parent, else the position in the layer. A child's
    /// position is worked out from its parent, so children move by offsets.
    void setSpritePosition(int id, engine::vec3 pos, bool local);
    void setSpritePosition(int id, float x, float y, float z, bool local) {
        setSpritePosition(id, {x, y, z}, local);
    }
    /// Euler degrees (about z, then x, then y); only z in 2D mode.
    void setSpriteRotation(int id, engine::vec3 rot);
    /// Adds Euler degrees to the sprite's rotation.
    void rotateSprite(int id, engine::vec3 angle);
    /// The rotation applied to the children's offsets.
    void setSpriteChildRotation(int id, engine::vec3 rot);
    void setSpriteScale(int id, float scale);
    /// The factor on the offsets of the sprite and of its descendants.
    void setSpriteChildScale(int id, float scale);
    void setSpriteDimensions(int id, float width, float height);
    /// Shows another atlas rectangle; the sprite's size stays.
    void setSpriteFrame(int id, T2DSpriteFrame frame);
    /// Stores red, green and blue, and alpha only with `setAlpha`; the quad shows the whole given
    /// colour. Trap: without `setAlpha` the vertices show the given alpha while the record keeps
    /// its own, until the record's colour is next written. `affectsChildren` passes the call on
    /// to the children that inherit colour.
    void setSpriteColor(int id, engine::Color color, bool setAlpha, bool affectsChildren);
    void setSpriteColor(int id, engine::Color color, bool setAlpha) {
        setSpriteColor(id, color, setAlpha, true);
    }
    /// Stores the alpha and shows the record's colour; passed on to children that inherit alpha.
    void setSpriteAlpha(int id, float alpha);
    /// Hides or shows the quad; `assignToChildren` does the same to the whole subtree.
    void setSpriteVisibility(int id, bool visible, bool assignToChildren);
    void setSpriteBillboarding(int id, bool billboard);
    /// The drawing order key (drawn ascending), for the sprite and with `assignToChildren` its
    /// children. Ignored by a resizing mesh.
    void setSpriteOrder(int id, int zValue, bool assignToChildren);
    /// Marks the sprite and the root of its hierarchy for the next frame step.
    void setGeometryUpdateFlag(int id);

    // ---- sprite tweens --------------------------------------------------------------------------
    /// Animates one property of the sprite. Returns the tween's id, or a negative value when the
    /// engine has no tweener or none is free (the sprite is left alone). `removeAfterTween`
    /// removes the sprite when this tween ends. While several tweens drive one property, the
    /// last added wins.
    int addTweenToSprite(int id, TweenProperty property, TweenStyle tweenStyle, engine::vec3 startValue,
                         engine::vec3 endValue, float duration, float delay, bool removeAfterTween = false);
    /// Ends one tween of the sprite (removing the sprite when the tween said so).
    void removeTweenFromSprite(int id, int tweenId);
    /// Ends every tween of the sprite.
    void removeTweens(int id);
    /// How many of the sprite's tweens are still running.
    int aliveTweenCount(int id) const;
    /// Applies the sprite's tweens and drops those that ended; part of the frame step.
    void getTweenedValues(int id);

    // ---- the frame step and the mesh -------------------------------------------------------------
    /// Tweens, mesh size, re-sort, dirty hierarchies, then uploads of what changed.
    void update();
    /// Writes the six triangle indices of the sprite's quad.
    void setSpriteTriangleData(int id);
    /// Sorts `table` and `keys` together by ascending key; equal keys keep their order.
    static std::span<int> sortTable(std::span<int> table, std::span<float> keys);
    void setEngineRotation(engine::quat rotation);
    /// Billboards face the camera anew at the next frame step.
    void updateBillboardCamera();
    /// A factor on every quad's size, taken as quads are next recomputed.
    void setEngineGlobalScale(float scale) { m_globalScale = scale; }
    /// Rotations as single angles about z instead of quaternions.
    void set2dMode(bool on) { m_2dMode = on; }
    /// A new scene object made from the mesh object.
    engine::Object* cloneAsGameObject() const;
    /// Empties the mesh and destroys the mesh object.
    void destroy();

    // ---- reading --------------------------------------------------------------------------------
    /// The record of slot `id`; valid ids only.
    const VarnoSprite& sprite(int id) const { return m_sprites[id]; }
    bool isValidId(int id) const { return id >= 0 && id < m_maxSpriteAmount; }
    int maxSpriteAmount() const { return m_maxSpriteAmount; }
    int aliveSprites() const { return m_aliveSprites; }
    int freeCount() const { return m_freeCount; }
    /// Alive ids in the order they were added.
    std::span<const int> aliveList() const { return {m_aliveList.data(), static_cast<size_t>(m_aliveCount)}; }
    int textureWidth() const { return m_textureWidth; }
    int textureHeight() const { return m_textureHeight; }
    float globalScale() const { return m_globalScale; }
    bool is2dMode() const { return m_2dMode; }
    bool usesDynamicMeshResizing() const { return m_useDynamicMeshResizing; }
    /// The object that carries the mesh; the 2D facade moves it.
    engine::Object* gameObject() const;
    const std::shared_ptr<engine::Mesh>& mesh() const { return m_mesh; }
    Tweener* tweener() const { return m_tweener.get(); }
    /// The layer's arrays as the engine keeps them, four entries a quad.
    std::span<const engine::vec3> vertices() const { return m_vertices; }
    std::span<const engine::vec2> uvs() const { return m_UVs; }
    std::span<const engine::Color> colors() const { return m_colors; }

private:
    VarnoSprite& at(int id) { return m_sprites[id]; }
    void resetChildList(VarnoSprite& sprite);
    /// Every descendant of `id` takes `root` as its root.
    void setFirstParentBelow(int id, int root);
    void writeQuadUvs(int vertDataId, const T2DSpriteFrame& frame);
    void writeQuadColor(int vertDataId, engine::Color color);
    void hideQuad(int vertDataId);
    void applyTween(int id, TweenProperty property, engine::vec3 value);
    void updateSpriteRotation(VarnoSprite& sprite);
    void updateSpriteRotation2d(VarnoSprite& sprite);
    void updateSpriteGeometry(int id);
    void updateChildrenHierarchy(int id);
    void updateChildrenHierarchy2d(int id);
    /// Orientation (when due), corners and descendants of a child whose place is set.
    void propagateToChild(int childId);
    void rebuildMeshArrays();
    /// Hands the mesh the triangles of the quads that cover something: a hidden or unused quad
    /// (its corners on one point) would still cost the renderer two triangles.
    void uploadTriangles();

    bool m_useBillboardingAsDefault = false;
    bool m_useAliveList = true;
    bool m_useDynamicMeshResizing = false;
    bool m_useTweener = false;
    bool m_2dMode = false;
    float m_globalScale = 1;
    int m_maxSpriteAmount = 0;
    int m_aliveSprites = 0;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    std::vector<VarnoSprite> m_sprites;
    std::vector<int> m_freeList;  // the first m_freeCount are free ids, the top at the end
    std::vector<int> m_aliveList; // the first m_aliveCount are alive ids, in the order added
    int m_aliveCount = 0;
    int m_freeCount = 0;

    engine::Ref<engine::Camera> m_currentCam;
    engine::Ref<engine::Object> m_gameObject;
    engine::Ref<engine::MeshRenderer> m_meshRenderer;
    std::shared_ptr<engine::Mesh> m_mesh;
    std::shared_ptr<engine::Material> m_material;
    std::string m_materialPath;
    engine::quat m_billboardRotation{1, 0, 0, 0};
    bool m_updateBillboardRotation = false;
    std::vector<engine::vec3> m_vertices;
    std::vector<uint32_t> m_triIndices;
    std::vector<uint32_t> m_drawnIndices; // m_triIndices less the quads that cover nothing
    std::vector<engine::vec2> m_UVs;
    std::vector<engine::Color> m_colors;
    bool m_vertsChanged = false;
    bool m_uvsChanged = false;
    bool m_colorsChanged = false;
    bool m_vertCountChanged = false;
    bool m_sortMesh = false;
    int m_vertDataCount = 0;

    std::unique_ptr<Tweener> m_tweener;
    // Scratch of the frame step, sized once: the alive list as the tween pass began, and the
    // slots and keys of a re-sort.
    std::vector<int> m_passList;
    std::vector<int> m_sortSlots;
    std::vector<float> m_sortKeys;
};
