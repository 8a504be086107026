/*
 * Fills the engine's lookups: component names map to the toolkit's classes, and the .fnt extension
 * maps to a loader that yields a TextAsset.
 */
#include "toolkit/facade2d/Toolkit2DRegistration.h"

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentTypes.h"
#include "toolkit/fonts/FontTestModule.h"
#include "toolkit/fonts/TextAsset.h"
#include "toolkit/rollers/ValueRoller.h"
#include "toolkit/strings/T2DString.h"

void registerToolkit2DComponents() {
    // The string is the name content files use, so it has to stay the same even if the class is
    // renamed.
    engine::ComponentTypes::add<T2DString>("T2DString");
    engine::ComponentTypes::add<ValueRollerInt>("ValueRollerInt");
    engine::ComponentTypes::add<ValueRollerLong>("ValueRollerLong");
    engine::ComponentTypes::add<FontTestModule>("FontTestModule");
}

void registerToolkit2DResources() {
    engine::Resources::addLoader<TextAsset>(
        {".fnt"}, [](const engine::LoadRequest& request) -> std::shared_ptr<engine::Resource> {
            return TextAsset::read(request.file);
        });
}
