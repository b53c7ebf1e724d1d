// The transducer block's menus: the flow tab, the diagnosis and measured-value pages, the twin tabs
// for measuring limits, operation and manufacturer parameters, the volume-flow status group, the
// value groups that each show one measured value, and the manufacturer's device and diagnosis
// matrix tabs, with the online twins that share their bodies; the value groups show their value
// only for the device variants (phys_measid) that measure it.
#include "TwinBodies.h"

namespace {

// The operation parameter tabs of both sets.
const char* const kOperationParameter =
    "Operation Parameter  |de|Betriebsparameter  |fr|Parametr.Base  |it|Param.operativo  |es|Parám.operativos";

} // namespace

// Besides the shared body, this call passes Qualified1 and the two Tab_m tabs built in this file:
// the operation parameters and the measuring limits.
CDDObject* CAttributeCalculation::calc_Tab_m_trans1_flow(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_trans1_flow, Qualified1,
                    item::Tab_m_control_parameter, item::Tab_m_trans1_input_meassurelimit);
}

CDDObject* CAttributeCalculation::calc_Page_diagnosis_trans1(Context context, CDDObject* obj)
{
    // Only the offline-first builder of this page is defined here, from the shared body below.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Page_diagnosis_trans1);
}

void twin::Page_diagnosis_trans1(MenuSteps& m)
{
    m.label("Transducer Block 1  |de|Transducer Block 1  |fr|Bloc transducteur 1  |it|Blocco trasduttore 1  "
            "|es|Bloque transductor 1");
    // Every body here calls label, then items, then its entries. New bodies follow the same
    // sequence.
    m.items();
    // Block header items of transducer block 1, followed by its actual mode.
    m.entry(item::trans1_blk_object);
    m.entry(item::trans1_blk_parent_class);
    m.entry(item::trans1_blk_class);
    m.entry(item::trans1_blk_dd_reference);
    m.entry(item::trans1_blk_dd_rev);
    m.entry(item::trans1_blk_profile);
    m.entry(item::trans1_blk_profile_rev);
    m.entry(item::trans1_st_rev);
    m.entry(item::trans1_actual_mode);
}

CDDObject* CAttributeCalculation::calc_Page_display_trans1(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Page_display_trans1);
}

void twin::Page_display_trans1(MenuSteps& m)
{
    // The label comes from the shared twinLabel constants rather than a literal.
    m.label(twinLabel::kMeasuredValue);
    m.items();
    m.entry(item::Val_volume_flow_display);
    m.entry(item::Val_corr_vol_flow_value);
    m.entry(item::Val_calc_mass_flow_display);
    m.entry(item::Val_mass_flow_display);
    // Example: phys_measid 1 drops the density and reference-density groups. Any other value, such
    // as 2, 4 or 8, keeps both, and the reference-density group then applies its own variant list
    // of 8.
    if (m.value(item::phys_measid) != 1) {
        m.entry(item::Val_density_display);
        m.entry(item::Val_ref_density_value);
    }
    m.entry(item::Val_sampling_freq_display);
    m.entry(item::Val_temperature_display);
    // This entry names the member "std_phys_actual_error_code" of profil_par rather than a
    // standalone item.
    m.memberEntry(item::profil_par, "std_phys_actual_error_code");
}

// The second tab set qualifies the unit.
void twin::Tab_s_trans1_input_meassurelimit(MenuSteps& m, Qualification unit)
{
    m.label("Measuring Limits  |de|Meßgrenzen  |fr|Etendue de mesure  |it|Limiti di misura  |es|Límites de medida");
    m.items();
    // Only the unit entry takes the caller's qualification. The two limits are never qualified.
    m.entry(item::trans1_volume_flow_unit, unit);
    m.entry(item::trans1_volume_flow_lower_limit);
    m.entry(item::trans1_volume_flow_upper_limit);
}

CDDObject* CAttributeCalculation::calc_Tab_s_trans1_input_meassurelimit(Context context, CDDObject* obj)
{
    // The offline and online twins differ only in kOfflineLast versus kOnlineLast. Both pass
    // NoQualification, so the unit is unqualified in this tab set.
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_trans1_input_meassurelimit, NoQualification);
}

CDDObject* CAttributeCalculation::calc_Tab_s_trans1_input_meassurelimit_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_trans1_input_meassurelimit, NoQualification);
}

CDDObject* CAttributeCalculation::calc_Tab_m_trans1_input_meassurelimit(Context context, CDDObject* obj)
{
    // The same body is used with Qualified1 and kOfflineFirst, so only this tab qualifies the
    // volume-flow unit.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_trans1_input_meassurelimit, Qualified1);
}

