// The step vocabulary of the attribute callbacks: each step makes exactly its calls, in order, and
// conditions fetch as often as their form says.
#include "Steps.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace family_steps_test {

using Calls = std::vector<std::string>;

// The model is built in SetUp so the definitions exist. Each test then creates fresh objects from
// them and drives a Steps class against a RecordingHost, reading the recorded calls through a
// journal it starts itself.
class StepsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        calc.buildModel();
        // Drops the objects the build handed over, leaving host.objects for what a test adds.
        host.objects.clear();
    }

    std::unique_ptr<CDDObject> object(std::int32_t id)
    {
        // The definition is dereferenced, so id must have one; the caller owns the new object.
        return std::unique_ptr<CDDObject>(ddCreateObject(*calc.definition(id)));
    }

    // The calls recorded so far, without the journal's receiver addresses.
    Calls calls() const { return scope->journal.calls(); }
    // Counts the exact getCurrentValue calls for one name; each match adds 1 as the bool converts.
    long fetches(const char* name) const
    {
        const std::string call = std::string("IObjectStore::getCurrentValue(") + name + ")";
        long n = 0;
        for (const auto& c : calls())
            n += c == call;
        return n;
    }
    void startJournal()
    {
        scope.reset();   // detach the previous journal before attaching the next
        // calls() reads through scope, so a test must start a journal before reading calls.
        scope = std::make_unique<JournalScope>();
    }

    // Its values and collections maps supply the store's answers, answerNull makes it answer with
    // nothing, and messages keeps the log lines.
    RecordingHost host;
    CAttributeCalculation calc;
    // Null until startJournal.
    std::unique_ptr<JournalScope> scope;
};

TEST_F(StepsTest, TextStepsPutTheEmptyTextFirst)
{
    auto obj = object(item::trans1_calibration_factor);
    startJournal();
    {
        // The steps object lives in its own block, so it is gone before the calls are read.
        VariableSteps v(calc, 0, obj.get());
        // Every text step first puts an empty text and then its own, except emptyLabel, which puts
        // only the empty one; help("") therefore yields two identical putHelp calls.
        v.emptyLabel();
        v.help("");
        v.constantUnit("m\xB3/h");
        // done ends the sequence with putAttributesAvailable(true).
        v.done();
    }
    EXPECT_EQ(calls(), (Calls{"CDDVariable::putLabel(\"\")", "CDDVariable::putHelp(\"\")",
                              "CDDVariable::putHelp(\"\")", "CDDVariable::putConstantUnit(\"\")",
                              "CDDVariable::putConstantUnit(\"m\xB3/h\")",
                              "CDDObject::putAttributesAvailable(true)"}));
    const auto& variable = static_cast<CDDVariable&>(*obj);
    // The last put wins, so the label stays empty and the unit keeps the given text.
    EXPECT_EQ(variable.label()->str(), "");
    EXPECT_EQ(variable.constantUnit()->str(), "m\xB3/h");
}

