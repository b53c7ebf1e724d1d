/*
 * Builds variable attributes step by step on a CDDVariable the calculation hands in, with
 * ItemSteps resolving identifiers through the calculation. Each *Type call puts a new CDDType on
 * the variable with its own size, scaling and formats. Defaults, limits, formats, enumerators and
 * dedicated values all write into that current type, so a type call must come first. Handling and
 * action lists go on the variable itself, and done() marks the attributes available and returns
 * the same object.
 */
#include "Steps.h"

#include "StringOperators.h"

#include <memory>
#include <string>

// Delegates to the calculation's requireDefinition; callers treat a null result as "skip this
// identifier".
const CDDDefinition* ItemSteps::definitionOf(std::int32_t id) const
{
    return m_calc.requireDefinition(id);
}

// ---- variables ----

VariableSteps::VariableSteps(CAttributeCalculation& calc, Context context, CDDObject* obj)
    : ItemSteps(calc, context), m_obj(static_cast<CDDVariable*>(obj))
{
}

void VariableSteps::label(const char* text)
{
    m_obj->putLabel(CStrPP(""));
    m_obj->putLabel(CStrPP(text));
}

void VariableSteps::emptyLabel() { m_obj->putLabel(CStrPP("")); }

void VariableSteps::help(const char* text)
{
    m_obj->putHelp(CStrPP(""));
    m_obj->putHelp(CStrPP(text));
}

void VariableSteps::constantUnit(const char* text)
{
    m_obj->putConstantUnit(CStrPP(""));
    m_obj->putConstantUnit(CStrPP(text));
}

// Clears every variable class flag and then sets only the flags listed, so a second call replaces
// the first call's flags rather than adding to them.
void VariableSteps::classes(std::initializer_list<int> flags)
{
    CAttributeCalculation::resetVariableClasses(m_obj->getClass());
    for (int flag : flags)
        m_obj->getClass()->putClassInfo(flag, true);
}

CDDType* VariableSteps::type() { return m_obj->getTypeInfo(); }

// The scaling factor is 1.0 and both formats are "%G"; a later displayFormat or
// displayFormatByValue call overrides the display format.
void VariableSteps::floatType(int maxRangeNo)
{
    m_obj->setTypeInfo(new CDDType(TYPE_FLOAT));
    type()->putScalingFactor(1.0);
    type()->putDisplayFormat(CStrPP("%G"));
    type()->putEditFormat(CStrPP("%G"));
    type()->putMaxRangeNo(maxRangeNo);
}

void VariableSteps::integerType(int size)
{
    m_obj->setTypeInfo(new CDDType(TYPE_INTEGER));
    type()->putSize(size);
    type()->putScalingFactor(1.0);
    type()->putDisplayFormat(CStrPP("%d"));
    type()->putEditFormat(CStrPP("%d"));
    type()->putMaxRangeNo(-1);
}

void VariableSteps::unsignedType(int size)
{
    m_obj->setTypeInfo(new CDDType(TYPE_UNSIGNED));
    type()->putSize(size);
    type()->putScalingFactor(1.0);
    type()->putDisplayFormat(CStrPP("%u"));
    type()->putEditFormat(CStrPP("%u"));
    type()->putMaxRangeNo(-1);
}

// Enumerated, bit enumerated and string types get a size but no scaling or formats.
void VariableSteps::enumeratedType(int size, std::int32_t maxEnumIndex)
{
    m_obj->setTypeInfo(new CDDType(TYPE_ENUMERATED));
    type()->putSize(size);
    type()->putMaxEnumIndex(maxEnumIndex);
}

void VariableSteps::bitEnumeratedType(int size, std::uint32_t maxBitEnumIndex)
{
    m_obj->setTypeInfo(new CDDType(TYPE_BIT_ENUMERATED));
    type()->putSize(size);
    type()->putMaxBitEnumIndex(maxBitEnumIndex);
}

void VariableSteps::stringType(int size)
{
    m_obj->setTypeInfo(new CDDType(TYPE_VISIBLE_STRING));
    type()->putSize(size);
}

void VariableSteps::dateTimeType() { m_obj->setTypeInfo(new CDDType(TYPE_DATE_TIME)); }

