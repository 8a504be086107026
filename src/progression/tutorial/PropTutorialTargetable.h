/// On a prop of the tutorial room: the prop starts at 60 % health (fire extinguishers cannot be
/// broken there), and when the tutorial points at its type an arrow appears over it.
#pragma once

#include "engine/base/Signal.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "world/props/PropType.h"

#include <memory>
#include <optional>
#include <vector>

class PropTutorialTargetable : public engine::Component {
public:
    static inline engine::Signal<PropType> targetSelectedEvent;
    /// The types the tutorial points at now, shared by every prop; emptied when it ends.
    static inline std::optional<std::vector<PropType>> targetedTypes;
    static constexpr float TutorialHealthShare = 0.6f;
    static constexpr const char* ArrowPath = "TutorialArrow/TutorialArrow";

    PropType myType = PropType::DEFAULT;
    std::shared_ptr<engine::Template> arrowPrefab;

    static void clearTargets() { targetedTypes.emplace(); }
    /// Points at `_type` too; nothing when it is pointed at already.
    static void setTargeting(PropType _type);

    void describe(engine::Fields& f) override { f.add("arrowPrefab", arrowPrefab); }
    void awake() override;
    void onDestroy() override;
    void checkIfTargeted(PropType _newTarget);
};
