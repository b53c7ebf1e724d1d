/*
 * Fills the attributes of commands, menus, methods, collections, unit relations and blocks on
 * objects the calculation hands in. Each Steps class casts the CDDObject to its own kind, is
 * filled by a series of calls, and ends with done() or attributes(), which marks the attributes
 * available and returns that same object. Identifiers are resolved through definitionOf, and an
 * identifier without a definition is mostly skipped without a trace. MenuSteps can hold back its
 * access until now, until items() or until done().
 */
#include "Steps.h"

#include <memory>

// ---- commands ----

CommandSteps::CommandSteps(CAttributeCalculation& calc, Context context, CDDObject* obj)
    : ItemSteps(calc, context), m_obj(static_cast<CDDCommand*>(obj))
{
}

// Looks up the block's definition and fetches the block from the object store. With no definition
// or no store the command keeps no block and nothing is reported. A block missing from the store
// is reported with its definition.
void CommandSteps::block(std::int32_t blockId)
{
    const CDDDefinition* def = definitionOf(blockId);
    IObjectStore* store = def ? m_calc.objectStore() : nullptr;
    if (!store)
        return;
    const CDDBlock* found = m_keeper.keep(store->getBlock(m_context, def));
    if (!found) {
        m_calc.reportMissing("block", def);
        return;
    }
    m_obj->putBlock(*found);
}

// Slot and relative index are put on the command as newly allocated CDDSlot and CDDIndex objects.
void CommandSteps::slot(std::int32_t slot) { m_obj->setSlot(new CDDSlot(slot)); }

void CommandSteps::index(std::int32_t relativeIndex) { m_obj->setIndex(new CDDIndex(relativeIndex)); }

// The initializer_list overloads forward to the span overloads, which both go through
// transaction().
void CommandSteps::read(std::initializer_list<DataItem> items) { read(std::span(items.begin(), items.size())); }

void CommandSteps::write(std::initializer_list<DataItem> items) { write(std::span(items.begin(), items.size())); }

void CommandSteps::read(std::span<const DataItem> items) { transaction(OPERATION_READ, items); }

void CommandSteps::write(std::span<const DataItem> items) { transaction(OPERATION_WRITE, items); }

// Sets the operation, replaces the transaction set and inserts one transaction numbered 0. Only
// one list gets the data items: read({a, b}) leaves the request empty and puts a and b in the
// reply, while write({a, b}) fills the request and leaves the reply empty.
void CommandSteps::transaction(enumDDCommandOperationType operation, std::span<const DataItem> items)
{
    m_obj->putOperation(operation);
    m_obj->setTransactionSet(new CDDTransactionSet);
    auto transaction = std::make_unique<CDDTransaction>(0);
    // A read attaches both lists before its first data item; a write attaches the empty reply
    // after its last.
    transaction->setRequest(new CDDDataItemList);
    if (operation == OPERATION_WRITE)
        for (const DataItem& item : items)
            addDataItem(transaction->getRequest(), item);
    transaction->setReply(new CDDDataItemList);
    if (operation == OPERATION_READ)
        for (const DataItem& item : items)
            addDataItem(transaction->getReply(), item);
    m_obj->getTransactionSet()->Insert(*transaction);
}

// A constant item carries its value. A reference item carries its definition and mask. A reference
// without a definition is dropped, which makes the list shorter than the items passed in.
void CommandSteps::addDataItem(CDDDataItemList* list, const DataItem& item)
{
    auto data = std::make_unique<CDDDataItem>();
    if (item.isConstant) {
        data->putKind(DATAITEM_CONSTANT);
        data->putConstantValue(CDDCommonVariant(item.constant));
    } else {
        const CDDDefinition* def = definitionOf(item.item);
        if (!def)
            return;
        data->putKind(DATAITEM_REFERENCE);
        data->getReference()->putDefinition(*def);
        data->putMask(item.mask);
    }
    list->Add(*data, -1, -1);
}

CDDObject* CommandSteps::done()
{
    m_obj->putAttributesAvailable(true);
    return m_obj;
}

// ---- menus ----

MenuSteps::MenuSteps(CAttributeCalculation& calc, Context context, CDDObject* obj)
    : ItemSteps(calc, context), m_obj(static_cast<CDDMenu*>(obj))
{
}

// Puts the access on the menu at once, unlike the overload with AccessAt.
void MenuSteps::access(enumDDAccessType access) { m_obj->putAccess(access); }

