// The reference host's object store and the plug-in loader.
#include "PluginInterfaces.h"
#include "Dump.h"
#include "ObjectStore.h"
#include "Plugin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <memory>

namespace host_store_test {

using host::ReferenceHost;

// A calculation object with a few attribute callbacks of its own, to drive the store's nested
// calculations: "with_default" has the default 7, "self_reference" asks for its own value and
// takes 42 as its default when the answer is empty, blocks get the number 5.
class FakeCalculation final : public IAttributeCalculation {
public:
    // The host pointer is kept for calculate, which uses it to ask the store for self_reference's
    // own value.
    void attachHost(IAttributeCalcHost* host) override { m_host = host; }
    bool isReady() override { return true; }
    void detachHost() override { m_host = nullptr; }
    void buildModel() override {}
// Expands to the eighteen slot overrides 01 to 18, and each of them forwards to calculate. This
// means any slot the store picks gives the same result.
#define FAKE_SLOT(nn) \
    CDDObject* calculateAttributes##nn(Context c, CDDObject* o) override { return calculate(c, o); }
    FAKE_SLOT(01) FAKE_SLOT(02) FAKE_SLOT(03) FAKE_SLOT(04) FAKE_SLOT(05) FAKE_SLOT(06)
    FAKE_SLOT(07) FAKE_SLOT(08) FAKE_SLOT(09) FAKE_SLOT(10) FAKE_SLOT(11) FAKE_SLOT(12)
    FAKE_SLOT(13) FAKE_SLOT(14) FAKE_SLOT(15) FAKE_SLOT(16) FAKE_SLOT(17) FAKE_SLOT(18)
#undef FAKE_SLOT
    bool calculateMenuValidity(Context, CDDObject*) override { return true; }
    bool calculateMethodValidity(Context, CDDObject*) override { return true; }
    bool calculateVariableValidity(Context, CDDObject*) override { return true; }
    int executeMethod(Context, CDDObject*, std::int32_t, bool) override { return 0; }

    // This counts every calculation through any slot; none of the tests shown here read it.
    int calls = 0;

private:
    // Works on the object it is given and returns that same object. A block gets number 5.
    // with_default gets an integer type with default 7. self_reference asks the store for its own
    // current value in the middle of its own calculation: an empty answer gives default 42, while
    // a null or non-empty answer gives -1. Every object is then marked as having its attributes.
    CDDObject* calculate(Context context, CDDObject* object)
    {
        ++calls;
        const std::string& name = object->getcDefinition()->name();
        if (auto* block = dynamic_cast<CDDBlock*>(object))
            block->putNumber(5);
        auto* variable = dynamic_cast<CDDVariable*>(object);
        if (variable && name == "with_default") {
            auto* type = new CDDType(TYPE_INTEGER);
            type->putDefaultValue(CDDCommonVariant(7));
            variable->setTypeInfo(type);
        } else if (variable && name == "self_reference") {
            // The unique_ptr frees the returned variant. A null result, as with null results
            // switched on, ends in the -1 default.
            std::unique_ptr<CDDCommonVariant> own(
                m_host->getObjectStore()->getCurrentValue(context, object->getcDefinition()));
            auto* type = new CDDType(TYPE_INTEGER);
            type->putDefaultValue(CDDCommonVariant(own && own->isEmpty() ? 42 : -1));
            variable->setTypeInfo(type);
        }
        object->putAttributesAvailable(true);
        return object;
    }

    IAttributeCalcHost* m_host = nullptr;
};

// The fixture stores five objects: three variables, a block and a collection whose member "VALUE"
// points at with_default. It then links the host and the calculation both ways.
struct StoreTest : ::testing::Test {
    StoreTest()
    {
        put(std::make_unique<CDDVariable>(withDefault));
        put(std::make_unique<CDDVariable>(selfReference));
        put(std::make_unique<CDDVariable>(noDefault));
        put(std::make_unique<CDDBlock>(block, BLOCK_KIND_STANDARD));
        auto collection = std::make_unique<CDDCollection>(collectionDef);
        auto* members = new CDDMemberSet;
        CDDMember member("VALUE");
        member.putDefinition(withDefault);
        members->Add(member);
        collection->setMemberSet(members);
        put(std::move(collection));
        host.setCalculation(&calculation);
        calculation.attachHost(&host);
    }
    // The object is handed over as a raw pointer, and the unique_ptr deletes it as soon as put
    // returns.
    void put(std::unique_ptr<CDDObject> object) { host.putObject(object.get()); }

