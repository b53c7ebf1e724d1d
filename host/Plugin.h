// Loads the plug-in library and resolves its five exports.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class IAttributeCalculation;
class IAttributeCalcInformation;

namespace host {

// A library that cannot be loaded, or lacks an export.
class PluginError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One loaded plug-in library; unloaded on destruction. Every object obtained from it must be
// destroyed before the Plugin is.
class Plugin {
public:
    using RegisterFunction = std::int32_t (*)();
    using DataCategoryFunction = void (*)(const std::uint16_t**, int*);
    using CalculationFunction = IAttributeCalculation* (*)();
    using InformationFunction = IAttributeCalcInformation* (*)();

    // Loads the library at path and resolves all five exports; throws PluginError.
    explicit Plugin(const std::string& path);
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // The library to load when none is named: $VANTOR_PLUGIN when set and not empty, else the
    // module built with this host.
    static std::string defaultPath();

    const std::string& path() const { return m_path; }

    std::int32_t registerServer() const { return m_register(); }
    std::int32_t unregisterServer() const { return m_unregister(); }
    void dataCategories(const std::uint16_t** table, int* count) const { m_categories(table, count); }
    // New objects, owned by the caller (PluginInterfaces.h declares them); null when the library
    // could not create one.
    std::unique_ptr<IAttributeCalculation> createCalculation() const;
    std::unique_ptr<IAttributeCalcInformation> createInformation() const;

private:
    void* symbol(const char* name);

    std::string m_path;
    void* m_handle = nullptr;
    RegisterFunction m_register = nullptr;
    RegisterFunction m_unregister = nullptr;
    DataCategoryFunction m_categories = nullptr;
    CalculationFunction m_calculation = nullptr;
    InformationFunction m_information = nullptr;
};

} // namespace host
