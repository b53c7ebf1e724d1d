// The three totalizer blocks are one template: every member's callback of the second and third
// block makes the calls of its twin in the first (and the third those of its twin in the second),
// naming the items of its own block, and differs only where the blocks are said to differ.
#include "ItemTest.h"

#include "TotalizerInstance.h"

#include <regex>
#include <string>

namespace items_totalizer_template_test {

using namespace itemtest;
using totalizer::TotalizerInstance;

class TotalizerTemplateTest : public ItemTest {
protected:
    // The journal of the item's callback, with the instance's names written as the first block's
    // (or, with `to` "3", as the second block's).
    Calls journal(std::int32_t id, const std::string& from, const std::string& to)
    {
        run(id, calc.callback(id));
        Calls out;
        for (const auto& call : calls) {
            std::string mapped = std::regex_replace(call, std::regex("func" + from), "func" + to);
            mapped = std::regex_replace(mapped, std::regex("function_block_" + from), "function_block_" + to);
            out.push_back(mapped);
        }
        return out;
    }

    // Every call of the twins is the same once names are mapped, except the listed ones.
    void expectTwins(std::int32_t id, std::int32_t twin, const std::string& from, const std::string& to,
                     const Calls& differences = {})
    {
        SCOPED_TRACE(calc.definition(twin)->name() + " against " + calc.definition(id)->name());
        const Calls expected = journal(id, to, to);
        const Calls actual = journal(twin, from, to);
        ASSERT_EQ(actual.size(), expected.size());
        Calls found;
        for (std::size_t i = 0; i < actual.size(); ++i)
            if (actual[i] != expected[i])
                found.push_back(actual[i]);
        EXPECT_EQ(found, differences);
    }
};

TEST_F(TotalizerTemplateTest, InstanceRecordsFollowTheIdRules)
{
    const TotalizerInstance* instances[] = {&totalizer::kFunc2, &totalizer::kFunc3, &totalizer::kFunc4};
    for (int k = 0; k < 3; ++k) {
        const TotalizerInstance& tot = *instances[k];
        EXPECT_EQ(tot.number, k + 1);
        EXPECT_EQ(tot.block, item::function_block_2 + k);
        EXPECT_EQ(tot.of(item::func2_TOT_blk_reserve), 827 + 126 * k);
        EXPECT_EQ(tot.of(item::func2_tot_unit_relation), 886 + 126 * k);
        EXPECT_EQ(tot.of(item::read_func2_TOT_lo_lo_alm), 928 + 126 * k);
        EXPECT_EQ(tot.late(item::func2_TOT_channel), 1773 + 6 * k);
        EXPECT_EQ(tot.late(item::func2_TOT_alarm_hys), 1778 + 6 * k);
        EXPECT_EQ(tot.channelNew, 1693 + 2 * k);
    }
    // The third block's items outside the template are the second block's plus 126.
    const TotalizerInstance& b = totalizer::kFunc3;
    const TotalizerInstance& c = totalizer::kFunc4;
    const std::int32_t second[] = {b.collection, b.shortCollection, b.blankCollection, b.valOutDisplay,
                                   b.onlineWindowMAlarm, b.pageAlarmOverview, b.pageAlarmHiHi, b.pageAlarmHi,
                                   b.pageAlarmLo, b.pageAlarmLoLo, b.pageAlarmSum, b.pageReset, b.resetMethod,
                                   b.presetMethod, b.pageDisplay, b.groupDisplay, b.valDisplay, b.groupDisplayOut,
                                   b.groupDisplayIn, b.pageSimulationOutput, b.groupSimulateOutput, b.tabM,
                                   b.tabBatchInfo, b.tabLimits};
    const std::int32_t third[] = {c.collection, c.shortCollection, c.blankCollection, c.valOutDisplay,
                                  c.onlineWindowMAlarm, c.pageAlarmOverview, c.pageAlarmHiHi, c.pageAlarmHi,
                                  c.pageAlarmLo, c.pageAlarmLoLo, c.pageAlarmSum, c.pageReset, c.resetMethod,
                                  c.presetMethod, c.pageDisplay, c.groupDisplay, c.valDisplay, c.groupDisplayOut,
                                  c.groupDisplayIn, c.pageSimulationOutput, c.groupSimulateOutput, c.tabM,
                                  c.tabBatchInfo, c.tabLimits};
    for (std::size_t i = 0; i < std::size(second); ++i)
        EXPECT_EQ(third[i], second[i] + 126) << i;
    EXPECT_EQ(b.collection, 929);
    EXPECT_EQ(b.tabLimits, 952);
}

// With no current values, then with the values that open the conditional branches.
TEST_F(TotalizerTemplateTest, TemplateMembersOfTheOtherBlocksMakeTheFirstBlocksCalls)
{
    for (const bool branches : {false, true}) {
        host.values.clear();
        if (branches) {
            for (const char* block : {"func2", "func3", "func4"}) {
                host.values[std::string(block) + "_TOT_target_mode"] = CDDCommonVariant(16);
                host.values[std::string(block) + "_TOT_total_status_quality"] = CDDCommonVariant(48);
                host.values[std::string(block) + "_TOT_channel_new"] = CDDCommonVariant(0);
            }
        }
        for (std::int32_t id = item::func2_TOT_blk_reserve; id <= item::func2_tot_unit_relation; ++id) {
            if (!calc.callback(id))
                continue;   // members built elsewhere
            Calls differences2, differences3;
            if (id == item::func2_TOT_total_value) {
                differences2 = {"CDDVariable::putLabel(\"Totalizer 2 Output Value|de|Summenz\xE4hler 2 Ausgangswert\")"};
                differences3 = {"CDDVariable::putLabel(\"Totalizer 3 Output Value|de|Summenz\xE4hler 3 Ausgangswert\")"};
            }
            expectTwins(id, totalizer::kFunc3.of(id), "3", "2", differences2);
            expectTwins(id, totalizer::kFunc4.of(id), "4", "2", differences3);
        }
    }
}

// The third block's collections, menus and commands are the second block's, 126 further on, with
// the late items 6 further on and the block's own title.
TEST_F(TotalizerTemplateTest, ThirdBlockItemsMakeTheSecondBlocksCalls)
{
    for (const char* collection : {"func3_blank", "func3_short", "func4_blank", "func4_short"})
        host.collections[collection] = {{"alarm_sum", *calc.definition(item::func2_TOT_batch_id), "d"}};
    for (std::int32_t id = item::func3; id <= item::read_func3_TOT_lo_lo_alm; ++id) {
        if (id >= item::func3_TOT_blk_reserve && id <= item::func3_tot_unit_relation)
            continue;   // the template members, above
        if (calc.definition(id)->getKind() == OBJ_METHOD)
            continue;
        Calls differences;
        for (const auto& call : journal(id, "3", "3"))
            if (call.find("Totalizer 2  |de|Summenz\xE4hler 2") != std::string::npos)
                differences.push_back(std::regex_replace(call, std::regex("2"), "3"));
        expectTwins(id, id + 126, "4", "3", differences);
    }
}

// The first block's commands are the second block's less 126, the late items 6 lower.
TEST_F(TotalizerTemplateTest, FirstBlockCommandsMakeTheSecondBlocksCalls)
{
    for (std::int32_t id = item::read_func2_TOT_blk; id <= item::read_func2_TOT_lo_lo_alm; ++id)
        expectTwins(id, id + 126, "3", "2");
}

TEST_F(TotalizerTemplateTest, EveryTemplateMemberHasItsCallbackInEveryBlock)
{
    for (std::int32_t id = item::func2_TOT_blk_reserve; id <= item::func2_tot_unit_relation; ++id)
        for (const TotalizerInstance* tot : {&totalizer::kFunc2, &totalizer::kFunc3, &totalizer::kFunc4})
            EXPECT_NE(calc.callback(tot->of(id)), nullptr) << calc.definition(tot->of(id))->name();
}

}  // namespace items_totalizer_template_test
