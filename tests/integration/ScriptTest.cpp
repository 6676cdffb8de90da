#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Script.h"

namespace {

// Lines of nothing but whitespace of any kind are skipped, and so never reach the command
// reader with no word in them.
TEST(ScriptTest, LinesOfAnyWhitespaceAreBlank) {
    for (const std::string blank : {"\f", "\v", " \t\r", "\f\v \t", "\v# note"}) {
        std::vector<ScriptCommand> commands;
        std::string error;
        ASSERT_TRUE(parseScript(blank + "\nwait 1\n" + blank, commands, error))
            << testing::PrintToString(blank) << ": " << error;
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].line, 2);
    }
}

TEST(ScriptTest, WhitespaceOfAnyKindSeparatesAndEndsArguments) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(parseScript("tap\f0.5\v0.25\nshot a b.png\f\v\r\n", commands, error)) << error;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].numbers, (std::vector<double>{0.5, 0.25}));
    EXPECT_EQ(commands[1].text, "a b.png");
}

}  // namespace
