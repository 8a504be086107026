// The sprite engine's mesh side: set-up, quad layout, orientation and corners, propagation
// through hierarchies, and the frame step.
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "toolkit/sprites/SpriteEngine.h"
#include "toolkit/tween/Tweener.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::quat;
using engine::vec2;
using engine::vec3;

namespace {

constexpr float RadiansPerDegree = 0.017453292f;
constexpr float HugeBoundsSize = 9999; // per axis, so the layer is never culled while in view
const quat Identity{1, 0, 0, 0};

/// The engine's vector equality: a squared difference below 1e-10 counts as equal.
bool isZero(vec3 v) {
    return glm::dot(v, v) < 1e-10f;
}

} // namespace

// Fills the arrays once before the first frame step. With dynamic resizing they start at one quad
// and rebuildMeshArrays resizes them later; otherwise they hold a quad for each pool slot from the
// start. All corners begin at m_outOfScreen, so the first uploadTriangles finds nothing to draw.
void SpriteEngine::initialize(engine::Camera* camera, int layer) {
    m_currentCam = camera;
    engine::Object* meshObject = engine::Object::create("FSpriteEngine");
    meshObject->setLayer(layer);
    m_gameObject = meshObject;
    auto* renderer = meshObject->addComponent<engine::MeshRenderer>();
    m_meshRenderer = renderer;
    m_material = engine::Resources::load<engine::Material>(m_materialPath);
    if (!m_material) engine::log::error("sprite layer: no material at '{}'", m_materialPath);
    renderer->setSharedMaterial(m_material);
    m_mesh = std::make_shared<engine::Mesh>();
    m_mesh->setName("FSpriteEngine");
    m_mesh->markDynamic();
    renderer->setMesh(m_mesh);
    meshObject->transform().setPose(vec3{0}, camera ? camera->transform().rotation() : Identity);
    m_updateBillboardRotation = true;

    const size_t quads = m_useDynamicMeshResizing ? 1 : static_cast<size_t>(m_maxSpriteAmount);
    m_vertices.assign(quads * 4, m_outOfScreen);
    m_UVs.assign(quads * 4, vec2{0});
    m_colors.assign(quads * 4, Color{0});
    m_triIndices.assign(quads * 6, 0);
    for (int v = 0; v < static_cast<int>(quads); ++v) {
        const uint32_t first = 4 * static_cast<uint32_t>(v);
        // Two triangles over corners 0 top right, 1 bottom right, 2 bottom left, 3 top left: 0-1-3
        // and 3-1-2, sharing the edge from bottom right to top left.
        const uint32_t quad[6] = {first, first + 1, first + 3, first + 3, first + 1, first + 2};
        std::copy(std::begin(quad), std::end(quad), m_triIndices.begin() + 6 * v);
    }
    m_vertsChanged = m_uvsChanged = m_colorsChanged = true;
    m_vertCountChanged = false;
    m_mesh->assignPositions(m_vertices);
    m_mesh->assignColors(m_colors);
    m_mesh->assignUvs(m_UVs);
    uploadTriangles();
    m_vertsChanged = m_uvsChanged = m_colorsChanged = false;
    m_aliveSprites = 0;
}

SpriteEngine::~SpriteEngine() {
    // A static owner may outlive the world; its objects are gone with it then.
    if (engine::World::exists()) engine::destroy(m_gameObject.get());
}

engine::Object* SpriteEngine::gameObject() const {
    return m_gameObject.get();
}

// Uploads the indices of those quads whose corners don't all coincide; hidden and unused ones sit
// collapsed at one point and drop out. The rest keep their slot order. It reads m_vertices, so run
// it after the corners are final.
void SpriteEngine::uploadTriangles() {
    m_drawnIndices.clear();
    for (size_t q = 0; q + 5 < m_triIndices.size(); q += 6) {
        const uint32_t* quad = m_triIndices.data() + q;
        const bool spread = std::any_of(quad + 1, quad + 6, [&](uint32_t i) {
            return i < m_vertices.size() && quad[0] < m_vertices.size() &&
                   m_vertices[i] != m_vertices[quad[0]];
        });
        if (spread) m_drawnIndices.insert(m_drawnIndices.end(), quad, quad + 6);
    }
    m_mesh->setIndices(m_drawnIndices);
    m_mesh->setBounds({vec3{0}, vec3{HugeBoundsSize * 0.5f}});
}

