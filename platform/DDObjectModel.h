// The classes of the item model. Ownership rules, the same for every class:
//  - set… takes over a heap object (the receiver deletes it, and any earlier one it replaces);
//  - put… copies its argument;
//  - Add and Insert copy the element; the caller deletes its own;
//  - get… returns a borrowed pointer to a part of the object (or a value).
// Every class can be copied and cloned; a copy owns copies of everything its source owns.
// Read accessors without a put/get/set prefix exist for hosts and tests to read attributes back;
// an attribute that was never put is an empty optional.
#pragma once

#include "StrPP.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Identity of an item as id, name and kind. It is held by value wherever one object refers to
// another: transaction refs, bit enumerators, references, menu items, members and units.
class GVR_STDLIB_API CDDDefinition : public CDDPersistent {
public:
    CDDDefinition();   // empty: id 0, no name, kind variable
    CDDDefinition(std::int32_t id, const CStrPP& name, enumDDObjectKind kind);
    CDDDefinition(const CDDDefinition& other);
    CDDDefinition& operator=(const CDDDefinition& other);
    ~CDDDefinition() override;
    CDDDefinition* clone() const override;

    std::int32_t getID() const { return m_id; }
    CStrPP getName() const { return m_name; }
    enumDDObjectKind getKind() const { return m_kind; }
    // getName returns a CStrPP by value, but this returns a reference reached through m_name, so a
    // caller must not keep it past the life of this definition.
    const std::string& name() const { return m_name.str(); }

private:
    std::int32_t m_id = 0;
    CStrPP m_name;
    enumDDObjectKind m_kind = OBJ_VARIABLE;
};

// Ordered collections of copies. Duplicates are kept.
template <class T>
class CDDOwnedSequence {
public:
    // Read-only view in stored order; derived lists grow only through their own Add or Insert,
    // which reach m_items directly.
    const std::vector<T>& items() const { return m_items; }
    std::size_t size() const { return m_items.size(); }

protected:
    // Protected so that each derived list can append its copies here. Elements live by value, so a
    // pointer to one can be left dangling when a later append makes the vector reallocate.
    std::vector<T> m_items;
};

// Used for the six action lists of variables and menus, each owned through DDOwned by its variable
// or menu.
class GVR_STDLIB_API CDDDefinitionList : public CDDPersistent, public CDDOwnedSequence<CDDDefinition> {
public:
    CDDDefinitionList();
    CDDDefinitionList(const CDDDefinitionList&);
    ~CDDDefinitionList() override;
    CDDDefinitionList* clone() const override;
    // Appends a copy; (-1, -1) appends at the end, which is the only position the plug-in uses.
    void Add(const CDDDefinition& def, std::int32_t pos, std::int32_t count);
};

// Passed by reference to the object store's putRequestItems, putReplyItems and putDependents,
// which keep their own copies.
class GVR_STDLIB_API CDDDefinitionSet : public CDDPersistent, public CDDOwnedSequence<CDDDefinition> {
public:
    CDDDefinitionSet();
    CDDDefinitionSet(const CDDDefinitionSet&);
    ~CDDDefinitionSet() override;
    CDDDefinitionSet* clone() const override;
    void Insert(const CDDDefinition& def);
};

// Held by a unit as its reread set, owned through DDOwned.
class GVR_STDLIB_API CDDVariableDefinitionSet : public CDDPersistent,
                                                public CDDOwnedSequence<CDDDefinition> {
public:
    CDDVariableDefinitionSet();
    CDDVariableDefinitionSet(const CDDVariableDefinitionSet&);
    ~CDDVariableDefinitionSet() override;
    CDDVariableDefinitionSet* clone() const override;
    void Insert(const CDDDefinition& def);
};

// Pairs a transaction number with the command definition it belongs to. Both are fixed at
// construction; there are no setters.
class GVR_STDLIB_API CDDTransactionRef : public CDDPersistent {
public:
    CDDTransactionRef(int number, const CDDDefinition& command);
    CDDTransactionRef(const CDDTransactionRef&);
    ~CDDTransactionRef() override;
    CDDTransactionRef* clone() const override;
    int number() const { return m_number; }
    const CDDDefinition& command() const { return m_command; }

private:
    int m_number;
    CDDDefinition m_command;
};

// ---- variables ----

