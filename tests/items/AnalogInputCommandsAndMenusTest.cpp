// The commands, collections and menus of the analog input blocks: addressing and data items with
// their masks, the collections' members in order, and menus whose entries show collection members.
#include "ItemTest.h"

#include "AnalogInputInstance.h"

#include <cstdint>
#include <string>
#include <vector>

namespace items_analog_input_commands_and_menus_test {

using namespace itemtest;

// Adds one helper that stores a collection's members in the host, so that menus which show those
// members can find them.
class AnalogInputCommandsAndMenusTest : public ItemTest {
protected:
    // The store answers the block's collections with the members their callbacks give.
    void serveCollection(std::int32_t id)
    {
        // Builds the collection with its own callback, so the stored members are exactly what that
        // callback gives.
        auto obj = run(id, calc.callback(id));
        // Stored under the collection's item name, and cleared first so that serving a collection
        // again replaces its members instead of adding to them.
        auto& served = host.collections[calc.definition(id)->name()];
        served.clear();
        // Copies each member's name, definition and description; the menu entries later read these
        // through the store.
        for (const CDDMember& m : static_cast<const CDDCollection&>(*obj).members()->items())
            served.push_back({m.name().str(), *m.definition(), m.getDescription().str()});
    }
};

// Checks, for each listed command, its block, index, operation and data items, and that it asks
// the host only for that block.
TEST_F(AnalogInputCommandsAndMenusTest, CommandsAddressTheirBlockParameters)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* block;
        std::int32_t index;
        enumDDCommandOperationType operation;
        // Pairs of item id and mask; most masks are 0, and the output and simulate commands use
        // 252 and 3.
        DataItems items;
    };
    // For example, read_func1_AI_out has index 10 and items 719/0, 720/252 and 721/3;
    // write_func5_AI_out has the same index and masks on its own ids.
    const Row rows[] = {
        {ITEM(read_func1_AI_blk), "function_block_1", 0, OPERATION_READ,
         {{691, 0}, {692, 0}, {693, 0}, {694, 0}, {644, 0}, {645, 0}, {646, 0}, {647, 0}, {648, 0}, {649, 0}, {650, 0}, {651, 0}}},
        {ITEM(read_func5_AI_blk), "function_block_5", 0, OPERATION_READ,
         {{1214, 0}, {1215, 0}, {1216, 0}, {1217, 0}, {1218, 0}, {1219, 0}, {1220, 0}, {1221, 0}, {1222, 0}, {1223, 0}, {1224, 0}, {1225, 0}}},
        {ITEM(write_func5_AI_tag_desc), "function_block_5", 2, OPERATION_WRITE, {{1227, 0}}},
        {ITEM(read_func1_AI_target_mode), "function_block_1", 5, OPERATION_READ, {{707, 0}}},
        {ITEM(read_func1_AI_mode), "function_block_1", 6, OPERATION_READ, {{708, 0}, {709, 0}, {710, 0}}},
        {ITEM(read_func5_AI_alarm), "function_block_5", 7, OPERATION_READ, {{1246, 0}, {1247, 0}, {1248, 0}, {1249, 0}}},
        {ITEM(write_func1_AI_batch_information), "function_block_1", 8, OPERATION_WRITE, {{715, 0}, {716, 0}, {717, 0}, {718, 0}}},
        {ITEM(read_func1_AI_out), "function_block_1", 10, OPERATION_READ, {{719, 0}, {720, 252}, {721, 3}}},
        {ITEM(write_func5_AI_out), "function_block_5", 10, OPERATION_WRITE, {{1254, 0}, {1255, 252}, {1256, 3}}},
        {ITEM(read_func1_AI_pv), "function_block_1", 11, OPERATION_READ, {{1770, 0}, {1769, 0}}},
        {ITEM(read_func5_AI_out_scale), "function_block_5", 12, OPERATION_READ, {{1795, 0}, {1794, 0}, {1305, 0}, {1306, 0}}},
        {ITEM(read_func1_AI_out_scale_2), "function_block_1", 12, OPERATION_READ, {{773, 0}, {773, 0}, {1768, 0}, {723, 0}}},
        {ITEM(write_func1_AI_out_scale), "function_block_1", 12, OPERATION_WRITE, {{1772, 0}, {1771, 0}, {1768, 0}, {723, 0}}},
        {ITEM(write_func5_AI_lin_type), "function_block_5", 13, OPERATION_WRITE, {{1259, 0}}},
        {ITEM(read_func5_AI_channel), "function_block_5", 14, OPERATION_READ, {{1241, 0}}},
        {ITEM(write_func1_AI_pv_ftime), "function_block_1", 16, OPERATION_WRITE, {{703, 0}}},
        {ITEM(read_func1_AI_FSafeValue), "function_block_1", 18, OPERATION_READ, {{726, 0}}},
        {ITEM(write_func5_AI_alarm_hys), "function_block_5", 19, OPERATION_WRITE, {{1231, 0}}},
        {ITEM(read_func1_AI_lo_lo_lim), "function_block_1", 27, OPERATION_READ, {{700, 0}}},
        {ITEM(read_func5_AI_hi_hi_alm), "function_block_5", 30, OPERATION_READ, {{1262, 0}, {1263, 0}, {1264, 0}, {1265, 0}, {1266, 0}}},
        {ITEM(read_func1_AI_lo_lo_alm), "function_block_1", 33, OPERATION_READ, {{742, 0}, {743, 0}, {744, 0}, {745, 0}, {746, 0}}},
        {ITEM(read_func1_AI_simulate), "function_block_1", 34, OPERATION_READ, {{748, 252}, {749, 3}, {747, 0}, {750, 0}}},
        {ITEM(write_func5_AI_simulate), "function_block_5", 34, OPERATION_WRITE, {{1283, 252}, {1284, 3}, {1282, 0}, {1285, 0}}},
        {ITEM(write_func1_AI_out_unit_text), "function_block_1", 35, OPERATION_WRITE, {{751, 0}}},
    };
    for (const Row& row : rows) {
        auto obj = run(row.id, row.callback);
        const CDDCommand& cmd = command(obj);
        // The trace is set after the build because the name is taken from the built command.
        SCOPED_TRACE(cmd.getcDefinition()->name());
        ASSERT_NE(cmd.block(), nullptr);
        EXPECT_EQ(cmd.block()->getcDefinition()->name(), row.block);
        // Exactly two host calls, the object store and then the block lookup by name; any other
        // host access fails the test.
        EXPECT_EQ(hostCalls(), (Calls{"IAttributeCalcHost::getObjectStore()", "IObjectStore::getBlock(" + std::string(row.block) + ")"}));
        EXPECT_EQ(cmd.index()->value(), row.index);
        EXPECT_EQ(cmd.operation(), row.operation);
        // Compares as a sequence, so the order of the data items and their masks matters.
        EXPECT_EQ(dataItemsOf(cmd), row.items);
    }
}

