/*
 * Binds the mission classes and the daily word's container to their content names. A string here
 * is a key used by content, so it stays the same even when its class is renamed.
 */
#include "engine/scene/ComponentTypes.h"
#include "progression/ProgressionComponents.h"
#include "progression/daily/DailyChallengeStringContainer.h"
#include "progression/missions/Mission.h"
#include "progression/missions/MissionSet.h"
#include "ui/missions/MissionCard.h"
#include "ui/missions/MissionsView.h"

void registerMissionComponents() {
    engine::ComponentTypes::add<DailyChallengeStringContainer>("DailyChallengeStringContainer");
    engine::ComponentTypes::add<Mission>("Mission");
    engine::ComponentTypes::add<MissionSet>("MissionSet");
    engine::ComponentTypes::add<MissionCard>("MissionCard");
    engine::ComponentTypes::add<MissionsView>("MissionsView");
}