class GVR_STDLIB_API CDDClassFlags : public CDDPersistent {
public:
    CDDClassFlags();
    CDDClassFlags(const CDDClassFlags&);
    ~CDDClassFlags() override;
    // Flag numbers index m_flags directly; this declaration alone gives no way to clear the array,
    // so a false value must be put explicitly.
    void putClassInfo(int flag, bool value);   // flags outside 0..18 are ignored
    bool getClassInfo(int flag) const;
    std::vector<int> setFlags() const;         // ascending

protected:
    // Pure, so CDDClassFlags cannot be instantiated on its own. Each of the two subclasses answers
    // with its own class name as a string literal.
    virtual const char* className() const = 0;

private:
    // Value-initialised by the braces, so every flag starts false until putClassInfo changes it.
    std::array<bool, DD_CLASS_FLAG_COUNT> m_flags{};
};

// Adds nothing to the flag storage; only clone and the reported class name differ from
// CDDMethodClass.
class GVR_STDLIB_API CDDVariableClass : public CDDClassFlags {
public:
    CDDVariableClass* clone() const override;

protected:
    const char* className() const override { return "CDDVariableClass"; }
};

// Same flag array as CDDVariableClass, reported under its own class name.
class GVR_STDLIB_API CDDMethodClass : public CDDClassFlags {
public:
    CDDMethodClass* clone() const override;

protected:
    const char* className() const override { return "CDDMethodClass"; }
};

// The three attributes are plain members, not optionals. A description or help never put reads
// back as a default-constructed CStrPP, and a value never put reads back as 0, so an absent value
// can't be told from a put one.
class GVR_STDLIB_API CDDEnumerator : public CDDPersistent {
public:
    CDDEnumerator();
    CDDEnumerator(const CDDEnumerator&);
    ~CDDEnumerator() override;
    CDDEnumerator* clone() const override;
    void putValue(std::int32_t value);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    std::int32_t value() const { return m_value; }
    const CStrPP& description() const { return m_description; }
    const CStrPP& help() const { return m_help; }

private:
    std::int32_t m_value = 0;
    CStrPP m_description;
    CStrPP m_help;
};

// Held by value inside CDDType and reached through getEnumeratorSet, so it exists even when no
// enumerator was added.
class GVR_STDLIB_API CDDEnumeratorSet : public CDDPersistent, public CDDOwnedSequence<CDDEnumerator> {
public:
    CDDEnumeratorSet();
    CDDEnumeratorSet(const CDDEnumeratorSet&);
    ~CDDEnumeratorSet() override;
    CDDEnumeratorSet* clone() const override;
    void Add(const CDDEnumerator& e);
};

// The mask can only be given at construction. Description and help are plain strings, while the
// method is optional.
class GVR_STDLIB_API CDDBitEnumerator : public CDDPersistent {
public:
    explicit CDDBitEnumerator(std::uint32_t mask);
    CDDBitEnumerator(const CDDBitEnumerator&);
    ~CDDBitEnumerator() override;
    CDDBitEnumerator* clone() const override;
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putMethod(const CDDDefinition& method);
    std::uint32_t mask() const { return m_mask; }
    const CStrPP& description() const { return m_description; }
    const CStrPP& help() const { return m_help; }
    const std::optional<CDDDefinition>& method() const { return m_method; }

private:
    std::uint32_t m_mask;
    CStrPP m_description;
    CStrPP m_help;
    // Stays empty until putMethod, so method() lets a reader tell "no method" from any given
    // definition.
    std::optional<CDDDefinition> m_method;
};

class GVR_STDLIB_API CDDBitEnumeratorSet : public CDDPersistent,
                                           public CDDOwnedSequence<CDDBitEnumerator> {
public:
    CDDBitEnumeratorSet();
    CDDBitEnumeratorSet(const CDDBitEnumeratorSet&);
    ~CDDBitEnumeratorSet() override;
    CDDBitEnumeratorSet* clone() const override;
    void Add(const CDDBitEnumerator& e);
};

// The value is fixed at construction; only the texts can be put later, and they read back as
// default-constructed strings when never put.
class GVR_STDLIB_API CDDDedicatedValue : public CDDPersistent {
public:
    explicit CDDDedicatedValue(const CDDCommonVariant& value);
    CDDDedicatedValue(const CDDDedicatedValue&);
    ~CDDDedicatedValue() override;
    CDDDedicatedValue* clone() const override;
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    const CDDCommonVariant& value() const { return m_value; }
    const CStrPP& description() const { return m_description; }
    const CStrPP& help() const { return m_help; }

private:
    CDDCommonVariant m_value;
    CStrPP m_description;
    CStrPP m_help;
};

