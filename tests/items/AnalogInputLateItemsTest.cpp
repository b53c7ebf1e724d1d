// The analog input blocks' range values and output tabs (the output units have their own tests).
#include "ItemTest.h"

namespace items_analog_input_late_items_test {

using namespace itemtest;

// Adds nothing to ItemTest; the tests use its object, run and journal helpers.
class AnalogInputLateItemsTest : public ItemTest {};

// Runs each range value's callback on an object that already has a class and a handling, to show
// that the callback replaces both.
TEST_F(AnalogInputLateItemsTest, RangeValues)
{
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* label;
        const char* helpStart;
        const char* values;
    };
    const Case cases[] = {
        {ITEM(func1_AI_pv_lower_range_value), "Lower Value", "Defines the operational lower", "default int:0"},
        {ITEM(func1_AI_pv_upper_range_value), "Upper Value", "Defines the operational upper", "default int:10"},
        {ITEM(func1_AI_out_lower_range_value), "Lower Value", "Lower Value (Output", "default int:0"},
        {ITEM(func1_AI_out_upper_range_value), "Upper Value", "Upper Value (Output", "default int:36"},
        {ITEM(func5_AI_pv_lower_range_value), "Lower Value", "Defines the operational lower", "default int:0"},
        {ITEM(func5_AI_pv_upper_range_value), "Upper Value", "Defines the operational upper", "default int:36000"},
        {ITEM(func5_AI_out_lower_range_value), "Lower Value", "Lower Value (Output", "default int:0"},
        {ITEM(func5_AI_out_upper_range_value), "Upper Value", "Upper Value (Output", "default int:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(calc.definition(c.id)->name());
        // A fresh, unpopulated object: class 2 and write handling off are set on it before the
        // callback runs.
        auto obj = object(c.id);
        auto& fresh = static_cast<CDDVariable&>(*obj);
        fresh.getClass()->putClassInfo(2, true);
        fresh.putHandling(HANDLING_WRITE, false);
        runOn(obj.get(), c.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str().rfind(c.label, 0), 0u);
        EXPECT_EQ(v.help()->str().rfind(c.helpStart, 0), 0u);
        EXPECT_EQ(v.help()->str().back(), ' ');
        // "14" and "RW" differ from the preset class 2 and the write handling that was turned off,
        // so a callback that kept the presets fails here.
        EXPECT_EQ(classesOf(v), "14");
        EXPECT_EQ(typeOf(*v.type()), "float, range -1, %G / %G");
        // Only the default differs between rows: for example 36000 for func5's PV upper value, but
        // 10 for func1's.
        EXPECT_EQ(valuesOf(*v.type()), c.values);
        EXPECT_EQ(handlingOf(v), "RW");
        // The journal's steps must come in this order, ending with done.
        EXPECT_EQ(stepsOf(calls), "label help classes type default handling done");
        // No row may call the object store.
        EXPECT_EQ(storeCalls, 0);
    }
}

// Both blocks' output tabs list the same structure under their own names; only the label differs,
// and func5's reads "Mass flow".
TEST_F(AnalogInputLateItemsTest, OutputTabs)
{
    auto first = run(ITEM(Tab_s_func1));
    const auto& tab = static_cast<const CDDMenu&>(*first);
    EXPECT_EQ(tab.access(), ACCESS_OFFLINE);
    EXPECT_EQ(tab.label()->str(), "Analog Input  |de|Analog Eingang");
    Names names;
    for (const CDDMenuItem& entry : tab.items()->items())
        names.push_back(entry.definition()->name());
    EXPECT_EQ(names, (Names{"func1_AI_st_rev", "func1_AI_channel", "func1_AI_out_unit", "func1_AI_out_unit_text",
                            "func1_AI_pv_ftime", "Tab_s_func1_batch", "Tab_s_func1_pv_range", "Tab_s_func1_outscale",
                            "Tab_s_func1_limits", "Tab_s_func1_FSafe", "Tab_s_func1_interface"}));
    auto second = run(ITEM(Tab_s_func5));
    EXPECT_EQ(static_cast<const CDDMenu&>(*second).label()->str(), "Mass flow  |de|Massefluss");
    EXPECT_EQ(static_cast<const CDDMenu&>(*second).items()->items().back().definition()->name(), "Tab_s_func5_interface");
}

}  // namespace items_analog_input_late_items_test
