/*
 * Keeps clones of the objects the plug-in puts during the build, indexed by id and by name, and
 * keeps the transaction sets and dependents it receives. Calculation requests are answered with a
 * freshly calculated clone that the caller owns, while the stored objects are never calculated.
 * The host's own nested calculations run under Quiet, which suspends the trace and the journal,
 * and Computing, which marks the item. A request that reaches an item already marked gets the
 * stored object or an empty value instead of recursing. Current values come from the shared
 * dataset, else from the variable's calculated default.
 */
#include "ObjectStore.h"

#include "PluginInterfaces.h"
#include "Text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <stdexcept>

namespace host {

// ---- values from the command line ----

CDDCommonVariant parseValue(std::string_view text)
{
    // from_chars takes a '-' but no '+'.
    const std::string_view number = !text.empty() && text[0] == '+' ? text.substr(1) : text;
    // Two signs, as in "+-5" or "++5", keep the whole text as a string.
    if (number.size() != text.size() && !number.empty() && (number[0] == '+' || number[0] == '-'))
        return CDDCommonVariant(std::string(text).c_str());
    // Only digits after one optional '-' make an integer: "+7" gives 7, "-12" gives -12, and a
    // lone "-" falls through to a string.
    const std::string_view digits = !number.empty() && number[0] == '-' ? number.substr(1) : number;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(), isDigit)) {
        long long value = 0;
        const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
        // Anything beyond int range throws, e.g. "3000000000"; from_chars itself fails past long
        // long.
        if (result.ec != std::errc() || value < INT_MIN || value > INT_MAX)
            throw std::invalid_argument("integer out of range: " + std::string(text));
        return CDDCommonVariant(static_cast<int>(value));
    }
    // A double is tried only when '.', 'e' or 'E' appears, and only if the whole text is consumed:
    // "1.5x" stays a string, "1e999" throws.
    if (number.find_first_of(".eE") != std::string_view::npos) {
        double value = 0;
        const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
        if (result.ptr == number.data() + number.size()) {
            if (result.ec == std::errc::result_out_of_range)
                throw std::invalid_argument("number out of range: " + std::string(text));
            if (result.ec == std::errc())
                return CDDCommonVariant(value);
        }
    }
    // Everything else, including the empty text and "abc", is a string.
    return CDDCommonVariant(std::string(text).c_str());
}

std::pair<std::string, CDDCommonVariant> parseAssignment(std::string_view text)
{
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        throw std::invalid_argument("expected NAME=VALUE, got '" + std::string(text) + "'");
    if (equals == 0)
        throw std::invalid_argument("empty name in '" + std::string(text) + "'");
    // Split at the first '=', so "a=b=c" gives name "a" and value "b=c"; an empty value becomes an
    // empty string.
    return {std::string(text.substr(0, equals)), parseValue(text.substr(equals + 1))};
}

// ---- nested calculations ----

// Stops the trace and the journal while the host calculates something of its own, so that they
// show only what the plug-in does for the request at hand.
class ReferenceHost::Quiet {
public:
    // Whatever ddAttachJournal answers on detaching is kept and attached again on destruction.
    explicit Quiet(ReferenceHost& host)
        : m_host(host), m_trace(host.m_trace), m_journal(ddAttachJournal(nullptr))
    {
        host.m_trace = false;
    }
    // Restoring in the destructor also restores after the plug-in throws.
    ~Quiet()
    {
        ddAttachJournal(m_journal);
        m_host.m_trace = m_trace;
    }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    ReferenceHost& m_host;
    bool m_trace;
    DDJournal* m_journal;
};

// Marks an item as being calculated by the host, for the guard against a callback that needs
// its own result.
class ReferenceHost::Computing {
public:
    // Callers test the set before creating one, so an id is never marked twice and the erase
    // cannot unmark an outer calculation.
    Computing(std::set<std::int32_t>& items, std::int32_t id) : m_items(items), m_id(id)
    {
        m_items.insert(id);
    }
    ~Computing() { m_items.erase(m_id); }
    Computing(const Computing&) = delete;
    Computing& operator=(const Computing&) = delete;

private:
    std::set<std::int32_t>& m_items;
    std::int32_t m_id;
};

