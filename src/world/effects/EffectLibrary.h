/// The named one-shot effects of the game (bursts, smoke, stars), with limits on the low tier.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <string_view>

class EffectLibrary : public engine::Component {
public:
    /// A new instance of the named effect at the position with the template's own rotation;
    /// `overrideLimits` creates it even at the low tier's limits, uncounted. An unknown name logs
    /// a warning and answers nullptr.
    static engine::Object* getObject(std::string_view _name, engine::vec3 _position,
                                     bool overrideLimits = false);
};