TEST_F(StepsTest, TypeSetupPerCode)
{
    struct Case {
        void (*steps)(VariableSteps&);
        Calls expected;
    };
    // Type codes seen in the calls: float 0, integer 2, unsigned 3, enumerated 4, bit enumerated
    // 5, string 7, date-time 18; each type step constructs the type with its code and then calls
    // setTypeInfo.
    const Case cases[] = {
        {[](VariableSteps& v) { v.floatType(0); v.limits(0.0, 100.0); },
         {"CDDType::CDDType(0)", "CDDVariable::setTypeInfo(0)", "CDDType::putScalingFactor(1)",
          "CDDType::putDisplayFormat(\"%G\")", "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(0)",
          "CDDType::putMinValues(0, double:0)", "CDDType::putMaxValues(0, double:100)"}},
        {[](VariableSteps& v) { v.floatType(0); v.limits(-5, 36000); },
         {"CDDType::CDDType(0)", "CDDVariable::setTypeInfo(0)", "CDDType::putScalingFactor(1)",
          "CDDType::putDisplayFormat(\"%G\")", "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(0)",
          "CDDType::putMinValues(0, int:-5)", "CDDType::putMaxValues(0, int:36000)"}},
        {[](VariableSteps& v) { v.floatType(-1); v.displayFormat(".6f"); },
         {"CDDType::CDDType(0)", "CDDVariable::setTypeInfo(0)", "CDDType::putScalingFactor(1)",
          "CDDType::putDisplayFormat(\"%G\")", "CDDType::putEditFormat(\"%G\")", "CDDType::putMaxRangeNo(-1)",
          "CDDType::putDisplayFormat(\".6f\")"}},
        {[](VariableSteps& v) { v.integerType(2); v.defaultValue(17); },
         {"CDDType::CDDType(2)", "CDDVariable::setTypeInfo(2)", "CDDType::putSize(2)",
          "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%d\")", "CDDType::putEditFormat(\"%d\")",
          "CDDType::putMaxRangeNo(-1)", "CDDType::putDefaultValue(int:17)"}},
        {[](VariableSteps& v) { v.unsignedType(1); },
         {"CDDType::CDDType(3)", "CDDVariable::setTypeInfo(3)", "CDDType::putSize(1)",
          "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%u\")", "CDDType::putEditFormat(\"%u\")",
          "CDDType::putMaxRangeNo(-1)"}},
        {[](VariableSteps& v) { v.enumeratedType(2, 768); v.enumerator(768, "3.0"); },
         {"CDDType::CDDType(4)", "CDDVariable::setTypeInfo(4)", "CDDType::putSize(2)",
          "CDDType::putMaxEnumIndex(768)", "CDDEnumerator::putValue(768)", "CDDEnumerator::putDescription(\"3.0\")",
          "CDDEnumerator::putHelp(\"\")", "CDDEnumeratorSet::Add(768)"}},
        {[](VariableSteps& v) { v.bitEnumeratedType(2, 32768); v.bitEnumerator(32768, "Alarm", ""); },
         {"CDDType::CDDType(5)", "CDDVariable::setTypeInfo(5)", "CDDType::putSize(2)",
          "CDDType::putMaxBitEnumIndex(32768)", "CDDBitEnumerator::CDDBitEnumerator(32768)",
          "CDDBitEnumerator::putDescription(\"Alarm\")", "CDDBitEnumerator::putHelp(\"\")",
          "CDDBitEnumerator::putMethod(<empty>)", "CDDBitEnumeratorSet::Add(32768)"}},
        {[](VariableSteps& v) { v.stringType(16); v.defaultValue("none"); },
         {"CDDType::CDDType(7)", "CDDVariable::setTypeInfo(7)", "CDDType::putSize(16)",
          "CDDType::putDefaultValue(string:\"none\")"}},
        {[](VariableSteps& v) { v.dateTimeType(); },
         {"CDDType::CDDType(18)", "CDDVariable::setTypeInfo(18)"}},
        {[](VariableSteps& v) { v.enumeratedType(1, 0); v.dedicatedValue(0, "off", "h"); },
         {"CDDType::CDDType(4)", "CDDVariable::setTypeInfo(4)", "CDDType::putSize(1)",
          "CDDType::putMaxEnumIndex(0)", "CDDDedicatedValue::CDDDedicatedValue(int:0)",
          "CDDDedicatedValue::putDescription(\"off\")", "CDDDedicatedValue::putHelp(\"h\")",
          "CDDDedicatedValueSet::Add(int:0)"}},
    };
    // Numeric types add scaling 1 and matching display and edit formats (%G, %d, %u). floatType
    // passes its argument as the max range number, while integerType and unsignedType put a size
    // and -1. limits writes range 0 in the argument's variant type: 0.0 gives double:0, -5 gives
    // int:-5.
    for (const auto& c : cases) {
        auto obj = object(item::trans1_calibration_factor);
        // A fresh object and journal per case keep the cases apart.
        startJournal();
        // Counting persistent objects around the steps checks who owns what they created.
        const long before = CDDPersistent::liveCount();
        {
            VariableSteps v(calc, 0, obj.get());
            // String and date-time types get no formats. Enumerator entries get putValue or a
            // constructor, then a description, a help (empty unless given) and Add under their
            // value.
            c.steps(v);
        }
        EXPECT_EQ(calls(), c.expected);
        EXPECT_GE(CDDPersistent::liveCount(), before);   // what remains belongs to the variable
        obj.reset();
        EXPECT_LE(CDDPersistent::liveCount(), before);   // and goes with it; the keeper kept nothing else
    }
}

