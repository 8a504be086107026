/// One placeholder of a room template: a pose in the room and the template of the prop to
/// create there. Loading creates the prop beside the placeholder (a child of the placeholder's
/// parent, so it outlives it); activation finishes the prop and removes the placeholder.
#pragma once

#include "engine/resources/Template.h"
#include "engine/scene/Component.h"

#include <memory>

class PrefabTransform : public engine::Component {
public:
    /// Layer of decoration props, which the lowest performance tier never creates.
    static constexpr int DecorationsLayer = 14;
    /// Seconds after activation within which the placeholder object goes.
    static constexpr float PlaceholderMinSeconds = 0.1f;
    static constexpr float PlaceholderMaxSeconds = 0.9f;

    std::shared_ptr<engine::Template> prefabLink; // replaced by a replacer's answer at load
    int targetLayer = 0;                          // the prop's physics layer
    bool isTutorialTargetable = false;            // the prop gets a tutorial target marker

    void describe(engine::Fields& f) override {
        f.add("prefabLink", prefabLink)
            .add("targetLayer", targetLayer)
            .add("isTutorialTargetable", isTutorialTargetable);
    }

    /// Creates the prop. `_isFirstRoom` puts its parts on the prop's layer at once.
    virtual void load(bool _isFirstRoom);
    /// Creates the prop now if it is not there yet, puts it on its layer, forgets it, and removes
    /// the placeholder object between 0.1 and 0.9 s later.
    void activate();
    /// Sets the template and takes the prop's layer from it. An authoring tool's call.
    void setPrefabLink(std::shared_ptr<engine::Template> _prefabLink);

    engine::Object* spawnedObject() const { return m_spawnedObject.get(); }

private:
    engine::Ref<engine::Object> m_spawnedObject;
};
