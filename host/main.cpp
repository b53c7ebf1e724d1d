// vantor-host: loads the plug-in, and shows its information, its item model, a method run, or
// its registration.
#include "PluginInterfaces.h"
#include "Dump.h"
#include "ObjectStore.h"
#include "Plugin.h"
#include "Text.h"
#include "Win32.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const char* const kUsage =
    "usage: vantor-host [--plugin PATH] COMMAND [OPTIONS]\n"
    "\n"
    "commands:\n"
    "  info                              the information object and the data categories\n"
    "  dump [--json] [--set NAME=VALUE]... [--trace]\n"
    "                                    build the model and show every item's attributes\n"
    "                                    and validity\n"
    "  run METHOD [--answer VALUE]... [--set NAME=VALUE]... [--abort-after N] [--suppress-abort]\n"
    "                                    execute one method with a scripted environment\n"
    "  register [--registry FILE]        call DllRegisterServer and show the device's key\n"
    "  unregister [--registry FILE]      call DllUnregisterServer and show the device's key\n"
    "\n"
    "options:\n"
    "  --plugin PATH      the plug-in library (default: $VANTOR_PLUGIN, else the built module)\n"
    "  --json             write the dump as JSON\n"
    "  --set NAME=VALUE   the current value of a variable (int, double with '.' or 'e', else text)\n"
    "  --trace            add each item's object-model calls and host calls to the dump\n"
    "  --answer VALUE     the user's next answer to a prompt of the method\n"
    "  --abort-after N    an abort is pending from the Nth abortable call of the method on\n"
    "  --suppress-abort   run the method with pending aborts suppressed\n"
    "  --registry FILE    the registry file (default: $XDG_DATA_HOME/vantor/registry or\n"
    "                     ~/.local/share/vantor/registry)\n"
    "  --help             this text\n";

// Registry key prefix; registration appends the device name that the information object reports.
const char* const kDeviceKeyBase = "SOFTWARE\\Zantuport\\PB\\DTMs\\E15\\";

// A command line that cannot be used: exit code 2. Any other error: exit code 1.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Everything parseOptions read from the command line; which fields are filled depends on the
// command.
struct Options {
    std::string command;
    std::string method;
    std::optional<std::string> plugin;
    bool json = false;
    bool trace = false;
    bool suppressAbort = false;
    bool help = false;
    std::vector<std::pair<std::string, CDDCommonVariant>> sets;
    std::vector<CDDCommonVariant> answers;
    std::optional<int> abortAfter;
    std::optional<std::string> registry;
    std::vector<std::string> given;   // the options used, for the check against the command
};

// The whole text must be a non-negative decimal: "3x" fails because ptr stops early, "+3" fails
// because from_chars accepts no sign, "-1" is rejected by the range check, and an overflow sets
// ec.
int parseCount(const std::string& text)
{
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0)
        throw UsageError("--abort-after needs a count of 0 or more, got '" + text + "'");
    return value;
}

Options parseOptions(int argc, char** argv)
{
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option's separate value is consumed by value() before this check runs, so "--answer
        // -5" works, and a lone "-" counts as a positional argument.
        if (arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        std::optional<std::string> inlineValue;
        // Only long options split at the first '='; "--set=x=1" gives the option "--set" with the
        // value "x=1", and "--set x=1" means the same.
        if (const auto equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = arg.substr(equals + 1);
            arg.resize(equals);
        }
        const auto value = [&]() -> std::string {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= argc)
                throw UsageError(arg + " needs a value");
            return argv[++i];
        };
        // A flag given an inline value, such as "--json=1", is a usage error.
        const auto flag = [&]() {
            if (inlineValue)
                throw UsageError(arg + " takes no value");
            return true;
        };
        // --help and --plugin are handled before the option is recorded in given, so they are
        // allowed with every command.
        if (arg == "--help" || arg == "-h") {
            options.help = flag();
            continue;
        }
        if (arg == "--plugin") {
            options.plugin = value();
            continue;
        }
        // Recorded before the match so that, once the command is known, each option can be checked
        // against it.
        options.given.push_back(arg);
        if (arg == "--json") {
            options.json = flag();
        } else if (arg == "--trace") {
            options.trace = flag();
        } else if (arg == "--suppress-abort") {
            options.suppressAbort = flag();
        } else if (arg == "--set") {
            try {
                options.sets.push_back(host::parseAssignment(value()));
            } catch (const std::invalid_argument& e) {
                throw UsageError(std::string("bad --set: ") + e.what());
            }
        } else if (arg == "--answer") {
            try {
                options.answers.push_back(host::parseValue(value()));
            } catch (const std::invalid_argument& e) {
                throw UsageError(std::string("bad --answer: ") + e.what());
            }
        } else if (arg == "--abort-after") {
            options.abortAfter = parseCount(value());
        } else if (arg == "--registry") {
            options.registry = value();
        } else {
            throw UsageError("unknown option " + arg);
        }
    }
    // With --help no command is needed, and none is checked.
    if (options.help)
        return options;
    if (positional.empty())
        throw UsageError("no command given (try --help)");
    options.command = positional[0];
    std::vector<std::string> allowed;
    // The number of positional arguments the command accepts, the command itself included.
    std::size_t arguments = 1;
    // info accepts no options, so allowed stays empty and any option in given is rejected.
    if (options.command == "info") {
    } else if (options.command == "dump") {
        allowed = {"--json", "--set", "--trace"};
    } else if (options.command == "run") {
        allowed = {"--answer", "--set", "--abort-after", "--suppress-abort"};
        arguments = 2;
        if (positional.size() < 2)
            throw UsageError("run needs a METHOD name");
        options.method = positional[1];
    } else if (options.command == "register" || options.command == "unregister") {
        allowed = {"--registry"};
    } else {
        throw UsageError("unknown command " + options.command + " (try --help)");
    }
    // For example "dump extra" fails with "unexpected argument extra".
    if (positional.size() > arguments)
        throw UsageError("unexpected argument " + positional[arguments]);
    // A repeated option appears in given once per use, and each use is checked.
    for (const std::string& option : options.given) {
        bool ok = false;
        for (const std::string& a : allowed)
            ok = ok || a == option;
        if (!ok)
            throw UsageError("option " + option + " does not apply to " + options.command);
    }
    return options;
}