// Held by value inside CDDType and reached through getDedicatedValues.
class GVR_STDLIB_API CDDDedicatedValueSet : public CDDPersistent,
                                            public CDDOwnedSequence<CDDDedicatedValue> {
public:
    CDDDedicatedValueSet();
    CDDDedicatedValueSet(const CDDDedicatedValueSet&);
    ~CDDDedicatedValueSet() override;
    CDDDedicatedValueSet* clone() const override;
    void Add(const CDDDedicatedValue& v);
};

// A variable's type. The code is fixed at construction; every scalar attribute is optional, limits
// are kept per range number, and the three value sets are plain members.
class GVR_STDLIB_API CDDType : public CDDPersistent {
public:
    explicit CDDType(enumDDVariableType code);
    CDDType(const CDDType&);
    ~CDDType() override;
    CDDType* clone() const override;

    void putSize(int size);
    void putScalingFactor(double factor);
    void putDisplayFormat(const CStrPP& format);
    void putEditFormat(const CStrPP& format);
    void putMaxRangeNo(int rangeNo);
    void putMaxEnumIndex(std::int32_t index);
    void putMaxBitEnumIndex(std::uint32_t index);
    void putDefaultValue(const CDDCommonVariant& value);
    // Limits are stored in a std::map keyed by range number, so minValues() and maxValues()
    // iterate in ascending range order whatever order they were put in.
    void putMinValues(int range, const CDDCommonVariant& value);
    void putMaxValues(int range, const CDDCommonVariant& value);
    // These three point at members of this type, never null, and stay valid as long as the type
    // lives. Elements are added through the set's own Add.
    CDDEnumeratorSet* getEnumeratorSet() { return &m_enumerators; }
    CDDBitEnumeratorSet* getBitEnumeratorSet() { return &m_bitEnumerators; }
    CDDDedicatedValueSet* getDedicatedValues() { return &m_dedicatedValues; }

    enumDDVariableType code() const { return m_code; }
    const std::optional<int>& size() const { return m_size; }
    const std::optional<double>& scalingFactor() const { return m_scalingFactor; }
    const std::optional<CStrPP>& displayFormat() const { return m_displayFormat; }
    const std::optional<CStrPP>& editFormat() const { return m_editFormat; }
    const std::optional<int>& maxRangeNo() const { return m_maxRangeNo; }
    const std::optional<std::int32_t>& maxEnumIndex() const { return m_maxEnumIndex; }
    const std::optional<std::uint32_t>& maxBitEnumIndex() const { return m_maxBitEnumIndex; }
    const std::optional<CDDCommonVariant>& defaultValue() const { return m_default; }
    // An empty map means no limit was put for any range.
    const std::map<int, CDDCommonVariant>& minValues() const { return m_min; }
    const std::map<int, CDDCommonVariant>& maxValues() const { return m_max; }
    const CDDEnumeratorSet& enumerators() const { return m_enumerators; }
    const CDDBitEnumeratorSet& bitEnumerators() const { return m_bitEnumerators; }
    const CDDDedicatedValueSet& dedicatedValues() const { return m_dedicatedValues; }

private:
    enumDDVariableType m_code;
    // Each optional below stays empty until its put… method runs, which lets a reader tell an
    // attribute never set from one set to zero.
    std::optional<int> m_size;
    std::optional<double> m_scalingFactor;
    std::optional<CStrPP> m_displayFormat;
    std::optional<CStrPP> m_editFormat;
    std::optional<int> m_maxRangeNo;
    std::optional<std::int32_t> m_maxEnumIndex;
    std::optional<std::uint32_t> m_maxBitEnumIndex;
    std::optional<CDDCommonVariant> m_default;
    std::map<int, CDDCommonVariant> m_min;
    std::map<int, CDDCommonVariant> m_max;
    CDDEnumeratorSet m_enumerators;
    CDDBitEnumeratorSet m_bitEnumerators;
    CDDDedicatedValueSet m_dedicatedValues;
};

// ---- item objects ----

