#include "Win32.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#if defined(_WIN32)
#include "Native.h"
#include "SystemError.h"
#else
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// ---- module and files ----

namespace {
// An empty std::function means no hook, so the platform call is used instead.
ModuleFileNameHook g_moduleHook;
FileLookupHook g_lookupHook;

std::string nativeModuleFileName(HMODULE module)
{
#if defined(_WIN32)
    return native::moduleFileName(module);
#else
    // dladdr names the shared object that contains the address. moduleHandleOf passes the address
    // itself as the handle.
    Dl_info info{};
    if (!module || dladdr(module, &info) == 0 || !info.dli_fname)
        return {};
    std::string path = info.dli_fname;
    // A relative name is prefixed with the current directory. If getcwd fails, the name stays
    // relative.
    if (!path.empty() && path[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd))
            path = std::string(cwd) + "/" + path;
    }
    return path;
#endif
}

bool nativeLookup(const std::string& path, std::string& longName)
{
#if defined(_WIN32)
    return native::findLongName(path, longName);
#else
    struct stat st {};
    // lstat reports a symbolic link itself without following it. The long name is the part after
    // the last slash, or the whole path when there is no slash.
    if (lstat(path.c_str(), &st) != 0)
        return false;
    auto slash = path.find_last_of('/');
    longName = slash == std::string::npos ? path : path.substr(slash + 1);
    return true;
#endif
}
} // namespace

HMODULE moduleHandleOf(const void* address) { return address; }

DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    std::string path = g_moduleHook ? g_moduleHook(module) : nativeModuleFileName(module);
    // Like the system call: truncate to the buffer, always terminated.
    std::size_t n = path.size() < size ? path.size() : size - 1;
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    // Returns the copied length without the NUL. For example, a 10-character path in a 5-byte
    // buffer copies 4 characters and returns 4.
    return static_cast<DWORD>(n);
}

HANDLE FindFirstFileA(const char* path, WIN32_FIND_DATAA* data)
{
    if (!path || !data)
        return INVALID_HANDLE_VALUE;
    std::string longName;
    bool found = g_lookupHook ? g_lookupHook(path, longName) : nativeLookup(path, longName);
    // The name plus its NUL must fit cFileName, so at most MAX_PATH - 1 = 259 characters are
    // accepted.
    if (!found || longName.size() >= sizeof data->cFileName)
        return INVALID_HANDLE_VALUE;
    std::memset(data->cFileName, 0, sizeof data->cFileName);
    std::memcpy(data->cFileName, longName.data(), longName.size());
    // A non-null token; the lookup keeps no search state.
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(1));
}

#if defined(_WIN32)
std::string systemErrorText(std::int32_t code) { return native::errorText(code); }
#endif

void setModuleFileNameHook(ModuleFileNameHook hook) { g_moduleHook = std::move(hook); }
void setFileLookupHook(FileLookupHook hook) { g_lookupHook = std::move(hook); }

// ---- registry ----

#if defined(_WIN32)

// The system's registry: each key wraps the system's handle.
struct RegistryKey {
    native::Key system = nullptr;
    bool predefined = false;
};

namespace {
RegistryKey g_localMachine{nullptr, true};

// The predefined root carries no handle of its own, so it maps to the system's local-machine key.
native::Key systemKey(HKEY key) { return key->predefined ? native::localMachine() : key->system; }

// Hands out a key the system opened.
LONG wrap(LONG rc, native::Key opened, HKEY* result)
{
    if (rc == ERROR_SUCCESS)
        *result = new RegistryKey{opened, false};
    return rc;
}
} // namespace

const HKEY HKEY_LOCAL_MACHINE = &g_localMachine;