TEST_F(StepsTest, ExplicitFormatReplacesOnlyTheOneItNames)
{
    auto obj = object(item::trans1_calibration_factor);
    VariableSteps v(calc, 0, obj.get());
    // floatType sets both formats to %G.
    v.floatType(-1);
    // editFormat replaces the edit format only; the display format keeps %G.
    v.editFormat("8.6f");
    const CDDType* type = static_cast<CDDVariable&>(*obj).type();
    EXPECT_EQ(type->displayFormat()->str(), "%G");
    EXPECT_EQ(type->editFormat()->str(), "8.6f");
}

TEST_F(StepsTest, HandlingAndActionLists)
{
    struct Case {
        void (*steps)(VariableSteps&);
        Calls expected;
    };
    // Handling first clears indices 0 and 1. ReadWrite then sets 1 and 0, and Read sets only 1.
    // handlingIf sets 0 and then 1 when its condition holds, and only 1 when it fails. So index 1
    // ends set in every case, and the two forms set the indices in opposite orders.
    const Case cases[] = {
        {[](VariableSteps& v) { v.handling(ReadWrite); },
         {"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)",
          "CDDVariable::putHandling(1, true)", "CDDVariable::putHandling(0, true)"}},
        {[](VariableSteps& v) { v.handling(Read); },
         {"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)",
          "CDDVariable::putHandling(1, true)"}},
        {[](VariableSteps& v) { v.handlingIf([] { return true; }); },
         {"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)",
          "CDDVariable::putHandling(0, true)", "CDDVariable::putHandling(1, true)"}},
        {[](VariableSteps& v) { v.handlingIf([] { return false; }); },
         {"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)",
          "CDDVariable::putHandling(1, true)"}},
        {[](VariableSteps& v) {
             const std::int32_t operand = item::trans1_status_access;   // as an instance record gives it
             // The condition is evaluated after both clears, fetching its value through a fresh
             // store; here it does not hold, so only index 1 is set.
             v.handlingIf([&] { return v.value(operand) == 2; });
         },
         {"CDDVariable::putHandling(0, false)", "CDDVariable::putHandling(1, false)",
          "IAttributeCalcHost::getObjectStore()", "IObjectStore::getCurrentValue(trans1_status_access)",
          "CDDVariable::putHandling(1, true)"}},
        {[](VariableSteps& v) { v.postEditActions({item::std_Save}); },
         {"CDDDefinitionList::Add(std_Save, -1, -1)", "CDDVariable::setPostEditActions(1 items)"}},
        {[](VariableSteps& v) {
             // An action list built by hand: addIf with false adds nothing, so an empty list of 0
             // items is still handed over, while the initializer-list form adds each item with -1,
             // -1 first.
             auto list = v.actionList();
             list.addIf(false, item::std_Save);
             v.postEditActions(list);
         },
         {"CDDVariable::setPostEditActions(0 items)"}},
    };
    for (const auto& c : cases) {
        auto obj = object(item::trans1_calibration_factor);
        startJournal();
        {
            VariableSteps v(calc, 0, obj.get());
            c.steps(v);
        }
        EXPECT_EQ(calls(), c.expected);
    }
}

