// The full pass over the built module's item model, as the dump shows it.
#include "Dump.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace host_dump_test {

using host::DumpValue;

// Every test in this fixture reads one shared tree. SetUpTestSuite loads the plug-in, calculates
// all items with the flag true, and turns them into a DumpValue. It then deletes the session, so
// only `dump` and `plugin` live on until TearDownTestSuite.
class DumpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        plugin = new host::Plugin(VANTOR_DEFAULT_PLUGIN);
        auto* session = new host::ModelSession(*plugin);
        // The flag is true here, while the coverage test passes false; the items are only a local,
        // so the tree built on the next line is all that survives setup.
        const auto items = host::calculateItems(*session, true);
        // The tree goes on the heap so it outlives this function. The later checks on "journal",
        // "hostCalls" and "build" read only this copy.
        dump = new DumpValue(host::dumpTree(items, session->host(), true));
        // The session goes as soon as the tree is built, while the plug-in stays loaded until
        // teardown.
        delete session;
    }
    static void TearDownTestSuite()
    {
        // Teardown deletes in reverse order of creation: the tree first, then the plug-in.
        delete dump;
        delete plugin;
    }

    // This is a linear search for the first entry whose field `key` equals `name`, so a duplicate
    // later in the list is never found. The pointer aims into `list` and is nullptr when nothing
    // matches, which callers check with ASSERT_TRUE before dereferencing.
    static const DumpValue* byName(const DumpValue& list, const char* key, const char* name)
    {
        for (const DumpValue& entry : list.elements())
            if (entry[key].asString() == name)
                return &entry;
        return nullptr;
    }
    // Flattens an array of string values into a vector, so a whole list can be compared in one
    // EXPECT_EQ and shown in full on failure.
    static std::vector<std::string> strings(const DumpValue& list)
    {
        std::vector<std::string> out;
        for (const DumpValue& s : list.elements())
            out.push_back(s.asString());
        return out;
    }

    static host::Plugin* plugin;
    static DumpValue* dump;
};

host::Plugin* DumpTest::plugin = nullptr;
DumpValue* DumpTest::dump = nullptr;

// Ids run from 1 with no gaps, so position i holds id i + 1. For example, items[1743] is id 1744,
// the same id the store test reads for phys_measid.
TEST_F(DumpTest, EveryItemInIdOrderWithItsKind)
{
    const DumpValue& items = (*dump)["items"];
    ASSERT_EQ(items.size(), 2180u);
    std::map<std::string, int> kinds;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DumpValue& item = items[i];
        EXPECT_EQ(item["id"].asInteger(), static_cast<long long>(i + 1));
        const std::string& kind = item["kind"].asString();
        ++kinds[kind];
        // Each item carries a sub-object keyed by its own kind; for example, an item of kind
        // "variable" has item["variable"].
        EXPECT_TRUE(item.has(kind)) << item["name"].asString();
        // "valid" appears for exactly the three kinds that have a validity callback in the
        // calculation interface (menu, method, variable) and for no other kind.
        EXPECT_EQ(item.has("valid"), kind == "variable" || kind == "menu" || kind == "method");
        EXPECT_TRUE(item.has("journal") && item.has("hostCalls"));
    }
    // The counts add up to the total checked above: 797 + 601 + 647 + 95 + 17 + 16 + 7 = 2180.
    const std::map<std::string, int> expected = {
        {"variable", 797}, {"command", 601}, {"menu", 647}, {"method", 95},
        {"unit", 17},      {"collection", 16}, {"block", 7},
    };
    EXPECT_EQ(kinds, expected);
    // items[52] is id 53. The build list below starts with this same block, so its order is not id
    // order.
    EXPECT_EQ(items[52]["name"].asString(), "transducer_block_1");
    EXPECT_EQ(items[1743]["name"].asString(), "phys_measid");
}