    const CDDDefinition withDefault{1, "with_default", OBJ_VARIABLE};
    const CDDDefinition selfReference{2, "self_reference", OBJ_VARIABLE};
    const CDDDefinition noDefault{3, "no_default", OBJ_VARIABLE};
    const CDDDefinition block{4, "some_block", OBJ_BLOCK};
    const CDDDefinition collectionDef{5, "some_collection", OBJ_COLLECTION};
    // Id 99 is never put, so lookups of it find nothing.
    const CDDDefinition unknown{99, "not_stored", OBJ_VARIABLE};
    ReferenceHost host;
    FakeCalculation calculation;
};

// Reads with context 0 and frees the result. A null result becomes the string "<null>", so isEmpty
// tells an empty value apart from no value.
CDDCommonVariant valueOf(ReferenceHost& host, const CDDDefinition& def)
{
    std::unique_ptr<CDDCommonVariant> value(host.getCurrentValue(0, &def));
    return value ? *value : CDDCommonVariant("<null>");
}

// The lookup order is the dataset value first, then the calculated default, then empty.
// with_default reads 7 until the dataset holds 3. no_default, which has no type, and the unknown
// definition both read empty.
TEST_F(StoreTest, CurrentValueFromDatasetElseOwnDefaultElseEmpty)
{
    EXPECT_EQ(valueOf(host, withDefault).getInt(), 7);
    host.setValue("with_default", CDDCommonVariant(3));
    EXPECT_EQ(valueOf(host, withDefault).getInt(), 3);
    EXPECT_TRUE(valueOf(host, noDefault).isEmpty());
    EXPECT_TRUE(valueOf(host, unknown).isEmpty());
    // The callback asking for its own value gets an empty one, and its default stands.
    EXPECT_EQ(valueOf(host, selfReference).getInt(), 42);
}

TEST_F(StoreTest, HandsOutCalculatedCopies)
{
    // The returned block is a calculated copy carrying number 5, while the stored block still has
    // no number.
    std::unique_ptr<CDDBlock> b(host.getBlock(0, &block));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->number(), 5);
    EXPECT_FALSE(static_cast<const CDDBlock*>(host.object(4))->number());   // stored one untouched
    EXPECT_EQ(host.getBlock(0, &withDefault), nullptr);                     // not a block

    std::unique_ptr<CDDCollection> c(host.getCollection(0, &collectionDef));
    ASSERT_TRUE(c);
    // The member is found by name, and the object returned is with_default, with id 1. An unknown
    // member name gives nullptr.
    std::unique_ptr<CDDObject> member(host.getMemberObject(0, c.get(), "VALUE"));
    ASSERT_TRUE(member);
    EXPECT_EQ(member->getcDefinition()->getID(), 1);
    EXPECT_EQ(host.getMemberObject(0, c.get(), "OTHER"), nullptr);
}

TEST_F(StoreTest, NullResultsSwitch)
{
    // With null results on, every getter and the environment factory return nullptr, but
    // getObjectStore still returns the host itself.
    host.setNullResults(true);
    EXPECT_EQ(host.getCurrentValue(0, &withDefault), nullptr);
    EXPECT_EQ(host.getBlock(0, &block), nullptr);
    EXPECT_EQ(host.getCollection(0, &collectionDef), nullptr);
    EXPECT_EQ(host.createMethodEnvironment(0), nullptr);
    EXPECT_EQ(host.getObjectStore(), &host);
}

TEST_F(StoreTest, TracesThePlugInsCallsButNotTheHostsOwn)
{
    host.setTrace(true);
    delete host.getObjectStore()->getCurrentValue(0, &withDefault);
    delete host.getCurrentValue(0, &selfReference);
    host.putMessage("m\xB3/h");
    // One entry per outer call, each with its result after the arrow. The getObjectStore and
    // getCurrentValue that self_reference's calculation makes inside its own call add no entries.
    EXPECT_EQ(host.takeHostCalls(), (std::vector<std::string>{
                                        "getObjectStore()",
                                        "getCurrentValue(with_default) -> int:7",
                                        "getCurrentValue(self_reference) -> int:42",
                                        "putMessage(\"m\xC2\xB3/h\")",
                                    }));
    // The trace shows the message text in UTF-8, but messages() keeps the raw Windows-1252 bytes
    // as they were put.
    EXPECT_EQ(host.messages(), std::vector<std::string>{"m\xB3/h"});
}

TEST_F(StoreTest, EnvironmentsShareTheDataset)
{
    host.setValue("phys_measid", CDDCommonVariant(2));
    // The environment reads and writes the host's dataset: the 2 put through the host is visible
    // to it, and its 4 is visible through the host. getVariableId maps a name to its stored id.
    std::unique_ptr<CMethodEnvironment> env(host.createMethodEnvironment(0));
    EXPECT_EQ(env->getIntValue("phys_measid"), 2);
    env->putIntValue("phys_measid", 4);
    EXPECT_EQ(valueOf(host, CDDDefinition(7, "phys_measid", OBJ_VARIABLE)).getInt(), 4);
    EXPECT_EQ(env->getVariableId("with_default"), 1);
}

