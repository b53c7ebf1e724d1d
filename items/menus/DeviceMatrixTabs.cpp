// The device matrix tabs: the device, service-and-analysis, display-function and sensor matrices
// and their group tabs V0 to VA, each offline tab beside its online twin, which shares its body;
// some matrices list group tabs, some group tabs choose their label or their entries by the device
// variant (phys_measid).
#include "TwinBodies.h"

namespace {

using twinLabel::kDeviceMatrix;
using twinLabel::kServiceAnalysis;
// Label of the display-function matrix, with one text per language: the English text comes first
// and untagged, and each translation follows its |de|, |fr| or |it| tag. Every label string in
// these files has this form.
const char* const kDisplayFunction =
    "Display Function  |de|Anzeigefunktion  |fr|Founction affichage  |it|Funzioni Display";
// Shared by the multiplex group tabs V5, V7 and V9 of the display-function matrix. Those three
// tabs differ only in which display line their _mult entries belong to.
const char* const kMultiplex = "Multiplex  |de|Multiplex  |fr|Multiplex  |it|Multiplex";

// Whether a matrix body serves the specialist's tab (and its online twin) or the maintenance tab.
constexpr bool kSpecialist = false;
// Matrix builders pass one of these two values as the last argument of twinMenu, and it matches
// the body's maintenance parameter. Bodies without that parameter are given to twinMenu without
// this argument.
constexpr bool kMaintenance = true;

} // namespace

// ---- matrix tabs ----

void twin::displayFunctionGroups(MenuSteps& m)
{
    // Lists the display-function group tabs V3 to V9 in order. It has no label or items step of
    // its own, so the caller must set a label and call items() first. It is used both by the
    // display-function matrix and by the human-interface tab.
    m.entry(item::Tab_s_QX_Display_Function_v3);
    m.entry(item::Tab_s_QX_Display_Function_v4);
    m.entry(item::Tab_s_QX_Display_Function_v5);
    m.entry(item::Tab_s_QX_Display_Function_v6);
    m.entry(item::Tab_s_QX_Display_Function_v7);
    m.entry(item::Tab_s_QX_Display_Function_v8);
    m.entry(item::Tab_s_QX_Display_Function_v9);
}

// The maintenance tab lists the groups V4 and V5 whatever the variant.
void twin::Tab_s_QX_Device_Matrix(MenuSteps& m, bool maintenance)
{
    // Per variant, the specialist tab gets: for 1 and 2, V0 to V4, V6 to V9 and VA (with the
    // shared V2); for 4, V5 but neither V4 nor V9; for 8, V4 and V5 but not V9. Any other variant
    // gets none of V4, V5 or V9. The maintenance flag only forces V4 and V5.
    m.label(kDeviceMatrix);
    m.items();
    m.entry(item::Tab_s_QX_Device_Matrix_v0);
    m.entry(item::Tab_s_QX_Device_Matrix_v1);
    // V2 and VA are shared group tabs, also listed by the service-and-analysis, display-function
    // and sensor matrices. A change to their bodies shows in all four matrices.
    m.entry(item::Tab_s_QX_v2);
    m.entry(item::Tab_s_QX_Device_Matrix_v3);
    if (maintenance || m.value(item::phys_measid) == 1 || m.value(item::phys_measid) == 2 ||
        m.value(item::phys_measid) == 8)
        m.entry(item::Tab_s_QX_Device_Matrix_v4);
    if (maintenance || m.value(item::phys_measid) == 4 || m.value(item::phys_measid) == 8)
        m.entry(item::Tab_s_QX_Device_Matrix_v5);
    m.entry(item::Tab_s_QX_Device_Matrix_v6);
    m.entry(item::Tab_s_QX_Device_Matrix_v7);
    m.entry(item::Tab_s_QX_Device_Matrix_v8);
    // The maintenance flag plays no part here, unlike for V4 and V5. V9 appears for variants 1 and
    // 2 only, on both the specialist and the maintenance tab.
    if (m.value(item::phys_measid) == 1 || m.value(item::phys_measid) == 2)
        m.entry(item::Tab_s_QX_Device_Matrix_v9);
    m.entry(item::Tab_s_QX_vA);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix(Context context, CDDObject* obj)
{
    // The offline specialist tab and its online twin below run the same body with the same flag;
    // they differ only in the order constant given to twinMenu.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Device_Matrix, kSpecialist);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Device_Matrix, kSpecialist);
}

CDDObject* CAttributeCalculation::calc_Tab_m_QX_Device_Matrix(Context context, CDDObject* obj)
{
    // The maintenance tab uses the same body and order constant as the offline specialist tab,
    // with kMaintenance as the only difference. It has no online twin in this file.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Device_Matrix, kMaintenance);
}

// The maintenance tab lists the group V9 too, for the variants 4 and 8.
void twin::Tab_s_QX_Diagnosis_Matrix(MenuSteps& m, bool maintenance)
{
    // This matrix lists V0, V2, V4, V6, V7, V8 and VA for every variant and role; it never lists
    // V1, V3 or V5.
    m.label(kServiceAnalysis);
    m.items();
    m.entry(item::Tab_s_QX_Diagnosis_Matrix_v0);
    m.entry(item::Tab_s_QX_v2);
    m.entry(item::Tab_s_QX_Diagnosis_Matrix_v4);
    m.entry(item::Tab_s_QX_Diagnosis_Matrix_v6);
    m.entry(item::Tab_s_QX_Diagnosis_Matrix_v7);
    m.entry(item::Tab_s_QX_Diagnosis_Matrix_v8);
    // With kSpecialist the flag is false, so the specialist tab and its online twin never get V9.
    // Example: for variant 8 the maintenance tab gets V9 between V8 and VA; for variant 1 it does
    // not.
    if (maintenance && (m.value(item::phys_measid) == 4 || m.value(item::phys_measid) == 8))
        m.entry(item::Tab_s_QX_Diagnosis_Matrix_v9);
    m.entry(item::Tab_s_QX_vA);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Diagnosis_Matrix, kSpecialist);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Diagnosis_Matrix, kSpecialist);
}