bool registryReadKey(const std::string& key, std::map<std::string, RegistryValue>& values,
                     std::string* error)
{
    std::map<std::string, std::pair<std::uint32_t, std::string>> read;
    const std::int32_t rc = native::readValues(key, read);
    if (rc != ERROR_SUCCESS) {
        // A missing key fails silently. Any other error fills *error with the key and the system's
        // text for the code.
        if (error && rc != ERROR_FILE_NOT_FOUND)
            *error = "cannot read HKEY_LOCAL_MACHINE\\" + key + ": " + native::errorText(rc);
        return false;
    }
    values.clear();
    for (const auto& [name, value] : read)
        values[name] = RegistryValue{value.first, value.second};
    return true;
}

LONG RegConnectRegistryA(const char* machine, HKEY root, HKEY* result)
{
    // Only the local machine's root can be connected.
    if (!result || root != HKEY_LOCAL_MACHINE)
        return ERROR_INVALID_PARAMETER;
    native::Key key = nullptr;
    const LONG rc = native::connectRegistry(machine, native::localMachine(), &key);
    return wrap(rc, key, result);
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* keyClass, DWORD options,
                     REGSAM access, void* security, HKEY* result, DWORD* disposition)
{
    if (!key || !result)
        return ERROR_INVALID_PARAMETER;
    native::Key created = nullptr;
    const LONG rc = native::createKey(systemKey(key), subKey, reserved, keyClass, options, access, security,
                                      &created, disposition);
    return wrap(rc, created, result);
}

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result)
{
    if (!key || !result)
        return ERROR_INVALID_PARAMETER;
    native::Key opened = nullptr;
    const LONG rc = native::openKey(systemKey(key), subKey, options, access, &opened);
    return wrap(rc, opened, result);
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size)
{
    if (!key)
        return ERROR_INVALID_PARAMETER;
    return native::setValue(systemKey(key), valueName, reserved, type, data, size);
}

LONG RegDeleteKeyA(HKEY key, const char* subKey)
{
    if (!key)
        return ERROR_INVALID_PARAMETER;
    return native::deleteKey(systemKey(key), subKey);
}

LONG RegCloseKey(HKEY key)
{
    if (!key)
        return ERROR_INVALID_HANDLE;
    // The static root is never closed or deleted.
    if (key->predefined)
        return ERROR_SUCCESS;
    const LONG rc = native::closeKey(key->system);
    delete key;
    return rc;
}

#else

// Off Windows a key is just its backslash-separated path below the root.
struct RegistryKey {
    std::string path;   // "" for the root
    bool predefined = false;
};

namespace {
RegistryKey g_localMachine{"", true};

using KeyValues = std::map<std::string, RegistryValue>;
using Registry = std::map<std::string, KeyValues>;

// The registry used while g_file is empty.
Registry g_memory;
std::string g_file;

// The first line of every registry file; load rejects any file whose first line is not exactly
// this text.
const char* const kHeader = "vantor-registry 1";

// Percent-encodes the characters that would break the line format.
std::string encode(const std::string& s)
{
    std::string out;
    for (unsigned char c : s) {
        // The test for values below 0x20 already covers tab, CR and LF. A tab becomes %09 and %
        // itself becomes %25, so the tab-separated fields and the lines stay unambiguous.
        if (c == '%' || c == '\t' || c == '\n' || c == '\r' || c < 0x20) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool decode(const std::string& s, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Two characters must follow the percent sign, so a trailing "%4" fails.
        if (i + 2 >= s.size())
            return false;
        unsigned v = 0;
        if (std::sscanf(s.substr(i + 1, 2).c_str(), "%2x", &v) != 1)
            return false;
        out += static_cast<char>(v);
        i += 2;
    }
    return true;
}

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        auto tab = line.find('\t', start);
        // On the last field, tab is npos and substr takes the rest. So "K<tab>A" gives {"K", "A"},
        // and a line without tabs gives one field.
        parts.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return parts;
        start = tab + 1;
    }
}

