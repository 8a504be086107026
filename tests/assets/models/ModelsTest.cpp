// The school's models as the rooms use them: each loads cleanly, stands on the floor at its
// origin, keeps the size the rooms were laid out for and stays inside its triangle budget; every
// room shell, the classroom's and the themed ones, keeps to its 24-unit stretch so rooms join and
// keeps the wall on the camera's side low; the door walls, high and lowered, leave the door
// opening clear, the wall behind the first room stays low, and the door fills its opening.
#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistration.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

class ModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::setRoot(KRAAKEL_RESOURCES_DIR);
        registerRenderResources();
        m_sink = log::addSink([this](log::Level level, std::string_view text) {
            if (level >= log::Level::Warning) problems.emplace_back(text);
        });
    }
    void TearDown() override { log::removeSink(m_sink); }

    std::shared_ptr<Mesh> load(const std::string& path) {
        problems.clear();
        auto mesh = Resources::load<Mesh>(path);
        EXPECT_TRUE(problems.empty()) << path << ": " << (problems.empty() ? "" : problems.front());
        return mesh;
    }

    std::vector<std::string> problems;

private:
    int m_sink = 0;
};

/// Every triangle's corners, for checks of where a model's surfaces are.
struct Triangle {
    vec3 a, b, c;
    vec3 min() const { return glm::min(a, glm::min(b, c)); }
    vec3 max() const { return glm::max(a, glm::max(b, c)); }
};

std::vector<Triangle> trianglesOf(const Mesh& mesh) {
    std::vector<Triangle> all;
    const auto p = mesh.positions();
    const auto i = mesh.indices();
    for (size_t k = 0; k + 2 < i.size(); k += 3)
        all.push_back({p[i[k]], p[i[k + 1]], p[i[k + 2]]});
    return all;
}

/// Whether the open box (lo, hi) holds any of the triangle's surface, tested by clipping the
/// triangle's bounds; conservative for slanted faces, exact for the upright and flat ones here.
bool reachesInto(const Triangle& t, vec3 lo, vec3 hi) {
    const vec3 a = t.min(), b = t.max();
    return a.x < hi.x && b.x > lo.x && a.y < hi.y && b.y > lo.y && a.z < hi.z && b.z > lo.z;
}

} // namespace

