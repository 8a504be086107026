// Model recipes: part shapes, their triangle counts, bounds, faces turned outwards, colours; and
// recipe files, their includes of other recipe files, and faults told at the line of the part at
// fault.
#include "engine/render/MeshRecipe.h"

#include "../platform/TempFolder.h"
#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderRegistration.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Like the helpers after it, this fills in only the fields its shape uses and leaves the rest,
// such as colour, place and scale, at the defaults of `MeshPart`.
MeshPart box(vec3 size, float bevel = 0) {
    MeshPart p;
    p.shape = Shape::Box;
    p.size = size;
    p.bevel = bevel;
    return p;
}

MeshPart cylinder(float radius, float height, int sides, float bevel = 0) {
    MeshPart p;
    p.shape = Shape::Cylinder;
    p.radius = radius;
    p.height = height;
    p.sides = sides;
    p.bevel = bevel;
    return p;
}

MeshPart sphere(float radius, int rings, int segments) {
    MeshPart p;
    p.shape = Shape::Sphere;
    p.radius = radius;
    p.rings = rings;
    p.segments = segments;
    return p;
}

// Profile points are a radius and a height, listed from the bottom up; a radius of 0 puts the
// point on the axis, where the sides close in a fan.
MeshPart lathe(std::vector<vec2> profile, int sides) {
    MeshPart p;
    p.shape = Shape::Lathe;
    p.profile = std::move(profile);
    p.sides = sides;
    return p;
}

MeshPart extrusion(std::vector<vec2> outline, float depth, float bevel = 0) {
    MeshPart p;
    p.shape = Shape::Extrusion;
    p.outline = std::move(outline);
    p.depth = depth;
    p.bevel = bevel;
    return p;
}

// Goes straight from parts to a mesh, with no file or loader between them.
std::shared_ptr<Mesh> build(std::vector<MeshPart> parts) {
    return Mesh::fromRecipe(MeshRecipe{std::move(parts)});
}

// An L: six corners, one of them reflex, so the caps need real ear clipping.
const std::vector<vec2> ElShape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

struct ShapeCase {
    // Shown when a case fails, and also searched for a capital "L" by the winding test, which then
    // leaves out its convex check. A convex shape should therefore have no capital L in its name.
    const char* name;
    MeshPart part;
    // Written as a sum over the kinds of face. For the bevelled L with its 6 corners: two caps of
    // 6 - 2 = 4 triangles, 6 side quads making 12, and a bevel of 6 quads round each cap making
    // 24, so 44 in all.
    size_t triangles;
};

