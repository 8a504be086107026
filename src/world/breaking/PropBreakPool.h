/// The debris pool: pieces of every look made once at creation, parked inactive at
/// (-9999, -9999, -9999), lent out and taken back. It never grows; an empty kind lends nothing.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <string_view>

class PropBreakPool : public engine::Component {
public:
    /// A parked piece of that name, placed and active; nullptr when there is none.
    static engine::Object* borrow(std::string_view _name, engine::vec3 _position, engine::quat _rotation);
    /// A "breakCoin" piece on the PropCoin layer (23) with gravity on; nullptr when none is left.
    static engine::Object* borrowCoin(engine::vec3 _position, engine::quat _rotation);
    /// Stops the piece, parks it and queues it again under its name.
    static void returnToPool(engine::Object& _object);
};
