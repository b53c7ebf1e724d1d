// The library as a module: the long-name path resolution of its application object, the data
// categories, and self-registration.
#include "Information.h"
#include "Module.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace frame_module_test {

// The fixture swaps in hooks for the module file name and the file lookup, so InitInstance
// resolves a chosen path without touching the file system. TearDown passes empty functions to
// restore the defaults for later tests.
class PathResolution : public ::testing::Test {
protected:
    void TearDown() override
    {
        setModuleFileNameHook({});
        setFileLookupHook({});
    }

    // Resolves `path` with the given long names per prefix; a prefix without one fails its lookup.
    void resolve(const std::string& path, std::map<std::string, std::string> longNames)
    {
        setModuleFileNameHook([path](HMODULE) { return path; });
        // Each prefix is recorded in call order, which shows how far the walk got before a failed
        // lookup stopped it.
        setFileLookupHook([this, longNames](const std::string& prefix, std::string& longName) {
            lookups.push_back(prefix);
            auto it = longNames.find(prefix);
            if (it == longNames.end())
                return false;
            longName = it->second;
            return true;
        });
        // InitInstance must return TRUE whether or not the lookups succeed. Its outcome is then
        // read through the getters of info.
        EXPECT_EQ(theApp.InitInstance(), TRUE);
    }

    std::vector<std::string> lookups;
    CAttributeCalcInformation info;
};

TEST_F(PathResolution, EveryComponentTakesItsLongName)
{
    // The walk asks for each growing prefix after the drive, ending with the full path. It swaps
    // each short component for its long name, and the stem drops the extension from the resolved
    // file name.
    resolve("C:/PROGRA~1/ZANTUP~1/GVRQXP~1.DLL",
            {{"C:/PROGRA~1", "Program Files"},
             {"C:/PROGRA~1/ZANTUP~1", "Zantuport DTMs"},
             {"C:/PROGRA~1/ZANTUP~1/GVRQXP~1.DLL", "GVRQXPB15250201.dll"}});
    EXPECT_EQ(lookups, (std::vector<std::string>{"C:/PROGRA~1", "C:/PROGRA~1/ZANTUP~1",
                                                 "C:/PROGRA~1/ZANTUP~1/GVRQXP~1.DLL"}));
    EXPECT_EQ(info.getDllPath().str(), "C:/Program Files/Zantuport DTMs/GVRQXPB15250201.dll");
    EXPECT_EQ(info.getModulePathStem().str(), "C:/Program Files/Zantuport DTMs/GVRQXPB15250201");
}

TEST_F(PathResolution, AFailedLookupKeepsThePathAsTheSystemGaveIt)
{
    const std::string path = "C:/PROGRA~1/ZANTUP~1/GVRQXP~1.DLL";
    // The directory fails, then (in a second run) the file itself.
    resolve(path, {{"C:/PROGRA~1", "Program Files"}});
    EXPECT_EQ(lookups.size(), 2u);
    EXPECT_EQ(info.getDllPath().str(), path);
    lookups.clear();
    // Both directories resolve here, but the file lookup fails on the third call. The whole path
    // still stays short, so the resolved directory names are discarded.
    resolve(path, {{"C:/PROGRA~1", "Program Files"}, {"C:/PROGRA~1/ZANTUP~1", "Zantuport DTMs"}});
    EXPECT_EQ(lookups.size(), 3u);
    EXPECT_EQ(info.getDllPath().str(), path);
    EXPECT_EQ(info.getModulePathStem().str(), "C:/PROGRA~1/ZANTUP~1/GVRQXP~1");
}

TEST_F(PathResolution, StemEndsBeforeTheLastDotWhereverItIs)
{
    // The only dot lies in a directory name and the file has none. The stem is therefore cut at
    // the directory's dot, giving C:/dir.
    resolve("C:/dir.d/file", {{"C:/dir.d", "dir.d"}, {"C:/dir.d/file", "file"}});
    EXPECT_EQ(info.getDllPath().str(), "C:/dir.d/file");
    EXPECT_EQ(info.getModulePathStem().str(), "C:/dir");
}

TEST_F(PathResolution, PathsWithoutFurtherComponentsAreTakenUnchanged)
{
    // None of these paths has a separator after the drive, so no lookup is made. The stem still
    // drops everything from the last dot on.
    const std::pair<const char*, const char*> cases[] = {
        {"C:GVRQXPB15250201.dll", "C:GVRQXPB15250201"},
        {"C:", "C:"},
        {"C", "C"},   // shorter than a drive: nothing is read beyond it
        {"", ""},
        {"C:nodot", "C:nodot"},   // no dot: the stem is the whole path
    };
    for (const auto& [path, stem] : cases) {
        resolve(path, {});
        EXPECT_TRUE(lookups.empty()) << path;
        EXPECT_EQ(info.getDllPath().str(), path);
        EXPECT_EQ(info.getModulePathStem().str(), stem);
    }
}