CDDObject* CAttributeCalculation::calc_Tab_m_QX_Diagnosis_Matrix(Context context, CDDObject* obj)
{
    // Passes kMaintenance, the only difference from the offline specialist tab.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Diagnosis_Matrix, kMaintenance);
}

void twin::Tab_s_QX_Display_Matrix(MenuSteps& m)
{
    // This matrix takes no maintenance flag and makes no variant test at this level. Each builder
    // lists the shared V2, the groups V3 to V9 and VA in that order.
    m.label(kDisplayFunction);
    m.items();
    m.entry(item::Tab_s_QX_v2);
    twin::displayFunctionGroups(m);
    m.entry(item::Tab_s_QX_vA);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Matrix(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Display_Matrix);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Matrix_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Display_Matrix);
}

CDDObject* CAttributeCalculation::calc_Tab_m_QX_Display_Matrix(Context context, CDDObject* obj)
{
    // Same body and same order constant as calc_Tab_s_QX_Display_Matrix, so the maintenance tab is
    // built exactly like the offline specialist tab for the same context and object.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Display_Matrix);
}

// ---- group tabs V0 to V2 ----

void twin::Tab_s_QX_Device_Matrix_v0(MenuSteps& m)
{
    // Fixed label and three fixed entries for every variant.
    m.label("V0   Measuring values  |de|V0   Messwerte  |fr|V0   Valeurs mesurées  |it|V0   Valori misurati");
    m.items();
    m.entry(item::std_DevMat_V0H0_VH);
    m.entry(item::std_DevMat_V0H1_VH);
    m.entry(item::std_DevMat_V0H2_VH);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v0(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Device_Matrix_v0);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v0_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Device_Matrix_v0);
}

void twin::Tab_s_QX_Diagnosis_Matrix_v0(MenuSteps& m)
{
    // The label string continues onto the next source line by literal concatenation; it still
    // forms a single label.
    m.label("V0   Diagnosis / Alarm  |de|V0   Diagnose / Alarm  |fr|V0   Maintenance / Alarm  "
            "|it|V0   Diagnosi / Allarme");
    m.items();
    m.entry(item::phys_actual_error_code);
    m.entry(item::trans1_alarm_delay);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v0(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Diagnosis_Matrix_v0);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v0_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Diagnosis_Matrix_v0);
}

