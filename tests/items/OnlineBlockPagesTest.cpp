// The online service sub-tabs, file and help menus and block pages: entries in order with their
// qualifications, access and where it is set, the entries that follow empty-pipe detection, the
// access status, the totalizer channels and the device variant, and the offline twins they share
// their contents with.
#include "MenuTest.h"

namespace items_online_block_pages_test {

using namespace itemtest;

// The fixed-page checks need no extra setup beyond MenuTest.
class OnlineBlockPagesTest : public MenuTest {};

// Pages whose content never depends on a device value: the label, no help, fixed entries, online
// access, where that access is set, and no store traffic.
TEST_F(OnlineBlockPagesTest, PagesWithFixedEntries)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        // Where the access is set relative to the entries: "first", "before items" or "after
        // items", as accessPoint reports it.
        const char* at;
        Calls entries;
    };
    // The two operating-condition tabs have no entries but still set their access first. Empty
    // entry lists are part of the expected result.
    const Case cases[] = {
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE), "Operation Mode  |de|Betrieb",
         "after items", {"OnlineDialog_phys_ident_number", "meth_set_unit_to_bus"}},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Funktionsbloecke_ONLINE), "Function blocks  |de|Funktionsblöcke",
         "after items", {"trans1_block_selection", "phys_pa_input_value", "trans1_out_value", "trans1_out_value_status_limit"}},
        {ITEM(Tab_s_QX_WK_Conf_Display_Control_EntVerriegelung_ONLINE),
         "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso", "before items",
         {"local_access_code", "local_define_private_code", "trans1_status_access q1"}},
        {ITEM(Menu_File_ONLINE), "&File  |de|&Datei  |fr|&Fichier  |it|&File  |es|&Archivo", "after items",
         {"std_Save", "std_Eigenschaften", "std_Comparison", "std_Print", "std_PrintPreview", "std_PrintSetup",
          "std_PageSetup", "std_Schriftfelder", "std_Exit"}},
        {ITEM(Menu_Help_ONLINE), "&Help  |de|&Hilfe  |fr|&?  |it|&?  |es|Ay&uda", "after items",
         {"std_Hilfethemen", "std_HilfeKontext", "std_HilfeGeraet", "std_Hilfebenutzen", "std_Info"}},
        {ITEM(Page_diagnosis_trans1_ONLINE),
         "Transducer Block 1  |de|Transducer Block 1  |fr|Bloc transducteur 1  |it|Blocco trasduttore 1  "
         "|es|Bloque transductor 1",
         "after items",
         {"trans1_blk_object", "trans1_blk_parent_class", "trans1_blk_class", "trans1_blk_dd_reference",
          "trans1_blk_dd_rev", "trans1_blk_profile", "trans1_blk_profile_rev", "trans1_st_rev", "trans1_actual_mode"}},
        {ITEM(Tab_s_trans1_flow_ONLINE), "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal", "after items",
         {"trans1_low_flow_cutoff", "trans1_measurement_mode", "trans1_flow_direction", "trans1_sampling_freq_units",
          "Tab_s_control_parameter_ONLINE", "Tab_s_trans1_input_meassurelimit_ONLINE"}},
        {ITEM(Tab_s_opconds_ONLINE),
         "Operating Conditions  |de|Einsatzbedingungen  |fr|Conditions de service  |it|Condizioni di esercizio  "
         "|es|Condiciones de servicio",
         "first", {}},
        {ITEM(Tab_s_const_ONLINE),
         "Mechanical Construction  |de|Konstruktiver Aufbau  |fr|Construction  |it|Esecuzione  |es|Construcción",
         "first", {}},
        {ITEM(Page_diagnosis_phys_block_ONLINE),
         "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico", "after items",
         {"phys_blk_object", "phys_blk_parent_class", "phys_blk_class", "phys_blk_dd_reference", "phys_blk_dd_rev",
          "phys_blk_profile", "phys_blk_profile_rev", "phys_st_rev", "phys_actual_mode"}},
        {ITEM(OnlineDialog_reset_ONLINE), "PROFIBUS reset  |de|PROFIBUS Reset", "first",
         {"OnlineDialog_phys_ident_number", "Page_reset"}},
        {ITEM(Page_diagnosis_general_ONLINE), "General  |de|Allgemein  |fr|Général  |it|Generale  |es|General",
         "before items",
         {"phys_tag_desc q1", "phys_device_man_id", "phys_device_id", "phys_device_ser_num", "phys_software_rev",
          "phys_hardware_rev", "phys_install_date q1", "phys_write_locking q1", "phys_diagnosis",
          "phys_actual_error_code"}},
        {ITEM(Tab_s_ident_opunit_ONLINE),
         "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa",
         "after items", {"phys_tag_desc", "phys_descriptor", "phys_message"}},
        {ITEM(Tab_s_certificates_ONLINE),
         "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
         "|it|Certificati e omologazioni  |es|Certificados y homologaciones",
         "after items", {"phys_device_certification q1"}},
        {ITEM(Tab_s_ident_device_ONLINE), "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato", "after items",
         {"phys_device_man_id", "phys_device_id", "phys_device_ser_num q1", "phys_software_rev", "phys_hardware_rev",
          "phys_blk_profile_rev", "phys_st_rev", "phys_ident_number", "phys_install_date"}},
    };
    for (const Case& c : cases) {
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(menu(obj).label()->str(), c.label) << name;
        // A help text would only be set if the page defined one. None of these pages do.
        EXPECT_FALSE(menu(obj).help().has_value()) << name;
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << name;
        EXPECT_EQ(menu(obj).access(), ACCESS_ONLINE) << name;
        // Pages differ in where they set the access, so the point is checked per case rather than
        // assumed.
        EXPECT_EQ(accessPoint(), c.at) << name;
        // Fixed pages must finish without any store call, which shows no entry depends on a device
        // value.
        EXPECT_EQ(storeCalls, 0) << name;
    }
}