TEST(DataCategories, BusParametersAndDiagnosticTwins)
{
    // The table is indexed directly by item id, so its size must cover every id the cases use.
    ASSERT_EQ(g_itemDataCategories.size(), 2181u);
    // Ids next to each non-zero entry are sampled on both sides, so a table shifted by one id
    // fails.
    const std::pair<int, int> cases[] = {{0, 0}, {1693, 0}, {1694, 1}, {1695, 0}, {1696, 1}, {1698, 1},
                                         {2148, 0}, {2149, 3}, {2179, 3}, {2180, 0}};
    for (const auto& [id, category] : cases)
        EXPECT_EQ(g_itemDataCategories[static_cast<std::size_t>(id)], category) << id;
    // Requiring exactly 34 non-zero entries catches a stray category at an id the sampled cases
    // never look at.
    int nonZero = 0;
    for (auto c : g_itemDataCategories)
        nonZero += c != 0;
    EXPECT_EQ(nonZero, 3 + 31);
}

class Registration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each process gets its own registry file, removed before use and again in TearDown, so
        // leftovers from an earlier run cannot leak into a test.
        file = ::testing::TempDir() + "vantor-registry-" + std::to_string(getpid());
        std::remove(file.c_str());
        setRegistryFile(file);
    }
    void TearDown() override
    {
        setRegistryFile("");
        std::remove(file.c_str());
    }

    std::map<std::string, RegistryValue> deviceValues()
    {
        std::map<std::string, RegistryValue> values;
        registryReadKey(deviceKey, values);
        return values;
    }

    // Copies the four bytes of the DWORD in host byte order, the form in which the stored data of
    // a REG_DWORD value is compared.
    static std::string dword(DWORD v)
    {
        std::string bytes(4, '\0');
        std::memcpy(bytes.data(), &v, 4);
        return bytes;
    }

    std::string file;
    const std::string deviceKey = "SOFTWARE\\Zantuport\\PB\\DTMs\\E15\\Vantor / LX / PA / V2.03.00";
};

TEST_F(Registration, WritesTheFiveValuesAndTwiceLeavesTheSame)
{
    // Registering twice must succeed both times and leave the same five values, so a second
    // registration neither adds nor changes entries.
    ASSERT_EQ(registerServer(), 0);
    const auto first = deviceValues();
    ASSERT_EQ(registerServer(), 0);
    const auto values = deviceValues();
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values.at("DLLPATH").type, REG_SZ);
    EXPECT_EQ(values.at("DLLPATH").data, g_dllPath.str());
    EXPECT_EQ(values.at("Description").data, "Flow (Electromagnetic)");
    EXPECT_EQ(values.at("TechnicalDescription").data, "1:17;5413,2,1");
    EXPECT_EQ(values.at("BottomBarStyle").type, REG_DWORD);
    EXPECT_EQ(values.at("BottomBarStyle").data, dword(1));
    EXPECT_EQ(values.at("WriteNotAvailableVariablesToDevice").data, dword(1));
    for (const auto& [name, value] : values) {
        EXPECT_EQ(first.at(name).type, value.type);
        EXPECT_EQ(first.at(name).data, value.data);
    }
}

TEST_F(Registration, UnregisterRemovesTheDeviceKeyOnly)
{
    // Unregistering with nothing registered still returns 0 and creates no keys, not even
    // SOFTWARE.
    EXPECT_EQ(unregisterServer(), 0);   // nothing registered: nothing changes
    std::map<std::string, RegistryValue> values;
    EXPECT_FALSE(registryReadKey("SOFTWARE", values));

    ASSERT_EQ(registerServer(), 0);
    EXPECT_EQ(unregisterServer(), 0);
    EXPECT_FALSE(registryReadKey(deviceKey, values));
    // Unregistering removes only the device key and keeps its parent. A repeated unregister is
    // still a success.
    EXPECT_TRUE(registryReadKey("SOFTWARE\\Zantuport\\PB\\DTMs\\E15", values));
    EXPECT_EQ(unregisterServer(), 0);
}

TEST_F(Registration, AnUnusableRegistryIsReportedAsFailure)
{
    { std::ofstream(file) << "not a registry\n"; }
    // When the file content cannot be read as a registry, both registering and unregistering
    // report failure with a non-zero result.
    EXPECT_NE(registerServer(), 0);
    EXPECT_NE(unregisterServer(), 0);
}

}  // namespace frame_module_test
