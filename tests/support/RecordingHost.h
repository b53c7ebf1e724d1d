// A host for tests: records every host call into the attached call journal (so that host calls and
// object-model calls interleave in one order), keeps copies of what the build hands it, answers
// current values from a table, and can answer null throughout.
#pragma once

#include "HostInterfaces.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Each host call is recorded through record() into the journal attached at that moment, and the
// store methods answer from the public tables below, which tests fill before a run and read
// afterwards.
class RecordingHost : public IAttributeCalcHost, public IObjectStore, public IMessageLog {
public:
    // One entry per putRequestItems or putReplyItems call: the command's name and the names of the
    // set's definitions, in the set's order.
    struct SetPut {
        std::string command;
        std::vector<std::string> items;
    };
    struct DependentsPut {
        // A raw pointer to the caller's definition, so it is only usable while that definition
        // lives.
        const CDDDefinition* variable;   // the very object passed
        std::vector<std::string> items;
    };

    // putObject stores clones, so these outlive and stay apart from the objects the caller passed.
    std::vector<std::unique_ptr<CDDObject>> objects;   // copies, in put order
    std::vector<SetPut> requests, replies;
    std::vector<DependentsPut> dependents;
    std::vector<std::string> messages;
    // Keyed by definition name; getCurrentValue answers a new copy of the entry, or a
    // default-constructed variant when the name is absent.
    std::map<std::string, CDDCommonVariant> values;
    // Collections the store answers: name -> members (member name, shown item, description).
    struct Member {
        std::string name;
        CDDDefinition item;
        std::string description;
    };
    std::map<std::string, std::vector<Member>> collections;
    // Makes getBlock, getCollection, getMemberObject and getCurrentValue answer null; those calls
    // are still recorded first.
    bool answerNull = false;
    // Counts getObjectStore calls only, so a test can check that a callback never reached the
    // store.
    int storeCalls = 0;

    CMethodEnvironment* createMethodEnvironment(Context) override
    {
        // Always answers null here; a subclass that needs environments overrides this.
        record("IAttributeCalcHost::createMethodEnvironment");
        return nullptr;
    }
    IObjectStore* getObjectStore() override
    {
        ++storeCalls;
        record("IAttributeCalcHost::getObjectStore");
        return this;
    }
    IMessageLog* getMessageLog() override
    {
        record("IAttributeCalcHost::getMessageLog");
        return this;
    }
    // Messages are kept but not journaled.
    void putMessage(const CStrPP& text) override { messages.push_back(text.str()); }

    bool putObject(CDDObject* object) override
    {
        // Recorded before cloning, so the journal shows the put even if clone() throws.
        record("IObjectStore::putObject", object->getcDefinition()->name());
        objects.emplace_back(object->clone());
        return true;
    }
    bool putRequestItems(const CDDTransactionRef& ref, const CDDDefinitionSet& set) override
    {
        record("IObjectStore::putRequestItems", ref.command().name());
        requests.push_back({ref.command().name(), names(set)});
        return true;
    }
    bool putReplyItems(const CDDTransactionRef& ref, const CDDDefinitionSet& set) override
    {
        record("IObjectStore::putReplyItems", ref.command().name());
        replies.push_back({ref.command().name(), names(set)});
        return true;
    }
    bool putDependents(const CDDDefinition& variable, const CDDDefinitionSet& set) override
    {
        record("IObjectStore::putDependents", variable.name());
        dependents.push_back({&variable, names(set)});
        return true;
    }
    CDDBlock* getBlock(Context, const CDDDefinition* def) override
    {
        record("IObjectStore::getBlock", def->name());
        // Each call allocates a new block of the standard kind.
        return answerNull ? nullptr : new CDDBlock(*def, BLOCK_KIND_STANDARD);
    }
    CDDCollection* getCollection(Context, const CDDDefinition* def) override
    {
        record("IObjectStore::getCollection", def->name());
        auto it = collections.find(def->name());
        if (answerNull || it == collections.end())
            return nullptr;
        // The host's own work stays out of the journal.
        DDJournal* journal = ddAttachJournal(nullptr);
        auto* collection = new CDDCollection(*def);
        collection->setMemberSet(new CDDMemberSet);
        for (const auto& m : it->second) {
            CDDMember member{CStrPP(m.name.c_str())};
            member.putDefinition(m.item);
            member.putDescription(CStrPP(m.description.c_str()));
            // Every member gets an empty help; the description comes from the table.
            member.putHelp(CStrPP(""));
            collection->getMemberSet()->Add(member);
        }
        ddAttachJournal(journal);
        return collection;
    }
    CDDObject* getMemberObject(Context, CDDCollection* collection, CStrPP member) override
    {
        record("IObjectStore::getMemberObject", member.str());
        // A null collection or one without a member set answers null rather than dereferencing.
        CDDMember* found = collection && collection->getMemberSet() ? collection->getMemberSet()->getItem(member)
                                                                    : nullptr;
        // A found member yields a fresh object built from its definition.
        return found && !answerNull ? ddCreateObject(*found->definition()) : nullptr;
    }
    CDDCommonVariant* getCurrentValue(Context, const CDDDefinition* def) override
    {
        record("IObjectStore::getCurrentValue", def->name());
        if (answerNull)
            return nullptr;
        auto it = values.find(def->name());
        return it == values.end() ? new CDDCommonVariant : new CDDCommonVariant(it->second);
    }

private:
    static std::vector<std::string> names(const CDDDefinitionSet& set)
    {
        std::vector<std::string> out;
        for (const auto& def : set.items())
            out.push_back(def.name());
        return out;
    }
    void record(const char* call, std::string args = {})
    {
        // Without an attached journal, recording does nothing.
        if (DDJournal* j = ddJournal())
            j->record(this, call, std::move(args));
    }
};

// Attaches a journal for the lifetime of a test scope.
class JournalScope {
public:
    // journal is declared before m_previous, so it is constructed before its address is attached;
    // the destructor puts the replaced journal back, so scopes nest.
    JournalScope() : m_previous(ddAttachJournal(&journal)) {}
    ~JournalScope() { ddAttachJournal(m_previous); }
    DDJournal journal;

private:
    DDJournal* m_previous;
};
