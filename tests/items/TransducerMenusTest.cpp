// The transducer block's menus: access and its place, label, entries in order with their
// qualifications, the value groups that follow the device variant, and the error-code entry taken
// from the parameter collection.
#include "ItemTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace items_transducer_menus_test {

using namespace itemtest;

// The description of the collection member; SetUp puts it in profil_par, and the error-code test
// expects the menu entry to carry it unchanged.
const char* const kErrorCodeDescription =
    "Act.Sys.Condition  |de|Akt.Syst.Zustand  |fr|Condition système actuel  |it|Condizioni attuale sistema";

// Where a menu's callback puts its access: Early as the first call of the journal, Late as the
// second to last, just before the attributes are made available.
enum AccessPlace { Early, Late };

// Gives every test the profil_par collection and a reader that turns a built menu into a list of
// its entry names and qualifications.
class TransducerMenusTest : public ItemTest {
protected:
    // The base setup runs first; the collection is then added to its host.
    void SetUp() override
    {
        ItemTest::SetUp();
        // Its one member, std_phys_actual_error_code, is tied to the phys_actual_error_code
        // definition, so a menu that lists the error-code entry looks it up here.
        host.collections["profil_par"] = {{"std_phys_actual_error_code",
                                           *calc.definition(item::phys_actual_error_code), kErrorCodeDescription}};
    }

    // The entries of a menu as "name" or "name q1".
    static Calls entries(const CDDObject& obj)
    {
        // The cast requires obj to be a menu; every object passed in below is one.
        Calls out;
        for (const CDDMenuItem& item : static_cast<const CDDMenu&>(obj).items()->items()) {
            std::string text = item.definition()->name();
            // Each qualification is written as " q" and its kind, with "=false" added when it is
            // not set, so "trans1_low_flow_cutoff q1" means one set qualification of kind 1.
            for (const auto& [kind, set] : item.qualifications())
                text += " q" + std::to_string(kind) + (set ? "" : "=false");
            out.push_back(text);
        }
        return out;
    }
};

