// The supervision, version and coefficient subtabs of the service tool: access after the last
// entry, label, and entries in order with their qualifications (members of the parameter
// collection shown as "@member") under each access level, with the fetches of the access status.
#include "ItemTest.h"

#include <string>

namespace items_supervision_tabs_test {

using namespace itemtest;

// Before each test, fills the profil_par collection that the tabs read their member entries from.
class SupervisionTabsTest : public ItemTest {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base version in gtest, so the base must be called
        // explicitly.
        ItemTest::SetUp();
        // Each member carries its own name as description; one carries the item it stands for.
        auto& set = host.collections["profil_par"];
        // V4H0 is the only member tied to a real item, trans1_simulation_measurand;
        // MemberEntryShowsTheMembersItemWithItsTexts reads that item back.
        set.push_back({"std_Service_V4H0", *calc.definition(item::trans1_simulation_measurand), "std_Service_V4H0"});
        // All the other members point at std_Not_implemented. Their entries therefore differ only
        // by the description that entries shows after "@".
        for (const char* name :
             {"std_phys_actual_error_code", "std_phys_prev_sys_cond", "std_Service_V4H2",
              "std_trans1_value_simulation_measurand", "std_Operating_hours", "std_Service_V6H0", "std_Service_V6H1",
              "std_Service_V6H5", "std_phys_hw_rev_sensor", "std_phys_hw_ident_sensor", "std_phys_prod_num_sensor",
              "std_Service_V7H0", "std_Service_V7H2", "std_Service_V7H5", "std_phys_hw_ident_amp",
              "std_phys_sw_ident_amp", "std_phys_prod_num_amp", "std_phys_io_type", "std_Service_V8H1",
              "std_Service_V8H3", "std_phys_hw_ident_io", "std_phys_sw_ident_io", "std_phys_prod_num_io",
              "std_Status_F_Chip", "std_System_Options_F_Chip", "std_Hw_Rev_F_Chip", "std_hw_ident_F_Chip",
              "std_Sw_Rev_F_Chip", "std_sw_ident_F_Chip", "std_prod_nr_F_Chip", "std_Type_Sub_Ae",
              "std_Sw_Rev_Sub_Ae", "std_Hw_Rev_Sub_Ae"})
            set.push_back({name, *calc.definition(item::std_Not_implemented), name});
    }

    // The entries of the last menu as "name", or "@member" for a member entry, with " q1" marks.
    static Names entries(const CDDObject& obj)
    {
        Names out;
        // obj must be a menu with an item list; neither the cast nor the dereference is checked.
        for (const CDDMenuItem& item : static_cast<const CDDMenu&>(obj).items()->items()) {
            // A member entry is shown by its description rather than its item name, so two members
            // sharing std_Not_implemented stay distinct.
            std::string text = item.description() ? "@" + item.description()->str() : item.definition()->name();
            // Each qualification adds " q" and its kind, plus "=false" when it is not set. For
            // example, kind 1 set gives " q1".
            for (const auto& [kind, set] : item.qualifications())
                text += " q" + std::to_string(kind) + (set ? "" : "=false");
            out.push_back(text);
        }
        return out;
    }
};

// The same names, each marked q1.
Names q1(Names names)
{
    // The list is taken by value, so the caller's list is unchanged; {"a", "b"} gives {"a q1", "b
    // q1"}.
    for (auto& n : names)
        n += " q1";
    return names;
}

