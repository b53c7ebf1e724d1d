// The pieces the tests of attribute callbacks share: a fixture that builds the model with a
// RecordingHost and runs an item's callback on an object of the model with a journal, counters over
// that journal, and readers that turn a variable's or a command's attributes into short values a
// test can compare whole.
#pragma once

#include "AttributeCalculation.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace itemtest {

using Callback = CAttributeCalculation::AttributeCallback;
using Calls = std::vector<std::string>;
using Names = std::vector<std::string>;

// ---- readers of a variable ----

inline const CDDVariable& variable(const std::unique_ptr<CDDObject>& obj)
{
    return static_cast<const CDDVariable&>(*obj);
}

// A number with its variant type; doubles as %g, so that 0.01 reads 0.01.
inline std::string number(const CDDCommonVariant& v)
{
    if (v.type() != CDDCommonVariant::Double && v.type() != CDDCommonVariant::Float)
        return v.describe();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s:%g", v.typeName(), v.getDouble());
    return buf;
}

// Type code with its setup: "float, range 0, %G / 5.2f", "enumerated 2, max 0", "unsigned 1, range -1, %u / %u".
inline std::string typeOf(const CDDType& t)
{
    auto formats = [&t] {
        return (t.displayFormat() ? t.displayFormat()->str() : "?") + " / " +
               (t.editFormat() ? t.editFormat()->str() : "?");
    };
    auto scaled = [&t] { return t.scalingFactor() == 1.0 ? "" : ", scaling not 1.0"; };
    auto size = [&t] { return t.size() ? std::to_string(*t.size()) : "?"; };
    switch (t.code()) {
    case TYPE_FLOAT:
        return "float, range " + std::to_string(t.maxRangeNo().value_or(-99)) + ", " + formats() + scaled();
    case TYPE_UNSIGNED:
        return "unsigned " + size() + ", range " + std::to_string(t.maxRangeNo().value_or(-99)) + ", " +
               formats() + scaled();
    case TYPE_ENUMERATED:
        return "enumerated " + size() + ", max " + std::to_string(t.maxEnumIndex().value_or(-99));
    default:
        return "code " + std::to_string(t.code());
    }
}

// Default and the limit pair: "default double:0, min int:-1000, max int:1000", "no default".
inline std::string valuesOf(const CDDType& t)
{
    std::string out = t.defaultValue() ? "default " + number(*t.defaultValue()) : "no default";
    for (const auto& [range, value] : t.minValues())
        out += ", min" + (range ? "[" + std::to_string(range) + "]" : std::string()) + " " + number(value);
    for (const auto& [range, value] : t.maxValues())
        out += ", max" + (range ? "[" + std::to_string(range) + "]" : std::string()) + " " + number(value);
    return out;
}

inline std::string classesOf(const CDDVariable& v)
{
    std::string out;
    for (int flag : v.classes().setFlags())
        out += (out.empty() ? "" : ",") + std::to_string(flag);
    return out;
}

// "R", "RW", or "-" when no handling step ran.
inline std::string handlingOf(const CDDVariable& v)
{
    if (!v.readHandling() && !v.writeHandling())
        return "-";
    return std::string(v.readHandling().value_or(false) ? "R" : "") + (v.writeHandling().value_or(false) ? "W" : "");
}

// Every action list the variable holds, as kind:method;method;.
inline std::string actionsOf(const CDDVariable& v)
{
    std::string out;
    for (int k = 0; k < ACTION_KIND_COUNT; ++k) {
        const auto kind = static_cast<DDActionKind>(k);
        if (const CDDDefinitionList* list = v.actions(kind)) {
            out += (out.empty() ? "" : " ") + std::string(ddActionName(kind)) + ":";
            for (const auto& def : list->items())
                out += def.name() + ";";
        }
    }
    return out.empty() ? "-" : out;
}

inline std::string unitOf(const CDDVariable& v) { return v.constantUnit() ? v.constantUnit()->str() : "-"; }

struct Entry {
    std::int32_t value;
    std::string description;
    std::string help;
    bool operator==(const Entry&) const = default;
};
using Entries = std::vector<Entry>;

inline void PrintTo(const Entry& e, std::ostream* os) { *os << e.value << " \"" << e.description << "\" \"" << e.help << "\""; }

