// The model build: every item's definition, kept in m_definitions, and a fresh object of its kind
// handed to the host's object store; then the command transactions and dependent item sets.
#include "AttributeCalculation.h"

#include <memory>

// Objects reach the store grouped by kind in this call order: blocks, variables, commands, menus,
// methods, collections, then units, each group in ascending id. The transaction and dependent item
// sets are put only after all item objects.
void CAttributeCalculation::buildModel()
{
    buildVariableLists();
    buildBlocks();
    buildConnections();
    buildItemArrays();
    buildArrays();
    buildRecords();
    buildVariables();
    buildCommands();
    buildMenus();
    buildMethods();
    buildCollections();
    buildRelations();
    buildResponseCodes();
    buildTransactions();
    buildDependentSets();
}

// Kinds this instrument has no items of.
void CAttributeCalculation::buildVariableLists() {}
void CAttributeCalculation::buildConnections() {}
void CAttributeCalculation::buildItemArrays() {}
void CAttributeCalculation::buildArrays() {}
void CAttributeCalculation::buildRecords() {}
void CAttributeCalculation::buildResponseCodes() {}
void CAttributeCalculation::buildEditDisplays() {}

// Each builder creates the items of its kind in ascending id, the order of the item table.
namespace {
using CreateFunction = void (CAttributeCalculation::*)(CStrPP, std::int32_t);

// Each call walks all kCount rows and keeps those of the requested kind, so every builder costs
// one full table scan whatever the number of its items. Rows come in ascending id, so items are
// created in that order.
void createEach(CAttributeCalculation& calc, enumDDObjectKind kind, CreateFunction create)
{
    for (const item::Row& row : item::kRows)
        if (row.kind == kind)
            (calc.*create)(CStrPP(row.name), row.id);
}
} // namespace

void CAttributeCalculation::buildBlocks() { createEach(*this, OBJ_BLOCK, &CAttributeCalculation::createBlock); }

// Variables cannot go through createEach, because their creation also takes the row's type code
// and class bits.
void CAttributeCalculation::buildVariables()
{
    for (const item::Row& row : item::kRows)
        if (row.kind == OBJ_VARIABLE)
            createVariable(CStrPP(row.name), row.id, row.typeCode, row.classBits);
}

void CAttributeCalculation::buildCommands() { createEach(*this, OBJ_COMMAND, &CAttributeCalculation::createCommand); }
void CAttributeCalculation::buildMenus() { createEach(*this, OBJ_MENU, &CAttributeCalculation::createMenu); }
void CAttributeCalculation::buildMethods() { createEach(*this, OBJ_METHOD, &CAttributeCalculation::createMethod); }

void CAttributeCalculation::buildCollections()
{
    createEach(*this, OBJ_COLLECTION, &CAttributeCalculation::createCollection);
}

// Refresh, unit and write-as-one relations; this instrument has unit relations only.
void CAttributeCalculation::buildRelations() { createEach(*this, OBJ_UNIT, &CAttributeCalculation::createUnit); }

void CAttributeCalculation::createItem(CStrPP name, std::int32_t id, enumDDObjectKind kind,
                                       enumDDVariableType typeCode, std::uint32_t classBits)
{
    // A repeated build replaces the earlier definition instead of losing it.
    delete m_definitions[id];
    // Nulling the slot before the new allocation keeps it from pointing at the deleted definition
    // if the allocation throws. On a first build the delete sees null and does nothing.
    m_definitions[id] = nullptr;
    // The id indexes the array directly, so it must lie in 1..kCount; ids taken from the item
    // table do.
    m_definitions[id] = new CDDDefinition(id, name, kind);

    // The object is owned here and destroyed when createItem returns, so a store that keeps it
    // must keep a copy.
    std::unique_ptr<CDDObject> object(ddCreateObject(*m_definitions[id]));
    if (kind == OBJ_VARIABLE) {
        auto* variable = static_cast<CDDVariable*>(object.get());
        variable->setTypeInfo(new CDDType(typeCode));
        // Bit n of classBits sets class flag n: classBits 5 (binary 101) turns flags 0 and 2 on
        // and every other flag below DD_CLASS_FLAG_COUNT off.
        for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag)
            variable->getClass()->putClassInfo(flag, (classBits >> flag) & 1u);
    }
    // Without an attached host the definition is still stored, but no object is handed out.
    if (m_host) {
        if (IObjectStore* store = m_host->getObjectStore())
            store->putObject(object.get());
    }
}

void CAttributeCalculation::createVariable(CStrPP name, std::int32_t id, enumDDVariableType typeCode,
                                           std::uint32_t classBits)
{
    createItem(std::move(name), id, OBJ_VARIABLE, typeCode, classBits);
}

// Every kind other than variable takes the default type TYPE_FLOAT and no class bits.
#define CREATE_FUNCTION(function, kind)                                   \
    void CAttributeCalculation::function(CStrPP name, std::int32_t id)    \
    {                                                                     \
        createItem(std::move(name), id, kind);                            \
    }
CREATE_FUNCTION(createCommand, OBJ_COMMAND)
CREATE_FUNCTION(createMenu, OBJ_MENU)
CREATE_FUNCTION(createEditDisplay, OBJ_EDIT_DISPLAY)
CREATE_FUNCTION(createMethod, OBJ_METHOD)
CREATE_FUNCTION(createRefresh, OBJ_REFRESH)
CREATE_FUNCTION(createUnit, OBJ_UNIT)
CREATE_FUNCTION(createWriteAsOne, OBJ_WRITE_AS_ONE)
CREATE_FUNCTION(createArray, OBJ_ARRAY)
CREATE_FUNCTION(createCollection, OBJ_COLLECTION)
CREATE_FUNCTION(createItemArray, OBJ_ITEM_ARRAY)
CREATE_FUNCTION(createConnection, OBJ_CONNECTION)
CREATE_FUNCTION(createBlock, OBJ_BLOCK)
CREATE_FUNCTION(createRecord, OBJ_RECORD)
CREATE_FUNCTION(createVariableList, OBJ_VARIABLE_LIST)
CREATE_FUNCTION(createResponseCodes, OBJ_RESPONSE_CODES)
#undef CREATE_FUNCTION
