// The model build: every item handed to the store in builder order with its definition, type and
// class flags; then the request and reply item sets of every command and the dependent item set of
// every variable, in their fixed order.
#include "AttributeCalculation.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace catalogue_build_test {

using Names = std::vector<std::string>;

// Each test gets a model built once against a RecordingHost. The host keeps the objects, item sets
// and dependent sets handed to it, and the fixture keeps the journal of every call the build made.
class BuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        // The scope records calls only while it lives, so the build runs inside it and the journal
        // is copied out before SetUp returns and the scope ends.
        JournalScope scope;
        calc.buildModel();
        journal = scope.journal;
    }

    // The calls of the journal whose call name is one of `calls`, as "call(args)".
    Names callsOf(std::initializer_list<std::string> calls) const
    {
        // Keeps journal order and matches call names exactly; an entry with call
        // IObjectStore::putObject and args phys_measid becomes
        // IObjectStore::putObject(phys_measid).
        Names out;
        for (const auto& e : journal.entries)
            if (std::find(calls.begin(), calls.end(), e.call) != calls.end())
                out.push_back(e.call + "(" + e.args + ")");
        return out;
    }

    const RecordingHost::SetPut& replyOf(const std::string& command) const
    {
        // The result of the search is dereferenced, so the command must be among the recorded
        // replies; with repeats the first match is returned, and requestOf below keeps the same
        // rule for requests.
        return *std::find_if(host.replies.begin(), host.replies.end(),
                             [&](const auto& p) { return p.command == command; });
    }
    const RecordingHost::SetPut& requestOf(const std::string& command) const
    {
        return *std::find_if(host.requests.begin(), host.requests.end(),
                             [&](const auto& p) { return p.command == command; });
    }

    // Collects what the build hands over: the objects, the request and reply sets and the
    // dependent sets.
    RecordingHost host;
    CAttributeCalculation calc;
    // A copy taken in SetUp, so it holds the build's calls only.
    DDJournal journal;
};

TEST_F(BuildTest, ObjectsArriveKindByKindInAscendingIdOneStoreCallEach)
{
    // The runs below add up to this total: 7 + 797 + 601 + 647 + 95 + 16 + 17 = 2180.
    ASSERT_EQ(host.objects.size(), 2180u);
    EXPECT_EQ(host.objects.front()->getcDefinition()->name(), "transducer_block_1");
    EXPECT_EQ(host.objects.back()->getcDefinition()->name(), "TB_UNIT_temperature");

    // Builder order: each kind with its object count, every kind finishing before the next one
    // starts.
    const std::pair<enumDDObjectKind, std::size_t> runs[] = {
        {OBJ_BLOCK, 7}, {OBJ_VARIABLE, 797}, {OBJ_COMMAND, 601}, {OBJ_MENU, 647},
        {OBJ_METHOD, 95}, {OBJ_COLLECTION, 16}, {OBJ_UNIT, 17}};
    // Counts across all kinds, so each run starts at the index where the previous one ended, e.g.
    // variables at 7 and commands at 804.
    std::size_t at = 0;
    for (const auto& [kind, count] : runs) {
        for (std::size_t i = 0; i < count; ++i, ++at) {
            const CDDObject& object = *host.objects[at];
            ASSERT_EQ(object.objectKind(), kind) << at;
            ASSERT_EQ(object.getcDefinition()->getKind(), kind) << at;
            // IDs rise only within a run; the first object of each kind is not compared with the
            // last object of the kind before.
            if (i > 0) {
                ASSERT_LT(host.objects[at - 1]->getcDefinition()->getID(), object.getcDefinition()->getID());
            }
        }
    }
    Names blocks;
    for (std::size_t i = 0; i < 7; ++i)
        blocks.push_back(host.objects[i]->getcDefinition()->name());
    EXPECT_EQ(blocks, (Names{"transducer_block_1", "physical_block", "function_block_1", "function_block_2",
                             "function_block_3", "function_block_4", "function_block_5"}));
    // The cast holds because the run check made the first object a block.
    EXPECT_EQ(static_cast<CDDBlock&>(*host.objects[0]).blockKind(), BLOCK_KIND_STANDARD);

    // getObjectStore and putObject alternate through the item builders.
    Names calls = callsOf({"IAttributeCalcHost::getObjectStore", "IObjectStore::putObject"});
    // Steps in pairs: every putObject is preceded by its own getObjectStore, so 2180 objects give
    // 4360 filtered calls; rfind at position 0 tests only the prefix.
    for (std::size_t i = 0; i < 2 * 2180; i += 2) {
        ASSERT_EQ(calls[i], "IAttributeCalcHost::getObjectStore()");
        ASSERT_EQ(calls[i + 1].rfind("IObjectStore::putObject(", 0), 0u);
    }
}