// ---- quads --------------------------------------------------------------------------------------

void SpriteEngine::writeQuadUvs(int v, const T2DSpriteFrame& frame) {
    if (4 * v + 3 >= static_cast<int>(m_UVs.size())) return;
    const float w = static_cast<float>(m_textureWidth);
    const float h = static_cast<float>(m_textureHeight);
    float u0 = static_cast<float>(frame.x) / w;
    float u1 = static_cast<float>(frame.x + frame.width) / w;
    float vTop = 1 - static_cast<float>(frame.y) / h;
    float vBottom = 1 - static_cast<float>(frame.y + frame.height) / h;
    if (frame.flipX) std::swap(u0, u1);
    if (frame.flipY) std::swap(vTop, vBottom);
    m_UVs[4 * v] = {u1, vTop};        // top right
    m_UVs[4 * v + 1] = {u1, vBottom}; // bottom right
    m_UVs[4 * v + 2] = {u0, vBottom}; // bottom left
    m_UVs[4 * v + 3] = {u0, vTop};    // top left
}

void SpriteEngine::writeQuadColor(int v, Color color) {
    if (4 * v + 3 >= static_cast<int>(m_colors.size())) return;
    std::fill_n(m_colors.begin() + 4 * v, 4, color);
}

// Puts all four corners on one point, which makes uploadTriangles leave the quad out. A sprite
// without a quad passes -1 and nothing happens. The caller still has to raise m_vertsChanged.
void SpriteEngine::hideQuad(int v) {
    if (v < 0 || 4 * v + 3 >= static_cast<int>(m_vertices.size())) return;
    std::fill_n(m_vertices.begin() + 4 * v, 4, m_outOfScreen);
}

// Needed after rebuildMeshArrays has zeroed the indices. Quad 2 writes 8, 9, 11, 11, 9, 10 into
// entries 12 to 17.
void SpriteEngine::setSpriteTriangleData(int id) {
    if (!isValidId(id)) return;
    const int v = m_sprites[id].vertDataId;
    if (v < 0 || 6 * v + 5 >= static_cast<int>(m_triIndices.size())) return;
    const uint32_t first = 4 * static_cast<uint32_t>(v);
    const uint32_t quad[6] = {first, first + 1, first + 3, first + 3, first + 1, first + 2};
    std::copy(std::begin(quad), std::end(quad), m_triIndices.begin() + 6 * v);
}

// ---- orientation and corners --------------------------------------------------------------------

void SpriteEngine::updateSpriteRotation(VarnoSprite& s) {
    if (s.invisible) return;
    quat turn = s.rotation;
    if (s.billboard) {
        // All billboards share one turn, so the first one met after the flag is raised computes it
        // and the others reuse it.
        if (m_updateBillboardRotation) {
            const quat meshTurn = m_gameObject ? m_gameObject->transform().rotation() : Identity;
            const quat camTurn = m_currentCam ? m_currentCam->transform().rotation() : Identity;
            // The mesh's own rotation is applied to the quads on top of this one; the inverse
            // cancels it, so the result in the world is the camera's rotation.
            m_billboardRotation = glm::inverse(meshTurn) * camTurn;
            m_updateBillboardRotation = false;
        }
        turn = m_billboardRotation;
    } else if (s.p_inheritParentRotation && s.parent >= 0) {
        turn = s.inheritedRotation * s.rotation;
    }
    s.relUp = turn * vec3{0, 1, 0};
    s.relRight = -(turn * vec3{1, 0, 0});
}

// The 2D counterpart: angles add up in degrees and turn counter-clockwise about z. At 90 degrees
// relUp is (-1, 0, 0) and relRight is (0, -1, 0), the negated right direction.
void SpriteEngine::updateSpriteRotation2d(VarnoSprite& s) {
    if (s.invisible) return;
    const float a = (s.p_inheritParentRotation && s.parent >= 0 ? s.angle + s.inheritedAngle : s.angle) *
                    RadiansPerDegree;
    s.relUp = {-std::sin(a), std::cos(a), 0};
    s.relRight = {-std::cos(a), -std::sin(a), 0};
}