inline Entries enumeratorsOf(const CDDVariable& v)
{
    Entries out;
    for (const auto& e : v.type()->enumerators().items())
        out.push_back({e.value(), e.description().str(), e.help().str()});
    return out;
}

// The enumerators as value and description, of a variable whose enumerators carry no help: each
// help is expected empty.
using ValueTexts = std::vector<std::pair<std::int32_t, std::string>>;
inline ValueTexts valueTextsOf(const CDDVariable& v)
{
    ValueTexts out;
    for (const auto& e : v.type()->enumerators().items()) {
        EXPECT_EQ(e.help().str(), "");
        out.emplace_back(e.value(), e.description().str());
    }
    return out;
}

// The enumerator values in order.
inline std::vector<std::int32_t> valuesIn(const CDDVariable& v)
{
    std::vector<std::int32_t> out;
    for (const auto& e : v.type()->enumerators().items())
        out.push_back(e.value());
    return out;
}

// The order of a callback's steps, one word per step: label, help, classes, type (with its usual
// setup), default, limits, display, edit (explicit formats), enumerators, unit, handling, actions,
// fetch (one per current value asked for), done. Repeated calls of one step count once.
inline std::string stepsOf(const Calls& calls)
{
    struct Prefix {
        const char* call;
        const char* step;
    };
    static const Prefix kSteps[] = {
        {"CDDVariable::putLabel", "label"},          {"CDDVariable::putHelp", "help"},
        {"CDDVariableClass::putClassInfo", "classes"}, {"CDDType::CDDType", "type"},
        {"CDDVariable::setTypeInfo", "type"},        {"CDDType::putSize", "type"},
        {"CDDType::putScalingFactor", "type"},       {"CDDType::putMaxRangeNo", "type"},
        {"CDDType::putMaxEnumIndex", "type"},        {"CDDType::putDefaultValue", "default"},
        {"CDDType::putMinValues", "limits"},         {"CDDType::putMaxValues", "limits"},
        {"CDDEnumerator", "enumerators"},            {"CDDVariable::putConstantUnit", "unit"},
        {"CDDVariable::putHandling", "handling"},    {"CDDDefinitionList::Add", "actions"},
        {"CDDVariable::setPreEditActions", "actions"}, {"CDDVariable::setPostEditActions", "actions"}, {"IObjectStore::getCurrentValue", "fetch"},
        {"CDDObject::putAttributesAvailable", "done"},
    };
    std::string out, last;
    for (const auto& call : calls) {
        std::string step;
        if (call.rfind("IAttributeCalcHost::getObjectStore", 0) == 0)
            continue;   // half of every fetch
        for (const auto& [format, name] : {std::pair{"CDDType::putDisplayFormat(", "display"},
                                           std::pair{"CDDType::putEditFormat(", "edit"}}) {
            if (call.rfind(format, 0) == 0) {
                const std::string arg = call.substr(std::string(format).size());
                const bool usual = arg == "\"%G\")" || arg == "\"%u\")" || arg == "\"%d\")";
                step = usual ? "type" : name;
            }
        }
        for (const auto& p : kSteps)
            if (step.empty() && call.rfind(p.call, 0) == 0)
                step = p.step;
        if (step.empty())
            step = "<" + call + ">";
        if (step == last && step != "fetch")
            continue;
        out += (out.empty() ? "" : " ") + step;
        last = step;
    }
    return out;
}

// ---- readers of a command ----

inline const CDDCommand& command(const std::unique_ptr<CDDObject>& obj)
{
    return static_cast<const CDDCommand&>(*obj);
}

// One data item: the variable it refers to and its mask (~0 where it has none).
struct DataItem {
    std::int32_t id;
    std::uint32_t mask;
    bool operator==(const DataItem&) const = default;
};
using DataItems = std::vector<DataItem>;

inline void PrintTo(const DataItem& d, std::ostream* os) { *os << "{" << d.id << ", mask " << d.mask << "}"; }