// Fixed menus, whose entries don't depend on current values: each must be offline, carry its
// label, list its entries in order, have no help and make its calls in a set order.
TEST_F(TransducerMenusTest, FixedMenusCarryAccessLabelAndEntries)
{
    // Each case names its callback itself, so the callback under test is the one given here,
    // whatever the calculator would pick for the id.
    struct Case {
        std::int32_t id;
        Callback callback;
        AccessPlace place;
        const char* label;
        Calls entries;
    };
    const char* const limits =
        "Measuring Limits  |de|Meßgrenzen  |fr|Etendue de mesure  |it|Limiti di misura  |es|Límites de medida";
    const char* const operation =
        "Operation Parameter  |de|Betriebsparameter  |fr|Parametr.Base  |it|Param.operativo  |es|Parám.operativos";
    const char* const manufacturer =
        "Operation Parameter (manufacturer specific)  |de|Betriebsparameter (herstellerspezifisch)  "
        "|fr|Parametres base (fabricant spécifique)  |it|Parametri di base (costruttore specifico)";
    // The two manufacturer tabs must list the same two matrix tabs under the same label.
    const Calls matrixTabs{"Tab_s_QX_Hersteller_Device_Matrix", "Tab_s_QX_Hersteller_Diagnosis_Matrix"};
    // Labels shared by two cases are held in the constants above so that both sides are checked
    // against one text.
    const Case cases[] = {
        {item::Tab_m_trans1_flow, &CAttributeCalculation::calc_Tab_m_trans1_flow, Early,
         "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal",
         {"trans1_low_flow_cutoff q1", "trans1_measurement_mode q1", "trans1_flow_direction q1",
          "trans1_sampling_freq_units", "Tab_m_control_parameter", "Tab_m_trans1_input_meassurelimit"}},
        {item::Page_diagnosis_trans1, &CAttributeCalculation::calc_Page_diagnosis_trans1, Early,
         "Transducer Block 1  |de|Transducer Block 1  |fr|Bloc transducteur 1  |it|Blocco trasduttore 1  "
         "|es|Bloque transductor 1",
         {"trans1_blk_object", "trans1_blk_parent_class", "trans1_blk_class", "trans1_blk_dd_reference",
          "trans1_blk_dd_rev", "trans1_blk_profile", "trans1_blk_profile_rev", "trans1_st_rev", "trans1_actual_mode"}},
        {item::Tab_s_trans1_input_meassurelimit, &CAttributeCalculation::calc_Tab_s_trans1_input_meassurelimit,
         Late, limits, {"trans1_volume_flow_unit", "trans1_volume_flow_lower_limit", "trans1_volume_flow_upper_limit"}},
        {item::Tab_m_trans1_input_meassurelimit, &CAttributeCalculation::calc_Tab_m_trans1_input_meassurelimit,
         Early, limits,
         {"trans1_volume_flow_unit q1", "trans1_volume_flow_lower_limit", "trans1_volume_flow_upper_limit"}},
        {item::Tab_s_control_parameter, &CAttributeCalculation::calc_Tab_s_control_parameter, Late, operation,
         {"trans1_calibration_factor q1", "trans1_zero_point q1", "trans1_zero_point_unit", "trans1_nominal_size_units",
          "trans1_nominal_diameter q1", "trans1_nominal_size q1"}},
        {item::Tab_m_control_parameter, &CAttributeCalculation::calc_Tab_m_control_parameter, Late, operation,
         {"trans1_calibration_factor q1", "trans1_zero_point q1", "trans1_zero_point_unit q1",
          "trans1_nominal_size_units q1", "trans1_nominal_size q1"}},
        {item::Group_display_volume_flow, &CAttributeCalculation::calc_Group_display_volume_flow, Early,
         "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica",
         {"trans1_volume_flow_status_quality", "trans1_volume_flow_status_limit"}},
        {item::Val_density_display, &CAttributeCalculation::calc_Val_density_display, Early,
         "Density value  |de|Dichtewert", {"trans1_density"}},
        {item::Tab_s_spec_trans1_parameter, &CAttributeCalculation::calc_Tab_s_spec_trans1_parameter, Late,
         manufacturer, matrixTabs},
        {item::Tab_m_spec_trans1_parameter, &CAttributeCalculation::calc_Tab_m_spec_trans1_parameter, Late,
         manufacturer, matrixTabs},
        {item::Tab_s_QX_Hersteller_Device_Matrix, &CAttributeCalculation::calc_Tab_s_QX_Hersteller_Device_Matrix,
         Late, "Device Matrix  |de|Geräte Matrix  |fr|Matrice Appareil  |it|Matr. apparecchi",
         {"trans1_unit_massflow", "trans1_unit_density", "std_DevMat_V2H0", "std_DevMat_V2H1",
          "trans1_status_access", "phys_access_code_counter", "trans1_assign_low_flow_cutoff",
          "trans1_on_value_low_flow_cutoff", "trans1_off_value_low_flow_cutoff", "trans1_empty_pipe_detection",
          "trans1_epd_response_time", "trans1_epd_electrode", "trans1_epd_adjustment", "trans1_epd_periode",
          "trans1_empty_pipe_adjust_value", "trans1_full_pipe_adjust_value", "trans1_oed_full_value",
          "trans1_oed_empty_value", "trans1_ecc", "trans1_ecc_duration", "trans1_ecc_recovery_time",
          "trans1_ecc_cleaning_cycle", "trans1_ecc_polarity", "std_DevMat_V6H2", "trans1_block_selection",
          "std_DevMat_V6H4", "std_DevMat_V6H5", "std_DevMat_V6H6", "std_DevMat_V6H7", "trans1_actual_baudrate",
          "trans1_device_id", "trans1_check_configuration", "trans1_install_direction_sensor",
          "trans1_system_damping", "trans1_integration_time", "trans1_positive_zero_return", "std_DevMat_V8H5",
          "trans1_k_factor_positive", "trans1_k_factor_negative", "trans1_zero_point_qx", "trans1_nominal_diameter",
          "trans1_measuring_periode", "trans1_shot_time"}},
        {item::Tab_s_QX_Hersteller_Diagnosis_Matrix, &CAttributeCalculation::calc_Tab_s_QX_Hersteller_Diagnosis_Matrix,
         Late, "Service & Analysis  |de|Service & Analyse  |fr|Maintenance  |it|Service / Analis",
         {"trans1_alarm_delay", "Tab_s_QX_Diagnosis_Matrix_v4", "Tab_s_QX_Diagnosis_Matrix_v6",
          "Tab_s_QX_Diagnosis_Matrix_v7", "Tab_s_QX_Diagnosis_Matrix_v8"}},
    };
    for (const Case& c : cases) {
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        EXPECT_EQ(menu.access(), ACCESS_OFFLINE) << name;
        EXPECT_EQ(menu.label()->str(), c.label) << name;
        EXPECT_EQ(entries(*obj), c.entries) << name;
        EXPECT_TRUE(menu.attributesAvailable()) << name;
        EXPECT_FALSE(menu.help().has_value()) << name;

        // Access once, before the label or after the last entry; the empty label first; the list
        // before its first entry; attributes available last; no host call.
        const Calls& all = calls;
        // At least five calls, so the positions read below stay inside the journal.
        ASSERT_GE(all.size(), 5u) << name;
        EXPECT_EQ(count("CDDMenu::putAccess(1)"), 1) << name;
        // With Early access the journal opens access, label; with Late it opens with the label at
        // position 0.
        const std::size_t label = c.place == Early ? 1 : 0;
        EXPECT_EQ(all[label], "CDDMenu::putLabel(\"\")") << name;
        // The entry list is handed over two calls after the empty label: position 3 with Early
        // access, 2 with Late.
        EXPECT_EQ(all[label + 2], "CDDMenu::setMenuItems()") << name;
        // Early menus put access first, Late menus put it just before the final call.
        EXPECT_EQ(c.place == Early ? all.front() : all[all.size() - 2], "CDDMenu::putAccess(1)") << name;
        EXPECT_EQ(all.back(), "CDDObject::putAttributesAvailable(true)") << name;
        // None of these fixed menus may ask the host for its object store.
        EXPECT_EQ(count("IAttributeCalcHost::getObjectStore()"), 0) << name;
    }
}

