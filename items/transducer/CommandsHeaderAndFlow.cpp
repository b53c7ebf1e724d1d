// The transducer block's commands for its standard parameters (block header record, revision, tag,
// strategy, alert key, modes, alarm summary) and its basic flow measurement parameters
// (calibration, low flow cutoff, zero point, nominal size, volume flow, units).
#include "Steps.h"

// ---- block header record and standard parameters, relative indexes 0 to 7 ----

CDDObject* CAttributeCalculation::calc_read_trans1_blk(Context context, CDDObject* obj)
{
    // All twelve header items are fetched by this one read at index 0, in the order listed. No
    // write command for index 0 exists in this file, so the header record can only be read through
    // it.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(0);
    c.read({{item::trans1_blk_reserve},
            {item::trans1_blk_object},
            {item::trans1_blk_parent_class},
            {item::trans1_blk_class},
            {item::trans1_blk_dd_reference},
            {item::trans1_blk_dd_rev},
            {item::trans1_blk_profile},
            {item::trans1_blk_profile_rev},
            {item::trans1_blk_execution_time},
            {item::trans1_blk_highest_rel_offset},   // the transducer block's number of parameters
            {item::trans1_blk_index_view_1},
            {item::trans1_blk_num_view_lists}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_st_rev(Context context, CDDObject* obj)
{
    // The static revision at index 1 has a read command only.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(1);
    c.read({{item::trans1_st_rev}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_tag_desc(Context context, CDDObject* obj)
{
    // The tag description is at index 2, the first writable standard parameter.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(2);
    c.read({{item::trans1_tag_desc}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_tag_desc(Context context, CDDObject* obj)
{
    // Write counterpart of the tag description, same index 2 and item.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(2);
    c.write({{item::trans1_tag_desc}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_strategy(Context context, CDDObject* obj)
{
    // The strategy is at index 3.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(3);
    c.read({{item::trans1_strategy}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_strategy(Context context, CDDObject* obj)
{
    // Write counterpart of the strategy, index 3.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(3);
    c.write({{item::trans1_strategy}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_alert_key(Context context, CDDObject* obj)
{
    // The alert key is at index 4.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(4);
    c.read({{item::trans1_alert_key}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_alert_key(Context context, CDDObject* obj)
{
    // Write counterpart of the alert key, index 4.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(4);
    c.write({{item::trans1_alert_key}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_target_mode(Context context, CDDObject* obj)
{
    // The target mode has its own index 5 and can be written. The actual, permitted and normal
    // modes at index 6 are only read.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(5);
    c.read({{item::trans1_target_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_target_mode(Context context, CDDObject* obj)
{
    // Write counterpart of the target mode, index 5.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(5);
    c.write({{item::trans1_target_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_mode(Context context, CDDObject* obj)
{
    // One read at index 6 fetches three mode items together. There is no write for this index, so
    // mode changes go through the target mode at index 5.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(6);
    c.read({{item::trans1_actual_mode}, {item::trans1_permitted_mode}, {item::trans1_normal_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_alarm(Context context, CDDObject* obj)
{
    // The four alarm summary states (current, unacknowledged, unreported, disabled) are fetched
    // together from index 7, and only read.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(7);
    c.read({{item::trans1_current_state_alarm_sum},
            {item::trans1_unacknowledged_state_alarm_sum},
            {item::trans1_unreported_state_alarm_sum},
            {item::trans1_disabled_state_alarm_sum}});
    return c.done();
}

// ---- calibration factor, low flow cutoff, measurement mode, flow direction: 8 to 11 ----

CDDObject* CAttributeCalculation::calc_read_trans1_calibration_factor(Context context, CDDObject* obj)
{
    // The calibration factor at index 8 shares that index of transducer_block_1 with the k-factor
    // commands in CommandsCorrectionToDisplay.cpp, so an index change must be made in both places.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(8);
    c.read({{item::trans1_calibration_factor}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_calibration_factor(Context context, CDDObject* obj)
{
    // Write counterpart of the calibration factor, index 8.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(8);
    c.write({{item::trans1_calibration_factor}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_low_flow_cutoff(Context context, CDDObject* obj)
{
    // The low flow cutoff is at index 9.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(9);
    c.read({{item::trans1_low_flow_cutoff}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_low_flow_cutoff(Context context, CDDObject* obj)
{
    // Write counterpart of the low flow cutoff, index 9.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(9);
    c.write({{item::trans1_low_flow_cutoff}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_measurement_mode(Context context, CDDObject* obj)
{
    // The measurement mode is at index 10.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(10);
    c.read({{item::trans1_measurement_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_measurement_mode(Context context, CDDObject* obj)
{
    // Write counterpart of the measurement mode, index 10.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(10);
    c.write({{item::trans1_measurement_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_flow_direction(Context context, CDDObject* obj)
{
    // The flow direction is at index 11.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(11);
    c.read({{item::trans1_flow_direction}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_flow_direction(Context context, CDDObject* obj)
{
    // Write counterpart of the flow direction, index 11.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(11);
    c.write({{item::trans1_flow_direction}});
    return c.done();
}

// ---- zero point, its adjustment and unit: 12 to 14 ----

CDDObject* CAttributeCalculation::calc_read_trans1_zero_point(Context context, CDDObject* obj)
{
    // The zero point is at index 12.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(12);
    c.read({{item::trans1_zero_point}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_zero_point(Context context, CDDObject* obj)
{
    // Write counterpart of the zero point, index 12.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(12);
    c.write({{item::trans1_zero_point}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_zero_point_adjust(Context context, CDDObject* obj)
{
    // Index 13 is also used by the trans1_zeropoint_adjust commands in
    // CommandsCorrectionToDisplay.cpp, with a differently spelled item name.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(13);
    c.read({{item::trans1_zero_point_adjust}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_zero_point_adjust(Context context, CDDObject* obj)
{
    // Write counterpart at index 13. It must stay aligned with the read above and with the
    // commands in the other file that use the same index.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(13);
    c.write({{item::trans1_zero_point_adjust}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_zero_point_unit(Context context, CDDObject* obj)
{
    // The zero point unit is at index 14.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(14);
    c.read({{item::trans1_zero_point_unit}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_zero_point_unit(Context context, CDDObject* obj)
{
    // Write counterpart of the zero point unit, index 14.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(14);
    c.write({{item::trans1_zero_point_unit}});
    return c.done();
}

// ---- nominal size and its unit: 15 and 16 (the unit's write command stands with the sampling
// commands, the size's write command at the end of the block's range) ----

CDDObject* CAttributeCalculation::calc_read_nominal_size(Context context, CDDObject* obj)
{
    // The nominal size is at index 15. Its write counterpart follows the units read below.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(15);
    c.read({{item::trans1_nominal_size}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_nominal_size_units(Context context, CDDObject* obj)
{
    // The nominal size units are at index 16, one above the size.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(16);
    c.read({{item::trans1_nominal_size_units}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_nominal_size(Context context, CDDObject* obj)
{
    // Same block and index 15 as the nominal size read, with write in place of read.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(15);
    c.write({{item::trans1_nominal_size}});
    return c.done();
}

// ---- volume flow with its status, its unit and limits: 17 to 20 ----

CDDObject* CAttributeCalculation::calc_read_trans1_volume_flow(Context context, CDDObject* obj)
{
    // One read at index 17 returns the flow value and two status items. Only the status items
    // carry a second value: 252 (binary 11111100) and 3 (binary 00000011). These two values share
    // no bit, and together they add up to 255.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(17);
    c.read({{item::trans1_volume_flow_value},
            {item::trans1_volume_flow_status_quality, 252},
            {item::trans1_volume_flow_status_limit, 3}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_volume_flow_unit(Context context, CDDObject* obj)
{
    // The volume flow unit is at index 18.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(18);
    c.read({{item::trans1_volume_flow_unit}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_volume_flow_unit(Context context, CDDObject* obj)
{
    // Write counterpart of the volume flow unit, index 18.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(18);
    c.write({{item::trans1_volume_flow_unit}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_volume_flow_lower_limit(Context context, CDDObject* obj)
{
    // The lower limit is at index 19 and the upper limit at 20. Both are read only.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(19);
    c.read({{item::trans1_volume_flow_lower_limit}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_volume_flow_upper_limit(Context context, CDDObject* obj)
{
    // The upper limit is at index 20, the last of the volume flow group.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(20);
    c.read({{item::trans1_volume_flow_upper_limit}});
    return c.done();
}

// ---- temperature unit: 30 ----

CDDObject* CAttributeCalculation::calc_read_trans1_temperature_unit(Context context, CDDObject* obj)
{
    // The temperature unit is at index 30, which is the only index in this file above 20.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(30);
    c.read({{item::trans1_temperature_unit}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_temperature_unit(Context context, CDDObject* obj)
{
    // Write counterpart of the temperature unit, index 30.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(30);
    c.write({{item::trans1_temperature_unit}});
    return c.done();
}