TEST_F(DumpTest, BuildHandsOverObjectsTransactionsAndDependents)
{
    const DumpValue& build = (*dump)["build"];
    const DumpValue& objects = build["objects"];
    // There is one build object per item, but listed in build order: transducer_block_1 comes
    // first here, though it sits at position 52 in the item list.
    ASSERT_EQ(objects.size(), 2180u);
    EXPECT_EQ(objects[0].asString(), "transducer_block_1");
    EXPECT_EQ(objects[2179].asString(), "TB_UNIT_temperature");

    // There are as many transaction entries as items of kind "command" (601).
    ASSERT_EQ(build["transactions"].size(), 601u);
    const DumpValue* profile = byName(build["transactions"], "command", "read__GVR__profile_rev");
    ASSERT_TRUE(profile);
    // The read command sends an empty request. Its reply has twelve entries in order, and only one
    // of them, the eighth, names the profile revision variable; the rest are dummies of the stated
    // widths.
    EXPECT_EQ((*profile)["request"].size(), 0u);
    const std::vector<std::string> reply = {
        "__GVR__dummy__8bit",  "__GVR__dummy__8bit",  "__GVR__dummy__8bit",
        "__GVR__dummy__8bit",  "__GVR__dummy__32bit", "__GVR__dummy__16bit",
        "__GVR__dummy__16bit", "__GVR__phys_profile_rev", "__GVR__dummy__8bit",
        "__GVR__dummy__16bit", "__GVR__dummy__16bit", "__GVR__dummy__8bit",
    };
    EXPECT_EQ(strings((*profile)["reply"]), reply);

    const DumpValue& dependents = build["dependents"];
    // This is the same count as variables of the kind above. Only two of the entries have any
    // dependent items at all.
    ASSERT_EQ(dependents.size(), 797u);
    int filled = 0;
    for (const DumpValue& d : dependents.elements())
        filled += d["items"].size() != 0;
    EXPECT_EQ(filled, 2);
    const DumpValue* measid = byName(dependents, "variable", "phys_measid");
    ASSERT_TRUE(measid);
    // phys_measid has exactly one dependent, so changing it should only touch TB_UNIT_DENSITY.
    EXPECT_EQ(strings((*measid)["items"]), std::vector<std::string>{"TB_UNIT_DENSITY"});
}

// Builds two items by hand and dumps them with the flag false through a host that has no plug-in.
// The checks show that an attribute which was never put leaves no key, rather than a key holding
// an empty or default value.
TEST(HostJson, OnlyTheAttributesThatWereSet)
{
    // Both results start default-built. items[1].valid is never set, and its dump has no "valid"
    // key.
    std::vector<host::ItemResult> items(2);
    // A variable with some attributes set, others never.
    auto variable = std::make_unique<CDDVariable>(CDDDefinition(203, "trans1_unit_density", OBJ_VARIABLE));
    // The label is in Windows-1252; the dump shows it converted to UTF-8, with the single byte
    // becoming two.
    variable->putLabel("Density unit m\xB3");
    // Only read is put, yet the dump has both handling flags, with write false.
    variable->putHandling(HANDLING_READ, true);
    variable->getClass()->putClassInfo(14, true);
    auto* type = new CDDType(TYPE_ENUMERATED);
    type->putSize(1);
    type->putDefaultValue(CDDCommonVariant(1));
    // The minimum is a float 0.5f, so the dump tags it "float", while the integer default is
    // tagged "int".
    type->putMinValues(0, CDDCommonVariant(0.5f));
    CDDEnumerator e;
    e.putValue(2);
    e.putDescription("Vantor MX");
    type->getEnumeratorSet()->Add(e);
    variable->setTypeInfo(type);
    // Only post-edit actions are set, so "preEdit" is absent under "actions".
    auto* postEdit = new CDDDefinitionList;
    postEdit->Add(CDDDefinition(17, "sync_method", OBJ_METHOD), -1, -1);
    variable->setPostEditActions(postEdit);
    items[0].id = 203;
    items[0].object = std::move(variable);
    items[0].valid = true;
    // A read command with one reply data item.
    auto command = std::make_unique<CDDCommand>(CDDDefinition(14, "read__GVR__profile_rev", OBJ_COMMAND));
    // A block is put but no slot, so the command dump has "block" and no "slot".
    command->putBlock(CDDBlock(CDDDefinition(568, "physical_block", OBJ_BLOCK), BLOCK_KIND_STANDARD));
    command->setIndex(new CDDIndex(0));
    // OPERATION_READ shows up in the dump as the integer 2.
    command->putOperation(OPERATION_READ);
    auto* transactions = new CDDTransactionSet;
    // The transaction gets only a reply list; with no request set, the transaction dump has no
    // "request" key.
    CDDTransaction transaction(0);
    auto* reply = new CDDDataItemList;
    CDDDataItem data;
    // A reference item is dumped with kind 1 and the referenced variable's name; it has no
    // "constant" key because none was put.
    data.putKind(DATAITEM_REFERENCE);
    data.getReference()->putDefinition(CDDDefinition(13, "__GVR__phys_profile_rev", OBJ_VARIABLE));
    data.putMask(0);
    reply->Add(data, -1, -1);
    transaction.setReply(reply);
    transactions->Insert(transaction);
    command->setTransactionSet(transactions);
    items[1].id = 14;
    items[1].object = std::move(command);

    const host::ReferenceHost host;
    const DumpValue dump = host::dumpTree(items, host, false);
    const DumpValue& v = dump["items"][0]["variable"];
    EXPECT_EQ(v["label"].asString(), "Density unit m\xC2\xB3");
    EXPECT_FALSE(v.has("help"));
    EXPECT_FALSE(v.has("constantUnit"));
    EXPECT_TRUE(v["handling"]["read"].asBool());
    EXPECT_FALSE(v["handling"]["write"].asBool());   // both flags exist once one is put
    EXPECT_EQ(v["classes"].size(), 1u);
    EXPECT_EQ(v["type"]["code"].asInteger(), 4);
    EXPECT_FALSE(v["type"].has("displayFormat"));
    EXPECT_EQ(v["type"]["default"]["type"].asString(), "int");
    EXPECT_EQ(v["type"]["default"]["value"].asInteger(), 1);
    EXPECT_EQ(v["type"]["min"][0]["value"]["type"].asString(), "float");
    EXPECT_EQ(v["type"]["enumerators"][0]["description"].asString(), "Vantor MX");
    EXPECT_EQ(v["actions"]["postEdit"][0].asString(), "sync_method");
    EXPECT_FALSE(v["actions"].has("preEdit"));
    EXPECT_FALSE(dump["items"][1].has("valid"));
    const DumpValue& c = dump["items"][1]["command"];
    EXPECT_EQ(c["block"].asString(), "physical_block");
    EXPECT_FALSE(c.has("slot"));
    EXPECT_EQ(c["operation"].asInteger(), 2);
    const DumpValue& t = c["transactions"][0];
    EXPECT_FALSE(t.has("request"));
    EXPECT_EQ(t["reply"][0]["item"].asString(), "__GVR__phys_profile_rev");
    EXPECT_EQ(t["reply"][0]["kind"].asInteger(), 1);
    EXPECT_FALSE(t["reply"][0].has("constant"));
}

