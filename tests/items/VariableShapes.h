// Readers for the tests of variable and unit relation callbacks: each attribute of a variable as
// one short text, the order of a callback's steps from the call journal, and a fixture that runs a
// callback on a fresh object of a built model.
#pragma once

#include "AttributeCalculation.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

namespace shapes {

using Callback = CAttributeCalculation::AttributeCallback;
using Calls = std::vector<std::string>;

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

// Every action list the variable holds, as kind:method.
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

inline Entries enumeratorsOf(const CDDVariable& v)
{
    Entries out;
    for (const auto& e : v.type()->enumerators().items())
        out.push_back({e.value(), e.description().str(), e.help().str()});
    return out;
}

inline std::vector<std::int32_t> valuesIn(const CDDVariable& v)
{
    std::vector<std::int32_t> out;
    for (const auto& e : v.type()->enumerators().items())
        out.push_back(e.value());
    return out;
}

inline void PrintTo(const Entry& e, std::ostream* os) { *os << e.value << " \"" << e.description << "\" \"" << e.help << "\""; }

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
        {"CDDVariable::setPostEditActions", "actions"}, {"IObjectStore::getCurrentValue", "fetch"},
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

class ItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.attachHost(&host);
        calc.buildModel();
        host.objects.clear();
    }

    // Runs the item's callback on a fresh object of the item and keeps the journal of the call.
    std::unique_ptr<CDDObject> run(std::int32_t id, Callback callback)
    {
        std::unique_ptr<CDDObject> obj(ddCreateObject(*calc.definition(id)));
        host.storeCalls = 0;
        JournalScope scope;
        EXPECT_EQ((calc.*callback)(0, obj.get()), obj.get());
        calls = scope.journal.calls();
        EXPECT_TRUE(obj->attributesAvailable());
        return obj;
    }

    long fetches(const char* name) const
    {
        const std::string call = std::string("IObjectStore::getCurrentValue(") + name + ")";
        long n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }

    RecordingHost host;
    CAttributeCalculation calc;
    Calls calls;
};

inline const CDDVariable& variable(const std::unique_ptr<CDDObject>& obj)
{
    return static_cast<const CDDVariable&>(*obj);
}

} // namespace shapes

#define VARIABLE(name) item::name, &CAttributeCalculation::calc_##name
