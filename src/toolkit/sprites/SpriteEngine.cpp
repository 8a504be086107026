// The sprite engine's pool, hierarchy, setters and sprite tweens. The mesh side and the frame
// step are in SpriteEngineFrame.cpp.
#include "toolkit/sprites/SpriteEngine.h"

#include "core/controller/Kelvane.h"
#include "toolkit/tween/Tweener.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::quat;
using engine::vec3;

namespace {

constexpr int TweenListStep = 5; // entries a sprite's tween list starts with and grows by
// 180 divided by pi; it turns the radians of `std::atan2` into the degrees that the sprite angles
// are kept in.
constexpr float DegreesPerRadian = 57.29578f;
const quat Identity{1, 0, 0, 0};

} // namespace

// The size in screen pixels: the stored width times the global screen factor, rounded to a whole
// number, so a width of 30 at a factor of 1.5 gives 45. The sprite's own scale plays no part.
int VarnoSprite::getScaledWidth() const {
    return engine::roundToInt(width * Kelvane::screenScaleFactor());
}

int VarnoSprite::getScaledHeight() const {
    return engine::roundToInt(height * Kelvane::screenScaleFactor());
}

// A negative amount counts as 0, which gives a layer whose `addSprite` can only return -1. The
// pool has to be filled before `initialize` runs in the last line. As that call is made from a
// constructor, it reaches this class's `initialize`, even when a derived class overrides it.
SpriteEngine::SpriteEngine(std::string materialPath, engine::Camera* camera, int layer, int maxSpriteAmount,
                           int textureWidth, int textureHeight, bool dynamicMeshResizing, bool setUpTweener)
    : m_useDynamicMeshResizing(dynamicMeshResizing), m_maxSpriteAmount(std::max(maxSpriteAmount, 0)),
      m_textureWidth(textureWidth), m_textureHeight(textureHeight), m_materialPath(std::move(materialPath)) {
    m_sprites.resize(m_maxSpriteAmount);
    m_freeList.resize(m_maxSpriteAmount);
    for (int j = 0; j < m_maxSpriteAmount; ++j) {
        m_sprites[j].children.assign(initialChildSpace, 0);
        // Slot and quad share a number at the start. A resizing mesh gives this up in `addSprite`,
        // where the quad index goes back to -1.
        m_sprites[j].vertDataId = j;
        m_freeList[j] = j;
    }
    m_freeCount = m_maxSpriteAmount;
    m_aliveList.assign(m_maxSpriteAmount, 0);
    m_aliveCount = 0;
    m_passList.assign(m_maxSpriteAmount, 0);
    if (setUpTweener) {
        m_useTweener = true;
        m_tweener = std::make_unique<Tweener>(m_maxSpriteAmount);
    }
    initialize(camera, layer);
}

// ---- pool ---------------------------------------------------------------------------------------

int SpriteEngine::getFreeSpriteId() {
    // Only pops the id and leaves the record dead. An id taken here without being made alive stays
    // out of the pool until `clear`, because `removeSprite` ignores dead slots.
    if (m_freeCount < 1) return -1;
    return m_freeList[--m_freeCount];
}

