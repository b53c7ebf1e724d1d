// The information object: the plug-in's identity for the host (numbers, texts, resource ids, root
// menu names, module paths), and the module's identification strings it returns.
#pragma once

#include "PluginInterfaces.h"
#include "StrPP.h"

#include <cstdint>

class CAttributeCalcInformation final : public IAttributeCalcInformation {
public:
    std::int32_t getIdPrefix() override;
    std::int32_t getManufacturerId() override;
    std::int32_t getHostResourceId() override;
    std::int32_t getSmallBitmapId() override;
    CStrPP getManufacturerName() override;
    std::int32_t getDeviceTypeId() override;
    std::int32_t getIconId() override;
    std::int32_t getLargeBitmapId() override;
    CStrPP getDeviceName() override;
    CStrPP getDescription() override;
    std::int32_t getCategoryCode() override;
    CStrPP getHelpFileName() override;
    CStrPP getRootMenuName(int index) override;
    CStrPP getNameList() override;
    CStrPP getNameValue(const CStrPP& name) override;
    CStrPP getSpecialItemName(int index) override;
    CStrPP getModulePathStem() override;
    CStrPP getDllPath() override;
    CStrPP getVersionLabel() override;
    CStrPP getFileVersion() override;
    CStrPP getSecondaryVersion() override;
    CStrPP getTechnicalDescription() override;
    CStrPP getBuildDate() override;
};

// The name/value walks, over any pair of parallel tables ended by an empty name.
CStrPP nameListOf(const char* const* names, const char* const* values);
CStrPP nameValueOf(const char* const* names, const char* const* values, const CStrPP& name);

// The module's static strings, in their order of construction.
extern const CStrPP g_manufacturerName;
extern const CStrPP g_deviceName;
extern const CStrPP g_description;
extern const CStrPP g_helpFileName;
extern const CStrPP g_versionLabel;
extern const CStrPP g_fileVersion;
extern const CStrPP g_secondaryVersion;
extern const CStrPP g_technicalDescription;
extern const CStrPP g_buildDate;
extern CStrPP g_modulePathStem;
extern CStrPP g_dllPath;