// Each overload replaces the default of the current type, so it needs a type set first.
void VariableSteps::defaultValue(int value) { type()->putDefaultValue(CDDCommonVariant(value)); }
void VariableSteps::defaultValue(double value) { type()->putDefaultValue(CDDCommonVariant(value)); }
void VariableSteps::defaultValue(const char* text) { type()->putDefaultValue(CDDCommonVariant(text)); }
void VariableSteps::defaultValue(const Number& value) { type()->putDefaultValue(value.value); }

// Writes the limit at index 0 only. For example, a minimum of -10 is first stored in m_frameValue
// and then passed on from there, while 5 is passed on directly.
void VariableSteps::passLimit(void (CDDType::*put)(int, const CDDCommonVariant&), const CDDCommonVariant& value)
{
    // A negative limit goes through the frame variant first.
    if (value < CDDCommonVariant(0)) {
        m_frameValue = value;
        (type()->*put)(0, m_frameValue);
    } else {
        (type()->*put)(0, value);
    }
}

void VariableSteps::limits(Number min, Number max)
{
    passLimit(&CDDType::putMinValues, min.value);
    passLimit(&CDDType::putMaxValues, max.value);
}

void VariableSteps::minimum(Number min) { passLimit(&CDDType::putMinValues, min.value); }

// m_format is shared with editFormat and displayFormatByValue, so it holds whichever format was
// set last.
void VariableSteps::displayFormat(const char* format)
{
    m_format = format;
    type()->putDisplayFormat(m_format);
}

void VariableSteps::editFormat(const char* format)
{
    m_format = format;
    type()->putEditFormat(m_format);
}

// Adds the enumerator to the current type's enumerator set, so an enumerated type must be set
// first.
void VariableSteps::enumerator(std::int32_t value, const char* description, const char* help)
{
    auto entry = std::make_unique<CDDEnumerator>();
    entry->putValue(value);
    entry->putDescription(CStrPP(description));
    entry->putHelp(CStrPP(help));
    type()->getEnumeratorSet()->Add(*entry);
}

void VariableSteps::enumerators(EnumeratorTable table)
{
    for (const auto& e : table)
        enumerator(e.value, e.description, e.help);
}

void VariableSteps::bitEnumerator(std::uint32_t mask, const char* description, const char* help)
{
    auto entry = std::make_unique<CDDBitEnumerator>(mask);
    entry->putDescription(CStrPP(description));
    entry->putHelp(CStrPP(help));
    // Every bit enumerator refers to an empty method definition, kept for the call.
    entry->putMethod(*m_keeper.keep(new CDDDefinition));
    type()->getBitEnumeratorSet()->Add(*entry);
}

void VariableSteps::bitEnumerators(EnumeratorTable table)
{
    for (const auto& e : table)
        bitEnumerator(static_cast<std::uint32_t>(e.value), e.description, e.help);
}

// Dedicated values go into the current type, each with its own description and help.
void VariableSteps::dedicatedValue(int value, const char* description, const char* help)
{
    auto entry = std::make_unique<CDDDedicatedValue>(CDDCommonVariant(value));
    entry->putDescription(CStrPP(description));
    entry->putHelp(CStrPP(help));
    type()->getDedicatedValues()->Add(*entry);
}

// Clears the handling, then always sets read, and sets write as well only for ReadWrite.
void VariableSteps::handling(Handling handling)
{
    CAttributeCalculation::resetVariableHandling(m_obj);
    m_obj->putHandling(HANDLING_READ, true);
    if (handling == ReadWrite)
        m_obj->putHandling(HANDLING_WRITE, true);
}

// Does not clear the handling, so the caller must have reset it already; write can only be added
// here, never taken away.
void VariableSteps::handlingAfterReset(bool writable)
{
    if (writable)
        m_obj->putHandling(HANDLING_WRITE, true);
    m_obj->putHandling(HANDLING_READ, true);
}

// Adds the definition only if the method has one, and returns the list so that calls can be
// chained.
VariableSteps::ActionList& VariableSteps::ActionList::add(std::int32_t method)
{
    if (const CDDDefinition* def = m_steps.definitionOf(method))
        m_list->Add(*def, -1, -1);
    return *this;
}

