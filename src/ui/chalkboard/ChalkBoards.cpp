/*
 * Fills boards from `start`: text boards ask `LiituTauluString` for a line, the golden board asks
 * `FbImageCache` for a picture, and an object tied to fetched messages destroys itself while the
 * flag is false. A board without its label or renderer does nothing.
 */
#include "ui/chalkboard/ChalkBoards.h"

#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/UILabel.h"
#include "services/social/FbImageCache.h"
#include "ui/chalkboard/LiituTauluString.h"

using namespace engine;

std::string GameObjectLiitutaulu::getRandomMessage(ContenSelection _selection) {
    switch (_selection) {
    case ContenSelection::tips:
        return LiituTauluString::getNextTip();
    case ContenSelection::randomTexts:
        return LiituTauluString::getFunnyString();
    // `twitter` ends here too, so a board with that selection gets an empty text.
    default:
        return {};
    }
}

std::string GameObjectLiitutaulu::getRandom(std::span<const std::string> _texts) {
    if (_texts.empty()) return {};
    // Counts on `range` leaving out its upper bound: with three texts the index must be 0, 1 or 2.
    return _texts[Random::range(0, static_cast<int>(_texts.size()))];
}

void GameObjectLiitutaulu::start() {
    if (ChalkLabel) ChalkLabel->setText(getRandomMessage(mySelection));
}

void GameObjectLiitutaulu::onEnable() {
    // A tip repeats until the round changes it, while a joke is drawn anew on each showing.
    if (rewriteWhenShown && ChalkLabel) ChalkLabel->setText(getRandomMessage(mySelection));
}

void GameObjectLiitutaulu::describe(Fields& f) {
    f.add("indexShuffle", indexShuffle).add("ChalkLabel", ChalkLabel).add("mySelection", mySelection);
    f.add("rewriteWhenShown", rewriteWhenShown);
}

void GameObjectLiitauluTWITTER::start() {
    if (ChalkLabel) ChalkLabel->setText(LiituTauluString::getTwitterMessage());
}

void GameObjectLiitauluTWITTER::describe(Fields& f) {
    f.add("UpperCaseLetters_BOOL", UpperCaseLetters_BOOL).add("ChalkLabel", ChalkLabel);
}

void GameObjectKultainentaulu::start() {
    if (!FB_taulu) return;
    if (FbImageCache::Picture picture = FbImageCache::getRandom()) FB_taulu->setTexture(std::move(picture));
}

void GameObjectKultainentaulu::describe(Fields& f) {
    f.add("FB_taulu", FB_taulu);
}

void DestroyIfNoTwitter::start() {
    if (!DatabaseCalls::TwitterMessagesLoaded_BOOL) destroy(&object());
}