void twin::Tab_s_QX_Device_Matrix_v1(MenuSteps& m)
{
    m.label("V1   System units  |de|V1   Systemeinheiten  |fr|V1   Choix unités  |it|V1   Unità sistema");
    m.items();
    m.entry(item::trans1_unit_massflow);
    // This entry is given as profil_par plus a member-name string rather than an item constant.
    // The compiler does not check the string. V6 and V7 use the same form.
    m.memberEntry(item::profil_par, "std_DevMat_V1H1_VH");
    m.entry(item::trans1_unit_density);
    m.entry(item::trans1_nominal_size_units);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v1(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Device_Matrix_v1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v1_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Device_Matrix_v1);
}

void twin::Tab_s_QX_v2(MenuSteps& m)
{
    // One body builds V2 for every matrix that lists it, so the label names the group only, not a
    // matrix.
    m.label("V2   User interface  |de|V2   Anzeige  |fr|V2   Interface utilisé  |it|V2   Interfaccia utente");
    m.items();
    m.entry(item::std_DevMat_V2H0);
    m.entry(item::std_DevMat_V2H1);
    // Qualified1 is an extra argument to entry, also given to the EPD adjustment values, the bar
    // range limits and the access page; all other entries omit it. The access status listed here
    // is the value the EPD adjustment dialog tests against 2.
    m.entry(item::trans1_status_access, Qualified1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_v2(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_v2);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_v2_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_v2);
}

// ---- group tabs V3 to V5 ----

void twin::Tab_s_QX_Device_Matrix_v3(MenuSteps& m)
{
    // The label comes from emptyLabel followed by labelText, so the text is chosen when the tab is
    // built. Variants 1 and 2 get the four-language text, and every other variant gets the
    // English-and-German one. The three entries are the same for every variant.
    m.emptyLabel();
    m.labelText(m.value(item::phys_measid) == 1 || m.value(item::phys_measid) == 2
                    ? "V3   Low flow cutoff parameter  |de|V3   Schleichmengen-Parameter  "
                      "|fr|V3   Paramètres débit fuite  |it|V3   Parametri tag. bas. por"
                    : "V3   Low flow cutoff and EPD parameter  |de|V3   SM MSUE-Param");
    m.items();
    m.entry(item::trans1_assign_low_flow_cutoff);
    m.entry(item::trans1_on_value_low_flow_cutoff);
    m.entry(item::trans1_off_value_low_flow_cutoff);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v3(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Device_Matrix_v3);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v3_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Device_Matrix_v3);
}

void twin::Tab_s_QX_Display_Function_v3(MenuSteps& m)
{
    // V3's own label; kDisplayFunction labels the matrix as a whole.
    m.label("Display Function  |de|Anzeigefunktion  |fr|Founction affichage  |it|Funzioni display");
    m.items();
    m.entry(item::phys_language);
    m.entry(item::phys_display_damping);
    m.entry(item::phys_display_contrast);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v3(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Display_Function_v3);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v3_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Display_Function_v3);
}

void twin::Tab_s_QX_Device_Matrix_v4(MenuSteps& m)
{
    m.emptyLabel();
    // The same label pattern as V3: the variant picks only the label. For example, variant 4 shows
    // the two-language reference-parameter text over the same seven EPD entries. The device matrix
    // lists this tab for variants 1, 2 and 8, or on the maintenance tab.
    m.labelText(m.value(item::phys_measid) == 1 || m.value(item::phys_measid) == 2
                    ? "V4   EPD Parameter  |de|V4   MSÜ Parameter  |fr|V4   Paramètres DPP  "
                      "|it|V4   Parametri tubo vuoto"
                    : "V4   ref. parameter  |de|V4   Ref. Parameter");
    m.items();
    m.entry(item::trans1_empty_pipe_detection);
    m.entry(item::trans1_empty_pipe_adjust_value);
    m.entry(item::trans1_full_pipe_adjust_value);
    m.entry(item::trans1_epd_adjustment);
    m.entry(item::trans1_epd_response_time);
    m.entry(item::trans1_epd_periode);
    m.entry(item::trans1_epd_electrode);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v4(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Device_Matrix_v4);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v4_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Device_Matrix_v4);
}

void twin::Tab_s_QX_Diagnosis_Matrix_v4(MenuSteps& m)
{
    // Lists the same three simulation entries as the device simulation dialog built by
    // calc_OnlineDialog_qx_simulation, here as a group tab of the service-and-analysis matrix.
    m.label("Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione");
    m.items();
    m.entry(item::trans1_simulation_measurand);
    m.entry(item::trans1_value_simulation_measurand);
    m.entry(item::trans1_simu_fail_safemode);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v4(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Diagnosis_Matrix_v4);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v4_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Diagnosis_Matrix_v4);
}

