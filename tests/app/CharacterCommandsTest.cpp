// The headless `characters` command on the shipped game: each family member with what it does,
// where its graph is and where it walks to.
#include <gtest/gtest.h>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptCommand.h"
#include "tests/app/HeadlessRunFixture.h"

namespace {

class CharacterCommandsTest : public lumora::testing::HeadlessRunFixture {
protected:
    CharacterCommandsTest() : HeadlessRunFixture("charactercommands") {}
};

TEST(CharacterCommandParse, CharactersTakesNoArguments) {
    EXPECT_TRUE(lumora::ScriptCommands::Parse("characters").command);
    const lumora::ParsedLine parsed = lumora::ScriptCommands::Parse("characters all");
    EXPECT_FALSE(parsed.command);
    EXPECT_EQ(parsed.error, "characters takes no arguments");
}

TEST_F(CharacterCommandsTest, TheFatherAndTheSisterAreListedWithTheirActivityNodeAndDestination) {
    const lumora::RunResult result = Run("seconds 3\ncharacters\n");
    ASSERT_TRUE(result.started) << output;
    EXPECT_TRUE(Printed("characters: ")) << output;
    EXPECT_TRUE(Printed("Father activity None, node ")) << output;
    EXPECT_TRUE(Printed("Sister activity None, node ")) << output;
    EXPECT_TRUE(Printed(", destination ")) << output;
}

}  // namespace
