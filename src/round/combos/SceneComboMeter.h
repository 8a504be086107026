/// The row of pips over a prop counted for a combo: filled pips for the props so far, empty ones
/// for the rest. It fades after a second; a new count within that second redraws the same row.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Template;
}
class ComboPip;

class SceneComboMeter : public engine::Component {
public:
    static inline engine::Ref<SceneComboMeter> LastInstance;
    static inline float lastShowTime = 0;     // game time
    static constexpr float newMeterLimit = 1; // seconds within which a showing reuses the meter
    static constexpr float PipSpacing = 0.8f; // of a pip's width
    static inline engine::vec3 positionFixY{0, 7, 0};

    /// Shows `_max` pips, the first `_current` filled, over `_position`.
    static void show(std::shared_ptr<engine::Template> _pipTemplate, engine::vec3 _position, int _current,
                     int _max);

    void describe(engine::Fields& f) override {
        f.operation<&SceneComboMeter::OnExitIngame>("OnExitIngame");
        f.operation<&SceneComboMeter::OnPrepareScene>("OnPrepareScene");
    }
    void awake() override { LastInstance = this; }
    void onDestroy() override;

    void setAnchorPosition(engine::vec3 _position);
    void setPipTemplate(std::shared_ptr<engine::Template> _template) { pipTemplate = std::move(_template); }
    void show(int _current, int _max);
    void fadeAwayQuick();
    void OnExitIngame() { remove(); }
    void OnPrepareScene() { remove(); }

    const std::vector<engine::Ref<ComboPip>>& pips() const { return meterPips; }
    engine::vec3 anchor() const { return worldAnchorPosition; }

private:
    engine::Routine fadeAway(float _fadeDuration);
    void removePips();
    void remove();

    std::shared_ptr<engine::Template> pipTemplate;
    engine::vec3 worldAnchorPosition{0};
    std::vector<engine::Ref<ComboPip>> meterPips;
};
