/*
 * Loads one plug-in library by path and keeps its five exported entry points as function pointers
 * that the const members call. The constructor opens the library through the platform loader
 * (LoadLibraryA and GetProcAddress on Windows, dlopen and dlsym elsewhere), then resolves each
 * export through symbol(), which throws PluginError for a missing one. A failed load or lookup
 * throws, and a failed lookup closes the library first. defaultPath picks the library from an
 * environment variable or from the module name fixed at build time.
 */
#include "Plugin.h"

#include "PluginInterfaces.h"

#include <cstdlib>

#if defined(_WIN32)
#include "SystemError.h"
#include "SystemHeaders.h"
#else
#include <dlfcn.h>
#endif

#ifndef VANTOR_DEFAULT_PLUGIN
#error "VANTOR_DEFAULT_PLUGIN must name the plug-in module built with the host"
#endif

namespace host {

namespace {
#if defined(_WIN32)
std::string lastError() { return systemErrorText(static_cast<std::int32_t>(GetLastError())); }

void* openLibrary(const std::string& path)
{
    // A bare file name would make the system search its folders; name it relative instead.
    const std::string target = path.find_first_of("/\\:") == std::string::npos ? ".\\" + path : path;
    // LoadLibraryA answers null on failure, and the constructor then reads GetLastError through
    // lastError, so nothing may run between the two calls.
    return reinterpret_cast<void*>(LoadLibraryA(target.c_str()));
}

void closeLibrary(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }

void* findSymbol(void* handle, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
#else
std::string lastError()
{
    // dlerror answers the last error and clears it, or null when none was recorded, hence the
    // fallback text.
    const char* error = dlerror();
    return error ? error : "unknown error";
}

void* openLibrary(const std::string& path)
{
    // Clears any stale message, so that a failed dlopen is reported with its own error and not an
    // earlier one.
    dlerror();
    // A bare file name would make dlopen search the library path; name it relative instead.
    const std::string target = path.find('/') == std::string::npos ? "./" + path : path;
    return dlopen(target.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void closeLibrary(void* handle) { dlclose(handle); }

void* findSymbol(void* handle, const char* name)
{
    // Clears earlier error state before the lookup, since dlsym reports failure only through
    // dlerror.
    dlerror();
    return dlsym(handle, name);
}
#endif
} // namespace

Plugin::Plugin(const std::string& path) : m_path(path)
{
    if (path.empty())
        throw PluginError("cannot load plug-in: empty path");
    m_handle = openLibrary(path);
    if (!m_handle)
        throw PluginError("cannot load plug-in: " + lastError());
    // A constructor that throws runs no destructor, so the catch must close the library itself
    // before rethrowing the PluginError from symbol().
    try {
        m_register = reinterpret_cast<RegisterFunction>(symbol("DllRegisterServer"));
        m_unregister = reinterpret_cast<RegisterFunction>(symbol("DllUnregisterServer"));
        m_categories = reinterpret_cast<DataCategoryFunction>(symbol("GetAttributeCalcDataCategory"));
        m_calculation = reinterpret_cast<CalculationFunction>(symbol("GetAttributeCalculation"));
        m_information = reinterpret_cast<InformationFunction>(symbol("GetInformation"));
    } catch (...) {
        closeLibrary(m_handle);
        throw;
    }
}

Plugin::~Plugin()
{
    if (m_handle)
        closeLibrary(m_handle);
}

void* Plugin::symbol(const char* name)
{
    void* address = findSymbol(m_handle, name);
    // A null address counts as a missing export.
    if (!address)
        throw PluginError("plug-in " + m_path + " lacks the export " + name);
    return address;
}

std::string Plugin::defaultPath()
{
    const char* env = std::getenv("VANTOR_PLUGIN");
    // An empty variable is ignored, as if it were unset.
    if (env && *env)
        return env;
#if defined(_WIN32)
    // The module built with the host lies beside the host's program file.
    char program[32768];
    const DWORD n = GetModuleFileNameA(nullptr, program, sizeof program);
    // A result equal to the buffer size means truncation; the folder is then empty, and the bare
    // module name is loaded relative to the current folder. For example "C:\tools\vantor-host.exe"
    // gives "C:\tools\" followed by the module name.
    std::string folder = n > 0 && n < sizeof program ? std::string(program, n) : std::string();
    const auto separator = folder.find_last_of("\\/");
    folder = separator == std::string::npos ? std::string() : folder.substr(0, separator + 1);
    return folder + VANTOR_DEFAULT_PLUGIN;
#else
    // openLibrary prefixes this bare name with "./", so it loads from the current working folder.
    return VANTOR_DEFAULT_PLUGIN;
#endif
}

std::unique_ptr<IAttributeCalculation> Plugin::createCalculation() const
{
    // Takes ownership of whatever the export returns; a null pointer gives an empty unique_ptr.
    return std::unique_ptr<IAttributeCalculation>(m_calculation());
}

std::unique_ptr<IAttributeCalcInformation> Plugin::createInformation() const
{
    return std::unique_ptr<IAttributeCalcInformation>(m_information());
}

} // namespace host