// Master Reset is the one online page here with a help text. Its offline twins keep offline access
// and set it first.
TEST_F(OnlineBlockPagesTest, MasterResetPageKeepsItsHelpAndTheOfflinePageItsAccess)
{
    auto online = run(ITEM(Page_reset_ONLINE));
    EXPECT_EQ(menu(online).label()->str(), "Master Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset maestro");
    // Only the English opening and the German marker are checked, by a prefix match at position 0.
    EXPECT_EQ(menu(online).help()->str().rfind("Commands the field device electronics to reset.  |de|", 0), 0u);
    EXPECT_EQ(entriesOf(menu(online)), (Calls{"phys_diagnosis", "method_phys_factory_reset_params",
                                              "method_phys_factory_reset_warm", "method_phys_factory_reset_address"}));
    EXPECT_EQ(accessPoint(), "after items");
    EXPECT_EQ(menu(online).access(), ACCESS_ONLINE);
    // The offline twins of the file menu and the diagnosis page set access 1 first.
    for (auto [id, callback] : {std::pair{ITEM(Menu_File)}, std::pair{ITEM(Page_diagnosis_trans1)}}) {
        auto offline = run(id, callback);
        EXPECT_EQ(menu(offline).access(), ACCESS_OFFLINE);
        EXPECT_EQ(accessPoint(), "first");
    }
}

// The EPD adjustment tab grows from two to three to eight entries as detection and access change.
// The access level is read only when detection is not zero.
TEST_F(OnlineBlockPagesTest, EmptyPipeAdjustmentFollowsDetectionAndAccess)
{
    // The adjustment entry is a member entry, shown with its description in brackets.
    const Calls two{"trans1_epd_adjustment [about std_trans1_epd_adjustment]", "trans1_empty_pipe_detection"};
    // Each longer list is built by extending the shorter one, so they share a common prefix and
    // the cases differ only in what follows.
    Calls three = two;
    three.push_back("trans1_epd_response_time");
    Calls eight = three;
    eight.insert(eight.end(), {"trans1_empty_pipe_adjust_value q1", "trans1_full_pipe_adjust_value q1",
                               "trans1_oed_full_value q1", "trans1_oed_empty_value q1", "trans1_epd_periode"});
    const struct {
        int detection, access;
        // The reference points at a local list above, which outlives the loop.
        const Calls& entries;
        long accessFetches;
    } cases[] = {{0, 2, two, 0}, {3, 1, three, 1}, {1, 2, eight, 1}};
    for (const auto& c : cases) {
        // host.values keeps earlier entries between iterations, so both variables are overwritten
        // every time.
        host.values["trans1_empty_pipe_detection"] = CDDCommonVariant(c.detection);
        host.values["trans1_status_access"] = CDDCommonVariant(c.access);
        auto obj = run(ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Abgleich_ONLINE));
        const std::string name = std::to_string(c.detection) + "/" + std::to_string(c.access);
        EXPECT_EQ(menu(obj).label()->str(), "EPD Adjustment  |de|MSÜ Abgleich");
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << name;
        // Detection is fetched once per run. The access fetch count is the case's own: 0 when
        // detection is 0, else 1.
        EXPECT_EQ(fetches("trans1_empty_pipe_detection"), 1) << name;
        EXPECT_EQ(fetches("trans1_status_access"), c.accessFetches) << name;
        EXPECT_EQ(accessPoint(), "after items") << name;
    }
}

