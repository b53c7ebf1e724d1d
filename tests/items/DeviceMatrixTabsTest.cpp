// The device matrix tabs: the group tabs that the matrices list by device variant with their
// fetches, the labels and entries chosen by the variant, the member entries and the empty tabs.
#include "ItemTest.h"

#include <string>
#include <vector>

namespace items_device_matrix_tabs_test {

using namespace itemtest;

// Runs menu calculations for the device matrix tabs, with a profil_par collection so tabs with
// member entries can resolve them.
class DeviceMatrixTabsTest : public ItemTest {
protected:
    // The base SetUp has to run first so host and calc exist before the collection is filled from
    // calc's definitions.
    void SetUp() override
    {
        ItemTest::SetUp();
        // Three members, each with a member name, the definition of an existing item and a
        // description; a member entry shows under its definition's name, so V1H1 appears as
        // trans1_volume_flow_unit in the entry lists below.
        host.collections["profil_par"] = {
            {"std_DevMat_V1H1_VH", *calc.definition(item::trans1_volume_flow_unit), "V1H1 text"},
            {"std_DevMat_V6H0_VH", *calc.definition(item::phys_hw_write_protection), "V6H0 text"},
            {"std_DevMat_V7H1_VH", *calc.definition(item::phys_blk_profile_rev), "V7H1 text"}};
    }

