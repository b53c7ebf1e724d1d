// The physical block's read and write commands for its diagnosis, identification and local display
// parameters: operating hours, error code, bus address, PA input value, device variant, serial
// number, the revisions and idents of sensor, amplifier and I/O module, language, damping and
// contrast; then the display lines' assignments, 100 % values, formats and display modes, and the
// previous system condition.
#include "Steps.h"

// ---- diagnosis, identification and display settings, relative indexes 33 to 73 ----

CDDObject* CAttributeCalculation::calc_read_phys_operating_hours(Context context, CDDObject* obj)
{
    // Every command in this file uses the same four steps on one CommandSteps: it picks the
    // physical block, sets the relative index, lists the items to read or write, and then returns
    // what done() yields.
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // The operating hours sit at index 73, above the rest of this group (33 to 64). This file has
    // only a read command for them.
    c.index(73);
    // The double braces make a list with one entry, and that entry is itself a brace group. The PA
    // input value read below uses the same form to hold a second number next to an item.
    c.read({{item::phys_operating_hours}});
    return c.done();
}

// The actual error code is at 33, the lowest index used in this file. Like the operating hours, it
// has a read command but no write command here.
CDDObject* CAttributeCalculation::calc_read_phys_actual_error_code(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(33);
    c.read({{item::phys_actual_error_code}});
    return c.done();
}

// The bus address is at index 38. This file only reads it.
CDDObject* CAttributeCalculation::calc_read_phys_bus_address(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(38);
    c.read({{item::phys_bus_address}});
    return c.done();
}

// This is the only command in this file that lists more than one item. The PA input value, its
// quality and its limit are all fetched through the single index 41.
CDDObject* CAttributeCalculation::calc_read_phys_pa_input_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(41);
    // The entries keep the order value, quality, limit. The quality entry carries 252 and the
    // limit entry carries 3 as a second element that no other item here has. When reordering, move
    // each number together with its own item.
    c.read({{item::phys_pa_input_value},
            {item::phys_pa_input_value_quality, 252},
            {item::phys_pa_input_value_limit, 3}});
    return c.done();
}

// measid at 43 is read only in this file. From 44 to 64, every item except the sensor type at 45
// comes as a read and a write pair.
CDDObject* CAttributeCalculation::calc_read_phys_measid(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(43);
    c.read({{item::phys_measid}});
    return c.done();
}

// The serial number at 44 opens the read/write pairs. The two commands of each pair share the
// block, the index and the single item, and differ only in calling read or write.
CDDObject* CAttributeCalculation::calc_read_phys_serial_num(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(44);
    c.read({{item::phys_serial_num}});
    return c.done();
}

// This is the write half of the pair at 44. As in the read, done() returns the finished command.
CDDObject* CAttributeCalculation::calc_write_phys_serial_num(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // This index must stay equal to the read's index. If one is changed without the other, the
    // read and the write no longer address the same place in the physical block.
    c.index(44);
    c.write({{item::phys_serial_num}});
    return c.done();
}

// The sensor type at 45 is the only item between 44 and 64 with only a read. It heads the sensor
// entries 45 to 49.
CDDObject* CAttributeCalculation::calc_read_phys_sensor_type(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(45);
    c.read({{item::phys_sensor_type}});
    return c.done();
}

// The sensor entries run: type 45, hardware revision 46, hardware ident 47, product number 48,
// then phys_sw_rev_s_dat at 49.
CDDObject* CAttributeCalculation::calc_read_phys_hw_rev_sensor(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(46);
    c.read({{item::phys_hw_rev_sensor}});
    return c.done();
}

// This write uses index 46, the same as the read above, so both touch the sensor's hardware
// revision.
CDDObject* CAttributeCalculation::calc_write_phys_hw_rev_sensor(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(46);
    c.write({{item::phys_hw_rev_sensor}});
    return c.done();
}

// The sensor's hardware ident is at 47, one above its hardware revision.
CDDObject* CAttributeCalculation::calc_read_phys_hw_ident_sensor(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(47);
    c.read({{item::phys_hw_ident_sensor}});
    return c.done();
}

// This write is paired with the read at 47. It lists the same single item and no other.
CDDObject* CAttributeCalculation::calc_write_phys_hw_ident_sensor(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(47);
    c.write({{item::phys_hw_ident_sensor}});
    return c.done();
}

