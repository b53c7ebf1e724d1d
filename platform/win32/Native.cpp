// The system's own calls behind Native.h (Windows only).
#include "Native.h"

#include "SystemHeaders.h"

#include <vector>

namespace native {

namespace {
// Key is a plain pointer in Native.h; this turns it back into the system's handle type.
HKEY handle(Key key) { return static_cast<HKEY>(key); }
} // namespace

std::string moduleFileName(const void* module)
{
    // A path may be longer than MAX_PATH: grow until the whole name fits.
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        // The system returns the buffer size when it truncates the name, so only a count below
        // that size means the whole name fit. The loop doubles the buffer from MAX_PATH up to
        // 32768 characters, then gives up with an empty string.
        const DWORD n = GetModuleFileNameA(static_cast<HMODULE>(const_cast<void*>(module)), buffer.data(),
                                           static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return {};
        if (n < buffer.size())
            return std::string(buffer.data(), n);
        if (buffer.size() >= 32768)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

bool findLongName(const std::string& path, std::string& longName)
{
    WIN32_FIND_DATAA data;
    // Only the first entry the search reports is read. The handle is closed at once, so no search
    // stays open.
    const HANDLE search = FindFirstFileA(path.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    longName = data.cFileName;
    return true;
}

Key localMachine() { return HKEY_LOCAL_MACHINE; }

std::int32_t connectRegistry(const char* machine, Key root, Key* result)
{
    HKEY key = nullptr;
    const LONG rc = RegConnectRegistryA(machine, handle(root), &key);
    // *result is written only on success, so on failure the caller's variable keeps its old value;
    // createKey and openKey follow the same rule.
    if (rc == ERROR_SUCCESS)
        *result = key;
    return rc;
}

std::int32_t createKey(Key key, const char* subKey, std::uint32_t reserved, char* keyClass,
                       std::uint32_t options, std::uint32_t access, void* security, Key* result,
                       std::uint32_t* disposition)
{
    HKEY created = nullptr;
    DWORD how = 0;
    const LONG rc = RegCreateKeyExA(handle(key), subKey, reserved, keyClass, options, access,
                                    static_cast<LPSECURITY_ATTRIBUTES>(security), &created, &how);
    if (rc == ERROR_SUCCESS) {
        *result = created;
        // disposition is optional and is filled only when the key was created or opened.
        if (disposition)
            *disposition = how;
    }
    return rc;
}

std::int32_t openKey(Key key, const char* subKey, std::uint32_t options, std::uint32_t access,
                     Key* result)
{
    HKEY opened = nullptr;
    const LONG rc = RegOpenKeyExA(handle(key), subKey, options, access, &opened);
    if (rc == ERROR_SUCCESS)
        *result = opened;
    return rc;
}

std::int32_t setValue(Key key, const char* valueName, std::uint32_t reserved, std::uint32_t type,
                      const unsigned char* data, std::uint32_t size)
{
    return RegSetValueExA(handle(key), valueName, reserved, type, data, size);
}

std::int32_t deleteKey(Key key, const char* subKey) { return RegDeleteKeyA(handle(key), subKey); }

std::int32_t closeKey(Key key) { return RegCloseKey(handle(key)); }

std::int32_t readValues(const std::string& key,
                        std::map<std::string, std::pair<std::uint32_t, std::string>>& values)
{
    HKEY opened = nullptr;
    LONG rc = RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened);
    if (rc != ERROR_SUCCESS)
        return rc;
    DWORD count = 0, nameMax = 0, dataMax = 0;
    // nameMax excludes the terminating NUL, hence the +1 below. If this query fails, count stays 0
    // and the loop never runs, so the query's error code is returned, with values already cleared.
    rc = RegQueryInfoKeyA(opened, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &nameMax,
                          &dataMax, nullptr, nullptr);
    std::vector<char> name(nameMax + 1);
    std::vector<BYTE> data(dataMax + 1);
    values.clear();
    for (DWORD index = 0; rc == ERROR_SUCCESS && index < count; ++index) {
        // Both sizes are in/out, so they are reset to the full buffer before each call. On return
        // they hold the name's length without NUL and the data's byte count.
        DWORD nameSize = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = 0;
        rc = RegEnumValueA(opened, index, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize);
        if (rc != ERROR_SUCCESS)
            break;
        std::string bytes(reinterpret_cast<const char*>(data.data()), dataSize);
        // One trailing NUL is dropped so a REG_SZ value reaches the caller as its text alone, the
        // form RegistryValue documents.
        if (type == REG_SZ && !bytes.empty() && bytes.back() == '\0')
            bytes.pop_back();
        values[std::string(name.data(), nameSize)] = {type, bytes};
    }
    // After a successful open the key is closed on every path, including when enumeration stops on
    // an error.
    RegCloseKey(opened);
    return rc;
}

std::string errorText(std::int32_t code)
{
    char* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its pointer
    // through the cast argument. That memory must be released with LocalFree below.
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&text), 0,
                                   nullptr);
    // When the system has no message for the code, the text falls back to "error " followed by the
    // number.
    std::string result = n && text ? std::string(text, n) : "error " + std::to_string(code);
    if (text)
        LocalFree(text);
    // System messages end in a line break; this trims it, along with any trailing spaces.
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' || result.back() == ' '))
        result.pop_back();
    return result;
}

} // namespace native