// Reads the registry file; a missing file is an empty registry.
bool load(Registry& reg, std::string* error)
{
    reg.clear();
    struct stat st {};
    // Only a file that does not exist counts as an empty registry. Any other stat failure falls
    // through to the open below and its error.
    if (stat(g_file.c_str(), &st) != 0 && errno == ENOENT)
        return true;
    std::ifstream in(g_file, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot read registry file " + g_file;
        return false;
    }
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        if (error)
            *error = "not a registry file: " + g_file;
        return false;
    }
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        auto f = splitTabs(line);
        std::string key, name, data;
        bool ok = false;
        // A K line declares a key with no values. A V line carries key, name, decimal type and
        // data, and also creates its key.
        if (f.size() == 2 && f[0] == "K") {
            ok = decode(f[1], key);
            if (ok)
                reg[key];
        } else if (f.size() == 5 && f[0] == "V") {
            ok = decode(f[1], key) && decode(f[2], name) && decode(f[4], data);
            DWORD type = static_cast<DWORD>(std::strtoul(f[3].c_str(), nullptr, 10));
            if (ok)
                reg[key][name] = RegistryValue{type, data};
        }
        // An unknown tag, a wrong field count or a bad escape rejects the whole file.
        if (!ok) {
            if (error)
                *error = "malformed line in registry file " + g_file;
            return false;
        }
    }
    return true;
}

bool save(const Registry& reg)
{
    std::ostringstream out;
    out << kHeader << '\n';
    // Every key gets a K line even when it has values, so keys without values survive a save and
    // load.
    for (const auto& [key, values] : reg) {
        out << "K\t" << encode(key) << '\n';
        for (const auto& [name, value] : values)
            out << "V\t" << encode(key) << '\t' << encode(name) << '\t' << value.type << '\t'
                << encode(value.data) << '\n';
    }
    // Writes to a sibling .tmp file and renames it over the registry file, so a failed write
    // leaves the previous file in place.
    std::string tmp = g_file + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f)
            return false;
        f << out.str();
        if (!f.flush())
            return false;
    }
    return std::rename(tmp.c_str(), g_file.c_str()) == 0;
}

// Runs a read or change on the current registry (file or memory); writes a file back after a
// change. Returns the registry error code.
template <class F>
LONG withRegistry(bool change, F&& f)
{
    // In memory, the callback changes g_memory directly and nothing is saved.
    if (g_file.empty())
        return f(g_memory);
    Registry reg;
    // An unreadable or malformed file makes every call fail with ERROR_ACCESS_DENIED.
    if (!load(reg, nullptr))
        return ERROR_ACCESS_DENIED;
    LONG rc = f(reg);
    // The file is saved only when the call changes something and succeeds. If the save fails, the
    // change existed only in the local copy and is lost.
    if (rc == ERROR_SUCCESS && change && !save(reg))
        return ERROR_ACCESS_DENIED;
    return rc;
}

// Trailing backslashes of the subkey are dropped, so SOFTWARE joined with "X\" gives SOFTWARE\X. A
// null or empty subkey returns base unchanged, and an empty base returns the subkey alone.
std::string join(const std::string& base, const char* sub)
{
    std::string s = sub ? sub : "";
    while (!s.empty() && s.back() == '\\')
        s.pop_back();
    if (base.empty())
        return s;
    return s.empty() ? base : base + "\\" + s;
}

bool validKey(HKEY key) { return key != nullptr; }
} // namespace

const HKEY HKEY_LOCAL_MACHINE = &g_localMachine;

void setRegistryFile(const std::string& path) { g_file = path; }
const std::string& registryFile() { return g_file; }
void registryResetMemory() { g_memory.clear(); }

bool registryReadKey(const std::string& key, std::map<std::string, RegistryValue>& values,
                     std::string* error)
{
    Registry reg;
    if (g_file.empty()) {
        // The lookup reads a copy, so g_memory is left untouched.
        reg = g_memory;
    } else if (!load(reg, error)) {
        return false;
    }
    auto it = reg.find(key);
    // A missing key returns false without setting *error; only a failed load fills it.
    if (it == reg.end())
        return false;
    values = it->second;
    return true;
}

