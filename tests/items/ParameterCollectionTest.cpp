// The parameter collection: 140 members in order, each with its alias name, the variable it carries
// and its description; every help empty; the label empty; no call to the host.
#include "ItemTest.h"

#include <set>
#include <string>

namespace items_parameter_collection_test {

using namespace itemtest;

// Fixture for the parameter collection. Each test builds the profil_par item with run and reads
// the object it returns as a CDDCollection.
class ParameterCollectionTest : public ItemTest {
protected:
    // Returns the member set of obj, which must hold a CDDCollection because static_cast does no
    // type check. The reference points into obj, so it stays valid only while obj lives.
    const CDDMemberSet& membersOf(const std::unique_ptr<CDDObject>& obj)
    {
        const CDDMemberSet* set = static_cast<const CDDCollection&>(*obj).members();
        EXPECT_NE(set, nullptr);
        return *set;
    }
};

// Checks three things about building the collection: the label is set once, to the empty string,
// and neither the store nor the host is called.
TEST_F(ParameterCollectionTest, EmptyLabelAndNoHostCall)
{
    auto obj = run(ITEM(profil_par));
    const auto& collection = static_cast<const CDDCollection&>(*obj);
    ASSERT_TRUE(collection.label().has_value());
    EXPECT_EQ(collection.label()->str(), "");
    // count matches the whole call text, including the empty-string argument, while countStarting
    // matches any putLabel call. Both being 1 means there is a single putLabel call and it passes
    // "".
    EXPECT_EQ(count("CDDCollection::putLabel(\"\")"), 1);
    EXPECT_EQ(countStarting("CDDCollection::putLabel"), 1);
    EXPECT_EQ(storeCalls, 0);
    // Calls{} is an empty list, so building the collection must not ask the host for anything.
    EXPECT_EQ(hostCalls(), Calls{});
}

TEST_F(ParameterCollectionTest, MembersInOrderWithItemAndDescription)
{
    // One expected member. The 1-based position is turned into a 0-based index below, so row 140
    // reads members[139].
    struct Row {
        std::size_t position;   // from 1
        const char* name;
        std::int32_t item;
        const char* description;
    };
    // Holds a sample of the 140 members. A member's name can differ from its item: position 28,
    // std_func3_TOT_total_value, carries std_DevMat_V0H0. Descriptions are compared byte for byte,
    // leading blanks included, as in position 8.
    const Row rows[] = {
        {1, "std_Operating_hours", item::phys_operating_hours, "Operation Hours  |de|Betriebsstunden"},
        {2, "std_trans1_measurement_mode", item::std_Not_implemented, "Mode  |de|Modus  |fr|Mode  |it|Modo  |es|Modo"},
        {6, "std_phys_prod_num_sensor", item::phys_prod_num_sensor,
         "Prod-No. sensor  |de|Prod-Nr.Aufnehmr  |fr|No. prod. capteur  |it|No. prod. sensore"},
        {8, "std_trans1_ecc_polarity", item::trans1_ecc_polarity, " std_trans1_ecc_polarity"},
        {9, "std_func2_TOT_set_tot", item::func2_TOT_set_tot, "Set Totalizer"},
        {18, "std_trans1_value_simulation_measurand", item::std_simulate, "value sim.meas.  |de|Wert Sim.Messgr."},
        {28, "std_func3_TOT_total_value", item::std_DevMat_V0H0, "Tot2 Out Value"},
        {32, "std_trans1_epd_adjustment_verweis", item::std_menu_device_adjust,
         "EPD adjustment  |de|MSÜ Abgleich  |fr|Réglage DPP  |it|Calibrazione tubo vuoto"},
        {40, "std_Zuordnung_Zeile2", item::phys_hmi_assign_line_2, "Add. Line  |de| Zusatzzeile"},
        {41, "std_DevMat_V1H1_VH", item::trans1_volume_flow_unit,
         "V1H1   Unit volume flow   |de|V1H1   Einheit Volumenfluss  |fr|V1H1   Unité débit volumétrique  "
         "|it|V1H1   Unità portata volumetrica"},
        {42, "std_DevMat_V0H1", item::trans1_calc_mass_flow,
         "Calc. mass flow  |de|Berechn.Massefl.  |fr|Débit masse calc.  |sp|Caudal másico  |it|Portata massa calc."},
        {54, "std_DevMat_V6H2", item::phys_pa_set_unit_to_bus,
         "Set Unit to Bus  |de|Setze Einheit  |fr|Set Unit to Bus  |it|Set Unit to Bus"},
        {66, "std_DevMat_V8H5", item::std_DevMat_V8H5,
         "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"},
        {72, "std_DevMat_V9H6", item::trans1_shot_time,
         "Overvolt.time  |de|Übersp.Zeit Feld  |fr|Temps surtension champ  |it|Tempo pulizia"},
        {91, "std_Disp_V8H1", item::phys_hmi_100pc_value_info, "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"},
        {92, "std_Disp_V8H2", item::phys_hmi_format_info, "Format  |de|Format  |fr|Format  |it|Formato"},
        {104, "std_DevMat_V0H0", item::trans1_volume_flow_value,
         "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"},
        {107, "std_DevMat_V0H2_VH", item::trans1_density, " std_DevMat_V0H2_VH"},
        {109, "std_DevMat_V6H1_VH", item::phys_ident_number, "V6H1   Selection GSD"},
        {114, "std_Service_V6H0", item::phys_serial_num, "Serial number  |de|Seriennummer  |fr|série nombre  |it|serie numero"},
        {127, "std_Channel", item::std_Not_implemented, "Channel  |de|Channel"},
        {134, "std_Quitt_Stoerungen", item::std_Not_implemented, "Acknowl.faults  |de|Quitt.Störungen"},
        {140, "std_Faktor_Vol_Einh", item::std_Not_implemented, "Fctor abr.volume  |de|Faktor Vol.Einh."},
    };
    auto obj = run(ITEM(profil_par));
    const auto& members = membersOf(obj).items();
    // Asserting the size first keeps members[row.position - 1] in range for every row in the
    // table.
    ASSERT_EQ(members.size(), 140u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CDDMember& member = members[row.position - 1];
        EXPECT_EQ(member.name().str(), row.name);
        // This is an ASSERT because getID is called on the optional on the next line.
        ASSERT_TRUE(member.definition().has_value());
        EXPECT_EQ(member.definition()->getID(), row.item);
        EXPECT_EQ(member.getDescription().str(), row.description);
    }
}

// Goes through every member once, checking help, description and name prefix, and collecting names
// and not-implemented items for the totals at the end.
TEST_F(ParameterCollectionTest, EveryHelpEmptyEveryNameUniqueEveryDescriptionGiven)
{
    auto obj = run(ITEM(profil_par));
    std::set<std::string> names;
    int notImplemented = 0;
    for (const CDDMember& member : membersOf(obj).items()) {
        SCOPED_TRACE(member.name().str());
        EXPECT_EQ(member.getHelp().str(), "");
        EXPECT_NE(member.getDescription().str(), "");
        // Calling rfind with position 0 only tests for a prefix. It returns 0 when the name starts
        // with "std_" and npos otherwise.
        EXPECT_EQ(member.name().str().rfind("std_", 0), 0u);
        // std::set drops duplicates, so reaching 140 entries for 140 members means no two names
        // are equal.
        names.insert(member.name().str());
        // The bool adds 0 or 1. The total must be 24, although the table in the previous test
        // shows only four of these members.
        notImplemented += member.definition()->getID() == item::std_Not_implemented;
    }
    EXPECT_EQ(names.size(), 140u);
    EXPECT_EQ(notImplemented, 24);
}

}  // namespace items_parameter_collection_test
