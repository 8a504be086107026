#include "engine/base/Maths.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void expectNear(vec3 a, vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Maths, EulerAnglesTurnAboutZThenXThenY) {
    // +z forward turned 90 about y faces +x; 90 about x faces -y (left-handed, y up).
    expectNear(eulerToQuat({0, 90, 0}) * vec3{0, 0, 1}, {1, 0, 0});
    expectNear(eulerToQuat({90, 0, 0}) * vec3{0, 0, 1}, {0, -1, 0});
    // Order: z first. Rotating +x by z=90 gives +y; then x=90 takes +y to +z.
    expectNear(eulerToQuat({90, 0, 90}) * vec3{1, 0, 0}, {0, 0, 1});
}

TEST(Maths, EulerRoundTrips) {
    const vec3 cases[] = {{10, 20, 30}, {45, 315, 0}, {0, 0, 270}, {80, 170, 5}};
    for (vec3 angles : cases) {
        const quat q = eulerToQuat(angles);
        const quat back = eulerToQuat(quatToEuler(q));
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f)
            << angles.x << " " << angles.y << " " << angles.z;
    }
}

TEST(Maths, RoundingTakesHalvesToEven) {
    const std::pair<float, int> cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},
                                           {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(roundToInt(value), expected) << value;
}

TEST(Maths, HexColours) {
    const Color gold = colorFromHex("#FFC533");
    EXPECT_NEAR(gold.r, 1.0f, 1e-6f);
    EXPECT_NEAR(gold.g, 0xC5 / 255.0f, 1e-6f);
    EXPECT_NEAR(gold.a, 1.0f, 1e-6f);
    EXPECT_EQ(colorFromHex("nonsense"), Color(1, 1, 1, 1));
    EXPECT_EQ(colorFromHex("#12"), Color(1, 1, 1, 1));
}

} // namespace
