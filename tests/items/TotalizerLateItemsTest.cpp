// The totalizers' channel selection, limits and hysteresis, unit bookkeeping locals and late menus.
#include "ItemTest.h"

#include <cmath>

namespace items_totalizer_late_items_test {

using namespace itemtest;

class TotalizerLateItemsTest : public ItemTest {
protected:
    // Reads obj as a menu without checking its kind, so only menu items may be passed. It collects
    // each entry's definition name in order and fails the test for any entry that carries
    // qualifications, so callers can compare plain name lists.
    Names entriesOf(const CDDObject& obj)
    {
        Names out;
        for (const CDDMenuItem& entry : static_cast<const CDDMenu&>(obj).items()->items()) {
            EXPECT_TRUE(entry.qualifications().empty());
            out.push_back(entry.definition()->name());
        }
        return out;
    }
};

// Runs every channel variable under measid 1, 2, 4 and 0. Only measid 1 drops mass flow (277) from
// the writable variables' lists. The diagnostic copies keep it under every measid.
TEST_F(TotalizerLateItemsTest, ChannelsFollowTheInstrumentVariant)
{
    // One channel variable. handling and actions are the exact strings handlingOf and actionsOf
    // must produce. diagnostic marks the read-only copies whose enumerator list and store traffic
    // do not depend on phys_measid.
    struct Variable {
        std::int32_t id;
        Callback callback;
        const char* handling;
        const char* actions;
        bool diagnostic;
    };
    // Each row has five fields but four initializers, so ITEM supplies both the id and the
    // callback. Only the three variables that are not "_new" carry postEdit actions: each syncs to
    // its "_new" twin and then saves and restores that totalizer's units.
    const Variable variables[] = {
        {ITEM(func2_TOT_channel), "RW",
         "postEdit:method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new;method_save_and_restore_tot1_units;",
         false},
        {ITEM(func3_TOT_channel), "RW",
         "postEdit:method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new;method_save_and_restore_tot2_units;",
         false},
        {ITEM(func4_TOT_channel), "RW",
         "postEdit:method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new;method_save_and_restore_tot3_units;",
         false},
        {ITEM(func2_TOT_channel_new), "RW", "-", false},
        {ITEM(func3_TOT_channel_new), "RW", "-", false},
        {ITEM(func4_TOT_channel_new), "RW", "-", false},
        {ITEM(func2_TOT_channel_new_DIAGNOSTIC), "R", "-", true},
        {ITEM(func3_TOT_channel_new_DIAGNOSTIC), "R", "-", true},
        {ITEM(func4_TOT_channel_new_DIAGNOSTIC), "R", "-", true},
    };
    for (const Variable& c : variables) {
        // measid 0 is in the set so the zero case is covered. Any value other than 1 behaves like
        // 2 and 4 here.
        for (int measid : {1, 2, 4, 0}) {
            SCOPED_TRACE(std::to_string(c.id) + " / " + std::to_string(measid));
            // The value the callback fetches for phys_measid. It is set before each run, so no
            // earlier iteration's value leaks into the next.
            host.values["phys_measid"] = CDDCommonVariant(measid);
            auto obj = run(c.id, c.callback);
            const CDDVariable& v = variable(obj);
            EXPECT_EQ(v.label()->str(), "Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal");
            EXPECT_EQ(v.help()->str().size(), 594u);
            EXPECT_EQ(classesOf(v), "14");
            EXPECT_EQ(typeOf(*v.type()), "enumerated 2, max 0");
            EXPECT_EQ(valuesOf(*v.type()), "default int:273");
            // Example: a diagnostic variable under measid 1 still gets {0, 277, 273}. A "_new"
            // variable under measid 1 gets only {0, 273}.
            const bool massFlow = c.diagnostic || measid != 1;
            EXPECT_EQ(valuesIn(v), massFlow ? (std::vector<std::int32_t>{0, 277, 273}) : (std::vector<std::int32_t>{0, 273}));
            EXPECT_EQ(handlingOf(v), c.handling);
            EXPECT_EQ(actionsOf(v), c.actions);
            // The non-diagnostic runs make exactly one store call and the diagnostic ones none. So
            // the diagnostic list cannot come from the measid fetch.
            EXPECT_EQ(storeCalls, c.diagnostic ? 0 : 1);
        }
    }
    // Measid 2 makes all three enumerators appear, so the texts of Off, mass flow and volume flow
    // can be checked in one run.
    host.values["phys_measid"] = CDDCommonVariant(2);
    auto obj = run(ITEM(func3_TOT_channel_new));
    EXPECT_EQ(valueTextsOf(variable(obj)),
              (ValueTexts{{0, "Off  |de|Aus  |fr|fermé  |it|Più distante"},
                          {277, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa"},
                          {273, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"}}));
}

// Every read and write command of the three channel variables, including the diagnostic reads,
// addresses its own function block at index 12. Each carries a single data item, the matching
// variable with 0 as its second field.
TEST_F(TotalizerLateItemsTest, ChannelCommands)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* block;
        std::int32_t variable;
    };
    const Case cases[] = {
        {ITEM(read_func2_TOT_channel_new), "function_block_2", item::func2_TOT_channel_new},
        {ITEM(read_func2_TOT_channel_new_DIAGNOSTIC), "function_block_2", item::func2_TOT_channel_new_DIAGNOSTIC},
        {ITEM(write_func2_TOT_channel_new), "function_block_2", item::func2_TOT_channel_new},
        {ITEM(read_func3_TOT_channel_new), "function_block_3", item::func3_TOT_channel_new},
        {ITEM(write_func3_TOT_channel_new), "function_block_3", item::func3_TOT_channel_new},
        {ITEM(read_func3_TOT_channel_new_DIAGNOSTIC), "function_block_3", item::func3_TOT_channel_new_DIAGNOSTIC},
        {ITEM(read_func4_TOT_channel_new), "function_block_4", item::func4_TOT_channel_new},
        {ITEM(write_func4_TOT_channel_new), "function_block_4", item::func4_TOT_channel_new},
        {ITEM(read_func4_TOT_channel_new_DIAGNOSTIC), "function_block_4", item::func4_TOT_channel_new_DIAGNOSTIC},
    };
    for (const Case& c : cases) {
        auto obj = run(c.id, c.callback);
        const CDDCommand& cmd = command(obj);
        // The name is taken from the definition so the trace and expectTheBuildsItemSets both
        // refer to the item by its name rather than its number.
        const std::string name = calc.definition(c.id)->name();
        SCOPED_TRACE(name);
        EXPECT_EQ(cmd.block()->getcDefinition()->name(), c.block);
        EXPECT_EQ(cmd.index()->value(), 12);
        EXPECT_EQ(dataItemsOf(cmd), (DataItems{{c.variable, 0}}));
        expectTheBuildsItemSets(cmd, name);
    }
}

// The limits default to -3.4e38 for the lower and 3.4e38 for the upper bounds, and the hystereses
// to int 0. func3_TOT_lo_lo_lim and func4_TOT_lo_lim are the exceptions that default to int 0 as
// well.
TEST_F(TotalizerLateItemsTest, LimitsFormatsAndDefaults)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* values;
    };
    const Case cases[] = {
        {ITEM(func2_TOT_lo_lo_lim), "default double:-3.4e+38"}, {ITEM(func2_TOT_lo_lim), "default double:-3.4e+38"},
        {ITEM(func2_TOT_hi_lim), "default double:3.4e+38"},     {ITEM(func2_TOT_hi_hi_lim), "default double:3.4e+38"},
        {ITEM(func2_TOT_alarm_hys), "default int:0"},
        {ITEM(func3_TOT_lo_lo_lim), "default int:0"},           {ITEM(func3_TOT_lo_lim), "default double:-3.4e+38"},
        {ITEM(func3_TOT_hi_lim), "default double:3.4e+38"},     {ITEM(func3_TOT_hi_hi_lim), "default double:3.4e+38"},
        {ITEM(func3_TOT_alarm_hys), "default int:0"},
        {ITEM(func4_TOT_lo_lo_lim), "default double:-3.4e+38"}, {ITEM(func4_TOT_lo_lim), "default int:0"},
        {ITEM(func4_TOT_hi_lim), "default double:3.4e+38"},     {ITEM(func4_TOT_hi_hi_lim), "default double:3.4e+38"},
        {ITEM(func4_TOT_alarm_hys), "default int:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(calc.definition(c.id)->name());
        auto obj = object(c.id);
        auto& fresh = static_cast<CDDVariable&>(*obj);
        // A stale class 11 is put on the fresh object first. Because classesOf still reads "14"
        // afterwards, the callback must replace the classes rather than add to them.
        fresh.getClass()->putClassInfo(11, true);
        runOn(obj.get(), c.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(classesOf(v), "14");
        EXPECT_EQ(typeOf(*v.type()), "float, range -1, .2f / %G");
        EXPECT_EQ(valuesOf(*v.type()), c.values);
        EXPECT_EQ(handlingOf(v), "RW");
        EXPECT_EQ(unitOf(v), "-");
        // The display format is put exactly once. The recorded steps show that help, display and
        // handling are all set in this fixed order.
        EXPECT_EQ(count("CDDType::putDisplayFormat(\"%G\")"), 1);
        EXPECT_EQ(stepsOf(calls), "label help classes type default display handling done");
        // Only double defaults are checked for magnitude. The int 0 rows skip this branch, and the
        // double rows must equal 3.4e38 exactly once the sign is removed.
        if (v.type()->defaultValue()->type() == CDDCommonVariant::Double) {
            EXPECT_EQ(std::abs(v.type()->defaultValue()->getDouble()), 3.4e38);
        }
    }
    // The hysteresis texts are compared verbatim. The help ends in a space, and the label keeps
    // three spaces before the Italian part.
    auto hys = run(ITEM(func3_TOT_alarm_hys));
    EXPECT_EQ(variable(hys).help()->str().back(), ' ');
    EXPECT_EQ(variable(hys).label()->str(), "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   "
                                            "|it|Isteresi valore limite  |es|Valor límite de la histéresis");
}

// The bookkeeping locals have no visible texts. They come out with an empty label, no help, class
// "12" and one of two unsigned widths.
TEST_F(TotalizerLateItemsTest, UnitBookkeepingLocals)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* type;
        const char* values;
    };
    const Case cases[] = {
        {ITEM(local_func2_TOT_volflow_unit_is_no_longer_default), "unsigned 1, range -1, %u / %u", "default int:0"},
        {ITEM(local_func3_TOT_massflow_unit_is_no_longer_default), "unsigned 1, range -1, %u / %u", "default int:0"},
        {ITEM(local_func4_TOT_channel_new), "unsigned 2, range -1, %u / %u", "default int:1"},
        {ITEM(local_tot1_unit_massflow), "unsigned 2, range -1, %u / %u", "default int:1092"},
        {ITEM(local_tot2_unit_volflow), "unsigned 2, range -1, %u / %u", "default int:1034"},
        {ITEM(local_tot3_unit_massflow), "unsigned 2, range -1, %u / %u", "default int:1092"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(calc.definition(c.id)->name());
        auto obj = object(c.id);
        auto& fresh = static_cast<CDDVariable&>(*obj);
        // The handling is preset to write-only before the callback runs. The steps list has no
        // handling step, and the result is still "W", so the callback leaves this preset as it
        // found it.
        fresh.putHandling(HANDLING_READ, false);
        fresh.putHandling(HANDLING_WRITE, true);
        runOn(obj.get(), c.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), "");
        EXPECT_FALSE(v.help().has_value());
        EXPECT_EQ(classesOf(v), "12");
        EXPECT_EQ(typeOf(*v.type()), c.type);
        EXPECT_EQ(valuesOf(*v.type()), c.values);
        EXPECT_EQ(handlingOf(v), "W");
        EXPECT_EQ(stepsOf(calls), "label classes type default done");
    }
}

TEST_F(TotalizerLateItemsTest, LateMenus)
{
    // The offline settings tab of the second totalizer lists its channel right after the revision,
    // with no qualification on any entry. entriesOf fails otherwise.
    auto tab = run(ITEM(Tab_s_func3));
    EXPECT_EQ(static_cast<const CDDMenu&>(*tab).label()->str(), "Totalizer 2  |de|Summenzähler 2");
    EXPECT_EQ(static_cast<const CDDMenu&>(*tab).access(), ACCESS_OFFLINE);
    EXPECT_EQ(entriesOf(*tab), (Names{"func3_TOT_st_rev", "func3_TOT_channel", "func3_TOT_unit_tot", "func3_TOT_mode_tot",
                                      "func3_TOT_preset_tot", "func3_TOT_fail_tot", "Tab_s_func3_tot_batch_info",
                                      "Tab_s_func3_tot_limits"}));
    // For the other two blocks, only the channel's place as the second entry is checked.
    auto tab1 = run(ITEM(Tab_s_func2));
    EXPECT_EQ(entriesOf(*tab1)[1], "func2_TOT_channel");
    auto tab3 = run(ITEM(Tab_s_func4));
    EXPECT_EQ(entriesOf(*tab3)[1], "func4_TOT_channel");

    // number counts the reset dialogs 1 to 3, while their blocks run func2 to func4. Example:
    // OnlineDialog_reset_func3 has number 2, so its label starts "Totalizer 2" and its one entry
    // is Page_reset_func3.
    int number = 1;
    for (const auto& [id, callback] : {std::pair{ITEM(OnlineDialog_reset_func2)}, std::pair{ITEM(OnlineDialog_reset_func3)},
                                       std::pair{ITEM(OnlineDialog_reset_func4)}}) {
        auto obj = run(id, callback);
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        EXPECT_EQ(menu.access(), ACCESS_ONLINE);
        // The first 11 characters are exactly "Totalizer " plus the digit. The language parts
        // after it are not compared.
        EXPECT_EQ(menu.label()->str().substr(0, 11), "Totalizer " + std::to_string(number));
        EXPECT_EQ(entriesOf(*obj), Names{"Page_reset_func" + std::to_string(number + 1)});
        ++number;
    }

    auto simulation = run(ITEM(OnlineDialog_simulation_func4));
    EXPECT_EQ(static_cast<const CDDMenu&>(*simulation).label()->str(), "Totalizer 3  |de|Summenzähler 3");
    EXPECT_EQ(entriesOf(*simulation), (Names{"func4_TOT_target_mode", "func4_TOT_actual_mode", "func4_TOT_total_value",
                                             "func4_TOT_total_status_quality", "func4_TOT_total_status_limit"}));
    auto diagnosis = run(ITEM(Page_diagnosis_func3));
    EXPECT_EQ(static_cast<const CDDMenu&>(*diagnosis).access(), ACCESS_ONLINE);
    const Names pages = entriesOf(*diagnosis);
    // ASSERT stops the test before front and back could read an empty list.
    ASSERT_EQ(pages.size(), 9u);
    EXPECT_EQ(pages.front(), "func3_TOT_blk_object");
    EXPECT_EQ(pages.back(), "func3_TOT_actual_mode");
    auto alarms = run(ITEM(OnlineWindow_S_alarm_func4));
    EXPECT_EQ(static_cast<const CDDMenu&>(*alarms).access(), ACCESS_OFFLINE);
    EXPECT_EQ(entriesOf(*alarms), (Names{"Page_alarm_overview_func4", "Page_alarm_sum_func4", "Page_alarm_hi_hi_alm_func4",
                                         "Page_alarm_hi_alm_func4", "Page_alarm_lo_alm_func4", "Page_alarm_lo_lo_alm_func4"}));
}

}  // namespace items_totalizer_late_items_test
