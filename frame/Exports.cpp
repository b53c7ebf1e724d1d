// The library's five exports; nothing else of the library is visible.
#include "AttributeCalculation.h"
#include "Information.h"
#include "Module.h"

#include <new>

// Exported by name; on Windows the module-definition file gives each its ordinal.
#if defined(_WIN32)
#define VANTOR_EXPORT extern "C"
#else
#define VANTOR_EXPORT extern "C" __attribute__((visibility("default")))
#endif

VANTOR_EXPORT std::int32_t DllRegisterServer() { return registerServer(); }

VANTOR_EXPORT std::int32_t DllUnregisterServer() { return unregisterServer(); }

VANTOR_EXPORT void GetAttributeCalcDataCategory(const std::uint16_t** table, int* count)
{
    if (table)
        *table = g_itemDataCategories.data();
    if (count)
        *count = static_cast<int>(g_itemDataCategories.size());
}

VANTOR_EXPORT IAttributeCalculation* GetAttributeCalculation()
{
    return new (std::nothrow) CAttributeCalculation;
}

VANTOR_EXPORT IAttributeCalcInformation* GetInformation()
{
    return new (std::nothrow) CAttributeCalcInformation;
}
