// The bake redoes only what changed: a source, a file it read, the baker's version, or a missing
// output; and it removes what no source makes any more.

#include "BakeFixture.h"

#include <algorithm>

namespace {

// Bakes a scratch project, changes one thing, bakes again and reads from the summary what the
// second run did. In the summary, baked names sources relative to assets, and removed names
// outputs relative to resources. Where file times matter, ageEverything runs between the first
// bake and the change, so a file written afterwards is clearly newer. The recipe here has three
// variants and so bakes to Click-1.wav, Click-2.wav and Click-3.wav.
const char* ThreeClicks = R"(length: 0.05
variants: [{ pitch: 0 }, { pitch: 2 }, { pitch: 4 }]
parts:
  - tone: { wave: square, from: 1200, decay: 0.03 }
)";

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

class IncrementalBakeTest : public BakeFixture {};

TEST_F(IncrementalBakeTest, SourcesThatDidNotChangeAreNotBakedAgain) {
    write("Scenes/Menu.scene.yaml", "objects: []\n");
    write("Ingame/Click.sound.yaml", ThreeClicks);
    // Counts sources, not outputs: the sound alone writes three files.
    EXPECT_EQ(bakeOk().baked.size(), 2u);
    ageEverything();
    // The aged time is the evidence: rewriting the file would give it a fresh time even if its
    // bytes stayed the same.
    const auto before = timeOf("resources/Ingame/Click-2.wav");

    const auto again = bakeOk();
    EXPECT_TRUE(again.baked.empty());
    EXPECT_EQ(again.unchanged, 2);
    EXPECT_EQ(timeOf("resources/Ingame/Click-2.wav"), before);
}

TEST_F(IncrementalBakeTest, AChangedSourceIsBakedAgainAlone) {
    write("Scenes/Menu.scene.yaml", "objects: []\n");
    write("Texts/Tips.txt", "Smash!\n");
    bakeOk();
    ageEverything();

    // Written after the ageing, so it is newer than its output without waiting for the clock to
    // move on.
    write("Texts/Tips.txt", "Smash everything!\n");
    const auto again = bakeOk();
    EXPECT_EQ(again.baked, std::vector<std::string>{"Texts/Tips.txt"});
    EXPECT_EQ(read("resources/Texts/Tips.txt"), "Smash everything!\n");
}

TEST_F(IncrementalBakeTest, AMissingOutputOrAnOlderBakerVersionBakesAgain) {
    write("Ingame/Click.sound.yaml", ThreeClicks);
    write("Texts/Tips.txt", "Smash!\n");
    bakeOk();

    // One missing output of three is enough to bake the whole recipe again.
    std::filesystem::remove("resources/Ingame/Click-3.wav");
    EXPECT_EQ(bakeOk().baked, std::vector<std::string>{"Ingame/Click.sound.yaml"});
    EXPECT_TRUE(std::filesystem::exists("resources/Ingame/Click-3.wav"));

    // A state written by an older version of the text baker.
    const auto state = bake::stateFile("resources");
    std::string text = read(state);
    // Both strings are 12 characters long. When the text baker's version changes, this text must
    // follow: find would return npos and replace would throw.
    text.replace(text.find("baker text 1"), 12, "baker text 0");
    // The temporary stream closes at the end of the statement, so the state is on disk before the
    // next bake reads it.
    std::ofstream(state) << text;
    EXPECT_EQ(bakeOk().baked, std::vector<std::string>{"Texts/Tips.txt"});
}

TEST_F(IncrementalBakeTest, AChangedFileThatTheSourceReadsBakesItAgain) {
    // The copy lies beside assets, not in it, so it is a file the recipe reads and not a source
    // itself. The test needs the League Spartan font installed at this path.
    std::filesystem::copy_file("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf",
                               "Black.otf");
    // The font path is relative to the recipe's folder: from assets/Font, two steps up is the
    // scratch project's root.
    write("Font/Score.font.yaml", R"(font: { file: ../../Black.otf }
size: 20
characters: "0123456789"
bands: { silver: ["#FFFFFF"], gold: ["#FFC533"], epic: ["#E16BFF"] }
)");
    bakeOk();
    ageEverything();
    // Shows that ageing alone causes no bake, so the one below comes from the font file's new
    // time.
    EXPECT_TRUE(bakeOk().baked.empty());

    // Only the time changes, not the bytes, and that is enough for the recipe to be baked again.
    std::filesystem::last_write_time("Black.otf", std::filesystem::file_time_type::clock::now());
    EXPECT_EQ(bakeOk().baked, std::vector<std::string>{"Font/Score.font.yaml"});
}