class GVR_STDLIB_API CDDObject : public CDDPersistent {
public:
    // Base of every item object. It holds a copy of the definition and a flag that starts false
    // until putAttributesAvailable changes it.
    explicit CDDObject(const CDDDefinition& def);
    CDDObject(const CDDObject&);
    ~CDDObject() override;
    // Pure, so only the concrete kinds can be cloned. DDOwned<CDDBlock> in CDDCommand relies on
    // this to deep-copy a block.
    CDDObject* clone() const override = 0;

    // Returns a pointer into this object, invalid once the object is gone. getcDefinition is
    // non-virtual and always yields m_definition itself.
    virtual CDDDefinition* getDefinition() { return &m_definition; }
    const CDDDefinition* getcDefinition() const { return &m_definition; }
    void putAttributesAvailable(bool available);
    bool attributesAvailable() const { return m_attributesAvailable; }
    // The object kind of this class (not necessarily the definition's).
    virtual enumDDObjectKind objectKind() const = 0;

private:
    CDDDefinition m_definition;
    bool m_attributesAvailable = false;
};

// Owning pointer that deep-copies with clone().
template <class T>
class DDOwned {
public:
    // Holds null until reset is given an object.
    DDOwned() = default;
    // Deep copy: the source's object is cloned, and a null source copies as null, so two DDOwned
    // never share one object.
    DDOwned(const DDOwned& o) : m_p(o.m_p ? o.m_p->clone() : nullptr) {}
    // The clone is made before reset deletes the old object. The self-check only skips a needless
    // clone.
    DDOwned& operator=(const DDOwned& o)
    {
        if (this != &o)
            m_p.reset(o.m_p ? o.m_p->clone() : nullptr);
        return *this;
    }
    // Takes ownership of p and deletes the object held before; null leaves the slot empty.
    void reset(T* p) { m_p.reset(p); }
    // Borrowed pointer, null when nothing is held; the DDOwned keeps ownership.
    T* get() const { return m_p.get(); }
    explicit operator bool() const { return m_p != nullptr; }

private:
    // Copy operations are user-declared, so no move constructor is generated; moving a DDOwned
    // falls back to the cloning copy.
    std::unique_ptr<T> m_p;
};

// The six action lists a variable or menu can carry, in their fixed order.
enum DDActionKind { ACTION_PRE_EDIT, ACTION_POST_EDIT, ACTION_PRE_READ, ACTION_POST_READ,
                    // ACTION_KIND_COUNT is 6 and sizes the m_actions arrays of CDDVariable and
                    // CDDMenu; the other enumerators index those arrays directly.
                    ACTION_PRE_WRITE, ACTION_POST_WRITE, ACTION_KIND_COUNT };
// Maps a kind to its name string, such as "preEdit" for ACTION_PRE_EDIT.
GVR_STDLIB_API const char* ddActionName(DDActionKind kind);   // "preEdit", …

// A variable item: optional texts, its class flags held by value, an owned type, two optional
// handling flags and six owned action lists.
class GVR_STDLIB_API CDDVariable : public CDDObject {
public:
    explicit CDDVariable(const CDDDefinition& def);
    CDDVariable(const CDDVariable&);
    ~CDDVariable() override;
    CDDVariable* clone() const override;
    enumDDObjectKind objectKind() const override { return OBJ_VARIABLE; }

