// The online profile and basic-function tabs: fixed entries, and the sub-tabs that follow the device
// variant, the access status and the ident number, with the fetches each costs.
#include "MenuTest.h"

namespace items_online_profile_tabs_test {

using namespace itemtest;

// Test fixture with no members of its own; everything used below, including run, menu, entriesOf,
// host, fetches, storeCalls and accessPoint, comes from MenuTest.
class OnlineProfileTabsTest : public MenuTest {};

// Both top-level online tabs list fixed sub-tabs in a fixed order, and building them writes
// nothing back.
TEST_F(OnlineProfileTabsTest, ProfileAndBasicFunctionTabsListTheirOnlineTabs)
{
    auto profile = run(ITEM(Tab_s_PA_Profil_ONLINE));
    // The label holds all language variants in one string, each introduced by a |xx| marker, and
    // is compared whole.
    EXPECT_EQ(menu(profile).label()->str(),
              "Electromagnetic Flowmeter   |de|Elektromagnetische Durchflußmeßeinrichtung  "
              "|fr|Dispositif de mesure du débit électro-magnétique  |it|Misuratore di portata elettromagnetico   "
              "|es|Caudalímetro electromagnético");
    EXPECT_EQ(entriesOf(menu(profile)), (Calls{"Tab_s_ident_ONLINE", "Tab_s_input_ONLINE", "Tab_s_output_ONLINE",
                                               "Tab_s_certificates_ONLINE"}));
    // Online menus are expected to report their access point as "after items"; the offline twin in
    // the last test reports "first" instead.
    EXPECT_EQ(accessPoint(), "after items");
    // Zero store calls means that building the menu only reads values and never writes them.
    EXPECT_EQ(storeCalls, 0);

    auto basic = run(ITEM(Tab_s_QX_WK_Conf_Basic_function_ONLINE));
    const std::string bf = "Tab_s_QX_WK_Conf_Basic_function_";
    EXPECT_EQ(menu(basic).label()->str(), "Basic function  |de|Grundfunktion");
    EXPECT_EQ(entriesOf(menu(basic)), (Calls{bf + "Profibus_dp_ONLINE", bf + "Process_parameter_ONLINE",
                                             bf + "System_parameter_ONLINE", bf + "Sensor_data_ONLINE"}));
    EXPECT_EQ(menu(basic).access(), ACCESS_ONLINE);
    EXPECT_EQ(storeCalls, 0);
}

TEST_F(OnlineProfileTabsTest, SubTabsFollowVariantAccessAndIdentNumber)
{
    // One table row per scenario: the host values to preset, the expected entries and the expected
    // number of reads of each host value.
    struct Case {
        std::int32_t id;
        Callback callback;
        int measid, ident, access;
        Calls entries;
        // Expected fetch counts for one run, checked straight after it; a count of 0 means that
        // the value must not be read at all.
        long measidFetches, identFetches, accessFetches;
    };
    const std::string pp = "Tab_s_QX_WK_Conf_Basic_function_Process_parameter_";
    const std::string dp = "Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_";
    const std::string sd = "Tab_s_QX_WK_Conf_Basic_function_Sensor_data_";
    const Calls dp5{dp + "Einstellungen_ONLINE", dp + "Funktionsbloecke_ONLINE", dp + "Totalisator1_ONLINE",
                    dp + "Betriebsmodus_ONLINE", dp + "Information_ONLINE"};
    const Calls dp7{dp + "Einstellungen_ONLINE", dp + "Funktionsbloecke_ONLINE", dp + "Totalisator1_ONLINE",
                    dp + "Totalisator2_ONLINE", dp + "Totalisator3_ONLINE", dp + "Betriebsmodus_ONLINE",
                    dp + "Information_ONLINE"};
    // With measid 1 the sensor-data tab lists variables instead of sub-tabs; every entry except
    // the last carries no qualifier here.
    const Calls sensorPlain{"trans1_k_factor_positive [about std_DevMat_V9H0]",
                            "trans1_k_factor_negative [about std_DevMat_V9H1]",
                            "trans1_zero_point_qx [about std_DevMat_V9H2]",
                            "trans1_nominal_diameter [about std_DevMat_V9H3]", "trans1_nominal_size",
                            "trans1_measuring_periode [about std_DevMat_V9H5]",
                            "trans1_shot_time [about std_DevMat_V9H6]", "trans1_epd_electrode [about std_DevMat_V4H6]"};
    // When access is 0 or 1, all entries but trans1_epd_electrode gain the q1 qualifier; the
    // electrode entry stays unqualified in every case.
    const Calls sensorQualified{"trans1_k_factor_positive [about std_DevMat_V9H0] q1",
                                "trans1_k_factor_negative [about std_DevMat_V9H1] q1",
                                "trans1_zero_point_qx [about std_DevMat_V9H2] q1",
                                "trans1_nominal_diameter [about std_DevMat_V9H3] q1", "trans1_nominal_size q1",
                                "trans1_measuring_periode [about std_DevMat_V9H5] q1",
                                "trans1_shot_time [about std_DevMat_V9H6] q1",
                                "trans1_epd_electrode [about std_DevMat_V4H6]"};
    const Calls system5{"trans1_install_direction_sensor [about std_DevMat_V8H0]", "trans1_measurement_mode",
                        "trans1_positive_zero_return [about std_DevMat_V8H3]",
                        "trans1_integration_time [about std_DevMat_V8H2]", "trans1_system_damping [about std_DevMat_V8H1]"};
    // Measid 2 or 4 appends density damping to the five common system entries.
    Calls system6 = system5;
    system6.push_back("trans1_density_damping");
    // ITEM expands to an id and a callback, so the first two struct fields are filled from it.
    // Traced rows: Profibus with measid 2 reads ident once, and ident 1 adds Totalisator2 and 3
    // (seven entries), while ident 0 gives five. With measid 1 it gives five without reading ident
    // at all. Sensor data reads measid twice and access once; measid 2 gives two sub-tabs whatever
    // the access, and measid 4 gives an empty menu.
    const Case cases[] = {
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_ONLINE), 2, 1, 2,
         {pp + "Einstellungen_ONLINE", pp + "MSUE_ONLINE", pp + "Abgleich_ONLINE"}, 1, 0, 0},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_ONLINE), 1, 1, 2, {pp + "Einstellungen_ONLINE"}, 1, 0, 0},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Process_parameter_ONLINE), 8, 1, 2, {pp + "Einstellungen_ONLINE"}, 1, 0, 0},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_ONLINE), 2, 1, 2, dp7, 1, 1, 0},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_ONLINE), 2, 0, 2, dp5, 1, 1, 0},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_ONLINE), 1, 1, 2, dp5, 1, 0, 0},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE), 1, 1, 2, sensorPlain, 2, 0, 1},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE), 1, 1, 0, sensorQualified, 2, 0, 1},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE), 1, 1, 1, sensorQualified, 2, 0, 1},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE), 2, 1, 2,
         {sd + "Einstellungen_ONLINE", sd + "Betrieb_ONLINE"}, 2, 0, 1},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE), 2, 1, 0,
         {sd + "Einstellungen_ONLINE", sd + "Betrieb_ONLINE"}, 2, 0, 1},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE), 4, 1, 2, {}, 2, 0, 1},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_System_parameter_ONLINE), 1, 1, 2, system5, 1, 0, 0},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_System_parameter_ONLINE), 2, 1, 2, system6, 1, 0, 0},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_System_parameter_ONLINE), 4, 1, 2, system6, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // The label names the definition and its measid/ident/access triple, for example "… with
        // 2/1/2", so that a failure points to its row.
        const std::string name = calc.definition(c.id)->name() + " with " + std::to_string(c.measid) + "/" +
                                 std::to_string(c.ident) + "/" + std::to_string(c.access);
        // The three host values are overwritten before each run, so no row depends on the values
        // left by the previous one.
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        host.values["phys_ident_number"] = CDDCommonVariant(c.ident);
        host.values["trans1_status_access"] = CDDCommonVariant(c.access);
        auto obj = run(c.id, c.callback);
        EXPECT_EQ(entriesOf(menu(obj)), c.entries) << name;
        EXPECT_EQ(fetches("phys_measid"), c.measidFetches) << name;
        EXPECT_EQ(fetches("phys_ident_number"), c.identFetches) << name;
        EXPECT_EQ(fetches("trans1_status_access"), c.accessFetches) << name;
        // Every online tab keeps ACCESS_ONLINE, whatever the variant or access value.
        EXPECT_EQ(menu(obj).access(), ACCESS_ONLINE) << name;
        EXPECT_EQ(accessPoint(), "after items") << name;
    }
}

// With access 2 the online twin drops the q1 qualifier, while the offline twin keeps it and stays
// ACCESS_OFFLINE.
TEST_F(OnlineProfileTabsTest, OfflineTwinsKeepTheirOwnQualificationsAndAccess)
{
    host.values["phys_measid"] = CDDCommonVariant(1);
    host.values["trans1_status_access"] = CDDCommonVariant(2);
    // Only measid and access are preset here; ident keeps whatever value the fixture or earlier
    // setup gave it.
    auto offline = run(ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data));
    EXPECT_EQ(entriesOf(menu(offline)).front(), "trans1_k_factor_positive [about std_DevMat_V9H0] q1");
    EXPECT_EQ(menu(offline).access(), ACCESS_OFFLINE);
    EXPECT_EQ(accessPoint(), "first");
    auto online = run(ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_ONLINE));
    // Same host values as in the offline run, yet the first entry has no qualifier, matching the
    // access-2 sensor row in the table above.
    EXPECT_EQ(entriesOf(menu(online)).front(), "trans1_k_factor_positive [about std_DevMat_V9H0]");
}

}  // namespace items_online_profile_tabs_test
