// The manufacturer variable built with a made-up list of company names in place of the published
// one: codes 1 to 113 in ascending order (the file lists them unsorted), then the reserved codes.
#include "ManufacturerTest.h"

namespace manufacturers_fixture_list_test {

using namespace itemtest;

TEST_F(ManufacturerTest, FixtureList)
{
    const Entries entries = manufacturers();
    ASSERT_EQ(entries.size(), 117u);
    for (std::int32_t code = 1; code <= 113; ++code)
        EXPECT_EQ(entries[static_cast<std::size_t>(code - 1)].value, code);
    EXPECT_EQ(entries[0].description, "Kelby Messtechnik & Co.");
    EXPECT_EQ(entries[16], (Entry{17, "Kestrova", ""}));
    EXPECT_EQ(entries[4].description, "Esk Process Ltd.");
    EXPECT_EQ(entries[17].description, entries[4].description);
    EXPECT_EQ(entries[21].description, entries[4].description);
    EXPECT_EQ(entries[112].description, "Alder Systems Ltd.");
    EXPECT_EQ(entries[113].value, 250);
}

}  // namespace manufacturers_fixture_list_test
