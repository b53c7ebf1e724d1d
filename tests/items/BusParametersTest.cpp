// The bus parameters: label, class, type, size, formats and default of each single parameter with
// no help, limits, unit or handling; the channel slots with their module codes, MaxEnumIndex,
// default and the handling their protection variable decides, fetched once per call; and the
// channel module setup menu.
#include "ItemTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace items_bus_parameters_test {

using namespace itemtest;

// Adds nothing to ItemTest; every helper used below, such as run, variable, count, host, calls and
// storeCalls, is reached unqualified from it or its namespace.
class BusParametersTest : public ItemTest {};

TEST_F(BusParametersTest, SingleParametersCarryLabelSizeAndDefault)
{
    // One row per parameter. A single ITEM(...) entry fills both id and callback, code and size
    // are the expected CDDType fields, and defaultValue is matched against describe(), which
    // prints a kind and a value such as "int:136", or a quoted string for text types.
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        enumDDVariableType code;
        int size;
        std::string defaultValue;
    };
    // Short aliases keep each table row on one line. Only these two type codes occur in the table,
    // and the loop below branches on the integer one.
    const auto integer = TYPE_INTEGER;
    const auto text = TYPE_VISIBLE_STRING;
    // Sizes differ within a type. C1_Timeout, C2_Timeout, Prm_Data_Len and identNumber have size
    // 2, while the other integers have size 1. Text sizes run from 6 to 256, and the two of size
    // 256 default to an empty quoted string.
    const Row rows[] = {
        {ITEM(_GVRGSD_SIFlag), "SIFlag", integer, 1, "int:136"},
        {ITEM(_GVRGSD_SlaveType), "SlaveType", integer, 1, "int:0"},
        {ITEM(_GVRGSD_Max_Diag_Data_Len), "Max_Diag_Data_Len", integer, 1, "int:69"},
        {ITEM(_GVRGSD_Max_Alarm_Len), "Max_Alarm_Len", integer, 1, "int:63"},
        {ITEM(_GVRGSD_Max_Channel_Data_Len), "Max_Channel_Data_Len", integer, 1, "int:18"},
        {ITEM(_GVRGSD_Diag_Upd_Delay), "Diag_Upd_Delay", integer, 1, "int:0"},
        {ITEM(_GVRGSD_Alarm_Mode), "Alarm_Mode", integer, 1, "int:0"},
        {ITEM(_GVRGSD_Add_SI_Flag), "Add_SI_Flag", integer, 1, "int:0"},
        {ITEM(_GVRGSD_C1_Timeout), "C1_Timeout", integer, 2, "int:100"},
        {ITEM(_GVRGSD_C2_Timeout), "C2_Timeout", integer, 2, "int:100"},
        {ITEM(_GVRGSD_1_6_OctetReserverd), "1_6_OctetReserverd", text, 8, "string:\"00000000\""},
        {ITEM(_GVRGSD_Prm_Data_Len), "Prm_Data_Len", integer, 2, "int:13"},
        {ITEM(_GVRGSD_ParamFlags), "ParamFlags", integer, 1, "int:48"},
        {ITEM(_GVRGSD_WatchDog1), "WatchDog1", integer, 1, "int:1"},
        {ITEM(_GVRGSD_WatchDog2), "WatchDog2", integer, 1, "int:1"},
        {ITEM(_GVRGSD_minTsdr), "minTsdr", integer, 1, "int:11"},
        {ITEM(_GVRGSD_identNumber), "identNumber", integer, 2, "int:5413"},
        {ITEM(_GVRGSD_groupIdent), "groupIdent", integer, 1, "int:0"},
        {ITEM(_GVRGSD_userPrm), "userPrm", text, 6, "string:\"000000\""},
        {ITEM(_GVRGSD_Modular_Station), "Modular_Station", integer, 1, "int:1"},
        {ITEM(_GVRGSD_MaxModule), "MaxModule", integer, 1, "int:4"},
        {ITEM(_GVRGSD_AddTab), "AddTab", text, 256, "string:\"\""},
        {ITEM(_GVRGSD_SlaveUserData), "SlaveUserData", text, 256, "string:\"\""},
        {ITEM(_GVRGSD_ChannelProtectionSlot01), "Protection 01", integer, 1, "int:0"},
        {ITEM(_GVRGSD_ChannelProtectionSlot02), "Protection 02", integer, 1, "int:0"},
        {ITEM(_GVRGSD_ChannelProtectionSlot03), "Protection 03", integer, 1, "int:0"},
        {ITEM(_GVRGSD_ChannelProtectionSlot04), "Protection 04", integer, 1, "int:0"},
    };
    // Every row expects counts of exactly 1 or 0, so each run must begin with a fresh call log;
    // otherwise the counts would grow row by row.
    for (const Row& row : rows) {
        auto obj = run(row.id, row.callback);
        const CDDVariable& v = variable(obj);
        // The definition's name labels any failure, so the failing row can be found in the table.
        SCOPED_TRACE(v.getcDefinition()->name());
        EXPECT_EQ(v.label()->str(), row.label);
        // The log shows the label call with an empty argument while label() returns the text. The
        // text is therefore checked through label(), and only the number of calls through the log.
        EXPECT_EQ(count("CDDVariable::putLabel(\"\")"), 1);
        EXPECT_FALSE(v.help().has_value());
        // Same classes string as the channel slots, unlike the "14" expected for the cleaning and
        // damping variables.
        EXPECT_EQ(classesOf(v), "12");
        const CDDType& t = *v.type();
        EXPECT_EQ(t.code(), row.code);
        EXPECT_EQ(t.size(), row.size);
        // ASSERT rather than EXPECT because the next line dereferences the optional; a missing
        // default stops this test instead of reading an empty value.
        ASSERT_TRUE(t.defaultValue().has_value());
        EXPECT_EQ(t.defaultValue()->describe(), row.defaultValue);
        EXPECT_TRUE(t.minValues().empty());
        EXPECT_TRUE(t.maxValues().empty());
        // No unit and no handling. The check after next also demands that no putHandling call was
        // made at all, unlike the channel slots, which always put handling.
        EXPECT_EQ(unitOf(v), "-");
        EXPECT_EQ(handlingOf(v), "-");
        EXPECT_EQ(countStarting("CDDVariable::putHandling("), 0);
        // The branch picks the attributes by type. Integers get scaling 1.0, "%d" for display and
        // edit, and maxRangeNo -1, while text types have neither display format nor scaling. Both
        // branches expect the same five steps.
        if (row.code == TYPE_INTEGER) {
            EXPECT_EQ(t.scalingFactor(), 1.0);
            EXPECT_EQ(t.displayFormat()->str(), "%d");
            EXPECT_EQ(t.editFormat()->str(), "%d");
            EXPECT_EQ(t.maxRangeNo(), -1);
            EXPECT_EQ(stepsOf(calls), "label classes type default done");
        } else {
            EXPECT_FALSE(t.displayFormat().has_value());
            EXPECT_FALSE(t.scalingFactor().has_value());
            EXPECT_EQ(stepsOf(calls), "label classes type default done");
        }
        // None of these parameters reads the object store, so their attributes come from the
        // callback alone.
        EXPECT_EQ(storeCalls, 0);
    }
}

