/*
 * Makes the widgets known to the engine's two registries: component classes under fixed names, and
 * loaders for fonts and atlases chosen by file extension. Nothing is loaded here; the loaders run
 * when a resource of their type is requested.
 */
#include "engine/widgets/WidgetRegistration.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UIAtlas.h"
#include "engine/widgets/UIBoxCollider.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIEventTrigger.h"
#include "engine/widgets/UIFont.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UIInput.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UITweens.h"

namespace engine {

// Each name is a plain string beside the class, so renaming a class does not change the name it is
// looked up by, and a new widget class needs a line of its own.
void registerWidgetComponents() {
    ComponentTypes::add<UIRoot>("UIRoot");
    ComponentTypes::add<UIAnchor>("UIAnchor");
    ComponentTypes::add<UIPanel>("UIPanel");
    ComponentTypes::add<UILabel>("UILabel");
    ComponentTypes::add<UISprite>("UISprite");
    ComponentTypes::add<UITexture>("UITexture");
    ComponentTypes::add<UIBoxCollider>("UIBoxCollider");
    ComponentTypes::add<UIButton>("UIButton");
    ComponentTypes::add<UIEventTrigger>("UIEventTrigger");
    ComponentTypes::add<UIScrollView>("UIScrollView");
    ComponentTypes::add<UIDragScrollView>("UIDragScrollView");
    ComponentTypes::add<UIGrid>("UIGrid");
    ComponentTypes::add<UIInput>("UIInput");
    ComponentTypes::add<UITweenColor>("UITweenColor");
    ComponentTypes::add<UITweenAlpha>("UITweenAlpha");
    ComponentTypes::add<UITweenScale>("UITweenScale");
    ComponentTypes::add<UITweenPosition>("UITweenPosition");
}

void registerWidgetResources() {
    Resources::addLoader<UIFont>({".fnt"}, [](const LoadRequest& request) -> std::shared_ptr<Resource> {
        return UIFont::load(request.file, request.path);
    });
    Resources::addLoader<UIAtlas>(
        {".atlas.yaml"}, [](const LoadRequest& request) -> std::shared_ptr<Resource> {
            auto atlas = std::make_shared<UIAtlas>();
            // The atlas is read through its own describe(), so a field added there is read from
            // the file as well.
            if (!Resources::readFields(request, [&atlas](Fields& f) { atlas->describe(f); })) return nullptr;
            // An empty string means success. Any other text is the problem, and the half-made
            // atlas is dropped.
            if (const std::string problem = atlas->finishLoading(); !problem.empty()) {
                log::error("{}:1: {}", request.file.string(), problem);
                return nullptr;
            }
            return atlas;
        });
}

} // namespace engine
