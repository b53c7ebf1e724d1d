/*
 * Runs a plug-in's calculation object against a ReferenceHost and turns what comes back into a
 * printable tree. ModelSession attaches the host and builds the model once; calculateItems then
 * walks item ids from 1, asks the plug-in for each stored object's attributes and validity on a
 * private copy, and collects that item's journal and host calls. dumpTree turns those results, the
 * host's messages and what the build handed over into DumpValue nodes of ordered members and
 * elements. writeJson prints the tree as indented JSON, and writeText prints it as indented key
 * and value lines for people.
 */
#include "Dump.h"

#include "PluginInterfaces.h"
#include "Text.h"

#include <algorithm>

#include <ostream>

namespace host {

// ---- the session ----

ModelSession::ModelSession(const Plugin& plugin)
    : m_host(std::make_unique<ReferenceHost>()), m_calculation(plugin.createCalculation())
{
    // The host already exists here, but because a unique_ptr holds it, throwing still frees it,
    // and nothing has been attached yet.
    if (!m_calculation)
        throw PluginError("plug-in " + plugin.path() + " gave no calculation object");
    // The host is given the calculation before attaching, and buildModel runs with the host
    // attached because the model's objects, transactions and dependent sets reach the host through
    // it; buildValue later reads them back from the host.
    m_host->setCalculation(m_calculation.get());
    m_calculation->attachHost(m_host.get());
    m_calculation->buildModel();
}

ModelSession::~ModelSession()
{
    // Detaches and destroys the calculation explicitly, so it goes while the host it was attached
    // to is still alive.
    m_calculation->detachHost();
    m_calculation.reset();
}

// ---- the pass ----

namespace {

// Attaches a journal for one item and restores the previous one afterwards.
class JournalScope {
public:
    // Keeps whatever ddAttachJournal returns as the journal to restore; passing null attaches none
    // for the item.
    explicit JournalScope(DDJournal* journal) : m_previous(ddAttachJournal(journal)) {}
    ~JournalScope() { ddAttachJournal(m_previous); }
    JournalScope(const JournalScope&) = delete;
    JournalScope& operator=(const JournalScope&) = delete;

private:
    DDJournal* m_previous;
};

class TraceScope {
public:
    // The destructor switches tracing off rather than back to an earlier state, so tracing is on
    // only inside one item's scope.
    TraceScope(ReferenceHost& host, bool on) : m_host(host) { m_host.setTrace(on); }
    ~TraceScope() { m_host.setTrace(false); }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    ReferenceHost& m_host;
};

} // namespace

std::vector<ItemResult> calculateItems(ModelSession& session, bool trace)
{
    ReferenceHost& host = session.host();
    IAttributeCalculation& calculation = session.calculation();
    // Drops the calls recorded before the pass, such as those made during the build, so the first
    // item's hostCalls holds only its own.
    host.takeHostCalls();
    // Items in ascending id, up to the highest the build handed over.
    std::int32_t last = 0;
    // Ids are treated as running from 1 up to the highest stored one, and every id in between gets
    // a result: stored ids 1, 2 and 5 give five results, with 3 and 4 absent. If no object has a
    // positive id, the pass returns no results.
    for (const auto& object : host.objects())
        last = std::max(last, object->getcDefinition()->getID());
    std::vector<ItemResult> results;
    results.reserve(static_cast<std::size_t>(last));
    for (std::int32_t id = 1; id <= last; ++id) {
        ItemResult& result = results.emplace_back();
        result.id = id;
        const CDDObject* stored = host.object(id);
        if (!stored)
            continue;
        // The plug-in works on a clone owned by the result, so the stored object stays as built
        // and the dumped object is the one the plug-in changed.
        result.object.reset(stored->clone());
        CDDObject* object = result.object.get();
        // The item id is also the context for every call about that item.
        const Context context = static_cast<Context>(id);
        // Declared outside the inner scopes, so its calls are read after JournalScope has put back
        // the earlier journal.
        DDJournal journal;
        {
            JournalScope journalScope(trace ? &journal : nullptr);
            TraceScope traceScope(host, trace);
            // The plug-in returns the object it was given; the copy stays ours either way.
            calculation.calculateAttributes01(context, object);
            // Only variables, menus and methods are asked for a validity; for every other kind,
            // result.valid stays empty and the dump has no 'valid' key.
            switch (object->objectKind()) {
            case OBJ_VARIABLE: result.valid = calculation.calculateVariableValidity(context, object); break;
            case OBJ_MENU: result.valid = calculation.calculateMenuValidity(context, object); break;
            case OBJ_METHOD: result.valid = calculation.calculateMethodValidity(context, object); break;
            default: break;
            }
        }
        for (const std::string& call : journal.calls())
            result.journal.push_back(cp1252ToUtf8(call));
        // Taking the calls also clears the host's list, so each item gets only the calls made
        // while it was calculated.
        result.hostCalls = host.takeHostCalls();
    }
    return results;
}

// ---- the value tree ----

DumpValue DumpValue::boolean(bool value)
{
    // Each factory starts from a default-constructed DumpValue and sets only the type and the one
    // field that type reads.
    DumpValue v;
    v.m_type = Type::Bool;
    v.m_bool = value;
    return v;
}

DumpValue DumpValue::integer(long long value)
{
    DumpValue v;
    v.m_type = Type::Integer;
    v.m_integer = value;
    return v;
}

DumpValue DumpValue::number(double value)
{
    DumpValue v;
    v.m_type = Type::Number;
    v.m_number = value;
    return v;
}

DumpValue DumpValue::singleNumber(float value)
{
    // Held as a double but marked single, so numberText formats it through formatFloat instead of
    // formatDouble, as the float it came from.
    DumpValue v = number(value);
    v.m_single = true;
    return v;
}

DumpValue DumpValue::string(std::string utf8)
{
    DumpValue v;
    v.m_type = Type::String;
    v.m_text = std::move(utf8);
    return v;
}

DumpValue DumpValue::array()
{
    DumpValue v;
    v.m_type = Type::Array;
    return v;
}

DumpValue DumpValue::object()
{
    DumpValue v;
    v.m_type = Type::Object;
    return v;
}

DumpValue& DumpValue::add(std::string key, DumpValue value)
{
    // Members keep the order they were added in, and keys may repeat; find and operator[] see only
    // the first member with a key.
    return m_members.emplace_back(std::move(key), std::move(value)).second;
}

DumpValue& DumpValue::push(DumpValue value) { return m_elements.emplace_back(std::move(value)); }

const DumpValue* DumpValue::find(std::string_view key) const
{
    for (const auto& [name, value] : m_members)
        if (name == key)
            return &value;
    return nullptr;
}

namespace {
// A shared empty answer for a missing key or index, so lookups can chain:
// dump["build"]["objects"].size() is 0 when either key is missing, because the size of a
// non-object counts its elements.
const DumpValue kNull;
}

const DumpValue& DumpValue::operator[](std::string_view key) const
{
    const DumpValue* value = find(key);
    return value ? *value : kNull;
}

const DumpValue& DumpValue::operator[](std::size_t index) const
{
    return index < m_elements.size() ? m_elements[index] : kNull;
}

std::size_t DumpValue::size() const
{
    // A scalar has neither members nor elements, so its size is 0.
    return m_type == Type::Object ? m_members.size() : m_elements.size();
}

std::string DumpValue::numberText() const
{
    // Integers print as whole numbers; other numbers go through the float or double formatter,
    // chosen by the flag that singleNumber sets.
    if (m_type == Type::Integer)
        return std::to_string(m_integer);
    return m_single ? formatFloat(static_cast<float>(m_number)) : formatDouble(m_number);
}

// ---- items as values ----

const char* kindName(enumDDObjectKind kind)
{
    // Any value not listed, such as one cast from an out-of-range number, gives "unknown".
    switch (kind) {
    case OBJ_VARIABLE: return "variable";
    case OBJ_COMMAND: return "command";
    case OBJ_MENU: return "menu";
    case OBJ_EDIT_DISPLAY: return "editDisplay";
    case OBJ_METHOD: return "method";
    case OBJ_REFRESH: return "refresh";
    case OBJ_UNIT: return "unit";
    case OBJ_WRITE_AS_ONE: return "writeAsOne";
    case OBJ_ARRAY: return "array";
    case OBJ_COLLECTION: return "collection";
    case OBJ_ITEM_ARRAY: return "itemArray";
    case OBJ_CONNECTION: return "connection";
    case OBJ_BLOCK: return "block";
    case OBJ_RECORD: return "record";
    case OBJ_VARIABLE_LIST: return "variableList";
    case OBJ_RESPONSE_CODES: return "responseCodes";
    }
    return "unknown";
}

namespace {

using V = DumpValue;

// Model strings enter the tree here, converted from code page 1252 to UTF-8.
V text(const CStrPP& s) { return V::string(cp1252ToUtf8(s.str())); }
V name(const CDDDefinition& def) { return V::string(cp1252ToUtf8(def.name())); }

template <class T>
void addOptional(V& node, const char* key, const std::optional<T>& value)
{
    // An empty optional adds no member, so an attribute the plug-in did not set leaves no key at
    // all. Otherwise T picks the form at compile time; any T not named, such as an enum or integer
    // type, is widened to long long.
    if (!value)
        return;
    if constexpr (std::is_same_v<T, CStrPP>)
        node.add(key, text(*value));
    else if constexpr (std::is_same_v<T, bool>)
        node.add(key, V::boolean(*value));
    else if constexpr (std::is_same_v<T, double>)
        node.add(key, V::number(*value));
    else if constexpr (std::is_same_v<T, CDDDefinition>)
        node.add(key, name(*value));
    else
        node.add(key, V::integer(static_cast<long long>(*value)));
}

V variant(const CDDCommonVariant& value)
{
    // For each listed variant type, the node is an object with exactly 'type' and 'value', and
    // writeText prints that shape on one line.
    V node = V::object();
    node.add("type", V::string(value.typeName()));
    switch (value.type()) {
    case CDDCommonVariant::Empty: node.add("value", V()); break;
    case CDDCommonVariant::Int:
    case CDDCommonVariant::Long: node.add("value", V::integer(value.getLong())); break;
    case CDDCommonVariant::Bool: node.add("value", V::boolean(value.getBool())); break;
    case CDDCommonVariant::Float:
        // Float values are read through getDouble and narrowed back, so the node is flagged single
        // and prints at float precision.
        node.add("value", V::singleNumber(static_cast<float>(value.getDouble())));
        break;
    case CDDCommonVariant::Double: node.add("value", V::number(value.getDouble())); break;
    case CDDCommonVariant::String: node.add("value", text(value.getString())); break;
    case CDDCommonVariant::LongArray: {
        V& longs = node.add("value", V::array());
        for (std::int32_t id : value.longArray())
            longs.push(V::integer(id));
        break;
    }
    }
    return node;
}

V names(const CDDOwnedSequence<CDDDefinition>& definitions)
{
    V list = V::array();
    for (const CDDDefinition& def : definitions.items())
        list.push(name(def));
    return list;
}

V classes(const CDDClassFlags& flags)
{
    V list = V::array();
    for (int flag : flags.setFlags())
        list.push(V::integer(flag));
    return list;
}

template <class Object>
void addActions(V& node, const Object& object)
{
    V actions = V::object();
    // Every action kind is tried in turn; a kind with no list adds nothing, and 'actions' is added
    // only when at least one kind had a list.
    for (int k = 0; k < ACTION_KIND_COUNT; ++k) {
        const auto kind = static_cast<DDActionKind>(k);
        if (const CDDDefinitionList* list = object.actions(kind))
            actions.add(ddActionName(kind), names(*list));
    }
    if (actions.size())
        node.add("actions", std::move(actions));
}

V limits(const std::map<int, CDDCommonVariant>& values)
{
    V list = V::array();
    // std::map iterates in ascending range number, so the entries come out sorted by range
    // whatever order they were set in.
    for (const auto& [range, value] : values) {
        V& entry = list.push(V::object());
        entry.add("range", V::integer(range));
        entry.add("value", variant(value));
    }
    return list;
}

V type(const CDDType& t)
{
    V node = V::object();
    node.add("code", V::integer(t.code()));
    // Each optional attribute of the type appears only when set; 'code' is always written.
    addOptional(node, "size", t.size());
    addOptional(node, "scalingFactor", t.scalingFactor());
    addOptional(node, "displayFormat", t.displayFormat());
    addOptional(node, "editFormat", t.editFormat());
    addOptional(node, "maxRangeNo", t.maxRangeNo());
    addOptional(node, "maxEnumIndex", t.maxEnumIndex());
    addOptional(node, "maxBitEnumIndex", t.maxBitEnumIndex());
    if (t.defaultValue())
        node.add("default", variant(*t.defaultValue()));
    if (!t.minValues().empty())
        node.add("min", limits(t.minValues()));
    if (!t.maxValues().empty())
        node.add("max", limits(t.maxValues()));
    // Enumerator, bit-enumerator and dedicated-value lists are written only when non-empty, and
    // each of their entries always carries description and help, even as empty text.
    if (t.enumerators().size()) {
        V& list = node.add("enumerators", V::array());
        for (const CDDEnumerator& e : t.enumerators().items()) {
            V& entry = list.push(V::object());
            entry.add("value", V::integer(e.value()));
            entry.add("description", text(e.description()));
            entry.add("help", text(e.help()));
        }
    }
    if (t.bitEnumerators().size()) {
        V& list = node.add("bitEnumerators", V::array());
        for (const CDDBitEnumerator& e : t.bitEnumerators().items()) {
            V& entry = list.push(V::object());
            entry.add("mask", V::integer(e.mask()));
            entry.add("description", text(e.description()));
            entry.add("help", text(e.help()));
            addOptional(entry, "method", e.method());
        }
    }
    if (t.dedicatedValues().size()) {
        V& list = node.add("dedicatedValues", V::array());
        for (const CDDDedicatedValue& d : t.dedicatedValues().items()) {
            V& entry = list.push(V::object());
            entry.add("value", variant(d.value()));
            entry.add("description", text(d.description()));
            entry.add("help", text(d.help()));
        }
    }
    return node;
}

V variable(const CDDVariable& v)
{
    V node = V::object();
    addOptional(node, "label", v.label());
    addOptional(node, "help", v.help());
    node.add("classes", classes(v.classes()));
    // The 'handling' object appears only if a read or write handling is set, and then it holds
    // just the ones that are.
    if (v.readHandling() || v.writeHandling()) {
        V& handling = node.add("handling", V::object());
        addOptional(handling, "read", v.readHandling());
        addOptional(handling, "write", v.writeHandling());
    }
    addOptional(node, "constantUnit", v.constantUnit());
    if (v.type())
        node.add("type", type(*v.type()));
    addActions(node, v);
    return node;
}

V dataItems(const CDDDataItemList& list)
{
    V items = V::array();
    for (const CDDDataItem& d : list.items()) {
        V& entry = items.push(V::object());
        // Each data item writes only the fields it has; 'item' is the name of the referenced
        // definition.
        addOptional(entry, "kind", d.kind());
        addOptional(entry, "item", d.reference().definition());
        addOptional(entry, "mask", d.mask());
        if (d.constant())
            entry.add("constant", variant(*d.constant()));
    }
    return items;
}

V command(const CDDCommand& c)
{
    V node = V::object();
    // Block, slot and index appear only when set; the block is written by its definition's name,
    // and slot and index by their values.
    if (c.block())
        node.add("block", name(*c.block()->getcDefinition()));
    if (c.slot())
        node.add("slot", V::integer(c.slot()->value()));
    if (c.index())
        node.add("index", V::integer(c.index()->value()));
    addOptional(node, "operation", c.operation());
    if (c.transactions()) {
        V& list = node.add("transactions", V::array());
        for (const CDDTransaction& t : c.transactions()->items()) {
            V& entry = list.push(V::object());
            entry.add("number", V::integer(t.number()));
            if (t.request())
                entry.add("request", dataItems(*t.request()));
            if (t.reply())
                entry.add("reply", dataItems(*t.reply()));
        }
    }
    return node;
}

V menu(const CDDMenu& m)
{
    V node = V::object();
    addOptional(node, "access", m.access());
    addOptional(node, "label", m.label());
    addOptional(node, "help", m.help());
    if (m.items()) {
        V& list = node.add("items", V::array());
        for (const CDDMenuItem& i : m.items()->items()) {
            V& entry = list.push(V::object());
            addOptional(entry, "item", i.definition());
            if (!i.qualifications().empty()) {
                V& qualifications = entry.add("qualifications", V::object());
                // Qualification kinds become decimal-string keys, e.g. kind 3 set to true gives
                // "3": true.
                for (const auto& [kind, value] : i.qualifications())
                    qualifications.add(std::to_string(kind), V::boolean(value));
            }
            addOptional(entry, "description", i.description());
            addOptional(entry, "help", i.help());
        }
    }
    addActions(node, m);
    return node;
}

V method(const CDDMethod& m)
{
    V node = V::object();
    addOptional(node, "label", m.label());
    node.add("classes", classes(m.classes()));
    addOptional(node, "access", m.access());
    addOptional(node, "validity", m.validity());
    return node;
}

V unit(const CDDUnit& u)
{
    V node = V::object();
    addOptional(node, "unit", u.unit());
    if (u.reread())
        node.add("reread", names(*u.reread()));
    return node;
}

V collection(const CDDCollection& c)
{
    V node = V::object();
    addOptional(node, "label", c.label());
    if (c.members()) {
        V& list = node.add("members", V::array());
        for (const CDDMember& m : c.members()->items()) {
            V& entry = list.push(V::object());
            entry.add("name", text(m.name()));
            addOptional(entry, "item", m.definition());
            entry.add("description", text(m.getDescription()));
            entry.add("help", text(m.getHelp()));
        }
    }
    return node;
}

V block(const CDDBlock& b)
{
    V node = V::object();
    addOptional(node, "type", b.blockType());
    addOptional(node, "number", b.number());
    node.add("blockKind", V::integer(b.blockKind()));
    return node;
}

V attributes(const CDDObject& object)
{
    // The first cast that matches decides the section, so a type deriving from one tried earlier
    // is dumped as that one. An object of none of these kinds gets an empty section, which
    // writeText reports as "(no attributes set)".
    if (const auto* v = dynamic_cast<const CDDVariable*>(&object))
        return variable(*v);
    if (const auto* c = dynamic_cast<const CDDCommand*>(&object))
        return command(*c);
    if (const auto* m = dynamic_cast<const CDDMenu*>(&object))
        return menu(*m);
    if (const auto* m = dynamic_cast<const CDDMethod*>(&object))
        return method(*m);
    if (const auto* u = dynamic_cast<const CDDUnit*>(&object))
        return unit(*u);
    if (const auto* c = dynamic_cast<const CDDCollection*>(&object))
        return collection(*c);
    if (const auto* b = dynamic_cast<const CDDBlock*>(&object))
        return block(*b);
    return V::object();
}

V strings(const std::vector<std::string>& lines)
{
    V list = V::array();
    for (const std::string& line : lines)
        list.push(V::string(line));
    return list;
}

V itemValue(const ItemResult& result, bool trace)
{
    V node = V::object();
    node.add("id", V::integer(result.id));
    // An id without a stored object is written as just 'id' and 'absent', which writeText shows as
    // not in the object store.
    if (!result.object) {
        node.add("absent", V::boolean(true));
        return node;
    }
    const CDDObject& object = *result.object;
    const char* kind = kindName(object.objectKind());
    node.add("name", name(*object.getcDefinition()));
    node.add("kind", V::string(kind));
    node.add("attributesAvailable", V::boolean(object.attributesAvailable()));
    if (result.valid)
        node.add("valid", V::boolean(*result.valid));
    // The attributes go under a key equal to the kind name, e.g. "variable", and writeText finds
    // them again through the 'kind' member.
    node.add(kind, attributes(object));
    // The journal and host calls are added only when tracing, so writeText prints them only for a
    // traced dump.
    if (trace) {
        node.add("journal", strings(result.journal));
        node.add("hostCalls", strings(result.hostCalls));
    }
    return node;
}

V buildValue(const ReferenceHost& host)
{
    V node = V::object();
    V& objects = node.add("objects", V::array());
    // Lists the build's objects by name, in the order the host holds them.
    for (const auto& object : host.objects())
        objects.push(name(*object->getcDefinition()));
    V& transactions = node.add("transactions", V::array());
    for (const ReferenceHost::TransactionSets& t : host.transactions()) {
        V& entry = transactions.push(V::object());
        entry.add("command", V::string(cp1252ToUtf8(t.command)));
        // Request and reply appear only when the transaction has them.
        if (t.request)
            entry.add("request", names(*t.request));
        if (t.reply)
            entry.add("reply", names(*t.reply));
    }
    V& dependents = node.add("dependents", V::array());
    for (const ReferenceHost::DependentSet& d : host.dependents()) {
        V& entry = dependents.push(V::object());
        entry.add("variable", name(d.variable));
        entry.add("items", names(d.items));
    }
    return node;
}

} // namespace

DumpValue dumpTree(const std::vector<ItemResult>& items, const ReferenceHost& host, bool trace)
{
    // The top-level members are 'items', 'messages' and 'build', which are the keys that writeText
    // reads.
    V dump = V::object();
    V& list = dump.add("items", V::array());
    for (const ItemResult& result : items)
        list.push(itemValue(result, trace));
    V& messages = dump.add("messages", V::array());
    for (const std::string& message : host.messages())
        messages.push(V::string(cp1252ToUtf8(message)));
    dump.add("build", buildValue(host));
    return dump;
}

// ---- writers ----

namespace {

// Null counts as a scalar, so an empty value prints inline as null.
bool scalar(const V& v) { return v.type() != V::Type::Array && v.type() != V::Type::Object; }

bool allScalar(const V& v)
{
    for (const V& e : v.elements())
        if (!scalar(e))
            return false;
    return true;
}

std::string scalarText(const V& v)
{
    switch (v.type()) {
    case V::Type::Null: return "null";
    case V::Type::Bool: return v.asBool() ? "true" : "false";
    case V::Type::Integer: return v.numberText();
    case V::Type::Number: {
        const std::string number = v.numberText();
        // JSON has no NaN or infinity: those are written as strings.
        return number.find_first_of("ni") == std::string::npos ? number : '"' + number + '"';
    }
    case V::Type::String: return jsonQuote(v.asString());
    default: return {};
    }
}

void writeJsonValue(std::ostream& out, const V& v, int depth)
{
    // Children are indented one level deeper than the closing bracket: at depth 1, entries get
    // four spaces and the closing bracket gets two.
    const std::string indent(2 * (depth + 1), ' ');
    const std::string closing(2 * depth, ' ');
    switch (v.type()) {
    case V::Type::Array:
        if (v.size() == 0) {
            out << "[]";
        } else if (allScalar(v)) {
            out << '[';
            for (std::size_t i = 0; i < v.size(); ++i)
                out << (i ? ", " : "") << scalarText(v[i]);
            out << ']';
        } else {
            out << "[\n";
            for (std::size_t i = 0; i < v.size(); ++i) {
                out << indent;
                writeJsonValue(out, v[i], depth + 1);
                // A comma follows each entry except the last, as JSON requires.
                out << (i + 1 < v.size() ? ",\n" : "\n");
            }
            out << closing << ']';
        }
        break;
    case V::Type::Object:
        if (v.size() == 0) {
            out << "{}";
        } else {
            out << "{\n";
            const auto& members = v.members();
            for (std::size_t i = 0; i < members.size(); ++i) {
                // Keys are written in insertion order and quoted with jsonQuote; repeated keys are
                // written as they are.
                out << indent << jsonQuote(members[i].first) << ": ";
                writeJsonValue(out, members[i].second, depth + 1);
                out << (i + 1 < members.size() ? ",\n" : "\n");
            }
            out << closing << '}';
        }
        break;
    default:
        out << scalarText(v);
    }
}

// Text for people: "key: value" lines, nested values indented, list entries behind "- ".
void writeTextValue(std::ostream& out, const V& v, int indent);

void writeTextMember(std::ostream& out, const std::string& key, const V& v, int indent)
{
    const std::string pad(indent, ' ');
    // Scalars and arrays of scalars stay on the key's line, and an empty object prints {}. An
    // object made only of a 'type' and a scalar 'value', as variant() builds, prints on one line
    // as key, type and value.
    if (scalar(v)) {
        out << pad << key << ": " << scalarText(v) << '\n';
    } else if (v.type() == V::Type::Array && allScalar(v)) {
        out << pad << key << ": [";
        for (std::size_t i = 0; i < v.size(); ++i)
            out << (i ? ", " : "") << scalarText(v[i]);
        out << "]\n";
    } else if (v.type() == V::Type::Object && v.size() == 0) {
        out << pad << key << ": {}\n";
    } else if (v.type() == V::Type::Object && v.has("type") && v.has("value") && v.size() == 2 &&
               scalar(v["value"])) {
        // A variant on one line.
        out << pad << key << ": " << v["type"].asString() << ' ' << scalarText(v["value"]) << '\n';
    } else {
        // Everything else puts the key alone on its line and writes the value two spaces deeper.
        out << pad << key << ":\n";
        writeTextValue(out, v, indent + 2);
    }
}

void writeTextValue(std::ostream& out, const V& v, int indent)
{
    const std::string pad(indent, ' ');
    // Object members become key lines at the same indent. Array elements become lines behind "- ";
    // a nested element prints "-" alone and then the element two spaces deeper.
    if (v.type() == V::Type::Object) {
        for (const auto& [key, member] : v.members())
            writeTextMember(out, key, member, indent);
    } else if (v.type() == V::Type::Array) {
        for (const V& element : v.elements()) {
            if (scalar(element)) {
                out << pad << "- " << scalarText(element) << '\n';
            } else {
                out << pad << "-\n";
                writeTextValue(out, element, indent + 2);
            }
        }
    } else {
        out << pad << scalarText(v) << '\n';
    }
}

} // namespace

void writeJson(std::ostream& out, const DumpValue& value)
{
    // Ends the output with a newline after the closing bracket.
    writeJsonValue(out, value, 0);
    out << '\n';
}

void writeText(std::ostream& out, const DumpValue& dump)
{
    // Reads the tree that dumpTree builds by key; a missing key yields the shared null value, so
    // for a tree without 'items' the loop runs zero times.
    for (const V& item : dump["items"].elements()) {
        out << '#' << item["id"].asInteger();
        if (item.has("absent")) {
            out << "  (not in the object store)\n";
            continue;
        }
        // The kind string is the key under which itemValue put the attributes.
        const std::string& kind = item["kind"].asString();
        out << ' ' << printable(item["name"].asString()) << " (" << kind << ")  attributes "
            << (item["attributesAvailable"].asBool() ? "available" : "not available");
        if (item.has("valid"))
            out << "  valid: " << (item["valid"].asBool() ? "true" : "false");
        out << '\n';
        // An empty section gets this note, and writeTextValue then prints nothing for it.
        if (item[kind].size() == 0)
            out << "    (no attributes set)\n";
        writeTextValue(out, item[kind], 4);
        // These keys exist only in a traced dump; an empty list prints "(none)" on the key's line.
        for (const char* key : {"journal", "hostCalls"}) {
            if (!item.has(key))
                continue;
            out << "    " << key << ':' << (item[key].size() ? "\n" : " (none)\n");
            for (const V& call : item[key].elements())
                out << "      " << printable(call.asString()) << '\n';
        }
    }
    out << "\nmessages (" << dump["messages"].size() << "):\n";
    for (const V& message : dump["messages"].elements())
        out << "  " << printable(message.asString()) << '\n';
    const V& build = dump["build"];
    // The summary counts every dependent set, including the empty ones that the loop below skips.
    out << "\nbuild: " << build["objects"].size() << " objects, " << build["transactions"].size()
        << " transactions, " << build["dependents"].size() << " dependent sets\n";
    for (const V& d : build["dependents"].elements()) {
        if (d["items"].size() == 0)
            continue;
        out << "  dependents of " << printable(d["variable"].asString()) << ":";
        for (const V& n : d["items"].elements())
            out << ' ' << printable(n.asString());
        out << '\n';
    }
}

} // namespace host