// Writes the corners from globalPos, the orientation vectors and the scales, so these must be up
// to date before the call. After a rebuild or a re-sort it also enters frame and colour again,
// because the sprite's quad may be a different one.
void SpriteEngine::updateSpriteGeometry(int id) {
    VarnoSprite& s = m_sprites[id];
    if (m_useDynamicMeshResizing && m_vertCountChanged) {
        s.vertDataId = m_vertDataCount++;
        setSpriteFrame(id, s.frame);
        setSpriteColor(id, s.color, true, false);
        setSpriteTriangleData(id);
    } else if (m_sortMesh) {
        // Trap: this also hands the colour to the children that inherit it.
        setSpriteFrame(id, s.frame);
        setSpriteColor(id, s.color, true, true);
    }
    const int v = s.vertDataId;
    if (v >= 0 && 4 * v + 3 < static_cast<int>(m_vertices.size())) {
        if (s.invisible) {
            hideQuad(v);
        } else {
            const vec3 p = s.globalPos;
            const float half = m_globalScale * s.inheritedScale * s.scale * 0.5f;
            const vec3 up = s.relUp * (half * s.height);
            const vec3 right = s.relRight * (half * s.width);
            // Top right, bottom right, bottom left, top left: the order writeQuadUvs uses.
            // relRight points left, so subtracting it goes right. Changing one order without the
            // other turns or mirrors the picture.
            m_vertices[4 * v] = p + up - right;
            m_vertices[4 * v + 1] = p - up - right;
            m_vertices[4 * v + 2] = p - up + right;
            m_vertices[4 * v + 3] = p + up + right;
        }
    }
    m_vertsChanged = true;
    s.updateGeometry = false;
}

// Finishes one child whose inherited values and globalPos its parent has just set, then descends.
// Orientation comes before geometry, which reads it. updateRotations is cleared last, because the
// descent reads it to decide whether grandchildren get a new rotation.
void SpriteEngine::propagateToChild(int childId) {
    VarnoSprite& child = m_sprites[childId];
    if (child.updateRotations) {
        if (m_2dMode) {
            updateSpriteRotation2d(child);
        } else {
            updateSpriteRotation(child);
        }
    }
    updateSpriteGeometry(childId);
    if (child.childAmount > 0) {
        if (m_2dMode) {
            updateChildrenHierarchy2d(childId);
        } else {
            updateChildrenHierarchy(childId);
        }
    }
    child.updateRotations = false;
}

// Two chains run side by side: rotation and scale act on the quads, childRotation and childScale
// only on the offsets between sprites, so a parent can swing its children round without turning
// their pictures.
void SpriteEngine::updateChildrenHierarchy(int id) {
    const VarnoSprite& parent = m_sprites[id];
    const quat totalRotation = parent.inheritedRotation * parent.rotation;
    const quat childTurn = parent.inheritedChildRotation * parent.childRotation;
    const float totalScale = parent.inheritedScale * parent.scale;
    const float offsetScale = parent.inheritedChildScale * parent.childScale;
    for (int i = 0; i < parent.childAmount; ++i) {
        const int childId = parent.children[i];
        VarnoSprite& child = m_sprites[childId];
        // Without inheritance the chain starts afresh at the child. Under a parent of scale 2, a
        // child of scale 0.5 passes 1 on if it inherits and 0.5 if it doesn't.
        child.inheritedScale = child.p_inheritParentScale ? totalScale : 1;
        child.inheritedChildScale = offsetScale;
        child.inheritedChildRotation = childTurn;
        // Reads the inherited child scale, so that has to be set first. An offset of (10, 0, 0)
        // with child scale 1, inherited child scale 2 and a quarter turn about z puts the child
        // (0, 20, 0) from its parent.
        child.globalPos = isZero(child.localPos)
                              ? parent.globalPos
                              : parent.globalPos + childTurn * (child.localPos * child.childScale *
                                                                child.inheritedChildScale);
        if (parent.updateRotations) {
            child.inheritedRotation = child.p_inheritParentRotation ? totalRotation : Identity;
            child.updateRotations = true;
        }
        propagateToChild(childId);
    }
}

