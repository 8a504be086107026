/// The small parts of Rufus's template: the head the accessories hang from, and the marker of
/// his collision set-up.
#pragma once

#include "engine/scene/Component.h"

/// The head bone; the round hangs the chosen head accessory under it.
class PlayerCharacterAccessory : public engine::Component {
public:
    engine::Ref<engine::Object> headObject;
    void describe(engine::Fields& f) override { f.add("headObject", headObject); }
};

/// Marks the object whose colliders are Rufus's own.
class PlayerCollisions : public engine::Component {};
