// Read and write commands of the transducer block: integration, k-factors, zero point, alarm
// delay, simulation, device data, units, totalizer channel, density and measured values. Several
// parameters sit at another index in the Vantor LX and MX (phys_measid 1 or 2) than in the other
// instruments; their commands choose the index by phys_measid.
#include "Steps.h"

// Integration time, measuring period and k-factors.

CDDObject* CAttributeCalculation::calc_read_trans1_integration_time(Context context, CDDObject* obj)
{
    // Each command here follows one order: it opens a CommandSteps on this calculation's context
    // and object, names the block, sets the parameter index, lists the items to read or write, and
    // returns what done() yields. Integration time sits at the fixed index 77 of transducer block
    // 1, whatever phys_measid holds.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(77);
    c.read({{item::trans1_integration_time}});
    return c.done();
}

// The write repeats the read's block, index and item. If only one of the pair is renumbered, reads
// and writes would address different parameters.
CDDObject* CAttributeCalculation::calc_write_trans1_integration_time(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(77);
    c.write({{item::trans1_integration_time}});
    return c.done();
}

// Measuring period is fixed at index 78, one above the integration time, with no phys_measid test.
CDDObject* CAttributeCalculation::calc_read_trans1_measuring_periode(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(78);
    c.read({{item::trans1_measuring_periode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_measuring_periode(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(78);
    c.write({{item::trans1_measuring_periode}});
    return c.done();
}

// The positive and negative k-factors take the fixed indices 79 and 80. The calibration factor's
// post-edit method names trans1_k_factor_positive as its sync partner, so that variable and this
// index are linked.
CDDObject* CAttributeCalculation::calc_read_trans1_k_factor_positive(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(79);
    c.read({{item::trans1_k_factor_positive}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_k_factor_positive(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(79);
    c.write({{item::trans1_k_factor_positive}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_k_factor_negative(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(80);
    c.read({{item::trans1_k_factor_negative}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_k_factor_negative(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(80);
    c.write({{item::trans1_k_factor_negative}});
    return c.done();
}

// Zero point, alarm delay and simulation: index by instrument.

CDDObject* CAttributeCalculation::calc_read_trans1_zero_point_qx(Context context, CDDObject* obj)
{
    // phys_measid is fetched twice and compared with 1 and 2. Either match picks the first index,
    // and any other value picks the second. So phys_measid 2 gives index 81, and phys_measid 0 or
    // 5 gives 12.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 81 : 12);
    c.read({{item::trans1_zero_point_qx}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_zero_point_qx(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // This ternary has to stay identical to the read's, so that the zero point is written where it
    // is read.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 81 : 12);
    c.write({{item::trans1_zero_point_qx}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_alarm_delay(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Alarm delay moves from 60 to 82 when phys_measid is 1 or 2.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 82 : 60);
    c.read({{item::trans1_alarm_delay}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_alarm_delay(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 82 : 60);
    c.write({{item::trans1_alarm_delay}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_simulation_measurand(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Index 81 holds different parameters by instrument. For phys_measid 1 or 2 it is the zero
    // point above; for every other phys_measid it is this simulation measurand. The two branches
    // of each ternary therefore cannot be swapped or shared between commands.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 83 : 81);
    c.read({{item::trans1_simulation_measurand}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_simulation_measurand(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 83 : 81);
    c.write({{item::trans1_simulation_measurand}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_value_simulation_measurand(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The simulation value shares its indices, 84 or 82, with the _Ex variant below. Both items
    // come from the same device parameter and differ only in which item receives the data.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 84 : 82);
    c.read({{item::trans1_value_simulation_measurand}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_value_simulation_measurand(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 84 : 82);
    c.write({{item::trans1_value_simulation_measurand}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_value_simulation_measurand_Ex(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // This is the same index choice as the plain simulation value. A change to one ternary has to
    // be repeated in all four simulation value commands.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 84 : 82);
    c.read({{item::trans1_value_simulation_measurand_Ex}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_value_simulation_measurand_Ex(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 84 : 82);
    c.write({{item::trans1_value_simulation_measurand_Ex}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_simu_fail_safemode(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Outside phys_measid 1 and 2, index 83 holds the fail-safe mode. With phys_measid 1 or 2,
    // index 83 holds the simulation measurand, so there the fail-safe mode is read from 110.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 110 : 83);
    c.read({{item::trans1_simu_fail_safemode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_simu_fail_safemode(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 110 : 83);
    c.write({{item::trans1_simu_fail_safemode}});
    return c.done();
}

// Block selection.

CDDObject* CAttributeCalculation::calc_read_trans1_block_selection(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Block selection keeps the fixed index 111 for all instruments. The phys_measid 1 and 2
    // layout puts fail-safe mode just below it, at 110.
    c.index(111);
    c.read({{item::trans1_block_selection}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_block_selection(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(111);
    c.write({{item::trans1_block_selection}});
    return c.done();
}

// Output value with its status, read from the physical block.

CDDObject* CAttributeCalculation::calc_read_trans1_out_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    // Unlike every other command in this file, the output value comes from the physical block, at
    // index 41.
    c.block(item::physical_block);
    c.index(41);
    // The numbers after the status items are masks over one status byte. 252 covers bits 2 to 7
    // for the quality and 3 covers bits 0 and 1 for the limit, so the two masks never overlap and
    // together span all eight bits. A status byte of 0x8D thus splits into 0x8C under 252 and 0x01
    // under 3.
    c.read({{item::trans1_out_value},
            {item::trans1_out_value_status_quality, 252},
            {item::trans1_out_value_status_limit, 3}});
    return c.done();
}

// Baud rate, configuration check and device id: read only, index by instrument.

CDDObject* CAttributeCalculation::calc_read_trans1_actual_baudrate(Context context, CDDObject* obj)
{
    // Baud rate, configuration check and device id have read commands only. Their index pairs
    // 113/68, 114/69 and 118/70 follow the same phys_measid rule.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 113 : 68);
    c.read({{item::trans1_actual_baudrate}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_check_configuration(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 114 : 69);
    c.read({{item::trans1_check_configuration}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_device_id(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 118 : 70);
    c.read({{item::trans1_device_id}});
    return c.done();
}

// Units. The mass and reference density units travel with mask 255, the VNX/RX mass flow
// unit with 65535.

CDDObject* CAttributeCalculation::calc_read_trans1_unit_massflow(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The general mass flow unit at 141 carries no mask, unlike its VNX_RX variant at index 22.
    c.index(141);
    c.read({{item::trans1_unit_massflow}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_unit_massflow(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(141);
    c.write({{item::trans1_unit_massflow}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_unit_massflow_VNX_RX(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(22);
    // The mask 65535 spans sixteen bits, where the 255 of the mass and reference density units
    // spans eight.
    c.read({{item::trans1_unit_massflow_VNX_RX, 65535}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_unit_massflow_VNX_RX(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(22);
    // The write repeats the read's 65535 mask, and the two have to be kept equal.
    c.write({{item::trans1_unit_massflow_VNX_RX, 65535}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_unit_mass(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Mass unit at fixed index 142, with the eight-bit mask 255 on both read and write.
    c.index(142);
    c.read({{item::trans1_unit_mass, 255}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_unit_mass(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(142);
    c.write({{item::trans1_unit_mass, 255}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_Totalizer_Channel(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The totalizer channel uses the low fixed index 11 and no mask, in the same block as the
    // units.
    c.index(11);
    c.read({{item::trans1_Totalizer_Channel}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_Totalizer_Channel(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(11);
    c.write({{item::trans1_Totalizer_Channel}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_unit_temperature(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The temperature, density and reference density units follow at 143, 144 and 147, all fixed
    // and independent of phys_measid.
    c.index(143);
    c.read({{item::trans1_unit_temperature}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_unit_temperature(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(143);
    c.write({{item::trans1_unit_temperature}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_unit_density(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(144);
    c.read({{item::trans1_unit_density}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_unit_density(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(144);
    c.write({{item::trans1_unit_density}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_unit_density_VRX(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // The VRX density unit uses index 26, apart from the general density unit at 144. Only its
    // name separates the two, since no phys_measid test picks between them.
    c.index(26);
    c.read({{item::trans1_unit_density_VRX}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_unit_density_VRX(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(26);
    c.write({{item::trans1_unit_density_VRX}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_unit_ref_density(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(147);
    // Mask 255 is the same as for the mass unit, and the write below repeats it.
    c.read({{item::trans1_unit_ref_density, 255}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_unit_ref_density(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(147);
    c.write({{item::trans1_unit_ref_density, 255}});
    return c.done();
}

// Density damping.

CDDObject* CAttributeCalculation::calc_read_trans1_density_damping(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Density damping has the fixed index 63 and is a plain read and write with no mask.
    c.index(63);
    c.read({{item::trans1_density_damping}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_density_damping(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(63);
    c.write({{item::trans1_density_damping}});
    return c.done();
}

// Density: index by instrument.

CDDObject* CAttributeCalculation::calc_read_trans1_density(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Density moves from 25 to 164 for phys_measid 1 or 2. The write below must keep the same
    // pair.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 164 : 25);
    c.read({{item::trans1_density}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_density(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 164 : 25);
    c.write({{item::trans1_density}});
    return c.done();
}

// Measured values with their status byte; both status parts go to never_used.

CDDObject* CAttributeCalculation::calc_read_trans1_calc_mass_flow(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(165);
    // The value comes first and the status byte is still listed after it, split by masks 252 and 3
    // as for the output value. Unlike the output value, neither part is given a trans1 item. These
    // measured values have read commands only.
    c.read({{item::trans1_calc_mass_flow}, {item::never_used, 252}, {item::never_used, 3}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_mass_flow_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Mass flow value at the fixed index 21.
    c.index(21);
    c.read({{item::trans1_mass_flow_value}, {item::never_used, 252}, {item::never_used, 3}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_volume_flow_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Volume flow is the one measured value whose phys_measid 1 or 2 branch picks the lower index:
    // 17 instead of 53.
    c.index(c.value(item::phys_measid) == 1 || c.value(item::phys_measid) == 2 ? 17 : 53);
    c.read({{item::trans1_volume_flow_value}, {item::never_used, 252}, {item::never_used, 3}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_corr_vol_flow_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(142);
    c.read({{item::trans1_corr_vol_flow_value}, {item::never_used, 252}, {item::never_used, 3}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_ref_density_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Reference density value at 146, one below its unit at 147.
    c.index(146);
    c.read({{item::trans1_ref_density_value}, {item::never_used, 252}, {item::never_used, 3}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_temperature_value(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    // Temperature value at the fixed index 29. The same value, status and never_used layout
    // applies as in the other measured values.
    c.index(29);
    c.read({{item::trans1_temperature_value}, {item::never_used, 252}, {item::never_used, 3}});
    return c.done();
}
