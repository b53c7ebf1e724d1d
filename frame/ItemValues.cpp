/*
 * Reads the operands of conditions from the host's object store: an item's current value, or the
 * value of a named member of a collection. Every object the store returns is handed to the
 * caller's keeper, which deletes it later. Each failed step stops the read with a null result,
 * which ItemValue treats as an absent value, and most failures log a message that names the item.
 */
#include "AttributeCalculation.h"

#include "StringOperators.h"

#include <string>

namespace {
const char* const kGenericName = "<unknown>";
}

void CAttributeCalculation::reportMissing(const char* what, const CDDDefinition* item) const
{
    // Without an item, the message names "<unknown>" in its place.
    const CStrPP name(item ? item->getName() : CStrPP(kGenericName));
    logMessage(":   0,  0 : no " + CStrPP(what) + " for object " + name);
}

IObjectStore* CAttributeCalculation::objectStore() const
{
    // No host gives null without a message; only a host that returns no store is logged.
    if (!m_host)
        return nullptr;
    IObjectStore* store = m_host->getObjectStore();
    if (!store)
        logMessage(CStrPP(":   0,  0 : no object store"));
    return store;
}

const CDDCommonVariant* CAttributeCalculation::readItemValue(CObjectKeeper& keeper, Context context,
                                                             std::int32_t id) const
{
    const CDDDefinition* def = definition(id);
    // An id with no definition never asks the store and logs nothing.
    IObjectStore* store = def ? objectStore() : nullptr;
    if (!store)
        return nullptr;
    // The result is kept even when it is null, and keeping null deletes nothing.
    const CDDCommonVariant* value = keeper.keep(store->getCurrentValue(context, def));
    if (!value)
        reportMissing("current value", def);
    return value;
}

CDDObject* CAttributeCalculation::readMemberObject(CObjectKeeper& keeper, Context context,
                                                  const CDDDefinition* collection, const char* member) const
{
    IObjectStore* store = objectStore();
    if (!store)
        return nullptr;
    CDDCollection* found = keeper.keep(store->getCollection(context, collection));
    if (!found) {
        reportMissing("collection", collection);
        return nullptr;
    }
    // The store is asked for again before the member lookup, and a null store here ends the read
    // without a message.
    store = objectStore();
    if (!store)
        return nullptr;
    CDDObject* object = keeper.keep(store->getMemberObject(context, found, CStrPP(member)));
    // The message names the collection, not the member, as in "no member X for object" followed by
    // the collection's name.
    if (!object)
        reportMissing((std::string("member ") + member).c_str(), collection);
    return object;
}

const CDDCommonVariant* CAttributeCalculation::readMemberValue(CObjectKeeper& keeper, Context context,
                                                               std::int32_t collection,
                                                               const char* member) const
{
    const CDDDefinition* def = definition(collection);
    CDDObject* object = def ? readMemberObject(keeper, context, def, member) : nullptr;
    if (!object)
        return nullptr;
    IObjectStore* store = objectStore();
    if (!store)
        return nullptr;
    // The value is read through the member object's definition, so a missing value is logged under
    // the member's name, not the collection's.
    const CDDCommonVariant* value = keeper.keep(store->getCurrentValue(context, object->getDefinition()));
    if (!value)
        reportMissing("current value", object->getDefinition());
    return value;
}