// The plug-in's texts are Windows-1252, so they are converted before JSON quoting.
std::string quoted(const CStrPP& text) { return host::quoteCp1252(text.str()); }

// ---- info ----

int info(const host::Plugin& plugin)
{
    const auto information = plugin.createInformation();
    // A null from the export becomes an error, exit code 1.
    if (!information)
        throw std::runtime_error("plug-in " + plugin.path() + " gave no information object");
    IAttributeCalcInformation& i = *information;
    std::cout << "information object of " << plugin.path() << "\n"
              << " 1 getIdPrefix: " << i.getIdPrefix() << '\n'
              << " 2 getManufacturerId: " << i.getManufacturerId() << '\n'
              << " 3 getHostResourceId: " << i.getHostResourceId() << '\n'
              << " 4 getSmallBitmapId: " << i.getSmallBitmapId() << '\n'
              << " 5 getManufacturerName: " << quoted(i.getManufacturerName()) << '\n'
              << " 6 getDeviceTypeId: " << i.getDeviceTypeId() << '\n'
              << " 7 getIconId: " << i.getIconId() << '\n'
              << " 8 getLargeBitmapId: " << i.getLargeBitmapId() << '\n'
              << " 9 getDeviceName: " << quoted(i.getDeviceName()) << '\n'
              << "10 getDescription: " << quoted(i.getDescription()) << '\n'
              << "11 getCategoryCode: " << i.getCategoryCode() << '\n'
              << "12 getHelpFileName: " << quoted(i.getHelpFileName()) << '\n';
    std::vector<int> rootIndices;
    // Asks for indices 0..15 and 10001..10007 and prints only the names that are not empty.
    for (int index = 0; index <= 15; ++index)
        rootIndices.push_back(index);
    for (int index = 10001; index <= 10007; ++index)
        rootIndices.push_back(index);
    for (int index : rootIndices) {
        const CStrPP name = i.getRootMenuName(index);
        if (name.Length() > 0)
            std::cout << "13 getRootMenuName(" << index << "): " << quoted(name) << '\n';
    }
    const CStrPP names = i.getNameList();
    std::cout << "14 getNameList: " << quoted(names) << '\n';
    const std::string& list = names.str();
    // Splits the list at commas; for "a," it queries "a" and then the empty name, because start
    // then equals the size and comma is clamped to it. An empty list queries nothing.
    for (std::size_t start = 0; !list.empty() && start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const CStrPP name(list.substr(start, comma - start).c_str());
        std::cout << "15 getNameValue(" << quoted(name) << "): " << quoted(i.getNameValue(name)) << '\n';
        start = comma + 1;
    }
    for (int index = 0; index <= 2; ++index)
        std::cout << "16 getSpecialItemName(" << index << "): " << quoted(i.getSpecialItemName(index)) << '\n';
    std::cout << "17 getModulePathStem: " << quoted(i.getModulePathStem()) << '\n'
              << "18 getDllPath: " << quoted(i.getDllPath()) << '\n'
              << "19 getVersionLabel: " << quoted(i.getVersionLabel()) << '\n'
              << "20 getFileVersion: " << quoted(i.getFileVersion()) << '\n'
              << "21 getSecondaryVersion: " << quoted(i.getSecondaryVersion()) << '\n'
              << "22 getTechnicalDescription: " << quoted(i.getTechnicalDescription()) << '\n'
              << "23 getBuildDate: " << quoted(i.getBuildDate()) << '\n';

    const std::uint16_t* table = nullptr;
    int count = 0;
    plugin.dataCategories(&table, &count);
    std::cout << "\ndata categories: " << count << " entries";
    // A null table or a negative count ends the command without a listing, still with exit code 0.
    if (!table || count < 0) {
        std::cout << " (no table)\n";
        return 0;
    }
    std::cout << ", non-zero ones:\n";
    // Runs of equal adjacent entries are collapsed and zero runs are skipped; the table
    // {0,0,5,5,5,0} prints just "2-4: 5".
    for (int id = 0; id < count;) {
        int last = id;
        while (last + 1 < count && table[last + 1] == table[id])
            ++last;
        if (table[id] != 0) {
            std::cout << "  " << id;
            if (last > id)
                std::cout << '-' << last;
            std::cout << ": " << table[id] << '\n';
        }
        id = last + 1;
    }
    return 0;
}

