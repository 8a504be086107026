// Scripts are checked whole before anything runs: a bad line anywhere fails at once with its
// number; comments and blank lines are skipped; quotes keep a name with spaces in one word.
#include "Script.h"

#include <gtest/gtest.h>

using drive::ParseError;
using drive::parseScript;

TEST(Script, ABadLineFailsAtOnceWithItsNumber) {
    struct Case {
        const char* script;
        int badLine; // 0: the script is fine
    };
    const Case cases[] = {
        {"wait 1\n# a comment\n\nuntil EnterMenu 3\nbot on\nmonkey 2.5\ntap Play\nexpect Coins 100\nsee "
         "\"SKIP $200\"\n",
         0},
        {"get Coins\nexpect Coins\n", 2},    // expect wants a key and a value
        {"wait 1\nwiat 2\n", 2},             // unknown command
        {"wait 1\nwait\n", 2},               // too few words
        {"tap Play Now\n", 1},               // too many
        {"wait 1\nwait 2\nbot of\n", 3},     // bot is on or off
        {"down 0 0.5 middle\n", 1},          // coordinates are numbers
        {"until GameOver soon\n", 1},        // and so are seconds
        {"set RoundCount float 3\n", 1},     // the store takes int or text
        {"monkey 5\nwait 1\nup thumb\n", 3}, // finger ids are numbers
    };
    for (const Case& c : cases) {
        std::optional<ParseError> error;
        const auto script = parseScript(c.script, error);
        if (c.badLine == 0) {
            EXPECT_FALSE(error) << c.script << (error ? error->reason : "");
            EXPECT_FALSE(script.empty()) << c.script;
        } else {
            ASSERT_TRUE(error) << c.script;
            EXPECT_EQ(error->line, c.badLine) << c.script;
            EXPECT_TRUE(script.empty()) << "nothing runs of a bad script";
        }
    }
}

TEST(Script, QuotesKeepANameWithSpacesInOneWord) {
    std::optional<ParseError> error;
    const auto script = parseScript("# taps\ntap \"Play again\"\nwait 1 # then rest\n", error);
    ASSERT_FALSE(error);
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script[0].line, 2);
    EXPECT_EQ(script[0].words, std::vector<std::string>{"Play again"});
    EXPECT_EQ(script[1].words, std::vector<std::string>{"1"});
}
