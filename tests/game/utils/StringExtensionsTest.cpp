/*
 * Checks two kinds of string helper: GetPrefix and GetContent cut a name in two at an underscore,
 * and ToEnum and IsEnum match text against the member names of an enum. None of them reports an
 * error; bad input gives an empty string, a fallback member or false.
 */
#include "game/utilities/StringExtensions.h"

#include <gtest/gtest.h>

#include "game/data/PlantType.h"
#include "game/data/SkinType.h"

namespace game {
namespace {

struct SplitCase {
    const char* value;
    const char* prefix;
    const char* content;
};

class StringExtensionsSplitTest : public ::testing::TestWithParam<SplitCase> {};

// Only the first underscore cuts, so "a_b_c" gives "a" and "b_c". With no underscore both halves
// are empty, so the whole text is not returned as either one.
TEST_P(StringExtensionsSplitTest, SplitsAtTheFirstUnderscore) {
    EXPECT_EQ(StringExtensions::GetPrefix(GetParam().value), GetParam().prefix);
    EXPECT_EQ(StringExtensions::GetContent(GetParam().value), GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(Table, StringExtensionsSplitTest,
                         ::testing::Values(SplitCase{"Popup_Setting", "Popup", "Setting"},
                                           SplitCase{"PopupSetting", "", ""}, SplitCase{"", "", ""},
                                           SplitCase{"a_b_c", "a", "b_c"},
                                           SplitCase{"_lead", "", "lead"},
                                           SplitCase{"trail_", "trail", ""}));

// Spaces around the name are ignored, and digits are not read as a member's number, so "3" is just
// an unknown name. For SkinType an unknown name looks the same as a real "Shirt"; IsEnum can tell
// them apart.
TEST(StringExtensionsTest, ToEnumIgnoresCaseAndGivesNoneForUnknownNames) {
    EXPECT_EQ(StringExtensions::ToEnum<PlantType>("Carrot"), PlantType::Carrot);
    EXPECT_EQ(StringExtensions::ToEnum<PlantType>("tULIP"), PlantType::Tulip);
    EXPECT_EQ(StringExtensions::ToEnum<PlantType>(" Rose "), PlantType::Rose);
    EXPECT_EQ(StringExtensions::ToEnum<PlantType>("Oak"), PlantType::None);
    EXPECT_EQ(StringExtensions::ToEnum<PlantType>("3"), PlantType::None);
    // Without a None member, an unknown name gives the zero value.
    EXPECT_EQ(StringExtensions::ToEnum<SkinType>("Hat"), SkinType::Shirt);
}

// "None" is a member, yet it counts as no value. The rule goes by that name and not by zero, since
// Shirt is the zero value of SkinType and passes.
TEST(StringExtensionsTest, IsEnumOnlyForMembersOtherThanNone) {
    EXPECT_TRUE(StringExtensions::IsEnum<PlantType>("pumpkin"));
    EXPECT_FALSE(StringExtensions::IsEnum<PlantType>("None"));
    EXPECT_FALSE(StringExtensions::IsEnum<PlantType>("Oak"));
    EXPECT_FALSE(StringExtensions::IsEnum<PlantType>(""));
    EXPECT_TRUE(StringExtensions::IsEnum<SkinType>("Shirt"));
}

}  // namespace
}  // namespace game
