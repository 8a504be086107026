/// The banner that drops from the top of the screen to announce a finished mission, a cleared
/// mission set or a one-time reward, in the menus and in a round. Requests queue up and show one
/// after another, 1.3 s apart; each may carry a callback run when its banner starts to show (the
/// reward callers pay there). One banner object lives in the scene as `instanceObject`.
#pragma once

#include "core/timing/TimingQueue.h"
#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

class InGameMessage : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float SHOW_TIME = 0.3f; // seconds of the slide in
    static constexpr float HIDE_TIME = 0.5f; // seconds of the slide out
    static constexpr float VIEW_TIME = 0.5f; // seconds it rests after the slide in

    /// Queues one banner. Layout: a check mark when `_useCheckmark`, else a box with
    /// `_boxedText` when one is given (an empty text counts), else the long text alone.
    static void ShowMessage(const std::string& _text, std::optional<std::string> _boxedText = std::nullopt,
                            bool _useCheckmark = false, Callback _callback = {});

    static InGameMessage* instanceObject() { return s_instance.get(); }
    /// The pending queue, for checks; nullptr before the first request and after the banner went.
    static TimingQueue* queue() { return s_queue.get(); }

    void MessageSetup(const std::string& _contentText, const std::optional<std::string>& _boxedText,
                      bool _useCheckMark);
    void ShowMessage();
    void MessagePunch();
    void HideMessage();
    void onComplete();
    void InstaHideMessage();

    bool SpriteIsNeeded = false; // scene data only
    engine::Ref<engine::Object> MessageRoot;
    engine::vec3 ShowLocation{0, -150, -1200};
    engine::vec3 HideLocation{0, 140, -1200};
    engine::Ref<engine::Object> Message_label_OBJ; // scene data only
    engine::Ref<engine::UILabel> Message_label;
    engine::Ref<engine::UILabel> Message_label_long;
    engine::Ref<engine::UILabel> Box_Label;
    engine::Ref<engine::UISprite> Box_Sprite;
    engine::Ref<engine::UISprite> Box_BG_Sprite;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    static constexpr float PunchSeconds = 1;
    static constexpr float PunchAmount = 0.05f;

    engine::TweenSettings ht_HideMessage;
    engine::TweenSettings ht_ShowMessage;
    engine::TweenSettings ht_PunchMessage;

    static inline engine::Ref<InGameMessage> s_instance;
    static inline std::unique_ptr<TimingQueue> s_queue;
};