// ---- dump and run ----

void applySets(host::ReferenceHost& host, const Options& options)
{
    // Each name must be a variable in the host's store, or the command fails with exit code 1.
    for (const auto& [name, value] : options.sets) {
        const CDDObject* object = host.objectNamed(name);
        if (!object)
            throw std::runtime_error("unknown item " + name);
        if (object->objectKind() != OBJ_VARIABLE)
            throw std::runtime_error(name + " is not a variable");
        host.setValue(name, value);
    }
}

int dump(const host::Plugin& plugin, const Options& options)
{
    // The session comes first because applySets looks the names up in the host's store.
    host::ModelSession session(plugin);
    applySets(session.host(), options);
    const std::vector<host::ItemResult> items = host::calculateItems(session, options.trace);
    const host::DumpValue tree = host::dumpTree(items, session.host(), options.trace);
    if (options.json)
        host::writeJson(std::cout, tree);
    else
        host::writeText(std::cout, tree);
    return 0;
}

int run(const host::Plugin& plugin, const Options& options)
{
    host::ModelSession session(plugin);
    host::ReferenceHost& host = session.host();
    applySets(host, options);
    const CDDObject* stored = host.objectNamed(options.method);
    if (!stored)
        throw std::runtime_error("unknown method " + options.method);
    if (stored->objectKind() != OBJ_METHOD)
        throw std::runtime_error(options.method + " is not a method");
    host::MethodScript& script = host.methodScript();
    script.answers.assign(options.answers.begin(), options.answers.end());
    script.abortAfter = options.abortAfter;
    // The message count and a copy of the dataset taken before the run, so that only this run's
    // messages and changes are shown.
    const std::size_t firstMessage = host.messages().size();
    const host::Dataset before = host.dataset();

    // The method runs on a clone that this function owns, and the item id serves as its context.
    const std::unique_ptr<CDDObject> method(stored->clone());
    const std::int32_t id = method->getcDefinition()->getID();
    const int status = session.calculation().executeMethod(static_cast<Context>(id), method.get(), 0,
                                                           options.suppressAbort);

    std::cout << "method " << options.method << " (item " << id << ")"
              << (options.suppressAbort ? ", aborts suppressed" : "") << '\n';
    std::cout << "environment calls:\n";
    if (script.calls.empty())
        std::cout << "  (none)\n";
    for (const std::string& call : script.calls)
        std::cout << "  " << host::printable(call) << '\n';
    std::cout << "messages:\n";
    if (host.messages().size() == firstMessage)
        std::cout << "  (none)\n";
    for (std::size_t k = firstMessage; k < host.messages().size(); ++k)
        std::cout << "  " << host::printable(host::cp1252ToUtf8(host.messages()[k])) << '\n';
    std::cout << "dataset changes:\n";
    bool changed = false;
    // A name is listed when it is new or its describe text differs; names that left the dataset
    // during the run are not listed.
    for (const auto& [name, value] : host.dataset()) {
        const auto old = before.find(name);
        if (old != before.end() && old->second.describe() == value.describe())
            continue;
        changed = true;
        std::cout << "  " << host::printable(host::cp1252ToUtf8(name)) << " = "
                  << host::printable(host::cp1252ToUtf8(value.describe())) << '\n';
    }
    if (!changed)
        std::cout << "  (none)\n";
    std::cout << "status: " << status << '\n';
    return 0;
}

// ---- register and unregister ----

