// The Windows and MFC services the plug-in frame uses: module file name, file lookup with long
// names, the registry and the application-object frame. On Windows the calls reach the system's
// own (the local machine's registry included); elsewhere they are stand-ins, with the registry kept
// in a file the host names, or in memory. The declarations are the same on every platform, so the
// code that uses them never sees the system's headers.
#pragma once

#include "Win32Export.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

using BOOL = int;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using BYTE = unsigned char;
using REGSAM = DWORD;
using HMODULE = const void*;
using HANDLE = void*;
struct RegistryKey;
using HKEY = RegistryKey*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_BAD_NETPATH = 53;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_READ = 0x20019;
constexpr int MAX_PATH = 260;
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

// The predefined root key of the local machine's registry.
GVR_WIN32_API extern const HKEY HKEY_LOCAL_MACHINE;

// The separator of path components on this platform.
#if defined(_WIN32)
constexpr char PATH_SEPARATOR = '\\';
#else
constexpr char PATH_SEPARATOR = '/';
#endif

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes = 0;
    char cFileName[MAX_PATH] = {};
    char cAlternateFileName[14] = {};
};

// ---- module and files ----

// The handle of the module that contains the given address.
GVR_WIN32_API HMODULE moduleHandleOf(const void* address);
GVR_WIN32_API DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size);
// Looks a path up; fills the record with the long name of its last component. The search handle
// is released at once (nothing reads it); the result only tells success or INVALID_HANDLE_VALUE.
GVR_WIN32_API HANDLE FindFirstFileA(const char* path, WIN32_FIND_DATAA* data);

// Test hooks: replace the module file name and the file lookup (empty functions restore them).
using ModuleFileNameHook = std::function<std::string(HMODULE)>;
using FileLookupHook = std::function<bool(const std::string& path, std::string& longName)>;
GVR_WIN32_API void setModuleFileNameHook(ModuleFileNameHook hook);
GVR_WIN32_API void setFileLookupHook(FileLookupHook hook);

// ---- registry ----

#if !defined(_WIN32)
// The registry lives in memory unless a file is named; with a file, each change is written back
// at once and the file is read when a key is opened. An unreadable file makes the calls fail.
GVR_WIN32_API void setRegistryFile(const std::string& path);
GVR_WIN32_API const std::string& registryFile();
// Empties the in-memory registry (for tests).
GVR_WIN32_API void registryResetMemory();
#endif

// One stored value, for readers of the registry.
struct RegistryValue {
    DWORD type = 0;
    std::string data;   // REG_SZ: the bytes without the terminating NUL; REG_DWORD: 4 bytes
};
// The values of one key below the local machine's root ("SOFTWARE\\…"), or false when it does not
// exist or cannot be read (then *error says why).
GVR_WIN32_API bool registryReadKey(const std::string& key, std::map<std::string, RegistryValue>& values,
                                   std::string* error = nullptr);

GVR_WIN32_API LONG RegConnectRegistryA(const char* machine, HKEY root, HKEY* result);
GVR_WIN32_API LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* keyClass,
                                   DWORD options, REGSAM access, void* security, HKEY* result,
                                   DWORD* disposition);
GVR_WIN32_API LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM access,
                                 HKEY* result);
GVR_WIN32_API LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type,
                                  const BYTE* data, DWORD size);
GVR_WIN32_API LONG RegDeleteKeyA(HKEY key, const char* subKey);
GVR_WIN32_API LONG RegCloseKey(HKEY key);

// ---- application frame ----

// The application object of a regular library: one static instance per module; the library entry
// calls InitInstance once the module's static objects exist.
class GVR_WIN32_API CWinApp {
public:
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    virtual BOOL InitInstance();

    HMODULE m_hInstance = nullptr;
    const char* m_pszAppName = nullptr;
};
