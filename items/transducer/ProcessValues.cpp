// The transducer block's process values, the corrected-volume calculation, the adjustment and
// service selectors, the flow and density coefficients and the temperature limits. None of them
// depends on another parameter.
#include "Steps.h"

namespace {

// A coefficient or temperature limit: floating point without default or own format.
CDDObject* coefficient(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                       const char* help, Handling handling)
{
    // Sets no default, limits or format. The caller picks handling: ReadWrite for the writable
    // coefficients, Read for the _ori coefficients and the temperature limits.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({14});
    v.floatType(-1);
    v.handling(handling);
    return v.done();
}

// A selector of the adjustment and service functions: one unsigned byte, written by the user.
CDDObject* selector(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label, const char* help)
{
    // Sets no default, enumerators or limits. The type is fixed by unsignedType(1), and handling
    // is always ReadWrite.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({14});
    v.unsignedType(1);
    v.handling(ReadWrite);
    return v.done();
}

// A reference value for a calculation or adjustment, shown as "16.4f".
CDDObject* setpoint(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label, const char* help)
{
    // Differs from coefficient only by the "16.4f" display format and fixed ReadWrite handling.
    // Like coefficient, it sets no default.
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    v.classes({14});
    v.floatType(-1);
    v.displayFormat("16.4f");
    v.handling(ReadWrite);
    return v.done();
}

// Chooses the class list in processValue.
enum ValueClass { Static, Dynamic };

// A measured process value: read only, default 0.0, shown as "16.4f"; a dynamic one changes on its
// own.
CDDObject* processValue(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label,
                        const char* help, ValueClass valueClass)
{
    VariableSteps v(calc, context, obj);
    v.label(label);
    v.help(help);
    // Dynamic adds class 9 ahead of 14. Static keeps the single class 14 that every other helper
    // here uses.
    if (valueClass == Dynamic)
        v.classes({9, 14});
    else
        v.classes({14});
    v.floatType(-1);
    v.defaultValue(0.0);
    // "16.4f" pads to 16 characters with four decimals, so 12.5 reads "         12.5000".
    v.displayFormat("16.4f");
    v.handling(Read);
    return v.done();
}

} // namespace

// ---- density and device id ----

