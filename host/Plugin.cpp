#include "Plugin.h"

#include "PluginInterfaces.h"

#include <cstdlib>
#include <dlfcn.h>

#ifndef VANTOR_DEFAULT_PLUGIN
#error "VANTOR_DEFAULT_PLUGIN must name the plug-in module built with the host"
#endif

namespace host {

namespace {
std::string lastDlError()
{
    const char* error = dlerror();
    return error ? error : "unknown error";
}
} // namespace

Plugin::Plugin(const std::string& path) : m_path(path)
{
    if (path.empty())
        throw PluginError("cannot load plug-in: empty path");
    dlerror();
    // A bare file name would make dlopen search the library path; name it relative instead.
    const std::string target = path.find('/') == std::string::npos ? "./" + path : path;
    m_handle = dlopen(target.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw PluginError("cannot load plug-in: " + lastDlError());
    try {
        m_register = reinterpret_cast<RegisterFunction>(symbol("DllRegisterServer"));
        m_unregister = reinterpret_cast<RegisterFunction>(symbol("DllUnregisterServer"));
        m_categories = reinterpret_cast<DataCategoryFunction>(symbol("GetAttributeCalcDataCategory"));
        m_calculation = reinterpret_cast<CalculationFunction>(symbol("GetAttributeCalculation"));
        m_information = reinterpret_cast<InformationFunction>(symbol("GetInformation"));
    } catch (...) {
        dlclose(m_handle);
        throw;
    }
}

Plugin::~Plugin()
{
    if (m_handle)
        dlclose(m_handle);
}

void* Plugin::symbol(const char* name)
{
    dlerror();
    void* address = dlsym(m_handle, name);
    if (!address)
        throw PluginError("plug-in " + m_path + " lacks the export " + name);
    return address;
}

std::string Plugin::defaultPath()
{
    const char* env = std::getenv("VANTOR_PLUGIN");
    if (env && *env)
        return env;
    return VANTOR_DEFAULT_PLUGIN;
}

std::unique_ptr<IAttributeCalculation> Plugin::createCalculation() const
{
    return std::unique_ptr<IAttributeCalculation>(m_calculation());
}

std::unique_ptr<IAttributeCalcInformation> Plugin::createInformation() const
{
    return std::unique_ptr<IAttributeCalcInformation>(m_information());
}

} // namespace host