int SpriteEngine::addSprite(vec3 pos, T2DSpriteFrame frame) {
    const int id = getFreeSpriteId();
    if (id < 0) return -1;
    // The slot may have been used before, so its state is written anew. The old entries in the
    // child and tween lists may stay, since the two counts set to 0 put them out of use.
    VarnoSprite& s = at(id);
    s.alive = true;
    s.globalPos = pos;
    s.localPos = vec3{0};
    s.angle = s.inheritedAngle = s.childAngle = s.angleToParent = s.distToParent = 0;
    s.invisible = false;
    // Cleared before the setters below run; they mark `firstParent` too and would otherwise mark
    // the root of the slot's former hierarchy.
    s.parent = s.firstParent = -1;
    s.rotation = s.inheritedRotation = s.childRotation = s.inheritedChildRotation = Identity;
    // Also has to come before the setters: `setSpriteColor` walks the child list and would
    // recolour sprites that belonged to the slot's previous user.
    s.childAmount = 0;
    s.childScale = 1;
    s.inheritedScale = 1;
    s.p_inheritParentRotation = s.p_inheritParentScale = s.p_inheritParentColor = s.p_inheritParentAlpha =
        false;
    s.sortValue = 0;
    s.tweenAmount = 0;
    s.width = static_cast<float>(frame.width);
    s.height = static_cast<float>(frame.height);
    s.billboard = m_useBillboardingAsDefault;
    // Must stay ahead of the frame and colour setters. With -1 they only fill the record, instead
    // of writing into a quad number left over from the slot's earlier use.
    if (m_useDynamicMeshResizing) s.vertDataId = -1; // the next frame step gives it a quad
    setSpriteScale(id, 1);
    setSpriteFrame(id, frame);
    setSpritePosition(id, pos, false);
    setSpriteColor(id, defaultColor, true, true);
    setSpriteRotation(id, vec3{0});
    m_vertCountChanged = true;
    ++m_aliveSprites;
    m_aliveList[m_aliveCount++] = id;
    return id;
}

// Brings a list that had grown back to its starting length. It overwrites the ids, so
// `removeSprite` calls it only after walking the children.
void SpriteEngine::resetChildList(VarnoSprite& sprite) {
    if (static_cast<int>(sprite.children.size()) > initialChildSpace)
        sprite.children.assign(initialChildSpace, 0);
}

void SpriteEngine::removeSprite(int id) {
    if (!isValidId(id) || !at(id).alive) return;
    VarnoSprite& s = at(id);
    // Cleared before anything else, so a repeated call returns at the check above and the id goes
    // onto the free stack once. Removing sprite 5 with children 3 and 4 pushes 5, 3, 4, and the
    // next new sprite gets id 4.
    s.alive = false;
    m_freeList[m_freeCount++] = id;
    // A fixed mesh keeps the quad of a freed slot, so its corners have to be collapsed here. A
    // resizing mesh loses the quad when it is rebuilt for the new count.
    if (!m_useDynamicMeshResizing && s.vertDataId >= 0) {
        hideQuad(s.vertDataId);
        m_vertsChanged = true;
    }
    m_vertCountChanged = true;
    --m_aliveSprites;
    const auto used = m_aliveList.begin() + m_aliveCount;
    if (const auto found = std::find(m_aliveList.begin(), used, id); found != used) {
        // Closes the gap by shifting, not by swapping in the last id, because `aliveList` promises
        // the order in which sprites were added: 7, 6, 5 without 6 becomes 7, 5.
        std::move(found + 1, used, found);
        --m_aliveCount;
    }
    removeTweens(id);
    // A child sees this sprite dead and leaves the list alone, so walking it is safe.
    for (int i = 0; i < s.childAmount; ++i)
        removeSprite(s.children[i]);
    resetChildList(s);
    // When the removal came down from the parent, the parent is already dead and its list is left
    // alone. Only a child removed by itself is unlinked here.
    if (s.parent >= 0 && at(s.parent).alive) removeChildFromSprite(s.parent, id);
}

void SpriteEngine::clear() {
    for (int j = 0; j < m_maxSpriteAmount; ++j) {
        VarnoSprite& s = at(j);
        s.alive = false;
        // Refills the stack in ascending order, so ids are handed out as from a fresh engine.
        // Parent and child links stay in the dead records until `addSprite` resets them.
        m_freeList[j] = j;
        // The tweener has a pool of its own, so its slots have to be given back one by one before
        // the count is dropped.
        if (m_tweener)
            for (int t = 0; t < s.tweenAmount; ++t)
                if (s.tweens[t].tweenId >= 0) m_tweener->removeTween(s.tweens[t].tweenId);
        s.tweenAmount = 0;
        if (!m_useDynamicMeshResizing) hideQuad(s.vertDataId);
    }
    m_freeCount = m_maxSpriteAmount;
    m_aliveCount = 0;
    m_aliveSprites = 0;
    if (m_useDynamicMeshResizing) m_vertCountChanged = true;
    m_vertsChanged = m_uvsChanged = m_colorsChanged = true;
}

