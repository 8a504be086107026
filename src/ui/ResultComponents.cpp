/*
 * Enters the components of the result screen, chalkboards, daily challenge, coin view and avatar
 * in the engine's component types, each under a text name equal to its class name. The avatar
 * types come from the progression code rather than from the UI folders, but are registered in the
 * same call.
 */
#include "engine/scene/ComponentTypes.h"
#include "progression/avatar/AvatarHead.h"
#include "progression/avatar/AvatarTouchArea.h"
#include "ui/UiComponents.h"
#include "ui/banners/InGameMessage.h"
#include "ui/chalkboard/ChalkBoards.h"
#include "ui/chalkboard/RotatingTextsLabel.h"
#include "ui/coinview/CoinView.h"
#include "ui/daily/ChalkboardMessage.h"
#include "ui/daily/DailyChallengeDialog.h"
#include "ui/daily/MessageLetterEffect.h"
#include "ui/results/ResultBestLabel.h"
#include "ui/results/ResultCaption.h"
#include "ui/results/ResultCoinLabel.h"
#include "ui/results/ResultDoubleLabel.h"
#include "ui/results/ResultNewBestStamp.h"
#include "ui/results/ResultScoreLabel.h"

// A further type needs its header included above as well as a line here, since the template
// argument names the class itself.
void registerResultComponents() {
    using engine::ComponentTypes;
    ComponentTypes::add<InGameMessage>("InGameMessage");
    ComponentTypes::add<AvatarHead>("AvatarHead");
    ComponentTypes::add<AvatarTouchArea>("AvatarTouchArea");
    ComponentTypes::add<CoinView>("CoinView");
    ComponentTypes::add<ChalkboardMessage>("ChalkboardMessage");
    ComponentTypes::add<GameObjectLiitutaulu>("GameObjectLiitutaulu");
    // The spelling differs from the line above, "Liitaulu" against "Liitutaulu", and matches the
    // class in both cases, so evening out one string alone would part it from its type.
    ComponentTypes::add<GameObjectLiitauluTWITTER>("GameObjectLiitauluTWITTER");
    ComponentTypes::add<GameObjectKultainentaulu>("GameObjectKultainentaulu");
    ComponentTypes::add<DestroyIfNoTwitter>("DestroyIfNoTwitter");
    ComponentTypes::add<ResultScoreLabel>("ResultScoreLabel");
    ComponentTypes::add<ResultCoinLabel>("ResultCoinLabel");
    ComponentTypes::add<ResultBestLabel>("ResultBestLabel");
    ComponentTypes::add<ResultNewBestStamp>("ResultNewBestStamp");
    ComponentTypes::add<ResultDoubleLabel>("ResultDoubleLabel");
    ComponentTypes::add<ResultCaption>("ResultCaption");
    ComponentTypes::add<RotatingTextsLabel>("RotatingTextsLabel");
    ComponentTypes::add<MessageLetterEffect>("MessageLetterEffect");
    ComponentTypes::add<DailyChallengeDialog>("DailyChallengeDialog");
    ComponentTypes::add<DayStamp>("DayStamp");
}
