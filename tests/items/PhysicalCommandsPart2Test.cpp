// The physical block's commands for diagnosis, identification, display settings and display lines:
// block, index, operation and data items (with their masks) of every command, the host calls they
// make, and agreement with the item sets the build hands to the store.
#include "ItemTest.h"

#include <cstdint>
#include <span>
#include <string>

namespace items_physical_commands_part2_test {

using namespace itemtest;

// One expected command. The rows give five initializers for six fields, so ITEM(...) supplies both
// command and callback from a single item name.
struct Row {
    // The literal number each command must have. The two tables run through it without gaps, from
    // 1418 to 1510.
    std::int32_t id;
    std::int32_t command;
    Callback callback;
    enumDDCommandOperationType operation;
    // The value the command's index attribute must hold. A read and write pair shares one index;
    // for example, both phys_serial_num commands use 44.
    std::int32_t index;
    // The data items as (item, mask) pairs, compared in order. Most masks are 0;
    // read_phys_pa_input_value uses 252 for its quality item and 3 for its limit item.
    DataItems items;
};

// Diagnosis, identification and display settings.
const Row kSettings[] = {
        {1418, ITEM(read_phys_operating_hours), OPERATION_READ, 73, {{item::phys_operating_hours, 0}}},
        {1419, ITEM(read_phys_actual_error_code), OPERATION_READ, 33, {{item::phys_actual_error_code, 0}}},
        {1420, ITEM(read_phys_bus_address), OPERATION_READ, 38, {{item::phys_bus_address, 0}}},
        {1421, ITEM(read_phys_pa_input_value), OPERATION_READ, 41,
         {{item::phys_pa_input_value, 0},
          {item::phys_pa_input_value_quality, 252},
          {item::phys_pa_input_value_limit, 3}}},
        {1422, ITEM(read_phys_measid), OPERATION_READ, 43, {{item::phys_measid, 0}}},
        {1423, ITEM(read_phys_serial_num), OPERATION_READ, 44, {{item::phys_serial_num, 0}}},
        {1424, ITEM(write_phys_serial_num), OPERATION_WRITE, 44, {{item::phys_serial_num, 0}}},
        {1425, ITEM(read_phys_sensor_type), OPERATION_READ, 45, {{item::phys_sensor_type, 0}}},
        {1426, ITEM(read_phys_hw_rev_sensor), OPERATION_READ, 46, {{item::phys_hw_rev_sensor, 0}}},
        {1427, ITEM(write_phys_hw_rev_sensor), OPERATION_WRITE, 46, {{item::phys_hw_rev_sensor, 0}}},
        {1428, ITEM(read_phys_hw_ident_sensor), OPERATION_READ, 47, {{item::phys_hw_ident_sensor, 0}}},
        {1429, ITEM(write_phys_hw_ident_sensor), OPERATION_WRITE, 47, {{item::phys_hw_ident_sensor, 0}}},
        {1430, ITEM(read_phys_prod_num_sensor), OPERATION_READ, 48, {{item::phys_prod_num_sensor, 0}}},
        {1431, ITEM(write_phys_prod_num_sensor), OPERATION_WRITE, 48, {{item::phys_prod_num_sensor, 0}}},
        {1432, ITEM(read_phys_sw_rev_s_dat), OPERATION_READ, 49, {{item::phys_sw_rev_s_dat, 0}}},
        {1433, ITEM(write_phys_sw_rev_s_dat), OPERATION_WRITE, 49, {{item::phys_sw_rev_s_dat, 0}}},
        {1434, ITEM(read_phys_hw_rev_amp), OPERATION_READ, 50, {{item::phys_hw_rev_amp, 0}}},
        {1435, ITEM(write_phys_hw_rev_amp), OPERATION_WRITE, 50, {{item::phys_hw_rev_amp, 0}}},
        {1436, ITEM(read_phys_hw_ident_amp), OPERATION_READ, 51, {{item::phys_hw_ident_amp, 0}}},
        {1437, ITEM(write_phys_hw_ident_amp), OPERATION_WRITE, 51, {{item::phys_hw_ident_amp, 0}}},
        {1438, ITEM(read_phys_sw_rev_amp), OPERATION_READ, 52, {{item::phys_sw_rev_amp, 0}}},
        {1439, ITEM(write_phys_sw_rev_amp), OPERATION_WRITE, 52, {{item::phys_sw_rev_amp, 0}}},
        {1440, ITEM(read_phys_sw_ident_amp), OPERATION_READ, 53, {{item::phys_sw_ident_amp, 0}}},
        {1441, ITEM(write_phys_sw_ident_amp), OPERATION_WRITE, 53, {{item::phys_sw_ident_amp, 0}}},
        {1442, ITEM(read_phys_prod_num_amp), OPERATION_READ, 54, {{item::phys_prod_num_amp, 0}}},
        {1443, ITEM(write_phys_prod_num_amp), OPERATION_WRITE, 54, {{item::phys_prod_num_amp, 0}}},
        {1444, ITEM(read_phys_io_type), OPERATION_READ, 55, {{item::phys_io_type, 0}}},
        {1445, ITEM(write_phys_io_type), OPERATION_WRITE, 55, {{item::phys_io_type, 0}}},
        {1446, ITEM(read_phys_hw_rev_io), OPERATION_READ, 56, {{item::phys_hw_rev_io, 0}}},
        {1447, ITEM(write_phys_hw_rev_io), OPERATION_WRITE, 56, {{item::phys_hw_rev_io, 0}}},
        {1448, ITEM(read_phys_hw_ident_io), OPERATION_READ, 57, {{item::phys_hw_ident_io, 0}}},
        {1449, ITEM(write_phys_hw_ident_io), OPERATION_WRITE, 57, {{item::phys_hw_ident_io, 0}}},
        {1450, ITEM(read_phys_sw_rev_io), OPERATION_READ, 58, {{item::phys_sw_rev_io, 0}}},
        {1451, ITEM(write_phys_sw_rev_io), OPERATION_WRITE, 58, {{item::phys_sw_rev_io, 0}}},
        {1452, ITEM(read_phys_sw_ident_io), OPERATION_READ, 59, {{item::phys_sw_ident_io, 0}}},
        {1453, ITEM(write_phys_sw_ident_io), OPERATION_WRITE, 59, {{item::phys_sw_ident_io, 0}}},
        {1454, ITEM(read_phys_prod_num_io), OPERATION_READ, 60, {{item::phys_prod_num_io, 0}}},
        {1455, ITEM(write_phys_prod_num_io), OPERATION_WRITE, 60, {{item::phys_prod_num_io, 0}}},
        {1456, ITEM(read_phys_sw_rev_t_dat), OPERATION_READ, 61, {{item::phys_sw_rev_t_dat, 0}}},
        {1457, ITEM(write_phys_sw_rev_t_dat), OPERATION_WRITE, 61, {{item::phys_sw_rev_t_dat, 0}}},
        {1458, ITEM(read_phys_language), OPERATION_READ, 62, {{item::phys_language, 0}}},
        {1459, ITEM(write_phys_language), OPERATION_WRITE, 62, {{item::phys_language, 0}}},
        {1460, ITEM(read_phys_display_damping), OPERATION_READ, 63, {{item::phys_display_damping, 0}}},
        {1461, ITEM(write_phys_display_damping), OPERATION_WRITE, 63, {{item::phys_display_damping, 0}}},
        {1462, ITEM(read_phys_display_contrast), OPERATION_READ, 64, {{item::phys_display_contrast, 0}}},
        {1463, ITEM(write_phys_display_contrast), OPERATION_WRITE, 64, {{item::phys_display_contrast, 0}}},
};

// Display lines and the previous system condition.
const Row kDisplayLines[] = {
        {1464, ITEM(read_phys_hmi_assign_line), OPERATION_READ, 88, {{item::phys_hmi_assign_line, 0}}},
        {1465, ITEM(write_phys_hmi_assign_line), OPERATION_WRITE, 88, {{item::phys_hmi_assign_line, 0}}},
        {1466, ITEM(read_phys_hmi_100pc_value), OPERATION_READ, 89, {{item::phys_hmi_100pc_value, 0}}},
        {1467, ITEM(write_phys_hmi_100pc_value), OPERATION_WRITE, 89, {{item::phys_hmi_100pc_value, 0}}},
        {1468, ITEM(read_phys_hmi_format), OPERATION_READ, 90, {{item::phys_hmi_format, 0}}},
        {1469, ITEM(write_phys_hmi_format), OPERATION_WRITE, 90, {{item::phys_hmi_format, 0}}},
        {1470, ITEM(read_phys_hmi_assign_line_2), OPERATION_READ, 91, {{item::phys_hmi_assign_line_2, 0}}},
        {1471, ITEM(write_phys_hmi_assign_line_2), OPERATION_WRITE, 91, {{item::phys_hmi_assign_line_2, 0}}},
        {1472, ITEM(read_phys_hmi_mult_assign_line), OPERATION_READ, 99, {{item::phys_hmi_mult_assign_line, 0}}},
        {1473, ITEM(write_phys_hmi_mult_assign_line), OPERATION_WRITE, 99, {{item::phys_hmi_mult_assign_line, 0}}},
        {1474, ITEM(read_phys_hmi_mult_100pc_value), OPERATION_READ, 100, {{item::phys_hmi_mult_100pc_value, 0}}},
        {1475, ITEM(write_phys_hmi_mult_100pc_value), OPERATION_WRITE, 100, {{item::phys_hmi_mult_100pc_value, 0}}},
        {1476, ITEM(read_phys_hmi_mult_format), OPERATION_READ, 101, {{item::phys_hmi_mult_format, 0}}},
        {1477, ITEM(write_phys_hmi_mult_format), OPERATION_WRITE, 101, {{item::phys_hmi_mult_format, 0}}},
        {1478, ITEM(read_phys_prev_sys_cond), OPERATION_READ, 68, {{item::phys_prev_sys_cond, 0}}},
        {1479, ITEM(read_phys_hmi_assign_line_add), OPERATION_READ, 102, {{item::phys_hmi_assign_line_add, 0}}},
        {1480, ITEM(write_phys_hmi_assign_line_add), OPERATION_WRITE, 102, {{item::phys_hmi_assign_line_add, 0}}},
        {1481, ITEM(read_phys_hmi_100pc_value_add), OPERATION_READ, 103, {{item::phys_hmi_100pc_value_add, 0}}},
        {1482, ITEM(write_phys_hmi_100pc_value_add), OPERATION_WRITE, 103, {{item::phys_hmi_100pc_value_add, 0}}},
        {1483, ITEM(read_phys_hmi_format_add), OPERATION_READ, 104, {{item::phys_hmi_format_add, 0}}},
        {1484, ITEM(write_phys_hmi_format_add), OPERATION_WRITE, 104, {{item::phys_hmi_format_add, 0}}},
        {1485, ITEM(read_phys_hmi_display_mode_add), OPERATION_READ, 105, {{item::phys_hmi_display_mode_add, 0}}},
        {1486, ITEM(write_phys_hmi_display_mode_add), OPERATION_WRITE, 105, {{item::phys_hmi_display_mode_add, 0}}},
        {1487, ITEM(read_phys_hmi_mult_assign_line_add), OPERATION_READ, 106, {{item::phys_hmi_mult_assign_line_add, 0}}},
        {1488, ITEM(write_phys_hmi_mult_assign_line_add), OPERATION_WRITE, 106, {{item::phys_hmi_mult_assign_line_add, 0}}},
        {1489, ITEM(read_phys_hmi_mult_100pc_value_add), OPERATION_READ, 107, {{item::phys_hmi_mult_100pc_value_add, 0}}},
        {1490, ITEM(write_phys_hmi_mult_100pc_value_add), OPERATION_WRITE, 107, {{item::phys_hmi_mult_100pc_value_add, 0}}},
        {1491, ITEM(read_phys_hmi_mult_format_add), OPERATION_READ, 108, {{item::phys_hmi_mult_format_add, 0}}},
        {1492, ITEM(write_phys_hmi_mult_format_add), OPERATION_WRITE, 108, {{item::phys_hmi_mult_format_add, 0}}},
        {1493, ITEM(read_phys_hmi_mult_display_mode_add), OPERATION_READ, 109, {{item::phys_hmi_mult_display_mode_add, 0}}},
        {1494, ITEM(write_phys_hmi_mult_display_mode_add), OPERATION_WRITE, 109, {{item::phys_hmi_mult_display_mode_add, 0}}},
        {1495, ITEM(read_phys_hmi_assign_line_info), OPERATION_READ, 110, {{item::phys_hmi_assign_line_info, 0}}},
        {1496, ITEM(write_phys_hmi_assign_line_info), OPERATION_WRITE, 110, {{item::phys_hmi_assign_line_info, 0}}},
        {1497, ITEM(read_phys_hmi_100pc_value_info), OPERATION_READ, 111, {{item::phys_hmi_100pc_value_info, 0}}},
        {1498, ITEM(write_phys_hmi_100pc_value_info), OPERATION_WRITE, 111, {{item::phys_hmi_100pc_value_info, 0}}},
        {1499, ITEM(read_phys_hmi_format_info), OPERATION_READ, 112, {{item::phys_hmi_format_info, 0}}},
        {1500, ITEM(write_phys_hmi_format_info), OPERATION_WRITE, 112, {{item::phys_hmi_format_info, 0}}},
        {1501, ITEM(read_phys_hmi_display_mode_info), OPERATION_READ, 113, {{item::phys_hmi_display_mode_info, 0}}},
        {1502, ITEM(write_phys_hmi_display_mode_info), OPERATION_WRITE, 113, {{item::phys_hmi_display_mode_info, 0}}},
        {1503, ITEM(read_phys_hmi_mult_assign_line_info), OPERATION_READ, 114, {{item::phys_hmi_mult_assign_line_info, 0}}},
        {1504, ITEM(write_phys_hmi_mult_assign_line_info), OPERATION_WRITE, 114, {{item::phys_hmi_mult_assign_line_info, 0}}},
        {1505, ITEM(read_phys_hmi_mult_100pc_value_info), OPERATION_READ, 115, {{item::phys_hmi_mult_100pc_value_info, 0}}},
        {1506, ITEM(write_phys_hmi_mult_100pc_value_info), OPERATION_WRITE, 115, {{item::phys_hmi_mult_100pc_value_info, 0}}},
        {1507, ITEM(read_phys_hmi_mult_format_info), OPERATION_READ, 116, {{item::phys_hmi_mult_format_info, 0}}},
        {1508, ITEM(write_phys_hmi_mult_format_info), OPERATION_WRITE, 116, {{item::phys_hmi_mult_format_info, 0}}},
        {1509, ITEM(read_phys_hmi_mult_display_mode_info), OPERATION_READ, 117, {{item::phys_hmi_mult_display_mode_info, 0}}},
        {1510, ITEM(write_phys_hmi_mult_display_mode_info), OPERATION_WRITE, 117, {{item::phys_hmi_mult_display_mode_info, 0}}},
};

// Fixture that holds the per-row check shared by both tables of physical-block commands.
class PhysicalCommandsPart2Test : public ItemTest {
protected:
    // Builds one command and compares every attribute with the row. A single mismatching field
    // fails only that field's check, except the pointer checks, which stop this row.
    void expectRow(const Row& row)
    {
        // Compares the number ITEM produces with the literal in the table, so a shift in item
        // numbering shows up here before anything is built.
        EXPECT_EQ(row.command, row.id);
        auto obj = run(row.command, row.callback);
        const CDDCommand& c = command(obj);
        // This is an ASSERT because block() is dereferenced on the next line.
        ASSERT_NE(c.block(), nullptr);
        EXPECT_EQ(c.block()->getcDefinition()->name(), "physical_block");
        // These commands carry no slot, so slot() must be null.
        EXPECT_EQ(c.slot(), nullptr);
        // This is an ASSERT because value() is read through the index pointer on the next line.
        ASSERT_NE(c.index(), nullptr);
        EXPECT_EQ(c.index()->value(), row.index);
        EXPECT_EQ(c.operation(), row.operation);
        EXPECT_EQ(dataItemsOf(c), row.items);
        // The host call list must equal exactly these two entries: fetching the object store and
        // then the physical block. Any extra host call, such as reading a current value, makes the
        // lists differ.
        EXPECT_EQ(hostCalls(), (Calls{"IAttributeCalcHost::getObjectStore()", "IObjectStore::getBlock(physical_block)"}));
        // The command's definition name is passed so that expectTheBuildsItemSets can find the
        // item sets recorded for this command.
        expectTheBuildsItemSets(c, calc.definition(row.command)->name());
    }

