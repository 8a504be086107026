// What the drive tool reads of the toolkit's own layers: a bitmap string shows where its glyphs
// are and goes from the list once faded out or shrunk to nothing; one laid out on the font engine alone is
// read back from its glyphs, spaces and line breaks included; a 3D button under the 3D camera can be tapped
// where it is listed, unless something nearer covers it, and one off the screen is not listed.
#include "ScreenReader.h"
#include "Toolkit2DFixture.h"
#include "ToolkitWorld.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "toolkit/buttons/Button3D.h"
#include "toolkit/facade2d/T2D.h"

using drive::ScreenReader;
using drive::TapTarget;

namespace {

/// Steps the 2D facade each frame, as the controller does.
class FacadeStepper : public engine::Component {
public:
    void update() override { T2D::update(); }
};

class ScreenStrings : public test::ToolkitWorld {
protected:
    ScreenStrings() {
        engine::Screen::setSize(1280, 720);
        test::addTestFont();
        engine::Object* o = engine::Object::create("Main Camera");
        o->transform().setPosition({0, 0, -100});
        camera = o->addComponent<engine::Camera>();
        camera->setProjection(engine::Projection::Orthographic);
        camera->setOrthographicSize(360); // a unit a pixel
        camera->setClipPlanes(0.3f, 10000);
        T2D::setFontEngine(test::TestFont, 64, camera, 8);
        engine::Object::create("Stepper")->addComponent<FacadeStepper>();
        holder = engine::Object::create("Texts");
    }
    T2DString& string(const char* text, engine::vec3 at) {
        auto* s = holder->addComponent<T2DString>();
        s->createEntity(text, at, 1, FAlign::CENTER, FAlign::CENTER, FontColor::Silver);
        return *s;
    }
    engine::Camera* camera = nullptr;
    engine::Object* holder = nullptr;
};

TEST_F(ScreenStrings, AStringShowsWhereItsGlyphsAreUntilFadedOut) {
    T2DString& shown = string("AB", {-200, 100, 0});
    T2DString& faded = string("BA", {200, -100, 0});
    T2DString& shrunk = string("BB", {0, -200, 0}); // about to grow in
    frames(2);
    T2D::fontEngine()->setStringAlpha(faded.stringID, 0);
    T2D::fontEngine()->setStringScale(shrunk.stringID, 0);
    frames(2);
    const auto texts = ScreenReader::texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "AB");
    EXPECT_EQ(texts[0].object, "Texts");
    ASSERT_TRUE(texts[0].rect);
    const engine::vec4 r = *texts[0].rect;
    // Two glyphs 40 and 26 wide, 74 apart from the first's left edge to the second's right one.
    EXPECT_NEAR(r.z, 72, 6);
    EXPECT_NEAR(r.w, 50, 4);
    EXPECT_NEAR(r.x + r.z * 0.5f, 440, 5) << "centred on where it was put";
    EXPECT_NEAR(r.y + r.w * 0.5f, 460, 25) << "and about as high";
    (void)shown;
}

TEST_F(ScreenStrings, AStringLaidOutOnTheFontEngineItselfIsReadBackFromItsGlyphs) {
    for (const char* text : {"AB A", "B  AA", "A\nBA"}) {
        SCOPED_TRACE(text);
        const int id = T2D::fontEngine()->createString(text, {0, -150, 0}, 1.5f, FAlign::CENTER,
                                                       FAlign::CENTER, FontColor::Gold);
        ASSERT_GE(id, 0);
        frames(2);
        EXPECT_EQ(ScreenReader::readBack(*T2D::fontEngine(), id), text);
        const auto texts = ScreenReader::texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, text);
        ASSERT_TRUE(texts[0].rect);
        EXPECT_NEAR(texts[0].rect->x + texts[0].rect->z * 0.5f, 640, 40);
        T2D::fontEngine()->removeStringWithAnchor(id);
        frames(1);
    }
}

class ScreenButtons3D : public ToolkitWorld {};

TEST_F(ScreenButtons3D, AButtonIsListedWhereATapReachesItUnlessCovered) {
    engine::Object& play = touchable("Play", {-2, 0, 0});
    auto* button = play.addComponent<Button3D>();
    int clicks = 0;
    struct Listener {
        int* count;
        void clicked(Button3D*) { ++*count; }
    } listener{&clicks};
    button->buttonClicked.add(&listener, &Listener::clicked);
    touchable("Mute", {2, 0, 0}).addComponent<Button3D>();
    touchable("Far", {200, 0, 0}).addComponent<Button3D>(); // off the screen
    rest();

    std::vector<std::string> names;
    for (const TapTarget& t : ScreenReader::tappables())
        names.push_back(t.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Play", "Mute"}));
    const auto t = ScreenReader::find("Play");
    ASSERT_TRUE(t && t->onTop);
    EXPECT_EQ(t->kind, TapTarget::Kind::Button3D);
    down(0, t->screen);
    up(0);
    EXPECT_EQ(clicks, 1) << "a finger put where it is listed presses it";

    touchable("Sheet", {2, 0, -3}); // nearer the camera, over the mute button
    rest();
    const auto covered = ScreenReader::find("Mute");
    ASSERT_TRUE(covered);
    EXPECT_FALSE(covered->onTop);
}

} // namespace