TEST_F(IncrementalBakeTest, OutputsOfADeletedSourceAreRemovedWithTheirEmptyFolder) {
    write("Ingame/Click.sound.yaml", ThreeClicks);
    write("Texts/Tips.txt", "Smash!\n");
    bakeOk();

    std::filesystem::remove("assets/Ingame/Click.sound.yaml");
    const auto again = bakeOk();
    EXPECT_EQ(again.removed.size(), 3u);
    EXPECT_TRUE(contains(again.removed, "Ingame/Click-1.wav"));
    // The sound was the only source in that folder, so removing its three files leaves the folder
    // empty and it goes too.
    EXPECT_FALSE(std::filesystem::exists("resources/Ingame"));
    EXPECT_TRUE(std::filesystem::exists("resources/Texts/Tips.txt"));
}

TEST_F(IncrementalBakeTest, AVariantDroppedFromARecipeLosesItsFile) {
    write("Ingame/Click.sound.yaml", ThreeClicks);
    bakeOk();
    ageEverything();

    write("Ingame/Click.sound.yaml", R"(length: 0.05
variants: [{ pitch: 0 }, { pitch: 2 }]
parts: [{ tone: { wave: square, from: 1200, decay: 0.03 } }]
)");
    const auto again = bakeOk();
    // Going from three variants to two orphans only the third file; the other two keep their
    // names.
    EXPECT_EQ(again.removed, std::vector<std::string>{"Ingame/Click-3.wav"});
    EXPECT_TRUE(std::filesystem::exists("resources/Ingame/Click-2.wav"));
}

TEST_F(IncrementalBakeTest, AFailedBakeKeepsTheLastGoodOutputsUntilItIsFixed) {
    write("Texts/Tips.txt", "Smash!\n");
    write("Ingame/Click.sound.yaml", ThreeClicks);
    bakeOk();
    ageEverything();

    write("Ingame/Click.sound.yaml", "length: 0.05\nvariants: [{ pitch: 0 }]\nparts: [{ drum: {} }]\n");
    // Uses runBake because bakeOk would turn the expected error into a test failure.
    auto broken = runBake();
    EXPECT_FALSE(broken.ok());
    EXPECT_TRUE(std::filesystem::exists("resources/Ingame/Click-1.wav"));
    // Still broken, still reported: a failure is never taken for a finished bake.
    EXPECT_FALSE(runBake().ok());

    write("Ingame/Click.sound.yaml", ThreeClicks);
    // The text is the same as at the last good bake, yet the source is baked again, because a
    // failed bake came between.
    EXPECT_EQ(bakeOk().baked, std::vector<std::string>{"Ingame/Click.sound.yaml"});
}

TEST_F(IncrementalBakeTest, TheContentCheckRunsOnTheResourcesAndFailsTheBakeWithItsOutput) {
    write("Texts/Tips.txt", "Smash!\n");
    // runBake without an argument passes an empty check command.
    EXPECT_FALSE(runBake().checked) << "no checker: the check is skipped";

    // ls lists the resources folder it is given and succeeds.
    const auto passed = runBake({"ls"});
    EXPECT_TRUE(passed.ok());
    EXPECT_TRUE(passed.checked);

    // The resources folder is added to the given command, so ls gets two folders, cannot find the
    // first and fails. It names that folder in its complaint, which is what the last expectation
    // looks for.
    const auto failed = runBake({"ls", "no-such-folder"});
    ASSERT_EQ(failed.errors.size(), 1u);
    EXPECT_NE(failed.errors[0].find("content check failed"), std::string::npos) << failed.errors[0];
    EXPECT_NE(failed.errors[0].find("no-such-folder"), std::string::npos) << failed.errors[0];
}

} // namespace