// Hands the list to the setter and then sets its pointer to null, so the ActionList no longer
// refers to the list it gave away.
void VariableSteps::setActions(void (CDDVariable::*set)(CDDDefinitionList*), ActionList& list)
{
    (m_obj->*set)(list.m_list);
    list.m_list = nullptr;
}

void VariableSteps::setActions(void (CDDVariable::*set)(CDDDefinitionList*),
                               std::initializer_list<std::int32_t> methods)
{
    ActionList list(*this);
    for (std::int32_t method : methods)
        list.add(method);
    setActions(set, list);
}

void VariableSteps::preEditActions(ActionList& list) { setActions(&CDDVariable::setPreEditActions, list); }
void VariableSteps::postEditActions(ActionList& list) { setActions(&CDDVariable::setPostEditActions, list); }
void VariableSteps::postReadActions(ActionList& list) { setActions(&CDDVariable::setPostReadActions, list); }
void VariableSteps::preWriteActions(ActionList& list) { setActions(&CDDVariable::setPreWriteActions, list); }
void VariableSteps::preEditActions(std::initializer_list<std::int32_t> m) { setActions(&CDDVariable::setPreEditActions, m); }
void VariableSteps::postEditActions(std::initializer_list<std::int32_t> m) { setActions(&CDDVariable::setPostEditActions, m); }
void VariableSteps::postReadActions(std::initializer_list<std::int32_t> m) { setActions(&CDDVariable::setPostReadActions, m); }
void VariableSteps::preWriteActions(std::initializer_list<std::int32_t> m) { setActions(&CDDVariable::setPreWriteActions, m); }

// A value above 999999999 or below -999999999 counts as large. The decimal point 0 to 7 then picks
// a general ".(k+1)g" or a fixed ".kf" format: 2e9 with 3 gives ".4g", and 12.5 with 2 gives
// ".2f". Any other decimal point leaves the fallback "8.4g" or "7.4f".
void VariableSteps::displayFormatByValue(std::int32_t self, std::int32_t decimalPoint)
{
    static const char* const kGeneral[] = {".1g", ".2g", ".3g", ".4g", ".5g", ".6g", ".7g", ".8g"};
    static const char* const kFixed[] = {".0f", ".1f", ".2f", ".3f", ".4f", ".5f", ".6f", ".7f"};
    m_format = "%G";
    const bool large = value(self) > 999999999 || value(self) < -999999999;
    const char* const* cases = large ? kGeneral : kFixed;
    const ItemValue places = value(decimalPoint);
    const char* chosen = large ? "8.4g" : "7.4f";
    for (int k = 0; k < 8; ++k) {
        if (places == k) {
            chosen = cases[k];
            break;
        }
    }
    m_format = chosen;
    type()->putDisplayFormat(m_format);
}

// The default becomes one hundredth of the range: lower 0 and upper 200 give 2. If either value is
// missing, no default is set.
void VariableSteps::defaultFromRange(std::int32_t lower, std::int32_t upper)
{
    const CDDCommonVariant hundred(100);
    const ItemValue low = value(lower);
    const ItemValue high = value(upper);
    if (!low.get() || !high.get())
        return;
    const CDDCommonVariant difference = *high.get() - *low.get();
    const CDDCommonVariant quotient = difference / hundred;
    // Range values that are not numbers give no default.
    if (quotient.isNumeric())
        type()->putDefaultValue(quotient);
}

// The enumerator's description is the current string of the source variable, or empty when that
// variable has no value.
void VariableSteps::enumeratorFromValue(std::int32_t value, std::int32_t source, const char* help)
{
    auto entry = std::make_unique<CDDEnumerator>();
    entry->putValue(value);
    const ItemValue text = this->value(source);
    entry->putDescription(text.get() ? text.get()->getString() : CStrPP(""));
    entry->putHelp(CStrPP(help));
    type()->getEnumeratorSet()->Add(*entry);
}

CDDObject* VariableSteps::done()
{
    m_obj->putAttributesAvailable(true);
    return m_obj;
}
