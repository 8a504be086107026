/// The small chalkboard over the round that announces each collected letter of the daily word:
/// the letters so far slide in from the right, the new one fades in after them, and it all
/// slides out again. After the last letter it writes "completed", then the coin reward.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenSettings.h"

#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

class ChalkboardMessage : public engine::Component {
public:
    static constexpr float LetterFontSize = 60;
    static constexpr float OffRightMargin = 100; // units past the word where the letters wait

    void initLetters(std::string_view words, int collected);
    void onLetterCollected(std::string_view collectedLetters);
    void OnWordComplete(std::string_view word, int price);

    void tweenIn();
    void tweenOut();
    void resetPosition();
    void onComplete();

    engine::Ref<engine::UILabel> all;
    engine::Ref<engine::UILabel> collected;
    engine::Ref<engine::UIWidget> placeHolder; // scene data only
    engine::Ref<engine::UILabel> tweenLetters;
    engine::Ref<engine::UILabel> reward;
    engine::Ref<engine::UISprite> bgSprite;

    float displayCompletedLettersTime = 1; // seconds
    float displayCollectedLettersTime = 1; // seconds
    float tweenInTime = 0.3f;              // seconds
    float tweenOutTime = 0.3f;             // seconds
    float tweenLettersFadeIntTime = 0.2f;  // seconds
    float tweenPriceFadeTime = 0.3f;       // seconds

    bool isWordComplete() const { return wordComplete; }

    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    engine::Routine tweenInOut();
    engine::Routine dispatchAudio();
    engine::Routine writeWord();
    engine::Routine showReward();
    static void fade(engine::UILabel& label, float from, float to, float seconds, float delay);
    static void sound(std::string_view name);

    engine::Ref<engine::Object> letterTransform;
    engine::TweenSettings ht_HideMessage;
    engine::TweenSettings ht_ShowMessage;
    engine::TweenSettings ht_PunchMessage; // filled, never used
    bool wordComplete = false;
    int lastRewarPrice = 0;
};