void twin::Tab_s_QX_Display_Function_v4(MenuSteps& m)
{
    // Main display line. V5 holds the multiplex counterparts of these three entries under their
    // _mult names.
    m.label(twinLabel::kMainLine);
    m.items();
    m.entry(item::phys_hmi_assign_line);
    m.entry(item::phys_hmi_100pc_value);
    m.entry(item::phys_hmi_format);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v4(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Display_Function_v4);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v4_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Display_Function_v4);
}

void twin::Tab_s_QX_Device_Matrix_v5(MenuSteps& m)
{
    m.emptyLabel();
    // Variants 1 and 2 get a label without the V5 prefix, and the others a prefixed one. Example:
    // variant 4 shows the two-language adjust text over the same five ECC entries.
    m.labelText(m.value(item::phys_measid) == 1 || m.value(item::phys_measid) == 2
                    ? "ECC Parameter  |de|ECC Parameter  |fr|Paramètres ECC  |it|Parametri ECC"
                    : "V5   adjust  |de|V5   Abgleich");
    m.items();
    m.entry(item::trans1_ecc);
    m.entry(item::trans1_ecc_duration);
    m.entry(item::trans1_ecc_recovery_time);
    m.entry(item::trans1_ecc_cleaning_cycle);
    m.entry(item::trans1_ecc_polarity);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v5(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Device_Matrix_v5);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v5_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Device_Matrix_v5);
}

void twin::Tab_s_QX_Display_Function_v5(MenuSteps& m)
{
    // kMultiplex labels V5, V7 and V9 alike, so only their position in the list tells these tabs
    // apart.
    m.label(kMultiplex);
    m.items();
    m.entry(item::phys_hmi_mult_assign_line);
    m.entry(item::phys_hmi_mult_100pc_value);
    m.entry(item::phys_hmi_mult_format);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v5(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Display_Function_v5);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v5_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Display_Function_v5);
}

// ---- group tabs V6 to V9 ----

void twin::Tab_s_QX_Device_Matrix_v6(MenuSteps& m)
{
    m.label("V6   PROFIBUS-DP/PA  |de|V6   PROFIBUS-DP/PA  |fr|V6   PROFIBUS-DP/PA  |it|V6   PROFIBUS-DP/PA");
    m.items();
    // The first entry is taken by member name from profil_par, as in V1 and V7. The rest are item
    // constants.
    m.memberEntry(item::profil_par, "std_DevMat_V6H0_VH");
    m.entry(item::phys_ident_number_verweis_VH);
    m.entry(item::std_DevMat_V6H2);
    m.entry(item::trans1_block_selection);
    m.entry(item::std_DevMat_V6H4_VH);
    m.entry(item::std_DevMat_V6H5);
    m.entry(item::std_DevMat_V6H6);
    m.entry(item::std_DevMat_V6H7);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v6(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Device_Matrix_v6);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v6_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Device_Matrix_v6);
}

void twin::Tab_s_QX_Diagnosis_Matrix_v6(MenuSteps& m)
{
    // The sensor, amplifier and I/O-module info tabs (V6, V7 and V8 of this matrix) all list
    // revision, identity and production-number entries.
    m.label("Sensor Info  |de|Aufnehmer Info  |fr|Information capteur  |it|Informazione sensore");
    m.items();
    m.entry(item::phys_serial_num);
    m.entry(item::phys_sensor_type);
    m.entry(item::phys_hw_rev_sensor);
    m.entry(item::phys_hw_ident_sensor);
    m.entry(item::phys_prod_num_sensor);
    m.entry(item::phys_sw_rev_s_dat);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v6(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Diagnosis_Matrix_v6);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v6_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Diagnosis_Matrix_v6);
}

void twin::Tab_s_QX_Display_Function_v6(MenuSteps& m)
{
    m.label(twinLabel::kAdditionLine);
    m.items();
    // This branch tests variants 1 and 4, not the pair 1 and 2 that the labels test. Variant 1 or
    // 4 gets the single entry phys_hmi_assign_line_2. Variant 2 or 8 gets the four _add entries,
    // whose multiplex counterparts V7 lists.
    if (m.value(item::phys_measid) == 1 || m.value(item::phys_measid) == 4) {
        m.entry(item::phys_hmi_assign_line_2);
    } else {
        m.entry(item::phys_hmi_assign_line_add);
        m.entry(item::phys_hmi_100pc_value_add);
        m.entry(item::phys_hmi_format_add);
        m.entry(item::phys_hmi_display_mode_add);
    }
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v6(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Display_Function_v6);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v6_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Display_Function_v6);
}

