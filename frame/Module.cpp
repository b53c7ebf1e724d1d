#include "Module.h"

#include "Information.h"
#include "StringOperators.h"

#if defined(VANTOR_LIBRARY_ENTRY)
#include "LibraryEntry.h"
#endif

#include <array>
#include <cstring>

// The module's static objects, constructed in this order and destroyed in the reverse order.
const CStrPP g_manufacturerName("Kestrova");
const CStrPP g_deviceName("Vantor / LX / PA / V2.03.00");
const CStrPP g_description("Flow (Electromagnetic)");
const CStrPP g_helpFileName("GVRQXPB15250201.html");
const CStrPP g_versionLabel("Version:");
const CStrPP g_fileVersion("1.5.153.348");
const CStrPP g_secondaryVersion("1.0.1");
const CStrPP g_technicalDescription("1:17;5413,2,1");
const CStrPP g_buildDate("Wed Oct 21 11:10:38 2015");
CStrPP g_modulePathStem;
CStrPP g_dllPath;
CAttributeCalcApp theApp;

#if defined(VANTOR_LIBRARY_ENTRY)
// The library entry: once the static objects above exist, the application initialises.
namespace {
const LibraryEntry g_libraryEntry(theApp);
} // namespace
#endif

BOOL CAttributeCalcApp::InitInstance()
{
    char buffer[MAX_PATH] = {};
    GetModuleFileNameA(m_hInstance, buffer, MAX_PATH);

    // The first two characters (a drive and its colon) are passed over; a shorter path is taken
    // as it is.
    std::size_t i = 2;
    if (std::strlen(buffer) < i) {
        g_dllPath = buffer;
    } else {
        while (buffer[i] != '\0' && buffer[i] != PATH_SEPARATOR)
            ++i;
        if (buffer[i] == '\0') {
            g_dllPath = buffer;
        } else {
            buffer[i] = '\0';
            g_dllPath = buffer;
            buffer[i] = PATH_SEPARATOR;
            const char separator[2] = {PATH_SEPARATOR, '\0'};
            // Replace each further component by its long name, looking up each prefix once. A
            // failed lookup leaves the path exactly as the system gave it.
            while (buffer[i] != '\0') {
                ++i;
                while (buffer[i] != '\0' && buffer[i] != PATH_SEPARATOR)
                    ++i;
                const char saved = buffer[i];
                buffer[i] = '\0';
                WIN32_FIND_DATAA found;
                const HANDLE handle = FindFirstFileA(buffer, &found);
                buffer[i] = saved;
                if (handle == INVALID_HANDLE_VALUE) {
                    g_dllPath = buffer;
                    break;
                }
                g_dllPath = g_dllPath + separator;
                g_dllPath = g_dllPath + found.cFileName;
            }
        }
    }

    // Without a "." the stem is the whole path.
    const int dot = g_dllPath.FindLast('.');
    g_modulePathStem = dot < 0 ? g_dllPath : g_dllPath.Left(dot);
    return TRUE;
}

// ---- data categories ----

namespace {
constexpr std::array<std::uint16_t, 2181> makeDataCategories()
{
    std::array<std::uint16_t, 2181> table{};
    // The DIAGNOSTIC twins of the three totalizer channel selectors.
    for (int id : {1694, 1696, 1698})
        table[static_cast<std::size_t>(id)] = 1;
    // The bus parameter variables.
    for (int id = 2149; id <= 2179; ++id)
        table[static_cast<std::size_t>(id)] = 3;
    return table;
}
} // namespace

const std::array<std::uint16_t, 2181> g_itemDataCategories = makeDataCategories();

// ---- registration ----

const char* const kRegistryBase = "SOFTWARE\\Zantuport\\PB\\DTMs\\E15";

namespace {
// Closes a registry key when it goes out of scope.
struct KeyCloser {
    HKEY key = nullptr;
    ~KeyCloser()
    {
        if (key)
            RegCloseKey(key);
    }
};

LONG setString(HKEY key, const char* name, const CStrPP& text)
{
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.ptr()),
                          static_cast<DWORD>(text.Length() + 1));
}

LONG setDword(HKEY key, const char* name, DWORD value)
{
    BYTE bytes[4];
    std::memcpy(bytes, &value, sizeof bytes);
    return RegSetValueExA(key, name, 0, REG_DWORD, bytes, sizeof bytes);
}
} // namespace

std::int32_t registerServer()
{
    KeyCloser root;
    LONG rc = RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root.key);
    if (rc != ERROR_SUCCESS)
        return rc;
    KeyCloser device;
    {
        const CStrPP keyName = "SOFTWARE\\Zantuport\\PB\\DTMs\\E15\\" + g_deviceName;
        rc = RegCreateKeyExA(root.key, keyName.ptr(), 0, nullptr, 0, KEY_WRITE, nullptr, &device.key,
                             nullptr);
    }
    if (rc != ERROR_SUCCESS)
        return rc;
    // All five values are written; the first failure is reported.
    const LONG results[] = {
        setString(device.key, "DLLPATH", g_dllPath),
        setString(device.key, "Description", g_description),
        setString(device.key, "TechnicalDescription", g_technicalDescription),
        setDword(device.key, "BottomBarStyle", 1),
        setDword(device.key, "WriteNotAvailableVariablesToDevice", 1),
    };
    for (LONG result : results)
        if (result != ERROR_SUCCESS)
            return result;
    return 0;
}

std::int32_t unregisterServer()
{
    KeyCloser root;
    LONG rc = RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root.key);
    if (rc != ERROR_SUCCESS)
        return rc;
    KeyCloser base;
    rc = RegOpenKeyExA(root.key, kRegistryBase, 0, KEY_WRITE, &base.key);
    if (rc == ERROR_FILE_NOT_FOUND)
        return 0;   // never registered: nothing to remove
    if (rc != ERROR_SUCCESS)
        return rc;
    rc = RegDeleteKeyA(base.key, g_deviceName.ptr());
    return rc == ERROR_FILE_NOT_FOUND ? 0 : rc;
}
