/// Puts a prop and its parts on its physics layer once its room is entered. Until then a hidden
/// room's props sit on layers that weapon hits and area impacts do not search.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

class PropLayeringObject : public engine::Component {
public:
    /// The physics layers of props. Weapon hits and area impacts search Breakable, Decorations
    /// and Specials (mask 0x106000).
    enum class PropLayer { Immovables = 12, Breakable = 13, Decorations = 14, Specials = 20, PropCoin = 23 };
    static constexpr unsigned HitMask = 0x106000;

    /// The prop's parts; each one's own object is moved, not its children.
    std::vector<engine::Ref<engine::Object>> transforms;
    int myPropLayer = static_cast<int>(PropLayer::Breakable);

    void describe(engine::Fields& f) override;
    /// Puts every part on `myPropLayer`. Also reachable by name (the staged loaders call it so).
    virtual void activate();
    void setLayers(int _layer);
};
