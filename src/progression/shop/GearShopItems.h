/// The goods of an older layout of the gear shop, shown as 3D objects under the 3D interface
/// camera with a gold price tag under each and a 3D button that sends a bus event: weapons,
/// upgrades and accessories, with `SelectionEffect` for the unlock sweep and the selection glow.
/// No scene of the game uses them and no module answers their events (`GearModule` is never
/// registered); they are kept working for content that carries them. Ownership is stored per
/// item under its own name.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "round/weapons/WeaponType.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine
class T2DString;
class T3DEventActionButton;

class SelectionEffect : public engine::Component {
public:
    static constexpr float UnlockSeconds = 1.5f;

    engine::vec3 topMarker{0};
    engine::vec3 bottomMarker{0};
    engine::Ref<engine::MeshRenderer> materialToLerp;
    engine::Color unlockColor{1};
    engine::Color _fromColor{0, 0, 0, 1};
    engine::Ref<engine::Object> selectedParticles;

    void startSelected();
    void endSelected();
    void ExecuteUnlockEffect();
    /// The viewport point of a world position through the 3D interface camera.
    static engine::vec2 getPoint2D(engine::vec3 _position);

    void awake() override;
    void onDestroy() override { stopRoutines(); }
    void describe(engine::Fields& f) override;

private:
    engine::Routine Fire(engine::vec3 _from, engine::vec3 _to, float _time);
};

/// What the weapon and accessory items share: the stored ownership, the model's colour and the
/// price tag.
class GearShopPricedItem : public engine::Component {
public:
    std::string playerPresentableName; // not read
    std::string itemName;              // the storage key
    int prize = 0;
    engine::Color lockedColor{0, 0, 0, 1};
    engine::Color unlockedColor{1};
    engine::Ref<engine::MeshRenderer> m_renderer;
    engine::vec3 defaultScale{0};
    engine::Ref<T2DString> prizeTag;
    engine::Ref<T3DEventActionButton> myButton;
    engine::Ref<engine::Object> visualObject;
    engine::Ref<SelectionEffect> effectObject;

    bool isBought() const;
    void setBoughtSilent();
    void Deselect();
    void setScale(engine::vec3 _scale);
    void createPrizeTag(std::optional<std::string> _text = std::nullopt, bool _ignoreAnimateIn = false);
    void createAndTweentextIn(const std::string& _text);

    void onDestroy() override;
    void describe(engine::Fields& f) override;

protected:
    void setColor(engine::Color _color);
    virtual std::string defaultTagText() const = 0;
    virtual float tagOffset() const = 0;
    engine::Routine tweenInText(std::string _text);
    void makeTag(const std::string& _text, bool _scaleIn);
};

class GearShopWeapon : public GearShopPricedItem {
public:
    WeaponType weaponType = WeaponType::DEFAULT;
    int activatePrize = 0;
    float yoffset = -0.15f;

    int getActivationPrize() const;
    void Buy();
    void Select();

    void awake() override;
    void start() override;
    void describe(engine::Fields& f) override;

protected:
    /// The price, long ones shortened with "K" (12000 reads "12K").
    std::string defaultTagText() const override;
    float tagOffset() const override;
};

class GearShopAccessory : public GearShopPricedItem {
public:
    static constexpr float TagOffset = -0.15f;
    int myIndex = 0; // not read

    int getPrize() const { return prize; }
    void Buy();
    void Select();

    void awake() override;
    void start() override;
    void describe(engine::Fields& f) override;

protected:
    std::string defaultTagText() const override;
    float tagOffset() const override { return TagOffset; }
};

class GearShopUpgrade : public engine::Component {
public:
    static constexpr float LevelTextSize = 0.3f;
    static constexpr engine::vec3 PriceOffset{0, -95, 0};
    static constexpr engine::vec3 LevelOffset{0, -75, 0};

    std::string playerPresentableName; // not read
    std::string itemName;
    std::vector<int> costOfLevelUp;
    int myIndex = 0;
    int currentLevel = 0;
    int maxLevel = 0;
    engine::Ref<T3DEventActionButton> myButton;
    engine::Ref<T2DString> priceTag;
    engine::Ref<T2DString> levelTag;
    engine::vec3 m_position{0};
    engine::vec3 m_T2dPosition{0};

    void setButtonIndex(int _index) { myIndex = _index; }
    void setPosition3D(engine::vec3 _position);
    int getNextLevelPrice() const;
    void showPrice();
    void showLevel();
    void Buy();

    void start() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;
};

/// The older layout's module; it answers nothing.
class GearModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& _thisEvent) override { (void)_thisEvent; }
};
