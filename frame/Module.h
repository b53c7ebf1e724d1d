// The library as a module: its application object, the per-item data categories and
// self-registration.
#pragma once

#include "Win32.h"

#include <array>
#include <cstdint>

class CAttributeCalcApp : public CWinApp {
public:
    CAttributeCalcApp() : CWinApp(nullptr) {}
    // Resolves the library's full path with long component names into g_dllPath, and that path
    // without its extension into g_modulePathStem.
    BOOL InitInstance() override;
};

extern CAttributeCalcApp theApp;

// Entry n is the data category of item n; entries 0..2180.
extern const std::array<std::uint16_t, 2181> g_itemDataCategories;

// The registry key below which each device of the family registers.
extern const char* const kRegistryBase;

// Register and unregister; 0 on success, otherwise the registry's error code.
std::int32_t registerServer();
std::int32_t unregisterServer();
