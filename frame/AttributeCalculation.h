// The calculation object: the host's entry to the item model. It keeps the host interface, the
// callback table and the item definitions, routes attribute, validity and execute requests by
// item id, and owns one member function per item and role.
#pragma once

#include "ItemIds.h"
#include "ItemValues.h"
#include "PluginInterfaces.h"

#include <cstdint>

class CAttributeCalculation final : public IAttributeCalculation {
public:
    using AttributeCallback = CDDObject* (CAttributeCalculation::*)(Context, CDDObject*);

    CAttributeCalculation();
    ~CAttributeCalculation() override;
    CAttributeCalculation(const CAttributeCalculation&) = delete;
    CAttributeCalculation& operator=(const CAttributeCalculation&) = delete;

    void attachHost(IAttributeCalcHost* host) override;
    bool isReady() override;
    void detachHost() override;
    void buildModel() override;
    CDDObject* calculateAttributes01(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes02(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes03(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes04(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes05(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes06(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes07(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes08(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes09(Context context, CDDObject* obj) override;
    bool calculateMenuValidity(Context context, CDDObject* menu) override;
    CDDObject* calculateAttributes10(Context context, CDDObject* obj) override;
    bool calculateMethodValidity(Context context, CDDObject* method) override;
    int executeMethod(Context context, CDDObject* method, std::int32_t executeArgument,
                      bool suppressAbort) override;
    CDDObject* calculateAttributes11(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes12(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes13(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes14(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes15(Context context, CDDObject* obj) override;
    bool calculateVariableValidity(Context context, CDDObject* variable) override;
    CDDObject* calculateAttributes16(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes17(Context context, CDDObject* obj) override;
    CDDObject* calculateAttributes18(Context context, CDDObject* obj) override;

    // Read access for the frame's users and tests.
    IAttributeCalcHost* host() const { return m_host; }
    AttributeCallback callback(std::int32_t id) const;
    const CDDDefinition* definition(std::int32_t id) const;
    // The definition of an item, or null with the line "no definition for item <id>" in the host's
    // log.
    const CDDDefinition* requireDefinition(std::int32_t id) const;

    // The current value of a variable, fetched anew from the host's store and kept by `keeper`.
    // Null, with one line in the host's log, when the host or its store gives no value.
    const CDDCommonVariant* readItemValue(CObjectKeeper& keeper, Context context, std::int32_t id) const;
    // The current value of the variable that a collection's member stands for.
    const CDDCommonVariant* readMemberValue(CObjectKeeper& keeper, Context context,
                                            std::int32_t collection, const char* member) const;
    // The object that a member of a collection stands for: the collection and then its member
    // fetched from the store and kept by `keeper`. Null, with one line in the host's log, when the
    // store gives neither.
    CDDObject* readMemberObject(CObjectKeeper& keeper, Context context, const CDDDefinition* collection,
                                const char* member) const;
    // The store, or null with one line in the host's log; `what` names the missing object.
    IObjectStore* objectStore() const;
    // Writes ":   0,  0 : no <what> for object <name>" to the host's log.
    void reportMissing(const char* what, const CDDDefinition* item) const;
    // Writes one line to the host's message log, when there is a host and a log.
    void logMessage(const CStrPP& text) const;

    // Clear the ten class flags a callback sets itself, and the handling, before it sets its own.
    static void resetVariableClasses(CDDVariableClass* classes);
    static void resetMethodClasses(CDDMethodClass* classes);
    static void resetVariableHandling(CDDVariable* variable);

    // One attribute callback per item; validity functions per variable, menu and method; the
    // execute wrapper and body of each method. They are declared through their function types:
    // every file that includes this header parses them in half the time their parameter lists
    // would take.
    using CallbackFunction = CDDObject*(Context, CDDObject*);
    using ValidityFunction = bool(Context, CDDObject*);
    using ExecuteFunction = int(Context, CDDObject*, std::int32_t, bool);
    using RunFunction = int(Context, CDDObject*, std::int32_t, bool, IAttributeCalcHost*);
#define DD_VARIABLE(id, name, typeCode, classBits) \
    CallbackFunction calc_##name;                  \
    ValidityFunction validity_##name;
#define DD_COMMAND(id, name) CallbackFunction calc_##name;
#define DD_MENU(id, name)         \
    CallbackFunction calc_##name; \
    ValidityFunction validity_##name;
#define DD_METHOD(id, name)              \
    CallbackFunction calc_##name;        \
    ValidityFunction validity_##name;    \
    ExecuteFunction execute_##name;      \
    RunFunction run_##name;
#define DD_COLLECTION(id, name) CallbackFunction calc_##name;
#define DD_UNIT(id, name) CallbackFunction calc_##name;
#define DD_BLOCK(id, name) CallbackFunction calc_##name;
#include "items.def"

private:
    // The model build: one builder per item kind, one creation function per object kind.
    void buildVariableLists();
    void buildBlocks();
    void buildConnections();
    void buildItemArrays();
    void buildArrays();
    void buildRecords();
    void buildVariables();
    void buildCommands();
    void buildMenus();
    void buildMethods();
    void buildCollections();
    void buildRelations();
    void buildResponseCodes();
    void buildEditDisplays();
    void buildTransactions();
    void buildTransactionsPart2();
    void buildTransactionsPart3();
    void buildTransactionsPart4();
    void buildTransactionsPart5();
    void buildTransactionsPart6();
    void buildTransactionsPart7();
    // Hands the request and reply item sets of the transaction rows [first, last) to the store.
    void putTransactions(std::size_t first, std::size_t last);
    void buildDependentSets();

    void createVariable(CStrPP name, std::int32_t id, enumDDVariableType typeCode,
                        std::uint32_t classBits);
    void createCommand(CStrPP name, std::int32_t id);
    void createMenu(CStrPP name, std::int32_t id);
    void createEditDisplay(CStrPP name, std::int32_t id);
    void createMethod(CStrPP name, std::int32_t id);
    void createRefresh(CStrPP name, std::int32_t id);
    void createUnit(CStrPP name, std::int32_t id);
    void createWriteAsOne(CStrPP name, std::int32_t id);
    void createArray(CStrPP name, std::int32_t id);
    void createCollection(CStrPP name, std::int32_t id);
    void createItemArray(CStrPP name, std::int32_t id);
    void createConnection(CStrPP name, std::int32_t id);
    void createBlock(CStrPP name, std::int32_t id);
    void createRecord(CStrPP name, std::int32_t id);
    void createVariableList(CStrPP name, std::int32_t id);
    void createResponseCodes(CStrPP name, std::int32_t id);
    // Stores the definition of a new item and hands the store a fresh object of its kind.
    void createItem(CStrPP name, std::int32_t id, enumDDObjectKind kind,
                    enumDDVariableType typeCode = TYPE_FLOAT, std::uint32_t classBits = 0);

    void initCallbacks();
    void onInitialized();
    CDDObject* dispatchAttributes(Context context, CDDObject* obj);
    bool dispatchValidity(Context context, CDDObject* obj, enumDDObjectKind kind, const char* what);
    bool rejectValidity(CDDObject* obj, const char* what) const;
    int rejectExecute() const;

    IAttributeCalcHost* m_host = nullptr;
    AttributeCallback m_callbacks[item::kCount + 1];
    CDDDefinition* m_definitions[item::kCount + 1];
};