// This dataset and script are shared with every environment the host creates.
ReferenceHost::ReferenceHost()
    : m_dataset(std::make_shared<Dataset>()), m_script(std::make_shared<MethodScript>())
{
}

ReferenceHost::~ReferenceHost() = default;

void ReferenceHost::trace(std::string call)
{
    if (m_trace)
        m_hostCalls.push_back(std::move(call));
}

// The swap empties the buffer, so each take answers only the calls since the previous one.
std::vector<std::string> ReferenceHost::takeHostCalls()
{
    std::vector<std::string> calls;
    calls.swap(m_hostCalls);
    return calls;
}

template <class T>
std::unique_ptr<T> ReferenceHost::calculatedCopy(Context context, const CDDDefinition* def)
{
    // Null also when the stored object is missing or of another type than T.
    if (m_nullResults || !def)
        return nullptr;
    const auto* stored = dynamic_cast<const T*>(object(def->getID()));
    if (!stored)
        return nullptr;
    std::unique_ptr<T> copy(stored->clone());
    // An object asked for while its own calculation runs comes as stored.
    if (m_calculation && !m_computing.count(def->getID())) {
        Quiet quiet(*this);
        Computing computing(m_computing, def->getID());
        // The plug-in returns the object it was given; the copy stays ours either way.
        m_calculation->calculateAttributes01(context, copy.get());
    }
    return copy;
}

// ---- IAttributeCalcHost ----

CMethodEnvironment* ReferenceHost::createMethodEnvironment(Context context)
{
    // In null-result mode every request answers null.
    if (m_nullResults) {
        trace("createMethodEnvironment() -> null");
        return nullptr;
    }
    trace("createMethodEnvironment()");
    // A variable the dataset does not hold reads as its default value, as current values do.
    auto defaultValue = [this, context](const std::string& name) -> std::optional<CDDCommonVariant> {
        const CDDObject* stored = objectNamed(name);
        if (!stored || stored->objectKind() != OBJ_VARIABLE)
            return std::nullopt;
        return currentValue(context, *stored->getcDefinition());
    };
    // Handed to the plug-in, which owns and deletes it.
    return new ScriptedEnvironment(m_dataset, m_script, defaultValue);
}

IObjectStore* ReferenceHost::getObjectStore()
{
    trace("getObjectStore()");
    return this;
}

IMessageLog* ReferenceHost::getMessageLog()
{
    trace("getMessageLog()");
    return this;
}

// ---- IObjectStore: the build ----

bool ReferenceHost::putObject(CDDObject* object)
{
    // A null object is refused with false; a clone is kept, so the caller's object stays its own.
    if (!object)
        return false;
    std::unique_ptr<CDDObject> copy(object->clone());
    const CDDDefinition* def = copy->getcDefinition();
    trace("putObject(" + cp1252ToUtf8(def->name()) + ")");
    // A later object with the same id or name replaces the index entry, while the earlier clone
    // stays owned in m_objects.
    m_byId[def->getID()] = copy.get();
    m_byName[def->name()] = copy.get();
    if (copy->objectKind() == OBJ_VARIABLE)
        m_script->variableIds[def->name()] = def->getID();
    m_objects.push_back(std::move(copy));
    return true;
}

ReferenceHost::TransactionSets& ReferenceHost::transactionFor(const CDDTransactionRef& ref, bool request)
{
    // The request and reply of one command come one after the other; a set given twice starts a
    // new entry.
    if (!m_transactions.empty()) {
        TransactionSets& last = m_transactions.back();
        // Example: request(A,1) then reply(A,1) share one entry; request(A,1) twice makes two
        // entries.
        if (last.command == ref.command().name() && last.number == ref.number() &&
            !(request ? last.request : last.reply))
            return last;
    }
    TransactionSets& entry = m_transactions.emplace_back();
    entry.command = ref.command().name();
    entry.number = ref.number();
    return entry;
}

bool ReferenceHost::putRequestItems(const CDDTransactionRef& ref, const CDDDefinitionSet& items)
{
    trace("putRequestItems(" + cp1252ToUtf8(ref.command().name()) + ")");
    transactionFor(ref, true).request.emplace(items);
    return true;
}