TEST_F(BuildTest, VariablesGetTheirBuildTypeAndAllNineteenFlags)
{
    // trans1_calibration_factor (90): type 0, flags word 0x4000.
    Names expected{"CDDType::CDDType(0)", "CDDVariable::setTypeInfo(0)"};
    // Flag i is true when bit i of the flags word is set: 0x4000 is 1 << 14, so only flag 14 is
    // true among flags 0 to 18.
    for (int flag = 0; flag < 19; ++flag)
        expected.push_back("CDDVariableClass::putClassInfo(" + std::to_string(flag) + (flag == 14 ? ", true)" : ", false)"));
    expected.push_back("IAttributeCalcHost::getObjectStore()");
    expected.push_back("IObjectStore::putObject(trans1_calibration_factor)");
    Names all = journal.calls();
    // The sequence is found by the putObject of the variable built just before, so it begins with
    // the type calls and ends with the variable's own store call.
    auto start = std::find(all.begin(), all.end(), "IObjectStore::putObject(trans1_disabled_state_alarm_sum)");
    ASSERT_NE(start, all.end());
    // The long cast gives the iterator offset a signed type.
    EXPECT_EQ(Names(start + 1, start + 1 + static_cast<long>(expected.size())), expected);

    struct Case {
        std::int32_t id;
        enumDDVariableType code;
        std::vector<int> flags;
    };
    // setFlags lists the set flag indices in ascending order, so 0x8200 reads as bits 9 and 15 and
    // 0x204 as bits 2 and 9.
    const Case cases[] = {
        {1, TYPE_INTEGER, {14}},          // the first variable
        {2179, TYPE_INTEGER, {12}},       // the last
        {719, TYPE_FLOAT, {9, 15}},       // 0x8200
        {2138, TYPE_FLOAT, {2, 9}},       // the one 0x204
        {2140, TYPE_FLOAT, {2}},          // the one 0x4
        {1687, TYPE_ENUMERATED, {10}},    // 0x400
        {840, TYPE_UNSIGNED, {14}},       // built as unsigned, its callback attaches a string type
        {691, TYPE_INTEGER, {14}},
        {1214, TYPE_UNSIGNED, {14}},
        {729, TYPE_DATE_TIME, {9, 14}},
    };
    for (const auto& c : cases) {
        // Searched by ID over all objects; the cast below is valid only because every listed ID
        // belongs to a variable.
        auto it = std::find_if(host.objects.begin(), host.objects.end(),
                               [&](const auto& o) { return o->getcDefinition()->getID() == c.id; });
        ASSERT_NE(it, host.objects.end());
        const auto& variable = static_cast<const CDDVariable&>(**it);
        EXPECT_EQ(variable.type()->code(), c.code) << c.id;
        EXPECT_EQ(variable.classes().setFlags(), c.flags) << c.id;
    }
}

TEST_F(BuildTest, DefinitionsStayWithTheCalculationObject)
{
    // ID 0 has no definition.
    EXPECT_EQ(calc.definition(0), nullptr);
    // Each row of item::kRows must resolve to a definition with the same ID, name and kind.
    for (const auto& row : item::kRows) {
        const CDDDefinition* def = calc.definition(row.id);
        ASSERT_NE(def, nullptr);
        ASSERT_EQ(def->getID(), row.id);
        ASSERT_EQ(def->name(), row.name);
        ASSERT_EQ(def->getKind(), row.kind);
    }
    // The named constant and the literal 1744 reach the same definition.
    EXPECT_EQ(calc.definition(item::phys_measid)->name(), "phys_measid");
    EXPECT_EQ(calc.definition(1744)->name(), "phys_measid");
}