// Value groups list their one value only for some variants in phys_measid, and the number of reads
// of phys_measid shows how far their condition is evaluated.
TEST_F(TransducerMenusTest, ValueGroupsShowTheirValueForTheVariantsThatMeasureIt)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* value;
        int measid;
        bool shown;
        // Expected reads of phys_measid in one run; for the sampling group, measid 1 must read it
        // once and 2, 4 or 8 twice, while the corrected-flow and reference-density groups read it
        // once for every variant.
        long fetches;
    };
    const char* const sampling = "Sampling frequency  |de|Abtastfrequenz";
    const char* const temperature = "Temperature  |de|Temperatur";
    const char* const corrected = "cor. volume flow  |de|Normvolumenfluss";
    const char* const reference = "Ref.density  |de|Normdichte";
    const auto samplingCb = &CAttributeCalculation::calc_Val_sampling_freq_display;
    const auto temperatureCb = &CAttributeCalculation::calc_Val_temperature_display;
    const auto correctedCb = &CAttributeCalculation::calc_Val_corr_vol_flow_value;
    const auto referenceCb = &CAttributeCalculation::calc_Val_ref_density_value;
    const Case cases[] = {
        {item::Val_sampling_freq_display, samplingCb, sampling, "trans1_sampling_freq_value", 1, true, 1},
        {item::Val_sampling_freq_display, samplingCb, sampling, "trans1_sampling_freq_value", 2, true, 2},
        {item::Val_sampling_freq_display, samplingCb, sampling, "trans1_sampling_freq_value", 4, false, 2},
        {item::Val_sampling_freq_display, samplingCb, sampling, "trans1_sampling_freq_value", 8, false, 2},
        {item::Val_temperature_display, temperatureCb, temperature, "trans1_temperature_value", 1, false, 2},
        {item::Val_temperature_display, temperatureCb, temperature, "trans1_temperature_value", 2, false, 2},
        {item::Val_temperature_display, temperatureCb, temperature, "trans1_temperature_value", 4, true, 1},
        {item::Val_temperature_display, temperatureCb, temperature, "trans1_temperature_value", 8, true, 2},
        {item::Val_corr_vol_flow_value, correctedCb, corrected, "trans1_corr_vol_flow_value", 1, false, 1},
        {item::Val_corr_vol_flow_value, correctedCb, corrected, "trans1_corr_vol_flow_value", 2, false, 1},
        {item::Val_corr_vol_flow_value, correctedCb, corrected, "trans1_corr_vol_flow_value", 4, false, 1},
        {item::Val_corr_vol_flow_value, correctedCb, corrected, "trans1_corr_vol_flow_value", 8, true, 1},
        {item::Val_ref_density_value, referenceCb, reference, "trans1_ref_density_value", 1, false, 1},
        {item::Val_ref_density_value, referenceCb, reference, "trans1_ref_density_value", 2, false, 1},
        {item::Val_ref_density_value, referenceCb, reference, "trans1_ref_density_value", 4, false, 1},
        {item::Val_ref_density_value, referenceCb, reference, "trans1_ref_density_value", 8, true, 1},
    };
    for (const Case& c : cases) {
        const std::string name = calc.definition(c.id)->name() + " with phys_measid " + std::to_string(c.measid);
        // The variant is set before the run, so the callback reads this value through the object
        // store.
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        auto obj = run(c.id, c.callback);
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        // A shown group lists exactly its value; a hidden one has an empty list, not a missing
        // one.
        EXPECT_EQ(entries(*obj), c.shown ? Calls{c.value} : Calls{}) << name;
        EXPECT_EQ(count("IObjectStore::getCurrentValue(phys_measid)"), c.fetches) << name;
        EXPECT_EQ(menu.label()->str(), c.label) << name;
        EXPECT_EQ(menu.access(), ACCESS_OFFLINE) << name;
        EXPECT_TRUE(menu.attributesAvailable()) << name;
        // Access first, the list handed over before the condition is evaluated.
        const Calls& all = calls;
        // Access is put first, the list is handed over at position 3, and the store is asked for
        // at position 4, so the list exists before the condition is evaluated.
        EXPECT_EQ(all.front(), "CDDMenu::putAccess(1)") << name;
        EXPECT_EQ(all[3], "CDDMenu::setMenuItems()") << name;
        EXPECT_EQ(all[4], "IAttributeCalcHost::getObjectStore()") << name;
    }
}

