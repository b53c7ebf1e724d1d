/*
 * Answers the host's identity queries: fixed numbers, the module strings declared in
 * Information.h, item names picked by index for root menus and special items, and a name/value
 * table read through nameListOf and nameValueOf. Both walkers stop at the first empty name, so
 * this plug-in's table, which holds only that terminator, gives an empty list and an empty value
 * for every name.
 */
#include "Information.h"

#include "StringOperators.h"

namespace {
// The name/value table; this plug-in has no entries, only the terminating one.
const char* const g_nameValueNames[] = {""};
const char* const g_nameValueValues[] = {""};
} // namespace

std::int32_t CAttributeCalcInformation::getIdPrefix() { return 1; }
std::int32_t CAttributeCalcInformation::getManufacturerId() { return 17; }
std::int32_t CAttributeCalcInformation::getHostResourceId() { return 101; }
std::int32_t CAttributeCalcInformation::getSmallBitmapId() { return 103; }
CStrPP CAttributeCalcInformation::getManufacturerName() { return g_manufacturerName; }
std::int32_t CAttributeCalcInformation::getDeviceTypeId() { return 5413; }
std::int32_t CAttributeCalcInformation::getIconId() { return 102; }
std::int32_t CAttributeCalcInformation::getLargeBitmapId() { return 104; }
CStrPP CAttributeCalcInformation::getDeviceName() { return g_deviceName; }
CStrPP CAttributeCalcInformation::getDescription() { return g_description; }
std::int32_t CAttributeCalcInformation::getCategoryCode() { return 21; }
CStrPP CAttributeCalcInformation::getHelpFileName() { return g_helpFileName; }

// Only indices 0 to 15 and 10001 to 10007 are listed; any other index falls to the default and
// gives an empty name, just as the slots listed with "" do.
CStrPP CAttributeCalcInformation::getRootMenuName(int index)
{
    CStrPP result;
    const char* text = "";
    switch (index) {
    case 0: text = "download_variables"; break;
    case 1: text = "upload_variables"; break;
    case 2: text = "DTM_online_root_menu"; break;
    case 3: text = ""; break;
    case 4: text = "DTM_offline_root_menu"; break;
    case 5: text = ""; break;
    case 6: text = "DTM_observe_menu"; break;
    case 7: text = ""; break;
    case 8: text = "DTM_simulation_menu"; break;
    case 9: text = "DTM_diagnosis_menu"; break;
    case 10:
    case 11:
    case 12:
    case 13: text = ""; break;
    case 14: text = "DTM_trend_menu"; break;
    case 15: text = "__GVR__CommunicationMenu"; break;
    case 10001:
    case 10002: text = ""; break;
    case 10003: text = "Page_system_reset"; break;
    case 10004: text = "OnlineDialog_write_locking"; break;
    case 10005:
    case 10006: text = ""; break;
    case 10007: text = "DTM_trend_menu"; break;
    default: break;
    }
    result = text;
    return result;
}

CStrPP CAttributeCalcInformation::getNameList() { return nameListOf(g_nameValueNames, g_nameValueValues); }

CStrPP CAttributeCalcInformation::getNameValue(const CStrPP& name)
{
    return nameValueOf(g_nameValueNames, g_nameValueValues, name);
}

// Only indices 0 to 2 name an item; any other index gives an empty name.
CStrPP CAttributeCalcInformation::getSpecialItemName(int index)
{
    CStrPP result;
    const char* text = "";
    switch (index) {
    case 0: text = "__GVR__CommunicationMenu"; break;
    case 1: text = "__GVR__BusAddress"; break;
    case 2: text = "phys_tag_desc"; break;
    default: break;
    }
    result = text;
    return result;
}

// This and the DLL path hold whatever CAttributeCalcApp::InitInstance stored in them; the stem is
// that path without its extension.
CStrPP CAttributeCalcInformation::getModulePathStem() { return g_modulePathStem; }
CStrPP CAttributeCalcInformation::getDllPath() { return g_dllPath; }
CStrPP CAttributeCalcInformation::getVersionLabel() { return g_versionLabel; }
CStrPP CAttributeCalcInformation::getFileVersion() { return g_fileVersion; }
CStrPP CAttributeCalcInformation::getSecondaryVersion() { return g_secondaryVersion; }
CStrPP CAttributeCalcInformation::getTechnicalDescription() { return g_technicalDescription; }
CStrPP CAttributeCalcInformation::getBuildDate() { return g_buildDate; }

CStrPP nameListOf(const char* const* names, const char* const* values)
{
    CStrPP result;
    // Each index reached must exist in both tables, because the loop reads values[k] whenever
    // names[k] is not empty.
    for (std::size_t k = 0; names[k][0] != '\0'; ++k) {
        // A name whose value is empty is left out of the list. For example, names {"a","b","c",""}
        // with values {"1","","3",""} give "a,c".
        if (values[k][0] == '\0')
            continue;
        // The comma goes only before the second and later entries, so there is no leading or
        // trailing comma.
        if (result != "")
            result = result + CStrPP(",");
        result = result + CStrPP(names[k]);
    }
    return result;
}

CStrPP nameValueOf(const char* const* names, const char* const* values, const CStrPP& name)
{
    CStrPP result;
    for (std::size_t k = 0; names[k][0] != '\0'; ++k) {
        // The first matching name wins, so a later duplicate is never returned. An unknown name
        // leaves the result empty, while a name with an empty value is still found here even
        // though nameListOf leaves it out.
        if (names[k] == name) {
            result = values[k];
            break;
        }
    }
    return result;
}
