#include "engine/scene/ComponentTypes.h"
#include "progression/ProgressionComponents.h"
#include "progression/fanfare/ResultFeedbackModule.h"

// The coin module is made by the controller and the rank is a static table; no scene object or
// template carries a component of theirs. The round's feedback word and the empty achievements
// holder are named for scenes that carry them.
void registerEconomyComponents() {
    engine::ComponentTypes::add<ResultFeedbackModule>("ResultFeedbackModule");
    engine::ComponentTypes::add<PutUnusedAchievementsHere>("PutUnusedAchievementsHere");
}
