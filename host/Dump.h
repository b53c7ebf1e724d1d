// The full pass over the item model: build it, calculate every item's attributes and validity,
// and render the result as JSON for tools or as text for people.
#pragma once

#include "ObjectStore.h"
#include "Plugin.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IAttributeCalculation;

namespace host {

// A calculation object attached to a reference host, with the model built. The Plugin must
// outlive the session.
class ModelSession {
public:
    // Creates the calculation object, attaches the host and builds the model; throws PluginError
    // when the plug-in gives no calculation object.
    explicit ModelSession(const Plugin& plugin);
    ~ModelSession();
    ModelSession(const ModelSession&) = delete;
    ModelSession& operator=(const ModelSession&) = delete;

    ReferenceHost& host() { return *m_host; }
    IAttributeCalculation& calculation() { return *m_calculation; }

private:
    std::unique_ptr<ReferenceHost> m_host;
    std::unique_ptr<IAttributeCalculation> m_calculation;
};

// One item after the pass.
struct ItemResult {
    std::int32_t id = 0;
    std::unique_ptr<CDDObject> object;   // null when the store holds no object of this id
    std::optional<bool> valid;           // variables, menus and methods
    std::vector<std::string> journal;    // traced: the object-model calls, UTF-8
    std::vector<std::string> hostCalls;  // traced: the calls on the host, UTF-8
};

// Calculates the attributes and validity of the items 1..2180 in id order, each on a new copy of
// the stored object; the item id is the context of its requests.
std::vector<ItemResult> calculateItems(ModelSession& session, bool trace);

// A JSON value; objects keep their members in insertion order.
class DumpValue {
public:
    enum class Type { Null, Bool, Integer, Number, String, Array, Object };

    DumpValue() = default;
    static DumpValue boolean(bool value);
    static DumpValue integer(long long value);
    static DumpValue number(double value);
    static DumpValue singleNumber(float value);   // written with float precision
    static DumpValue string(std::string utf8);
    static DumpValue array();
    static DumpValue object();

    Type type() const { return m_type; }
    // Appends a member to an object / an element to an array; answers it.
    DumpValue& add(std::string key, DumpValue value);
    DumpValue& push(DumpValue value);

    // Reading: a missing member answers null; a wrong type answers the empty value.
    const DumpValue* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const DumpValue& operator[](std::string_view key) const;
    const DumpValue& operator[](std::size_t index) const;
    std::size_t size() const;
    bool asBool() const { return m_bool; }
    long long asInteger() const { return m_integer; }
    double asNumber() const { return m_type == Type::Integer ? static_cast<double>(m_integer) : m_number; }
    const std::string& asString() const { return m_text; }
    const std::vector<DumpValue>& elements() const { return m_elements; }
    const std::vector<std::pair<std::string, DumpValue>>& members() const { return m_members; }
    // The number as JSON writes it.
    std::string numberText() const;

private:
    Type m_type = Type::Null;
    bool m_bool = false;
    bool m_single = false;
    long long m_integer = 0;
    double m_number = 0.0;
    std::string m_text;
    std::vector<DumpValue> m_elements;
    std::vector<std::pair<std::string, DumpValue>> m_members;
};

// The dump as one value: {"items": [...], "messages": [...], "build": {...}}.
DumpValue dumpTree(const std::vector<ItemResult>& items, const ReferenceHost& host, bool trace);

void writeJson(std::ostream& out, const DumpValue& value);
// For people: one block per item, then the messages and a summary of the build.
void writeText(std::ostream& out, const DumpValue& dump);

// "variable", "command", "menu", "method", "unit", "collection", "block", …
const char* kindName(enumDDObjectKind kind);

} // namespace host
