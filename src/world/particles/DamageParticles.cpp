/*
 * Turns a prop's particle type into a template name and hands it to the pool with the place of the
 * hit.
 */
#include "world/particles/DamageParticles.h"

#include "world/particles/DamageParticlePool.h"

std::string_view DamageParticles::getEffectName(ParticleType _type) {
    switch (_type) {
    case ParticleType::White:
        return "ParticleHit_White";
    // Names and types do not line up: Grey shows the dark template and LightGrey the plain one.
    // Each string must match an entry in the pool's itemList, or the hit is only logged.
    case ParticleType::Grey:
        return "ParticleHit_DarkGrey";
    case ParticleType::LightGrey:
        return "ParticleHit_Grey";
    case ParticleType::Wood:
        return "ParticleHit_Wood";
    case ParticleType::Red:
        return "ParticleHit_Red";
    case ParticleType::SchoolWood:
        return "ParticleHit_WoodSchool";
    case ParticleType::Wall:
    default:
        return "ParticleHit_Turquoise";
    }
}

void DamageParticles::explodeParticles() {
    const engine::Transform& place = effectPositionHelper ? effectPositionHelper->transform() : transform();
    explodeParticles(place.position(), place.rotation());
}

void DamageParticles::explodeParticles(engine::vec3 _position, engine::quat _rotation) {
    // Raised along the world's y axis, whatever the rotation; both overloads pass through here.
    _position.y += positionYFix;
    DamageParticlePool::Execute(getEffectName(myType), _position, _rotation);
}