    // Flattens a menu's items into comparable strings: the definition name, then " q<kind>" for
    // each qualification, with "=false" when it is not set; e.g. one set qualification of kind 1
    // gives "trans1_status_access q1".
    static Calls entries(const CDDObject& obj)
    {
        Calls out;
        // Treats obj as a CDDMenu; everything passed here comes from a menu calculation.
        for (const CDDMenuItem& item : static_cast<const CDDMenu&>(obj).items()->items()) {
            std::string text = item.definition()->name();
            for (const auto& [kind, set] : item.qualifications())
                text += " q" + std::to_string(kind) + (set ? "" : "=false");
            out.push_back(text);
        }
        return out;
    }
};

// Gives the id first and the callback second, matching the Case fields id, callback and the
// argument order of run.
#define CB(name) item::name, &CAttributeCalculation::calc_##name

// The group tab names by group.
Calls groups(const char* prefix, const std::vector<std::string>& which)
{
    Calls out;
    // "2" and "A" name the same tabs whatever the prefix; every other code is appended to it, e.g.
    // "3" under the device prefix gives Tab_s_QX_Device_Matrix_v3.
    for (const auto& g : which)
        out.push_back(g == "2" ? "Tab_s_QX_v2" : g == "A" ? "Tab_s_QX_vA" : std::string(prefix) + g);
    return out;
}

// Runs the four matrix tabs under each variant and checks their group lists, labels and reads of
// phys_measid.
TEST_F(DeviceMatrixTabsTest, MatricesListTheirGroupsByVariant)
{
    const char* const dev = "Tab_s_QX_Device_Matrix_v";
    const char* const diag = "Tab_s_QX_Diagnosis_Matrix_v";
    // Group codes for the Tab_s_ and Tab_m_ device matrices and the Tab_m_ diagnosis matrix, with
    // the reads each of these runs must make.
    struct Case {
        int measid;
        std::vector<std::string> s, m, diagnosis;
        long sFetches, mFetches, diagFetches;
    };
    // Read counts differ by variant and by tab, e.g. the s matrix reads phys_measid 4 times for 1
    // but 7 times for 8 and 0, while the m matrix reads once for 1 and twice otherwise.
    const Case cases[] = {
        {1, {"0", "1", "2", "3", "4", "6", "7", "8", "9", "A"}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A"},
         {"0", "2", "4", "6", "7", "8", "A"}, 4, 1, 2},
        {2, {"0", "1", "2", "3", "4", "6", "7", "8", "9", "A"}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A"},
         {"0", "2", "4", "6", "7", "8", "A"}, 6, 2, 2},
        {4, {"0", "1", "2", "3", "5", "6", "7", "8", "A"}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "A"},
         {"0", "2", "4", "6", "7", "8", "9", "A"}, 6, 2, 1},
        {8, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "A"}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "A"},
         {"0", "2", "4", "6", "7", "8", "9", "A"}, 7, 2, 2},
        {0, {"0", "1", "2", "3", "6", "7", "8", "A"}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "A"},
         {"0", "2", "4", "6", "7", "8", "A"}, 7, 2, 2},
    };
    // Labels hold the English text first and each translation after a language tag such as |de|;
    // the whole string is compared.
    const char* const deviceLabel = "Device Matrix  |de|Geräte Matrix  |fr|Matrice Appareil  |it|Matr. apparecchi";
    const char* const serviceLabel = "Service & Analysis  |de|Service & Analyse  |fr|Maintenance  |it|Service / Analis";
    for (const Case& c : cases) {
        const std::string name = "phys_measid " + std::to_string(c.measid);
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        // Each run is counted on its own: the m matrix expects 1 read right after the s matrix
        // made 4 under measid 1, so the count cannot span runs.
        auto obj = run(CB(Tab_s_QX_Device_Matrix));
        EXPECT_EQ(entries(*obj), groups(dev, c.s)) << name;
        EXPECT_EQ(fetches("phys_measid"), c.sFetches) << name;
        EXPECT_EQ(static_cast<const CDDMenu&>(*obj).label()->str(), deviceLabel) << name;
        obj = run(CB(Tab_m_QX_Device_Matrix));
        EXPECT_EQ(entries(*obj), groups(dev, c.m)) << name;
        EXPECT_EQ(fetches("phys_measid"), c.mFetches) << name;
        EXPECT_EQ(static_cast<const CDDMenu&>(*obj).label()->str(), deviceLabel) << name;
        obj = run(CB(Tab_m_QX_Diagnosis_Matrix));
        EXPECT_EQ(entries(*obj), groups(diag, c.diagnosis)) << name;
        EXPECT_EQ(fetches("phys_measid"), c.diagFetches) << name;
        EXPECT_EQ(static_cast<const CDDMenu&>(*obj).label()->str(), serviceLabel) << name;
        // Only the diagnosis matrix has its access checked in this test.
        EXPECT_EQ(static_cast<const CDDMenu&>(*obj).access(), ACCESS_OFFLINE) << name;
        obj = run(CB(Tab_s_QX_Diagnosis_Matrix));
        // The same list under every variant and no store call at all, so this tab does not depend
        // on phys_measid.
        EXPECT_EQ(entries(*obj), groups(diag, {"0", "2", "4", "6", "7", "8", "A"})) << name;
        EXPECT_EQ(storeCalls, 0) << name;
    }
}

