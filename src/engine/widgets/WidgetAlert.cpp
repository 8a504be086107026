/*
 * Queues alerts and shows them one at a time, each on a canvas built for it and destroyed once
 * answered. The front of the queue is the alert showing while `canvas` is set; a click or the back
 * key goes from the view on that canvas to State::answered, which takes the canvas down, pops the
 * entry, calls the callback and shows the next. The presenter owns the state, and the view holds
 * it only weakly, so a canvas that outlives the presenter finds nothing to answer.
 */
#include "engine/widgets/WidgetAlert.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UIAtlas.h"
#include "engine/widgets/UIBoxCollider.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIFont.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UISprite.h"

#include <optional>

namespace engine {
namespace {

// The board and its parts, in canvas units of a 720-high screen. Buttons are more than a tenth
// of the screen high, as every button of the game.
constexpr vec2 BoardSize{820, 460};
constexpr float FrameWidth = 18;
constexpr vec2 ButtonSize{320, 112};
constexpr float ButtonGap = 60;
constexpr float TitleSize = 60, MessageSize = 44, ButtonTextSize = 50;
constexpr float Margin = 50;
// Rounded corners of the board and buttons (texels of the generated picture, one per unit).
constexpr int RoundedTexels = 64;
constexpr float CornerRadius = 26;

/// Sits on the alert's canvas: hears its buttons and the back key, and tells the presenter.
class WidgetAlertView final : public Component {
public:
    std::weak_ptr<WidgetAlert::State> state;
    void first();
    void second();
    void update() override {
        if (Input::backDown()) answer(std::nullopt);
    }
    void answer(std::optional<std::string> label);
};

} // namespace

// What outlasts a single alert: the queue, the style, and the fonts and rounded picture that are
// made for the first alert and used again by later ones. Methods take `self` so that the view they
// build can hold a weak pointer to the state.
struct WidgetAlert::State {
    WidgetAlertStyle style;
    struct Pending {
        AlertRequest request;
        AlertAnswer answer;
    };
    std::deque<Pending> queue; // the front one is showing when `canvas` is set
    Ref<Object> canvas;
    std::shared_ptr<UIAtlas> rounded;
    std::shared_ptr<UIFont> titleFont, textFont;
    bool fontsLooked = false;

