/// A combo of broken props of one type: each counted prop shows a row of pips over itself, and
/// the required count fires the reward and the completion event and starts counting again.
/// Nothing in the shipped game sets a combo's type or reward.
#pragma once

#include "engine/base/Signal.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "world/props/PropType.h"

#include <functional>
#include <memory>

class BaseProp;

class ComboPropDestruction : public engine::Component {
public:
    static inline engine::Signal<ComboPropDestruction*> comboCompleteEvent;
    static constexpr int DefaultRequired = 3;

    PropType typeRequired = PropType::DEFAULT;
    int required = DefaultRequired;
    int pickedUpAlready = 0;
    std::function<void()> rewardDelegate;
    std::shared_ptr<engine::Template> meterPipTemplate;

    void describe(engine::Fields& f) override {
        f.add("typeRequired", typeRequired).add("meterPipTemplate", meterPipTemplate);
        f.operation<&ComboPropDestruction::OnExitIngame>("OnExitIngame");
    }
    void awake() override;
    void onDestroy() override { clear(); }

    void initialize();
    void setCombo(PropType _typeRequired, int _requirement, std::function<void()> _rewardDelegate);
    void addToCombo(BaseProp* _prop);
    void clear();
    void destroy() { engine::destroy(this); }
    void OnExitIngame() { destroy(); }
};
