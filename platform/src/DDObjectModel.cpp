/*
 * Implements the device-description object model: definitions with their lists and sets, class
 * flags, enumerators and dedicated values, types, the object kinds built on CDDObject, and a
 * factory that picks the class from a definition's kind. Each put, set, Add and Insert method
 * first records its call in the attached journal, if any, and then stores the value, so the
 * journal lists the calls in the order they were made. Add and Insert append copies at the end and
 * keep duplicates. Set methods that take a raw pointer pass it to the member's reset, replacing
 * whatever that member held before.
 */
#include "DDObjectModel.h"

#include <cstdio>

namespace {

// Records a call in the journal when one is attached. The arguments are rendered only then, so
// that without a journal a call costs no text.
void note(const void* object, const char* call)
{
    // Records an empty argument string; used where the argument is an owned list or set that is
    // not worth rendering.
    if (DDJournal* j = ddJournal())
        j->record(object, call, std::string());
}

// The render callable runs only inside the if, so the string building in each caller's lambda is
// skipped when no journal is attached. The lambdas capture by reference, which holds because they
// are called before note returns.
template <class Render>
void note(const void* object, const char* call, const Render& render)
{
    if (DDJournal* j = ddJournal())
        j->record(object, call, render());
}

// Quotes the text so that an empty or space-padded string stays visible in the journal; a label
// Flow renders as "Flow" with its quotes.
std::string arg(const CStrPP& s) { return "\"" + s.str() + "\""; }
// An empty name renders as <empty> so a journal entry never shows a blank argument.
std::string arg(const CDDDefinition& d) { return d.name().empty() ? std::string("<empty>") : d.name(); }
std::string arg(const CDDCommonVariant& v) { return v.describe(); }
std::string arg(long long v) { return std::to_string(v); }
std::string arg(int v) { return std::to_string(v); }
std::string arg(bool v) { return v ? "true" : "false"; }
// %.17g prints enough significant digits to tell any two doubles apart, so 0.1 renders as
// 0.10000000000000001 and the journal keeps the exact stored value.
std::string arg(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
// Joins two renderings with ", "; args(3LL, true) gives "3, true".
template <class A, class B>
std::string args(const A& a, const B& b) { return arg(a) + ", " + arg(b); }

} // namespace

// ---- definitions and definition collections ----

CDDDefinition::CDDDefinition() = default;
CDDDefinition::CDDDefinition(std::int32_t id, const CStrPP& name, enumDDObjectKind kind)
    : m_id(id), m_name(name), m_kind(kind) {}
// Passing o to the base copy constructor makes a copy count as a new live object when
// GVR_COUNT_OBJECTS is defined.
CDDDefinition::CDDDefinition(const CDDDefinition& o)
    : CDDPersistent(o), m_id(o.m_id), m_name(o.m_name), m_kind(o.m_kind) {}
// Copies only id, name and kind and leaves the CDDPersistent base alone; assignment creates no
// object, so the live count stays unchanged.
CDDDefinition& CDDDefinition::operator=(const CDDDefinition& o)
{
    m_id = o.m_id;
    m_name = o.m_name;
    m_kind = o.m_kind;
    return *this;
}
CDDDefinition::~CDDDefinition() = default;
// Returns a heap copy made with new; the caller takes ownership of it.
CDDDefinition* CDDDefinition::clone() const { return new CDDDefinition(*this); }

CDDDefinitionList::CDDDefinitionList() = default;
CDDDefinitionList::CDDDefinitionList(const CDDDefinitionList&) = default;
CDDDefinitionList::~CDDDefinitionList() = default;
CDDDefinitionList* CDDDefinitionList::clone() const { return new CDDDefinitionList(*this); }
// pos and count appear only in the journal entry; the definition is always appended at the end. A
// call with a definition named PV, 0 and 1 journals "CDDDefinitionList::Add(PV, 0, 1)".
void CDDDefinitionList::Add(const CDDDefinition& def, std::int32_t pos, std::int32_t count)
{
    note(this, "CDDDefinitionList::Add", [&] { return arg(def) + ", " + arg(pos) + ", " + arg(count); });
    m_items.push_back(def);
}

CDDDefinitionSet::CDDDefinitionSet() = default;
CDDDefinitionSet::CDDDefinitionSet(const CDDDefinitionSet&) = default;
CDDDefinitionSet::~CDDDefinitionSet() = default;
CDDDefinitionSet* CDDDefinitionSet::clone() const { return new CDDDefinitionSet(*this); }
// Appends without looking for an equal definition, so inserting the same one twice stores two
// entries.
void CDDDefinitionSet::Insert(const CDDDefinition& def)
{
    note(this, "CDDDefinitionSet::Insert", [&] { return arg(def); });
    m_items.push_back(def);
}

CDDVariableDefinitionSet::CDDVariableDefinitionSet() = default;
CDDVariableDefinitionSet::CDDVariableDefinitionSet(const CDDVariableDefinitionSet&) = default;
CDDVariableDefinitionSet::~CDDVariableDefinitionSet() = default;
CDDVariableDefinitionSet* CDDVariableDefinitionSet::clone() const
{
    return new CDDVariableDefinitionSet(*this);
}
void CDDVariableDefinitionSet::Insert(const CDDDefinition& def)
{
    note(this, "CDDVariableDefinitionSet::Insert", [&] { return arg(def); });
    m_items.push_back(def);
}

// Keeps the transaction number together with its own copy of the command definition.
CDDTransactionRef::CDDTransactionRef(int number, const CDDDefinition& command)
    : m_number(number), m_command(command) {}
CDDTransactionRef::CDDTransactionRef(const CDDTransactionRef&) = default;
CDDTransactionRef::~CDDTransactionRef() = default;
CDDTransactionRef* CDDTransactionRef::clone() const { return new CDDTransactionRef(*this); }

// ---- class flags ----

CDDClassFlags::CDDClassFlags() = default;
CDDClassFlags::CDDClassFlags(const CDDClassFlags&) = default;
CDDClassFlags::~CDDClassFlags() = default;

// The journal call name is className() followed by "::putClassInfo", so the entry carries whatever
// className returns for this object. The call is journaled before the range check, so an
// out-of-range flag such as -1 still shows in the journal but changes nothing.
void CDDClassFlags::putClassInfo(int flag, bool value)
{
    if (DDJournal* j = ddJournal())
        j->record(this, (std::string(className()) + "::putClassInfo").c_str(),
                  args(static_cast<long long>(flag), value));
    if (flag >= 0 && flag < DD_CLASS_FLAG_COUNT)
        m_flags[static_cast<std::size_t>(flag)] = value;
}

// An out-of-range flag reads as false instead of indexing outside m_flags.
bool CDDClassFlags::getClassInfo(int flag) const
{
    return flag >= 0 && flag < DD_CLASS_FLAG_COUNT && m_flags[static_cast<std::size_t>(flag)];
}

// Lists the indices of the set flags in ascending order; with flags 2 and 5 set the result is {2,
// 5}, and with none set it is empty.
std::vector<int> CDDClassFlags::setFlags() const
{
    std::vector<int> out;
    for (int i = 0; i < DD_CLASS_FLAG_COUNT; ++i)
        if (m_flags[static_cast<std::size_t>(i)])
            out.push_back(i);
    return out;
}

CDDVariableClass* CDDVariableClass::clone() const { return new CDDVariableClass(*this); }
CDDMethodClass* CDDMethodClass::clone() const { return new CDDMethodClass(*this); }

// ---- enumerators and dedicated values ----

CDDEnumerator::CDDEnumerator() = default;
CDDEnumerator::CDDEnumerator(const CDDEnumerator&) = default;
CDDEnumerator::~CDDEnumerator() = default;
CDDEnumerator* CDDEnumerator::clone() const { return new CDDEnumerator(*this); }
void CDDEnumerator::putValue(std::int32_t value)
{
    // The value is widened to long long only for rendering; m_value keeps the 32-bit value.
    note(this, "CDDEnumerator::putValue", [&] { return arg(static_cast<long long>(value)); });
    m_value = value;
}
void CDDEnumerator::putDescription(const CStrPP& text)
{
    note(this, "CDDEnumerator::putDescription", [&] { return arg(text); });
    m_description = text;
}
void CDDEnumerator::putHelp(const CStrPP& text)
{
    note(this, "CDDEnumerator::putHelp", [&] { return arg(text); });
    m_help = text;
}

CDDEnumeratorSet::CDDEnumeratorSet() = default;
CDDEnumeratorSet::CDDEnumeratorSet(const CDDEnumeratorSet&) = default;
CDDEnumeratorSet::~CDDEnumeratorSet() = default;
CDDEnumeratorSet* CDDEnumeratorSet::clone() const { return new CDDEnumeratorSet(*this); }
void CDDEnumeratorSet::Add(const CDDEnumerator& e)
{
    // Only the enumerator's value is journaled, not its description or help.
    note(this, "CDDEnumeratorSet::Add", [&] { return arg(static_cast<long long>(e.value())); });
    m_items.push_back(e);
}

CDDBitEnumerator::CDDBitEnumerator(std::uint32_t mask) : m_mask(mask)
{
    // Widening the unsigned mask to long long keeps it non-negative in the journal, so 0x80000000
    // renders as 2147483648.
    note(this, "CDDBitEnumerator::CDDBitEnumerator", [&] { return arg(static_cast<long long>(mask)); });
}
CDDBitEnumerator::CDDBitEnumerator(const CDDBitEnumerator&) = default;
CDDBitEnumerator::~CDDBitEnumerator() = default;
CDDBitEnumerator* CDDBitEnumerator::clone() const { return new CDDBitEnumerator(*this); }
void CDDBitEnumerator::putDescription(const CStrPP& text)
{
    note(this, "CDDBitEnumerator::putDescription", [&] { return arg(text); });
    m_description = text;
}
void CDDBitEnumerator::putHelp(const CStrPP& text)
{
    note(this, "CDDBitEnumerator::putHelp", [&] { return arg(text); });
    m_help = text;
}
void CDDBitEnumerator::putMethod(const CDDDefinition& method)
{
    note(this, "CDDBitEnumerator::putMethod", [&] { return arg(method); });
    m_method = method;
}

CDDBitEnumeratorSet::CDDBitEnumeratorSet() = default;
CDDBitEnumeratorSet::CDDBitEnumeratorSet(const CDDBitEnumeratorSet&) = default;
CDDBitEnumeratorSet::~CDDBitEnumeratorSet() = default;
CDDBitEnumeratorSet* CDDBitEnumeratorSet::clone() const { return new CDDBitEnumeratorSet(*this); }
void CDDBitEnumeratorSet::Add(const CDDBitEnumerator& e)
{
    note(this, "CDDBitEnumeratorSet::Add", [&] { return arg(static_cast<long long>(e.mask())); });
    m_items.push_back(e);
}

CDDDedicatedValue::CDDDedicatedValue(const CDDCommonVariant& value) : m_value(value)
{
    // The variant renders through describe, as its type name, a colon and its value.
    note(this, "CDDDedicatedValue::CDDDedicatedValue", [&] { return arg(value); });
}
CDDDedicatedValue::CDDDedicatedValue(const CDDDedicatedValue&) = default;
CDDDedicatedValue::~CDDDedicatedValue() = default;
CDDDedicatedValue* CDDDedicatedValue::clone() const { return new CDDDedicatedValue(*this); }
void CDDDedicatedValue::putDescription(const CStrPP& text)
{
    note(this, "CDDDedicatedValue::putDescription", [&] { return arg(text); });
    m_description = text;
}
void CDDDedicatedValue::putHelp(const CStrPP& text)
{
    note(this, "CDDDedicatedValue::putHelp", [&] { return arg(text); });
    m_help = text;
}

CDDDedicatedValueSet::CDDDedicatedValueSet() = default;
CDDDedicatedValueSet::CDDDedicatedValueSet(const CDDDedicatedValueSet&) = default;
CDDDedicatedValueSet::~CDDDedicatedValueSet() = default;
CDDDedicatedValueSet* CDDDedicatedValueSet::clone() const { return new CDDDedicatedValueSet(*this); }
void CDDDedicatedValueSet::Add(const CDDDedicatedValue& v)
{
    note(this, "CDDDedicatedValueSet::Add", [&] { return arg(v.value()); });
    m_items.push_back(v);
}

// ---- type ----

CDDType::CDDType(enumDDVariableType code) : m_code(code)
{
    // The type code is set at construction and journaled as a plain number.
    note(this, "CDDType::CDDType", [&] { return arg(static_cast<long long>(code)); });
}
CDDType::CDDType(const CDDType&) = default;
CDDType::~CDDType() = default;
CDDType* CDDType::clone() const { return new CDDType(*this); }

void CDDType::putSize(int size)
{
    note(this, "CDDType::putSize", [&] { return arg(static_cast<long long>(size)); });
    m_size = size;
}
void CDDType::putScalingFactor(double factor)
{
    // The factor renders with 17 significant digits through arg(double).
    note(this, "CDDType::putScalingFactor", [&] { return arg(factor); });
    m_scalingFactor = factor;
}
void CDDType::putDisplayFormat(const CStrPP& format)
{
    note(this, "CDDType::putDisplayFormat", [&] { return arg(format); });
    m_displayFormat = format;
}
void CDDType::putEditFormat(const CStrPP& format)
{
    note(this, "CDDType::putEditFormat", [&] { return arg(format); });
    m_editFormat = format;
}
void CDDType::putMaxRangeNo(int rangeNo)
{
    note(this, "CDDType::putMaxRangeNo", [&] { return arg(static_cast<long long>(rangeNo)); });
    m_maxRangeNo = rangeNo;
}
void CDDType::putMaxEnumIndex(std::int32_t index)
{
    note(this, "CDDType::putMaxEnumIndex", [&] { return arg(static_cast<long long>(index)); });
    m_maxEnumIndex = index;
}
void CDDType::putMaxBitEnumIndex(std::uint32_t index)
{
    // The unsigned index is widened to long long so values above the int32 range print unsigned.
    note(this, "CDDType::putMaxBitEnumIndex", [&] { return arg(static_cast<long long>(index)); });
    m_maxBitEnumIndex = index;
}
void CDDType::putDefaultValue(const CDDCommonVariant& value)
{
    note(this, "CDDType::putDefaultValue", [&] { return arg(value); });
    m_default = value;
}
void CDDType::putMinValues(int range, const CDDCommonVariant& value)
{
    note(this, "CDDType::putMinValues", [&] { return arg(static_cast<long long>(range)) + ", " + arg(value); });
    // insert_or_assign keys the value by range number, so a second call for range 0 replaces the
    // first one while calls for ranges 0 and 1 both stay.
    m_min.insert_or_assign(range, value);
}
void CDDType::putMaxValues(int range, const CDDCommonVariant& value)
{
    note(this, "CDDType::putMaxValues", [&] { return arg(static_cast<long long>(range)) + ", " + arg(value); });
    // Works like putMinValues: one maximum per range, and the latest call for a range wins.
    m_max.insert_or_assign(range, value);
}

// ---- objects ----

CDDObject::CDDObject(const CDDDefinition& def) : m_definition(def) {}
CDDObject::CDDObject(const CDDObject&) = default;
CDDObject::~CDDObject() = default;

// Journals the flag before storing it; nothing else about the object changes.
void CDDObject::putAttributesAvailable(bool available)
{
    note(this, "CDDObject::putAttributesAvailable", [&] { return arg(available); });
    m_attributesAvailable = available;
}


// The names follow DDActionKind order, so they must stay in the same order as the enum values.
// Index 3 gives "postRead"; an out-of-range kind gives an empty string instead of reading past the
// array.
const char* ddActionName(DDActionKind kind)
{
    static const char* const names[ACTION_KIND_COUNT] = {"preEdit", "postEdit", "preRead",
                                                         "postRead", "preWrite", "postWrite"};
    return kind >= 0 && kind < ACTION_KIND_COUNT ? names[kind] : "";
}

CDDVariable::CDDVariable(const CDDDefinition& def) : CDDObject(def) {}
CDDVariable::CDDVariable(const CDDVariable&) = default;
CDDVariable::~CDDVariable() = default;
CDDVariable* CDDVariable::clone() const { return new CDDVariable(*this); }

void CDDVariable::putLabel(const CStrPP& text)
{
    note(this, "CDDVariable::putLabel", [&] { return arg(text); });
    m_label = text;
}
void CDDVariable::putHelp(const CStrPP& text)
{
    note(this, "CDDVariable::putHelp", [&] { return arg(text); });
    m_help = text;
}
void CDDVariable::putConstantUnit(const CStrPP& text)
{
    note(this, "CDDVariable::putConstantUnit", [&] { return arg(text); });
    m_constantUnit = text;
}
// Takes ownership of type through reset and releases any earlier one; null clears the type. The
// journal shows the type code or "null".
void CDDVariable::setTypeInfo(CDDType* type)
{
    note(this, "CDDVariable::setTypeInfo", [&] { return type ? arg(static_cast<long long>(type->code())) : "null"; });
    m_type.reset(type);
}
// Only HANDLING_READ and HANDLING_WRITE change a flag; any other handling value is journaled and
// otherwise has no effect.
void CDDVariable::putHandling(enumDDVariableHandlingType handling, bool value)
{
    note(this, "CDDVariable::putHandling", [&] { return args(static_cast<long long>(handling), value); });
    if (!m_read)
        m_read = false;
    if (!m_write)
        m_write = false;
    if (handling == HANDLING_READ)
        m_read = value;
    else if (handling == HANDLING_WRITE)
        m_write = value;
}
// Shared by the six wrappers below, which each pass their own public name as call, so the journal
// shows the method the caller used. The list replaces any earlier list for the same kind, and the
// journal shows its size, such as "3 items", or "null".
void CDDVariable::setActions(DDActionKind kind, const char* call, CDDDefinitionList* list)
{
    note(this, call, [&] { return list ? std::to_string(list->size()) + " items" : "null"; });
    m_actions[kind].reset(list);
}
// Each wrapper fixes the action kind and the journal name and hands the list to setActions, which
// takes ownership.
void CDDVariable::setPreEditActions(CDDDefinitionList* l) { setActions(ACTION_PRE_EDIT, "CDDVariable::setPreEditActions", l); }
void CDDVariable::setPostEditActions(CDDDefinitionList* l) { setActions(ACTION_POST_EDIT, "CDDVariable::setPostEditActions", l); }
void CDDVariable::setPreReadActions(CDDDefinitionList* l) { setActions(ACTION_PRE_READ, "CDDVariable::setPreReadActions", l); }
void CDDVariable::setPostReadActions(CDDDefinitionList* l) { setActions(ACTION_POST_READ, "CDDVariable::setPostReadActions", l); }
void CDDVariable::setPreWriteActions(CDDDefinitionList* l) { setActions(ACTION_PRE_WRITE, "CDDVariable::setPreWriteActions", l); }
void CDDVariable::setPostWriteActions(CDDDefinitionList* l) { setActions(ACTION_POST_WRITE, "CDDVariable::setPostWriteActions", l); }

// ---- command parts ----

CDDIndex::CDDIndex(std::int32_t index) : m_index(index) {}
CDDIndex::CDDIndex(const CDDIndex&) = default;
CDDIndex::~CDDIndex() = default;
CDDIndex* CDDIndex::clone() const { return new CDDIndex(*this); }

CDDSlot::CDDSlot(std::int32_t slot) : m_slot(slot) {}
CDDSlot::CDDSlot(const CDDSlot&) = default;
CDDSlot::~CDDSlot() = default;
CDDSlot* CDDSlot::clone() const { return new CDDSlot(*this); }

CDDReference::CDDReference() = default;
CDDReference::CDDReference(const CDDReference&) = default;
CDDReference::~CDDReference() = default;
CDDReference* CDDReference::clone() const { return new CDDReference(*this); }
void CDDReference::putDefinition(const CDDDefinition& def)
{
    // Stores a copy of the definition; the reference keeps no link to the caller's object.
    note(this, "CDDReference::putDefinition", [&] { return arg(def); });
    m_definition = def;
}

CDDDataItem::CDDDataItem() = default;
CDDDataItem::CDDDataItem(const CDDDataItem&) = default;
CDDDataItem::~CDDDataItem() = default;
CDDDataItem* CDDDataItem::clone() const { return new CDDDataItem(*this); }
void CDDDataItem::putKind(enumDDDataItemType kind)
{
    // The kind enum is journaled as its number.
    note(this, "CDDDataItem::putKind", [&] { return arg(static_cast<long long>(kind)); });
    m_kind = kind;
}
void CDDDataItem::putMask(std::uint32_t mask)
{
    // The mask is widened to long long so that a mask with the top bit set prints as a positive
    // number.
    note(this, "CDDDataItem::putMask", [&] { return arg(static_cast<long long>(mask)); });
    m_mask = mask;
}
void CDDDataItem::putConstantValue(const CDDCommonVariant& value)
{
    // The constant renders through describe, as its type name and value.
    note(this, "CDDDataItem::putConstantValue", [&] { return arg(value); });
    m_constant = value;
}

CDDDataItemList::CDDDataItemList() = default;
CDDDataItemList::CDDDataItemList(const CDDDataItemList&) = default;
CDDDataItemList::~CDDDataItemList() = default;
CDDDataItemList* CDDDataItemList::clone() const { return new CDDDataItemList(*this); }
void CDDDataItemList::Add(const CDDDataItem& item, std::int32_t pos, std::int32_t count)
{
    // The journal shows the name of the definition the item refers to, or <constant> when the
    // item's reference holds no definition, then pos and count, which are otherwise unused.
    note(this, "CDDDataItemList::Add", [&] {
        const auto& def = item.reference().definition();
        return (def ? arg(*def) : std::string("<constant>")) + ", " + arg(pos) + ", " + arg(count);
    });
    m_items.push_back(item);
}

CDDTransaction::CDDTransaction(int number) : m_number(number)
{
    // The transaction number is fixed at construction and journaled.
    note(this, "CDDTransaction::CDDTransaction", [&] { return arg(static_cast<long long>(number)); });
}
CDDTransaction::CDDTransaction(const CDDTransaction&) = default;
CDDTransaction::~CDDTransaction() = default;
CDDTransaction* CDDTransaction::clone() const { return new CDDTransaction(*this); }
void CDDTransaction::setRequest(CDDDataItemList* list)
{
    // Journals no arguments; the list is taken over through reset, replacing any earlier request
    // list.
    note(this, "CDDTransaction::setRequest");
    m_request.reset(list);
}
void CDDTransaction::setReply(CDDDataItemList* list)
{
    // Same as setRequest, for the reply list.
    note(this, "CDDTransaction::setReply");
    m_reply.reset(list);
}

CDDTransactionSet::CDDTransactionSet() = default;
CDDTransactionSet::CDDTransactionSet(const CDDTransactionSet&) = default;
CDDTransactionSet::~CDDTransactionSet() = default;
CDDTransactionSet* CDDTransactionSet::clone() const { return new CDDTransactionSet(*this); }
void CDDTransactionSet::Insert(const CDDTransaction& t)
{
    // Only the transaction number is journaled; the whole transaction is copied onto the end of
    // the set.
    note(this, "CDDTransactionSet::Insert", [&] { return arg(static_cast<long long>(t.number())); });
    m_items.push_back(t);
}

// The kind passed here can be replaced later through putBlockKind.
CDDBlock::CDDBlock(const CDDDefinition& def, enumDDBlockKind kind) : CDDObject(def), m_kind(kind) {}
CDDBlock::CDDBlock(const CDDBlock&) = default;
CDDBlock::~CDDBlock() = default;
CDDBlock* CDDBlock::clone() const { return new CDDBlock(*this); }
void CDDBlock::putType(enumDDBlockType type)
{
    note(this, "CDDBlock::putType", [&] { return arg(static_cast<long long>(type)); });
    m_type = type;
}
void CDDBlock::putNumber(std::int32_t number)
{
    note(this, "CDDBlock::putNumber", [&] { return arg(static_cast<long long>(number)); });
    m_number = number;
}
void CDDBlock::putBlockKind(enumDDBlockKind kind)
{
    note(this, "CDDBlock::putBlockKind", [&] { return arg(static_cast<long long>(kind)); });
    m_kind = kind;
}

CDDCommand::CDDCommand(const CDDDefinition& def) : CDDObject(def) {}
CDDCommand::CDDCommand(const CDDCommand&) = default;
CDDCommand::~CDDCommand() = default;
CDDCommand* CDDCommand::clone() const { return new CDDCommand(*this); }
// The block is cloned, so the command owns its own copy and later changes to the caller's block do
// not reach it.
void CDDCommand::putBlock(const CDDBlock& block)
{
    note(this, "CDDCommand::putBlock", [&] { return arg(*block.getcDefinition()); });
    m_block.reset(block.clone());
}
// Takes ownership of slot and releases any earlier one; the journal shows the slot value or
// "null".
void CDDCommand::setSlot(CDDSlot* slot)
{
    note(this, "CDDCommand::setSlot", [&] { return slot ? arg(static_cast<long long>(slot->value())) : "null"; });
    m_slot.reset(slot);
}
// Same pattern as setSlot: takes ownership, and null clears the index.
void CDDCommand::setIndex(CDDIndex* index)
{
    note(this, "CDDCommand::setIndex", [&] { return index ? arg(static_cast<long long>(index->value())) : "null"; });
    m_index.reset(index);
}
void CDDCommand::putOperation(enumDDCommandOperationType op)
{
    // The operation enum is journaled as its number.
    note(this, "CDDCommand::putOperation", [&] { return arg(static_cast<long long>(op)); });
    m_operation = op;
}
void CDDCommand::setTransactionSet(CDDTransactionSet* set)
{
    // Journals no arguments and takes ownership of set, replacing any earlier transaction set.
    note(this, "CDDCommand::setTransactionSet");
    m_transactions.reset(set);
}

// ---- menus ----

CDDMenuItem::CDDMenuItem() = default;
CDDMenuItem::CDDMenuItem(const CDDDefinition& def) : m_definition(def)
{
    // Only this constructor journals; the default constructor makes an item without a journal
    // entry.
    note(this, "CDDMenuItem::CDDMenuItem", [&] { return arg(def); });
}
CDDMenuItem::CDDMenuItem(const CDDMenuItem&) = default;
CDDMenuItem::~CDDMenuItem() = default;
CDDMenuItem* CDDMenuItem::clone() const { return new CDDMenuItem(*this); }
void CDDMenuItem::putDefinition(const CDDDefinition& def)
{
    note(this, "CDDMenuItem::putDefinition", [&] { return arg(def); });
    m_definition = def;
}
// Stores one flag per qualification kind; a second call for the same kind overwrites the first
// value.
void CDDMenuItem::putQualification(enumDDMenuItemQualificationType kind, bool value)
{
    note(this, "CDDMenuItem::putQualification", [&] { return args(static_cast<long long>(kind), value); });
    m_qualifications[kind] = value;
}
void CDDMenuItem::putDescription(const CStrPP& text)
{
    note(this, "CDDMenuItem::putDescription", [&] { return arg(text); });
    m_description = text;
}
void CDDMenuItem::putHelp(const CStrPP& text)
{
    note(this, "CDDMenuItem::putHelp", [&] { return arg(text); });
    m_help = text;
}

CDDMenuItemList::CDDMenuItemList() = default;
CDDMenuItemList::CDDMenuItemList(const CDDMenuItemList&) = default;
CDDMenuItemList::~CDDMenuItemList() = default;
CDDMenuItemList* CDDMenuItemList::clone() const { return new CDDMenuItemList(*this); }
void CDDMenuItemList::Add(const CDDMenuItem& item, std::int32_t pos, std::int32_t count)
{
    note(this, "CDDMenuItemList::Add", [&] {
        return (item.definition() ? arg(*item.definition()) : std::string("<none>")) + ", " + arg(pos) +
               ", " + arg(count);
    });
    m_items.push_back(item);
}

CDDMenu::CDDMenu(const CDDDefinition& def) : CDDObject(def) {}
CDDMenu::CDDMenu(const CDDMenu&) = default;
CDDMenu::~CDDMenu() = default;
CDDMenu* CDDMenu::clone() const { return new CDDMenu(*this); }
void CDDMenu::putAccess(enumDDAccessType access)
{
    note(this, "CDDMenu::putAccess", [&] { return arg(static_cast<long long>(access)); });
    m_access = access;
}
void CDDMenu::putLabel(const CStrPP& text)
{
    note(this, "CDDMenu::putLabel", [&] { return arg(text); });
    m_label = text;
}
void CDDMenu::putHelp(const CStrPP& text)
{
    note(this, "CDDMenu::putHelp", [&] { return arg(text); });
    m_help = text;
}
void CDDMenu::setMenuItems(CDDMenuItemList* list)
{
    // Journals no arguments; the menu takes ownership of the list and releases any earlier one.
    note(this, "CDDMenu::setMenuItems");
    m_items.reset(list);
}
// Works like CDDVariable::setActions: each wrapper passes its own name for the journal, and the
// new list replaces any earlier one for that kind. Menus expose their read and write action lists
// through the four wrappers below.
void CDDMenu::setActions(DDActionKind kind, const char* call, CDDDefinitionList* list)
{
    note(this, call, [&] { return list ? std::to_string(list->size()) + " items" : "null"; });
    m_actions[kind].reset(list);
}
void CDDMenu::setPreReadActions(CDDDefinitionList* l) { setActions(ACTION_PRE_READ, "CDDMenu::setPreReadActions", l); }
void CDDMenu::setPostReadActions(CDDDefinitionList* l) { setActions(ACTION_POST_READ, "CDDMenu::setPostReadActions", l); }
void CDDMenu::setPreWriteActions(CDDDefinitionList* l) { setActions(ACTION_PRE_WRITE, "CDDMenu::setPreWriteActions", l); }
void CDDMenu::setPostWriteActions(CDDDefinitionList* l) { setActions(ACTION_POST_WRITE, "CDDMenu::setPostWriteActions", l); }

// ---- methods ----

CDDMethod::CDDMethod(const CDDDefinition& def) : CDDObject(def) {}
CDDMethod::CDDMethod(const CDDMethod&) = default;
CDDMethod::~CDDMethod() = default;
CDDMethod* CDDMethod::clone() const { return new CDDMethod(*this); }
void CDDMethod::putLabel(const CStrPP& text)
{
    note(this, "CDDMethod::putLabel", [&] { return arg(text); });
    m_label = text;
}
void CDDMethod::putAccess(enumDDAccessType access)
{
    note(this, "CDDMethod::putAccess", [&] { return arg(static_cast<long long>(access)); });
    m_access = access;
}
void CDDMethod::putValidity(bool valid)
{
    // A flag that the method object only stores; nothing here reads it.
    note(this, "CDDMethod::putValidity", [&] { return arg(valid); });
    m_validity = valid;
}

// ---- unit relations ----

CDDUnit::CDDUnit(const CDDDefinition& def) : CDDObject(def) {}
CDDUnit::CDDUnit(const CDDUnit&) = default;
CDDUnit::~CDDUnit() = default;
CDDUnit* CDDUnit::clone() const { return new CDDUnit(*this); }
void CDDUnit::putUnit(const CDDDefinition& unitVariable)
{
    // Stores a copy of the definition of the variable that carries the unit.
    note(this, "CDDUnit::putUnit", [&] { return arg(unitVariable); });
    m_unit = unitVariable;
}
void CDDUnit::setReread(CDDVariableDefinitionSet* set)
{
    // Journals no arguments and takes ownership of the set, replacing any earlier one.
    note(this, "CDDUnit::setReread");
    m_reread.reset(set);
}

// ---- collections ----

CDDMember::CDDMember(CStrPP name) : m_name(std::move(name))
{
    // Renders m_name, the stored copy, so the journal shows the text the member keeps, whatever
    // std::move left in the parameter.
    note(this, "CDDMember::CDDMember", [&] { return arg(m_name); });
}
CDDMember::CDDMember(const CDDMember&) = default;
CDDMember::~CDDMember() = default;
CDDMember* CDDMember::clone() const { return new CDDMember(*this); }
void CDDMember::putDefinition(const CDDDefinition& def)
{
    note(this, "CDDMember::putDefinition", [&] { return arg(def); });
    m_definition = def;
}
void CDDMember::putDescription(const CStrPP& text)
{
    note(this, "CDDMember::putDescription", [&] { return arg(text); });
    m_description = text;
}
void CDDMember::putHelp(const CStrPP& text)
{
    note(this, "CDDMember::putHelp", [&] { return arg(text); });
    m_help = text;
}
// Both getters return copies, so callers cannot change the member's text through them.
CStrPP CDDMember::getDescription() const { return m_description; }
CStrPP CDDMember::getHelp() const { return m_help; }

CDDMemberSet::CDDMemberSet() = default;
CDDMemberSet::CDDMemberSet(const CDDMemberSet&) = default;
CDDMemberSet::~CDDMemberSet() = default;
CDDMemberSet* CDDMemberSet::clone() const { return new CDDMemberSet(*this); }
// Appends without checking names, so two members may share a name; getItem then finds only the
// first.
void CDDMemberSet::Add(const CDDMember& member)
{
    note(this, "CDDMemberSet::Add", [&] { return arg(member.name()); });
    m_items.push_back(member);
}
// Linear search comparing names with CStrPP::strCompare, which is case-sensitive; the first match
// wins. Returns a pointer to the stored member, so changes through it affect the set, and returns
// null when no member has the name.
CDDMember* CDDMemberSet::getItem(const CStrPP& name)
{
    for (auto& m : m_items)
        if (CStrPP::strCompare(m.name().ptr(), name.ptr()) == 0)
            return &m;
    return nullptr;
}

CDDCollection::CDDCollection(const CDDDefinition& def) : CDDObject(def) {}
CDDCollection::CDDCollection(const CDDCollection&) = default;
CDDCollection::~CDDCollection() = default;
CDDCollection* CDDCollection::clone() const { return new CDDCollection(*this); }
void CDDCollection::putLabel(const CStrPP& text)
{
    note(this, "CDDCollection::putLabel", [&] { return arg(text); });
    m_label = text;
}
void CDDCollection::setMemberSet(CDDMemberSet* set)
{
    note(this, "CDDCollection::setMemberSet");
    // Journals no arguments; the collection takes ownership of the member set and releases any
    // earlier one.
    m_members.reset(set);
}

// ---- kinds without attributes ----

#define GVR_DD_PLAIN_OBJECT_IMPL(Class)                                   \
    Class::Class(const CDDDefinition& def) : CDDObject(def) {}            \
    Class::~Class() = default;                                            \
    Class* Class::clone() const { return new Class(*this); }

// Each expansion defines the definition constructor, the destructor and clone for a kind whose
// only state comes from CDDObject; these constructors journal nothing.
GVR_DD_PLAIN_OBJECT_IMPL(CDDEditDisplay)
GVR_DD_PLAIN_OBJECT_IMPL(CDDRefresh)
GVR_DD_PLAIN_OBJECT_IMPL(CDDWriteAsOne)
GVR_DD_PLAIN_OBJECT_IMPL(CDDArray)
GVR_DD_PLAIN_OBJECT_IMPL(CDDItemArray)
GVR_DD_PLAIN_OBJECT_IMPL(CDDConnection)
GVR_DD_PLAIN_OBJECT_IMPL(CDDRecord)
GVR_DD_PLAIN_OBJECT_IMPL(CDDVariableList)
GVR_DD_PLAIN_OBJECT_IMPL(CDDResponseCodes)

// ---- method locals ----

CVBCollection::CVBCollection() = default;
CVBCollection::CVBCollection(const CVBCollection&) = default;
CVBCollection::~CVBCollection() = default;
CVBCollection* CVBCollection::clone() const { return new CVBCollection(*this); }
void CVBCollection::Add(const CStrPP& name, const CDDCommonVariant& value)
{
    // The pair is appended without a name check, so repeated names are kept. Add("x", 5) journals
    // "x" in quotes followed by the variant's describe text.
    note(this, "CVBCollection::Add", [&] { return arg(name) + ", " + arg(value); });
    m_items.emplace_back(name, value);
}

// Builds the object class that matches the definition's kind and returns it from new, so the
// caller owns it. Blocks start as BLOCK_KIND_STANDARD, which putBlockKind can change later.
CDDObject* ddCreateObject(const CDDDefinition& def)
{
    switch (def.getKind()) {
    case OBJ_VARIABLE: return new CDDVariable(def);
    case OBJ_COMMAND: return new CDDCommand(def);
    case OBJ_MENU: return new CDDMenu(def);
    case OBJ_EDIT_DISPLAY: return new CDDEditDisplay(def);
    case OBJ_METHOD: return new CDDMethod(def);
    case OBJ_REFRESH: return new CDDRefresh(def);
    case OBJ_UNIT: return new CDDUnit(def);
    case OBJ_WRITE_AS_ONE: return new CDDWriteAsOne(def);
    case OBJ_ARRAY: return new CDDArray(def);
    case OBJ_COLLECTION: return new CDDCollection(def);
    case OBJ_ITEM_ARRAY: return new CDDItemArray(def);
    case OBJ_CONNECTION: return new CDDConnection(def);
    case OBJ_BLOCK: return new CDDBlock(def, BLOCK_KIND_STANDARD);
    case OBJ_RECORD: return new CDDRecord(def);
    case OBJ_VARIABLE_LIST: return new CDDVariableList(def);
    case OBJ_RESPONSE_CODES: return new CDDResponseCodes(def);
    }
    // A kind value not handled in the switch gives null, so callers must check the result before
    // use.
    return nullptr;
}
