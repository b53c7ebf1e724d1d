// The reference host: object store, dataset of current values, message log and factory of
// scripted method environments, in one object that the plug-in is attached to.
#pragma once

#include "HostInterfaces.h"
#include "MethodEnvironment.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class IAttributeCalculation;

namespace host {

// A value given on the command line: an integer literal gives an int, a number with '.' or an
// exponent a double, anything else the text itself, byte for byte. Throws std::invalid_argument
// for a number out of range.
CDDCommonVariant parseValue(std::string_view text);
// "NAME=VALUE"; throws std::invalid_argument without '=' or with an empty name.
std::pair<std::string, CDDCommonVariant> parseAssignment(std::string_view text);

class ReferenceHost final : public IAttributeCalcHost, public IObjectStore, public IMessageLog {
public:
    // The request and reply sets of one command as the build handed them over.
    struct TransactionSets {
        std::string command;   // name of the transaction reference's command
        int number = 0;        // the reference's transaction number
        std::optional<CDDDefinitionSet> request;
        std::optional<CDDDefinitionSet> reply;
    };
    struct DependentSet {
        CDDDefinition variable;
        CDDDefinitionSet items;
    };

    ReferenceHost();
    ~ReferenceHost();
    ReferenceHost(const ReferenceHost&) = delete;
    ReferenceHost& operator=(const ReferenceHost&) = delete;

    // The calculation object that computes the attributes of what the store hands out; null
    // hands out objects as stored and gives no default values.
    void setCalculation(IAttributeCalculation* calculation) { m_calculation = calculation; }

    // IAttributeCalcHost
    CMethodEnvironment* createMethodEnvironment(Context context) override;
    IObjectStore* getObjectStore() override;
    IMessageLog* getMessageLog() override;

    // IObjectStore
    bool putObject(CDDObject* object) override;
    bool putRequestItems(const CDDTransactionRef& ref, const CDDDefinitionSet& items) override;
    bool putReplyItems(const CDDTransactionRef& ref, const CDDDefinitionSet& items) override;
    bool putDependents(const CDDDefinition& variable, const CDDDefinitionSet& items) override;
    // A new copy of the stored block or collection with its attributes calculated; null when the
    // store has no such object.
    CDDBlock* getBlock(Context context, const CDDDefinition* block) override;
    CDDCollection* getCollection(Context context, const CDDDefinition* collection) override;
    // A new copy of the stored object that the named member of the collection refers to.
    CDDObject* getMemberObject(Context context, CDDCollection* collection, CStrPP member) override;
    // A new variant: the dataset's value of the variable, else its default value as its own
    // attribute callback gives it, else empty.
    CDDCommonVariant* getCurrentValue(Context context, const CDDDefinition* variable) override;

    // IMessageLog
    void putMessage(const CStrPP& text) override;

    // What the build handed over, in call order.
    const std::vector<std::unique_ptr<CDDObject>>& objects() const { return m_objects; }
    const CDDObject* object(std::int32_t id) const;
    const CDDObject* objectNamed(const std::string& name) const;
    const std::vector<TransactionSets>& transactions() const { return m_transactions; }
    const std::vector<DependentSet>& dependents() const { return m_dependents; }
    // The message log, texts as the plug-in wrote them.
    const std::vector<std::string>& messages() const { return m_messages; }

    // Current values by item name, shared with the method environments.
    Dataset& dataset() { return *m_dataset; }
    void setValue(const std::string& name, const CDDCommonVariant& value);
    // The script and record of method runs, shared with the method environments.
    MethodScript& methodScript() { return *m_script; }

    // Makes getBlock, getCollection, getMemberObject, getCurrentValue and
    // createMethodEnvironment answer null.
    void setNullResults(bool on) { m_nullResults = on; }

    // The trace of the plug-in's calls on the host ("getObjectStore()",
    // "getCurrentValue(phys_measid) -> int:1", …), UTF-8; recorded while on. Calls made during the
    // host's own nested calculations (default values, blocks, collections) are not traced.
    void setTrace(bool on) { m_trace = on; }
    std::vector<std::string> takeHostCalls();

private:
    class Quiet;
    class Computing;

    void trace(std::string call);
    template <class T>
    std::unique_ptr<T> calculatedCopy(Context context, const CDDDefinition* def);
    CDDCommonVariant currentValue(Context context, const CDDDefinition& variable);
    TransactionSets& transactionFor(const CDDTransactionRef& ref, bool request);

    IAttributeCalculation* m_calculation = nullptr;
    std::vector<std::unique_ptr<CDDObject>> m_objects;
    std::unordered_map<std::int32_t, const CDDObject*> m_byId;
    std::map<std::string, const CDDObject*> m_byName;
    std::vector<TransactionSets> m_transactions;
    std::vector<DependentSet> m_dependents;
    std::vector<std::string> m_messages;
    std::shared_ptr<Dataset> m_dataset;
    std::shared_ptr<MethodScript> m_script;
    std::set<std::int32_t> m_computing;   // items whose attributes the host is calculating
    bool m_nullResults = false;
    bool m_trace = false;
    std::vector<std::string> m_hostCalls;
};

} // namespace host