// Every command of both blocks carries the item sets the build hands the store for it.
TEST_F(AnalogInputCommandsAndMenusTest, EveryCommandMatchesItsItemSets)
{
    int commands = 0;
    for (const item::Row& row : item::kRows) {
        // Ids 701 to 799 and 1236 to 1334 are taken as the two analog input blocks; rows of other
        // kinds in those ranges are skipped.
        const bool analogInput = (row.id >= 701 && row.id <= 799) || (row.id >= 1236 && row.id <= 1334);
        if (row.kind != OBJ_COMMAND || !analogInput)
            continue;
        auto obj = run(row.id, calc.callback(row.id));
        // Compares the built command with the item sets the build gives the store for this name.
        expectTheBuildsItemSets(command(obj), row.name);
        ++commands;
    }
    // Adding or dropping a command in either range changes this count of 98.
    EXPECT_EQ(commands, 98);
}

TEST_F(AnalogInputCommandsAndMenusTest, CollectionsListTheirMembersInOrder)
{
    // The func5 blank collection: eleven members, an empty label and no help texts.
    auto blank = run(ITEM(func5_blank));
    const auto& collection = static_cast<const CDDCollection&>(*blank);
    // The label is empty but is still set exactly once, and the build makes no host calls.
    EXPECT_EQ(collection.label()->str(), "");
    EXPECT_EQ(countStarting("CDDCollection::putLabel"), 1);
    EXPECT_EQ(hostCalls(), Calls{});
    Names names, variables;
    for (const CDDMember& m : collection.members()->items()) {
        names.push_back(m.name().str());
        variables.push_back(m.definition()->name());
        EXPECT_EQ(m.getHelp().str(), "");
    }
    EXPECT_EQ(names, (Names{"actual_mode", "simulation_enabled", "out", "lo_lo_alm_state", "lo_alm_state",
                            "hi_alm_state", "hi_hi_alm_state", "lo_lo_alm_value", "lo_alm_value", "hi_alm_value",
                            "hi_hi_alm_value"}));
    EXPECT_EQ(variables, (Names{"func5_AI_actual_mode", "func5_AI_simulation_enabled", "func5_AI_out_value",
                                "func5_AI_lo_lo_alm_state", "func5_AI_lo_alm_state", "func5_AI_hi_alm_state",
                                "func5_AI_hi_hi_alm_state", "func5_AI_lo_lo_alm_value", "func5_AI_lo_alm_value",
                                "func5_AI_hi_alm_value", "func5_AI_hi_hi_alm_value"}));
    // Looks a member up by its name; the description checked here is the same text the overview
    // test expects on its tenth entry.
    auto& members = const_cast<CDDMemberSet&>(*collection.members());
    EXPECT_EQ(members.getItem(CStrPP("hi_alm_value"))->getDescription().str(),
              "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia");

    // The block title describes every member of funcN; the blocks differ in it only.
    for (const auto& [id, callback, title] :
         {std::tuple{ITEM(func1), "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique  |it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica"},
          std::tuple{ITEM(func5), "Function Block 5 - Analog Input  |fr|Bloc fonctionnel 5 - Entrée analogique  |it|Blocco funzionale 5 - Ingresso analogico  |es|Bloque de función 5 - Entrada analógica"}}) {
        auto obj = run(id, callback);
        names.clear();
        for (const CDDMember& m : static_cast<const CDDCollection&>(*obj).members()->items()) {
            names.push_back(m.name().str());
            EXPECT_EQ(m.getDescription().str(), title);
        }
        EXPECT_EQ(names, (Names{"actual_mode", "simulation_enabled", "out", "simulate_value"}));
    }
}