int SpriteEngine::findSpriteIdWithVertDataId(int vertDataId) const {
    for (int j = 0; j < m_maxSpriteAmount; ++j)
        if (m_sprites[j].vertDataId == vertDataId) return j;
    return -1;
}

// ---- hierarchy ----------------------------------------------------------------------------------

void SpriteEngine::addChildToSprite(int id, int childId, bool inheritParentLocalRotation,
                                    bool inheritParentSize, bool inheritParentColor,
                                    bool inheritParentAlpha) {
    if (!isValidId(id) || !isValidId(childId) || id == childId) return;
    VarnoSprite& parent = at(id);
    const auto used = parent.children.begin() + parent.childAmount;
    if (std::find(parent.children.begin(), used, childId) != used) return;
    // A full list grows by 20 places: the 21st child takes it from 20 to 40.
    if (parent.childAmount >= static_cast<int>(parent.children.size()))
        parent.children.resize(parent.children.size() + initialChildSpace, 0);
    VarnoSprite& child = at(childId);
    child.parent = id;
    // The offset is the plain difference of the two layer positions. A parent at (100, 50) and a
    // child at (103, 54) give (3, 4), stored also as distance 5 and an angle of about 36.87
    // degrees.
    setSpritePosition(childId, child.globalPos - parent.globalPos, true);
    child.p_inheritParentRotation = inheritParentLocalRotation;
    child.p_inheritParentScale = inheritParentSize;
    child.p_inheritParentColor = inheritParentColor;
    child.p_inheritParentAlpha = inheritParentAlpha;
    child.billboard = parent.billboard;
    // The root is the topmost sprite, not the direct parent. If 7 hangs under 9, attaching 4 under
    // 7 gives 4 the root 9.
    child.firstParent = parent.parent < 0 ? id : parent.firstParent;
    // A child that brings children of its own brings them under the new root too; otherwise
    // their changes would mark the old root and never reach the screen.
    setFirstParentBelow(childId, child.firstParent);
    // Whatever the flags say, a child starts in its parent's colour.
    setSpriteColor(childId, parent.color, false, true);
    // Alpha goes in a call of its own because the colour call above leaves the record's alpha as
    // it was. It also reaches the child's descendants by their alpha flags, not their colour
    // flags.
    setSpriteAlpha(childId, parent.color.a);
    parent.children[parent.childAmount++] = childId;
    // The position call above ran while the child still had its former root, so the new root is
    // marked here, through the parent.
    setGeometryUpdateFlag(id);
    parent.updateRotations = true;
}

// Recurses through the child lists to any depth, so it relies on the links being free of loops.
void SpriteEngine::setFirstParentBelow(int id, int root) {
    const VarnoSprite& s = at(id);
    for (int i = 0; i < s.childAmount; ++i) {
        at(s.children[i]).firstParent = root;
        setFirstParentBelow(s.children[i], root);
    }
}

void SpriteEngine::removeChildFromSprite(int id, int childId) {
    if (!isValidId(id)) return;
    VarnoSprite& parent = at(id);
    const auto used = parent.children.begin() + parent.childAmount;
    const auto found = std::find(parent.children.begin(), used, childId);
    if (found == used) return;
    std::move(found + 1, used, found);
    --parent.childAmount;
    // After the shift the last id would stand in the list twice; -1 blanks the spare place behind
    // the used part.
    parent.children[parent.childAmount] = -1;
}

void SpriteEngine::removeAndDeleteAllChildrenFromSprite(int id) {
    if (!isValidId(id)) return;
    VarnoSprite& s = at(id);
    for (int i = 0; i < s.childAmount; ++i) {
        const int child = s.children[i];
        // Unlinks the child first. Otherwise `removeSprite` would take it out of this list during
        // the walk, shift the rest down and make the loop skip every second child.
        at(child).parent = -1;
        removeSprite(child);
    }
    s.childAmount = 0;
}

// ---- changing a sprite --------------------------------------------------------------------------

