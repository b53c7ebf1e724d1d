// The manufacturer variable as this build carries it: the device maker's own entry alone, or the
// full list of company names when the build compiled one in.
#include "ManufacturerTest.h"

namespace items_manufacturer_test {

using namespace itemtest;

TEST_F(ManufacturerTest, CompiledInList)
{
    const Entries entries = manufacturers();
#ifdef VANTOR_FULL_MANUFACTURER_LIST
    ASSERT_EQ(entries.size(), 117u);
    for (std::int32_t code = 1; code <= 113; ++code)
        EXPECT_EQ(entries[static_cast<std::size_t>(code - 1)].value, code);
#else
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries.front(), (Entry{17, "Kestrova", ""}));
#endif
}

}  // namespace items_manufacturer_test