TEST_F(StepsTest, ConditionsFetchOncePerEvaluatedTermAndOncePerSelect)
{
    struct Case {
        int measid;
        bool holds;
        long fetches;
    };
    // The condition is measid == 1 || measid == 2, and every value() call fetches anew. With 1 the
    // first term holds and || stops after one fetch; with 2, 4 or 8 both terms are evaluated,
    // giving two fetches.
    for (const Case c : {Case{1, true, 1}, Case{2, true, 2}, Case{4, false, 2}, Case{8, false, 2}}) {
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        auto obj = object(item::trans1_simulation_measurand);
        startJournal();
        VariableSteps v(calc, 0, obj.get());
        EXPECT_EQ(v.value(item::phys_measid) == 1 || v.value(item::phys_measid) == 2, c.holds);
        EXPECT_EQ(fetches("phys_measid"), c.fetches);
        // The first recorded call fetches the store, before any value.
        EXPECT_EQ(calls().front(), "IAttributeCalcHost::getObjectStore()");
    }

    host.values["trans1_nominal_size_units"] = CDDCommonVariant(1013);
    auto obj = object(item::trans1_nominal_diameter);
    startJournal();
    VariableSteps v(calc, 0, obj.get());
    // A value kept in a local costs one fetch however often it is compared afterwards: two
    // comparisons, one fetch.
    const ItemValue units = v.value(item::trans1_nominal_size_units);
    EXPECT_FALSE(units == 1019);
    EXPECT_TRUE(units == 1013);
    EXPECT_EQ(fetches("trans1_nominal_size_units"), 1);
}

TEST_F(StepsTest, AMissingValueComparesFalseAndIsLogged)
{
    // With answerNull the store has no value for any item.
    host.answerNull = true;
    auto obj = object(item::trans1_simulation_measurand);
    VariableSteps v(calc, 0, obj.get());
    // A missing value is neither equal nor unequal: both == and != come out false.
    EXPECT_FALSE(v.value(item::phys_measid) == 0);
    EXPECT_FALSE(v.value(item::phys_measid) != 0);
    // One line per fetch that found no value.
    EXPECT_EQ(host.messages, Calls(2, ":   0,  0 : no current value for object phys_measid"));
}

TEST_F(StepsTest, DisplayFormatChosenByValue)
{
    struct Case {
        double own;
        int decimalPoint;
        const char* format;
        long ownFetches;
    };
    // A magnitude of at least 1e9 selects a g format and anything smaller an f format: 1e9 gives
    // .4g and 999999999 gives .0f. Precision is the decimal point for f (3 gives .3f) and one more
    // for g (3 gives .4g, 0 gives .1g); a decimal point of 9 gives 8.4g or 7.4f. The own value is
    // fetched once for 1e9 and twice for every other value.
    const Case cases[] = {
        {1e9, 3, ".4g", 1}, {5, 3, ".3f", 2},   {1e9, 9, "8.4g", 1}, {5, 9, "7.4f", 2},
        {-1e9, 0, ".1g", 2}, {0, 7, ".7f", 2},  {999999999, 0, ".0f", 2},
    };
    for (const auto& c : cases) {
        host.values["func1_AI_hi_lim"] = CDDCommonVariant(c.own);
        host.values["func1_AI_out_decimal_point"] = CDDCommonVariant(c.decimalPoint);
        auto obj = object(item::func1_AI_hi_lim);
        startJournal();
        {
            VariableSteps v(calc, 0, obj.get());
            // floatType creates the type whose display format the next step replaces.
            v.floatType(-1);
            v.displayFormatByValue(item::func1_AI_hi_lim, item::func1_AI_out_decimal_point);
        }
        EXPECT_EQ(static_cast<CDDVariable&>(*obj).type()->displayFormat()->str(), c.format) << c.own;
        EXPECT_EQ(fetches("func1_AI_hi_lim"), c.ownFetches);
        EXPECT_EQ(fetches("func1_AI_out_decimal_point"), 1);
    }
}

