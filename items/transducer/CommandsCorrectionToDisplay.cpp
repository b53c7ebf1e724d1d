// Read and write commands of the transducer block: corrected volume, reference and coefficient
// parameters, origin coefficients, temperature extremes, supervision, gas parameters, k-factor and
// actual diameter, and the display matrix's density unit text. All have fixed indexes.
#include "Steps.h"

// Corrected volume calculation: mode, expansion coefficients, reference temperature, zero point
// adjust.

CDDObject* CAttributeCalculation::calc_read_trans1_corr_vol_calc_mode(Context context, CDDObject* obj)
{
    // Each command builds its request in the same order: the CommandSteps object is bound to this
    // calculation, the context and the object, then the target is set (block, then relative
    // index), then the items and the direction. The method returns whatever done() yields after
    // those calls. Read and write of the corrected volume calculation mode both use index 137 of
    // transducer_block_1, so if the parameter moves, both must change together.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(137);
    c.read({{item::trans1_corr_vol_calc_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_corr_vol_calc_mode(Context context, CDDObject* obj)
{
    // Same block, index 137 and single item as the read above, with write in place of read. This
    // read and write pairing repeats for every writable parameter in this file.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(137);
    c.write({{item::trans1_corr_vol_calc_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_exp_coeff_lin(Context context, CDDObject* obj)
{
    // The linear expansion coefficient is at index 139. The quadratic coefficient (140) and the
    // reference temperature (141) follow it, so these three parameters sit at consecutive indexes.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(139);
    c.read({{item::trans1_exp_coeff_lin}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_exp_coeff_lin(Context context, CDDObject* obj)
{
    // Write counterpart of the linear coefficient. Block and index 139 match the read exactly.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(139);
    c.write({{item::trans1_exp_coeff_lin}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_exp_coeff_quad(Context context, CDDObject* obj)
{
    // The quadratic expansion coefficient is at index 140, one above the linear coefficient.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(140);
    c.read({{item::trans1_exp_coeff_quad}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_exp_coeff_quad(Context context, CDDObject* obj)
{
    // Write counterpart of the quadratic coefficient at index 140.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(140);
    c.write({{item::trans1_exp_coeff_quad}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_ref_temperature(Context context, CDDObject* obj)
{
    // The reference temperature is at index 141, the last of the three consecutive expansion
    // parameters.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(141);
    c.read({{item::trans1_ref_temperature}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_ref_temperature(Context context, CDDObject* obj)
{
    // Write counterpart of the reference temperature, same index 141.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(141);
    c.write({{item::trans1_ref_temperature}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_zeropoint_adjust(Context context, CDDObject* obj)
{
    // Index 13 of transducer_block_1 is also addressed by the zero point adjust commands in
    // CommandsHeaderAndFlow.cpp, which name the item trans1_zero_point_adjust rather than
    // trans1_zeropoint_adjust. Any change to this index should be checked against those two
    // commands as well.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(13);
    c.read({{item::trans1_zeropoint_adjust}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_zeropoint_adjust(Context context, CDDObject* obj)
{
    // Write counterpart at index 13, with the same item as the read above.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(13);
    c.write({{item::trans1_zeropoint_adjust}});
    return c.done();
}

// Density reference value, service test point (read only), density adjust and restore origin.

CDDObject* CAttributeCalculation::calc_read_trans1_density_ref_value(Context context, CDDObject* obj)
{
    // The density reference value is at index 77. The density adjust assignment (79) and restore
    // origin (80) sit just above it, so the three density adjustment commands stay within a narrow
    // index band.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(77);
    c.read({{item::trans1_density_ref_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_density_ref_value(Context context, CDDObject* obj)
{
    // Write counterpart of the density reference value, index 77.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(77);
    c.write({{item::trans1_density_ref_value}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_service_testpoint_assign(Context context, CDDObject* obj)
{
    // The service test point assignment is at index 105. That places it between the current
    // density coefficients (99 to 104) and the supervision parameters, which start at 107.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(105);
    c.read({{item::trans1_service_testpoint_assign}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_density_adjust_assign(Context context, CDDObject* obj)
{
    // The density adjust assignment is at index 79, two above the reference value at 77.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(79);
    c.read({{item::trans1_density_adjust_assign}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_density_adjust_assign(Context context, CDDObject* obj)
{
    // Write counterpart of the density adjust assignment, index 79.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(79);
    c.write({{item::trans1_density_adjust_assign}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_restore_origin(Context context, CDDObject* obj)
{
    // Restore origin is at index 80, right after the density adjust assignment.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(80);
    c.read({{item::trans1_restore_origin}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_restore_origin(Context context, CDDObject* obj)
{
    // Write counterpart of restore origin, same index 80 and item.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(80);
    c.write({{item::trans1_restore_origin}});
    return c.done();
}

// Flow coefficients.

CDDObject* CAttributeCalculation::calc_read_trans1_flow_coef_temp_KM(Context context, CDDObject* obj)
{
    // The five flow coefficients take indexes 94 to 98 in the order KM, KM2, KT, KD1, KD2. KM
    // starts the run at 94, directly after the carrier temperature maximum at 93.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(94);
    c.read({{item::trans1_flow_coef_temp_KM}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_flow_coef_temp_KM(Context context, CDDObject* obj)
{
    // Write counterpart of KM, index 94.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(94);
    c.write({{item::trans1_flow_coef_temp_KM}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_flow_coef_temp_KM2(Context context, CDDObject* obj)
{
    // KM2 is at index 95, one above KM.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(95);
    c.read({{item::trans1_flow_coef_temp_KM2}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_flow_coef_temp_KM2(Context context, CDDObject* obj)
{
    // Write counterpart of KM2, index 95.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(95);
    c.write({{item::trans1_flow_coef_temp_KM2}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_flow_coef_temp_KT(Context context, CDDObject* obj)
{
    // KT is at index 96, the middle of the flow coefficient run.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(96);
    c.read({{item::trans1_flow_coef_temp_KT}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_flow_coef_temp_KT(Context context, CDDObject* obj)
{
    // Write counterpart of KT, index 96.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(96);
    c.write({{item::trans1_flow_coef_temp_KT}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_flow_coef_cal_temp_KD1(Context context, CDDObject* obj)
{
    // KD1 is at index 97.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(97);
    c.read({{item::trans1_flow_coef_cal_temp_KD1}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_flow_coef_cal_temp_KD1(Context context, CDDObject* obj)
{
    // Write counterpart of KD1, index 97.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(97);
    c.write({{item::trans1_flow_coef_cal_temp_KD1}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_flow_coef_cal_temp_KD2(Context context, CDDObject* obj)
{
    // KD2 is at index 98, the last flow coefficient. The density coefficients start at the next
    // index, 99.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(98);
    c.read({{item::trans1_flow_coef_cal_temp_KD2}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_flow_coef_cal_temp_KD2(Context context, CDDObject* obj)
{
    // Write counterpart of KD2, index 98.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(98);
    c.write({{item::trans1_flow_coef_cal_temp_KD2}});
    return c.done();
}

// Density coefficients.

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C0(Context context, CDDObject* obj)
{
    // The density coefficient indexes follow the coefficient digit: each index is 99 plus that
    // digit. For example, C0 gives 99, C3 gives 99 + 3 = 102 and C5 gives 104.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(99);
    c.read({{item::trans1_dens_coef_C0}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_dens_coef_C0(Context context, CDDObject* obj)
{
    // Write counterpart of C0, index 99.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(99);
    c.write({{item::trans1_dens_coef_C0}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C1(Context context, CDDObject* obj)
{
    // C1 is at 99 + 1 = 100.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(100);
    c.read({{item::trans1_dens_coef_C1}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_dens_coef_C1(Context context, CDDObject* obj)
{
    // Write counterpart of C1, index 100.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(100);
    c.write({{item::trans1_dens_coef_C1}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C2(Context context, CDDObject* obj)
{
    // C2 is at 99 + 2 = 101.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(101);
    c.read({{item::trans1_dens_coef_C2}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_dens_coef_C2(Context context, CDDObject* obj)
{
    // Write counterpart of C2, index 101.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(101);
    c.write({{item::trans1_dens_coef_C2}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C3(Context context, CDDObject* obj)
{
    // C3 is at 99 + 3 = 102.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(102);
    c.read({{item::trans1_dens_coef_C3}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_dens_coef_C3(Context context, CDDObject* obj)
{
    // Write counterpart of C3, index 102.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(102);
    c.write({{item::trans1_dens_coef_C3}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C4(Context context, CDDObject* obj)
{
    // C4 is at 99 + 4 = 103.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(103);
    c.read({{item::trans1_dens_coef_C4}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_dens_coef_C4(Context context, CDDObject* obj)
{
    // Write counterpart of C4, index 103.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(103);
    c.write({{item::trans1_dens_coef_C4}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C5(Context context, CDDObject* obj)
{
    // C5 is at 99 + 5 = 104, the last current coefficient.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(104);
    c.read({{item::trans1_dens_coef_C5}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_dens_coef_C5(Context context, CDDObject* obj)
{
    // Write counterpart of C5, index 104.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(104);
    c.write({{item::trans1_dens_coef_C5}});
    return c.done();
}

// Origin density coefficients and temperature extremes: read only.

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C0_ori(Context context, CDDObject* obj)
{
    // Each origin coefficient sits 16 indexes above its current coefficient. For example, C0 moves
    // from 99 to 99 + 16 = 115, and C5 from 104 to 120. Only read commands exist for these six
    // origin coefficients.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(115);
    c.read({{item::trans1_dens_coef_C0_ori}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C1_ori(Context context, CDDObject* obj)
{
    // C1 origin is at 100 + 16 = 116.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(116);
    c.read({{item::trans1_dens_coef_C1_ori}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C2_ori(Context context, CDDObject* obj)
{
    // C2 origin is at 101 + 16 = 117.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(117);
    c.read({{item::trans1_dens_coef_C2_ori}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C3_ori(Context context, CDDObject* obj)
{
    // C3 origin is at 102 + 16 = 118.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(118);
    c.read({{item::trans1_dens_coef_C3_ori}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C4_ori(Context context, CDDObject* obj)
{
    // C4 origin is at 103 + 16 = 119.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(119);
    c.read({{item::trans1_dens_coef_C4_ori}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_dens_coef_C5_ori(Context context, CDDObject* obj)
{
    // C5 origin is at 104 + 16 = 120, the highest of the origin run.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(120);
    c.read({{item::trans1_dens_coef_C5_ori}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_meas_tube_temp_min(Context context, CDDObject* obj)
{
    // The four temperature extremes take the consecutive indexes 90 to 93: measuring tube minimum,
    // measuring tube maximum, carrier minimum, carrier maximum. They end directly below the first
    // flow coefficient at 94.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(90);
    c.read({{item::trans1_meas_tube_temp_min}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_meas_tube_temp_max(Context context, CDDObject* obj)
{
    // The measuring tube maximum is at index 91, one above its minimum.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(91);
    c.read({{item::trans1_meas_tube_temp_max}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_carrier_temp_min(Context context, CDDObject* obj)
{
    // The carrier minimum is at index 92.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(92);
    c.read({{item::trans1_carrier_temp_min}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_carrier_temp_max(Context context, CDDObject* obj)
{
    // The carrier maximum is at index 93, the last extreme before the flow coefficients.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(93);
    c.read({{item::trans1_carrier_temp_max}});
    return c.done();
}

// Corrected volume flow unit and carrier tube temperature.

CDDObject* CAttributeCalculation::calc_read_trans1_unit_corr_vol_flow(Context context, CDDObject* obj)
{
    // The corrected volume flow unit is at index 143, two above the reference temperature at 141.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(143);
    c.read({{item::trans1_unit_corr_vol_flow}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_unit_corr_vol_flow(Context context, CDDObject* obj)
{
    // Write counterpart of the corrected volume flow unit, index 143.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(143);
    c.write({{item::trans1_unit_corr_vol_flow}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_carr_tube_temp(Context context, CDDObject* obj)
{
    // The carrier tube temperature is at index 114, which can be both read and written. By
    // contrast, the carrier extremes at 92 and 93 are read only. Index 114 lies just below the
    // first origin coefficient at 115.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(114);
    c.read({{item::trans1_carr_tube_temp}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_carr_tube_temp(Context context, CDDObject* obj)
{
    // Write counterpart of the carrier tube temperature, index 114.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(114);
    c.write({{item::trans1_carr_tube_temp}});
    return c.done();
}

// Supervision mode, oscillation amplitude and amplifier gain.

CDDObject* CAttributeCalculation::calc_read_trans1_supervision_mode(Context context, CDDObject* obj)
{
    // The supervision mode, oscillation amplitude and amplifier gain take indexes 107, 108 and
    // 109, each with a read and a write.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(107);
    c.read({{item::trans1_supervision_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_supervision_mode(Context context, CDDObject* obj)
{
    // Write counterpart of the supervision mode, index 107.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(107);
    c.write({{item::trans1_supervision_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_osc_amplitude(Context context, CDDObject* obj)
{
    // The oscillation amplitude is at index 108.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(108);
    c.read({{item::trans1_osc_amplitude}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_osc_amplitude(Context context, CDDObject* obj)
{
    // Write counterpart of the oscillation amplitude, index 108.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(108);
    c.write({{item::trans1_osc_amplitude}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_amp_gain(Context context, CDDObject* obj)
{
    // The amplifier gain is at index 109, the last of the supervision group. The gas parameters
    // start at 110.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(109);
    c.read({{item::trans1_amp_gain}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_amp_gain(Context context, CDDObject* obj)
{
    // Write counterpart of the amplifier gain, index 109.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(109);
    c.write({{item::trans1_amp_gain}});
    return c.done();
}

// Gas mode and type, sonic velocity and its temperature coefficient.

CDDObject* CAttributeCalculation::calc_read_trans1_gas_mode(Context context, CDDObject* obj)
{
    // The gas mode, gas type, sonic velocity and its temperature coefficient take the contiguous
    // indexes 110 to 113. That run ends just below the carrier tube temperature at 114.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(110);
    c.read({{item::trans1_gas_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_gas_mode(Context context, CDDObject* obj)
{
    // Write counterpart of the gas mode, index 110.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(110);
    c.write({{item::trans1_gas_mode}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_gas_type(Context context, CDDObject* obj)
{
    // The gas type is at index 111.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(111);
    c.read({{item::trans1_gas_type}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_gas_type(Context context, CDDObject* obj)
{
    // Write counterpart of the gas type, index 111.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(111);
    c.write({{item::trans1_gas_type}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_sonic_velocity(Context context, CDDObject* obj)
{
    // The sonic velocity is at index 112.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(112);
    c.read({{item::trans1_sonic_velocity}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_sonic_velocity(Context context, CDDObject* obj)
{
    // Write counterpart of the sonic velocity, index 112.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(112);
    c.write({{item::trans1_sonic_velocity}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_temp_coeff_sonic_velocity(Context context, CDDObject* obj)
{
    // The sonic velocity temperature coefficient is at index 113, the last gas parameter.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(113);
    c.read({{item::trans1_temp_coeff_sonic_velocity}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_temp_coeff_sonic_velocity(Context context, CDDObject* obj)
{
    // Write counterpart of the temperature coefficient, index 113.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(113);
    c.write({{item::trans1_temp_coeff_sonic_velocity}});
    return c.done();
}

// K-factor and actual diameter.

CDDObject* CAttributeCalculation::calc_read_trans1_k_factor(Context context, CDDObject* obj)
{
    // Index 8 of transducer_block_1 is also read and written by the calibration factor commands in
    // CommandsHeaderAndFlow.cpp. Both pairs name the same block and index with different items, so
    // they must be kept in step.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(8);
    c.read({{item::trans1_k_factor}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_k_factor(Context context, CDDObject* obj)
{
    // Write counterpart of the k-factor, same index 8 as the read above.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(8);
    c.write({{item::trans1_k_factor}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_trans1_actual_diameter(Context context, CDDObject* obj)
{
    // The actual diameter is at index 166, the highest index used in this file.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(166);
    c.read({{item::trans1_actual_diameter}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_trans1_actual_diameter(Context context, CDDObject* obj)
{
    // Write counterpart of the actual diameter, index 166.
    CommandSteps c(*this, context, obj);
    c.block(item::transducer_block_1);
    c.index(166);
    c.write({{item::trans1_actual_diameter}});
    return c.done();
}

// Density unit text of the display matrix: addressed by slot, not by block.

CDDObject* CAttributeCalculation::calc_read_density4_text_unit_density(Context context, CDDObject* obj)
{
    // Unlike every other command in this file, no block is named here. slot(4) stands where
    // block(item::transducer_block_1) stands elsewhere, so index 51 is taken together with that
    // slot rather than with the transducer block.
    CommandSteps c(*this, context, obj);
    c.slot(4);
    c.index(51);
    c.read({{item::density4_text_unit_density}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_density4_text_unit_density(Context context, CDDObject* obj)
{
    // Write counterpart with the same slot 4 and index 51. Replacing slot with block here would
    // send the write to a different target than the read.
    CommandSteps c(*this, context, obj);
    c.slot(4);
    c.index(51);
    c.write({{item::density4_text_unit_density}});
    return c.done();
}