// The same walk with plain angles instead of quaternions. Offsets come from angleToParent and
// distToParent, so both must follow localPos when it changes; the z of localPos doesn't move the
// child.
void SpriteEngine::updateChildrenHierarchy2d(int id) {
    const VarnoSprite& parent = m_sprites[id];
    const float childTurn = parent.inheritedChildAngle + parent.childAngle;
    const float totalScale = parent.inheritedScale * parent.scale;
    const float offsetScale = parent.inheritedChildScale * parent.childScale;
    for (int i = 0; i < parent.childAmount; ++i) {
        const int childId = parent.children[i];
        VarnoSprite& child = m_sprites[childId];
        child.inheritedScale = child.p_inheritParentScale ? totalScale : 1;
        child.inheritedChildScale = offsetScale;
        child.inheritedChildAngle = childTurn;
        if (isZero(child.localPos)) {
            child.globalPos = parent.globalPos;
        } else {
            // angleToParent runs clockwise from up while childTurn runs counter-clockwise, hence
            // the minus. An offset of (10, 0) has angle 90 and distance 10; a childTurn of 90
            // gives theta 0 and the offset (0, 10).
            const float theta = (child.angleToParent - childTurn) * RadiansPerDegree;
            const float reach = child.childScale * child.inheritedChildScale * child.distToParent;
            child.globalPos = parent.globalPos + vec3{std::sin(theta) * reach, std::cos(theta) * reach, 0};
        }
        if (parent.updateRotations) {
            child.inheritedAngle = child.p_inheritParentRotation ? parent.angle + parent.inheritedAngle : 0;
            child.updateRotations = true;
        }
        propagateToChild(childId);
    }
}

// ---- the engine as a whole ----------------------------------------------------------------------

void SpriteEngine::setEngineRotation(quat rotation) {
    if (engine::Object* meshObject = m_gameObject.get()) meshObject->transform().setRotation(rotation);
    updateBillboardCamera();
}

// Call this after the camera turns as well: update() doesn't compare camera rotations, and the
// cached billboard turn stays until the flag below is raised.
void SpriteEngine::updateBillboardCamera() {
    for (int i = 0; i < m_aliveCount; ++i) {
        const int id = m_aliveList[i];
        if (!m_sprites[id].billboard) continue;
        setGeometryUpdateFlag(id);
        m_sprites[id].updateRotations = true;
    }
    m_updateBillboardRotation = true;
}

engine::Object* SpriteEngine::cloneAsGameObject() const {
    const engine::Object* meshObject = m_gameObject.get();
    return meshObject ? engine::Object::clone(*meshObject) : nullptr;
}

void SpriteEngine::destroy() {
    if (m_mesh) m_mesh->clear();
    engine::destroy(m_gameObject.get());
    m_gameObject.reset();
}

// Insertion sort of both spans in place, by key. Keys 3, 1, 2 with table 0, 1, 2 leave the table
// as 1, 2, 0. If the lengths differ, entries past the shorter one stay put.
std::span<int> SpriteEngine::sortTable(std::span<int> table, std::span<float> keys) {
    const size_t n = std::min(table.size(), keys.size());
    for (size_t i = 1; i < n; ++i) {
        const float key = keys[i];
        const int value = table[i];
        size_t j = i;
        // Only past strictly greater keys, so equal keys keep their order.
        for (; j > 0 && keys[j - 1] > key; --j) {
            keys[j] = keys[j - 1];
            table[j] = table[j - 1];
        }
        keys[j] = key;
        table[j] = value;
    }
    return table;
}

// Sizes the arrays to the live sprites and blanks them; updateSpriteGeometry then hands out the
// quads from 0 and fills them. Until then all indices are 0, so an unclaimed quad has no spread
// and isn't drawn.
void SpriteEngine::rebuildMeshArrays() {
    const size_t quads = static_cast<size_t>(m_aliveSprites);
    m_vertDataCount = 0;
    m_vertices.assign(quads * 4, m_outOfScreen);
    m_colors.assign(quads * 4, Color{0});
    m_UVs.assign(quads * 4, vec2{0});
    m_triIndices.assign(quads * 6, 0);
    m_vertsChanged = m_uvsChanged = m_colorsChanged = false; // the rebuild below sets them again
}