CDDObject* CAttributeCalculation::calc_trans1_density_damping(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj,
        "Density damping  |de|Dämpfung Dichte",
        " trans_density_damping_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_density(Context context, CDDObject* obj)
{
    // Unlike processValue, this sets default 1.0 and the format "11.5f" for display and edit, so
    // 1.0 reads "    1.00000". Handling stays Read.
    VariableSteps v(*this, context, obj);
    v.label("Density value  |de|Dichtewert");
    v.help("Density");
    v.classes({14});
    v.floatType(-1);
    v.defaultValue(1.0);
    v.displayFormat("11.5f");
    v.editFormat("11.5f");
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_trans1_device_id(Context context, CDDObject* obj)
{
    // "04X" shows at least four uppercase hex digits, zero-padded. The default 0x1525 reads
    // "1525", and 0xAB would read "00AB".
    VariableSteps v(*this, context, obj);
    v.label("Device ID  |de|Geräte ID  |fr|Ident. appareil  |it|Identif.apparecchi");
    v.help("Device id");
    v.classes({14});
    v.unsignedType(2);
    v.defaultValue(0x1525);
    v.displayFormat("04X");
    v.handling(Read);
    return v.done();
}

// ---- measured process values: read only, default 0.0, shown as "16.4f" ----

CDDObject* CAttributeCalculation::calc_trans1_calc_mass_flow(Context context, CDDObject* obj)
{
    // Dynamic, so it gets classes 9 and 14.
    return processValue(*this, context, obj,
        "Calculated mass flow  |de|Berechneter Massefluss  |fr|Débit masse calc.  |sp|Caudal másico  "
        "|it|Portata massa calc.",
        "Calculated mass flow.  |de|Zeigt den berechneten Massedurchfluss.  |fr|indique le débit massique "
        "calculé.  |sp|indica el flujo de masa computado.  |it|Mostra la portata di massa calcolata.",
        Dynamic);
}

CDDObject* CAttributeCalculation::calc_trans1_mass_flow_value(Context context, CDDObject* obj)
{
    return processValue(*this, context, obj,
        " trans_mass_flow_value",
        " trans_mass_flow_value_help",
        Dynamic);
}

CDDObject* CAttributeCalculation::calc_trans1_volume_flow_value(Context context, CDDObject* obj)
{
    return processValue(*this, context, obj,
        "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica",
        " trans_volume_flow_value_help",
        Dynamic);
}

CDDObject* CAttributeCalculation::calc_trans1_corr_vol_flow_value(Context context, CDDObject* obj)
{
    return processValue(*this, context, obj,
        " trans_corr_vol_flow_value",
        " trans_corr_vol_flow_value_help",
        Dynamic);
}

CDDObject* CAttributeCalculation::calc_trans1_ref_density_value(Context context, CDDObject* obj)
{
    // This is the only process value built as Static, so it gets class 14 alone.
    return processValue(*this, context, obj,
        " trans_ref_density_value",
        " trans_ref_density_value_help",
        Static);
}

CDDObject* CAttributeCalculation::calc_trans1_temperature_value(Context context, CDDObject* obj)
{
    return processValue(*this, context, obj,
        "Temperature  |de|Temperatur",
        " trans_temperature_value_help",
        Dynamic);
}

// ---- corrected-volume calculation, adjustment and service selectors ----

CDDObject* CAttributeCalculation::calc_trans1_corr_vol_calc_mode(Context context, CDDObject* obj)
{
    // A selector, so an unsigned byte written by the user with no listed choices.
    return selector(*this, context, obj,
        "corr.vol.calc.mode  |de|Normvol.Berechng",
        " trans_corr_vol_calc_mode_help");
}

// Both expansion coefficients are writable floats without default or format.
CDDObject* CAttributeCalculation::calc_trans1_exp_coeff_lin(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj,
        "exp.coef.lin  |de|Ausd.Koeff.lin.",
        " trans_exp_coeff_lin_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_exp_coeff_quad(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj,
        "exp.coef.quad  |de|Ausd.Koeff.quadr.",
        " trans_exp_coeff_quad_help", ReadWrite);
}

// Both reference values use setpoint and so share the "16.4f" format.
CDDObject* CAttributeCalculation::calc_trans1_ref_temperature(Context context, CDDObject* obj)
{
    return setpoint(*this, context, obj,
        "Ref.temperature  |de|Bezugstemperatur",
        " trans_ref_temperature_help");
}

CDDObject* CAttributeCalculation::calc_trans1_zeropoint_adjust(Context context, CDDObject* obj)
{
    return selector(*this, context, obj,
        "Zeropoint adjust  |de|Nullpunkt abgl.",
        " trans_zeropoint_adjust_help");
}

CDDObject* CAttributeCalculation::calc_trans1_density_ref_value(Context context, CDDObject* obj)
{
    return setpoint(*this, context, obj,
        "Ref.value density  |de|Sollwert Dichte",
        " trans_density_ref_value_help");
}

// Built as a writable float through coefficient, while density_adjust_assign below is an unsigned
// selector.
CDDObject* CAttributeCalculation::calc_trans1_service_testpoint_assign(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj,
        "Analyzing.Meas.point  |de|Messst.ausmessen",
        " trans_service_testpoint_assign_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_density_adjust_assign(Context context, CDDObject* obj)
{
    return selector(*this, context, obj,
        "Density adjust  |de|Dichteabgleich",
        " trans_density_adjust_assign_help");
}

CDDObject* CAttributeCalculation::calc_trans1_restore_origin(Context context, CDDObject* obj)
{
    return selector(*this, context, obj,
        "Restore original  |de|Orig.Wiederherst",
        " trans_restore_origin_help");
}

// ---- flow and density coefficients; the original density coefficients are read only ----

CDDObject* CAttributeCalculation::calc_trans1_flow_coef_temp_KM(Context context, CDDObject* obj)
{
    // The flow and density coefficient labels are single names without translations.
    return coefficient(*this, context, obj, "KM", " trans_flow_coef_temp_KM_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_flow_coef_temp_KM2(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "KM2", " trans_flow_coef_temp_KM2_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_flow_coef_temp_KT(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "KT", " trans_flow_coef_temp_KT_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_flow_coef_cal_temp_KD1(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "KD1", " trans_flow_coef_cal_temp_KD1_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_flow_coef_cal_temp_KD2(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "KD2", " trans_flow_coef_cal_temp_KD2_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C0(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "C0", " trans_dens_coef_C0_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C1(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "C1", " trans_dens_coef_C1_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C2(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "C2", " trans_dens_coef_C2_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C3(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "C3", " trans_dens_coef_C3_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C4(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "C4", " trans_dens_coef_C4_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C5(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "C5", " trans_dens_coef_C5_help", ReadWrite);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C0_ori(Context context, CDDObject* obj)
{
    // The six _ori coefficients mirror C0 to C5 but pass Read, so only the non-_ori set is
    // writable.
    return coefficient(*this, context, obj, " trans_dens_coef_C0_ori", " trans_dens_coef_C0_ori_help", Read);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C1_ori(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, " trans_dens_coef_C1_ori", " trans_dens_coef_C1_ori_help", Read);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C2_ori(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, " trans_dens_coef_C2_ori", " trans_dens_coef_C2_ori_help", Read);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C3_ori(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, " trans_dens_coef_C3_ori", " trans_dens_coef_C3_ori_help", Read);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C4_ori(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, " trans_dens_coef_C4_ori", " trans_dens_coef_C4_ori_help", Read);
}

CDDObject* CAttributeCalculation::calc_trans1_dens_coef_C5_ori(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, " trans_dens_coef_C5_ori", " trans_dens_coef_C5_ori_help", Read);
}

// ---- temperature limits of the measuring tube and the carrier: read only ----

CDDObject* CAttributeCalculation::calc_trans1_meas_tube_temp_min(Context context, CDDObject* obj)
{
    // All four temperature limits pass Read through coefficient, so they have no default or
    // format.
    return coefficient(*this, context, obj, "min.temp.meas.tube  |de|Min.Temp.Messroh",
                       " trans_meas_tube_temp_min_help", Read);
}

CDDObject* CAttributeCalculation::calc_trans1_meas_tube_temp_max(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "max.temp.meas.tube  |de|Max.Temp.Messroh",
                       " trans_meas_tube_temp_max_help", Read);
}

CDDObject* CAttributeCalculation::calc_trans1_carrier_temp_min(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "min.temp.carr.  |de|Min.Temp.Träger", " trans_carrier_temp_min_help",
                       Read);
}

CDDObject* CAttributeCalculation::calc_trans1_carrier_temp_max(Context context, CDDObject* obj)
{
    return coefficient(*this, context, obj, "max.temp.carr.  |de|Max.Temp.Träger", " trans_carrier_temp_max_help",
                       Read);
}