// Faces of a box are 2 triangles, a bevelled box adds 12 edge strips and 8 corners; a lathe of n
// sides has n quads per profile step, fans at the poles, and (n - 2)-triangle caps.
const ShapeCase Shapes[] = {
    {"box", box({1, 2, 3}), 12},
    {"bevelled box", box({1, 2, 3}, 0.1f), 12 + 24 + 8},
    {"cylinder", cylinder(0.5f, 2, 8), 2 * 6 + 16},
    {"bevelled cylinder", cylinder(0.5f, 2, 8, 0.1f), 2 * 6 + 16 + 32},
    {"sphere", sphere(1, 4, 8), 2 * 8 + 2 * 16},
    {"lathe vase", lathe({{0.5f, 0}, {0.8f, 1}, {0.3f, 2}}, 6), 2 * 4 + 2 * 12},
    {"lathe cone", lathe({{0, 0}, {1, 0}, {0, 2}}, 6), 4 + 6},
    {"extruded square", extrusion({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1), 2 * 2 + 8},
    {"bevelled extruded L", extrusion(ElShape, 0.5f, 0.05f), 2 * 4 + 12 + 24},
};

TEST(MeshRecipeTest, EachShapeHasTheTrianglesOfItsFaces) {
    for (const ShapeCase& c : Shapes) {
        SCOPED_TRACE(c.name);
        const auto mesh = build({c.part});
        EXPECT_EQ(mesh->triangleCount(), c.triangles);
        // Normals, colours and texture coordinates run parallel to the positions, so each array
        // must have one entry per vertex.
        EXPECT_EQ(mesh->normals().size(), mesh->vertexCount());
        EXPECT_EQ(mesh->colors().size(), mesh->vertexCount());
        EXPECT_EQ(mesh->uvs().size(), mesh->vertexCount());
    }
}

TEST(MeshRecipeTest, TheCoarseTwinDropsOnlyDetailFinerThanItsMeasure) {
    // A hair-thin bevel goes, a broad one stays; a thin rod loses sides, a fat drum keeps them.
    const float fine = Mesh::CoarseDetail * 0.5f, broad = Mesh::CoarseDetail * 4;
    const auto mesh =
        build({box({2, 2, 2}, fine), box({2, 2, 2}, broad), cylinder(0.05f, 2, 12), cylinder(3, 1, 12)});
    const Mesh* coarse = mesh->coarse();
    ASSERT_NE(coarse, nullptr);
    // In the order of the parts: the fine bevel goes, leaving a plain box of 12; the broad one
    // stays at 12 + 24 + 8 = 44; the rod falls from 12 sides to 4, giving 2 * 2 + 8 = 12; the drum
    // keeps its 12 sides and 2 * 10 + 24 = 44. Together that is 112.
    EXPECT_EQ(coarse->triangleCount(), 12 + 44 + (2 * 2 + 8) + (2 * 10 + 24));
    EXPECT_EQ(mesh->coarse(), coarse) << "built once";
    EXPECT_NEAR(coarse->bounds().extents.y, mesh->bounds().extents.y, 1e-4f);

    // Nothing fine to leave out, or a mesh not from a recipe: no twin.
    EXPECT_EQ(build({box({2, 2, 2}, broad), cylinder(3, 1, 12)})->coarse(), nullptr);
    Mesh handMade;
    handMade.setPositions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    handMade.setIndices({0, 1, 2});
    EXPECT_EQ(handMade.coarse(), nullptr);
    // A recipe mesh changed by hand forgets its recipe.
    const auto changed = build({box({2, 2, 2}, fine)});
    // The same positions are written back, so it is the act of setting them that clears the
    // recipe, not a difference in shape.
    changed->setPositions(std::vector<vec3>(changed->positions().begin(), changed->positions().end()));
    EXPECT_EQ(changed->coarse(), nullptr);
}

TEST(MeshRecipeTest, EveryFaceIsWoundClockwiseFacingOutOfItsSolid) {
    // A wrong winding would be culled away; a wrong normal would be lit from behind.
    for (const ShapeCase& c : Shapes) {
        SCOPED_TRACE(c.name);
        const auto mesh = build({c.part});
        // Seen from the middle of its bounds, each face of these convex solids looks away, which
        // gives a test of "outwards" that does not rely on the stored normals.
        const vec3 centre = mesh->bounds().center;
        const auto p = mesh->positions();
        const auto n = mesh->normals();
        const auto idx = mesh->indices();
        for (size_t i = 0; i < idx.size(); i += 3) {
            const vec3 a = p[idx[i]], b = p[idx[i + 1]], d = p[idx[i + 2]];
            // The cross product of two edges points to the side the winding faces. For (0,0,0),
            // (0,1,0), (1,0,0) it is (0,0,-1), towards a viewer at negative z who, with x to the
            // right and y up, sees the corners run clockwise.
            const vec3 wound = glm::cross(b - a, d - a);
            // This must stop the test before the next line, because a zero vector cannot be
            // normalised.
            ASSERT_GT(glm::length(wound), 0) << "degenerate triangle " << i / 3;
            // The corner's normal has to be that of the flat face, on the sphere and the cylinders
            // too; normals smoothed across faces would fail here.
            EXPECT_GT(glm::dot(glm::normalize(wound), n[idx[i]]), 0.999f) << "triangle " << i / 3;
            if (std::string(c.name).find("L") == std::string::npos) { // the L is not convex
                EXPECT_GT(glm::dot(n[idx[i]], (a + b + d) / 3.0f - centre), 0) << "triangle " << i / 3;
            }
        }
    }
}

TEST(MeshRecipeTest, ExtrudedCapsCoverTheOutlineExactly) {
    const auto mesh = build({extrusion(ElShape, 1)});
    float frontArea = 0;
    const auto p = mesh->positions();
    const auto idx = mesh->indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        const vec3 a = p[idx[i]], b = p[idx[i + 1]], d = p[idx[i + 2]];
        // Only triangles facing negative z, the front cap, are summed, each as half the length of
        // its cross product. A gap left by the ear clipping would make the sum too small, and an
        // overlap too large.
        if (mesh->normals()[idx[i]].z < -0.99f) frontArea += glm::length(glm::cross(b - a, d - a)) * 0.5f;
    }
    EXPECT_NEAR(frontArea, 4.0f, 1e-4f); // 2×1 plus 1×2 (the L overlaps nothing)
}

