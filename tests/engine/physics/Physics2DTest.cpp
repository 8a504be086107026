#include "engine/physics/Physics2D.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

class Flat : public ::testing::Test {
protected:
    Flat() {
        // The joystick's grab area: a box 2 x 1, scaled 2 in x and turned 90 degrees, at (10, 5).
        Object& grab = *Object::create("Grab");
        grab.transform().setPosition({10, 5, 3});
        grab.transform().setEulerAngles({0, 0, 90});
        grab.transform().setLocalScale({2, 1, 1});
        box = grab.addComponent<BoxCollider2D>();
        box->setSize({2, 1});
        // A round button of radius 1 on layer 5.
        Object& button = *Object::create("Button");
        button.setLayer(5);
        button.transform().setPosition({-4, 0, 0});
        circle = button.addComponent<CircleCollider2D>();
        circle->setRadius(1);
    }
    World world;
    BoxCollider2D* box = nullptr;
    CircleCollider2D* circle = nullptr;
};

struct PointCase {
    vec2 point;
    const char* expected;
};

TEST_F(Flat, PointTestsFindTheColliderUnderAPoint) {
    // Turned and scaled, the box spans 1 in x and 4 in y around (10, 5).
    const PointCase cases[] = {
        {{10, 5}, "Grab"},       {{10.4f, 6.9f}, "Grab"}, {{10.6f, 5}, "nothing"},
        {{10, 7.1f}, "nothing"}, {{-4, 0.9f}, "Button"},  {{-3.2f, 0.7f}, "nothing"},
    };
    for (const PointCase& c : cases) {
        Collider2D* hit = Physics2D::overlapPoint(c.point);
        EXPECT_EQ(hit ? hit->object().name() : std::string("nothing"), c.expected)
            << c.point.x << ", " << c.point.y;
    }
    EXPECT_EQ(Physics2D::overlapPoint({-4, 0}, LayerMask{1} << 5), circle);
    EXPECT_EQ(Physics2D::overlapPoint({-4, 0}, LayerMask{1}), nullptr) << "off the mask";
}

TEST_F(Flat, CircleTestsFindWhatTheCircleTouches) {
    EXPECT_EQ(Physics2D::overlapCircle({11.4f, 5}, 1), box);     // 0.9 from its side
    EXPECT_EQ(Physics2D::overlapCircle({11.6f, 5}, 1), nullptr); // 1.1 from it
    EXPECT_EQ(Physics2D::overlapCircle({-4, 1.9f}, 1), circle);  // rims overlap
    EXPECT_EQ(Physics2D::overlapCircle({-4, 2.1f}, 1), nullptr);
    EXPECT_EQ(Physics2D::overlapCircleAll({3, 0}, 7.5f).size(), 2u);

    circle->setEnabled(false);
    EXPECT_EQ(Physics2D::overlapCircle({-4, 0}, 1), nullptr) << "disabled colliders are not found";
}

} // namespace
} // namespace engine::test
