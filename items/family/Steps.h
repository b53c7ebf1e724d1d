// The step vocabulary of the attribute callbacks. Each family (variable, command, menu, method,
// collection, unit relation, block) has one class whose operations make exactly the calls of one
// step, so that an item's callback reads like its record, in the order of its steps:
//
//     VariableSteps v(*this, context, obj);
//     v.label("…");
//     v.classes({14});
//     v.enumeratedType(1, 2);
//     v.enumerator(0, "…");
//     if (v.value(item::phys_measid) == 2)     // one fetch, kept, compared
//         v.enumerator(2, "…");
//     v.handling(ReadWrite);
//     return v.done();
//
// Every class holds the call's keeper, which owns what the host returns during the call. Conditions
// are plain C++ over value(): each call fetches anew, so || and && short-circuit and a SELECT
// (one value() kept in a local, compared case by case) fetches once. When the host gives no value,
// block, collection or member, the step that needs it is skipped with one line in the host's log,
// and the rest of the callback runs as usual.
#pragma once

#include "AttributeCalculation.h"
#include "ObjectKeeper.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

// What all families share: the calculation object, the host's context and the call's keeper.
class ItemSteps {
public:
    ItemSteps(CAttributeCalculation& calc, Context context) : m_calc(calc), m_context(context) {}
    ItemSteps(const ItemSteps&) = delete;
    ItemSteps& operator=(const ItemSteps&) = delete;

    // The current value of a variable: one fetch from the host, kept until the callback ends.
    ItemValue value(std::int32_t id) { return ItemValue(m_calc.readItemValue(m_keeper, m_context, id)); }
    // The current value of the variable that a collection's member stands for.
    ItemValue memberValue(std::int32_t collection, const char* member)
    {
        return ItemValue(m_calc.readMemberValue(m_keeper, m_context, collection, member));
    }
    // Whether the variable equals one of the constants: a fresh fetch per comparison, left to
    // right, stopping at the first that holds.
    bool oneOf(std::int32_t id, std::initializer_list<int> constants)
    {
        for (int k : constants)
            if (value(id) == k)
                return true;
        return false;
    }

protected:
    // The definition of an item of the model; null (with a log line) before the model is built.
    const CDDDefinition* definitionOf(std::int32_t id) const;

    CAttributeCalculation& m_calc;
    Context m_context;
    CObjectKeeper m_keeper;
};

// ---- variables ----

enum Handling { Read, ReadWrite };

// A default or limit literal with its variant type: an int stays an int, a double a double.
struct Number {
    CDDCommonVariant value;
    Number(int v) : value(v) {}
    Number(double v) : value(v) {}
};

// One enumerator of a shared table.
struct EnumeratorEntry {
    std::int32_t value;
    const char* description;
    const char* help;
};
using EnumeratorTable = std::span<const EnumeratorEntry>;

// The frame variant and the scratch format string of a variable callback: they come into being
// before the call's keeper and go after it.
struct VariableScratch {
    CDDCommonVariant m_frameValue;   // receives negative limits before they are passed on
    CStrPP m_format;                 // explicit formats are passed from here
};

class VariableSteps : private VariableScratch, public ItemSteps {
public:
    VariableSteps(CAttributeCalculation& calc, Context context, CDDObject* obj);

    // Texts: the empty text first, then the item's text.
    void label(const char* text);
    void emptyLabel();   // the empty text only
    void help(const char* text);
    void constantUnit(const char* text);

    // Class flags: the ten are reset, then each given flag is set, in the given order.
    void classes(std::initializer_list<int> flags);

    // A new type of the code, with the code's usual setup.
    void floatType(int maxRangeNo);   // -1 without limits, 0 with one limit pair
    void integerType(int size);
    void unsignedType(int size);
    void enumeratedType(int size, std::int32_t maxEnumIndex);
    void bitEnumeratedType(int size, std::uint32_t maxBitEnumIndex);
    void stringType(int size);
    void dateTimeType();

    // Default and limits keep the variant type of their literal: int, double or text.
    void defaultValue(int value);
    void defaultValue(double value);
    void defaultValue(const char* text);
    void defaultValue(const Number& value);
    void limits(Number min, Number max);   // range 0: minimum, then maximum
    void minimum(Number min);

    // Formats the device description gives, replacing the usual "%G", "%d" or "%u".
    void displayFormat(const char* format);
    void editFormat(const char* format);

    void enumerator(std::int32_t value, const char* description, const char* help = "");
    void enumerators(EnumeratorTable table);
    void bitEnumerator(std::uint32_t mask, const char* description, const char* help = "");
    void bitEnumerators(EnumeratorTable table);   // each entry's value is its mask
    void dedicatedValue(int value, const char* description, const char* help = "");

