// The registry stand-in: keys and values in memory or in a file, the system's rules for creating
// and deleting keys, and a clear failure for a file that is not a registry.
#include "Win32.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace platform_win32_test {

class RegistryTest : public ::testing::Test {
protected:
    // Every test starts and ends with a reset in-memory registry, so keys made by one test cannot
    // reach another.
    void SetUp() override
    {
        registryResetMemory();
        setRegistryFile("");
    }
    void TearDown() override
    {
        setRegistryFile("");
        registryResetMemory();
    }

    static std::string tempFile(const char* name)
    {
        // The process id in the name keeps parallel runs apart. Removing the file first drops any
        // leftover.
        std::string path = ::testing::TempDir() + name + std::to_string(getpid());
        std::remove(path.c_str());
        return path;
    }

    // Connects, creates the key, stores it as "Name" REG_SZ, and closes every handle it opened.
    // Returns the first failing code, or ERROR_SUCCESS.
    static LONG createWithValue(const char* key, const char* value)
    {
        HKEY root = nullptr, created = nullptr;
        LONG rc = RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root);
        if (rc != ERROR_SUCCESS)
            return rc;
        rc = RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_WRITE, nullptr, &created, nullptr);
        if (rc == ERROR_SUCCESS) {
            rc = RegSetValueExA(created, "Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                static_cast<DWORD>(std::string(value).size() + 1));
            RegCloseKey(created);
        }
        RegCloseKey(root);
        return rc;
    }
};

TEST_F(RegistryTest, CreateMakesEveryKeyOnTheWayAndValuesPersistInTheFile)
{
    const std::string file = tempFile("registry");
    setRegistryFile(file);
    ASSERT_EQ(createWithValue("SOFTWARE\\A\\B / C", "text\twith tab"), ERROR_SUCCESS);

    std::map<std::string, RegistryValue> values;
    EXPECT_TRUE(registryReadKey("SOFTWARE\\A", values));
    ASSERT_TRUE(registryReadKey("SOFTWARE\\A\\B / C", values));
    EXPECT_EQ(values["Name"].type, REG_SZ);
    EXPECT_EQ(values["Name"].data, "text\twith tab");   // stored without its NUL
    std::remove(file.c_str());
}

TEST_F(RegistryTest, DeleteRefusesAKeyWithSubkeysAndOpenNeedsAnExistingKey)
{
    ASSERT_EQ(createWithValue("SOFTWARE\\A\\B", "x"), ERROR_SUCCESS);
    // "A B" shares a prefix with "A" but is not under it, so it must not count as a subkey of A.
    ASSERT_EQ(createWithValue("SOFTWARE\\A B", "y"), ERROR_SUCCESS);   // a sibling, not a subkey
    HKEY root = nullptr, software = nullptr, missing = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(root, "SOFTWARE", 0, KEY_WRITE, &software), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyExA(root, "SOFTWARE\\None", 0, KEY_WRITE, &missing), ERROR_FILE_NOT_FOUND);
    // A still has subkey B, so deleting it is refused. The sibling "A B" is deleted once, and a
    // second delete finds nothing.
    EXPECT_EQ(RegDeleteKeyA(software, "A"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(software, "A B"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(software, "A B"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(software);
    RegCloseKey(root);
}

TEST_F(RegistryTest, AFileThatIsNoRegistryCannotBeReachedAndIsLeftAlone)
{
    const std::string file = tempFile("notregistry");
    { std::ofstream(file) << "something else\n"; }
    setRegistryFile(file);
    HKEY root = nullptr;
    // Connecting fails while the file is not a registry.
    EXPECT_NE(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    std::map<std::string, RegistryValue> values;
    std::string error;
    EXPECT_FALSE(registryReadKey("SOFTWARE", values, &error));
    EXPECT_NE(error.find("not a registry file"), std::string::npos);
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "something else");
    std::remove(file.c_str());
}

TEST_F(RegistryTest, OnlyTheLocalMachineIsReachable)
{
    HKEY root = nullptr;
    // A remote machine name and a null root are both refused, and closing a null handle reports
    // ERROR_INVALID_HANDLE.
    EXPECT_NE(RegConnectRegistryA("\\\\other", HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    EXPECT_NE(RegConnectRegistryA(nullptr, nullptr, &root), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
}

}  // namespace platform_win32_test