TEST(MeshRecipeTest, BoundsFollowEachPartsPlaceTurnAndScale) {
    MeshPart top = box({2, 1, 3});
    top.position = {1, 0, 0};
    auto mesh = build({top});
    // A width of 2 centred on x = 1 reaches from 0 to 2; the other axes stay centred on 0.
    EXPECT_EQ(mesh->bounds(), Bounds::fromMinMax({0, -0.5f, -1.5f}, {2, 0.5f, 1.5f}));

    // The scale doubles the height from 1 to 2, and the quarter turn about y swaps the width of 2
    // with the depth of 3. The half sizes are then 1.5, 1 and 1.
    top.rotation = {0, 90, 0};
    top.scale = {1, 2, 1};
    mesh = build({top});
    const Bounds b = mesh->bounds();
    EXPECT_NEAR(b.extents.x, 1.5f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 1.0f, 1e-5f);

    MeshPart ball = sphere(1, 6, 12);
    ball.position = {0, 5, 0};
    mesh = build({top, ball});
    // The top now comes from the ball, 5 + 1 = 6, while the bottom is still that of the box, so
    // the bounds must take in both parts.
    EXPECT_NEAR(mesh->bounds().max().y, 6.0f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().min().y, -1.0f, 1e-5f);
}

TEST(MeshRecipeTest, PartsMergeInTheirPaletteColoursWithGradientsDarkerAtTheBottom) {
    MeshPart wall = box({4, 2, 0.2f});
    wall.color = "wallTeal";
    wall.gradient = 0.4f;
    MeshPart stool = cylinder(0.3f, 1, 6);
    stool.color = "#FF0000";
    stool.position = {5, 0, 0};
    const auto mesh = build({wall, stool});
    // The wall gives 12; the six-sided stool gives two caps of 4 and 6 side quads making 12, so 32
    // in all.
    EXPECT_EQ(mesh->triangleCount(), 12u + 2 * 4 + 12);

    const Color teal = *Palette::find("wallTeal");
    for (size_t i = 0; i < mesh->vertexCount(); ++i) {
        const vec3 p = mesh->positions()[i];
        const Color c = mesh->colors()[i];
        // The wall ends at x = 2 and the stool starts near 5 - 0.3 = 4.7, so 4.5 parts their
        // vertices cleanly. The stool has no gradient and must be pure red throughout.
        if (p.x > 4.5f) {
            EXPECT_EQ(c, (Color{1, 0, 0, 1}));
        } else if (p.y > 0.99f) {
            EXPECT_NEAR(c.g, teal.g, 1e-5f);
        } else if (p.y < -0.99f) {
            // A gradient of 0.4 leaves 1 - 0.4 = 0.6 of the colour at the bottom edge, while the
            // top edge keeps the palette's own.
            EXPECT_NEAR(c.g, teal.g * 0.6f, 1e-5f);
        }
    }
}

// `problem()` answers a text instead of failing, and an empty one means the recipe is good. Parts
// are counted from 1, so the misspelt second part is "part 2".
TEST(MeshRecipeTest, ARecipeNamesWhatIsWrongWithIt) {
    MeshPart odd = box({1, 1, 1});
    odd.color = "tael";
    EXPECT_EQ((MeshRecipe{{box({1, 1, 1}), odd}}.problem()), "part 2: unknown colour 'tael'");
    EXPECT_EQ((MeshRecipe{{extrusion({{0, 0}, {1, 0}}, 1)}}.problem()),
              "part 1: an extrusion needs three or more outline points");
    EXPECT_EQ(MeshRecipe{}.problem(), "no parts");
    EXPECT_TRUE((MeshRecipe{{box({1, 1, 1})}}.problem().empty()));
}

/// A resources folder of its own with the render loaders, and the errors logged while loading.
class MeshRecipeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::setRoot(folder.path());
        registerRenderResources();
        // The sink holds `this`, so it must be removed in `TearDown`, before the fixture and its
        // `errors` are gone. The text arrives as a view and is copied into a string to be kept.
        m_sink = log::addSink([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override { log::removeSink(m_sink); }

    /// Writes Models/<name>.mesh.yaml and answers the file's full name.
    std::string write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder / "Models");
        const auto file = folder / ("Models/" + name + ".mesh.yaml");
        writeFile(file, text);
        // The expected messages start with this path, so tests compare against what is returned
        // here.
        return file.string();
    }

    TempFolder folder;
    std::vector<std::string> errors;

private:
    int m_sink = 0;
};