TEST_F(StepsTest, ComputedDefaultAndDescriptionFromAValue)
{
    host.values["func1_AI_out_lower_range_value"] = CDDCommonVariant(0);
    host.values["func1_AI_out_upper_range_value"] = CDDCommonVariant(36);
    host.values["func1_AI_out_unit_text"] = CDDCommonVariant("kg/h");
    auto obj = object(item::func1_AI_alarm_hys);
    startJournal();
    {
        VariableSteps v(calc, 0, obj.get());
        v.floatType(-1);
        // With lower 0 and upper 36 the default comes out as the double 0.36; both range ends are
        // fetched, lower first.
        v.defaultFromRange(item::func1_AI_out_lower_range_value, item::func1_AI_out_upper_range_value);
        // Adds one enumerator whose description is the text fetched for the unit item, here kg/h.
        v.enumeratorFromValue(1995, item::func1_AI_out_unit_text);
    }
    const CDDType* type = static_cast<CDDVariable&>(*obj).type();
    EXPECT_EQ(type->defaultValue()->type(), CDDCommonVariant::Double);
    EXPECT_DOUBLE_EQ(type->defaultValue()->getDouble(), 0.36);
    ASSERT_EQ(type->enumerators().size(), 1u);
    EXPECT_EQ(type->enumerators().items()[0].description().str(), "kg/h");
    // Only the fetch calls are kept, to check the order: lower, upper, unit text.
    Calls fetched;
    for (const auto& c : calls())
        if (c.rfind("IObjectStore::getCurrentValue", 0) == 0)
            fetched.push_back(c);
    EXPECT_EQ(fetched, (Calls{"IObjectStore::getCurrentValue(func1_AI_out_lower_range_value)",
                              "IObjectStore::getCurrentValue(func1_AI_out_upper_range_value)",
                              "IObjectStore::getCurrentValue(func1_AI_out_unit_text)"}));
}

TEST_F(StepsTest, CommandForms)
{
    auto read = object(item::read_trans1_volume_flow);
    startJournal();
    {
        CommandSteps c(calc, 0, read.get());
        // A block reference fetches the store and asks it for the block before putBlock.
        c.block(item::transducer_block_1);
        c.index(8);
        // A read is operation 2 and fills the reply: setRequest and setReply come first and the
        // items follow. Each item is a reference of kind 1 with its mask, which is 0 when none is
        // given, as for trans1_volume_flow_value.
        c.read({{item::trans1_volume_flow_value}, {item::trans1_volume_flow_status_quality, 252},
                {item::trans1_volume_flow_status_limit, 3}});
        c.done();
    }
    EXPECT_EQ(calls(), (Calls{
        "IAttributeCalcHost::getObjectStore()", "IObjectStore::getBlock(transducer_block_1)",
        "CDDCommand::putBlock(transducer_block_1)", "CDDCommand::setIndex(8)", "CDDCommand::putOperation(2)",
        "CDDCommand::setTransactionSet()", "CDDTransaction::CDDTransaction(0)", "CDDTransaction::setRequest()",
        "CDDTransaction::setReply()",
        "CDDDataItem::putKind(1)", "CDDReference::putDefinition(trans1_volume_flow_value)", "CDDDataItem::putMask(0)",
        "CDDDataItemList::Add(trans1_volume_flow_value, -1, -1)",
        "CDDDataItem::putKind(1)", "CDDReference::putDefinition(trans1_volume_flow_status_quality)",
        "CDDDataItem::putMask(252)", "CDDDataItemList::Add(trans1_volume_flow_status_quality, -1, -1)",
        "CDDDataItem::putKind(1)", "CDDReference::putDefinition(trans1_volume_flow_status_limit)",
        "CDDDataItem::putMask(3)", "CDDDataItemList::Add(trans1_volume_flow_status_limit, -1, -1)",
        "CDDTransactionSet::Insert(0)", "CDDObject::putAttributesAvailable(true)"}));

    auto write = object(item::write_phys_pa_set_unit_to_bus);
    startJournal();
    {
        CommandSteps c(calc, 0, write.get());
        // slot puts the number directly, with no store call, unlike block.
        c.slot(4);
        c.index(51);
        // A write is operation 3 and fills the request: its items come between setRequest and
        // setReply. A constant item has kind 0 and is added under <constant>.
        c.write({DataItem::constantValue(1)});
        c.done();
    }
    EXPECT_EQ(calls(), (Calls{
        "CDDCommand::setSlot(4)", "CDDCommand::setIndex(51)", "CDDCommand::putOperation(3)",
        "CDDCommand::setTransactionSet()", "CDDTransaction::CDDTransaction(0)", "CDDTransaction::setRequest()",
        "CDDDataItem::putKind(0)", "CDDDataItem::putConstantValue(int:1)", "CDDDataItemList::Add(<constant>, -1, -1)",
        "CDDTransaction::setReply()", "CDDTransactionSet::Insert(0)", "CDDObject::putAttributesAvailable(true)"}));
    const auto& command = static_cast<CDDCommand&>(*write);
    // One transaction, whose request holds the constant and whose reply is empty.
    ASSERT_EQ(command.transactions()->size(), 1u);
    EXPECT_EQ(command.transactions()->items()[0].request()->size(), 1u);
    EXPECT_EQ(command.transactions()->items()[0].reply()->size(), 0u);
}