TEST_F(ModelsTest, EveryPropStandsOnItsOriginAtItsAgreedSizeWithinBudget) {
    struct Case {
        const char* name;
        float minHeight, maxHeight; // the rooms are laid out for these (units of about 0.3 m)
    };
    const Case cases[] = {
        {"Desk", 2.4f, 2.75f},          {"Chair", 2.8f, 3.3f},       {"Computer", 1.4f, 2.0f},
        {"Monitor", 1.3f, 1.9f},        {"Copier", 2.8f, 3.6f},      {"FireExtinguisher", 1.8f, 2.3f},
        {"Plant", 2.8f, 4.0f},          {"Shelf", 4.0f, 5.0f},       {"Locker", 5.0f, 6.0f},
        {"Sink", 3.2f, 4.0f},           {"Chalkboard", 5.5f, 7.0f},  {"Clock", 1.3f, 1.7f},
        {"VendingMachine", 5.6f, 6.6f}, {"TeacherDesk", 2.6f, 3.6f}, {"Bin", 1.3f, 2.0f},
        {"Globe", 1.7f, 2.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = load(fmt::format("Models/Props/{}", c.name));
        ASSERT_NE(mesh, nullptr);
        const Bounds b = mesh->bounds();
        EXPECT_NEAR(b.min().y, 0.0f, 0.02f) << "the base is on the floor at the origin";
        EXPECT_GE(b.max().y, c.minHeight);
        EXPECT_LE(b.max().y, c.maxHeight);
        // The origin is the middle of the base, give or take a handle or a tray on one side.
        EXPECT_LE(std::abs(b.center.x), 0.15f * b.extents.x * 2 + 0.05f);
        EXPECT_LE(std::abs(b.center.z), 0.15f * b.extents.z * 2 + 0.05f);
        EXPECT_GT(mesh->triangleCount(), 60u) << "a prop is more than a box";
        EXPECT_LT(mesh->triangleCount(), 1500u);
    }
}

/// The room looks: the classroom's, and the themed rooms' with their own walls and floors.
const char* const RoomFolders[] = {
    "Rooms",           "Rooms/Library",    "Rooms/Lab",          "Rooms/Maths",
    "Rooms/Languages", "Rooms/Hallway",    "Rooms/Geography",    "Rooms/Study",
    "Rooms/Treasury",  "Rooms/CoinCellar", "Rooms/LostProperty", "Rooms/SnackHall"};

TEST_F(ModelsTest, EveryShellJoinsTheNextRoomAndKeepsTheCameraSideLow) {
    for (const char* folder : RoomFolders) {
        SCOPED_TRACE(folder);
        const auto shell = load(fmt::format("Models/{}/Shell", folder));
        ASSERT_NE(shell, nullptr);
        size_t pastEnds = 0, highOnCameraSide = 0, inDoorway = 0;
        for (const Triangle& t : trianglesOf(*shell)) {
            // Only the ground may run on beneath the room before, lower than that room's own ground.
            const bool aboveGround = t.max().y > -0.08f;
            if (aboveGround && (t.min().z < -24.01f || t.max().z > 0.61f)) ++pastEnds;
            // The low wall between the camera and Rufus (+x side), away from the corner post.
            if (reachesInto(t, {11.5f, 3.6f, -23.5f}, {14, 20, -0.8f})) ++highOnCameraSide;
            if (reachesInto(t, {-2, 0.02f, -0.6f}, {2, 6, 0.6f})) ++inDoorway;
        }
        EXPECT_EQ(pastEnds, 0u) << "the room keeps to z -24..0, so the next one joins without overlap";
        EXPECT_EQ(highOnCameraSide, 0u) << "the wall on the camera's side stays low";
        EXPECT_EQ(inDoorway, 0u);
        EXPECT_GE(shell->bounds().max().y, 7.5f) << "the window wall stands high";
        EXPECT_LT(shell->triangleCount(), 5000u);
    }
}

TEST_F(ModelsTest, EveryWallLeavesTheDoorOpeningClearOrStaysLowAndTheDoorFillsItsOpening) {
    struct Case {
        const char* name;
        float minTop, maxTop;
    };
    const Case walls[] = {{"Wall", 7.5f, 9.0f}, {"WallLow", 1.8f, 2.6f}};
    for (const char* folder : RoomFolders)
        for (const Case& c : walls) {
            SCOPED_TRACE(fmt::format("{}/{}", folder, c.name));
            const auto wall = load(fmt::format("Models/{}/{}", folder, c.name));
            ASSERT_NE(wall, nullptr);
            size_t inOpening = 0;
            for (const Triangle& t : trianglesOf(*wall))
                if (reachesInto(t, {-2, 0.02f, -0.6f}, {2, 5.98f, 0.6f})) ++inOpening;
            EXPECT_EQ(inOpening, 0u) << "nothing stands in the 4 x 6 door opening";
            EXPECT_NEAR(wall->bounds().center.x, 0.0f, 0.05f);
            EXPECT_GE(wall->bounds().extents.x, 13.5f) << "the wall spans the room";
            EXPECT_GE(wall->bounds().max().y, c.minTop);
            EXPECT_LE(wall->bounds().max().y, c.maxTop);
        }

    // The wall behind the first room stands between the camera and Rufus, so it stays low too.
    const auto firstWall = load("Models/Rooms/FirstWall");
    ASSERT_NE(firstWall, nullptr);
    size_t high = 0;
    for (const Triangle& t : trianglesOf(*firstWall))
        if (reachesInto(t, {-12.5f, 3.0f, -0.8f}, {12.5f, 20, 0.8f})) ++high;
    EXPECT_EQ(high, 0u);
    EXPECT_GE(firstWall->bounds().extents.x, 13.5f);

    const auto door = load("Models/Rooms/Door");
    ASSERT_NE(door, nullptr);
    const Bounds d = door->bounds();
    EXPECT_NEAR(d.min().y, 0.0f, 0.1f);
    EXPECT_GE(d.min().x, -2.0f);
    EXPECT_LE(d.max().x, 2.0f);
    EXPECT_GE(d.extents.x * 2, 3.8f);
    EXPECT_LE(d.max().y, 6.0f);
    EXPECT_GE(d.max().y, 5.8f);

    const auto wreck = load("Models/Rooms/Wreck");
    ASSERT_NE(wreck, nullptr);
    EXPECT_NEAR(wreck->bounds().min().y, 0.0f, 0.1f);
    EXPECT_LT(wreck->triangleCount(), 1500u);
}