void twin::Tab_s_control_parameter(MenuSteps& m)
{
    // This label constant is shared with calc_Tab_m_control_parameter, so both sets show the same
    // title.
    m.label(kOperationParameter);
    m.items();
    // The body qualifies four of its six entries. zero_point_unit and nominal_size_units stay
    // unqualified.
    m.entry(item::trans1_calibration_factor, Qualified1);
    m.entry(item::trans1_zero_point, Qualified1);
    m.entry(item::trans1_zero_point_unit);
    m.entry(item::trans1_nominal_size_units);
    m.entry(item::trans1_nominal_diameter, Qualified1);
    m.entry(item::trans1_nominal_size, Qualified1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_control_parameter(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_control_parameter);
}

CDDObject* CAttributeCalculation::calc_Tab_s_control_parameter_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_control_parameter);
}

CDDObject* CAttributeCalculation::calc_Tab_m_control_parameter(Context context, CDDObject* obj)
{
    // This tab is built directly instead of from twin::Tab_s_control_parameter. It qualifies all
    // five entries and omits nominal_diameter, so edits to the twin body do not reach it.
    MenuSteps m(*this, context, obj);
    m.label(kOperationParameter);
    m.items();
    m.entry(item::trans1_calibration_factor, Qualified1);
    m.entry(item::trans1_zero_point, Qualified1);
    m.entry(item::trans1_zero_point_unit, Qualified1);
    m.entry(item::trans1_nominal_size_units, Qualified1);
    m.entry(item::trans1_nominal_size, Qualified1);
    // Access is restricted to offline here, set explicitly because no twinMenu call applies an
    // offline mode.
    m.access(ACCESS_OFFLINE);
    return m.done();
}

void twin::Group_display_volume_flow(MenuSteps& m)
{
    m.label(twinLabel::kVolumeFlow);
    m.items();
    // The group shows the quality and the limit parts of the volume-flow status, in that order.
    m.entry(item::trans1_volume_flow_status_quality);
    m.entry(item::trans1_volume_flow_status_limit);
}

CDDObject* CAttributeCalculation::calc_Group_display_volume_flow(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Group_display_volume_flow);
}

CDDObject* CAttributeCalculation::calc_Group_display_volume_flow_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Group_display_volume_flow);
}

void twin::Val_density_display(MenuSteps& m)
{
    m.label("Density value  |de|Dichtewert");
    m.items();
    // trans1_density is listed directly without variantValue, so this group applies no variant
    // list. Only the phys_measid != 1 test on the display page filters it.
    m.entry(item::trans1_density);
}

CDDObject* CAttributeCalculation::calc_Val_density_display(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Val_density_display);
}

CDDObject* CAttributeCalculation::calc_Val_density_display_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Val_density_display);
}

void twin::Val_sampling_freq_display(MenuSteps& m)
{
    // The list {1, 2} names the phys_measid values passed to variantValue for the sampling
    // frequency.
    twin::variantValue(m, "Sampling frequency  |de|Abtastfrequenz", item::trans1_sampling_freq_value, {1, 2});
}

CDDObject* CAttributeCalculation::calc_Val_sampling_freq_display(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Val_sampling_freq_display);
}

CDDObject* CAttributeCalculation::calc_Val_sampling_freq_display_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Val_sampling_freq_display);
}

void twin::Val_temperature_display(MenuSteps& m)
{
    // Temperature uses {4, 8}, which shares no number with the sampling-frequency list.
    twin::variantValue(m, "Temperature  |de|Temperatur", item::trans1_temperature_value, {4, 8});
}

CDDObject* CAttributeCalculation::calc_Val_temperature_display(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Val_temperature_display);
}

CDDObject* CAttributeCalculation::calc_Val_temperature_display_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Val_temperature_display);
}

void twin::Val_corr_vol_flow_value(MenuSteps& m)
{
    // The corrected volume flow and the reference density both pass the single variant 8.
    twin::variantValue(m, "cor. volume flow  |de|Normvolumenfluss", item::trans1_corr_vol_flow_value, {8});
}

CDDObject* CAttributeCalculation::calc_Val_corr_vol_flow_value(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Val_corr_vol_flow_value);
}

CDDObject* CAttributeCalculation::calc_Val_corr_vol_flow_value_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Val_corr_vol_flow_value);
}

void twin::Val_ref_density_value(MenuSteps& m)
{
    twin::variantValue(m, "Ref.density  |de|Normdichte", item::trans1_ref_density_value, {8});
}

CDDObject* CAttributeCalculation::calc_Val_ref_density_value(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Val_ref_density_value);
}

CDDObject* CAttributeCalculation::calc_Val_ref_density_value_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Val_ref_density_value);
}