TEST_F(StepsTest, AMissingBlockIsSkippedAndLogged)
{
    // The store answers the getBlock call with no block.
    host.answerNull = true;
    auto obj = object(item::read_trans1_st_rev);
    {
        CommandSteps c(calc, 0, obj.get());
        c.block(item::transducer_block_1);
        c.index(1);
        c.read({{item::trans1_st_rev}});
        c.done();
    }
    const auto& command = static_cast<CDDCommand&>(*obj);
    // The block stays unset while index and done still take effect, and one message names the
    // missing block.
    EXPECT_EQ(command.block(), nullptr);
    EXPECT_EQ(command.index()->value(), 1);
    EXPECT_TRUE(command.attributesAvailable());
    EXPECT_EQ(host.messages, Calls{":   0,  0 : no block for object transducer_block_1"});
}

TEST_F(StepsTest, MenuEntriesPlainAndFromACollectionMember)
{
    // Each entry of the collection gives a member name, the member's definition and its
    // description.
    host.collections["profil_par"] = {
        {"std_phys_actual_error_code", *calc.definition(item::phys_actual_error_code), "Actual error"}};
    auto obj = object(item::Menu_File);
    startJournal();
    {
        MenuSteps m(calc, 0, obj.get());
        // ACCESS_OFFLINE is put as access 1.
        m.access(ACCESS_OFFLINE);
        m.label("&File");
        m.items();
        // A Qualified1 entry adds putQualification(1, true) between construction and Add.
        m.entry(item::std_Save, Qualified1);
        // memberEntry fetches the store three times: for the collection, for the member object
        // whose definition the item takes, and for the collection again to get the description,
        // with an empty help. The item is added under the definition's name,
        // phys_actual_error_code, not under the member name.
        m.memberEntry(item::profil_par, "std_phys_actual_error_code", Qualified1);
        m.done();
    }
    EXPECT_EQ(calls(), (Calls{
        "CDDMenu::putAccess(1)", "CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"&File\")", "CDDMenu::setMenuItems()",
        "CDDMenuItem::CDDMenuItem(std_Save)", "CDDMenuItem::putQualification(1, true)",
        "CDDMenuItemList::Add(std_Save, -1, -1)",
        "IAttributeCalcHost::getObjectStore()", "IObjectStore::getCollection(profil_par)",
        "IAttributeCalcHost::getObjectStore()", "IObjectStore::getMemberObject(std_phys_actual_error_code)",
        "CDDMenuItem::putDefinition(phys_actual_error_code)",
        "IAttributeCalcHost::getObjectStore()", "IObjectStore::getCollection(profil_par)",
        "CDDMenuItem::putDescription(\"Actual error\")", "CDDMenuItem::putHelp(\"\")",
        "CDDMenuItem::putQualification(1, true)", "CDDMenuItemList::Add(phys_actual_error_code, -1, -1)",
        "CDDObject::putAttributesAvailable(true)"}));
    const auto& items = static_cast<CDDMenu&>(*obj).items()->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].description()->str(), "Actual error");
}

