/// The named one-shot effects of the game (bursts, feathers, purchase sparkles, the hammer's
/// blast): templates held by name and made on request. On the lowest tier it swaps in cheaper
/// versions and limits how many live at once and how fast they may follow each other. It also
/// sets up the scene's static particle effects and bursts two of them (smoke, explosion).
#pragma once

#include "engine/base/Maths.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

class EffectLibrary : public engine::Component {
public:
    static constexpr std::string_view EffectsFolder = "Effects";
    static constexpr std::string_view LowEffectsFolder = "EffectsLow";
    static constexpr std::string_view StaticEffectsFolder = "Effects2/StaticEffects";

    /// Live effects made under the limits.
    static inline int effectCount = 0;
    /// 0: no count limit. Set on the lowest tier only, and kept for the run.
    static inline int maxCount = 0;
    /// Seconds between two made effects; 0: no spacing. Set like `maxCount`.
    static inline float minTime = 0;
    /// Scaled time of the last effect made, limited or not.
    static inline float previousTime = 0;

    static EffectLibrary* Instance() { return s_instance.get(); }

    /// A new instance of the named effect at the position and rotation, or nullptr while
    /// limited. `overrideLimits` makes it even at the limits, uncounted. An unknown name logs a
    /// warning and answers nullptr.
    static engine::Object* getObject(std::string_view _name, engine::vec3 _position, engine::quat _rotation,
                                     bool overrideLimits = false);
    /// The same with the template's own rotation.
    static engine::Object* getObject(std::string_view _name, engine::vec3 _position,
                                     bool overrideLimits = false);

    static bool isLimited();
    static bool isLimitedBytime();

    /// One burst of smoke there; not limited.
    static void CreateSmoke(engine::vec3 smoke);
    /// One burst of dark smoke and a shock wave there; not limited.
    static void CreateExplosion(engine::vec3 position);

    /// Whether the library holds an effect of that name.
    bool has(std::string_view _name) const { return effects.find(_name) != effects.end(); }

    void awake() override;
    void onDestroy() override;

private:
    static engine::Object* make(std::string_view _name, engine::vec3 _position, const engine::quat* _rotation,
                                bool overrideLimits);

    static inline engine::Ref<EffectLibrary> s_instance;
    std::map<std::string, std::shared_ptr<engine::Template>, std::less<>> effects;
};

/// Put on every effect made under the limits: counts the library's live effects.
class EffectLimiter : public engine::Component {
public:
    void awake() override { ++EffectLibrary::effectCount; }
    void onDestroy() override { --EffectLibrary::effectCount; }
};