#if !defined(_WIN32)
std::string defaultRegistryFile()
{
    namespace fs = std::filesystem;
    fs::path base;
    const char* data = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME is used; a relative or empty one falls back to HOME.
    if (data && *data == '/') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home)
            throw std::runtime_error("no home folder for the registry file; name one with --registry FILE");
        base = fs::path(home) / ".local" / "share";
    }
    const fs::path folder = base / "vantor";
    std::error_code error;
    // Succeeds without error when the folder already exists.
    fs::create_directories(folder, error);
    if (error)
        throw std::runtime_error("cannot create " + folder.string() + ": " + error.message());
    return (folder / "registry").string();
}
#endif

// Makes the registry calls reach the registry that registration uses, and says which: on Windows
// the system's own, elsewhere the registry file.
std::string useRegistry(const Options& options)
{
#if defined(_WIN32)
    if (options.registry)
        throw UsageError("--registry does not apply here: the system's registry is used");
    return "registry: HKEY_LOCAL_MACHINE";
#else
    const std::string file = options.registry ? *options.registry : defaultRegistryFile();
    setRegistryFile(file);
    std::map<std::string, RegistryValue> values;
    std::string error;
    // Reads the root key once, so that a registry file that cannot be read stops the command
    // before the plug-in registers.
    registryReadKey("", values, &error);
    if (!error.empty())
        throw std::runtime_error(error);
    return "registry file: " + file;
#endif
}

std::string registryValueText(const RegistryValue& value)
{
    if (value.type == REG_SZ)
        return "REG_SZ " + host::quoteCp1252(value.data);
    // Only a value of exactly 4 bytes is shown as a number; memcpy reads it without an alignment
    // requirement. Any other value falls through to hex.
    if (value.type == REG_DWORD && value.data.size() == 4) {
        DWORD number = 0;
        std::memcpy(&number, value.data.data(), 4);
        return "REG_DWORD " + std::to_string(number);
    }
    static const char* const kHex = "0123456789abcdef";
    std::string bytes;
    // Each byte gives two lowercase hex digits; the bytes 0x01 0xAB give "01ab".
    for (unsigned char c : value.data) {
        bytes += kHex[c >> 4];
        bytes += kHex[c & 0xF];
    }
    return "type " + std::to_string(value.type) + " " + bytes;
}

int registration(const host::Plugin& plugin, const Options& options)
{
    const bool add = options.command == "register";
    // Called before registerServer so that, outside Windows, registration writes to the chosen
    // registry file.
    const std::string registry = useRegistry(options);

    const auto information = plugin.createInformation();
    if (!information)
        throw std::runtime_error("plug-in " + plugin.path() + " gave no information object");
    const std::string key = kDeviceKeyBase + information->getDeviceName().str();

    const std::int32_t status = add ? plugin.registerServer() : plugin.unregisterServer();
    std::cout << registry << '\n'
              << (add ? "DllRegisterServer" : "DllUnregisterServer") << " -> " << status << '\n'
              << "key " << host::printable(host::cp1252ToUtf8(key)) << ":";
    std::map<std::string, RegistryValue> values;
    std::string error;
    // False with an empty error text means the key does not exist; false with a text means reading
    // failed.
    if (!registryReadKey(key, values, &error)) {
        std::cout << (error.empty() ? " absent\n" : " unreadable: " + error + "\n");
    } else {
        std::cout << '\n';
        for (const auto& [name, value] : values)
            std::cout << "  " << host::quoteCp1252(name) << " = " << registryValueText(value) << '\n';
    }
    // The key is printed first, even after a failed call; a non-zero status then gives exit code
    // 1.
    if (status != 0) {
        std::cerr << "vantor-host: " << (add ? "registration" : "unregistration") << " failed with status "
                  << status << '\n';
        return 1;
    }
    return 0;
}

int execute(const Options& options)
{
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    // The library stays loaded until execute returns, after each command has destroyed the objects
    // it obtained from it. A load failure throws PluginError, exit code 1.
    const host::Plugin plugin(options.plugin ? *options.plugin : host::Plugin::defaultPath());
    if (options.command == "info")
        return info(plugin);
    if (options.command == "dump")
        return dump(plugin, options);
    if (options.command == "run")
        return run(plugin, options);
    // parseOptions admits only register or unregister here.
    return registration(plugin, options);
}

} // namespace

int main(int argc, char** argv)
{
#if defined(_WIN32)
    // The output is the same bytes as elsewhere: no carriage return before each line feed.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    try {
        return execute(parseOptions(argc, argv));
    } catch (const UsageError& e) {
        std::cerr << "vantor-host: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "vantor-host: " << e.what() << '\n';
        return 1;
    } catch (...) {
        // Exceptions not derived from std::exception still give exit code 1.
        std::cerr << "vantor-host: unexpected error\n";
        return 1;
    }
}
