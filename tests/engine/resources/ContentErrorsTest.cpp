// Broken content: each fault fails its load with one error naming file, line and reason, and
// the content check finds every one of them without placing anything.
#include "ContentFixture.h"
#include "engine/resources/ContentCheck.h"
#include "engine/resources/Scenes.h"

namespace engine::test {
namespace {

struct BrokenFile {
    const char* path; // resource path
    const char* file; // where the fault is, below the content folder
    int line;
    const char* reason; // the start of the reason
};

// One fault each. The cycle is found in the file that closes it.
const BrokenFile Broken[] = {
    {"broken/Syntax", "broken/Syntax.yaml", 4, "end of map flow not found"},
    {"broken/UnknownComponent", "broken/UnknownComponent.yaml", 4, "unknown component 'Sparkler'"},
    {"broken/UnknownField", "broken/UnknownField.yaml", 5,
     "Glow has no field 'brightness' (it has: intensity, color)"},
    {"broken/WrongType", "broken/WrongType.yaml", 4, "Coin.value expects a whole number, not 'lots'"},
    {"broken/UnknownEnum", "broken/UnknownEnum.yaml", 3,
     "Prop.kind has no value 'Sofa' (it takes: Desk, Chair, Board)"},
    {"broken/MissingResource", "broken/MissingResource.yaml", 5,
     "Prop.debris: there is no Template 'Props/Nowhere'"},
    {"broken/BadReference", "broken/BadReference.yaml", 8,
     "Coin.light: there is no object 'Shine/Bulb' in this template"},
    {"broken/BadRepeat", "broken/BadRepeat.yaml", 4, "`count:` should be"},
    {"broken/UnknownKey", "broken/UnknownKey.yaml", 2, "an object has no key 'postion'"},
    {"broken/CycleA", "broken/CycleB.yaml", 5,
     "include cycle: broken/CycleA -> broken/CycleB -> broken/CycleA"},
};

std::string expectedStart(const BrokenFile& broken) {
    return (Resources::root() / broken.file).string() + ":" + std::to_string(broken.line) + ": " +
           broken.reason;
}

using ContentErrorsTest = ContentTest;

TEST_F(ContentErrorsTest, BrokenTemplateFailsWithOneErrorNamingFileAndLine) {
    for (const BrokenFile& broken : Broken) {
        SCOPED_TRACE(broken.path);
        errors.clear();
        EXPECT_EQ(Template::load(broken.path), nullptr);
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.back());
        EXPECT_EQ(errors[0].substr(0, expectedStart(broken).size()), expectedStart(broken)) << errors[0];
    }
    // Nothing half-built is left behind, in the cache or the world.
    EXPECT_EQ(Resources::cachedCount(), 0u);
    EXPECT_TRUE(world.roots().empty());
}

TEST_F(ContentErrorsTest, BrokenContentFileFailsWithFileAndLine) {
    EXPECT_EQ(Resources::load<Tune>("broken/ReferenceInData"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              fileOf("broken/ReferenceInData.tune.yaml") +
                  ":3: broken/ReferenceInData.conductor refers to an object, which only templates and "
                  "scenes hold");
}

TEST_F(ContentErrorsTest, IncludingABrokenTemplateFailsAndTellsTheCauseOnce) {
    // CycleB's own load meets the cycle from the other side.
    EXPECT_EQ(Template::load("broken/CycleB"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], fileOf("broken/CycleA.yaml") +
                             ":3: include cycle: broken/CycleB -> broken/CycleA -> broken/CycleB");
}

TEST_F(ContentErrorsTest, ContentCheckFindsEveryProblemAndPlacesNothing) {
    std::vector<std::string> problems = ContentCheck::run();
    EXPECT_TRUE(world.roots().empty());
    EXPECT_TRUE(Recorder::hooks.empty());

    std::vector<std::string> expected;
    for (const BrokenFile& broken : Broken)
        expected.push_back(expectedStart(broken));
    expected.push_back(fileOf("broken/CycleA.yaml") + ":3: include cycle");
    expected.push_back(fileOf("broken/ReferenceInData.tune.yaml") + ":3: ");
    expected.push_back(fileOf("scenes/broken/Dangling.scene.yaml") + ":7: ");
    for (const std::string& start : expected) {
        const auto found = std::find_if(problems.begin(), problems.end(),
                                        [&](const std::string& p) { return p.starts_with(start); });
        EXPECT_NE(found, problems.end()) << "missing: " << start;
        if (found != problems.end()) problems.erase(found);
    }
    EXPECT_TRUE(problems.empty()) << "unexpected: " << problems.front();

    // A folder of good content has nothing to say.
    EXPECT_TRUE(ContentCheck::run("Rooms").empty());
}

// The bake runs the check before any game exists.
TEST(ContentCheckTest, WorksWithoutAWorldAndLeavesNothingLoaded) {
    registerTestTypes();
    Resources::setRoot(KRAAKEL_SOURCE_DIR "/tests/engine/resources/content");
    ASSERT_FALSE(World::exists());
    EXPECT_TRUE(ContentCheck::run("Rooms").empty());
    EXPECT_EQ(ContentCheck::run("broken/UnknownKey.yaml").size(), 0u); // a folder, not a file
    EXPECT_EQ(ContentCheck::run("scenes/broken").size(), 1u);
    EXPECT_FALSE(World::exists());
    EXPECT_EQ(Resources::cachedCount(), 0u);
}

} // namespace
} // namespace engine::test