TEST_F(BuildTest, EveryCommandHandsARequestAndAReplySetInOrder)
{
    // One request set and one reply set for each of the 601 commands.
    ASSERT_EQ(host.requests.size(), 601u);
    ASSERT_EQ(host.replies.size(), 601u);

    // After the last object: per command getObjectStore, request, getObjectStore, reply.
    Names calls = callsOf({"IAttributeCalcHost::getObjectStore", "IObjectStore::putObject",
                           "IObjectStore::putRequestItems", "IObjectStore::putReplyItems"});
    calls.pop_back();   // the store fetched for the dependent sets that follow
    // The command step starts right after the last object, TB_UNIT_temperature.
    auto first = std::find(calls.begin(), calls.end(), "IObjectStore::putObject(TB_UNIT_temperature)") + 1;
    // Four filtered calls per command: 4 * 601 = 2404.
    ASSERT_EQ(calls.end() - first, 4 * 601);
    EXPECT_EQ(first[1], "IObjectStore::putRequestItems(read__GVR__phys_device_man_id)");
    for (auto it = first; it != calls.end(); it += 4) {
        ASSERT_EQ(it[0], "IAttributeCalcHost::getObjectStore()");
        // 30 is the length of IObjectStore::putRequestItems(, so substr(30) is the command name
        // with its closing parenthesis, which the reply call must repeat.
        ASSERT_EQ(it[1].substr(0, 30), "IObjectStore::putRequestItems(");
        ASSERT_EQ(it[2], "IAttributeCalcHost::getObjectStore()");
        ASSERT_EQ(it[3], "IObjectStore::putReplyItems(" + it[1].substr(30));
    }
    for (std::size_t i = 0; i < 601; ++i)
        ASSERT_EQ(host.requests[i].command, host.replies[i].command);
    EXPECT_EQ(host.replies.front().command, "read__GVR__phys_device_man_id");
    EXPECT_EQ(host.replies.back().command, "write_phys_pa_set_unit_to_bus");

    std::size_t items = 0;
    for (std::size_t i = 0; i < 601; ++i)
        items += host.requests[i].items.size() + host.replies[i].items.size();
    // The sum of request and reply items across all commands.
    EXPECT_EQ(items, 913u);
}

TEST_F(BuildTest, TransactionRowsAcrossTheBlocks)
{
    struct Case {
        const char* command;
        Names request, reply;
    };
    // A filler item is listed once per use, so a reply can name the same item several times.
    const std::string dummy8 = "__GVR__dummy__8bit", dummy16 = "__GVR__dummy__16bit";
    const Case cases[] = {
        {"read__GVR__phys_device_man_id", {}, {"__GVR__phys_device_man_id"}},
        {"read__GVR__software_rev", {}, {"__GVR__phys_software_rev"}},
        {"read__GVR__profile_rev", {},
         {dummy8, dummy8, dummy8, dummy8, "__GVR__dummy__32bit", dummy16, dummy16, "__GVR__phys_profile_rev",
          dummy8, dummy16, dummy16, dummy8}},
        {"read_trans1_volume_flow", {},
         {"trans1_volume_flow_value", "trans1_volume_flow_status_quality", "trans1_volume_flow_status_limit"}},
        {"write_trans1_calibration_factor", {"trans1_calibration_factor"}, {}},
        {"read_phys_blk", {},
         {"phys_blk_reserve", "phys_blk_object", "phys_blk_parent_class", "phys_blk_class",
          "phys_blk_dd_reference", "phys_blk_dd_rev", "phys_blk_profile", "phys_blk_profile_rev",
          "phys_blk_execution_time", "phys_blk_num_parameters", "phys_blk_index_view_1",
          "phys_blk_num_view_lists"}},
        {"write_func1_AI_out", {"func1_AI_out_value", "func1_AI_out_status_quality", "func1_AI_out_status_limit"}, {}},
        {"read_func1_AI_out_scale_2", {},
         {"dummy_float_value", "dummy_float_value", "func1_AI_out_unit", "func1_AI_out_decimal_point"}},
        {"read_func5_AI_out_scale_2", {},
         {"dummy_float_value5", "dummy_float_value5", "func5_AI_out_unit", "func5_AI_out_decimal_point"}},
        {"read_func4_TOT_total", {},
         {"func4_TOT_total_value", "func4_TOT_total_status_quality", "func4_TOT_total_status_limit"}},
        {"write_phys_pa_set_unit_to_bus", {}, {}},   // its only data item is a constant
    };
    // Items compare as ordered lists with repeats, so both order and count matter.
    for (const auto& c : cases) {
        EXPECT_EQ(requestOf(c.command).items, c.request) << c.command;
        EXPECT_EQ(replyOf(c.command).items, c.reply) << c.command;
    }
}

