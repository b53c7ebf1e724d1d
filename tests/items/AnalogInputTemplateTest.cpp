// The two analog input blocks as one template: the instance records name the right items, and every
// member's callback makes the same calls in both blocks, item for item and text for text, except
// where the blocks differ (block number, titles, labels, page access, channel).
#include "ItemTest.h"

#include "AnalogInputInstance.h"

#include <algorithm>
#include <string>
#include <vector>

namespace items_analog_input_template_test {

using namespace itemtest;
using analog_input::AnalogInputInstance;
using analog_input::kFunc1;
using analog_input::kFunc5;

struct Member {
    std::string name1, name5;   // the member's item name in each block
    std::int32_t id1, id5;      // the ids the records give
};

std::vector<Member> members()
{
    std::vector<Member> out;
#define MEMBER(before, after)                                                  \
    out.push_back({#before "func1" #after, #before "func5" #after,             \
                   kFunc1.before##funcN##after, kFunc5.before##funcN##after});
    ANALOG_INPUT_MEMBERS(MEMBER)
#undef MEMBER
    out.push_back({"function_block_1", "function_block_5", kFunc1.function_block, kFunc5.function_block});
    out.push_back({"AI_1_OUT_SCALE_UNIT", "AI_5_OUT_SCALE_UNIT", kFunc1.AI_N_OUT_SCALE_UNIT, kFunc5.AI_N_OUT_SCALE_UNIT});
    out.push_back({"dummy_2bytes_value", "dummy_2bytes_value5", kFunc1.dummy_2bytes_value, kFunc5.dummy_2bytes_value});
    out.push_back({"dummy_1byte_value", "dummy_1byte_value5", kFunc1.dummy_1byte_value, kFunc5.dummy_1byte_value});
    out.push_back({"dummy_float_value", "dummy_float_value5", kFunc1.dummy_float_value, kFunc5.dummy_float_value});
    return out;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to)
{
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

class AnalogInputTemplateTest : public ItemTest {
protected:
    // The journal of a member's callback on a fresh object, without the access calls (which the
    // blocks make at different places) and, for the first block, in the second block's names and texts.
    Calls journal(std::int32_t id, bool first)
    {
        run(id, calc.callback(id));
        Calls out;
        for (std::string call : calls) {
            if (call.rfind("CDDMenu::putAccess", 0) == 0)
                continue;
            if (first) {
                replaceAll(call, "func1", "func5");
                replaceAll(call, "function_block_1", "function_block_5");
                replaceAll(call, "AI_1_", "AI_5_");
                for (const char* dummy : {"dummy_2bytes_value", "dummy_1byte_value", "dummy_float_value"})
                    if (call.find(std::string(dummy) + "5") == std::string::npos)
                        replaceAll(call, dummy, std::string(dummy) + "5");
                replaceAll(call, kFunc1.title, kFunc5.title);
                replaceAll(call, kFunc1.outValueLabel, kFunc5.outValueLabel);
                replaceAll(call, kFunc1.tabLabel, kFunc5.tabLabel);
            }
            out.push_back(call);
        }
        return out;
    }
};

TEST_F(AnalogInputTemplateTest, RecordsNameEachBlocksOwnItems)
{
    for (const Member& m : members()) {
        ASSERT_NE(calc.definition(m.id1), nullptr) << m.name1;
        ASSERT_NE(calc.definition(m.id5), nullptr) << m.name5;
        EXPECT_EQ(calc.definition(m.id1)->name(), m.name1);
        EXPECT_EQ(calc.definition(m.id5)->name(), m.name5);
    }
    EXPECT_EQ(kFunc1.blockNumber, 1);
    EXPECT_EQ(kFunc5.blockNumber, 5);
    EXPECT_EQ(calc.definition(analog_input::kSetStatusLimitMethod)->name(), "method_set_status_limit_1");
}

// Every member makes the same calls in both blocks, but for the block's own items and texts; the channel is the one member whose calls differ beyond that.
TEST_F(AnalogInputTemplateTest, TwinsMakeTheSameCalls)
{
    // Current values that lead every condition the same way in both blocks.
    for (const char* tag : {"func1", "func5"}) {
        host.values[std::string(tag) + "_AI_target_mode"] = CDDCommonVariant(16);
        host.values[std::string(tag) + "_AI_out_decimal_point"] = CDDCommonVariant(3);
        host.values[std::string(tag) + "_AI_out_status_quality"] = CDDCommonVariant(32);
    }
    int compared = 0;
    for (const Member& m : members()) {
        // The channel differs; the block objects carry their numbers; the output units, range values
        // and diagnosis pages belong to other groups of items.
        const std::int32_t apart[] = {kFunc1.funcN_AI_channel, kFunc1.function_block, kFunc1.funcN_AI_out_unit,
                                      kFunc1.funcN_AI_pv_lower_range_value, kFunc1.funcN_AI_pv_upper_range_value,
                                      kFunc1.funcN_AI_out_lower_range_value, kFunc1.funcN_AI_out_upper_range_value,
                                      kFunc1.Page_diagnosis_funcN};
        if (std::ranges::count(apart, m.id1))
            continue;
        SCOPED_TRACE(m.name1);
        const Calls first = journal(m.id1, true);
        const Calls second = journal(m.id5, false);
        EXPECT_EQ(first, second);
        // No call of the second block names an item of the first.
        for (const std::string& call : second)
            EXPECT_EQ(call.find("func1"), std::string::npos) << call;
        ++compared;
    }
    // 70 variables (the three placeholders among them), the unit relation, 3 collections, 31 menus,
    // 49 commands and the method, but for the channel and the diagnosis page.
    EXPECT_EQ(compared, 153);
}

}  // namespace items_analog_input_template_test
