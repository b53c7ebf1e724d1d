// The physical block's read and write commands of its standard parameters, identification,
// diagnosis and protection (relative indexes 0 to 22, 24 and 25), and the read of the software
// revision in parts (index 8, as the whole revision).
#include "Steps.h"

// Reads relative index 8 like calc_read_phys_software_rev, but as seven items,
// phys_software_rev_000 to _005 and phys_software_rev_rest, instead of one.
CDDObject* CAttributeCalculation::calc_read_phys_software_rev_numeric(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    // Indexes in these commands are relative to physical_block, which each command sets first.
    c.block(item::physical_block);
    // This command and calc_read_phys_software_rev target the same block and index, so a change to
    // index 8 must be made in both.
    c.index(8);
    c.read({{item::phys_software_rev_000},
            {item::phys_software_rev_001},
            {item::phys_software_rev_002},
            {item::phys_software_rev_003},
            {item::phys_software_rev_004},
            {item::phys_software_rev_005},
            {item::phys_software_rev_rest}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_blk(Context context, CDDObject* obj)
{
    // Every command here follows the same steps: choose the physical block, set the relative
    // index, list the items to read or write, and return what done() builds.
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(0);
    // Index 0 is read as twelve separate items, from phys_blk_reserve to phys_blk_num_view_lists,
    // and has no write command in this file.
    c.read({{item::phys_blk_reserve},
            {item::phys_blk_object},
            {item::phys_blk_parent_class},
            {item::phys_blk_class},
            {item::phys_blk_dd_reference},
            {item::phys_blk_dd_rev},
            {item::phys_blk_profile},
            {item::phys_blk_profile_rev},
            {item::phys_blk_execution_time},
            {item::phys_blk_num_parameters},
            {item::phys_blk_index_view_1},
            {item::phys_blk_num_view_lists}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_st_rev(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // Index 1, the single item phys_st_rev, is only read.
    c.index(1);
    c.read({{item::phys_st_rev}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_tag_desc(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // Tag description at index 2 is the first index with both a read and a write; strategy at 3
    // and alert key at 4 follow the same pattern.
    c.index(2);
    c.read({{item::phys_tag_desc}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_tag_desc(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // Each write pairs with a read of the same block, index and item list, differing only in
    // c.write versus c.read; changing the index in one without the other makes the pair address
    // different data.
    c.index(2);
    c.write({{item::phys_tag_desc}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_strategy(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(3);
    c.read({{item::phys_strategy}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_strategy(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(3);
    c.write({{item::phys_strategy}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_alert_key(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(4);
    c.read({{item::phys_alert_key}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_alert_key(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(4);
    c.write({{item::phys_alert_key}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_target_mode(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(5);
    c.read({{item::phys_target_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_target_mode(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // Target mode has its own writable index 5, while the actual, permitted and normal modes are
    // only read, together, at index 6.
    c.index(5);
    c.write({{item::phys_target_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_mode(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(6);
    // Index 6 is read as three items in one command; no command in this file reads a single mode
    // on its own.
    c.read({{item::phys_actual_mode},
            {item::phys_permitted_mode},
            {item::phys_normal_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_alarm(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(7);
    // Index 7 is read as the four alarm sums, current, unacknowledged, unreported and disabled,
    // and has no write.
    c.read({{item::phys_current_state_alarm_sum},
            {item::phys_unacknowledged_state_alarm_sum},
            {item::phys_unreported_state_alarm_sum},
            {item::phys_disabled_state_alarm_sum}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_software_rev(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(8);
    // A single item covers the whole of index 8 here; calc_read_phys_software_rev_numeric reads
    // the same index in parts.
    c.read({{item::phys_software_rev}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_hardware_rev(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // Indexes 9 to 17, from hardware revision through device certification, each have one read of
    // one item and no write.
    c.index(9);
    c.read({{item::phys_hardware_rev}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_device_man_id(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(10);
    c.read({{item::phys_device_man_id}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_device_id(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // Manufacturer ID at 10, device ID at 11 and serial number at 12 are read as one item each.
    c.index(11);
    c.read({{item::phys_device_id}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_device_ser_num(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(12);
    c.read({{item::phys_device_ser_num}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_diagnosis(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // Diagnosis at 13 and its extension at 14 are read separately from their masks at 15 and 16.
    c.index(13);
    c.read({{item::phys_diagnosis}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_diagnosis_extension(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(14);
    c.read({{item::phys_diagnosis_extension}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_diagnosis_mask(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(15);
    c.read({{item::phys_diagnosis_mask}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_diagnosis_extension_mask(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(16);
    c.read({{item::phys_diagnosis_extension_mask}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_device_certification(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(17);
    c.read({{item::phys_device_certification}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_write_locking(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // Write locking at 18 is both read and written, with the same index in both commands.
    c.index(18);
    c.read({{item::phys_write_locking}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_write_locking(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(18);
    c.write({{item::phys_write_locking}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_factory_reset(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(19);
    c.read({{item::phys_factory_reset}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_factory_reset(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // The factory reset write uses index 19 like its read and lists only phys_factory_reset as its
    // data.
    c.index(19);
    c.write({{item::phys_factory_reset}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_descriptor(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // Descriptor at 20, message at 21 and install date at 22 follow the same read and write pair
    // pattern.
    c.index(20);
    c.read({{item::phys_descriptor}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_descriptor(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(20);
    c.write({{item::phys_descriptor}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_message(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(21);
    c.read({{item::phys_message}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_message(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(21);
    c.write({{item::phys_message}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_install_date(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(22);
    c.read({{item::phys_install_date}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_install_date(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(22);
    c.write({{item::phys_install_date}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_ident_number(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // Ident number uses index 24 for both its read and its write.
    c.index(24);
    c.read({{item::phys_ident_number}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_phys_ident_number(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    c.index(24);
    c.write({{item::phys_ident_number}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_phys_hw_write_protection(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::physical_block);
    // Index 25, hardware write protection, has only a read in this file, so these commands offer
    // no way to change it.
    c.index(25);
    c.read({{item::phys_hw_write_protection}});
    return c.done();
}