    // Takes a std::span so either table can be passed without copying; the arrays convert to it
    // directly. The definition name is added to the trace so a failure names the command.
    void expectRows(std::span<const Row> rows)
    {
        for (const Row& row : rows) {
            SCOPED_TRACE(calc.definition(row.command)->name());
            expectRow(row);
        }
    }
};

// Checks all 46 rows of kSettings, numbers 1418 to 1463, with the host values left as they are.
TEST_F(PhysicalCommandsPart2Test, SettingsCommandsGiveBlockIndexOperationAndDataItems)
{
    expectRows(kSettings);
}

// The display lines' commands do not follow the variant or the line assignment.
TEST_F(PhysicalCommandsPart2Test, DisplayLineCommandsGiveBlockIndexOperationAndDataItems)
{
    // Five passes over the same 47 rows. The values are single bits plus 0, and the expected rows
    // stay the same on every pass.
    for (int measid : {1, 2, 4, 8, 0}) {
        SCOPED_TRACE("phys_measid " + std::to_string(measid));
        // Host values are keyed by variable name. Both variables receive the same number on each
        // pass, so they change together.
        host.values["phys_measid"] = CDDCommonVariant(measid);
        host.values["phys_hmi_assign_line"] = CDDCommonVariant(measid);
        expectRows(kDisplayLines);
    }
}

// A second request sets the same attributes again and fetches the block anew.
TEST_F(PhysicalCommandsPart2Test, ARepeatedRequestGivesTheSameAttributes)
{
    // object creates the item without calculating it, so each pass of the loop below calculates it
    // through runOn.
    auto obj = object(item::read_phys_pa_input_value);
    for (int i = 0; i < 2; ++i) {
        runOn(obj.get(), &CAttributeCalculation::calc_read_phys_pa_input_value);
        // The count must be 1 on the second pass as well. This means count sees only the getBlock
        // call made by the latest runOn, so the block is fetched again on each run.
        EXPECT_EQ(count("IObjectStore::getBlock(physical_block)"), 1);
        // The index must still be 41 and there must still be exactly three data items. A rerun
        // must not append a second copy of the items.
        EXPECT_EQ(command(obj).index()->value(), 41);
        EXPECT_EQ(dataItemsOf(command(obj)),
                  (DataItems{{item::phys_pa_input_value, 0},
                             {item::phys_pa_input_value_quality, 252},
                             {item::phys_pa_input_value_limit, 3}}));
    }
}

}  // namespace items_physical_commands_part2_test