void twin::Tab_s_QX_Device_Matrix_v7(MenuSteps& m)
{
    // Fixed bus-information entries, listed for every variant.
    m.label("V7   PROFIBUS Info  |de|V7   PROFIBUS Info  |fr|V7   Infos PROFIBUS  |it|V7   Info PROFIBUS");
    m.items();
    m.entry(item::phys_bus_address);
    m.memberEntry(item::profil_par, "std_DevMat_V7H1_VH");
    m.entry(item::trans1_actual_baudrate);
    m.entry(item::trans1_device_id);
    m.entry(item::trans1_check_configuration);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v7(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Device_Matrix_v7);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v7_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Device_Matrix_v7);
}

void twin::Tab_s_QX_Diagnosis_Matrix_v7(MenuSteps& m)
{
    m.label("Amplifier Info  |de|Verstärker Info  |fr|Information amplificateur  |it|Amplificatore Info");
    m.items();
    m.entry(item::phys_hw_rev_amp);
    m.entry(item::phys_hw_ident_amp);
    m.entry(item::phys_sw_rev_amp);
    m.entry(item::phys_sw_ident_amp);
    m.entry(item::phys_prod_num_amp);
    m.entry(item::phys_sw_rev_t_dat);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v7(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Diagnosis_Matrix_v7);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v7_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Diagnosis_Matrix_v7);
}

void twin::Tab_s_QX_Display_Function_v7(MenuSteps& m)
{
    m.label(kMultiplex);
    m.items();
    m.entry(item::phys_hmi_mult_assign_line_add);
    m.entry(item::phys_hmi_mult_100pc_value_add);
    m.entry(item::phys_hmi_mult_format_add);
    m.entry(item::phys_hmi_mult_display_mode_add);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v7(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Display_Function_v7);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v7_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Display_Function_v7);
}

void twin::Tab_s_QX_Device_Matrix_v8(MenuSteps& m)
{
    m.label("V8   System parameter  |de|V8   Systemparameter  |fr|V8   Paramètres système  "
            "|it|V8   Parametri sistema");
    m.items();
    // V8's entries are fixed for every variant. The device matrix always lists this tab.
    m.entry(item::trans1_install_direction_sensor);
    m.entry(item::trans1_system_damping);
    m.entry(item::trans1_integration_time);
    m.entry(item::trans1_positive_zero_return);
    m.entry(item::std_DevMat_V8H5);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v8(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Device_Matrix_v8);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v8_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Device_Matrix_v8);
}

void twin::Tab_s_QX_Diagnosis_Matrix_v8(MenuSteps& m)
{
    m.label("Info-Input-Output-Modul  |de|I/O Modul Info  |fr|Inforamtion Module E/S  |it|I/O Module Info");
    m.items();
    m.entry(item::phys_io_type);
    m.entry(item::phys_hw_rev_io);
    m.entry(item::phys_hw_ident_io);
    m.entry(item::phys_sw_rev_io);
    m.entry(item::phys_sw_ident_io);
    m.entry(item::phys_prod_num_io);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v8(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Diagnosis_Matrix_v8);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v8_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Diagnosis_Matrix_v8);
}

void twin::Tab_s_QX_Display_Function_v8(MenuSteps& m)
{
    m.label(twinLabel::kInformationLine);
    m.items();
    m.entry(item::phys_hmi_assign_line_info);
    m.entry(item::phys_hmi_100pc_value_info);
    m.entry(item::phys_hmi_format_info);
    m.entry(item::phys_hmi_display_mode_info);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v8(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Display_Function_v8);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v8_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Display_Function_v8);
}

