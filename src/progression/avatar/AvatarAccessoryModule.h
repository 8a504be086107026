/// The eyewear (and, on request, hats) of the menu avatar. At every menu entry he puts on the
/// glasses of the chosen outfit; at a record round's fanfare he swaps them for star shades.
/// Hats are asked for at the fanfares but never worn.
#pragma once

#include "core/modules/AbstractModule.h"

#include <map>
#include <string>
#include <string_view>

enum class AccessoryCategory { None = 0, Hat = 1, Glasses = 2 };

/// The glasses of an outfit, or none.
enum class EyewearType { None = 0, DEFAULT = 1, Jock = 2, Disco = 3, Star = 4, Dean = 5 };

class AvatarAccessoryModule : public AbstractModule {
public:
    static constexpr std::string_view EYEWEAR_DEFAULT = "Defaultshades";
    static constexpr std::string_view EYEWEAR_JOCK = "EyewearJock";
    static constexpr std::string_view EYEWEAR_DISCO = "EyewearDisco";
    static constexpr std::string_view EYEWEAR_DEAN = "EyewearDean";
    static constexpr std::string_view EYEWEAR_STAR = "StarShades";

    /// The glasses template of a type; empty for `None` and unknown values.
    static std::string_view getEyewearStringForType(EyewearType _type);
    /// The glasses of the stored outfit ("OutfitNow"); a missing or unknown outfit is the Nerd's.
    static EyewearType eyewearOfStoredOutfit();

    /// Puts a clone of the 3D template on; glasses go on the head, keeping the template's own
    /// offsets relative to it. Nothing for an empty name, a missing template or a hat.
    engine::Object* setAccessory(AccessoryCategory _accessoryCategory, std::string_view _prefabName);
    void removeAccessory(AccessoryCategory _accessoryCategory);
    /// Removes the category whose object has that name (the last such when several do).
    void removeAccessory(std::string_view _prefabName);
    void removeAllAccessories();
    engine::Object* getCurrentAccessory(AccessoryCategory _accessoryCategory) const;
    bool isCategoryFree(AccessoryCategory _accessoryCategory) const;
    /// Asks for the stored hat ("AcessoryName") again; no hat is ever put on.
    void restoreHeadAccessory();

    const std::string& eyewear() const { return currentEyewear; }

    void start() override;
    void handleEvent(const PEventObject& thisEvent) override;
    void onDestroy() override;

private:
    void putOnOutfitGlasses();
    /// The head, from the avatar once he exists (he is created after this module starts).
    engine::Transform* head();

    std::map<AccessoryCategory, engine::Ref<engine::Object>> accessoryObjects;
    bool keepBuzzGearOn = false;
    engine::Ref<engine::Object> headTransform;
    std::string currentEyewear{EYEWEAR_DEFAULT};
};
