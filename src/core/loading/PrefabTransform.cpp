#include "core/loading/PrefabTransform.h"

#include "core/device/TheDevice.h"
#include "core/loading/PrefabReplacer.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentTypes.h"
#include "world/props/PropLayeringObject.h"

#include <optional>
#include <string_view>

namespace {

// The prop's layering and the tutorial's target marker belong to layers above this one. The
// layering is called through its class, from here only; a component that merely carries its
// registered name (a stand-in) is reached through its field "myPropLayer" and its operation
// "activate". The tutorial's marker has no class to include yet, so it is added by its name.
constexpr std::string_view LayeringType = "PropLayeringObject";
constexpr std::string_view LayerField = "myPropLayer";
constexpr std::string_view LayeringOperation = "activate";
constexpr std::string_view TutorialTargetType = "PropTutorialTargetable";

engine::Component* componentNamed(const engine::Object& object, std::string_view typeName) {
    for (const auto& component : object.components())
        if (!component->isDestroyed() && engine::ComponentTypes::nameOf(*component) == typeName)
            return component.get();
    return nullptr;
}

void activateLayering(const engine::Object& prop) {
    if (auto* layering = prop.getComponent<PropLayeringObject>()) {
        layering->activate();
        return;
    }
    engine::Component* layering = componentNamed(prop, LayeringType);
    if (!layering) return;
    if (const engine::Operation* activate =
            engine::ComponentTypes::findOperation(*layering, LayeringOperation))
        activate->invoke(*layering, {});
}

/// Reads one whole-number field of a component by its name.
class NumberField final : public engine::Fields {
public:
    explicit NumberField(std::string_view name) : m_name(name) {}
    void field(std::string_view name, void* value, const engine::FieldType& type) override {
        if (name != m_name) return;
        if (type.kind == engine::FieldKind::Int) found = *static_cast<int*>(value);
        if (type.kind == engine::FieldKind::Enum) found = static_cast<int>(type.getEnum(value));
    }
    std::optional<int> found;

private:
    std::string_view m_name;
};

} // namespace

void PrefabTransform::setPrefabLink(std::shared_ptr<engine::Template> _prefabLink) {
    prefabLink = std::move(_prefabLink);
    if (!prefabLink) return;
    if (const auto* layering = prefabLink->component<PropLayeringObject>()) {
        targetLayer = layering->myPropLayer;
    } else if (engine::Component* layering = componentNamed(prefabLink->root(), LayeringType)) {
        NumberField layer(LayerField);
        layering->describe(layer);
        if (layer.found) targetLayer = *layer.found;
    }
}

void PrefabTransform::load(bool _isFirstRoom) {
    if (!prefabLink) return;
    if (TheDevice::performanceTier() == 1 && targetLayer == DecorationsLayer) return;
    if (auto* replacer = prefabLink->component<PrefabReplacer>()) prefabLink = replacer->getPrefab();
    if (!prefabLink) return;

    const engine::Transform& pose = transform();
    engine::Object* prop = prefabLink->instantiate(pose.position(), pose.rotation(), object().parent());
    m_spawnedObject = prop;
    if (!prop) return;
    if (_isFirstRoom) activateLayering(*prop);
    if (isTutorialTargetable) prop->addComponent(TutorialTargetType);
}

void PrefabTransform::activate() {
    if (engine::Object* prop = m_spawnedObject.get()) {
        activateLayering(*prop);
    } else {
        load(true);
    }
    prefabLink.reset();
    m_spawnedObject.reset();
    engine::destroy(&object(), engine::Random::range(PlaceholderMinSeconds, PlaceholderMaxSeconds));
}