// The sensor's product number is at 48, the last of the three consecutive sensor pairs that start
// at 46.
CDDObject* CAttributeCalculation::calc_read_phys_prod_num_sensor(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(48);
    c.read({{item::phys_prod_num_sensor}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_prod_num_sensor(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(48);
    c.write({{item::phys_prod_num_sensor}});
    return c.done();
}

// phys_sw_rev_s_dat at 49 closes the sensor entries. phys_sw_rev_t_dat at 61 takes the same last
// place in the I/O module entries.
CDDObject* CAttributeCalculation::calc_read_phys_sw_rev_s_dat(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(49);
    c.read({{item::phys_sw_rev_s_dat}});
    return c.done();
}

// Write of the item at 49. The index and the item match the read just above.
CDDObject* CAttributeCalculation::calc_write_phys_sw_rev_s_dat(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(49);
    c.write({{item::phys_sw_rev_s_dat}});
    return c.done();
}

// The amplifier group runs from 50 to 54 and has no type entry: hardware revision 50, hardware
// ident 51, software revision 52, software ident 53, product number 54.
CDDObject* CAttributeCalculation::calc_read_phys_hw_rev_amp(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(50);
    c.read({{item::phys_hw_rev_amp}});
    return c.done();
}

// Like every write in this file, it lists one item. Only the read at 41 fetches several items at
// one index.
CDDObject* CAttributeCalculation::calc_write_phys_hw_rev_amp(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(50);
    c.write({{item::phys_hw_rev_amp}});
    return c.done();
}

// The amplifier's hardware ident is at 51, one above its revision at 50.
CDDObject* CAttributeCalculation::calc_read_phys_hw_ident_amp(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(51);
    c.read({{item::phys_hw_ident_amp}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hw_ident_amp(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(51);
    c.write({{item::phys_hw_ident_amp}});
    return c.done();
}

// The amplifier's software revision is at 52. The sensor entries have no software revision or
// ident pair of their own, only the entry at 49.
CDDObject* CAttributeCalculation::calc_read_phys_sw_rev_amp(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(52);
    c.read({{item::phys_sw_rev_amp}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_sw_rev_amp(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(52);
    c.write({{item::phys_sw_rev_amp}});
    return c.done();
}

// The amplifier's software ident is at 53.
CDDObject* CAttributeCalculation::calc_read_phys_sw_ident_amp(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(53);
    c.read({{item::phys_sw_ident_amp}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_sw_ident_amp(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(53);
    c.write({{item::phys_sw_ident_amp}});
    return c.done();
}

// The amplifier's product number is at 54, the last amplifier entry before the I/O module's type
// at 55.
CDDObject* CAttributeCalculation::calc_read_phys_prod_num_amp(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(54);
    c.read({{item::phys_prod_num_amp}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_prod_num_amp(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(54);
    c.write({{item::phys_prod_num_amp}});
    return c.done();
}

// The I/O module group (55 to 61) repeats the amplifier order, shifted because a type entry comes
// first. For example, the amplifier's hardware revision at 50 becomes the I/O module's at 50 + 6 =
// 56.
CDDObject* CAttributeCalculation::calc_read_phys_io_type(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(55);
    c.read({{item::phys_io_type}});
    return c.done();
}

// Unlike the sensor type at 45, the I/O module type at 55 also has a write command.
CDDObject* CAttributeCalculation::calc_write_phys_io_type(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(55);
    c.write({{item::phys_io_type}});
    return c.done();
}

// The I/O module's hardware revision is at 56, the amplifier's 50 plus the offset 6.
CDDObject* CAttributeCalculation::calc_read_phys_hw_rev_io(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(56);
    c.read({{item::phys_hw_rev_io}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hw_rev_io(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(56);
    c.write({{item::phys_hw_rev_io}});
    return c.done();
}

// The I/O module's hardware ident is at 57 = 51 + 6.
CDDObject* CAttributeCalculation::calc_read_phys_hw_ident_io(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(57);
    c.read({{item::phys_hw_ident_io}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hw_ident_io(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(57);
    c.write({{item::phys_hw_ident_io}});
    return c.done();
}

// The I/O module's software revision is at 58 = 52 + 6.
CDDObject* CAttributeCalculation::calc_read_phys_sw_rev_io(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(58);
    c.read({{item::phys_sw_rev_io}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_sw_rev_io(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(58);
    c.write({{item::phys_sw_rev_io}});
    return c.done();
}

// The I/O module's software ident is at 59 = 53 + 6.
CDDObject* CAttributeCalculation::calc_read_phys_sw_ident_io(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(59);
    c.read({{item::phys_sw_ident_io}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_sw_ident_io(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(59);
    c.write({{item::phys_sw_ident_io}});
    return c.done();
}

// The I/O module's product number is at 60 = 54 + 6, the last entry covered by that offset.
CDDObject* CAttributeCalculation::calc_read_phys_prod_num_io(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(60);
    c.read({{item::phys_prod_num_io}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_prod_num_io(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(60);
    c.write({{item::phys_prod_num_io}});
    return c.done();
}

// phys_sw_rev_t_dat at 61 closes the I/O module entries, just as the item at 49 closes the sensor
// entries.
CDDObject* CAttributeCalculation::calc_read_phys_sw_rev_t_dat(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(61);
    c.read({{item::phys_sw_rev_t_dat}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_sw_rev_t_dat(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(61);
    c.write({{item::phys_sw_rev_t_dat}});
    return c.done();
}

// The language at 62 starts the local display settings 62 to 64. All three have read and write
// commands.
CDDObject* CAttributeCalculation::calc_read_phys_language(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(62);
    c.read({{item::phys_language}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_language(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(62);
    c.write({{item::phys_language}});
    return c.done();
}

// The display damping is at 63.
CDDObject* CAttributeCalculation::calc_read_phys_display_damping(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(63);
    c.read({{item::phys_display_damping}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_display_damping(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(63);
    c.write({{item::phys_display_damping}});
    return c.done();
}

// The display contrast is at 64, the highest index in the first group apart from the operating
// hours at 73.
CDDObject* CAttributeCalculation::calc_read_phys_display_contrast(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(64);
    c.read({{item::phys_display_contrast}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_display_contrast(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(64);
    c.write({{item::phys_display_contrast}});
    return c.done();
}

// ---- display lines, relative indexes 88 to 117, and the previous system condition (68) ----

CDDObject* CAttributeCalculation::calc_read_phys_hmi_assign_line(Context context, CDDObject* obj)
{
    // The main display line uses three indexes: assignment 88, 100 % value 89, format 90. Index 91
    // holds the second line's assignment. The multiplex form of the main line uses 99 to 101 in
    // the same order.
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(88);
    c.read({{item::phys_hmi_assign_line}});
    return c.done();
}

// This write of the main line's assignment uses 88, the same index as its read.
CDDObject* CAttributeCalculation::calc_write_phys_hmi_assign_line(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(88);
    c.write({{item::phys_hmi_assign_line}});
    return c.done();
}

// Each line's 100 % value sits one index above its assignment: 89 after 88, 100 after 99, 103
// after 102, 107 after 106, 111 after 110 and 115 after 114.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_100pc_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(89);
    c.read({{item::phys_hmi_100pc_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_100pc_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(89);
    c.write({{item::phys_hmi_100pc_value}});
    return c.done();
}

// Each line's format sits two indexes above its assignment. For example, the addition line's
// format is at 102 + 2 = 104.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_format(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(90);
    c.read({{item::phys_hmi_format}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_format(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(90);
    c.write({{item::phys_hmi_format}});
    return c.done();
}

// The second line's assignment at 91 has no 100 % value or format command in this file.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_assign_line_2(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(91);
    c.read({{item::phys_hmi_assign_line_2}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_assign_line_2(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(91);
    c.write({{item::phys_hmi_assign_line_2}});
    return c.done();
}

// The multiplex main line at 99 has three indexes, like the main line, and no display mode.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_mult_assign_line(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(99);
    c.read({{item::phys_hmi_mult_assign_line}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_mult_assign_line(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(99);
    c.write({{item::phys_hmi_mult_assign_line}});
    return c.done();
}

// The multiplex main line's 100 % value is at 100 = 99 + 1.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_mult_100pc_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(100);
    c.read({{item::phys_hmi_mult_100pc_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_mult_100pc_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(100);
    c.write({{item::phys_hmi_mult_100pc_value}});
    return c.done();
}

// The multiplex main line's format is at 101 = 99 + 2.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_mult_format(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(101);
    c.read({{item::phys_hmi_mult_format}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_mult_format(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(101);
    c.write({{item::phys_hmi_mult_format}});
    return c.done();
}

// The previous system condition at 68 is placed among the display commands, but its index lies
// below 88 and it has only a read. The order of the file does not follow index order, so find a
// command by its item rather than by its position.
CDDObject* CAttributeCalculation::calc_read_phys_prev_sys_cond(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(68);
    c.read({{item::phys_prev_sys_cond}});
    return c.done();
}

// The addition and information lines take four indexes each (assignment, 100 % value, format,
// display mode), so a new line starts every 4: 102 addition, 106 multiplex addition, 110
// information, 114 multiplex information.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_assign_line_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(102);
    c.read({{item::phys_hmi_assign_line_add}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_assign_line_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(102);
    c.write({{item::phys_hmi_assign_line_add}});
    return c.done();
}

// The addition line's 100 % value is at 103.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_100pc_value_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(103);
    c.read({{item::phys_hmi_100pc_value_add}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_100pc_value_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(103);
    c.write({{item::phys_hmi_100pc_value_add}});
    return c.done();
}

// The addition line's format is at 104.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_format_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(104);
    c.read({{item::phys_hmi_format_add}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_format_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(104);
    c.write({{item::phys_hmi_format_add}});
    return c.done();
}

// The display mode is at the assignment plus 3, here 102 + 3 = 105. The main line at 88 and its
// multiplex form at 99 have no display mode command.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_display_mode_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(105);
    c.read({{item::phys_hmi_display_mode_add}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_display_mode_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(105);
    c.write({{item::phys_hmi_display_mode_add}});
    return c.done();
}

// The multiplex addition line starts at 106 = 102 + 4.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_mult_assign_line_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(106);
    c.read({{item::phys_hmi_mult_assign_line_add}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_mult_assign_line_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(106);
    c.write({{item::phys_hmi_mult_assign_line_add}});
    return c.done();
}

// The multiplex addition line's 100 % value is at 107.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_mult_100pc_value_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(107);
    c.read({{item::phys_hmi_mult_100pc_value_add}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_mult_100pc_value_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(107);
    c.write({{item::phys_hmi_mult_100pc_value_add}});
    return c.done();
}

// The multiplex addition line's format is at 108 = 106 + 2.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_mult_format_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(108);
    c.read({{item::phys_hmi_mult_format_add}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_mult_format_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(108);
    c.write({{item::phys_hmi_mult_format_add}});
    return c.done();
}

// The multiplex addition line's display mode is at 109 = 106 + 3.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_mult_display_mode_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(109);
    c.read({{item::phys_hmi_mult_display_mode_add}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_mult_display_mode_add(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(109);
    c.write({{item::phys_hmi_mult_display_mode_add}});
    return c.done();
}

// The information line starts at 110 = 102 + 8, directly after the multiplex addition line's last
// index 109.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_assign_line_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(110);
    c.read({{item::phys_hmi_assign_line_info}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_assign_line_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(110);
    c.write({{item::phys_hmi_assign_line_info}});
    return c.done();
}

// The information line's 100 % value is at 111.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_100pc_value_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(111);
    c.read({{item::phys_hmi_100pc_value_info}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_100pc_value_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(111);
    c.write({{item::phys_hmi_100pc_value_info}});
    return c.done();
}

// The information line's format is at 112 = 110 + 2.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_format_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(112);
    c.read({{item::phys_hmi_format_info}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_format_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(112);
    c.write({{item::phys_hmi_format_info}});
    return c.done();
}

// The information line's display mode is at 113 = 110 + 3.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_display_mode_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(113);
    c.read({{item::phys_hmi_display_mode_info}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_display_mode_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(113);
    c.write({{item::phys_hmi_display_mode_info}});
    return c.done();
}

// The multiplex information line starts at 114 = 110 + 4.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_mult_assign_line_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(114);
    c.read({{item::phys_hmi_mult_assign_line_info}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_mult_assign_line_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(114);
    c.write({{item::phys_hmi_mult_assign_line_info}});
    return c.done();
}

// The multiplex information line's 100 % value is at 115.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_mult_100pc_value_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(115);
    c.read({{item::phys_hmi_mult_100pc_value_info}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_mult_100pc_value_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(115);
    c.write({{item::phys_hmi_mult_100pc_value_info}});
    return c.done();
}

// The multiplex information line's format is at 116.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_mult_format_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(116);
    c.read({{item::phys_hmi_mult_format_info}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_hmi_mult_format_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(116);
    c.write({{item::phys_hmi_mult_format_info}});
    return c.done();
}

// The multiplex information line's display mode is at 117 = 114 + 3, the highest index in this
// file.
CDDObject* CAttributeCalculation::calc_read_phys_hmi_mult_display_mode_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(117);
    c.read({{item::phys_hmi_mult_display_mode_info}});
    return c.done();
}

// This is the last write. Like each write in the display group, it pairs with the read just above
// at the same index and with the same item.
CDDObject* CAttributeCalculation::calc_write_phys_hmi_mult_display_mode_info(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(117);
    c.write({{item::phys_hmi_mult_display_mode_info}});
    return c.done();
}