// Checks the writer's exact text. Keys keep insertion order, and indentation is two spaces per
// level. An array of scalars stays on one line, an array holding an object spans lines, and an
// empty object prints as {}.
TEST(HostJson, WriterOutput)
{
    DumpValue root = DumpValue::object();
    root.add("n", DumpValue::integer(-3));
    // The float 0.1f prints as 0.1, not as its longer double expansion.
    root.add("f", DumpValue::singleNumber(0.1f));
    root.add("d", DumpValue::number(0.36));
    // 1.0 / 0.0 is positive infinity; JSON has no literal for it, and the writer emits the string
    // "inf".
    root.add("x", DumpValue::number(1.0 / 0.0));
    // add returns a reference to the stored child, so the array can still be filled after it has
    // been inserted.
    DumpValue& list = root.add("list", DumpValue::array());
    list.push(DumpValue::string("m\xC2\xB3/h \"q\""));
    // A default-built DumpValue is written as null.
    list.push(DumpValue());
    DumpValue& nested = root.add("nested", DumpValue::array());
    // push also returns a reference to the stored element, which lets the chained add fill the new
    // object in place.
    nested.push(DumpValue::object()).add("ok", DumpValue::boolean(true));
    root.add("empty", DumpValue::object());
    std::ostringstream out;
    host::writeJson(out, root);
    EXPECT_EQ(out.str(),
              "{\n"
              "  \"n\": -3,\n"
              "  \"f\": 0.1,\n"
              "  \"d\": 0.36,\n"
              "  \"x\": \"inf\",\n"
              "  \"list\": [\"m\xC2\xB3/h \\\"q\\\"\", null],\n"
              "  \"nested\": [\n"
              "    {\n"
              "      \"ok\": true\n"
              "    }\n"
              "  ],\n"
              "  \"empty\": {}\n"
              "}\n");
}

}  // namespace host_dump_test
