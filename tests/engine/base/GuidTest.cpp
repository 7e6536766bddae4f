/*
 * Checks that generated GUID texts are well formed and distinct, and which spellings IsGuid
 * accepts.
 */
#include "engine/base/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

TEST(GuidTest, NewGuidsAreVersionFourTextsAndDiffer) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = Guid::NewGuid();
        ASSERT_EQ(guid.size(), 36u);
        EXPECT_TRUE(Guid::IsGuid(guid)) << guid;
        // Index 14 opens the third group and holds the version digit. Index 19 opens the fourth,
        // whose top two bits are the variant 10, leaving 8, 9, a or b.
        EXPECT_EQ(guid[14], '4') << guid;
        EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(GuidTest, IsGuidReadsTheStandardFormOnly) {
    struct Case {
        const char* text;
        bool guid;
    };
    // Upper case and surrounding braces are accepted; missing dashes, a non-hex digit or another
    // separator are not.
    for (const Case& c :
         {Case{"3F2B8C1E-9A4D-4C7E-B1F0-5D6E7A8B9C0D", true},
          Case{"{3f2b8c1e-9a4d-4c7e-b1f0-5d6e7a8b9c0d}", true}, Case{"", false},
          Case{"not-a-guid", false}, Case{"3f2b8c1e9a4d4c7eb1f05d6e7a8b9c0d", false},
          Case{"3f2b8c1e-9a4d-4c7e-b1f0-5d6e7a8b9c0g", false},
          Case{"3f2b8c1e-9a4d-4c7e-b1f0_5d6e7a8b9c0d", false}})
        EXPECT_EQ(Guid::IsGuid(c.text), c.guid) << c.text;
}

}  // namespace
}  // namespace engine