// The data items of the command's one transaction, from the list its operation fills (the reply of
// a read, the request of a write). Expected: one transaction, numbered 0, with both lists, the other
// list empty, every item a reference to a variable.
inline DataItems dataItemsOf(const CDDCommand& command)
{
    const CDDTransactionSet* transactions = command.transactions();
    EXPECT_NE(transactions, nullptr);
    if (!transactions || transactions->size() != 1) {
        ADD_FAILURE() << "not one transaction";
        return {};
    }
    const CDDTransaction& transaction = transactions->items()[0];
    EXPECT_EQ(transaction.number(), 0);
    EXPECT_NE(transaction.request(), nullptr);
    EXPECT_NE(transaction.reply(), nullptr);
    if (!transaction.request() || !transaction.reply())
        return {};
    const bool isRead = command.operation() == OPERATION_READ;
    EXPECT_EQ((isRead ? transaction.request() : transaction.reply())->size(), 0u);
    DataItems out;
    for (const CDDDataItem& data : (isRead ? transaction.reply() : transaction.request())->items()) {
        EXPECT_EQ(data.kind(), DATAITEM_REFERENCE);
        EXPECT_TRUE(data.reference().definition().has_value());
        if (data.reference().definition())
            out.push_back({data.reference().definition()->getID(), data.mask().value_or(~0u)});
    }
    return out;
}

// ---- the fixture ----

class ItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        calc.buildModel();
        host.objects.clear();
        host.storeCalls = 0;   // from here on it counts the test's store calls
    }

    // A fresh object of the item.
    std::unique_ptr<CDDObject> object(std::int32_t id)
    {
        return std::unique_ptr<CDDObject>(ddCreateObject(*calc.definition(id)));
    }

    // Runs the item's callback on a fresh object of the item, as runOn does.
    std::unique_ptr<CDDObject> run(std::int32_t id, Callback callback)
    {
        std::unique_ptr<CDDObject> obj = object(id);
        runOn(obj.get(), callback);
        return obj;
    }

    // Runs a callback on `obj`, which it must return with its attributes available. Keeps the
    // journal of the call in `calls` and the number of store calls it made in `storeCalls`.
    void runOn(CDDObject* obj, Callback callback)
    {
        const int before = host.storeCalls;
        JournalScope scope;
        EXPECT_EQ((calc.*callback)(0, obj), obj);
        calls = scope.journal.calls();
        storeCalls = host.storeCalls - before;
        EXPECT_TRUE(obj->attributesAvailable());
    }

    // How often the last run made exactly `call`.
    long count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

    // How often the last run made a call that starts with `prefix`.
    long countStarting(const std::string& prefix) const
    {
        return std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }

    // The position of the last run's first call that starts with `prefix`, or the number of calls.
    std::size_t first(const std::string& prefix) const
    {
        return static_cast<std::size_t>(std::find_if(calls.begin(), calls.end(), [&](const std::string& c) {
                                            return c.rfind(prefix, 0) == 0;
                                        }) - calls.begin());
    }

    // How often the last run fetched the current value of the variable `name`.
    long fetches(const std::string& name) const { return count("IObjectStore::getCurrentValue(" + name + ")"); }

    // The calls the last run made on the host.
    Calls hostCalls() const
    {
        Calls out;
        for (const auto& call : calls)
            if (call.rfind("IAttributeCalcHost::", 0) == 0 || call.rfind("IObjectStore::", 0) == 0)
                out.push_back(call);
        return out;
    }

    // The command's operation is the one its name begins with, and its one transaction carries
    // exactly the variables of the item sets the build handed to the store for it, in the same order.
    void expectTheBuildsItemSets(const CDDCommand& command, const std::string& name) const
    {
        const bool isRead = name.rfind("read_", 0) == 0;
        EXPECT_EQ(command.operation(), isRead ? OPERATION_READ : OPERATION_WRITE);
        ASSERT_EQ(command.transactions()->size(), 1u);
        const CDDTransaction& transaction = command.transactions()->items()[0];
        for (const bool request : {true, false}) {
            Names carried;
            for (const auto& data : (request ? transaction.request() : transaction.reply())->items())
                carried.push_back(data.reference().definition()->name());
            Names built;
            for (const auto& set : request ? host.requests : host.replies)
                if (set.command == name)
                    built = set.items;
            EXPECT_EQ(carried, built) << (request ? "request" : "reply");
        }
    }

    RecordingHost host;
    CAttributeCalculation calc;
    Calls calls;         // the journal of the last run
    int storeCalls = 0;  // the store calls of the last run
};

} // namespace itemtest

// An item's id and its attribute callback, as the rows of the tests name them.
#define ITEM(name) item::name, &CAttributeCalculation::calc_##name