// Stores the access together with the point at which it is due. It is applied at once only for
// AccessAt::Now; otherwise items() applies it for BeforeItems and done() for AfterItems.
void MenuSteps::access(enumDDAccessType access, AccessAt at)
{
    m_access = access;
    m_accessAt = at;
    accessDue(AccessAt::Now);
}

// Writes the pending access only when the given point matches, then clears the point so the access
// is written once. If access(x, BeforeItems) is set but items() is never called, x is never
// written.
void MenuSteps::accessDue(AccessAt at)
{
    if (m_accessAt != at)
        return;
    m_accessAt.reset();
    m_obj->putAccess(m_access);
}

// The label is set empty first and then to the text, the same two-step order that help() uses.
void MenuSteps::label(const char* text)
{
    emptyLabel();
    labelText(text);
}

void MenuSteps::emptyLabel() { m_obj->putLabel(CStrPP("")); }

void MenuSteps::labelText(const char* text) { m_obj->putLabel(CStrPP(text)); }

void MenuSteps::labelFromValue(std::int32_t variable)
{
    emptyLabel();
    // Without a value the label stays empty.
    if (const CDDCommonVariant* current = value(variable).get())
        m_obj->putLabel(current->getString());
}

void MenuSteps::help(const char* text)
{
    m_obj->putHelp(CStrPP(""));
    m_obj->putHelp(CStrPP(text));
}

// Collects the definitions of the listed methods, skipping any without one, and hands the released
// list to the CDDMenu setter passed as a member pointer.
void MenuSteps::setActions(void (CDDMenu::*set)(CDDDefinitionList*), std::initializer_list<std::int32_t> methods)
{
    auto list = std::make_unique<CDDDefinitionList>();
    for (std::int32_t method : methods)
        if (const CDDDefinition* def = definitionOf(method))
            list->Add(*def, -1, -1);
    (m_obj->*set)(list.release());
}

void MenuSteps::preReadActions(std::initializer_list<std::int32_t> m) { setActions(&CDDMenu::setPreReadActions, m); }
void MenuSteps::postReadActions(std::initializer_list<std::int32_t> m) { setActions(&CDDMenu::setPostReadActions, m); }
void MenuSteps::preWriteActions(std::initializer_list<std::int32_t> m) { setActions(&CDDMenu::setPreWriteActions, m); }
void MenuSteps::postWriteActions(std::initializer_list<std::int32_t> m) { setActions(&CDDMenu::setPostWriteActions, m); }

// Must run before entry(), entries() or memberEntry(): add() drops any entry while the menu has no
// item list.
void MenuSteps::items()
{
    accessDue(AccessAt::BeforeItems);
    m_obj->setMenuItems(new CDDMenuItemList);
}

// A qualification other than NoQualification is cast to the library's qualification type and set
// on the entry before it is added.
void MenuSteps::add(CDDMenuItem& entry, Qualification qualification)
{
    if (qualification != NoQualification)
        entry.putQualification(static_cast<enumDDMenuItemQualificationType>(qualification), true);
    if (CDDMenuItemList* list = m_obj->getMenuItems())
        list->Add(entry, -1, -1);
}

void MenuSteps::entry(std::int32_t id, Qualification qualification)
{
    const CDDDefinition* def = definitionOf(id);
    if (!def)
        return;
    CDDMenuItem entry(*def);
    add(entry, qualification);
}

void MenuSteps::entries(std::initializer_list<std::int32_t> ids)
{
    for (std::int32_t id : ids)
        entry(id);
}

// The member's own object, read through the calculation, supplies the entry's definition. A second
// collection from the store supplies the description and help. A missing object or store ends the
// call silently, and only a missing member is reported, as "member " followed by its name.
void MenuSteps::memberEntry(std::int32_t collection, const char* member, Qualification qualification)
{
    auto entry = std::make_unique<CDDMenuItem>();
    const CDDDefinition* def = definitionOf(collection);
    CDDObject* shown = def ? m_calc.readMemberObject(m_keeper, m_context, def, member) : nullptr;
    if (!shown)
        return;
    entry->putDefinition(*shown->getDefinition());
    // A second copy of the collection serves the member's texts and goes at once.
    IObjectStore* store = m_calc.objectStore();
    if (!store)
        return;
    std::unique_ptr<CDDCollection> second(store->getCollection(m_context, def));
    CDDMemberSet* members = second ? second->getMemberSet() : nullptr;
    const CDDMember* found = members ? members->getItem(CStrPP(member)) : nullptr;
    if (!found) {
        m_calc.reportMissing((std::string("member ") + member).c_str(), def);
        return;
    }
    entry->putDescription(found->getDescription());
    entry->putHelp(found->getHelp());
    // The second collection is released before add(), once its texts are on the entry.
    second.reset();
    add(*entry, qualification);
}

