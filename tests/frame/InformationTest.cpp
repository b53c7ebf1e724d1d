// The information object's getters and the name/value walks.
#include "Information.h"

#include <gtest/gtest.h>

#include <memory>

namespace frame_information_test {

TEST(Information, NumbersAndTexts)
{
    // Each getter returns a fixed value. Pinning all of them makes any change in the generated
    // information table fail here.
    CAttributeCalcInformation info;
    EXPECT_EQ(info.getIdPrefix(), 1);
    EXPECT_EQ(info.getManufacturerId(), 17);
    EXPECT_EQ(info.getHostResourceId(), 101);
    EXPECT_EQ(info.getSmallBitmapId(), 103);
    EXPECT_EQ(info.getManufacturerName().str(), "Kestrova");
    EXPECT_EQ(info.getDeviceTypeId(), 5413);
    EXPECT_EQ(info.getIconId(), 102);
    EXPECT_EQ(info.getLargeBitmapId(), 104);
    EXPECT_EQ(info.getDeviceName().str(), "Vantor / LX / PA / V2.03.00");
    EXPECT_EQ(info.getDescription().str(), "Flow (Electromagnetic)");
    EXPECT_EQ(info.getCategoryCode(), 21);
    EXPECT_EQ(info.getHelpFileName().str(), "GVRQXPB15250201.html");
    EXPECT_EQ(info.getVersionLabel().str(), "Version:");
    EXPECT_EQ(info.getFileVersion().str(), "1.5.153.348");
    EXPECT_EQ(info.getSecondaryVersion().str(), "1.0.1");
    EXPECT_EQ(info.getTechnicalDescription().str(), "1:17;5413,2,1");
    EXPECT_EQ(info.getBuildDate().str(), "Wed Oct 21 11:10:38 2015");
}

TEST(Information, RootMenuAndSpecialItemNames)
{
    CAttributeCalcInformation info;
    // Gaps inside the two index ranges give an empty name, and so do indices outside them such as
    // -1, 16 and 10000. Index 10007 repeats the name at index 14, so one name may appear at two
    // indices.
    const std::pair<int, const char*> roots[] = {
        {0, "download_variables"}, {1, "upload_variables"}, {2, "DTM_online_root_menu"}, {3, ""},
        {4, "DTM_offline_root_menu"}, {5, ""}, {6, "DTM_observe_menu"}, {7, ""},
        {8, "DTM_simulation_menu"}, {9, "DTM_diagnosis_menu"}, {10, ""}, {11, ""}, {12, ""}, {13, ""},
        {14, "DTM_trend_menu"}, {15, "__GVR__CommunicationMenu"}, {16, ""}, {-1, ""}, {10000, ""},
        {10001, ""}, {10002, ""}, {10003, "Page_system_reset"}, {10004, "OnlineDialog_write_locking"},
        {10005, ""}, {10006, ""}, {10007, "DTM_trend_menu"}, {10008, ""},
    };
    for (const auto& [index, name] : roots)
        EXPECT_EQ(info.getRootMenuName(index).str(), name) << index;

    // Only indices 0 to 2 carry names. Indices 3 and -1 fall outside and return empty.
    const std::pair<int, const char*> specials[] = {
        {0, "__GVR__CommunicationMenu"}, {1, "__GVR__BusAddress"}, {2, "phys_tag_desc"}, {3, ""}, {-1, ""},
    };
    for (const auto& [index, name] : specials)
        EXPECT_EQ(info.getSpecialItemName(index).str(), name) << index;
}

TEST(Information, NameValueTableIsEmpty)
{
    CAttributeCalcInformation info;
    // With no entries, the list is empty and every lookup returns empty, including a lookup of the
    // empty name.
    EXPECT_EQ(info.getNameList().str(), "");
    EXPECT_EQ(info.getNameValue(CStrPP("")).str(), "");
    EXPECT_EQ(info.getNameValue(CStrPP("DLLPATH")).str(), "");
}

TEST(Information, NameValueWalksSkipEmptyValuesAndStopAtTheEnd)
{
    // The two arrays are walked in parallel. The walk ends at the first empty name, so D is never
    // reached. B is left out of the list because its value is empty.
    const char* const names[] = {"A", "B", "C", "", "D"};
    const char* const values[] = {"x", "", "y", "", "z"};
    EXPECT_EQ(nameListOf(names, values).str(), "A,C");
    // A name whose value is empty gives the same empty result as a name that is not there.
    EXPECT_EQ(nameValueOf(names, values, CStrPP("B")).str(), "");
    EXPECT_EQ(nameValueOf(names, values, CStrPP("C")).str(), "y");
    EXPECT_EQ(nameValueOf(names, values, CStrPP("D")).str(), "");   // behind the end
}

TEST(Information, InstancesAreIndependent)
{
    // The first instance is on the heap so it can be destroyed while the second lives. The second
    // instance and g_deviceName must still hold the full name afterwards, so destroying an
    // instance leaves the shared text intact.
    auto first = std::make_unique<CAttributeCalcInformation>();
    CAttributeCalcInformation second;
    EXPECT_EQ(first->getDeviceName().str(), second.getDeviceName().str());
    first.reset();
    EXPECT_EQ(second.getDeviceName().str(), "Vantor / LX / PA / V2.03.00");
    EXPECT_EQ(g_deviceName.str(), "Vantor / LX / PA / V2.03.00");
}

}  // namespace frame_information_test