// The measured value page lists the density value and the reference density only when phys_measid
// is not 1; its other entries stay in order either way.
TEST_F(TransducerMenusTest, MeasuredValuePageHidesDensityGroupsForTheFirstVariant)
{
    const Calls before{"Val_volume_flow_display", "Val_corr_vol_flow_value", "Val_calc_mass_flow_display",
                       "Val_mass_flow_display"};
    const Calls after{"Val_sampling_freq_display", "Val_temperature_display", "phys_actual_error_code"};
    Calls all = before;
    // The full list is the flow values, then the two density groups, then the rest; without drops
    // only the two density groups.
    all.insert(all.end(), {"Val_density_display", "Val_ref_density_value"});
    all.insert(all.end(), after.begin(), after.end());
    Calls without = before;
    without.insert(without.end(), after.begin(), after.end());

    // The object is created with variant 0; each pass of the loop below sets its own variant
    // before running.
    host.values["phys_measid"] = CDDCommonVariant(0);
    // Taken before the object exists, so the check at the end covers every object made by the
    // calls.
    const long live = CDDPersistent::liveCount();
    // One menu object is built once and run again for each variant.
    std::unique_ptr<CDDObject> obj = object(item::Page_display_trans1);
    // The same menu object, asked again after the variant changed, gets a list built anew.
    for (int measid : {1, 2, 4, 8, 1}) {
        host.values["phys_measid"] = CDDCommonVariant(measid);
        runOn(obj.get(), &CAttributeCalculation::calc_Page_display_trans1);
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        EXPECT_EQ(entries(*obj), measid == 1 ? without : all) << measid;
        // Each run reads phys_measid exactly once, whatever the variant.
        EXPECT_EQ(count("IObjectStore::getCurrentValue(phys_measid)"), 1) << measid;
        EXPECT_EQ(menu.access(), ACCESS_OFFLINE);
        EXPECT_EQ(menu.label()->str(),
                  "Measured Value  |de|Messwert  |fr|Valeur de mesure   |it|Valore di misura  |es|Valor medido");
        EXPECT_EQ(calls.front(), "CDDMenu::putAccess(1)");
        EXPECT_TRUE(menu.attributesAvailable());
    }
    // Only the menu object is released here; the live count must then be back at its value from
    // before the object was created.
    obj.reset();
    EXPECT_EQ(CDDPersistent::liveCount(), live);   // the host's objects went with the call
}

// The page's last entry is the error-code member, found through the profil_par collection, with
// the description put there in SetUp, an empty help and no qualifications.
TEST_F(TransducerMenusTest, ErrorCodeEntryShowsTheMemberWithItsTexts)
{
    // Variant 2 is one for which the page keeps all its entries, the error code last.
    host.values["phys_measid"] = CDDCommonVariant(2);
    auto obj = run(item::Page_display_trans1, &CAttributeCalculation::calc_Page_display_trans1);
    const CDDMenuItem& entry = static_cast<const CDDMenu&>(*obj).items()->items().back();
    EXPECT_EQ(entry.definition()->name(), "phys_actual_error_code");
    EXPECT_EQ(entry.description()->str(), kErrorCodeDescription);
    EXPECT_EQ(entry.help()->str(), "");
    EXPECT_TRUE(entry.qualifications().empty());

    const Calls& all = calls;
    // The journal is checked from the store lookup just before the first read of profil_par.
    const auto first = std::find(all.begin(), all.end(), "IObjectStore::getCollection(profil_par)");
    ASSERT_NE(first, all.end());
    // The collection is read to fetch its member for the entry's definition, read again for the
    // description, then the help is cleared, the entry is added with -1, -1 and attributes are
    // made available; each read of the collection asks for the store anew.
    EXPECT_EQ(Calls(first - 1, all.end()), (Calls{
        "IAttributeCalcHost::getObjectStore()", "IObjectStore::getCollection(profil_par)",
        "IAttributeCalcHost::getObjectStore()", "IObjectStore::getMemberObject(std_phys_actual_error_code)",
        "CDDMenuItem::putDefinition(phys_actual_error_code)",
        "IAttributeCalcHost::getObjectStore()", "IObjectStore::getCollection(profil_par)",
        std::string("CDDMenuItem::putDescription(\"") + kErrorCodeDescription + "\")", "CDDMenuItem::putHelp(\"\")",
        "CDDMenuItemList::Add(phys_actual_error_code, -1, -1)", "CDDObject::putAttributesAvailable(true)"}));
}

}  // namespace items_transducer_menus_test
