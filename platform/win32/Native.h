// The system's own module, file and registry calls, for the Windows build. They stand apart from
// Win32.h so that the system headers and the declarations there never meet in one source file;
// keys are the system's handles, passed through as plain pointers.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace native {

// The full path of a loaded module, as the system reports it; empty when it reports none.
std::string moduleFileName(const void* module);
// The long name of the last component of an existing path.
bool findLongName(const std::string& path, std::string& longName);

using Key = void*;
Key localMachine();
std::int32_t connectRegistry(const char* machine, Key root, Key* result);
std::int32_t createKey(Key key, const char* subKey, std::uint32_t reserved, char* keyClass,
                       std::uint32_t options, std::uint32_t access, void* security, Key* result,
                       std::uint32_t* disposition);
std::int32_t openKey(Key key, const char* subKey, std::uint32_t options, std::uint32_t access,
                     Key* result);
std::int32_t setValue(Key key, const char* valueName, std::uint32_t reserved, std::uint32_t type,
                      const unsigned char* data, std::uint32_t size);
std::int32_t deleteKey(Key key, const char* subKey);
std::int32_t closeKey(Key key);

// The values of a key below the local machine's root, each as its type and its bytes (a string
// without its terminating NUL); the system's error code, 0 on success.
std::int32_t readValues(const std::string& key,
                        std::map<std::string, std::pair<std::uint32_t, std::string>>& values);
// The system's text for an error code.
std::string errorText(std::int32_t code);

} // namespace native