    // Handling: both flags reset, then READ, and WRITE for a writable variable.
    void handling(Handling handling);
    // The conditional form: both flags reset, then the condition decided (any callable answering
    // bool, so that its fetches come after the reset), then WRITE and READ when it holds, READ
    // alone otherwise.
    template <class Condition>
    void handlingIf(Condition writable)
    {
        CAttributeCalculation::resetVariableHandling(m_obj);
        handlingAfterReset(writable());
    }

    // Action lists of method items. A conditional member is added with addIf, so that the list
    // is handed over (empty) also when the condition is false.
    class ActionList {
    public:
        ~ActionList() { delete m_list; }   // a list that was never handed over
        ActionList(const ActionList&) = delete;
        ActionList& operator=(const ActionList&) = delete;
        ActionList& add(std::int32_t method);
        ActionList& addIf(bool condition, std::int32_t method) { return condition ? add(method) : *this; }

    private:
        friend class VariableSteps;
        ActionList(VariableSteps& steps) : m_steps(steps), m_list(new CDDDefinitionList) {}
        VariableSteps& m_steps;
        CDDDefinitionList* m_list;
    };
    ActionList actionList() { return ActionList(*this); }
    void preEditActions(ActionList& list);
    void postEditActions(ActionList& list);
    void postReadActions(ActionList& list);
    void preWriteActions(ActionList& list);
    void preEditActions(std::initializer_list<std::int32_t> methods);
    void postEditActions(std::initializer_list<std::int32_t> methods);
    void postReadActions(std::initializer_list<std::int32_t> methods);
    void preWriteActions(std::initializer_list<std::int32_t> methods);

    // Computed forms.
    // The decimal-point display format, replacing "%G": a value beyond ±999999999 (fetched once when
    // above, twice otherwise) takes ".1g" to ".8g" for 0 to 7 places, any other value ".0f" to ".7f";
    // places that are not 0 to 7 (fetched once, compared in order) take "8.4g" or "7.4f".
    void displayFormatByValue(std::int32_t self, std::int32_t decimalPoint);
    // The default (upper - lower) / 100 of two fetched range values, in the variant arithmetic;
    // none when they are not numbers.
    void defaultFromRange(std::int32_t lower, std::int32_t upper);
    // An enumerator whose description is another variable's current value.
    void enumeratorFromValue(std::int32_t value, std::int32_t source, const char* help = "");

    CDDObject* done();

private:
    void handlingAfterReset(bool writable);
    CDDType* type();
    void passLimit(void (CDDType::*put)(int, const CDDCommonVariant&), const CDDCommonVariant& value);
    void setActions(void (CDDVariable::*set)(CDDDefinitionList*), ActionList& list);
    void setActions(void (CDDVariable::*set)(CDDDefinitionList*), std::initializer_list<std::int32_t> methods);

    CDDVariable* m_obj;
};

// ---- commands ----

// One data item of a command's transaction: a variable with its mask, or a constant.
struct DataItem {
    std::int32_t item = 0;
    std::uint32_t mask = 0;
    bool isConstant = false;
    int constant = 0;

    DataItem(std::int32_t id, std::uint32_t m = 0) : item(id), mask(m) {}
    static DataItem constantValue(int value)
    {
        DataItem d(0);
        d.isConstant = true;
        d.constant = value;
        return d;
    }
};

class CommandSteps : public ItemSteps {
public:
    CommandSteps(CAttributeCalculation& calc, Context context, CDDObject* obj);

    // Addressing: the block from the host's store, or a slot.
    void block(std::int32_t blockId);
    void slot(std::int32_t slot);
    void index(std::int32_t relativeIndex);
    // The operation with its one transaction: a read fills the reply, a write the request.
    void read(std::initializer_list<DataItem> items);
    void write(std::initializer_list<DataItem> items);
    void read(std::span<const DataItem> items);
    void write(std::span<const DataItem> items);

    CDDObject* done();

private:
    void transaction(enumDDCommandOperationType operation, std::span<const DataItem> items);
    void addDataItem(CDDDataItemList* list, const DataItem& item);

    CDDCommand* m_obj;
};

// ---- menus ----

enum Qualification { NoQualification = 0, Qualified1 = QUALIFICATION_1, Qualified3 = QUALIFICATION_3 };

// Where a menu sets its access: at once, between its texts and its item list, or after its last
// entry. A body that an offline menu shares with its online twin leaves the access to each caller.
enum class AccessAt { Now, BeforeItems, AfterItems };