TEST_F(StepsTest, AMissingCollectionOrMemberSkipsOnlyThatEntry)
{
    // profil_par exists but has no members, and func1_blank has no collection at all.
    host.collections["profil_par"] = {};
    auto obj = object(item::Menu_File);
    {
        MenuSteps m(calc, 0, obj.get());
        m.label("x");
        m.items();
        // Each failed lookup logs one message and drops only its own entry; later entries are
        // still added.
        m.memberEntry(item::func1_blank, "out");
        m.memberEntry(item::profil_par, "missing");
        m.entry(item::std_Exit);
        m.done();
    }
    const auto& menu = static_cast<CDDMenu&>(*obj);
    ASSERT_EQ(menu.items()->size(), 1u);
    EXPECT_EQ(menu.items()->items()[0].definition()->name(), "std_Exit");
    EXPECT_EQ(host.messages, (Calls{":   0,  0 : no collection for object func1_blank",
                                    ":   0,  0 : no member missing for object profil_par"}));
}

TEST_F(StepsTest, MenuLabelFromAMissingValueStaysEmpty)
{
    host.answerNull = true;
    auto obj = object(item::Menu_File);
    {
        MenuSteps m(calc, 0, obj.get());
        // A missing value leaves the label at the empty text put first, and one message is logged.
        m.labelFromValue(item::phys_device_id);
        m.done();
    }
    EXPECT_EQ(static_cast<CDDMenu&>(*obj).label()->str(), "");
    EXPECT_EQ(host.messages, Calls{":   0,  0 : no current value for object phys_device_id"});
}

TEST_F(StepsTest, MenuLabelFromAValueAndActionLists)
{
    host.values["phys_device_id"] = CDDCommonVariant("VANTOR LX");
    auto obj = object(item::download_variables);
    startJournal();
    {
        MenuSteps m(calc, 0, obj.get());
        // The fetched text becomes the label.
        m.labelFromValue(item::phys_device_id);
        // Action lists keep their given order; std_Print is the second post-read action.
        m.preReadActions({item::std_Save});
        m.postReadActions({item::std_Exit, item::std_Print});
        m.done();
    }
    const auto& menu = static_cast<CDDMenu&>(*obj);
    EXPECT_EQ(menu.label()->str(), "VANTOR LX");
    EXPECT_EQ(menu.actions(ACTION_PRE_READ)->size(), 1u);
    EXPECT_EQ(menu.actions(ACTION_POST_READ)->items()[1].name(), "std_Print");
    // No items() step was taken, so the menu has no item list.
    EXPECT_EQ(menu.items(), nullptr);
}

// A body shared by a menu and its twin, with the qualification in which they differ.
void twinBody(MenuSteps& m, Qualification qualification)
{
    m.label("&File");
    m.items();
    // The qualification comes from the last argument of twinMenu, so twins can differ in it alone.
    m.entry(item::std_Save, qualification);
}

