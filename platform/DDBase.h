// Basic declarations of the object-model library: export macro, the common base class, the
// enumeration codes, and the optional call journal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#if defined(_WIN32)
#  if defined(GVR_STDLIB_BUILD)
#    define GVR_STDLIB_API __declspec(dllexport)
#  else
#    define GVR_STDLIB_API __declspec(dllimport)
#  endif
#else
#  define GVR_STDLIB_API __attribute__((visibility("default")))
#endif

// The host's opaque value that accompanies every calculation; passed back unchanged.
using Context = std::uintptr_t;

// Object kinds of the item model.
enum enumDDObjectKind : int {
    OBJ_VARIABLE = 0,
    OBJ_COMMAND = 1,
    OBJ_MENU = 2,
    OBJ_EDIT_DISPLAY = 3,
    OBJ_METHOD = 4,
    OBJ_REFRESH = 5,
    OBJ_UNIT = 6,
    OBJ_WRITE_AS_ONE = 7,
    OBJ_ARRAY = 8,
    OBJ_COLLECTION = 9,
    OBJ_ITEM_ARRAY = 10,
    OBJ_CONNECTION = 11,
    OBJ_BLOCK = 12,
    OBJ_RECORD = 13,
    OBJ_VARIABLE_LIST = 15,
    OBJ_RESPONSE_CODES = 18,
};

enum enumDDVariableType : int {
    TYPE_FLOAT = 0,
    TYPE_INTEGER = 2,
    TYPE_UNSIGNED = 3,
    TYPE_ENUMERATED = 4,
    TYPE_BIT_ENUMERATED = 5,
    TYPE_VISIBLE_STRING = 7,
    TYPE_DATE_TIME = 18,
};

enum enumDDVariableHandlingType : int {
    HANDLING_WRITE = 0,
    HANDLING_READ = 1,
};

// Class flags 0..18 of variables and methods; their meaning is the host's.
using enumDDVariableClassType = int;
using enumDDMethodClass = int;
constexpr int DD_CLASS_FLAG_COUNT = 19;

enum enumDDBlockType : int {
    BLOCK_PHYSICAL = 0,
    BLOCK_TRANSDUCER = 1,
    BLOCK_FUNCTION = 2,
};

enum enumDDBlockKind : int {
    BLOCK_KIND_STANDARD = 0,
};

enum enumDDCommandOperationType : int {
    OPERATION_READ = 2,
    OPERATION_WRITE = 3,
};

enum enumDDDataItemType : int {
    DATAITEM_CONSTANT = 0,
    DATAITEM_REFERENCE = 1,
};

enum enumDDAccessType : int {
    ACCESS_ONLINE = 0,
    ACCESS_OFFLINE = 1,
};

enum enumDDMenuItemQualificationType : int {
    QUALIFICATION_1 = 1,
    QUALIFICATION_3 = 3,
};

// Common base of every class of the library. The destructor is virtual so that an owner can
// delete any object through this base. The library's test build (GVR_COUNT_OBJECTS) counts the
// live objects so that tests can check ownership; the build that hosts load counts nothing.
class GVR_STDLIB_API CDDPersistent {
public:
    CDDPersistent();
    CDDPersistent(const CDDPersistent&);
    CDDPersistent& operator=(const CDDPersistent&) = default;
    virtual ~CDDPersistent();
    virtual CDDPersistent* clone() const = 0;

    // Number of library objects alive in this process; always 0 where the library does not count.
    static long liveCount();
};

// The optional call journal: when one is attached, every operation made on a library object is
// recorded with its receiver and arguments, so that tests and the host can see call order.
struct DDJournalEntry {
    const void* object;   // receiver of the call
    std::string call;     // "Class::operation"
    std::string args;     // arguments, rendered as text
};

class GVR_STDLIB_API DDJournal {
public:
    std::vector<DDJournalEntry> entries;

    void record(const void* object, const char* call, std::string args);
    void clear() { entries.clear(); }
    // Only the calls, in order ("CDDMenu::putLabel(\"\")", …).
    std::vector<std::string> calls() const;
};

// Attaches a journal (null detaches). Returns the previous one.
GVR_STDLIB_API DDJournal* ddAttachJournal(DDJournal* journal);
GVR_STDLIB_API DDJournal* ddJournal();