    void showNext(const std::shared_ptr<State>& self);
    void answered(const std::optional<std::string>& choice, const std::shared_ptr<State>& self);
    Object* build(const AlertRequest& request, const std::shared_ptr<State>& self);
};

namespace {

void WidgetAlertView::first() {
    // The label is copied into the argument here, before answered() moves the request out of the
    // queue.
    if (auto s = state.lock(); s && !s->queue.empty()) answer(s->queue.front().request.firstLabel);
}

void WidgetAlertView::second() {
    if (auto s = state.lock(); s && !s->queue.empty()) answer(s->queue.front().request.secondLabel);
}

void WidgetAlertView::answer(std::optional<std::string> label) {
    // The locked pointer keeps the state alive until answered() returns, even if the callback lets
    // the presenter go.
    if (auto s = state.lock()) s->answered(label, s);
}

UISprite& roundedSprite(Object& o, const std::shared_ptr<UIAtlas>& atlas, vec2 size, Color color, int depth) {
    auto* sprite = o.addComponent<UISprite>();
    sprite->setAtlas(atlas);
    sprite->setSpriteName("Rounded");
    sprite->setType(UISpriteType::Sliced);
    sprite->setSize(size);
    sprite->setColor(color);
    sprite->setDepth(depth);
    return *sprite;
}

UILabel& label(Object& o, const std::shared_ptr<UIFont>& font, float size, vec2 box, Color color, int depth) {
    auto* l = o.addComponent<UILabel>();
    l->setFont(font);
    l->setFontSize(size);
    l->setOverflow(UIOverflow::Shrink);
    l->setSize(box);
    l->setColor(color);
    l->setDepth(depth);
    return *l;
}

} // namespace

void WidgetAlert::State::showNext(const std::shared_ptr<State>& self) {
    // With an alert already up this does nothing, so it can be called after every change to the
    // queue.
    if (canvas || queue.empty()) return;
    // The request stays at the front of the queue, and a later present() tries again.
    if (!World::exists()) {
        log::warning("alert \"{}\" waits: there is no world to draw it in", queue.front().request.title);
        return;
    }
    canvas = build(queue.front().request, self);
}

void WidgetAlert::State::answered(const std::optional<std::string>& choice,
                                  const std::shared_ptr<State>& self) {
    if (!canvas || queue.empty()) return;
    canvas->setActive(false); // gone from the screen now, before the next one shows
    destroy(canvas.get());
    canvas.reset();
    // The entry leaves the queue and the canvas is cleared before the callback runs, so the
    // callback may call present() itself. That call then shows the next alert at once, and the
    // showNext() below finds a canvas and returns.
    Pending done = std::move(queue.front());
    queue.pop_front();
    if (done.answer) done.answer(choice);
    showNext(self);
}

Object* WidgetAlert::State::build(const AlertRequest& request, const std::shared_ptr<State>& self) {
    if (!fontsLooked) {
        // Set before loading, so fonts that fail to load are neither looked for nor warned about
        // again with the next alert.
        fontsLooked = true;
        titleFont = Resources::load<UIFont>(style.titleFont);
        textFont = Resources::load<UIFont>(style.textFont);
        if (!titleFont || !textFont)
            log::warning("the alert draws without its fonts '{}' and '{}'", style.titleFont, style.textFont);
    }
    if (!rounded) rounded = UIAtlas::rounded(RoundedTexels, CornerRadius);

    // Built asleep, so the canvas wakes with its layer and camera depth already set.
    Object* root = Object::create("Alert");
    root->setActive(false);
    // The alert must outlast a scene change, because its callback is still owed an answer.
    World::current().keepAcrossLoads(*root);
    root->setLayer(style.layer);
    auto* canvas = root->addComponent<UIRoot>();
    canvas->setLayer(style.layer);
    canvas->setCameraDepth(style.cameraDepth);
    auto* view = root->addComponent<WidgetAlertView>();
    view->state = self;

    // The dimmed screen, which also keeps touches from what lies behind.
    Object* dim = Object::create("Dim", root);
    // Larger than the screen, so its rounded corners lie outside it.
    roundedSprite(*dim, rounded, vec2(10), style.dim, 0);
    dim->addComponent<UIAnchor>()->setStretch(UIStretch::Both, vec2(1.1f));
    dim->addComponent<UIBoxCollider>();

    Object* board = Object::create("Board", root);
    // The board is a panel of its own, so the depths below order its parts among themselves: frame
    // 0, chalk 1, title and message 3, buttons 4, captions 5. The dim sprite has no panel and is
    // drawn before them.
    board->addComponent<UIPanel>()->setDepth(1);
    roundedSprite(*board, rounded, BoardSize, style.frame, 0);
    Object* chalk = Object::create("Chalk", board);
    // The frame shows as an 18 unit border: 820 by 460 leaves 784 by 424 for the chalk.
    roundedSprite(*chalk, rounded, BoardSize - 2 * FrameWidth, style.board, 1);

    const float inner = BoardSize.x - 2 * Margin;
    Object* title = Object::create("Title", board);
    // The origin is the board's centre, so the title's centre lies at 230 - 50 - 30 = 150, its
    // font size filling the space just under the margin.
    title->transform().setLocalPosition({0, BoardSize.y * 0.5f - Margin - TitleSize * 0.5f, 0});
    auto& titleLabel = label(*title, titleFont, TitleSize, {inner, TitleSize * 1.2f}, Color{1}, 3);
    titleLabel.setBand(1);
    titleLabel.setText(request.title);

    Object* message = Object::create("Message", board);
    message->transform().setLocalPosition({0, 28, 0});
    label(*message, textFont, MessageSize, {inner, 150}, style.text, 3).setText(request.message);

    const std::string* texts[2] = {&request.firstLabel, &request.secondLabel};
    const char* names[2] = {"First", "Second"};
    // A notice with one answer shows its one button in the middle.
    const int buttons = request.secondLabel.empty() ? 1 : 2;
    for (int i = 0; i < buttons; ++i) {
        Object* button = Object::create(names[i], board);
        // Two buttons stand at -190 and 190, half of 320 + 60 to either side, which leaves the 60
        // unit gap between their edges.
        const float x = buttons == 1 ? 0.0f : (i == 0 ? -1.0f : 1.0f) * (ButtonSize.x + ButtonGap) * 0.5f;
        // Gives -230 + 50 + 56 - 8 = -132 for the button's centre.
        button->transform().setLocalPosition({x, -BoardSize.y * 0.5f + Margin + ButtonSize.y * 0.5f - 8, 0});
        roundedSprite(*button, rounded, ButtonSize, i == 0 ? style.button : style.text, 4);
        button->addComponent<UIBoxCollider>();
        auto* b = button->addComponent<UIButton>();
        // The handlers carry no label of their own; they read it from the front of the queue when
        // clicked, which is the request this canvas was built from.
        if (i == 0) {
            b->clicked.add(view, &WidgetAlertView::first);
        } else {
            b->clicked.add(view, &WidgetAlertView::second);
        }
        Object* text = Object::create("Label", button);
        label(*text, titleFont, ButtonTextSize, ButtonSize - vec2(30, 16), style.buttonText, 5)
            .setText(*texts[i]);
    }
    // The children were made after the root got its layer, so the whole tree is given it before
    // the canvas wakes.
    root->setLayerRecursively(style.layer);
    root->setActive(true);
    return root;
}

WidgetAlert::WidgetAlert(WidgetAlertStyle style) : m(std::make_shared<State>()) {
    m->style = std::move(style);
}

WidgetAlert::~WidgetAlert() {
    // The canvas is kept across loads, so no scene change would remove it. The callbacks of
    // waiting alerts are dropped uncalled too.
    if (World::exists()) destroy(m->canvas.get());
}

void WidgetAlert::present(AlertRequest request, AlertAnswer answer) {
    // Logged first, because the request is moved into the queue next.
    log::info("alert \"{}\": {} [{}] [{}]", request.title, request.message, request.firstLabel,
              request.secondLabel);
    m->queue.push_back({std::move(request), std::move(answer)});
    m->showNext(m);
}

Object* WidgetAlert::showing() const {
    return m->canvas.get();
}

size_t WidgetAlert::waiting() const {
    // The alert showing is still in the queue: three entries with one on the screen give 2, and
    // with no canvas up all three count as waiting.
    return m->queue.empty() ? 0 : m->queue.size() - (m->canvas ? 1 : 0);
}

} // namespace engine
