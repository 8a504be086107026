/// On a prop, listed in its health's hit particles: shows the hit particles of its colour where
/// the prop was struck.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <array>
#include <string_view>

class DamageParticles : public engine::Component {
public:
    enum class ParticleType {
        Wall = 0,
        White = 1,
        Grey = 2,
        LightGrey = 3,
        Wood = 4,
        Red = 5,
        SchoolWood = 6
    };

    ParticleType myType = ParticleType::Wall;
    /// Where the particles appear instead of the component's own place; optional.
    engine::Ref<engine::Object> effectPositionHelper;
    /// Added to the height of the place, units.
    float positionYFix = 0;

    void describe(engine::Fields& f) override {
        f.add("myType", myType)
            .add("effectPositionHelper", effectPositionHelper)
            .add("positionYFix", positionYFix);
    }

    /// Plays its colour at the helper's pose, or else at its own.
    void explodeParticles();
    /// Plays its colour at the given place, height plus `positionYFix`.
    void explodeParticles(engine::vec3 _position, engine::quat _rotation);
    /// Changes the colour; `_fromCenter` changes nothing.
    void setParticles(ParticleType _type, bool _fromCenter) {
        (void)_fromCenter;
        myType = _type;
    }
    /// The hit template of a type; any value outside the table shows turquoise.
    static std::string_view getEffectName(ParticleType _type);
};

template <> struct engine::EnumNames<DamageParticles::ParticleType> {
    static constexpr std::array<std::string_view, 7> names{"Wall", "White", "Grey",      "LightGrey",
                                                           "Wood", "Red",   "SchoolWood"};
};
