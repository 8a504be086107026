// The module list of the game: the one place that names every module, so the core below it
// names none. Order matters twice over: modules initialise in it, and the bus delivers in its
// reverse, so the last (PostGameModule) sees every event first.
#include "app/ModuleList.h"

#include "core/audio/AudioModule.h"
#include "core/controller/Kelvane.h"
#include "core/startup/SplashModule.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentTypes.h"
#include "progression/avatar/AvatarAccessoryModule.h"
#include "progression/avatar/AvatarDiscModule.h"
#include "progression/avatar/AvatarModule.h"
#include "progression/boosts/BoostSelectModule.h"
#include "progression/coins/CoinModule.h"
#include "progression/daily/DailyChallengeModule.h"
#include "progression/fanfare/FanfareModule.h"
#include "progression/leaderboards/LeaderboardsModule.h"
#include "progression/postgame/PostGameModule.h"
#include "progression/roompacks/RoomPackSelectionModule.h"
#include "progression/shop/GearShopModule.h"
#include "progression/tutorial/TutorialModule.h"
#include "progression/tutorial/TutorialRewardModule.h"
#include "round/clock/TimerModule.h"
#include "round/endblast/SuperRandomBlastMegaHyperModule.h"
#include "round/game/GameModule.h"
#include "round/scoring/ScoreModule.h"
#include "round/scoring/ScoreMultiplierModule.h"
#include "services/ads/AdModule.h"
#include "services/social/FacebookRewardModule.h"
#include "ui/background/BackgroundModule.h"
#include "ui/effecttexts/EffectTextModule.h"
#include "ui/pause/PauseModule.h"

// Defined here and not beside the rest of Kelvane, so that the controller's own code need not
// include the module headers. Moving a line changes both start-up and event delivery: SplashModule
// initialises first but hears each event last.
void Kelvane::addModules() {
    // Starts from an empty list, so a second call rebuilds it instead of adding every module
    // twice.
    m_modules.clear();
    addModule<SplashModule>();
    addModule<AudioModule>();
    addModule<AvatarAccessoryModule>();
    addModule<AvatarDiscModule>();
    addModule<AvatarModule>();
    addModule<BackgroundModule>();
    addModule<CoinModule>();
    addModule<EffectTextModule>();
    addModule<FanfareModule>();
    addModule<GameModule>();
    addModule<LeaderboardsModule>();
    addModule<PauseModule>();
    // Because delivery runs backwards, ScoreMultiplierModule hears an event before ScoreModule
    // does, though it initialises after it.
    addModule<ScoreModule>();
    addModule<ScoreMultiplierModule>();
    addModule<GearShopModule>();
    addModule<FacebookRewardModule>();
    addModule<DailyChallengeModule>();
    addModule<BoostSelectModule>();
    addModule<SuperRandomBlastMegaHyperModule>();
    addModule<RoomPackSelectionModule>();
    addModule<TimerModule>();
    // The same reversal holds here: TutorialRewardModule gets each event ahead of TutorialModule.
    // Swapping the two lines would swap that.
    addModule<TutorialModule>();
    addModule<TutorialRewardModule>();
    addModule<AdModule>();
    // A module added below this line would take over the first place in event delivery. AdModule,
    // one line up, is second to hear.
    addModule<PostGameModule>();
    engine::log::info("modules added");
}

// Ties each class to the string by which content refers to it. This does not put a module into the
// running list, which is the work of addModules, so a new module normally needs a line in both
// functions. The order of these lines carries no meaning for initialising or delivery, unlike the
// order above.
void registerModuleComponents() {
    // SplashModule and AudioModule are the core's own, registered with it.
    engine::ComponentTypes::add<AvatarAccessoryModule>("AvatarAccessoryModule");
    // The string is written out by hand, so renaming the class leaves it unchanged. Content that
    // uses the old name keeps working only as long as the string stays.
    engine::ComponentTypes::add<AvatarDiscModule>("AvatarDiscModule");
    engine::ComponentTypes::add<AvatarModule>("AvatarModule");
    engine::ComponentTypes::add<BackgroundModule>("BackgroundModule");
    engine::ComponentTypes::add<CoinModule>("CoinModule");
    engine::ComponentTypes::add<EffectTextModule>("EffectTextModule");
    engine::ComponentTypes::add<FanfareModule>("FanfareModule");
    engine::ComponentTypes::add<GameModule>("GameModule");
    engine::ComponentTypes::add<LeaderboardsModule>("LeaderboardsModule");
    engine::ComponentTypes::add<PauseModule>("PauseModule");
    engine::ComponentTypes::add<ScoreModule>("ScoreModule");
    engine::ComponentTypes::add<ScoreMultiplierModule>("ScoreMultiplierModule");
    engine::ComponentTypes::add<GearShopModule>("GearShopModule");
    engine::ComponentTypes::add<FacebookRewardModule>("FacebookRewardModule");
    engine::ComponentTypes::add<DailyChallengeModule>("DailyChallengeModule");
    engine::ComponentTypes::add<BoostSelectModule>("BoostSelectModule");
    engine::ComponentTypes::add<SuperRandomBlastMegaHyperModule>("SuperRandomBlastMegaHyperModule");
    engine::ComponentTypes::add<RoomPackSelectionModule>("RoomPackSelectionModule");
    engine::ComponentTypes::add<TimerModule>("TimerModule");
    engine::ComponentTypes::add<TutorialModule>("TutorialModule");
    engine::ComponentTypes::add<TutorialRewardModule>("TutorialRewardModule");
    engine::ComponentTypes::add<AdModule>("AdModule");
    engine::ComponentTypes::add<PostGameModule>("PostGameModule");
}