void SpriteEngine::update() {
    // 1. Tweens. A tween may remove its sprite (and children); each remaining sprite is visited once.
    if (m_tweener) {
        m_tweener->update();
        const int count = m_aliveCount;
        // Works on a copy of the ids because removing a sprite changes the alive list during the
        // loop.
        std::copy_n(m_aliveList.begin(), count, m_passList.begin());
        for (int i = 0; i < count; ++i) {
            const int id = m_passList[i];
            if (m_sprites[id].alive && m_sprites[id].tweenAmount > 0) getTweenedValues(id);
        }
    }
    // 2. Mesh size.
    if (!m_useDynamicMeshResizing) {
        m_vertCountChanged = false;
    } else if (m_vertCountChanged) {
        rebuildMeshArrays();
    }
    // 3. Re-sort: quads stand (and draw) in ascending sort value, equal values in slot order.
    if (m_sortMesh) {
        // Sprites are about to change quads, so corners left in the old places must go; this also
        // keeps the quads of free slots hidden.
        std::fill(m_vertices.begin(), m_vertices.end(), m_outOfScreen);
        m_sortSlots.resize(m_maxSpriteAmount);
        m_sortKeys.resize(m_maxSpriteAmount);
        for (int j = 0; j < m_maxSpriteAmount; ++j) {
            m_sortSlots[j] = j;
            m_sortKeys[j] = m_sprites[j].sortValue;
        }
        sortTable(m_sortSlots, m_sortKeys);
        // With sort values 5, 1, 1 in slots 0, 1, 2 the order is 1, 2, 0, so slot 0 gets quad 2
        // and draws last. Free slots get a position too, which keeps these numbers unique.
        for (int position = 0; position < m_maxSpriteAmount; ++position)
            m_sprites[m_sortSlots[position]].vertDataId = position;
        m_vertsChanged = m_uvsChanged = m_colorsChanged = true;
    }
    // 4. Geometry of the marked hierarchies (of all, after a rebuild or a re-sort).
    const bool everything = m_vertCountChanged || m_sortMesh;
    for (int i = 0; i < m_aliveCount; ++i) {
        const int id = m_aliveList[i];
        VarnoSprite& s = m_sprites[id];
        // Children are reached through their root only. A child marked while its root isn't gets
        // no new geometry here.
        if (s.parent != -1 || !(s.updateGeometry || everything)) continue;
        s.inheritedScale = 1;
        s.inheritedRotation = Identity;
        if (s.updateRotations) {
            if (m_2dMode) {
                updateSpriteRotation2d(s);
            } else {
                updateSpriteRotation(s);
            }
        }
        updateSpriteGeometry(id);
        if (s.childAmount > 0) {
            s.inheritedChildScale = 1;
            s.inheritedChildRotation = Identity;
            s.inheritedChildAngle = 0;
            if (m_2dMode) {
                updateChildrenHierarchy2d(id);
            } else {
                updateChildrenHierarchy(id);
            }
        }
        // Cleared after the walk, since the direct children take their cue from it.
        s.updateRotations = false;
    }
    // 5. Uploads of what changed; a quad that showed or hid changes the triangles too.
    const bool trianglesFollow = m_vertsChanged;
    if (m_vertsChanged) {
        m_mesh->assignPositions(m_vertices);
        m_vertsChanged = false;
    }
    if (m_colorsChanged) {
        m_mesh->assignColors(m_colors);
        m_colorsChanged = false;
    }
    if (m_uvsChanged) {
        m_mesh->assignUvs(m_UVs);
        m_uvsChanged = false;
    }
    // 6. and 7. Triangles, after a rebuild or a re-sort.
    if (m_useDynamicMeshResizing) {
        if (m_vertCountChanged) uploadTriangles();
        // Must stay set through step 4, where updateSpriteGeometry reads it to hand out quads.
        m_vertCountChanged = false;
    }
    if (m_sortMesh) {
        uploadTriangles();
        m_sortMesh = false;
    } else if (trianglesFollow) {
        uploadTriangles();
    }
}