    void putLabel(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putConstantUnit(const CStrPP& text);
    CDDVariableClass* getClass() { return &m_class; }
    // Takes the type over under the set… rule. Until then getTypeInfo and type() answer null.
    void setTypeInfo(CDDType* type);
    CDDType* getTypeInfo() { return m_type.get(); }
    void putHandling(enumDDVariableHandlingType handling, bool value);
    // Each of the six setters owns its list. A copy of the variable clones every list through
    // DDOwned.
    void setPreEditActions(CDDDefinitionList* list);
    void setPostEditActions(CDDDefinitionList* list);
    void setPreReadActions(CDDDefinitionList* list);
    void setPostReadActions(CDDDefinitionList* list);
    void setPreWriteActions(CDDDefinitionList* list);
    void setPostWriteActions(CDDDefinitionList* list);

    const std::optional<CStrPP>& label() const { return m_label; }
    const std::optional<CStrPP>& help() const { return m_help; }
    const std::optional<CStrPP>& constantUnit() const { return m_constantUnit; }
    const CDDVariableClass& classes() const { return m_class; }
    const CDDType* type() const { return m_type.get(); }
    // Handling flags; empty until putHandling is first called.
    const std::optional<bool>& readHandling() const { return m_read; }
    const std::optional<bool>& writeHandling() const { return m_write; }
    // kind indexes m_actions without a check, so it must be one of the six action kinds below
    // ACTION_KIND_COUNT. The result is null for a list never set.
    const CDDDefinitionList* actions(DDActionKind kind) const { return m_actions[kind].get(); }

private:
    void setActions(DDActionKind kind, const char* call, CDDDefinitionList* list);

    std::optional<CStrPP> m_label;
    std::optional<CStrPP> m_help;
    std::optional<CStrPP> m_constantUnit;
    // A plain member, so getClass never returns null and the flags start all false.
    CDDVariableClass m_class;
    DDOwned<CDDType> m_type;
    std::optional<bool> m_read;
    std::optional<bool> m_write;
    // One slot per DDActionKind, each empty until its setter runs.
    std::array<DDOwned<CDDDefinitionList>, ACTION_KIND_COUNT> m_actions;
};

// ---- commands ----

class GVR_STDLIB_API CDDIndex : public CDDPersistent {
public:
    // Immutable after construction; value() returns the index it was built with.
    explicit CDDIndex(std::int32_t index);
    CDDIndex(const CDDIndex&);
    ~CDDIndex() override;
    CDDIndex* clone() const override;
    std::int32_t value() const { return m_index; }

private:
    std::int32_t m_index;
};

class GVR_STDLIB_API CDDSlot : public CDDPersistent {
public:
    // Immutable after construction, like CDDIndex.
    explicit CDDSlot(std::int32_t slot);
    CDDSlot(const CDDSlot&);
    ~CDDSlot() override;
    CDDSlot* clone() const override;
    std::int32_t value() const { return m_slot; }

private:
    std::int32_t m_slot;
};

// Starts with no definition; definition() is empty until putDefinition.
class GVR_STDLIB_API CDDReference : public CDDPersistent {
public:
    CDDReference();
    CDDReference(const CDDReference&);
    ~CDDReference() override;
    CDDReference* clone() const override;
    void putDefinition(const CDDDefinition& def);
    const std::optional<CDDDefinition>& definition() const { return m_definition; }

private:
    std::optional<CDDDefinition> m_definition;
};

// One element of a request or reply. Kind, mask and constant are optional; the reference is always
// present as a member and starts empty.
class GVR_STDLIB_API CDDDataItem : public CDDPersistent {
public:
    CDDDataItem();
    CDDDataItem(const CDDDataItem&);
    ~CDDDataItem() override;
    CDDDataItem* clone() const override;
    void putKind(enumDDDataItemType kind);
    void putMask(std::uint32_t mask);
    void putConstantValue(const CDDCommonVariant& value);
    // Points at the member reference, never null; fill it with its putDefinition.
    CDDReference* getReference() { return &m_reference; }

