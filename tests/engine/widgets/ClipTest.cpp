// Clipping panels: widgets are cut to the panel's rectangle (texture and all), fade out over a
// soft edge, nested panels cut to what both let through, and touches outside the rectangle do
// not reach what it hides.
#include "WidgetFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/UIPanel.h"

#include <functional>

using namespace widgets_test;

namespace {

// Reads the first vertex, which is enough for a sprite of one flat colour. A mesh without colours
// gives -1, an alpha that no check can mistake for a real one.
float drawnAlpha(const Mesh& mesh) {
    return mesh.colors().empty() ? -1 : mesh.colors()[0].a;
}

// Each test starts with a hard clipping panel in the middle of the canvas that lets through -100
// to 100 across and -50 to 50 up.
class ClipTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ui = &canvas();
        Object* o = Object::create("Window", &ui->object());
        window = o->addComponent<UIPanel>();
        window->setClipping(UIClipping::Hard);
        window->setClipRegion({0, 0, 200, 100});
    }

    /// Every vertex drawn this frame by the canvas, draw call by draw call.
    std::vector<std::pair<vec3, Color>> drawn() const {
        std::vector<std::pair<vec3, Color>> out;
        // The canvas keeps its meshes under a separate object named after it. Without that object
        // nothing was drawn, and the list stays empty.
        Object* calls = world->find("Canvas (draw calls)");
        if (!calls) return out;
        for (Transform* t : calls->transform().children()) {
            const Mesh& mesh = *t->object().getComponent<MeshRenderer>()->mesh();
            for (size_t i = 0; i < mesh.vertexCount(); ++i)
                out.push_back({mesh.positions()[i], mesh.colors()[i]});
        }
        return out;
    }

    UIRoot* ui = nullptr;
    UIPanel* window = nullptr;
};

TEST_F(ClipTest, WidgetsAreCutToThePanel) {
    auto& wide = sprite(window->object(), {300, 50}); // -150..150: cut at -100 and 100
    frame();
    auto vertices = drawn();
    ASSERT_FALSE(vertices.empty());
    // The bounds start inside out, so the first vertex sets both of them.
    vec2 low{1e9f}, high{-1e9f};
    for (const auto& [p, c] : vertices) {
        low = glm::min(low, vec2(p));
        high = glm::max(high, vec2(p));
    }
    EXPECT_EQ(low, vec2(-100, -25));
    EXPECT_EQ(high, vec2(100, 25));
    // The vertices at x = 100 lie (100 + 150) / 300 = 5/6 of the way across the sprite. If the cut
    // moved the corners but left the texture coordinates alone, the picture would be squeezed
    // instead of cut.
    const Mesh& mesh =
        *world->find("Canvas (draw calls)/UI draw call 0")->getComponent<MeshRenderer>()->mesh();
    for (size_t i = 0; i < mesh.vertexCount(); ++i) {
        // The frame runs 0..1 over -150..150, so the cut shows 1/6 to 5/6 of it.
        if (mesh.positions()[i].x == 100) {
            EXPECT_NEAR(mesh.uvs()[i].x, 5.0f / 6, 1e-5f);
        } else if (mesh.positions()[i].x == -100) {
            EXPECT_NEAR(mesh.uvs()[i].x, 1.0f / 6, 1e-5f);
        }
    }
    const vec4 shown = wide.drawnScreenRect();
    EXPECT_NEAR(shown.z, 200, 0.01f) << "it shows as wide as the window";

    // The sprite now spans 250 to 550, well past the panel's edge at 100.
    wide.object().transform().setLocalPosition({400, 0, 0}); // wholly outside
    frame();
    EXPECT_TRUE(drawn().empty());
    EXPECT_FALSE(wide.wasDrawn());
}

