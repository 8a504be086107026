/*
 * Registers the tutorial's tasks and the component that marks a prop as their target. The strings
 * must keep matching the names in content, whatever the classes come to be called.
 */
#include "engine/scene/ComponentTypes.h"
#include "progression/ProgressionComponents.h"
#include "progression/tutorial/PropTutorialTargetable.h"
#include "progression/tutorial/TutorialTasks.h"

void registerTutorialComponents() {
    using engine::ComponentTypes;
    ComponentTypes::add<PropTutorialTargetable>("PropTutorialTargetable");
    ComponentTypes::add<TutorialSmashDesk>("TutorialSmashDesk");
    ComponentTypes::add<TutorialCoins>("TutorialCoins");
    ComponentTypes::add<TutorialPowerup>("TutorialPowerup");
    ComponentTypes::add<TutorialEpicCombo>("TutorialEpicCombo");
    ComponentTypes::add<TutorialMegaCombo>("TutorialMegaCombo");
}