// Runs twelve tabs under access levels 0 to 3. Level 2 must give the service list, and every other
// level the other list.
TEST_F(SupervisionTabsTest, TabsFollowTheAccessLevel)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        // Expected number of trans1_status_access fetches. It is 0 only for the simulation and
        // sub-module tabs, whose lists are the same at every level.
        long fetches;
        Names service;   // trans1_status_access 2
        Names other;     // any other access level
    };
    const Names simulation = q1({"trans1_simu_fail_safemode", "trans1_simulation_measurand",
                                 "trans1_value_simulation_measurand"});
    // V4H0 is fourth here although the collection holds it first, so the entry order comes from
    // the tab, not from the collection.
    const Names operation{"@std_phys_actual_error_code", "@std_phys_prev_sys_cond", "@std_Service_V4H2",
                          "@std_Service_V4H0", "@std_trans1_value_simulation_measurand"};
    // The service level adds operating hours at the end of the operation list.
    Names operationService = operation;
    operationService.push_back("@std_Operating_hours");
    const Names sensorMiddle = q1({"@std_phys_hw_rev_sensor", "@std_phys_hw_ident_sensor", "@std_phys_prod_num_sensor"});
    const Names flow{"trans1_flow_coef_temp_KM", "trans1_flow_coef_temp_KM2", "trans1_flow_coef_temp_KT",
                     "trans1_flow_coef_cal_temp_KD1", "trans1_flow_coef_cal_temp_KD2"};
    const Names density{"trans1_dens_coef_C0", "trans1_dens_coef_C1", "trans1_dens_coef_C2",
                        "trans1_dens_coef_C3", "trans1_dens_coef_C4", "trans1_dens_coef_C5"};
    const Names additional{"trans1_meas_tube_temp_min", "trans1_meas_tube_temp_max", "trans1_carrier_temp_min",
                           "trans1_carrier_temp_max"};
    const Names subModule = q1({"@std_Type_Sub_Ae", "@std_Sw_Rev_Sub_Ae", "@std_Hw_Rev_Sub_Ae"});
    // In several tabs, entries shown without q1 at level 2 carry q1 at the other levels. For
    // example, the coefficient tabs are plain at level 2 and marked with q1 elsewhere. Sensor
    // Version leaves V6H0 and V6H1 unmarked at every level, while Sensor marks them.
    const Case cases[] = {
        {ITEM(Tab_s_QX_WK_Conf_Simulat_System), "Simulat. system  |de|Simulat. System", 0, simulation, simulation},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_System_Betrieb), "Operation  |de|Betrieb", 1, operationService, operation},
        {ITEM(Tab_s_QX_WK_Conf_Sensor_Version), "Sensor Version  |de|Sensor version", 1,
         {"@std_Service_V6H0", "@std_Service_V6H1", sensorMiddle[0], sensorMiddle[1], sensorMiddle[2],
          "@std_Service_V6H5 q1"},
         {"@std_Service_V6H0", "@std_Service_V6H1", "@std_Service_V6H5 q1"}},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_Sensor), "Sensor  |de|Aufnehmer", 1,
         {"@std_Service_V6H0 q1", "@std_Service_V6H1 q1", sensorMiddle[0], sensorMiddle[1], sensorMiddle[2],
          "@std_Service_V6H5 q1"},
         q1({"@std_Service_V6H0", "@std_Service_V6H1", "@std_Service_V6H5"})},
        {ITEM(Tab_s_QX_WK_Conf_Amp_Version), "Amp. Version  |de|Amp. version", 1,
         q1({"@std_Service_V7H0", "@std_phys_hw_ident_amp", "@std_Service_V7H2", "@std_phys_sw_ident_amp",
             "@std_phys_prod_num_amp", "@std_phys_io_type", "@std_Service_V8H1", "@std_phys_hw_ident_io",
             "@std_Service_V8H3", "@std_phys_sw_ident_io", "@std_phys_prod_num_io"}),
         q1({"@std_Service_V7H2", "@std_phys_io_type", "@std_Service_V8H3"})},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_Messverstaerker), "Amplifier  |de|Messverstärker", 2,
         q1({"@std_Service_V7H0", "@std_phys_hw_ident_amp", "@std_Service_V7H2", "@std_phys_sw_ident_amp",
             "@std_phys_prod_num_amp", "@std_Service_V7H5"}),
         q1({"@std_Service_V7H2"})},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_FChip), "F Chip", 2,
         {"@std_Status_F_Chip", "@std_System_Options_F_Chip", "@std_Hw_Rev_F_Chip q1", "@std_hw_ident_F_Chip",
          "@std_Sw_Rev_F_Chip q1", "@std_sw_ident_F_Chip", "@std_prod_nr_F_Chip"},
         {"@std_Status_F_Chip", "@std_System_Options_F_Chip", "@std_Sw_Rev_F_Chip q1"}},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Module), "I/O Module", 1,
         q1({"@std_Service_V8H1", "@std_phys_hw_ident_io", "@std_phys_io_type", "@std_Service_V8H3",
             "@std_phys_sw_ident_io", "@std_phys_prod_num_io"}),
         q1({"@std_Service_V8H1", "@std_phys_hw_ident_io", "@std_phys_io_type", "@std_Service_V8H3"})},
        {ITEM(Tab_s_QX_WK_Conf_Supervision_Version_Info_IO_Sub_Module1), "I/O Sub Module 1", 0, subModule,
         subModule},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Durchfluss_Koef), "Flow Coef  |de|Durchfluss Koef.", 1,
         flow, q1(flow)},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Dichte_Koef), "Dens.Coef  |de|Dichte Koef.", 1, density,
         q1(density)},
        {ITEM(Tab_s_QX_WK_Conf_Basic_function_Sensor_data_Zusatz_koef), "Add.Coef  |de|Zusatz Koef.", 1, additional,
         q1(additional)},
    };
    for (const Case& c : cases) {
        for (int access : {0, 1, 2, 3}) {
            SCOPED_TRACE(calc.definition(c.id)->name() + " with access " + std::to_string(access));
            // Set before the run, since the tab fetches this value to choose its entries.
            host.values["trans1_status_access"] = CDDCommonVariant(access);
            auto obj = run(c.id, c.callback);
            const auto& menu = static_cast<const CDDMenu&>(*obj);
            EXPECT_EQ(entries(*obj), access == 2 ? c.service : c.other);
            EXPECT_EQ(menu.access(), ACCESS_OFFLINE);
            EXPECT_EQ(menu.label()->str(), c.label);
            EXPECT_FALSE(menu.help().has_value());
            EXPECT_EQ(fetches("trans1_status_access"), c.fetches);
            // Both counts must equal the expected fetches, so no current value other than the
            // access status is read.
            EXPECT_EQ(countStarting("IObjectStore::getCurrentValue("), c.fetches);
            // The empty label first, the list before any entry, access once after the last entry.
            EXPECT_EQ(calls[0], "CDDMenu::putLabel(\"\")");
            EXPECT_EQ(calls[2], "CDDMenu::setMenuItems()");
            EXPECT_EQ(count("CDDMenu::putAccess(1)"), 1);
            // putAccess must come second to last, directly before putAttributesAvailable(true)
            // closes the object.
            EXPECT_EQ(calls[calls.size() - 2], "CDDMenu::putAccess(1)");
            EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
        }
    }
}

// At level 0, entry 3 of the operation tab is the V4H0 member. It must carry the member's item and
// description, an empty help and no qualifications.
TEST_F(SupervisionTabsTest, MemberEntryShowsTheMembersItemWithItsTexts)
{
    host.values["trans1_status_access"] = CDDCommonVariant(0);
    auto obj = run(ITEM(Tab_s_QX_WK_Conf_Supervision_System_Betrieb));
    const CDDMenuItem& entry = static_cast<const CDDMenu&>(*obj).items()->items()[3];
    EXPECT_EQ(entry.definition()->name(), "trans1_simulation_measurand");
    EXPECT_EQ(entry.description()->str(), "std_Service_V4H0");
    EXPECT_EQ(entry.help()->str(), "");
    EXPECT_TRUE(entry.qualifications().empty());
    // Ten collection fetches against five member lookups, one lookup for each of the five member
    // entries in the level-0 list.
    EXPECT_EQ(count("IObjectStore::getCollection(profil_par)"), 10);
    EXPECT_EQ(countStarting("IObjectStore::getMemberObject("), 5);
}

}  // namespace items_supervision_tabs_test