void SpriteEngine::setGeometryUpdateFlag(int id) {
    if (!isValidId(id)) return;
    VarnoSprite& s = at(id);
    s.updateGeometry = true;
    // The root is marked because the frame step works on marked hierarchies from the top. Sprites
    // between the two are not marked, and a sprite without a parent has -1 here and marks only
    // itself.
    if (s.firstParent >= 0) at(s.firstParent).updateGeometry = true;
}

void SpriteEngine::setSpritePosition(int id, vec3 pos, bool local) {
    if (!isValidId(id)) return;
    VarnoSprite& s = at(id);
    // The two branches write separate fields: an offset leaves `globalPos` as it is, and a layer
    // position leaves the offset, distance and angle.
    if (local) {
        s.localPos = pos;
        s.distToParent = std::sqrt(pos.x * pos.x + pos.y * pos.y);
        // x is passed first, so the angle runs from the +y axis towards +x: an offset of (0, 1)
        // gives 0 degrees and (1, 0) gives 90.
        s.angleToParent = std::atan2(pos.x, pos.y) * DegreesPerRadian;
    } else {
        s.globalPos = pos;
    }
    setGeometryUpdateFlag(id);
}

void SpriteEngine::setSpriteRotation(int id, vec3 rot) {
    if (!isValidId(id)) return;
    VarnoSprite& s = at(id);
    // Each mode writes only its own field, `angle` or `rotation`. `set2dMode` converts nothing, so
    // a rotation set in one mode does not carry over to the other.
    if (m_2dMode) {
        s.angle = rot.z;
    } else {
        s.rotation = engine::eulerToQuat(rot);
    }
    s.updateRotations = true;
    setGeometryUpdateFlag(id);
}

void SpriteEngine::rotateSprite(int id, vec3 angle) {
    if (!isValidId(id)) return;
    const VarnoSprite& s = at(id);
    if (m_2dMode) {
        // The sum is not wrapped: 350 plus 20 is stored as 370.
        setSpriteRotation(id, vec3{0, 0, s.angle + angle.z});
    } else {
        // Adds the angles axis by axis to the Euler form of the current rotation, which is not the
        // same as applying one rotation after the other.
        setSpriteRotation(id, engine::quatToEuler(s.rotation) + angle);
    }
}

void SpriteEngine::setSpriteChildRotation(int id, vec3 rot) {
    if (!isValidId(id)) return;
    VarnoSprite& s = at(id);
    if (m_2dMode) {
        s.childAngle = rot.z;
    } else {
        s.childRotation = engine::eulerToQuat(rot);
    }
    setGeometryUpdateFlag(id);
}

void SpriteEngine::setSpriteScale(int id, float scale) {
    if (!isValidId(id)) return;
    at(id).scale = scale;
    setGeometryUpdateFlag(id);
}

void SpriteEngine::setSpriteChildScale(int id, float scale) {
    if (!isValidId(id)) return;
    at(id).childScale = scale;
    setGeometryUpdateFlag(id);
}

void SpriteEngine::setSpriteDimensions(int id, float width, float height) {
    if (!isValidId(id)) return;
    at(id).width = width;
    at(id).height = height;
    setGeometryUpdateFlag(id);
}

void SpriteEngine::setSpriteFrame(int id, T2DSpriteFrame frame) {
    if (!isValidId(id)) return;
    VarnoSprite& s = at(id);
    s.frame = frame;
    // A new sprite of a resizing mesh has no quad before the next frame step; until then the frame
    // is held in the record alone.
    if (s.vertDataId >= 0) {
        writeQuadUvs(s.vertDataId, frame);
        m_uvsChanged = true;
    }
}

void SpriteEngine::setSpriteColor(int id, Color color, bool setAlpha, bool affectsChildren) {
    if (!isValidId(id)) return;
    VarnoSprite& s = at(id);
    s.color.r = color.r;
    s.color.g = color.g;
    s.color.b = color.b;
    if (setAlpha) s.color.a = color.a;
    if (s.vertDataId >= 0) {
        writeQuadColor(s.vertDataId, color);
        m_colorsChanged = true;
    }
    if (!affectsChildren) return;
    for (int i = 0; i < s.childAmount; ++i) {
        const int child = s.children[i];
        // A child that does not inherit colour ends the walk on its branch, so its own children
        // are not reached, whatever their flags. Only the colour flag is asked: with `setAlpha`
        // the alpha goes along with the colour.
        if (at(child).p_inheritParentColor) setSpriteColor(child, color, setAlpha, true);
    }
}

