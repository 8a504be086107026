/*
 * Enters three round text components in the engine's component types, each under its class name,
 * when registerRoundTextComponents is called.
 */
#include "engine/scene/ComponentTypes.h"
#include "ui/UiComponents.h"
#include "ui/effecttexts/EffectTextClass.h"
#include "ui/text/DeactivateableObject.h"
#include "ui/text/ScoreboardView.h"

void registerRoundTextComponents() {
    engine::ComponentTypes::add<DeactivateableObject>("DeactivateableObject");
    engine::ComponentTypes::add<EffectTextClass>("EffectTextClass");
    engine::ComponentTypes::add<ScoreboardView>("ScoreboardView");
}