// One channel slot. protection names the host value whose current value decides read or write
// handling, modules lists the expected enumerators in order, maxEnumIndex is the largest module
// value, and defaultModule is the value expected as default.
struct Slot {
    std::int32_t id;
    Callback callback;
    const char* protection;
    const char* label;
    std::int32_t maxEnumIndex;
    Entries modules;
    int defaultModule;
};

// First entry of every slot's module list, value 1, shared so each slot's list starts the same
// way.
const Entry kEmpty{1, "EMPTY_MODULE", "00"};

// Shared by the next two tests. Each default is the first module after EMPTY_MODULE: Totalizer
// Block lists values 1, 3, 4 and 5, so its maximum is 5 and its default 3.
const Slot kSlots[] = {
    {ITEM(_GVRGSD_ChannelSetup01), "_GVRGSD_ChannelProtectionSlot01", "Volumeflow Block", 2,
     {kEmpty, {2, "AI", "42840805"}}, 2},
    {ITEM(_GVRGSD_ChannelSetup02), "_GVRGSD_ChannelProtectionSlot02", "Totalizer Block", 5,
     {kEmpty, {3, "TOTAL", "418485"}, {4, "SETTOT_TOTAL", "C1808485"}, {5, "SETTOT_MODETOT_TOTAL", "C1818485"}}, 3},
    {ITEM(_GVRGSD_ChannelSetup03), "_GVRGSD_ChannelProtectionSlot03", "Display Value", 6,
     {kEmpty, {6, "DISPLAY_VALUE", "82840805"}}, 6},
    {ITEM(_GVRGSD_ChannelSetup04), "_GVRGSD_ChannelProtectionSlot04", "Control Block", 7,
     {kEmpty, {7, "CONTROL_BLOCK", "20"}}, 7},
};

TEST_F(BusParametersTest, ChannelSlotsOfferTheirModules)
{
    for (const Slot& slot : kSlots) {
        // The protection must hold a value before run, since the callback fetches it; 0 keeps the
        // slot writable in this test.
        host.values[slot.protection] = CDDCommonVariant(0);
        auto obj = run(slot.id, slot.callback);
        const CDDVariable& v = variable(obj);
        SCOPED_TRACE(v.getcDefinition()->name());
        EXPECT_EQ(v.label()->str(), slot.label);
        EXPECT_FALSE(v.help().has_value());
        EXPECT_EQ(classesOf(v), "12");
        // The type string embeds the slot's maxEnumIndex, for example "enumerated 1, max 5" for
        // the Totalizer Block.
        EXPECT_EQ(typeOf(*v.type()), "enumerated 1, max " + std::to_string(slot.maxEnumIndex));
        EXPECT_EQ(enumeratorsOf(v), slot.modules);
        EXPECT_EQ(valuesOf(*v.type()), "default int:" + std::to_string(slot.defaultModule));
        // Handling is put once before the protection fetch and once after it, which is the
        // reset-then-set pair the next test inspects in detail.
        EXPECT_EQ(stepsOf(calls), "label classes handling fetch handling type enumerators default done");
        EXPECT_EQ(unitOf(v), "-");
    }
}