void SpriteEngine::setSpriteAlpha(int id, float alpha) {
    if (!isValidId(id)) return;
    VarnoSprite& s = at(id);
    s.color.a = alpha;
    if (s.vertDataId >= 0) {
        // Writes the whole stored colour, so this call also brings the quad back in line with the
        // record after a colour call made without `setAlpha`.
        writeQuadColor(s.vertDataId, s.color);
        m_colorsChanged = true;
    }
    for (int i = 0; i < s.childAmount; ++i) {
        const int child = s.children[i];
        if (at(child).p_inheritParentAlpha) setSpriteAlpha(child, alpha);
    }
}

void SpriteEngine::setSpriteVisibility(int id, bool visible, bool assignToChildren) {
    if (!isValidId(id)) return;
    setGeometryUpdateFlag(id);
    VarnoSprite& s = at(id);
    s.updateRotations = true;
    // Only the record changes here; the corners follow when the marked hierarchy is next
    // recomputed.
    s.invisible = !visible;
    if (!assignToChildren) return;
    for (int i = 0; i < s.childAmount; ++i)
        setSpriteVisibility(s.children[i], visible, true);
}

void SpriteEngine::setSpriteBillboarding(int id, bool billboard) {
    if (!isValidId(id)) return;
    at(id).billboard = billboard;
}

void SpriteEngine::setSpriteOrder(int id, int zValue, bool assignToChildren) {
    if (m_useDynamicMeshResizing || !isValidId(id)) return;
    VarnoSprite& s = at(id);
    // A float holds whole numbers exactly up to 16777216. Above that, neighbouring orders can
    // become equal keys.
    s.sortValue = static_cast<float>(zValue);
    // Reaches the direct children only, unlike `setSpriteVisibility`, which goes down the whole
    // subtree.
    if (assignToChildren)
        for (int i = 0; i < s.childAmount; ++i)
            at(s.children[i]).sortValue = static_cast<float>(zValue);
    // Only raises a flag, so many order changes between two frame steps share one re-sort.
    m_sortMesh = true;
}

// ---- sprite tweens ------------------------------------------------------------------------------

int SpriteEngine::addTweenToSprite(int id, TweenProperty property, TweenStyle tweenStyle, vec3 startValue,
                                   vec3 endValue, float duration, float delay, bool removeAfterTween) {
    if (!m_tweener || !isValidId(id)) return -1;
    const int tweenId = m_tweener->addTween(tweenStyle, startValue, endValue, duration, delay);
    // No tween slot was free; returning here keeps a negative id out of the sprite's list.
    if (tweenId < 0) return tweenId;
    VarnoSprite& s = at(id);
    if (s.tweenAmount >= static_cast<int>(s.tweens.size())) s.tweens.resize(s.tweens.size() + TweenListStep);
    s.tweens[s.tweenAmount++] = SpriteTween{tweenId, property, removeAfterTween};
    return tweenId;
}

void SpriteEngine::removeTweenFromSprite(int id, int tweenId) {
    if (!m_tweener || !isValidId(id)) return;
    // Runs before the sprite's list is searched, so the id has to be one of this sprite's tweens;
    // another sprite's tween would be ended as well.
    m_tweener->removeTween(tweenId);
    VarnoSprite& s = at(id);
    const auto used = s.tweens.begin() + s.tweenAmount;
    const auto found = std::find_if(s.tweens.begin(), used,
                                    [tweenId](const SpriteTween& t) { return t.tweenId == tweenId; });
    if (found == used) return;
    // Read before the shift, which overwrites the entry `found` points to.
    const bool removeSpriteNow = found->removeSpriteAfterTween;
    std::move(found + 1, used, found);
    --s.tweenAmount;
    s.tweens[s.tweenAmount].tweenId = -1;
    // Comes last because `removeSprite` clears the sprite's remaining tweens; the ended one has
    // already left the list by then and is not removed twice.
    if (removeSpriteNow) removeSprite(id);
}

