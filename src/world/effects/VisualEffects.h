/// The one-shot particle effects that are made once and replayed in place rather than created:
/// the room transition and the shop's weapon stars. One sits in the game scene.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <array>
#include <map>
#include <string_view>

namespace engine {
class Camera;
}
class OneShotExplosion;

enum class OneShotEffectType { xploTransition = 0, weaponStars = 1 };

class VisualEffects : public engine::Component {
public:
    static constexpr std::string_view path = "VisualEffects/Prefabs/";
    static constexpr std::string_view ScreenCameraName = "ScreenEffectCamera";
    /// Also the names of their templates.
    static constexpr std::array<std::string_view, 2> typeNames{"xploTransition", "weaponStars"};

    /// Plays the effect at a viewport point (0..1 across the screen) of the screen-effect camera.
    static void CreateT2DEffect(OneShotEffectType _effect, engine::vec2 _screenCoordinates);
    /// Plays the effect at a world point; nothing for a type without an effect.
    static void CreateEffect(OneShotEffectType _effect, engine::vec3 position);
    /// The same after `_delay` seconds of unpaused game time.
    static void CreateEffect(OneShotEffectType _effect, engine::vec3 _position, float _delay);
    /// The recorded effect of a type, or nullptr.
    static OneShotExplosion* effect(OneShotEffectType _effect);

    void awake() override;
    void onDestroy() override;

private:
    static inline engine::Ref<engine::Camera> t2d;
    static inline std::map<OneShotEffectType, engine::Ref<OneShotExplosion>> oneShots;
};
