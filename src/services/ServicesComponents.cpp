/*
 * Ties ten component classes to the strings that content uses for them, with one add call per
 * class and no state of its own.
 */
#include "services/ServicesComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "services/ads/VarnoAdManager.h"
#include "services/platform/ServiceSettings.h"
#include "services/promo/AdproviderVarnoInternal.h"
#include "services/promo/CrossPromoVideoPlayer.h"
#include "services/promo/FileLoader.h"
#include "services/promo/RemoteSettingsStuff.h"
#include "services/promo/UpdateTimeLeftLabel.h"
#include "services/promo/VideoPlayer.h"
#include "services/social/ScreenshotModule.h"
#include "services/social/WWWImageDownload.h"

// Each string is written out apart from the class name, so renaming a class leaves its key as it
// was, whereas changing a string cuts off content that still holds the old one.
void registerServicesComponents() {
    engine::ComponentTypes::add<VarnoAdManager>("VarnoAdManager");
    engine::ComponentTypes::add<ServiceSettings>("ServiceSettings");
    engine::ComponentTypes::add<AdproviderVarnoInternal>("AdproviderVarnoInternal");
    engine::ComponentTypes::add<RemoteSettingsStuff>("RemoteSettingsStuff");
    engine::ComponentTypes::add<FileLoader>("FileLoader");
    engine::ComponentTypes::add<VideoPlayer>("VideoPlayer");
    engine::ComponentTypes::add<CrossPromoVideoPlayer>("CrossPromoVideoPlayer");
    engine::ComponentTypes::add<UpdateTimeLeftLabel>("UpdateTimeLeftLabel");
    engine::ComponentTypes::add<WWWImageDownload>("WWWImageDownload");
    engine::ComponentTypes::add<ScreenshotModule>("ScreenshotModule");
}
