// The drive tool's output lines: keys in the order added, texts escaped so any label reads back,
// numbers without noise, and lists of texts and of objects.
#include "JsonLine.h"

#include <gtest/gtest.h>

using drive::JsonLine;

TEST(JsonLine, KeysKeepTheirOrderAndTextsAreEscaped) {
    JsonLine entry;
    entry.add("text", "SCORE\n\"x2\"\\").add("x", 0.25).add("n", 3).add("on", true).addNull("value");
    EXPECT_EQ(entry.str(), R"({"text":"SCORE\n\"x2\"\\","x":0.25,"n":3,"on":true,"value":null})");

    JsonLine l;
    l.add("t", 1.5).add("texts", std::vector<JsonLine>{entry, JsonLine().add("text", "GO")});
    l.add("buttons", std::vector<std::string>{"Play", "Tab Shop"});
    EXPECT_EQ(l.str(),
              R"({"t":1.5,"texts":[)" + entry.str() + R"(,{"text":"GO"}],"buttons":["Play","Tab Shop"]})");
    EXPECT_EQ(JsonLine().add("empty", std::vector<JsonLine>{}).str(), R"({"empty":[]})");
    EXPECT_EQ(JsonLine().add("bell", std::string_view("\a")).str(), R"({"bell":"\u0007"})");
}