void twin::Tab_s_spec_trans1_parameter(MenuSteps& m)
{
    m.label("Operation Parameter (manufacturer specific)  |de|Betriebsparameter (herstellerspezifisch)  "
            "|fr|Parametres base (fabricant spécifique)  |it|Parametri di base (costruttore specifico)");
    // This tab holds only the two manufacturer sub-tabs, each of which also has offline and online
    // builders below.
    m.items();
    m.entry(item::Tab_s_QX_Hersteller_Device_Matrix);
    m.entry(item::Tab_s_QX_Hersteller_Diagnosis_Matrix);
}

CDDObject* CAttributeCalculation::calc_Tab_s_spec_trans1_parameter(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_spec_trans1_parameter);
}

CDDObject* CAttributeCalculation::calc_Tab_s_spec_trans1_parameter_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_spec_trans1_parameter);
}

// The second tab set shows the same tab.
CDDObject* CAttributeCalculation::calc_Tab_m_spec_trans1_parameter(Context context, CDDObject* obj)
{
    // kOfflineLast is used here, as for the offline Tab_s builder, not the kOfflineFirst of the
    // other Tab_m builders.
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_spec_trans1_parameter);
}

void twin::Tab_s_QX_Hersteller_Device_Matrix(MenuSteps& m)
{
    m.label(twinLabel::kDeviceMatrix);
    m.items();
    // The list gathers every low-flow cutoff and empty-pipe item. trans1_nominal_diameter is
    // listed unqualified here, while Tab_s_control_parameter qualifies it.
    m.entry(item::trans1_unit_massflow);
    m.entry(item::trans1_unit_density);
    m.entry(item::std_DevMat_V2H0);
    m.entry(item::std_DevMat_V2H1);
    m.entry(item::trans1_status_access);
    m.entry(item::phys_access_code_counter);
    m.entry(item::trans1_assign_low_flow_cutoff);
    m.entry(item::trans1_on_value_low_flow_cutoff);
    m.entry(item::trans1_off_value_low_flow_cutoff);
    m.entry(item::trans1_empty_pipe_detection);
    m.entry(item::trans1_epd_response_time);
    m.entry(item::trans1_epd_electrode);
    m.entry(item::trans1_epd_adjustment);
    m.entry(item::trans1_epd_periode);
    m.entry(item::trans1_empty_pipe_adjust_value);
    m.entry(item::trans1_full_pipe_adjust_value);
    m.entry(item::trans1_oed_full_value);
    m.entry(item::trans1_oed_empty_value);
    m.entry(item::trans1_ecc);
    m.entry(item::trans1_ecc_duration);
    m.entry(item::trans1_ecc_recovery_time);
    m.entry(item::trans1_ecc_cleaning_cycle);
    m.entry(item::trans1_ecc_polarity);
    m.entry(item::std_DevMat_V6H2);
    m.entry(item::trans1_block_selection);
    m.entry(item::std_DevMat_V6H4);
    m.entry(item::std_DevMat_V6H5);
    m.entry(item::std_DevMat_V6H6);
    m.entry(item::std_DevMat_V6H7);
    m.entry(item::trans1_actual_baudrate);
    m.entry(item::trans1_device_id);
    m.entry(item::trans1_check_configuration);
    m.entry(item::trans1_install_direction_sensor);
    m.entry(item::trans1_system_damping);
    m.entry(item::trans1_integration_time);
    m.entry(item::trans1_positive_zero_return);
    m.entry(item::std_DevMat_V8H5);
    m.entry(item::trans1_k_factor_positive);
    m.entry(item::trans1_k_factor_negative);
    m.entry(item::trans1_zero_point_qx);
    m.entry(item::trans1_nominal_diameter);
    m.entry(item::trans1_measuring_periode);
    m.entry(item::trans1_shot_time);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Hersteller_Device_Matrix(Context context, CDDObject* obj)
{
    // The offline and online twins share this body, so an entry added to it appears in both.
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_Hersteller_Device_Matrix);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Hersteller_Device_Matrix_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Hersteller_Device_Matrix);
}

void twin::Tab_s_QX_Hersteller_Diagnosis_Matrix(MenuSteps& m)
{
    m.label(twinLabel::kServiceAnalysis);
    m.items();
    // The alarm delay comes first, followed by four nested diagnosis-matrix tabs: v4, v6, v7 and
    // v8.
    m.entry(item::trans1_alarm_delay);
    m.entry(item::Tab_s_QX_Diagnosis_Matrix_v4);
    m.entry(item::Tab_s_QX_Diagnosis_Matrix_v6);
    m.entry(item::Tab_s_QX_Diagnosis_Matrix_v7);
    m.entry(item::Tab_s_QX_Diagnosis_Matrix_v8);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Hersteller_Diagnosis_Matrix(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_QX_Hersteller_Diagnosis_Matrix);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Hersteller_Diagnosis_Matrix_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Hersteller_Diagnosis_Matrix);
}
