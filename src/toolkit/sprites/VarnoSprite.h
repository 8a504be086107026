/// One slot of a sprite engine's pool: a textured, coloured quad with its place in a hierarchy
/// and the tweens that drive it. Positions are in the local space of the engine's mesh object,
/// sizes in the same units, angles in degrees.
#pragma once

#include "engine/base/Maths.h"
#include "toolkit/sprites/T2DSpriteFrame.h"
#include "toolkit/sprites/TweenProperty.h"

#include <vector>

/// One tween of a sprite: which tween of the engine's tweener drives which property.
struct SpriteTween {
    int tweenId = -1;
    TweenProperty property = TweenProperty::position;
    /// Remove the sprite (and its children) when this tween ends.
    bool removeSpriteAfterTween = false;
};

struct VarnoSprite {
    bool alive = false;
    /// The quad must be recomputed; on a root it makes the frame step redo the whole hierarchy.
    bool updateGeometry = false;
    /// The orientation vectors must be recomputed.
    bool updateRotations = false;
    /// The quad is collapsed to the engine's out-of-screen point.
    bool invisible = false;
    /// The quad faces the camera.
    bool billboard = false;
    engine::vec3 globalPos{0};
    /// Offset from the parent, before the parent's child rotation and child scale.
    engine::vec3 localPos{0};
    float angle = 0;          // own rotation about z, 2D mode
    float inheritedAngle = 0; // the parent's total angle, 2D mode, when rotation is inherited
    float angleToParent = 0;  // atan2(localPos.x, localPos.y), degrees
    float distToParent = 0;   // length of (localPos.x, localPos.y)
    engine::quat rotation{1, 0, 0, 0};
    engine::quat inheritedRotation{1, 0, 0, 0};
    engine::vec3 relUp{0};    // unit up direction of the quad
    engine::vec3 relRight{0}; // the opposite of the quad's unit right direction
    float width = 0;
    float height = 0;
    float scale = 0;
    float inheritedScale = 0;
    engine::Color color{0};
    T2DSpriteFrame frame;
    /// Index of the sprite's quad in the mesh arrays (vertices 4v to 4v + 3); -1 while it has none.
    int vertDataId = -1;
    float sortValue = 0;
    /// The root of the hierarchy the sprite was attached to; -1 for a root.
    int firstParent = 0;
    int parent = 0;
    /// Child ids; the first `childAmount` are in use, in the order they were attached.
    std::vector<int> children;
    int childAmount = 0;
    engine::quat childRotation{1, 0, 0, 0};
    engine::quat inheritedChildRotation{1, 0, 0, 0};
    /// Factor on this sprite's offset from its parent and, inherited, on its descendants' offsets.
    float childScale = 0;
    float inheritedChildScale = 0;
    bool p_inheritParentRotation = false;
    bool p_inheritParentScale = false;
    bool p_inheritParentColor = false;
    bool p_inheritParentAlpha = false;
    float childAngle = 0;
    float inheritedChildAngle = 0;
    /// Made with 5 entries at the first tween, grown by 5 when full; `tweenAmount` in use.
    std::vector<SpriteTween> tweens;
    int tweenAmount = 0;

    /// Width and height in screen pixels, rounded halves to even. Nothing in the game asks.
    int getScaledWidth() const;
    int getScaledHeight() const;
};