// Group tabs whose label, but not their entries, depends on the variant.
TEST_F(DeviceMatrixTabsTest, GroupTabsChooseTheirLabelByVariant)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        // Label under phys_measid 1 or 2.
        const char* first;
        // Label under every other value.
        const char* second;
        Calls entries;
    };
    const Case cases[] = {
        {CB(Tab_s_QX_Device_Matrix_v3),
         "V3   Low flow cutoff parameter  |de|V3   Schleichmengen-Parameter  |fr|V3   Paramètres débit fuite  "
         "|it|V3   Parametri tag. bas. por",
         "V3   Low flow cutoff and EPD parameter  |de|V3   SM MSUE-Param",
         {"trans1_assign_low_flow_cutoff", "trans1_on_value_low_flow_cutoff", "trans1_off_value_low_flow_cutoff"}},
        {CB(Tab_s_QX_Device_Matrix_v4),
         "V4   EPD Parameter  |de|V4   MSÜ Parameter  |fr|V4   Paramètres DPP  |it|V4   Parametri tubo vuoto",
         "V4   ref. parameter  |de|V4   Ref. Parameter",
         {"trans1_empty_pipe_detection", "trans1_empty_pipe_adjust_value", "trans1_full_pipe_adjust_value",
          "trans1_epd_adjustment", "trans1_epd_response_time", "trans1_epd_periode", "trans1_epd_electrode"}},
        {CB(Tab_s_QX_Device_Matrix_v5), "ECC Parameter  |de|ECC Parameter  |fr|Paramètres ECC  |it|Parametri ECC",
         "V5   adjust  |de|V5   Abgleich",
         {"trans1_ecc", "trans1_ecc_duration", "trans1_ecc_recovery_time", "trans1_ecc_cleaning_cycle",
          "trans1_ecc_polarity"}},
        {CB(Tab_s_QX_vA), "VA   Measuring point  |de|VA   Messpunkt  |fr|VA   Point mesure  |it|VA   Punto misura",
         "VA   Measuring point  |de|VA   Messstelle", {"phys_measid"}},
    };
    for (const Case& c : cases) {
        // 0, 1, 2, 4 and 8 cover both labels and both read counts.
        for (const int measid : {0, 1, 2, 4, 8}) {
            const std::string name = calc.definition(c.id)->name() + " with phys_measid " + std::to_string(measid);
            host.values["phys_measid"] = CDDCommonVariant(measid);
            auto obj = run(c.id, c.callback);
            const auto& menu = static_cast<const CDDMenu&>(*obj);
            EXPECT_EQ(menu.label()->str(), measid == 1 || measid == 2 ? c.first : c.second) << name;
            // One read settles 1; every other value takes a second read, e.g. 2 reads twice and
            // still gets the first label.
            EXPECT_EQ(fetches("phys_measid"), measid == 1 ? 1 : 2) << name;
            EXPECT_EQ(entries(*obj), c.entries) << name;
            EXPECT_EQ(menu.access(), ACCESS_OFFLINE) << name;
            // The label is decided before the list is handed over.
            EXPECT_LT(first("IObjectStore::getCurrentValue"), first("CDDMenu::setMenuItems")) << name;
        }
    }
}

// The addition line tab swaps its whole entry list by variant while its label stays the same.
TEST_F(DeviceMatrixTabsTest, AdditionLineFollowsTheVariant)
{
    const Calls four{"phys_hmi_assign_line_add", "phys_hmi_100pc_value_add", "phys_hmi_format_add",
                     "phys_hmi_display_mode_add"};
    for (const int measid : {0, 1, 2, 4, 8}) {
        host.values["phys_measid"] = CDDCommonVariant(measid);
        auto obj = run(CB(Tab_s_QX_Display_Function_v6));
        // 1 and 4 give the single line-2 entry; 0, 2 and 8 give the four _add entries.
        EXPECT_EQ(entries(*obj), measid == 1 || measid == 4 ? Calls{"phys_hmi_assign_line_2"} : four) << measid;
        // One read settles 1; 4 needs a second read, like every value other than 1.
        EXPECT_EQ(fetches("phys_measid"), measid == 1 ? 1 : 2) << measid;
        EXPECT_EQ(static_cast<const CDDMenu&>(*obj).label()->str(),
                  "Addition line  |de|Zusatzzeile  |fr|Ligne additionn.  |it|Linea addizion.");
    }
}