TEST_F(BusParametersTest, EachSlotIsWritableOnlyWhileItsOwnProtectionIsZero)
{
    for (const Slot& slot : kSlots) {
        // Zero, a positive, a large and a negative value. Only zero must give "RW", so the check
        // is equality with zero rather than a sign or bit test.
        for (const int protection : {0, 1, 255, -1}) {
            // Cleared so no value from the previous slot or protection leaks into this run.
            host.values.clear();
            // Every other slot protected: only the slot's own protection counts.
            for (const Slot& other : kSlots)
                host.values[other.protection] = CDDCommonVariant(1);
            // Written after the loop so it overrides the 1 just given to this slot.
            host.values[slot.protection] = CDDCommonVariant(protection);
            auto obj = run(slot.id, slot.callback);
            // Built by hand because failures here are streamed rather than traced; it names both
            // the slot and the protection value.
            const std::string name = calc.definition(slot.id)->name() + " at " + std::to_string(protection);
            EXPECT_EQ(handlingOf(variable(obj)), protection == 0 ? "RW" : "R") << name;
            // Exactly one fetch of this slot's protection and one store read in all, so the other
            // slots' protections, all set to 1, are never read.
            EXPECT_EQ(fetches(slot.protection), 1) << name;
            EXPECT_EQ(countStarting("IObjectStore::getCurrentValue("), 1) << name;
            // Reset first; writable: WRITE before READ.
            const Calls handling{"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)"};
            // first(...) gives the position of the first matching call in calls. The two calls
            // from that position on must be the reset pair with false, whatever the protection.
            EXPECT_EQ(Calls(calls.begin() + static_cast<long>(first("CDDVariable::putHandling(")),
                            calls.begin() + static_cast<long>(first("CDDVariable::putHandling(")) + 2),
                      handling)
                << name;
            // Only a writable slot makes the true calls, and there putHandling(0, true) must come
            // before putHandling(1, true).
            if (protection == 0) {
                EXPECT_LT(first("CDDVariable::putHandling(0, true)"), first("CDDVariable::putHandling(1, true)"))
                    << name;
            }
        }
    }
}

// Without a value for the protection the slot is read-only, and the host's log says why.
TEST_F(BusParametersTest, SlotWithoutProtectionValueIsReadOnly)
{
    // Set before run so slot 03's protection fetch gets no value at all.
    host.answerNull = true;
    auto obj = run(ITEM(_GVRGSD_ChannelSetup03));
    EXPECT_EQ(handlingOf(variable(obj)), "R");
    EXPECT_EQ(host.messages.size(), 1u);
    // The module list is still built, kEmpty plus DISPLAY_VALUE, so a missing protection only
    // changes the handling.
    EXPECT_EQ(enumeratorsOf(variable(obj)).size(), 2u);
}

TEST_F(BusParametersTest, ChannelModuleSetupListsTheFourSlots)
{
    auto obj = run(ITEM(_GVRGSD_channel_module_setup));
    // run returns a general object; the cast relies on this item being a menu.
    const auto& menu = static_cast<const CDDMenu&>(*obj);
    EXPECT_EQ(menu.label()->str(), "Channel Module Setup");
    // As with variables, the log shows the label call with an empty argument; exactly one is
    // expected.
    EXPECT_EQ(count("CDDMenu::putLabel(\"\")"), 1);
    EXPECT_EQ(menu.access(), ACCESS_OFFLINE);
    EXPECT_EQ(countStarting("CDDMenu::putAccess("), 1);
    // The label is put before the access, and the +1 on the next line demands that setMenuItems be
    // the very call right after putAccess.
    EXPECT_LT(first("CDDMenu::putLabel("), first("CDDMenu::putAccess("));
    EXPECT_EQ(first("CDDMenu::putAccess(") + 1, first("CDDMenu::setMenuItems("));
    Names entries;
    // Collects names in menu order and checks that no item carries qualifications.
    for (const CDDMenuItem& item : menu.items()->items()) {
        entries.push_back(item.definition()->name());
        EXPECT_TRUE(item.qualifications().empty());
    }
    // Exact order: the four ChannelSetup slots, 01 to 04.
    EXPECT_EQ(entries, (Names{"_GVRGSD_ChannelSetup01", "_GVRGSD_ChannelSetup02", "_GVRGSD_ChannelSetup03",
                              "_GVRGSD_ChannelSetup04"}));
    EXPECT_FALSE(menu.help().has_value());
    // The menu is built without any store access.
    EXPECT_EQ(storeCalls, 0);
}

}  // namespace items_bus_parameters_test
