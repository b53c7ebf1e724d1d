// The totalizer blocks' commands: block, relative index, operation and data items with their
// masks, in all three blocks, and agreement with the item sets the build hands over.
#include "ItemTest.h"

#include "TotalizerInstance.h"

#include <string>

namespace items_totalizer_commands_test {

using namespace itemtest;
using totalizer::TotalizerInstance;

class TotalizerCommandsTest : public ItemTest {};

// One totalizer parameter at relative index index. Its commands and variables are given as
// first-block items, and each block's of or late turns them into that block's items.
struct Parameter {
    int index;
    std::int32_t read, write;   // the first block's commands; 0 where there is none
    std::vector<std::int32_t> variables;   // the first block's variables
    bool late = false;                     // the variables are late items (+6 per block)
};

// There are 25 parameters, with index 9 absent, and 17 of them have a write command. That gives 25
// + 17 = 42 commands per block, the ids 887 to 928 with none skipped. The late variables run from
// 1773 to 1778 in falling order as the index rises.
const Parameter kParameters[] = {
    {0, 887, 0, {827, 828, 829, 830, 831, 832, 833, 834, 835, 836, 837, 838}},
    {1, 888, 0, {839}},
    {2, 889, 890, {840}},
    {3, 891, 892, {841}},
    {4, 893, 894, {842}},
    {5, 895, 896, {843}},
    {6, 897, 0, {844, 845, 846}},
    {7, 898, 0, {847, 848, 849, 850}},
    {8, 899, 900, {851, 852, 853, 854}},
    {10, 901, 902, {855, 856, 857}},
    {11, 903, 904, {858}},
    {12, 905, 906, {1773}, true},
    {13, 907, 908, {859}},
    {14, 909, 910, {860}},
    {15, 911, 912, {861}},
    {16, 913, 914, {862}},
    {17, 915, 916, {1778}, true},
    {18, 917, 918, {1777}, true},
    {19, 919, 920, {1776}, true},
    {20, 921, 922, {1775}, true},
    {21, 923, 924, {1774}, true},
    {22, 925, 0, {863, 864, 865, 866, 867}},
    {23, 926, 0, {868, 869, 870, 871, 872}},
    {24, 927, 0, {873, 874, 875, 876, 877}},
    {25, 928, 0, {878, 879, 880, 881, 882}},
};

// For each of the three blocks and each command, checks the block, the relative index, the
// operation and the data items with masks. It also checks that only the object store and the block
// are fetched.
TEST_F(TotalizerCommandsTest, EveryCommandOfEveryBlockAddressesItsParameter)
{
    int commands = 0;
    for (const TotalizerInstance* tot : {&totalizer::kFunc2, &totalizer::kFunc3, &totalizer::kFunc4}) {
        for (const Parameter& p : kParameters) {
            DataItems expected;
            for (std::int32_t v : p.variables) {
                // 856 and 857, the last two variables of index 10, get masks 252 and 3; every
                // other variable gets mask 0.
                const std::uint32_t mask = v == 856 ? 252u : v == 857 ? 3u : 0u;
                expected.push_back({p.late ? tot->late(v) : tot->of(v), mask});
            }
            // A zero means the parameter has no such command and is skipped, so a read-only
            // parameter yields one command per block.
            for (const std::int32_t tot1Command : {p.read, p.write}) {
                if (!tot1Command)
                    continue;
                const std::int32_t id = tot->of(tot1Command);
                const std::string name = calc.definition(id)->name();
                SCOPED_TRACE(name);
                auto obj = run(id, calc.callback(id));
                const CDDCommand& c = command(obj);
                ASSERT_NE(c.block(), nullptr);
                ASSERT_NE(c.index(), nullptr);
                EXPECT_EQ(c.index()->value(), p.index);
                // The operation is decided by which field the command id came from.
                EXPECT_EQ(c.operation(), tot1Command == p.read ? OPERATION_READ : OPERATION_WRITE);
                EXPECT_EQ(dataItemsOf(c), expected);
                expectTheBuildsItemSets(c, name);
                // The only host calls allowed are getting the object store and fetching this block
                // by name.
                EXPECT_EQ(hostCalls(), (Calls{"IAttributeCalcHost::getObjectStore()",
                                              "IObjectStore::getBlock(" + calc.definition(tot->block)->name() + ")"}));
                ++commands;
            }
        }
    }
    // 42 commands per block across three blocks.
    EXPECT_EQ(commands, 3 * 42);
}

// The total commands of the func3 read and the func4 write carry three items each, with masks 0,
// 252 and 3 in that order.
TEST_F(TotalizerCommandsTest, StatusBytesSplitBetweenQualityAndLimit)
{
    auto read = run(ITEM(read_func3_TOT_total));
    EXPECT_EQ(dataItemsOf(command(read)), (DataItems{{981, 0}, {982, 252}, {983, 3}}));
    auto write = run(ITEM(write_func4_TOT_total));
    EXPECT_EQ(dataItemsOf(command(write)), (DataItems{{1107, 0}, {1108, 252}, {1109, 3}}));
}

// The channel write carries only item 1785, func4_TOT_channel, with mask 0.
TEST_F(TotalizerCommandsTest, ChannelCommandsCarryTheChannelNotItsSelection)
{
    auto obj = run(ITEM(write_func4_TOT_channel));
    EXPECT_EQ(dataItemsOf(command(obj)), (DataItems{{1785, 0}}));
    EXPECT_EQ(calc.definition(1785)->name(), "func4_TOT_channel");
}

}  // namespace items_totalizer_commands_test