TEST_F(BuildTest, DependentSetsFollowTheirFixedOrder)
{
    // 797 sets, as many as variables in the build's run counts.
    ASSERT_EQ(host.dependents.size(), 797u);
    EXPECT_EQ(host.dependents[0].variable->name(), "phys_measid");
    EXPECT_EQ(host.dependents[0].items, Names{"TB_UNIT_DENSITY"});
    EXPECT_EQ(host.dependents[1].variable->name(), "trans1_assign_low_flow_cutoff");
    EXPECT_EQ(host.dependents[1].items, Names{"TB_UNIT_for_low_flow_cutoff"});
    EXPECT_EQ(host.dependents.back().variable->name(), "_GVRGSD_ChannelProtectionSlot04");

    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < host.dependents.size(); ++i) {
        const CDDDefinition* variable = host.dependents[i].variable;
        // The set points at the definition the calculation holds, not at a copy.
        EXPECT_EQ(variable, calc.definition(variable->getID()));   // the table's own object
        EXPECT_EQ(variable->getKind(), OBJ_VARIABLE);
        // Only the first two variables carry dependent items; every later set is empty.
        if (i >= 2) {
            EXPECT_TRUE(host.dependents[i].items.empty()) << variable->name();
        }
        ids.push_back(variable->getID());
    }
    // Sorted IDs with no adjacent duplicates are distinct; 797 distinct variable IDs against 797
    // variables built means each variable gets exactly one set.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());

    // One store for the whole step, fetched before the first set.
    Names calls = callsOf({"IAttributeCalcHost::getObjectStore", "IObjectStore::putReplyItems",
                           "IObjectStore::putDependents"});
    auto firstDependents = std::find(calls.begin(), calls.end(), "IObjectStore::putDependents(phys_measid)");
    ASSERT_NE(firstDependents, calls.end());
    // firstDependents[-1] is the filtered call just before the first set.
    EXPECT_EQ(firstDependents[-1], "IAttributeCalcHost::getObjectStore()");
    // No further store fetch follows, so one store serves all 797 sets.
    EXPECT_EQ(std::count(firstDependents, calls.end(), "IAttributeCalcHost::getObjectStore()"), 0);
}

TEST(BuildWithoutHost, CreatesTheDefinitionsOnceHowEverOftenItRuns)
{
    // liveCount counts persistent objects in existence, so differences measure what the build
    // keeps.
    const long before = CDDPersistent::liveCount();
    {
        // No host is attached; the build still creates the definitions.
        CAttributeCalculation calc;
        calc.buildModel();
        // ID 2180 is the last definition.
        EXPECT_EQ(calc.definition(2180)->name(), "_GVRGSD_channel_module_setup");
        EXPECT_EQ(CDDPersistent::liveCount(), before + 2 * 2180);   // each definition holds its name
        // A second build replaces the definitions and frees the first ones.
        calc.buildModel();
        // The same count after the second build: the first definitions were freed, not added to.
        EXPECT_EQ(CDDPersistent::liveCount(), before + 2 * 2180);
    }
    // Destroying the calculation frees all of its definitions.
    EXPECT_EQ(CDDPersistent::liveCount(), before);
}

}  // namespace catalogue_build_test