    const std::optional<enumDDDataItemType>& kind() const { return m_kind; }
    const std::optional<std::uint32_t>& mask() const { return m_mask; }
    const std::optional<CDDCommonVariant>& constant() const { return m_constant; }
    const CDDReference& reference() const { return m_reference; }

private:
    std::optional<enumDDDataItemType> m_kind;
    std::optional<std::uint32_t> m_mask;
    std::optional<CDDCommonVariant> m_constant;
    CDDReference m_reference;
};

class GVR_STDLIB_API CDDDataItemList : public CDDPersistent, public CDDOwnedSequence<CDDDataItem> {
public:
    CDDDataItemList();
    CDDDataItemList(const CDDDataItemList&);
    ~CDDDataItemList() override;
    CDDDataItemList* clone() const override;
    // Takes the same (pos, count) pair as CDDDefinitionList::Add and copies the item.
    void Add(const CDDDataItem& item, std::int32_t pos, std::int32_t count);
};

// A numbered transaction whose request and reply lists are owned separately and stay null until
// set.
class GVR_STDLIB_API CDDTransaction : public CDDPersistent {
public:
    explicit CDDTransaction(int number);
    CDDTransaction(const CDDTransaction&);
    ~CDDTransaction() override;
    CDDTransaction* clone() const override;
    void setRequest(CDDDataItemList* list);
    void setReply(CDDDataItemList* list);
    // The lists are borrowed from this transaction; a later setRequest or setReply deletes the
    // list they point at.
    CDDDataItemList* getRequest() { return m_request.get(); }
    CDDDataItemList* getReply() { return m_reply.get(); }
    int number() const { return m_number; }
    const CDDDataItemList* request() const { return m_request.get(); }
    const CDDDataItemList* reply() const { return m_reply.get(); }

private:
    int m_number;
    DDOwned<CDDDataItemList> m_request;
    DDOwned<CDDDataItemList> m_reply;
};

class GVR_STDLIB_API CDDTransactionSet : public CDDPersistent,
                                         public CDDOwnedSequence<CDDTransaction> {
public:
    CDDTransactionSet();
    CDDTransactionSet(const CDDTransactionSet&);
    ~CDDTransactionSet() override;
    CDDTransactionSet* clone() const override;
    void Insert(const CDDTransaction& t);
};

// The block kind is required at construction and can be replaced with putBlockKind; type and
// number stay empty until put.
class GVR_STDLIB_API CDDBlock : public CDDObject {
public:
    CDDBlock(const CDDDefinition& def, enumDDBlockKind kind);
    CDDBlock(const CDDBlock&);
    ~CDDBlock() override;
    CDDBlock* clone() const override;
    enumDDObjectKind objectKind() const override { return OBJ_BLOCK; }
    void putType(enumDDBlockType type);
    void putNumber(std::int32_t number);
    void putBlockKind(enumDDBlockKind kind);
    const std::optional<enumDDBlockType>& blockType() const { return m_type; }
    const std::optional<std::int32_t>& number() const { return m_number; }
    // Not optional: it always holds the kind from construction or the last putBlockKind.
    enumDDBlockKind blockKind() const { return m_kind; }

private:
    std::optional<enumDDBlockType> m_type;
    std::optional<std::int32_t> m_number;
    enumDDBlockKind m_kind;
};

// putBlock copies its argument, while setSlot, setIndex and setTransactionSet take their heap
// objects over. All four parts are null until given.
class GVR_STDLIB_API CDDCommand : public CDDObject {
public:
    explicit CDDCommand(const CDDDefinition& def);
    CDDCommand(const CDDCommand&);
    ~CDDCommand() override;
    CDDCommand* clone() const override;
    enumDDObjectKind objectKind() const override { return OBJ_COMMAND; }
    void putBlock(const CDDBlock& block);
    void setSlot(CDDSlot* slot);
    void setIndex(CDDIndex* index);
    void putOperation(enumDDCommandOperationType op);
    void setTransactionSet(CDDTransactionSet* set);
    CDDTransactionSet* getTransactionSet() { return m_transactions.get(); }

    // These return borrowed pointers that are null for a part never given.
    const CDDBlock* block() const { return m_block.get(); }
    const CDDSlot* slot() const { return m_slot.get(); }
    const CDDIndex* index() const { return m_index.get(); }
    const std::optional<enumDDCommandOperationType>& operation() const { return m_operation; }
    const CDDTransactionSet* transactions() const { return m_transactions.get(); }

private:
    DDOwned<CDDBlock> m_block;
    DDOwned<CDDSlot> m_slot;
    DDOwned<CDDIndex> m_index;
    std::optional<enumDDCommandOperationType> m_operation;
    DDOwned<CDDTransactionSet> m_transactions;
};

// ---- menus ----

class GVR_STDLIB_API CDDMenuItem : public CDDPersistent {
public:
    // The default constructor leaves the definition empty until putDefinition.
    CDDMenuItem();
    explicit CDDMenuItem(const CDDDefinition& def);
    CDDMenuItem(const CDDMenuItem&);
    ~CDDMenuItem() override;
    CDDMenuItem* clone() const override;
    void putDefinition(const CDDDefinition& def);
    // Qualifications are kept in a map keyed by the enum value, so qualifications() lists them in
    // ascending kind order.
    void putQualification(enumDDMenuItemQualificationType kind, bool value);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);

    const std::optional<CDDDefinition>& definition() const { return m_definition; }
    const std::map<int, bool>& qualifications() const { return m_qualifications; }
    const std::optional<CStrPP>& description() const { return m_description; }
    const std::optional<CStrPP>& help() const { return m_help; }

private:
    std::optional<CDDDefinition> m_definition;
    std::map<int, bool> m_qualifications;
    std::optional<CStrPP> m_description;
    std::optional<CStrPP> m_help;
};