bool ReferenceHost::putReplyItems(const CDDTransactionRef& ref, const CDDDefinitionSet& items)
{
    trace("putReplyItems(" + cp1252ToUtf8(ref.command().name()) + ")");
    transactionFor(ref, false).reply.emplace(items);
    return true;
}

bool ReferenceHost::putDependents(const CDDDefinition& variable, const CDDDefinitionSet& items)
{
    trace("putDependents(" + cp1252ToUtf8(variable.name()) + ")");
    // Appended without merging, so a variable given twice has two entries.
    m_dependents.push_back(DependentSet{variable, items});
    return true;
}

// ---- IObjectStore: calculations ----

namespace {
std::string nameOf(const CDDDefinition* def) { return def ? cp1252ToUtf8(def->name()) : "null"; }
} // namespace

CDDBlock* ReferenceHost::getBlock(Context context, const CDDDefinition* block)
{
    auto result = calculatedCopy<CDDBlock>(context, block);
    trace("getBlock(" + nameOf(block) + ")" + (result ? "" : " -> null"));
    // Ownership passes to the plug-in.
    return result.release();
}

CDDCollection* ReferenceHost::getCollection(Context context, const CDDDefinition* collection)
{
    auto result = calculatedCopy<CDDCollection>(context, collection);
    trace("getCollection(" + nameOf(collection) + ")" + (result ? "" : " -> null"));
    return result.release();
}

CDDObject* ReferenceHost::getMemberObject(Context, CDDCollection* collection, CStrPP member)
{
    const std::string call = "getMemberObject(" +
                             (collection ? nameOf(collection->getcDefinition()) : std::string("null")) +
                             ", " + cp1252ToUtf8(member.str()) + ")";
    const CDDObject* stored = nullptr;
    // The member is resolved through the collection's member set and answered as an uncalculated
    // clone, unlike getBlock.
    if (!m_nullResults && collection && collection->getMemberSet()) {
        const CDDMember* m = collection->getMemberSet()->getItem(member);
        if (m && m->definition())
            stored = object(m->definition()->getID());
    }
    trace(call + (stored ? "" : " -> null"));
    return stored ? stored->clone() : nullptr;
}

CDDCommonVariant ReferenceHost::currentValue(Context context, const CDDDefinition& variable)
{
    // A dataset value always wins, even over the variable's own calculated default.
    const auto set = m_dataset->find(variable.name());
    if (set != m_dataset->end())
        return set->second;
    const std::int32_t id = variable.getID();
    const auto* stored = dynamic_cast<const CDDVariable*>(object(id));
    // A callback that asks for its own value, directly or through others, gets an empty one.
    if (!stored || !m_calculation || m_computing.count(id))
        return CDDCommonVariant();
    std::unique_ptr<CDDVariable> copy(stored->clone());
    {
        Quiet quiet(*this);
        Computing computing(m_computing, id);
        m_calculation->calculateAttributes01(context, copy.get());
    }
    // Empty also when the calculated type has no default value.
    if (copy->type() && copy->type()->defaultValue())
        return *copy->type()->defaultValue();
    return CDDCommonVariant();
}

CDDCommonVariant* ReferenceHost::getCurrentValue(Context context, const CDDDefinition* variable)
{
    if (m_nullResults || !variable) {
        trace("getCurrentValue(" + nameOf(variable) + ") -> null");
        return nullptr;
    }
    // A new variant, owned by the caller.
    auto value = std::make_unique<CDDCommonVariant>(currentValue(context, *variable));
    trace("getCurrentValue(" + nameOf(variable) + ") -> " + describeVariant(*value));
    return value.release();
}

// ---- IMessageLog ----

void ReferenceHost::putMessage(const CStrPP& text)
{
    trace("putMessage(" + quoteCp1252(text.str()) + ")");
    // Kept in the plug-in's encoding, while the trace holds the quoted form.
    m_messages.push_back(text.str());
}

// ---- read access ----

const CDDObject* ReferenceHost::object(std::int32_t id) const
{
    // Pointers into m_objects stay valid as long as the host lives.
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

const CDDObject* ReferenceHost::objectNamed(const std::string& name) const
{
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

void ReferenceHost::setValue(const std::string& name, const CDDCommonVariant& value)
{
    // Overwrites any earlier value of that name.
    m_dataset->insert_or_assign(name, value);
}

} // namespace host
