// The transducer block's commands for its access and reset parameters, the low-flow cutoff, the
// sampling frequency, pressure shock suppression, empty pipe detection, electrode cleaning, shot
// time and system damping. Where the device variant decides the relative index, the first index
// holds for the Vantor LX and MX (phys_measid 1 or 2), the second for every other value.
#include "Steps.h"

// ---- access code, private code and access status: relative indexes 53 to 55 ----

CDDObject* CAttributeCalculation::calc_read_trans1_access_code(Context context, CDDObject* obj)
{
    // Each command is one CommandSteps object. It takes the block, then the relative index within
    // that block, then the list of items read or written there, and done() returns the command.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(53);
    c.read({{item::trans1_access_code}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_access_code(Context context, CDDObject* obj)
{
    // The write uses the same index 53 as the read, so a change to one index must be made in both.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(53);
    c.write({{item::trans1_access_code}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_define_private_code(Context context, CDDObject* obj)
{
    // The private code sits at 54, between the access code and the access status.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(54);
    c.read({{item::trans1_define_private_code}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_define_private_code(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(54);
    c.write({{item::trans1_define_private_code}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_status_access(Context context, CDDObject* obj)
{
    // The access status is only read, which matches its Read handling. Its value 2 decides which
    // extra entries the system reset items offer.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(55);
    c.read({{item::trans1_status_access}});
    return c.done();
}

// ---- system reset, sensor installation direction, nominal diameter, positive zero return: 56 to 59.
// Both reset commands carry trans1_system_reset_device, not trans1_system_reset. ----

CDDObject* CAttributeCalculation::calc_read_trans1_system_reset(Context context, CDDObject* obj)
{
    // The read and write at 56 transfer the same item, so both must keep the same index and item.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(56);
    c.read({{item::trans1_system_reset_device}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_system_reset(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(56);
    c.write({{item::trans1_system_reset_device}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_install_direction_sensor(Context context, CDDObject* obj)
{
    // The installation direction sits at 57. The flow-direction sync belongs to the item's
    // post-edit action, not to this command.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(57);
    c.read({{item::trans1_install_direction_sensor}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_install_direction_sensor(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(57);
    c.write({{item::trans1_install_direction_sensor}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_nominal_diameter(Context context, CDDObject* obj)
{
    // The nominal diameter is read at 58, which matches its Read handling. Its list of choices
    // depends on the nominal size unit written at index 16.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(58);
    c.read({{item::trans1_nominal_diameter}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_positive_zero_return(Context context, CDDObject* obj)
{
    // Positive zero return is read at 59, although the item itself is ReadWrite.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(59);
    c.read({{item::trans1_positive_zero_return}});
    return c.done();
}

// ---- low-flow cutoff: assignment, on value, off value: 60 to 62 ----

CDDObject* CAttributeCalculation::calc_write_trans1_assign_low_flow_cutoff(Context context, CDDObject* obj)
{
    // The low-flow cutoff assignment at 60 is written here, and the on and off values at 61 and 62
    // have both a read and a write.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(60);
    c.write({{item::trans1_assign_low_flow_cutoff}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_on_value_low_flow_cutoff(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(61);
    c.read({{item::trans1_on_value_low_flow_cutoff}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_on_value_low_flow_cutoff(Context context, CDDObject* obj)
{
    // The write repeats the read's index 61.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(61);
    c.write({{item::trans1_on_value_low_flow_cutoff}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_off_value_low_flow_cutoff(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(62);
    c.read({{item::trans1_off_value_low_flow_cutoff}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_off_value_low_flow_cutoff(Context context, CDDObject* obj)
{
    // The write repeats the read's index 62.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(62);
    c.write({{item::trans1_off_value_low_flow_cutoff}});
    return c.done();
}

// ---- sampling frequency with its status, and its unit: 41 and 42; nominal size unit: 16 ----

CDDObject* CAttributeCalculation::calc_read_trans1_sampling_freq_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(41);
    // A single read at index 41 fills three items: the frequency value, then its quality and limit
    // status parts. Each status part is given with its own second number.
    c.read({{item::trans1_sampling_freq_value},
            {item::trans1_sampling_freq_status_quality, 252},
            {item::trans1_sampling_freq_status_limit, 3}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_sampling_freq_units(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The unit sits at 42, right after the value at 41, and the write below uses the same index.
    c.index(42);
    c.read({{item::trans1_sampling_freq_units}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_sampling_freq_units(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(42);
    c.write({{item::trans1_sampling_freq_units}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_nominal_size_units(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Index 16 carries the nominal size unit, the value that chooses between the inch and
    // millimetre lists of the nominal diameter.
    c.index(16);
    c.write({{item::trans1_nominal_size_units}});
    return c.done();
}

// ---- pressure shock suppression: 168 ----

CDDObject* CAttributeCalculation::calc_read_trans1_pressure_shock_surpres(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Pressure shock suppression sits at 168, apart from the other indexes of this file, and the
    // read and write share that index.
    c.index(168);
    c.read({{item::trans1_pressure_shock_surpres}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_pressure_shock_surpres(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(168);
    c.write({{item::trans1_pressure_shock_surpres}});
    return c.done();
}

// ---- empty pipe detection: electrode, switch, adjust values, response time (index by device
// variant), period and adjustment (68 and 69) ----

CDDObject* CAttributeCalculation::calc_read_trans1_epd_electrode(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // phys_measid is read twice in the condition. For 1 or 2 the index is 63, and for any other
    // value, e.g. 0 or 3, it is 73.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 63 : 73);
    c.read({{item::trans1_epd_electrode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_empty_pipe_detection(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // For example, phys_measid 2 gives 64 and phys_measid 5 gives 73.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 64 : 73);
    c.read({{item::trans1_empty_pipe_detection}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_empty_pipe_detection(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The write repeats the read's selection, so a change to either index must be made in both
    // methods.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 64 : 73);
    c.write({{item::trans1_empty_pipe_detection}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_empty_pipe_adjust_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The index is 65 for phys_measid 1 or 2, otherwise 74.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 65 : 74);
    c.read({{item::trans1_empty_pipe_adjust_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_empty_pipe_adjust_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 65 : 74);
    c.write({{item::trans1_empty_pipe_adjust_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_oed_empty_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Here the first branch moves to 121 while the other branch stays at 74.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 121 : 74);
    c.read({{item::trans1_oed_empty_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_oed_empty_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // This has the same selection as the read: 121 or 74.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 121 : 74);
    c.write({{item::trans1_oed_empty_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_full_pipe_adjust_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The index is 66 for phys_measid 1 or 2, otherwise 75.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 66 : 75);
    c.read({{item::trans1_full_pipe_adjust_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_full_pipe_adjust_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 66 : 75);
    c.write({{item::trans1_full_pipe_adjust_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_oed_full_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The index is 122 for phys_measid 1 or 2, otherwise 75, matching the write below.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 122 : 75);
    c.read({{item::trans1_oed_full_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_oed_full_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 122 : 75);
    c.write({{item::trans1_oed_full_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_epd_response_time(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The index is 67 for phys_measid 1 or 2, otherwise 76, and the write below repeats this
    // choice.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 67 : 76);
    c.read({{item::trans1_epd_response_time}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_epd_response_time(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 67 : 76);
    c.write({{item::trans1_epd_response_time}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_epd_periode(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The period at 68 and the adjustment at 69 do not depend on phys_measid.
    c.index(68);
    c.read({{item::trans1_epd_periode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_epd_periode(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(68);
    c.write({{item::trans1_epd_periode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_epd_adjustment(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The read and write share the fixed index 69.
    c.index(69);
    c.read({{item::trans1_epd_adjustment}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_epd_adjustment(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(69);
    c.write({{item::trans1_epd_adjustment}});
    return c.done();
}

// ---- electrode cleaning: switch, duration, recovery time, cleaning cycle, polarity: 70 to 74 ----

CDDObject* CAttributeCalculation::calc_read_trans1_ecc(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The cleaning circuit parameters take 70 to 74 in the same order as their items are defined:
    // switch, duration, recovery time, cycle and polarity.
    c.index(70);
    c.read({{item::trans1_ecc}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_ecc(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(70);
    c.write({{item::trans1_ecc}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_ecc_duration(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The duration sits at 71, and its item limits it to 0.01 s to 30 s.
    c.index(71);
    c.read({{item::trans1_ecc_duration}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_ecc_duration(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(71);
    c.write({{item::trans1_ecc_duration}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_ecc_recovery_time(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The recovery time sits at 72 for both read and write.
    c.index(72);
    c.read({{item::trans1_ecc_recovery_time}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_ecc_recovery_time(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(72);
    c.write({{item::trans1_ecc_recovery_time}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_ecc_cleaning_cycle(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The cleaning cycle sits at 73 for both read and write.
    c.index(73);
    c.read({{item::trans1_ecc_cleaning_cycle}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_ecc_cleaning_cycle(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(73);
    c.write({{item::trans1_ecc_cleaning_cycle}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_ecc_polarity(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The polarity sits at 74, the last of the cleaning block.
    c.index(74);
    c.read({{item::trans1_ecc_polarity}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_ecc_polarity(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(74);
    c.write({{item::trans1_ecc_polarity}});
    return c.done();
}

// ---- shot time: 75; system damping (index by device variant) ----

CDDObject* CAttributeCalculation::calc_read_trans1_shot_time(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The shot time uses the fixed index 75 in both directions.
    c.index(75);
    c.read({{item::trans1_shot_time}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_shot_time(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(75);
    c.write({{item::trans1_shot_time}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_system_damping(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // For phys_measid 1 or 2 the index is 76, for any other value 64, e.g. phys_measid 3 gives 64.
    // This runs the opposite way to the empty pipe indexes, where variants 1 and 2 get the lower
    // number.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 76 : 64);
    c.read({{item::trans1_system_damping}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_system_damping(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The write makes the same selection as the read, so for a given phys_measid both reach one
    // index.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 76 : 64);
    c.write({{item::trans1_system_damping}});
    return c.done();
}