TEST_F(StepsTest, TwinMenuSetsTheAccessWhereTheFormSaysAndHandsTheArgumentsOn)
{
    const std::string access0 = "CDDMenu::putAccess(0)";
    const std::string access1 = "CDDMenu::putAccess(1)";
    const Calls label = {"CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"&File\")"};
    const Calls items = {"CDDMenu::setMenuItems()"};
    const Calls plain = {"CDDMenuItem::CDDMenuItem(std_Save)", "CDDMenuItemList::Add(std_Save, -1, -1)"};
    const Calls qualified = {"CDDMenuItem::CDDMenuItem(std_Save)", "CDDMenuItem::putQualification(1, true)",
                             "CDDMenuItemList::Add(std_Save, -1, -1)"};
    const Calls available = {"CDDObject::putAttributesAvailable(true)"};
    // Concatenates the expected parts in the given order.
    const auto join = [](std::initializer_list<Calls> parts) {
        Calls all;
        for (const Calls& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        MenuForm form;
        Qualification qualification;
        Calls expected;
    };
    // Where each form puts the access: the First forms before the label, kOnlineBeforeItems
    // between label and items, and the Last forms after the entries. Offline forms put access 1
    // and Online forms 0, and NoQualification adds no putQualification call.
    const Case cases[] = {
        {kOfflineFirst, Qualified1, join({{access1}, label, items, qualified, available})},
        {kOnlineFirst, NoQualification, join({{access0}, label, items, plain, available})},
        {kOnlineBeforeItems, NoQualification, join({label, {access0}, items, plain, available})},
        {kOfflineLast, Qualified1, join({label, items, qualified, {access1}, available})},
        {kOnlineLast, NoQualification, join({label, items, plain, {access0}, available})},
    };
    for (const Case& c : cases) {
        auto obj = object(item::Menu_File);
        startJournal();
        // twinMenu returns the object it was given.
        EXPECT_EQ(twinMenu(calc, 0, obj.get(), c.form, twinBody, c.qualification), obj.get());
        EXPECT_EQ(calls(), c.expected);
    }
}

TEST_F(StepsTest, MethodCollectionUnitAndBlock)
{
    auto method = object(item::std_Save);
    startJournal();
    // attributes puts the label, clears ten method class flags in a fixed order and then sets flag
    // 14, matching the second argument, before putting access 1.
    MethodSteps(calc, 0, method.get()).attributes("", 14, ACCESS_OFFLINE);
    Calls expected{"CDDMethod::putLabel(\"\")"};
    // The clear order is not numeric; 14 is cleared here and set just after.
    for (int flag : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        expected.push_back("CDDMethodClass::putClassInfo(" + std::to_string(flag) + ", false)");
    expected.push_back("CDDMethodClass::putClassInfo(14, true)");
    expected.push_back("CDDMethod::putAccess(1)");
    const Calls methodCalls = calls();
    // Two more calls follow the expected part: a validity put and the attributes-available put.
    ASSERT_GE(methodCalls.size(), expected.size() + 2);
    EXPECT_EQ(Calls(methodCalls.begin(), methodCalls.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(methodCalls[methodCalls.size() - 2].rfind("CDDMethod::putValidity(", 0), 0u);
    EXPECT_EQ(methodCalls.back(), "CDDObject::putAttributesAvailable(true)");

    auto collection = object(item::func1_short);
    {
        CollectionSteps c(calc, 0, collection.get());
        c.emptyLabel();
        c.members();
        // A member without help text gets an empty help.
        c.member("alarm_sum", item::func1_AI_current_state_alarm_sum, "Alarm Summary");
        c.done();
    }
    auto& members = *static_cast<CDDCollection&>(*collection).getMemberSet();
    ASSERT_NE(members.getItem(CStrPP("alarm_sum")), nullptr);
    EXPECT_EQ(members.getItem(CStrPP("alarm_sum"))->definition()->name(), "func1_AI_current_state_alarm_sum");
    EXPECT_EQ(members.getItem(CStrPP("alarm_sum"))->getHelp().str(), "");

    auto unit = object(item::TB_NOMINAL_SIZE_UNITS);
    {
        UnitSteps u(calc, 0, unit.get());
        u.unit(item::trans1_nominal_size_units);
        // The reread list keeps the given order.
        u.reread({item::trans1_nominal_size, item::trans1_actual_diameter});
        u.done();
    }
    const auto& relation = static_cast<CDDUnit&>(*unit);
    EXPECT_EQ(relation.unit()->name(), "trans1_nominal_size_units");
    ASSERT_EQ(relation.reread()->size(), 2u);
    EXPECT_EQ(relation.reread()->items()[1].name(), "trans1_actual_diameter");

    auto block = object(item::physical_block);
    startJournal();
    {
        BlockSteps b(calc, 0, block.get());
        // BLOCK_PHYSICAL is put as type 0, then number 1 and block kind 0, with no store call.
        b.block(BLOCK_PHYSICAL, 1);
        b.done();
    }
    EXPECT_EQ(calls(), (Calls{"CDDBlock::putType(0)", "CDDBlock::putNumber(1)", "CDDBlock::putBlockKind(0)",
                              "CDDObject::putAttributesAvailable(true)"}));
}

}  // namespace family_steps_test