class GVR_STDLIB_API CDDMenuItemList : public CDDPersistent, public CDDOwnedSequence<CDDMenuItem> {
public:
    CDDMenuItemList();
    CDDMenuItemList(const CDDMenuItemList&);
    ~CDDMenuItemList() override;
    CDDMenuItemList* clone() const override;
    void Add(const CDDMenuItem& item, std::int32_t pos, std::int32_t count);
};

// Only the read and write action setters exist, so through this interface actions(ACTION_PRE_EDIT)
// and actions(ACTION_POST_EDIT) stay null on a menu.
class GVR_STDLIB_API CDDMenu : public CDDObject {
public:
    explicit CDDMenu(const CDDDefinition& def);
    CDDMenu(const CDDMenu&);
    ~CDDMenu() override;
    CDDMenu* clone() const override;
    enumDDObjectKind objectKind() const override { return OBJ_MENU; }
    void putAccess(enumDDAccessType access);
    void putLabel(const CStrPP& text);
    void putHelp(const CStrPP& text);
    // Takes the list over; getMenuItems and items() are null until this is called.
    void setMenuItems(CDDMenuItemList* list);
    CDDMenuItemList* getMenuItems() { return m_items.get(); }
    void setPreReadActions(CDDDefinitionList* list);
    void setPostReadActions(CDDDefinitionList* list);
    void setPreWriteActions(CDDDefinitionList* list);
    void setPostWriteActions(CDDDefinitionList* list);

    const std::optional<enumDDAccessType>& access() const { return m_access; }
    const std::optional<CStrPP>& label() const { return m_label; }
    const std::optional<CStrPP>& help() const { return m_help; }
    const CDDMenuItemList* items() const { return m_items.get(); }
    const CDDDefinitionList* actions(DDActionKind kind) const { return m_actions[kind].get(); }

private:
    void setActions(DDActionKind kind, const char* call, CDDDefinitionList* list);

    // Each optional stays empty until its put… method runs.
    std::optional<enumDDAccessType> m_access;
    std::optional<CStrPP> m_label;
    std::optional<CStrPP> m_help;
    DDOwned<CDDMenuItemList> m_items;
    std::array<DDOwned<CDDDefinitionList>, ACTION_KIND_COUNT> m_actions;
};

// ---- methods ----

class GVR_STDLIB_API CDDMethod : public CDDObject {
public:
    // A method item: optional label, access and validity, plus its class flags held by value.
    explicit CDDMethod(const CDDDefinition& def);
    CDDMethod(const CDDMethod&);
    ~CDDMethod() override;
    CDDMethod* clone() const override;
    enumDDObjectKind objectKind() const override { return OBJ_METHOD; }
    void putLabel(const CStrPP& text);
    // Points at the member flags, never null.
    CDDMethodClass* getClass() { return &m_class; }
    void putAccess(enumDDAccessType access);
    void putValidity(bool valid);

    const std::optional<CStrPP>& label() const { return m_label; }
    const CDDMethodClass& classes() const { return m_class; }
    const std::optional<enumDDAccessType>& access() const { return m_access; }
    const std::optional<bool>& validity() const { return m_validity; }

private:
    std::optional<CStrPP> m_label;
    CDDMethodClass m_class;
    std::optional<enumDDAccessType> m_access;
    std::optional<bool> m_validity;
};

// ---- unit relations ----

class GVR_STDLIB_API CDDUnit : public CDDObject {
public:
    // Holds an optional unit variable and an owned set of variable definitions; both start empty
    // or null.
    explicit CDDUnit(const CDDDefinition& def);
    CDDUnit(const CDDUnit&);
    ~CDDUnit() override;
    CDDUnit* clone() const override;
    enumDDObjectKind objectKind() const override { return OBJ_UNIT; }
    void putUnit(const CDDDefinition& unitVariable);
    // Takes the set over; a copy of the unit clones it.
    void setReread(CDDVariableDefinitionSet* set);
    CDDVariableDefinitionSet* getReread() { return m_reread.get(); }

    const std::optional<CDDDefinition>& unit() const { return m_unit; }
    const CDDVariableDefinitionSet* reread() const { return m_reread.get(); }

private:
    std::optional<CDDDefinition> m_unit;
    DDOwned<CDDVariableDefinitionSet> m_reread;
};

// ---- collections ----

