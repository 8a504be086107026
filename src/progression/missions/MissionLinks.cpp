#include "progression/missions/MissionLinks.h"

#include "core/timing/Timer.h"
#include "progression/shop/WeaponManager.h"
#include "round/scoring/CurrentWeaponName.h"
#include "ui/banners/InGameMessage.h"

#include <utility>

namespace {

void runLater(MissionLinks::BannerCallback _callback) {
    if (_callback) Timer::doThisAndSelfDestruct(MissionLinks::BannerHoldSeconds, std::move(_callback));
}

// The game's banner queue skips a banner, callback and all, when no banner object is there at
// its turn. A reward asked for before the banner exists (a set found complete while the game
// loads) must not be lost that way, so it comes on a timer instead.
void queueBanner(const std::string& _text, std::optional<std::string> _boxedText, bool _useCheckmark,
                 MissionLinks::BannerCallback _callback) {
    if (!InGameMessage::instanceObject()) {
        runLater(std::move(_callback));
        return;
    }
    InGameMessage::ShowMessage(_text, std::move(_boxedText), _useCheckmark, std::move(_callback));
}

} // namespace

void MissionLinks::connect() {
    if (!showMessage) showMessage = &queueBanner;
}

WeaponType MissionLinks::currentWeapon() {
    return static_cast<WeaponType>(CurrentWeaponName::type());
}

std::string MissionLinks::weaponName(WeaponType _weapon) {
    WeaponManager::initialize();
    return WeaponManager::getName(_weapon);
}

void MissionLinks::banner(const std::string& _text, std::optional<std::string> _boxedText, bool _useCheckmark,
                          BannerCallback _callback) {
    if (showMessage) {
        showMessage(_text, std::move(_boxedText), _useCheckmark, std::move(_callback));
        return;
    }
    runLater(std::move(_callback));
}