void twin::Tab_s_QX_Device_Matrix_v9(MenuSteps& m)
{
    // The device matrix reaches this tab only for variants 1 and 2, whatever the maintenance flag.
    m.label("V9   Sensor data  |de|V9   Aufnehmer-Daten  |fr|V9   Paramètres capteur  |it|V9   Dati sensore");
    m.items();
    m.entry(item::trans1_k_factor_positive);
    m.entry(item::trans1_k_factor_negative);
    m.entry(item::trans1_zero_point_qx);
    m.entry(item::trans1_nominal_diameter);
    m.entry(item::trans1_actual_diameter);
    m.entry(item::trans1_measuring_periode);
    m.entry(item::trans1_shot_time);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v9(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Device_Matrix_v9);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Device_Matrix_v9_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Device_Matrix_v9);
}

void twin::Tab_s_QX_Display_Function_v9(MenuSteps& m)
{
    m.label(kMultiplex);
    m.items();
    m.entry(item::phys_hmi_mult_assign_line_info);
    m.entry(item::phys_hmi_mult_100pc_value_info);
    m.entry(item::phys_hmi_mult_format_info);
    m.entry(item::phys_hmi_mult_display_mode_info);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v9(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Display_Function_v9);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Display_Function_v9_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Display_Function_v9);
}

void twin::Tab_s_QX_Diagnosis_Matrix_v9(MenuSteps& m)
{
    m.label("V9   Service&Analyse  |de|V9   Service&Analyse  |fr|V9   Service&analyse  |it|V9   Servizio&analisi");
    m.items();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v9(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Diagnosis_Matrix_v9);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Diagnosis_Matrix_v9_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Diagnosis_Matrix_v9);
}

// ---- group tab VA and the sensor matrix ----

void twin::Tab_s_QX_vA(MenuSteps& m)
{
    m.emptyLabel();
    // Both texts begin with the same English words. For variants 1 and 2 the text adds French and
    // Italian and uses a different German word.
    m.labelText(m.value(item::phys_measid) == 1 || m.value(item::phys_measid) == 2
                    ? "VA   Measuring point  |de|VA   Messpunkt  |fr|VA   Point mesure  |it|VA   Punto misura"
                    : "VA   Measuring point  |de|VA   Messstelle");
    m.items();
    // The only entry is phys_measid itself, the value every variant test in these files reads. VA
    // is the last tab of the device, service-and-analysis, display-function and sensor matrices.
    m.entry(item::phys_measid);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_vA(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_vA);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_vA_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_vA);
}

void twin::Tab_s_QX_Sensor_Matrix(MenuSteps& m)
{
    // The top tab lists this matrix only for variants 1 and 2. Its entries are fixed: the shared
    // V2, the sensor groups V3 to V6 and the shared VA.
    m.label("Sensor data  |de|Aufnehm.-Daten");
    m.items();
    m.entry(item::Tab_s_QX_v2);
    m.entry(item::Tab_s_QX_Sensor_Function_v3);
    m.entry(item::Tab_s_QX_Sensor_Function_v4);
    m.entry(item::Tab_s_QX_Sensor_Function_v5);
    m.entry(item::Tab_s_QX_Sensor_Function_v6);
    m.entry(item::Tab_s_QX_vA);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Sensor_Matrix(Context context, CDDObject* obj)
{
    // Offline and online builders share this body, as for the other matrices.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Sensor_Matrix);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Sensor_Matrix_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Sensor_Matrix);
}

void twin::Tab_s_QX_Sensor_Function_v3(MenuSteps& m)
{
    m.label("V3   Sensor data  |de|V3   Aufnehmer-Daten");
    m.items();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Sensor_Function_v3(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Sensor_Function_v3);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Sensor_Function_v3_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Sensor_Function_v3);
}

void twin::Tab_s_QX_Sensor_Function_v4(MenuSteps& m)
{
    m.label("V4   Systen flow coef  |de|V4   Durchfluss-Koef.");
    m.items();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Sensor_Function_v4(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Sensor_Function_v4);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Sensor_Function_v4_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Sensor_Function_v4);
}

void twin::Tab_s_QX_Sensor_Function_v5(MenuSteps& m)
{
    m.label("V5   Density coef  |de|V5   Durchfluss-Koeff.");
    m.items();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Sensor_Function_v5(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Sensor_Function_v5);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Sensor_Function_v5_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Sensor_Function_v5);
}

void twin::Tab_s_QX_Sensor_Function_v6(MenuSteps& m)
{
    m.label("V6   additional coef  |de|V6   Zusatz-Koeff.");
    m.items();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Sensor_Function_v6(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_QX_Sensor_Function_v6);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_Sensor_Function_v6_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_QX_Sensor_Function_v6);
}