// A menu's access and where it sets it, for the menus whose label and entries stand once as a body
// that an offline menu shares with its online twin.
struct MenuForm {
    enumDDAccessType access;
    AccessAt at;
};
inline constexpr MenuForm kOfflineFirst{ACCESS_OFFLINE, AccessAt::Now};
inline constexpr MenuForm kOfflineLast{ACCESS_OFFLINE, AccessAt::AfterItems};
inline constexpr MenuForm kOnlineFirst{ACCESS_ONLINE, AccessAt::Now};
inline constexpr MenuForm kOnlineBeforeItems{ACCESS_ONLINE, AccessAt::BeforeItems};
inline constexpr MenuForm kOnlineLast{ACCESS_ONLINE, AccessAt::AfterItems};

class MenuSteps : public ItemSteps {
public:
    MenuSteps(CAttributeCalculation& calc, Context context, CDDObject* obj);
    // With the access planned by the form.
    MenuSteps(CAttributeCalculation& calc, Context context, CDDObject* obj, MenuForm form)
        : MenuSteps(calc, context, obj)
    {
        access(form.access, form.at);
    }

    void access(enumDDAccessType access);
    // The access, set at the given point: with BeforeItems by items(), with AfterItems by done().
    void access(enumDDAccessType access, AccessAt at);
    void label(const char* text);        // "" then the text
    void emptyLabel();                   // "" alone, or before a chosen text
    void labelText(const char* text);    // the text after emptyLabel(), for a chosen label
    void labelFromValue(std::int32_t variable);   // "" then the variable's current value
    void help(const char* text);
    void preReadActions(std::initializer_list<std::int32_t> methods);
    void postReadActions(std::initializer_list<std::int32_t> methods);
    void preWriteActions(std::initializer_list<std::int32_t> methods);
    void postWriteActions(std::initializer_list<std::int32_t> methods);

    // The item list, handed to the menu before its first entry.
    void items();
    void entry(std::int32_t id, Qualification qualification = NoQualification);
    void entries(std::initializer_list<std::int32_t> ids);   // plain entries, in order
    // An entry showing the item a collection's member stands for, with the member's texts.
    void memberEntry(std::int32_t collection, const char* member,
                     Qualification qualification = NoQualification);

    CDDObject* done();

private:
    void setActions(void (CDDMenu::*set)(CDDDefinitionList*), std::initializer_list<std::int32_t> methods);
    void add(CDDMenuItem& entry, Qualification qualification);
    void accessDue(AccessAt at);

    CDDMenu* m_obj;
    std::optional<AccessAt> m_accessAt;   // an access still to be set, and where
    enumDDAccessType m_access = ACCESS_ONLINE;
};

using MenuBody = void (*)(MenuSteps&);
// The whole callback of such a menu: the access planned by the form, then the body.
CDDObject* twinMenu(CAttributeCalculation& calc, Context context, CDDObject* obj, MenuForm form, MenuBody body);
// twinMenu for a body that takes more than the steps: the qualification or the variable in which
// the offline menu and its online twin differ, or the instance record of a block's menu, handed on
// after the steps.
template <typename... Params, typename... Args>
CDDObject* twinMenu(CAttributeCalculation& calc, Context context, CDDObject* obj, MenuForm form,
                    void (*body)(MenuSteps&, Params...), const Args&... args)
{
    MenuSteps m(calc, context, obj, form);
    body(m, args...);
    return m.done();
}

// ---- methods ----

class MethodSteps : public ItemSteps {
public:
    MethodSteps(CAttributeCalculation& calc, Context context, CDDObject* obj);
    // Label (set once), class flag, access and validity, then the attributes are available.
    CDDObject* attributes(const char* label, int classFlag, enumDDAccessType access);

private:
    CDDMethod* m_obj;
};

// ---- collections ----

// One member of a collection: its name (the key menus look it up by), the variable it stands for
// and its description; every member's help is empty.
struct CollectionMember {
    const char* name;
    std::int32_t variable;
    const char* description;
};

class CollectionSteps : public ItemSteps {
public:
    CollectionSteps(CAttributeCalculation& calc, Context context, CDDObject* obj);
    // The whole callback of every collection of the device: the empty label, a new member set,
    // the members in order, then the attributes are available.
    CDDObject* collection(std::span<const CollectionMember> members);

    void emptyLabel();
    void members();   // the member set, handed to the collection before its first member
    void member(const char* name, std::int32_t variable, const char* description);
    CDDObject* done();

private:
    CDDCollection* m_obj;
};

// ---- unit relations and blocks ----

class UnitSteps : public ItemSteps {
public:
    UnitSteps(CAttributeCalculation& calc, Context context, CDDObject* obj);
    void unit(std::int32_t variable);
    void reread(std::initializer_list<std::int32_t> variables);
    CDDObject* done();

private:
    CDDUnit* m_obj;
};

class BlockSteps : public ItemSteps {
public:
    BlockSteps(CAttributeCalculation& calc, Context context, CDDObject* obj);
    void block(enumDDBlockType type, std::int32_t number);
    CDDObject* done();

private:
    CDDBlock* m_obj;
};