// Tabs that do not depend on the variant; some carry a member entry resolved through profil_par.
TEST_F(DeviceMatrixTabsTest, FixedTabsCarryLabelAndEntries)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        Calls entries;
        const char* member;   // the description of the member entry, if any
    };
    const Case cases[] = {
        {CB(Tab_s_QX_Device_Matrix_v1),
         "V1   System units  |de|V1   Systemeinheiten  |fr|V1   Choix unités  |it|V1   Unità sistema",
         {"trans1_unit_massflow", "trans1_volume_flow_unit", "trans1_unit_density", "trans1_nominal_size_units"},
         "V1H1 text"},
        {CB(Tab_s_QX_Device_Matrix_v6),
         "V6   PROFIBUS-DP/PA  |de|V6   PROFIBUS-DP/PA  |fr|V6   PROFIBUS-DP/PA  |it|V6   PROFIBUS-DP/PA",
         {"phys_hw_write_protection", "phys_ident_number_verweis_VH", "std_DevMat_V6H2", "trans1_block_selection",
          "std_DevMat_V6H4_VH", "std_DevMat_V6H5", "std_DevMat_V6H6", "std_DevMat_V6H7"},
         "V6H0 text"},
        {CB(Tab_s_QX_Device_Matrix_v7),
         "V7   PROFIBUS Info  |de|V7   PROFIBUS Info  |fr|V7   Infos PROFIBUS  |it|V7   Info PROFIBUS",
         {"phys_bus_address", "phys_blk_profile_rev", "trans1_actual_baudrate", "trans1_device_id",
          "trans1_check_configuration"},
         "V7H1 text"},
        {CB(Tab_s_QX_v2), "V2   User interface  |de|V2   Anzeige  |fr|V2   Interface utilisé  |it|V2   Interfaccia utente",
         {"std_DevMat_V2H0", "std_DevMat_V2H1", "trans1_status_access q1"}, nullptr},
        {CB(Tab_s_QX_Display_Function_v8),
         "Information line  |de|Infozeile  |fr|Ligne information  |it|Linea informazione",
         {"phys_hmi_assign_line_info", "phys_hmi_100pc_value_info", "phys_hmi_format_info",
          "phys_hmi_display_mode_info"},
         nullptr},
        {CB(Tab_s_QX_Sensor_Matrix), "Sensor data  |de|Aufnehm.-Daten",
         {"Tab_s_QX_v2", "Tab_s_QX_Sensor_Function_v3", "Tab_s_QX_Sensor_Function_v4", "Tab_s_QX_Sensor_Function_v5",
          "Tab_s_QX_Sensor_Function_v6", "Tab_s_QX_vA"},
         nullptr},
        {CB(Tab_s_QX_Diagnosis_Matrix_v9),
         "V9   Service&Analyse  |de|V9   Service&Analyse  |fr|V9   Service&analyse  |it|V9   Servizio&analisi", {},
         nullptr},
        {CB(Tab_s_QX_Sensor_Function_v3), "V3   Sensor data  |de|V3   Aufnehmer-Daten", {}, nullptr},
        {CB(Tab_s_QX_Sensor_Function_v4), "V4   Systen flow coef  |de|V4   Durchfluss-Koef.", {}, nullptr},
        {CB(Tab_s_QX_Sensor_Function_v5), "V5   Density coef  |de|V5   Durchfluss-Koeff.", {}, nullptr},
        {CB(Tab_s_QX_Sensor_Function_v6), "V6   additional coef  |de|V6   Zusatz-Koeff.", {}, nullptr},
    };
    for (const Case& c : cases) {
        const std::string name = calc.definition(c.id)->name();
        auto obj = run(c.id, c.callback);
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        EXPECT_EQ(menu.label()->str(), c.label) << name;
        EXPECT_EQ(entries(*obj), c.entries) << name;
        EXPECT_EQ(menu.access(), ACCESS_OFFLINE) << name;
        // The entries are handed over in one call even for empty tabs, e.g. the four
        // Sensor_Function tabs with {}.
        EXPECT_EQ(count("CDDMenu::setMenuItems()"), 1) << name;
        EXPECT_EQ(fetches("phys_measid"), 0) << name;
        // Two profil_par lookups when the tab has a member entry, none otherwise.
        EXPECT_EQ(count("IObjectStore::getCollection(profil_par)"), c.member ? 2 : 0) << name;
        if (c.member) {
            // Only the member entry may carry a non-empty description, and it must be the text
            // given in SetUp; entries with no or an empty description are skipped.
            for (const CDDMenuItem& e : menu.items()->items())
                if (e.description().has_value() && !e.description()->str().empty()) {
                    EXPECT_EQ(e.description()->str(), c.member) << name;
                }
        }
    }
}

}  // namespace items_device_matrix_tabs_test