// Unlike `removeTweenFromSprite`, this ignores `removeSpriteAfterTween`: the sprite stays, even if
// one of the tweens was meant to take it along.
void SpriteEngine::removeTweens(int id) {
    if (!isValidId(id)) return;
    VarnoSprite& s = at(id);
    if (m_tweener)
        for (int t = 0; t < s.tweenAmount; ++t)
            if (s.tweens[t].tweenId >= 0) m_tweener->removeTween(s.tweens[t].tweenId);
    s.tweenAmount = 0;
}

int SpriteEngine::aliveTweenCount(int id) const {
    if (!m_tweener || !isValidId(id)) return 0;
    const VarnoSprite& s = m_sprites[id];
    int count = 0;
    // The list may still hold tweens that have ended but were not yet dropped by
    // `getTweenedValues`, so `tweenAmount` alone could be too high.
    for (int t = 0; t < s.tweenAmount; ++t)
        if (s.tweens[t].tweenId >= 0 && m_tweener->isAlive(s.tweens[t].tweenId)) ++count;
    return count;
}

void SpriteEngine::applyTween(int id, TweenProperty property, vec3 v) {
    // A child is placed by its offset from the parent, so its position tweens run in offsets; a
    // sprite without a parent moves in layer coordinates.
    const bool local = at(id).parent >= 0;
    switch (property) {
    case TweenProperty::position:
        setSpritePosition(id, v, local);
        break;
    case TweenProperty::additivePosition:
        // For a sprite without a parent the value is added to the current position at every step,
        // so it works as a speed: a steady (2, 0, 0) has moved it by 6 after three steps.
        setSpritePosition(id, at(id).globalPos + v, local);
        break;
    case TweenProperty::scale:
        // Single-number properties travel in x; y and z of the tween are ignored.
        setSpriteScale(id, v.x);
        break;
    case TweenProperty::child_rot:
        setSpriteChildRotation(id, v);
        break;
    case TweenProperty::rgb:
        // The quad shows alpha 1 after this, while the record keeps its own. An alpha tween added
        // later than the colour tween runs after it in the same step and writes the stored colour
        // again.
        setSpriteColor(id, Color{v.x, v.y, v.z, 1}, false, true);
        break;
    case TweenProperty::alpha:
        setSpriteAlpha(id, v.x);
        break;
    case TweenProperty::child_scale:
        setSpriteChildScale(id, v.x);
        break;
    case TweenProperty::local_rot:
        setSpriteRotation(id, v);
        break;
    case TweenProperty::child_and_local_rot:
        setSpriteChildRotation(id, v);
        setSpriteRotation(id, v);
        break;
    case TweenProperty::child_and_local_scale:
        setSpriteChildScale(id, v.x);
        setSpriteScale(id, v.x);
        break;
    }
}

void SpriteEngine::getTweenedValues(int id) {
    if (!m_tweener || !isValidId(id)) return;
    VarnoSprite& s = at(id);
    // The count is read anew each turn: an ended tween leaves the list, or takes the sprite along.
    for (int i = 0; i < s.tweenAmount;) {
        // A copy, because removing the tween below shifts the list and would change the entry
        // under a reference.
        const SpriteTween entry = s.tweens[i];
        if (entry.tweenId < 0) {
            ++i;
            continue;
        }
        // Applied before the test for the end, so a tween that has just ended still sets its
        // property once more before it is dropped.
        applyTween(id, entry.property, m_tweener->getTweenValue(entry.tweenId));
        if (m_tweener->isAlive(entry.tweenId)) {
            ++i;
        } else {
            // If the tween takes the sprite along, `removeSprite` sets `tweenAmount` to 0 and the
            // loop ends, leaving the remaining tweens unapplied.
            removeTweenFromSprite(id, entry.tweenId); // the next entry moves into index i
        }
    }
}