LONG RegConnectRegistryA(const char* machine, HKEY root, HKEY* result)
{
    if (!result || root != HKEY_LOCAL_MACHINE)
        return ERROR_INVALID_PARAMETER;
    if (machine && *machine)
        return ERROR_BAD_NETPATH;   // only the local machine is reachable
    // The registry must be readable to be reached.
    LONG rc = withRegistry(false, [](Registry&) { return ERROR_SUCCESS; });
    if (rc != ERROR_SUCCESS)
        return rc;
    *result = new RegistryKey{"", false};
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD, char*, DWORD, REGSAM, void*, HKEY* result,
                     DWORD* disposition)
{
    if (!validKey(key) || !result)
        return ERROR_INVALID_PARAMETER;
    std::string path = join(key->path, subKey);
    bool created = false;
    LONG rc = withRegistry(true, [&](Registry& reg) {
        // Creates every missing key on the way, as the system does.
        std::size_t pos = 0;
        for (;;) {
            // Each backslash marks a prefix. For A\B\C the prefixes are A, then A\B, and finally
            // A\B\C, when find returns npos and substr takes the whole path.
            pos = path.find('\\', pos);
            std::string prefix = path.substr(0, pos);
            // An empty path, the root itself, creates nothing.
            if (!prefix.empty() && !reg.count(prefix)) {
                reg[prefix];
                created = true;
            }
            if (pos == std::string::npos)
                break;
            ++pos;
        }
        return ERROR_SUCCESS;
    });
    if (rc != ERROR_SUCCESS)
        return rc;
    if (disposition)
        *disposition = created ? 1 : 2;
    *result = new RegistryKey{path, false};
    return ERROR_SUCCESS;
}

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD, REGSAM, HKEY* result)
{
    if (!validKey(key) || !result)
        return ERROR_INVALID_PARAMETER;
    std::string path = join(key->path, subKey);
    LONG rc = withRegistry(false, [&](Registry& reg) {
        // The empty path is the root, which always exists.
        return path.empty() || reg.count(path) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
    if (rc != ERROR_SUCCESS)
        return rc;
    *result = new RegistryKey{path, false};
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    // A value cannot be set on the root itself, and a null data pointer is accepted only with size
    // 0.
    if (!validKey(key) || key->path.empty() || (!data && size))
        return ERROR_INVALID_PARAMETER;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // One trailing NUL is dropped, so RegistryValue holds REG_SZ text without its terminator.
    if (type == REG_SZ && !bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    return withRegistry(true, [&](Registry& reg) {
        auto it = reg.find(key->path);
        if (it == reg.end())
            return ERROR_FILE_NOT_FOUND;
        // A null value name stores under the empty name. An existing value of the same name is
        // overwritten.
        it->second[valueName ? valueName : ""] = RegistryValue{type, bytes};
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteKeyA(HKEY key, const char* subKey)
{
    if (!validKey(key) || !subKey || !*subKey)
        return ERROR_INVALID_PARAMETER;
    std::string path = join(key->path, subKey);
    return withRegistry(true, [&](Registry& reg) {
        auto it = reg.find(path);
        if (it == reg.end())
            return ERROR_FILE_NOT_FOUND;
        // A key with subkeys cannot be deleted.
        auto child = reg.lower_bound(path + "\\");
        if (child != reg.end() && child->first.compare(0, path.size() + 1, path + "\\") == 0)
            return ERROR_ACCESS_DENIED;
        reg.erase(it);
        return ERROR_SUCCESS;
    });
}

LONG RegCloseKey(HKEY key)
{
    if (!key)
        return ERROR_INVALID_HANDLE;
    // Deleting the key makes the handle invalid for later calls; the static root is kept.
    if (!key->predefined)
        delete key;
    return ERROR_SUCCESS;
}

#endif

// ---- application frame ----

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) {}
CWinApp::~CWinApp() = default;
// The default initialisation succeeds. On Windows, DllMain turns a FALSE from here into a failed
// load.
BOOL CWinApp::InitInstance() { return TRUE; }