// Applies an access deferred to AfterItems before the attributes are marked available.
CDDObject* MenuSteps::done()
{
    accessDue(AccessAt::AfterItems);
    m_obj->putAttributesAvailable(true);
    return m_obj;
}

// Builds a MenuSteps with the given form, lets body fill it and finishes with done(), so an access
// deferred to AfterItems still takes effect.
CDDObject* twinMenu(CAttributeCalculation& calc, Context context, CDDObject* obj, MenuForm form, MenuBody body)
{
    MenuSteps m(calc, context, obj, form);
    body(m);
    return m.done();
}

// ---- methods ----

MethodSteps::MethodSteps(CAttributeCalculation& calc, Context context, CDDObject* obj)
    : ItemSteps(calc, context), m_obj(static_cast<CDDMethod*>(obj))
{
}

// Sets the label, clears the method classes and sets just classFlag, then sets the access.
// Validity is computed by the calculation from this object after those attributes are set.
CDDObject* MethodSteps::attributes(const char* label, int classFlag, enumDDAccessType access)
{
    m_obj->putLabel(CStrPP(label));
    CAttributeCalculation::resetMethodClasses(m_obj->getClass());
    m_obj->getClass()->putClassInfo(classFlag, true);
    m_obj->putAccess(access);
    m_obj->putValidity(m_calc.calculateMethodValidity(m_context, m_obj));
    m_obj->putAttributesAvailable(true);
    return m_obj;
}

// ---- collections ----

CollectionSteps::CollectionSteps(CAttributeCalculation& calc, Context context, CDDObject* obj)
    : ItemSteps(calc, context), m_obj(static_cast<CDDCollection*>(obj))
{
}

// Builds a whole collection: an empty label, a fresh member set, then one member per entry;
// entries without a definition are skipped by member().
CDDObject* CollectionSteps::collection(std::span<const CollectionMember> members)
{
    emptyLabel();
    this->members();
    for (const CollectionMember& m : members)
        member(m.name, m.variable, m.description);
    return done();
}

void CollectionSteps::emptyLabel() { m_obj->putLabel(CStrPP("")); }

void CollectionSteps::members() { m_obj->setMemberSet(new CDDMemberSet); }

// A member gets its name, definition and description and an empty help. It is added only while a
// member set exists, so members() must come first.
void CollectionSteps::member(const char* name, std::int32_t variable, const char* description)
{
    const CDDDefinition* def = definitionOf(variable);
    if (!def)
        return;
    CDDMember member{CStrPP(name)};
    member.putDefinition(*def);
    member.putDescription(CStrPP(description));
    member.putHelp(CStrPP(""));
    if (CDDMemberSet* set = m_obj->getMemberSet())
        set->Add(member);
}

CDDObject* CollectionSteps::done()
{
    m_obj->putAttributesAvailable(true);
    return m_obj;
}

// ---- unit relations and blocks ----

UnitSteps::UnitSteps(CAttributeCalculation& calc, Context context, CDDObject* obj)
    : ItemSteps(calc, context), m_obj(static_cast<CDDUnit*>(obj))
{
}

void UnitSteps::unit(std::int32_t variable)
{
    if (const CDDDefinition* def = definitionOf(variable))
        m_obj->putUnit(*def);
}

// Replaces the reread set with the definitions of the listed variables, leaving out any identifier
// without one.
void UnitSteps::reread(std::initializer_list<std::int32_t> variables)
{
    m_obj->setReread(new CDDVariableDefinitionSet);
    for (std::int32_t variable : variables)
        if (const CDDDefinition* def = definitionOf(variable))
            m_obj->getReread()->Insert(*def);
}

CDDObject* UnitSteps::done()
{
    m_obj->putAttributesAvailable(true);
    return m_obj;
}

BlockSteps::BlockSteps(CAttributeCalculation& calc, Context context, CDDObject* obj)
    : ItemSteps(calc, context), m_obj(static_cast<CDDBlock*>(obj))
{
}

// Every block built here is of the standard kind, with the given type and number.
void BlockSteps::block(enumDDBlockType type, std::int32_t number)
{
    m_obj->putType(type);
    m_obj->putNumber(number);
    m_obj->putBlockKind(BLOCK_KIND_STANDARD);
}

CDDObject* BlockSteps::done()
{
    m_obj->putAttributesAvailable(true);
    return m_obj;
}