// Each totalizer tab lists its unit only when its own block's channel is nonzero. Every other
// block's channel is set to the opposite, so reading the wrong one changes the result.
TEST_F(OnlineBlockPagesTest, TotalizerTabsListTheUnitOnlyWithTheirOwnChannel)
{
    const std::string dp = "Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_";
    const struct {
        std::int32_t id;
        Callback callback;
        const char* block;
        const char* overflow;
        const char* label;
    } tabs[] = {
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE), "func2", "TOT1_overflow",
         "Totalizer 1  |de|Summenzähler 1"},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE), "func3", "TOT2_overflow",
         "Totalizer 2  |de|Summenzähler 2"},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE), "func4", "TOT3_overflow",
         "Totalizer 3  |de|Summenzähler 3"},
    };
    for (const auto& t : tabs) {
        const std::string f = t.block;
        // Channel 0 and two nonzero channels are tried, so zero and nonzero are both covered.
        for (int channel : {0, 273, 277}) {
            // Only the tab's own channel counts: the others say the opposite.
            for (const char* other : {"func2", "func3", "func4"})
                host.values[std::string(other) + "_TOT_channel_new"] = CDDCommonVariant(channel ? 0 : 273);
            host.values[f + "_TOT_channel_new"] = CDDCommonVariant(channel);
            Calls expected{f + "_TOT_total_value", t.overflow, f + "_TOT_channel_new"};
            // The unit entry sits right after the channel entry, and only when the channel is
            // nonzero.
            if (channel)
                expected.push_back(f + "_TOT_unit_tot");
            // The mode entry is a member entry with the std_ description, and the two status
            // entries carry qualification 1.
            expected.insert(expected.end(),
                            {f + "_TOT_mode_tot [about std_" + f + "_TOT_mode_tot]", f + "_TOT_total_status_quality q1",
                             f + "_TOT_total_status_limit q1", f + "_reset_totalizer", f + "_preset_totalizer"});
            auto obj = run(t.id, t.callback);
            EXPECT_EQ(menu(obj).label()->str(), t.label);
            EXPECT_EQ(entriesOf(menu(obj)), expected) << f << " " << channel;
            // Only the tab's own channel is fetched, exactly once, and that is the only
            // current-value read of the run.
            EXPECT_EQ(fetches(f + "_TOT_channel_new"), 1);
            EXPECT_EQ(countStarting("IObjectStore::getCurrentValue"), 1);
            EXPECT_EQ(accessPoint(), "after items");
        }
    }
}

// The measured value page of transducer block 1 adds the density pair only when phys_measid is not
// 1. The online and offline forms give the same entries but differ in access and in where it is
// set.
TEST_F(OnlineBlockPagesTest, MeasuredValuePageAddsTheDensityPairBeyondTheFirstVariant)
{
    const Calls fixed{"Val_volume_flow_display", "Val_corr_vol_flow_value", "Val_calc_mass_flow_display",
                      "Val_mass_flow_display"};
    const Calls tail{"Val_sampling_freq_display", "Val_temperature_display",
                     "phys_actual_error_code [about std_phys_actual_error_code]"};
    for (int measid : {1, 2}) {
        host.values["phys_measid"] = CDDCommonVariant(measid);
        Calls expected = fixed;
        // With measid 2 the density pair goes between the four fixed values and the tail. For
        // example the list reads …Val_mass_flow_display, Val_density_display,
        // Val_ref_density_value, Val_sampling_freq_display…
        if (measid != 1)
            expected.insert(expected.end(), {"Val_density_display", "Val_ref_density_value"});
        expected.insert(expected.end(), tail.begin(), tail.end());
        auto online = run(ITEM(Page_display_trans1_ONLINE));
        EXPECT_EQ(entriesOf(menu(online)), expected) << measid;
        EXPECT_EQ(menu(online).access(), ACCESS_ONLINE);
        EXPECT_EQ(accessPoint(), "after items");
        // The offline page runs with the same host values and must give the same list, showing
        // that the two share their body.
        auto offline = run(ITEM(Page_display_trans1));
        EXPECT_EQ(entriesOf(menu(offline)), expected) << measid;
        EXPECT_EQ(menu(offline).access(), ACCESS_OFFLINE);
        // Offline sets its access first, while online sets it after the entries.
        EXPECT_EQ(accessPoint(), "first");
    }
}

}  // namespace items_online_block_pages_test
