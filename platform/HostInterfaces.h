// The host's interfaces that the plug-in calls. The host implements them; the plug-in never
// creates, copies or deletes them, except the method environment, which a method run deletes.
#pragma once

#include "DDObjectModel.h"

class CMethodEnvironment;

class IMessageLog {
public:
    virtual void putMessage(const CStrPP& text) = 0;

protected:
    ~IMessageLog() = default;
};

class IObjectStore {
public:
    // During the model build. The store keeps copies: the caller deletes its arguments afterwards.
    virtual bool putObject(CDDObject* object) = 0;
    virtual bool putRequestItems(const CDDTransactionRef& ref, const CDDDefinitionSet& items) = 0;
    virtual bool putReplyItems(const CDDTransactionRef& ref, const CDDDefinitionSet& items) = 0;
    virtual bool putDependents(const CDDDefinition& variable, const CDDDefinitionSet& items) = 0;

    // During calculations. Each result is a new object that the caller owns; a store may answer
    // null when it has no such object.
    virtual CDDBlock* getBlock(Context context, const CDDDefinition* block) = 0;
    virtual CDDCollection* getCollection(Context context, const CDDDefinition* collection) = 0;
    virtual CDDObject* getMemberObject(Context context, CDDCollection* collection, CStrPP member) = 0;
    virtual CDDCommonVariant* getCurrentValue(Context context, const CDDDefinition* variable) = 0;

protected:
    ~IObjectStore() = default;
};

class IAttributeCalcHost {
public:
    // A new environment for one method run; the run deletes it.
    virtual CMethodEnvironment* createMethodEnvironment(Context context) = 0;
    virtual IObjectStore* getObjectStore() = 0;
    virtual IMessageLog* getMessageLog() = 0;

protected:
    ~IAttributeCalcHost() = default;
};

// The host's services for one run of one method, in their fixed order. Names are EDD item names;
// the ids argument is a zero-terminated list of variable ids (the plug-in always passes null).
class CMethodEnvironment {
public:
    virtual ~CMethodEnvironment() = default;
    virtual void beginMethod(Context context, IAttributeCalcHost* host, const CDDDefinition* method,
                             std::int32_t executeArgument) = 0;
    // Takes the collection over.
    virtual void putLocalVariables(CVBCollection* locals) = 0;
    virtual int getMethodStatus() = 0;
    virtual void putMethodStatus(int status) = 0;
    virtual bool isAbortPending() = 0;
    virtual void abortWithMessage(const CStrPP& text) = 0;
    virtual void abortOnError(int code) = 0;
    virtual int acknowledge(const CStrPP& text, const std::int32_t* ids) = 0;
    virtual bool addAbortMethod(const CStrPP& method) = 0;
    virtual void delayFor(std::int32_t count, const CStrPP& text, const std::int32_t* ids) = 0;
    virtual bool putFloatValue(const CStrPP& variable, float value) = 0;
    virtual float getFloatValue(const CStrPP& variable) = 0;
    virtual int getDeviceVariableValue(const CStrPP& prompt, const std::int32_t* ids,
                                       const CStrPP& variable) = 0;
    virtual bool putIntValue(const CStrPP& variable, int value) = 0;
    virtual std::int32_t getActionIntValue() = 0;
    virtual std::int32_t putActionIntValue(int value) = 0;
    virtual std::int32_t getIntValue(const CStrPP& variable) = 0;
    virtual bool putLongValue(const CStrPP& variable, std::int32_t value) = 0;
    virtual std::int32_t getActionLongValue() = 0;
    virtual std::int32_t getLongValue(const CStrPP& variable) = 0;
    virtual void abortMethod() = 0;
    virtual void saveValues() = 0;
    virtual std::int32_t getVariableId(const CStrPP& variable) = 0;
    virtual int readCommand(const CStrPP& command) = 0;
    virtual int writeCommand(const CStrPP& command) = 0;
};
