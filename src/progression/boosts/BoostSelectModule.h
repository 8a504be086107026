/// The boost selection state between the gear shop and a round: shows the boosts panel and, a
/// moment later, the menus' shared arrows, back (also the back key) to the shop and forward into
/// the round; and at each countdown uses up the boosts armed for that round and tells the round
/// which they are.
#pragma once

#include "core/controller/KelvaneState.h"
#include "core/modules/AbstractModule.h"
#include "core/persistence/BoostType.h"
#include "engine/base/Signal.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class BoostSelectModule : public AbstractModule {
public:
    /// One boost's stored figures, read afresh at each countdown.
    struct BoostData {
        BoostType boost = BoostType::EndBlast;
        std::string stateDataKey;    // empty for a boost without a stored state
        std::string useCountDataKey; // empty for a boost without a uses count
        int state = 0;               // above 0: armed for the next round
        int useCount = 0;            // rounds that used it; 0 or less: the next arming is free

        explicit BoostData(BoostType _boost);
    };

    /// The boosts of the round starting now, in the order they were used up (ExtraTime,
    /// ExtraMultiplier, EndBlast); empty when none was armed. Raised once a countdown, and only
    /// when somebody listens. Listeners remove before they add.
    static inline engine::Signal<std::span<const BoostType>> activeBoostsSetEvent;
    static constexpr std::string_view TITLE_TEXT = "SELECT BOOSTS";
    /// How long the panel shows alone before the way back and forward appear, seconds.
    static constexpr float NavigationDelay = 0.25f;

    void awake() override;
    void handleEvent(const PEventObject& _thisEvent) override;
    void onDestroy() override;

    /// Back to the shop; forward into the round.
    void onBackButton();
    void onForwardButton();

    /// Disarms every armed boost for the round beginning: counts a use of each, then tells
    /// `activeBoostsSetEvent`. Returns what was used.
    std::vector<BoostType> useArmedBoosts();

    /// Kept for layouts that title the panel; the shipped one is titled in its template.
    void createTitle(std::string_view _title) { (void)_title; }
    /// Hides the panel; nothing calls it.
    void destroyButtons();

private:
    engine::Routine show();
    void hideNavigation();
    void leave(KelvaneState _to);
};