// The alarm overview: four qualified limits, then eight entries that show members of funcN_blank
// with the members' texts; each such entry asks the store for the collection twice and the member once.
TEST_F(AnalogInputCommandsAndMenusTest, OverviewShowsCollectionMembers)
{
    // Must come before the menu is built, since the menu's entries fetch the collection and its
    // members from the store.
    serveCollection(item::func1_blank);
    auto obj = run(ITEM(Page_alarm_overview_func1));
    const auto& menu = static_cast<const CDDMenu&>(*obj);
    EXPECT_EQ(menu.access(), ACCESS_OFFLINE);
    EXPECT_EQ(menu.label()->str(), "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis");
    ASSERT_TRUE(menu.help().has_value());
    Names shown;
    for (const CDDMenuItem& entry : menu.items()->items())
        shown.push_back(entry.definition()->name());
    EXPECT_EQ(shown, (Names{"func1_AI_hi_hi_lim", "func1_AI_hi_lim", "func1_AI_lo_lim", "func1_AI_lo_lo_lim",
                            "func1_AI_hi_hi_alm_state", "func1_AI_hi_alm_state", "func1_AI_lo_alm_state",
                            "func1_AI_lo_lo_alm_state", "func1_AI_hi_hi_alm_value", "func1_AI_hi_alm_value",
                            "func1_AI_lo_alm_value", "func1_AI_lo_lo_alm_value"}));
    const auto& items = menu.items()->items();
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Entries 0 to 3, the limits, carry QUALIFICATION_1; entries 4 to 11 show collection
        // members and carry descriptions instead.
        EXPECT_EQ(items[k].qualifications().count(QUALIFICATION_1), k < 4 ? 1u : 0u) << k;
        EXPECT_EQ(items[k].description().has_value(), k >= 4) << k;
    }
    // Entry 9 is func1_AI_hi_alm_value; its description comes from the served member, with an
    // empty help text.
    EXPECT_EQ(items[9].description()->str(),
              "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia");
    EXPECT_EQ(items[9].help()->str(), "");
    // Eight member entries, each fetching the collection twice, give 16 fetches and 8 member
    // lookups, one per member.
    EXPECT_EQ(count("IObjectStore::getCollection(func1_blank)"), 16);
    EXPECT_EQ(count("IObjectStore::getMemberObject(hi_alm_value)"), 1);
    EXPECT_EQ(countStarting("IObjectStore::getMemberObject"), 8);

    // The second block's page is online and shows its own block's members.
    serveCollection(item::func5_blank);
    auto second = run(ITEM(Page_alarm_overview_func5));
    EXPECT_EQ(static_cast<const CDDMenu&>(*second).access(), ACCESS_ONLINE);
    EXPECT_EQ(static_cast<const CDDMenu&>(*second).items()->items()[4].definition()->name(), "func5_AI_hi_hi_alm_state");
    EXPECT_EQ(count("IObjectStore::getCollection(func5_blank)"), 16);
}