class GVR_STDLIB_API CDDMember : public CDDPersistent {
public:
    // The name is fixed at construction. Description and help are plain strings, so ones never put
    // read back as default-constructed values.
    explicit CDDMember(CStrPP name);
    CDDMember(const CDDMember&);
    ~CDDMember() override;
    CDDMember* clone() const override;
    void putDefinition(const CDDDefinition& def);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    // Return copies, unlike name(), which returns a reference into this member.
    CStrPP getDescription() const;
    CStrPP getHelp() const;
    const CStrPP& name() const { return m_name; }
    const std::optional<CDDDefinition>& definition() const { return m_definition; }

private:
    CStrPP m_name;
    std::optional<CDDDefinition> m_definition;
    CStrPP m_description;
    CStrPP m_help;
};

class GVR_STDLIB_API CDDMemberSet : public CDDPersistent, public CDDOwnedSequence<CDDMember> {
public:
    CDDMemberSet();
    CDDMemberSet(const CDDMemberSet&);
    ~CDDMemberSet() override;
    CDDMemberSet* clone() const override;
    void Add(const CDDMember& member);
    // The first member of that name, or null.
    CDDMember* getItem(const CStrPP& name);
};

// A collection item with an optional label and an owned member set, null until setMemberSet.
class GVR_STDLIB_API CDDCollection : public CDDObject {
public:
    explicit CDDCollection(const CDDDefinition& def);
    CDDCollection(const CDDCollection&);
    ~CDDCollection() override;
    CDDCollection* clone() const override;
    enumDDObjectKind objectKind() const override { return OBJ_COLLECTION; }
    void putLabel(const CStrPP& text);
    void setMemberSet(CDDMemberSet* set);
    CDDMemberSet* getMemberSet() { return m_members.get(); }

    const std::optional<CStrPP>& label() const { return m_label; }
    const CDDMemberSet* members() const { return m_members.get(); }

private:
    std::optional<CStrPP> m_label;
    DDOwned<CDDMemberSet> m_members;
};

// ---- kinds this instrument never fills ----

#define GVR_DD_PLAIN_OBJECT(Class, Kind)                                       \
    class GVR_STDLIB_API Class : public CDDObject {                            \
    public:                                                                    \
        explicit Class(const CDDDefinition& def);                              \
        ~Class() override;                                                     \
        Class* clone() const override;                                         \
        enumDDObjectKind objectKind() const override { return Kind; }          \
    };

// Each of these nine classes holds only what CDDObject holds. Copies use the implicitly generated
// copy constructor, and objectKind reports the kind given to the macro.
GVR_DD_PLAIN_OBJECT(CDDEditDisplay, OBJ_EDIT_DISPLAY)
GVR_DD_PLAIN_OBJECT(CDDRefresh, OBJ_REFRESH)
GVR_DD_PLAIN_OBJECT(CDDWriteAsOne, OBJ_WRITE_AS_ONE)
GVR_DD_PLAIN_OBJECT(CDDArray, OBJ_ARRAY)
GVR_DD_PLAIN_OBJECT(CDDItemArray, OBJ_ITEM_ARRAY)
GVR_DD_PLAIN_OBJECT(CDDConnection, OBJ_CONNECTION)
GVR_DD_PLAIN_OBJECT(CDDRecord, OBJ_RECORD)
GVR_DD_PLAIN_OBJECT(CDDVariableList, OBJ_VARIABLE_LIST)
GVR_DD_PLAIN_OBJECT(CDDResponseCodes, OBJ_RESPONSE_CODES)

#undef GVR_DD_PLAIN_OBJECT

// ---- method locals ----

// Name/value pairs that a method hands to its environment.
class GVR_STDLIB_API CVBCollection : public CDDPersistent {
public:
    // Handed to a method environment through putLocalVariables, which takes the collection over.
    CVBCollection();
    CVBCollection(const CVBCollection&);
    ~CVBCollection() override;
    CVBCollection* clone() const override;
    void Add(const CStrPP& name, const CDDCommonVariant& value);
    const std::vector<std::pair<CStrPP, CDDCommonVariant>>& items() const { return m_items; }

private:
    // Pairs of a name and a value, with no lookup by name.
    std::vector<std::pair<CStrPP, CDDCommonVariant>> m_items;
};

// Creates an empty object of the class that serves the given kind; null for an unknown kind.
// Blocks are created with block kind 0.
GVR_STDLIB_API CDDObject* ddCreateObject(const CDDDefinition& def);