TEST_F(ClipTest, SoftEdgesFadeOut) {
    window->setClipping(UIClipping::Soft);
    // The fade takes up the last 20 units on the left and right, from 80 to 100; with 0 upwards,
    // the top and bottom stay sharp.
    window->setClipSoftness({20, 0});
    auto& s = sprite(window->object(), {300, 50});
    s.setAlpha(0.5f);
    frame();
    // Both kinds of vertices are counted, since the checks in the loop would also pass if nothing
    // had been drawn. Those between 80 and 100 are part of the fade and are left out.
    int edges = 0, inner = 0;
    for (const auto& [p, c] : drawn()) {
        if (std::abs(p.x) == 100) {
            EXPECT_NEAR(c.a, 0, 1e-5f) << "gone at the edge";
            ++edges;
        } else if (std::abs(p.x) <= 80) {
            EXPECT_NEAR(c.a, 0.5f, 1e-5f) << "the widget's own alpha inside";
            ++inner;
        }
    }
    EXPECT_GT(edges, 0);
    EXPECT_GT(inner, 0);
}

// The sprite is larger than both panels, so the bounds come from the clipping alone: 30 to 130 and
// -100 to 100 leave 30 to 100 across, and the outer panel's -50 to 50 is the tighter one upwards.
TEST_F(ClipTest, NestedPanelsLetThroughWhatBothDo) {
    Object* o = Object::create("Inner", &window->object());
    o->transform().setLocalPosition({80, 0, 0});
    auto* inner = o->addComponent<UIPanel>();
    inner->setClipping(UIClipping::Hard);
    inner->setClipRegion({0, 0, 100, 200}); // 30..130 across, -100..100 up
    sprite(*o, {400, 400});
    frame();
    vec2 low{1e9f}, high{-1e9f};
    for (const auto& [p, c] : drawn()) {
        low = glm::min(low, vec2(p));
        high = glm::max(high, vec2(p));
    }
    EXPECT_EQ(low, vec2(30, -50));
    EXPECT_EQ(high, vec2(100, 50));
}

TEST_F(ClipTest, TouchesOutsideThePanelMissWhatItHides) {
    auto& card = sprite(window->object(), {300, 50}, vec3(0), "Card");
    card.object().addComponent<UIBoxCollider>();
    frame();
    Widgets& widgets = *world->system<Widgets>();
    // A unit is a pixel here and the canvas middle is at (640, 360). The card reaches 150 to each
    // side but the window 100, so 90 hits and 130 misses.
    EXPECT_EQ(widgets.objectAt({640 + 90, 360}), &card.object()) << "inside the window";
    EXPECT_EQ(widgets.objectAt({640 + 130, 360}), nullptr) << "on the card, but outside the window";
}

TEST_F(ClipTest, AStillCanvasKeepsItsDrawCallsAndRedrawsWhatChanges) {
    auto& s = sprite(window->object(), {100, 50});
    frame();
    // The reference is kept through all the changes below, so the test also relies on the canvas
    // refilling this mesh and not replacing it.
    const Mesh& mesh =
        *world->find("Canvas (draw calls)/UI draw call 0")->getComponent<MeshRenderer>()->mesh();
    const uint32_t drawn = mesh.version();
    frames(3);
    EXPECT_EQ(mesh.version(), drawn) << "nothing changed: nothing uploaded again";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes add up, as none is undone. The sprite stays inside the clip region throughout,
    // so moving the clip has to cause a redraw even though it cuts nothing off.
    const Change changes[] = {
        {"alpha", [&] { s.setAlpha(0.5f); }},
        {"colour",
         [&] {
             s.setColor({1, 0, 0, 0.5f});
         }},
        {"size",
         [&] {
             s.setSize({80, 50});
         }},
        {"place",
         [&] {
             s.transform().setLocalPosition({10, 0, 0});
         }},
        {"panel's alpha", [&] { window->setAlpha(0.5f); }},
        {"clip",
         [&] {
             window->setClipOffset({5, 0});
         }},
    };
    for (const Change& c : changes) {
        // Taken afresh for each change, so that one redraw can't vouch for the next.
        const uint32_t before = mesh.version();
        c.make();
        frame();
        EXPECT_NE(mesh.version(), before) << c.what;
    }
    // The colour's alpha replaced the one set first, so 0.5 * 0.5 = 0.25 is left; a product of all
    // three would be 0.125.
    EXPECT_NEAR(drawnAlpha(mesh), 0.25f, 1e-5f) << "its alpha and the panel's";
}

} // namespace