TEST_F(AnalogInputCommandsAndMenusTest, OutputGroupShowsTheAlarmSummaryMember)
{
    // The output group's last entry shows a member of func5_short, so that collection is served
    // first.
    serveCollection(item::func5_short);
    auto obj = run(ITEM(Group_display_func5_out));
    const auto& items = static_cast<const CDDMenu&>(*obj).items()->items();
    // Entry 3 shows the alarm summary member with its description, an empty help text and no
    // qualifications; the menu itself sets no help.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3].definition()->name(), "func5_AI_current_state_alarm_sum");
    EXPECT_EQ(items[3].description()->str(), "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada");
    EXPECT_EQ(items[3].help()->str(), "");
    EXPECT_TRUE(items[3].qualifications().empty());
    EXPECT_EQ(static_cast<const CDDMenu&>(*obj).label()->str(), "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida");
    EXPECT_FALSE(static_cast<const CDDMenu&>(*obj).help().has_value());
}

// What differs between the blocks' menus: the titles, the block tab's label, the page access.
TEST_F(AnalogInputCommandsAndMenusTest, MenusThatDifferByBlock)
{
    // One row per menu: the expected access and label.
    struct Case {
        std::int32_t id;
        Callback callback;
        enumDDAccessType access;
        const char* label;
    };
    const char* title5 = "Function Block 5 - Analog Input  |fr|Bloc fonctionnel 5 - Entrée analogique  |it|Blocco funzionale 5 - Ingresso analogico  |es|Bloque de función 5 - Entrada analógica";
    // The block tab labels differ ("Analog Input" and "Mass flow"), and the input simulation page
    // is offline for func1 but online for func5.
    const Case cases[] = {
        {ITEM(Tab_m_func1), ACCESS_OFFLINE, "Analog Input  |de|Analog Eingang"},
        {ITEM(Tab_m_func5), ACCESS_OFFLINE, "Mass flow  |de|Massefluss"},
        {ITEM(OnlineDialog_simulation_func5), ACCESS_OFFLINE, title5},
        {ITEM(OnlineWindow_S_alarm_func5), ACCESS_OFFLINE, title5},
        {ITEM(Page_simulation_input_func1), ACCESS_OFFLINE, "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  |it|Simulazione (valore di misura)  |es|Simulación (valor medido)"},
        {ITEM(Page_simulation_input_func5), ACCESS_ONLINE, "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  |it|Simulazione (valore di misura)  |es|Simulación (valor medido)"},
        {ITEM(Page_simulation_output_func5), ACCESS_ONLINE, "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  |es|Simulación (salida)"},
        {ITEM(Page_alarm_sum_func5), ACCESS_ONLINE, "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"},
        {ITEM(Group_simulate_output_func5), ACCESS_OFFLINE, "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida"},
    };
    for (const Case& c : cases) {
        auto obj = run(c.id, c.callback);
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        SCOPED_TRACE(menu.getcDefinition()->name());
        EXPECT_EQ(menu.access(), c.access);
        EXPECT_EQ(menu.label()->str(), c.label);
        // None of these menus set a help text.
        EXPECT_EQ(countStarting("CDDMenu::putHelp"), 0);
    }
    // The block tab: static revision and sub-tabs plain, the four parameters qualified.
    auto tab = run(ITEM(Tab_m_func5));
    Names entries;
    for (const CDDMenuItem& entry : static_cast<const CDDMenu&>(*tab).items()->items())
        entries.push_back(entry.definition()->name() + (entry.qualifications().empty() ? "" : " q"));
    EXPECT_EQ(entries, (Names{"func5_AI_st_rev", "func5_AI_channel q", "func5_AI_out_unit q", "func5_AI_out_unit_text q",
                              "func5_AI_pv_ftime q", "Tab_s_func5_batch", "Tab_m_func5_pv_range", "Tab_m_func5_outscale",
                              "Tab_m_func5_limits", "Tab_m_func5_FSafe", "Tab_s_func5_interface"}));
    // The diagnosis page of the first block.
    auto diagnosis = run(ITEM(Page_diagnosis_func1));
    const auto& items = static_cast<const CDDMenu&>(*diagnosis).items()->items();
    // The diagnosis page has ten entries, from the block object to simulation-enabled, and only
    // the last one is checked for its qualification.
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[0].definition()->name(), "func1_AI_blk_object");
    EXPECT_EQ(items[9].definition()->name(), "func1_AI_simulation_enabled");
    EXPECT_EQ(items[9].qualifications().count(QUALIFICATION_1), 1u);
}

}  // namespace items_analog_input_commands_and_menus_test
