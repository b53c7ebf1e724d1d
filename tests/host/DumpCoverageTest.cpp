// A full pass over the built module's model, as the reference host's dump makes it, under the
// defaults and under varied current values: device variants, ident numbers, access levels, user
// roles, block modes, totalizer channels, decimal points and display-line assignments. Every item
// gets its attributes and the message log stays empty.
#include "Dump.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace host_dump_coverage_test {

struct ValueSet {
    const char* tag;    // the test's name
    const char* what;
    std::vector<std::pair<const char*, CDDCommonVariant>> values;
};

// phys_measid: 1 the LX model, 2 the MX model; the conditions also test the variants 4 and 8.
// Modes: 8 automatic, 16 manual, 128 out of service. Channels: 273 volume flow, 277 mass flow
// (MX model), 0 off.
const ValueSet kSets[] = {
    {"Defaults", "defaults: LX model, manufacturer ident number, customer access, specialist role", {}},
    {"MxModel", "MX model, profile ident number, service access, maintenance role, mass and no channel, "
                "decimal points, line assignments, options switched on",
     {{"phys_measid", CDDCommonVariant(2)},
      {"phys_ident_number", CDDCommonVariant(0)},
      {"trans1_status_access", CDDCommonVariant(2)},
      {"_FDT_UserRole", CDDCommonVariant(0)},
      {"func2_TOT_channel_new", CDDCommonVariant(277)},
      {"func3_TOT_channel_new", CDDCommonVariant(0)},
      {"func4_TOT_channel_new", CDDCommonVariant(273)},
      {"func1_AI_out_decimal_point", CDDCommonVariant(0)},
      {"func5_AI_out_decimal_point", CDDCommonVariant(3)},
      {"func5_AI_out_value", CDDCommonVariant(2.0e9)},
      {"phys_hmi_assign_line", CDDCommonVariant(4)},
      {"phys_hmi_mult_assign_line", CDDCommonVariant(22)},
      {"phys_hmi_assign_line_add", CDDCommonVariant(5)},
      {"phys_hmi_mult_assign_line_add", CDDCommonVariant(7)},
      {"phys_hmi_assign_line_info", CDDCommonVariant(3)},
      {"phys_hmi_mult_assign_line_info", CDDCommonVariant(35)},
      {"phys_hmi_language_group", CDDCommonVariant(2)},
      {"trans1_assign_low_flow_cutoff", CDDCommonVariant(2)},
      {"trans1_simulation_measurand", CDDCommonVariant(2)},
      {"trans1_empty_pipe_detection", CDDCommonVariant(2)},
      {"trans1_epd_electrode", CDDCommonVariant(1)}}},
    {"Variant4", "variant 4, locked, blocks in manual and out of service",
     {{"phys_measid", CDDCommonVariant(4)},
      {"trans1_status_access", CDDCommonVariant(0)},
      {"trans1_target_mode", CDDCommonVariant(16)},
      {"phys_target_mode", CDDCommonVariant(128)},
      {"func1_AI_target_mode", CDDCommonVariant(16)},
      {"func5_AI_target_mode", CDDCommonVariant(128)},
      {"func2_TOT_target_mode", CDDCommonVariant(16)},
      {"func3_TOT_target_mode", CDDCommonVariant(128)},
      {"func4_TOT_target_mode", CDDCommonVariant(16)},
      {"func1_AI_out_status_quality", CDDCommonVariant(32)},
      {"func2_TOT_total_status_quality", CDDCommonVariant(48)},
      {"phys_hmi_language_group", CDDCommonVariant(1)}}},
    {"Variant8", "variant 8, LX line 2, the last language group and other settings",
     {{"phys_measid", CDDCommonVariant(8)},
      {"phys_hmi_assign_line_2", CDDCommonVariant(26)},
      {"phys_hmi_language_group", CDDCommonVariant(3)},
      {"trans1_nominal_size_units", CDDCommonVariant(1019)},
      {"trans1_blk_parent_class", CDDCommonVariant(252)},
      {"func1_AI_FSafeType", CDDCommonVariant(0)},
      {"func5_AI_FSafeType", CDDCommonVariant(2)},
      {"func1_AI_out_decimal_point", CDDCommonVariant(7)}}},
};

// One model serves every set: each pass starts from an empty dataset and an empty log.
class DumpCoverageTest : public ::testing::TestWithParam<ValueSet> {
protected:
    static void SetUpTestSuite()
    {
        plugin = new host::Plugin(VANTOR_DEFAULT_PLUGIN);
        session = new host::ModelSession(*plugin);
    }
    static void TearDownTestSuite()
    {
        delete session;
        delete plugin;
    }
    static host::Plugin* plugin;
    static host::ModelSession* session;
};

host::Plugin* DumpCoverageTest::plugin = nullptr;
host::ModelSession* DumpCoverageTest::session = nullptr;

TEST_P(DumpCoverageTest, EveryItemGetsItsAttributesWithoutAMessage)
{
    SCOPED_TRACE(GetParam().what);
    host::ReferenceHost& host = session->host();
    host.dataset().clear();
    for (const auto& [name, value] : GetParam().values) {
        ASSERT_NE(host.objectNamed(name), nullptr) << name;
        host.setValue(name, value);
    }
    const std::size_t before = host.messages().size();
    const auto items = host::calculateItems(*session, false);
    ASSERT_EQ(items.size(), 2180u);
    for (const host::ItemResult& result : items) {
        ASSERT_TRUE(result.object) << result.id;
        EXPECT_TRUE(result.object->attributesAvailable()) << result.object->getcDefinition()->name();
    }
    const std::vector<std::string> written(host.messages().begin() + static_cast<std::ptrdiff_t>(before),
                                           host.messages().end());
    EXPECT_EQ(written, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(ValueSets, DumpCoverageTest, ::testing::ValuesIn(kSets),
                         [](const ::testing::TestParamInfo<ValueSet>& info) {
                             return std::string(info.param.tag);
                         });

} // namespace host_dump_coverage_test