// ---- the plug-in ----

std::string libraryOf(const void* address)
{
    // dladdr finds the shared object that holds the address. An empty string comes back when the
    // lookup fails or gives no file name.
    Dl_info info{};
    return dladdr(address, &info) && info.dli_fname ? info.dli_fname : "";
}

// Each path must throw a PluginError whose text contains the expected message; a plug-in that
// loads counts as a failure. The non-library file is plain text written to the temporary
// directory. The object-model library is found through the address of ddJournal.
TEST(HostPlugin, UnloadableLibrariesGiveAnError)
{
    const std::string notALibrary = ::testing::TempDir() + "vantor_not_a_library.so";
    std::ofstream(notALibrary) << "not a library";
    struct Case {
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {"/nonexistent/libGVRQXPB15250201.so", "cannot load plug-in"},
        {notALibrary, "cannot load plug-in"},
        {"", "cannot load plug-in"},
        // The object-model library loads but has none of the five exports.
        {libraryOf(reinterpret_cast<const void*>(&ddJournal)), "lacks the export DllRegisterServer"},
    };
    for (const Case& c : cases) {
        try {
            host::Plugin plugin(c.path);
            ADD_FAILURE() << "loaded " << c.path;
        } catch (const host::PluginError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Removes the temporary file once all cases have run.
    std::remove(notALibrary.c_str());
}

TEST(HostPlugin, DefaultPathFollowsTheEnvironment)
{
    // With VANTOR_PLUGIN unset, the built-in path applies; once set, it takes over. The unsetenv
    // at the end keeps later tests on the default.
    EXPECT_EQ(host::Plugin::defaultPath(), VANTOR_DEFAULT_PLUGIN);
    setenv("VANTOR_PLUGIN", "/some/other.so", 1);
    EXPECT_EQ(host::Plugin::defaultPath(), "/some/other.so");
    unsetenv("VANTOR_PLUGIN");
}

TEST(HostPlugin, TheLoadedModuleHasResolvedItsOwnPath)
{
    // The library entry ran InitInstance when the module was loaded: the paths are the module's.
    const host::Plugin plugin(VANTOR_DEFAULT_PLUGIN);
    const auto information = plugin.createInformation();
    ASSERT_TRUE(information);
    const std::string path = VANTOR_DEFAULT_PLUGIN;
    EXPECT_EQ(information->getDllPath().str(), path);
    // The stem is the path up to its last '.', so "/a/lib.so" gives "/a/lib". A path with no dot
    // makes rfind return npos, and substr then keeps the whole path.
    EXPECT_EQ(information->getModulePathStem().str(), path.substr(0, path.rfind('.')));
}

TEST(HostPlugin, SessionOnTheBuiltModule)
{
    const host::Plugin plugin(VANTOR_DEFAULT_PLUGIN);
    // The count is taken before the session and checked after its scope closes, so every
    // persistent object the session made must be gone by then.
    const long before = CDDPersistent::liveCount();
    {
        host::ModelSession session(plugin);
        ReferenceHost& host = session.host();
        const CDDObject* measid = host.objectNamed("phys_measid");
        ASSERT_TRUE(measid);
        // 1744 matches position 1743 in the dump test, since an item's id is its position plus
        // one.
        EXPECT_EQ(measid->getcDefinition()->getID(), 1744);
        host.setValue("phys_measid", CDDCommonVariant(2));
        EXPECT_EQ(valueOf(host, *measid->getcDefinition()).getInt(), 2);
        // A command has no value of its own.
        const CDDObject* command = host.objectNamed("read__GVR__profile_rev");
        ASSERT_TRUE(command);
        EXPECT_TRUE(valueOf(host, *command->getcDefinition()).isEmpty());
        // Without an environment no method can run.
        host.setNullResults(true);
        const CDDObject* stdSave = host.objectNamed("std_Save");
        ASSERT_TRUE(stdSave);
        // The method is cloned so the stored definition is not handed to executeMethod. With null
        // results on there is no environment, and the call gives -1.
        std::unique_ptr<CDDObject> method(stdSave->clone());
        EXPECT_EQ(session.calculation().executeMethod(24, method.get(), 0, false), -1);
    }
    EXPECT_EQ(CDDPersistent::liveCount(), before);
}

}  // namespace host_store_test
