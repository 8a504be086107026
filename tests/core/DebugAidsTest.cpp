// Development aids: the tagged logger's framing and filters, the texture viewers' places, and
// the log of what a touch button goes through.
#include "CoreFixture.h"
#include "core/debug/EasyDebug.h"
#include "core/debug/LogOnPressed.h"
#include "core/debug/VarnoDebugUITexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "toolkit/buttons/Button3D.h"

namespace {

// Collects each log line as text. The sink captures this fixture by pointer, so TearDown has to
// remove it before the fixture goes. No world is needed, so it stands apart from CoreTest.
class Logger : public ::testing::Test {
protected:
    void SetUp() override {
        sink = engine::log::addSink(
            [this](engine::log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override { engine::log::removeSink(sink); }
    int sink = 0;
    std::vector<std::string> lines;
};

// The frame is a row of five of the given character above and below, with ':' when none is given.
// Numbered places are filled from the arguments by position; braces around anything else stay as
// they are, and the argument left over is ignored.
TEST_F(Logger, WithoutFiltersEveryCallIsFramed) {
    EasyDebug::Log("hello");
    EasyDebug::Log("#", "boxed", nullptr);
    EasyDebug::Log("=", "{0} rooms, {1} coins", 3, 12);
    EasyDebug::Log("=", "a {brace} is no place", 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"\n:::::\nhello\n:::::\n", "\n#####\nboxed\n#####\n",
                                               "\n=====\n3 rooms, 12 coins\n=====\n",
                                               "\n=====\na {brace} is no place\n=====\n"}));
}

TEST_F(Logger, FiltersLetOnlyTheirTagsThroughUntilTheLastGoes) {
    static const EasyDebug::LogFilter ads("Ads");
    static const EasyDebug::LogFilter rooms("Rooms");
    EXPECT_EQ(EasyDebug::LogFilter("Ads").hash, ads.hash) << "the same text, the same hash";
    // Adding a filter logs a line of its own, which is checked and then cleared so that it does
    // not mix with the calls below.
    EasyDebug::addFilter(ads);
    EXPECT_EQ(lines.back(), "EasyDebug: Filter added. Filtering only EasyDebug calls tagged: \nAds");
    lines.clear();
    EasyDebug::Log("shown", &ads);
    EasyDebug::Log("other tag", &rooms);
    EasyDebug::Log("untagged");
    // The 1 is a format argument, not a tag, so the call counts as untagged and is held back.
    EasyDebug::Log(":", "{0}", 1);
    // A tag held without const is still a tag, in the framed form too.
    static EasyDebug::LogFilter sameTag("Ads");
    // A null pointer of the filter type counts as no tag at all, so its call is dropped while
    // filtering is on.
    EasyDebug::LogFilter* noTag = nullptr;
    // sameTag is another object than the filter that was added, yet it passes: equal text gives an
    // equal hash, and the address plays no part.
    EasyDebug::Log("#", "tagged", &sameTag);
    EasyDebug::Log("#", "no tag", noTag);
    EXPECT_EQ(lines, (std::vector<std::string>{"\n:::::\nshown\n:::::\n", "\n#####\ntagged\n#####\n"}));
    // Taking away the last filter switches filtering off, so the untagged call below comes through
    // again. It also keeps the filter from silencing later tests, as the filters belong to the
    // whole program.
    EasyDebug::removeFilter(ads);
    EXPECT_EQ(lines.back(), "EasyDebug: All filters removed.");
    EXPECT_FALSE(EasyDebug::filters());
    lines.clear();
    EasyDebug::Log("untagged");
    EXPECT_EQ(lines.size(), 1u);
}

using TextureViewers = coretest::CoreTest;

TEST_F(TextureViewers, StackDownTheRightOfTheScreen) {
    engine::Screen::setSize(1000, 500);
    // Without a texture there is no viewer, and no place is used up: the three made below still
    // count as 3, and the third lies two steps down.
    EXPECT_EQ(VarnoDebugUITexture::create(nullptr), nullptr);
    VarnoDebugUITexture* third = nullptr;
    for (int i = 0; i < 3; ++i)
        third = VarnoDebugUITexture::create(std::make_shared<engine::Texture>(64, 64));
    // Each viewer moves 50 down from a start of 25, so the third begins at 125. The 64-pixel
    // texture keeps its width but is cut to the step's height of 50.
    const auto area = third->viewArea();
    EXPECT_FLOAT_EQ(area.x, 800);
    EXPECT_FLOAT_EQ(area.y, 25 + 2 * 50);
    EXPECT_FLOAT_EQ(area.width, 64);
    EXPECT_FLOAT_EQ(area.height, 50);
    EXPECT_EQ(VarnoDebugUITexture::instanceCount(), 3);
}

TEST_F(TextureViewers, ShowTheirTextureOverTheirAreaInFrontOfTheMainCamera) {
    engine::Screen::setSize(1000, 500);
    engine::Object& eye = *engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    // Off the origin, so a viewer placed without regard to the camera would miss its area.
    eye.transform().setPosition({3, 2, -10});
    auto* camera = eye.addComponent<engine::Camera>();
    camera->setProjection(engine::Projection::Orthographic);
    // The camera sees layer 5 alone, so the viewer has to choose a layer from the camera's mask to
    // be drawn.
    camera->setCullingMask(engine::LayerMask{1} << 5);
    // Fills the first place, so that the second viewer also tests the step down.
    VarnoDebugUITexture::create(std::make_shared<engine::Texture>(64, 64));
    VarnoDebugUITexture* second = VarnoDebugUITexture::create(std::make_shared<engine::Texture>(32, 16));
    frames(1);
    auto* renderer = second->getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->material().mainTexture(), second->texture());
    EXPECT_TRUE(camera->seesLayer(second->object().layer()));
    // The drawn box is projected back to pixels and compared with the area. The second viewer
    // starts 75 below the top of the 500-pixel screen, so its upper edge lies at y = 425 and its
    // lower edge, 16 pixels down, at 409.
    const engine::Bounds box = renderer->worldBounds();
    const engine::vec3 low = camera->worldToScreenPoint(box.min());
    const engine::vec3 high = camera->worldToScreenPoint(box.max());
    // The area counts its top down from the top of the screen; the screen's y counts up.
    const auto area = second->viewArea();
    EXPECT_FLOAT_EQ(area.width, 32);
    EXPECT_FLOAT_EQ(area.height, 16);
    EXPECT_NEAR(low.x, area.x, 0.01f);
    EXPECT_NEAR(high.x, area.x + 32, 0.01f);
    EXPECT_NEAR(high.y, 500 - area.y, 0.01f);
    EXPECT_NEAR(low.y, 500 - area.y - 16, 0.01f);
    // Anything nearer than the near clip plane would be cut away, however well its x and y fit.
    EXPECT_GT(low.z, camera->nearClip()) << "in front of the camera";
}

using ButtonLog = coretest::CoreTest;

TEST_F(ButtonLog, EveryTouchStepIsLoggedWithTheButtonsName) {
    std::vector<std::string> lines;
    const int sink = engine::log::addSink(
        [&lines](engine::log::Level, std::string_view text) { lines.emplace_back(text); });
    engine::Object* object = engine::Object::create("Play");
    auto* button = object->addComponent<Button3D>();
    object->addComponent<LogOnPressed>();
    frames(1);
    // Leaves out whatever was logged while the object was being set up.
    lines.clear();
    // Five touches give six lines, because a release on the button logs both "released" and
    // "clicked"; a release outside logs no click.
    for (TouchEventType kind : {TouchEventType::press, TouchEventType::rollOut, TouchEventType::rollIn,
                                TouchEventType::releaseOutside, TouchEventType::release})
        button->handleTouch(TouchDataObject{kind, true, kind != TouchEventType::rollOut, 0});
    // The sink holds a reference to the local list, so it must go before the test returns.
    engine::log::removeSink(sink);
    EXPECT_EQ(lines, (std::vector<std::string>{"button down Play", "rolled out Play", "rolled in Play",
                                               "release outside Play", "released Play", "clicked Play"}));
}

} // namespace