TEST_F(MeshRecipeFileTest, AMeshRecipeFileLoadsAsOneMesh) {
    write("Stool", "parts:\n"
                   "  - { shape: cylinder, radius: 0.6, height: 0.2, sides: 8,"
                   " bevel: 0.05, position: [0, 1.4, 0], color: warmWood }\n"
                   "  - { shape: box, size: [0.12, 1.3, 0.12], position: [0.3, 0.65, 0],"
                   " color: darkWood }\n");
    const auto mesh = Resources::load<Mesh>("Models/Stool");
    ASSERT_NE(mesh, nullptr);
    // The bevelled eight-sided seat has 2 * 6 + 16 + 32 = 60 triangles and the leg 12.
    EXPECT_EQ(mesh->triangleCount(), 60u + 12u);
    // The seat's centre is at 1.4 and half its height is 0.1.
    EXPECT_NEAR(mesh->bounds().max().y, 1.5f, 1e-5f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MeshRecipeFileTest, AFaultyRecipeFailsWithOneErrorAtTheLineOfThePartAtFault) {
    struct Case {
        const char* name;
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"Misspelt", // a fault in the second of two one-line parts
         "# a desk\n"
         "parts:\n"
         "  - { shape: box, color: steel }\n"
         "  - { shape: box, color: warmWod }\n",
         4, "unknown colour 'warmWod'"},
        {"ShortLathe", // a part written over several lines is told at its first
         "parts:\n"
         "  - shape: box\n"
         "  - shape: lathe\n"
         "    profile: [[0.5, 0]]\n"
         "    color: cream\n",
         3, "a lathe needs two or more profile points"},
        {"Empty", "# nothing yet\n\nparts: []\n", 3, "no parts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so errors of the case before must not be counted again.
        errors.clear();
        const std::string file = write(c.name, c.text);
        EXPECT_EQ(Resources::load<Mesh>(std::string("Models/") + c.name), nullptr);
        // Comparing the whole list also catches a second error following from the first.
        EXPECT_EQ(errors, std::vector<std::string>{fmt::format("{}:{}: {}", file, c.line, c.reason)});
    }
}

TEST_F(MeshRecipeFileTest, AnIncludeBringsInAnotherRecipesPartsMovedByItsPosition) {
    // A window brought in twice, once through a frame that includes it: three boxes in all.
    write("Pane", "parts:\n  - { shape: box, size: [1, 2, 0.1], position: [0, 1, 0], color: skyBlue }\n");
    write("Frame", "parts:\n"
                   "  - { include: Models/Pane, position: [0, 0.5, 0] }\n"
                   "  - { shape: box, size: [1.2, 0.1, 0.2], position: [0, 0.5, 0], color: white }\n");
    write("Wall", "parts:\n"
                  "  - { include: Models/Pane, position: [-4, 0, 0] }\n"
                  "  - { include: Models/Frame, position: [4, 0, 0] }\n");
    const auto wall = Resources::load<Mesh>("Models/Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(errors.empty());
    // Two panes and the frame's own box. Including the same recipe twice is allowed; only a recipe
    // that leads back to itself is refused.
    EXPECT_EQ(wall->triangleCount(), 3u * 12u);
    // The left pane is 1 wide around x = -4, hence -4.5. On the right the frame's box, 1.2 wide
    // around 4, reaches further than the pane, hence 4.6.
    EXPECT_NEAR(wall->bounds().min().x, -4.5f, 1e-5f);
    EXPECT_NEAR(wall->bounds().max().x, 4.6f, 1e-5f);
    // The pane's top is at 1 + 1 = 2 in its own file, and the frame's include adds 0.5.
    EXPECT_NEAR(wall->bounds().max().y, 2.5f, 1e-5f) << "the frame's pane is lifted by both positions";
}

TEST_F(MeshRecipeFileTest, AnIncludeThatCannotBeReadFailsWithOneErrorAtItsLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* faultyFile; // where the error is told
        int line;
        std::string reason;
    };
    write("Loop", "parts:\n  - { shape: box, color: white }\n  - { include: Models/LoopBack }\n");
    write("LoopBack", "parts:\n  - { include: Models/Loop }\n");
    write("Broken", "parts:\n  - { shape: box, color: tael }\n");
    const Case cases[] = {
        {"Missing", "parts:\n  - { shape: box, color: white }\n  - { include: Models/Nowhere }\n", "Missing",
         3, "no recipe 'Models/Nowhere' to include"},
        {"Itself", "parts:\n  - { include: Models/Itself }\n", "Itself", 2,
         "'Models/Itself' includes itself: Models/Itself -> Models/Itself"},
        {"IntoLoop", "parts:\n  - { include: Models/Loop }\n", "LoopBack", 2,
         "'Models/Loop' includes itself: Models/IntoLoop -> Models/Loop -> Models/LoopBack -> Models/Loop"},
        {"Shaped", "parts:\n  - { include: Models/Broken, color: gold }\n", "Shaped", 2,
         "an include takes nothing but a position"},
        {"IntoBroken", "parts:\n  - { include: Models/Broken }\n", "Broken", 2, "unknown colour 'tael'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        write(c.name, c.text);
        EXPECT_EQ(Resources::load<Mesh>(std::string("Models/") + c.name), nullptr);
        // Put together as `write()` does it, since the path is compared as text.
        const std::string faulty =
            (folder.path() / "Models" / (std::string(c.faultyFile) + ".mesh.yaml")).string();
        EXPECT_EQ(errors, std::vector<std::string>{fmt::format("{}:{}: {}", faulty, c.line, c.reason)});
    }
}

} // namespace
