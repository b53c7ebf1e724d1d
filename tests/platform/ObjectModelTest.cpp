// The object-model library: ownership (set takes over, put and Add copy, copies are deep), the
// variant's comparisons and arithmetic, the string class, and the call journal.
#include "DDObjectModel.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace platform_object_model_test {

// Wraps the name in a CStrPP so the tests can write definitions in one line.
CDDDefinition def(std::int32_t id, const char* name, enumDDObjectKind kind)
{
    return CDDDefinition(id, CStrPP(name), kind);
}

TEST(ObjectModelOwnership, SetTakesOverAndDeletesWithTheOwner)
{
    // The library's live-object count before the block; everything made inside must be freed by
    // its end.
    const long before = CDDPersistent::liveCount();
    {
        CDDVariable variable(def(90, "trans1_calibration_factor", OBJ_VARIABLE));
        auto* type = new CDDType(TYPE_FLOAT);
        // setTypeInfo takes the pointer itself, as the check on the next line shows.
        variable.setTypeInfo(type);
        EXPECT_EQ(variable.getTypeInfo(), type);   // the very object handed over
        variable.setTypeInfo(new CDDType(TYPE_INTEGER));   // replaces and frees the first
        EXPECT_EQ(variable.getTypeInfo()->code(), TYPE_INTEGER);
        // The list belongs to the variable from here on. If it were not freed with the variable,
        // the count at the end would differ.
        variable.setPostEditActions(new CDDDefinitionList);
    }
    EXPECT_EQ(CDDPersistent::liveCount(), before);
}

// The ownership tests rely on the count; the test programs link the library's counting build.
TEST(ObjectModelOwnership, TheTestBuildCountsEveryLiveObject)
{
    const long before = CDDPersistent::liveCount();
    {
        // A CStrPP counts as a live object of its own.
        const CStrPP text("x");
        const CDDDefinition definition(def(90, "trans1_calibration_factor", OBJ_VARIABLE));
        EXPECT_EQ(CDDPersistent::liveCount(), before + 3);   // the text, the definition and its name
    }
    EXPECT_EQ(CDDPersistent::liveCount(), before);
}

TEST(ObjectModelOwnership, PutAndAddCopy)
{
    CDDMenu menu(def(23, "Menu_File", OBJ_MENU));
    CStrPP label("File");
    // putLabel keeps a copy, so the assignment below does not reach the menu.
    menu.putLabel(label);
    label = "changed";
    EXPECT_EQ(menu.label()->str(), "File");

    menu.setMenuItems(new CDDMenuItemList);
    auto entry = std::make_unique<CDDMenuItem>(def(24, "std_Save", OBJ_METHOD));
    // Add stores a copy of the entry, which outlives the entry's reset below.
    menu.getMenuItems()->Add(*entry, -1, -1);
    entry->putQualification(QUALIFICATION_1, true);   // after the Add: not in the list's copy
    entry.reset();
    ASSERT_EQ(menu.items()->size(), 1u);
    EXPECT_EQ(menu.items()->items()[0].definition()->name(), "std_Save");
    EXPECT_TRUE(menu.items()->items()[0].qualifications().empty());

    CDDCommand command(def(78, "read_trans1_blk", OBJ_COMMAND));
    CDDBlock block(def(53, "transducer_block_1", OBJ_BLOCK), BLOCK_KIND_STANDARD);
    block.putType(BLOCK_TRANSDUCER);
    // putBlock copies too: changing the local block to BLOCK_PHYSICAL afterwards leaves the
    // command's block a transducer.
    command.putBlock(block);
    block.putType(BLOCK_PHYSICAL);
    EXPECT_EQ(*command.block()->blockType(), BLOCK_TRANSDUCER);
}

TEST(ObjectModelOwnership, TransactionInsertCopiesItsListsAndCloneIsDeep)
{
    CDDCommand command(def(120, "read_trans1_volume_flow", OBJ_COMMAND));
    command.setTransactionSet(new CDDTransactionSet);
    {
        CDDTransaction transaction(0);
        transaction.setRequest(new CDDDataItemList);
        transaction.setReply(new CDDDataItemList);
        CDDDataItem item;
        item.putKind(DATAITEM_REFERENCE);
        item.getReference()->putDefinition(def(211, "trans1_volume_flow_value", OBJ_VARIABLE));
        item.putMask(0);
        transaction.getReply()->Add(item, -1, -1);
        // Insert copies the transaction together with both lists. The originals are destroyed when
        // the scope ends.
        command.getTransactionSet()->Insert(transaction);
    }   // the caller's transaction and lists are gone; the set holds its own copy

    // The clone is taken before the original's set is replaced, so its transaction must be a copy
    // of its own.
    std::unique_ptr<CDDObject> copy(command.clone());
    command.setTransactionSet(new CDDTransactionSet);   // the copy must not share anything
    const auto& copied = static_cast<CDDCommand&>(*copy).transactions()->items();
    ASSERT_EQ(copied.size(), 1u);
    ASSERT_NE(copied[0].reply(), nullptr);
    ASSERT_EQ(copied[0].reply()->size(), 1u);
    EXPECT_EQ(copied[0].reply()->items()[0].reference().definition()->name(), "trans1_volume_flow_value");
    // The empty request list is copied as an empty list, not left null.
    EXPECT_EQ(copied[0].request()->size(), 0u);
}

TEST(ObjectModelOwnership, CreateObjectMakesTheClassOfEachKind)
{
    // Sixteen kinds; each created object must report the kind of its definition.
    const enumDDObjectKind kinds[] = {OBJ_VARIABLE, OBJ_COMMAND, OBJ_MENU, OBJ_EDIT_DISPLAY, OBJ_METHOD,
                                      OBJ_REFRESH, OBJ_UNIT, OBJ_WRITE_AS_ONE, OBJ_ARRAY, OBJ_COLLECTION,
                                      OBJ_ITEM_ARRAY, OBJ_CONNECTION, OBJ_BLOCK, OBJ_RECORD,
                                      OBJ_VARIABLE_LIST, OBJ_RESPONSE_CODES};
    for (auto kind : kinds) {
        std::unique_ptr<CDDObject> object(ddCreateObject(def(1, "x", kind)));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->objectKind(), kind);
    }
    std::unique_ptr<CDDObject> block(ddCreateObject(def(53, "transducer_block_1", OBJ_BLOCK)));
    // A block made from its definition gets the standard block kind, the same kind the block test
    // builds explicitly.
    EXPECT_EQ(static_cast<CDDBlock&>(*block).blockKind(), BLOCK_KIND_STANDARD);
}

TEST(ObjectModelMembers, LookupByNameFindsTheMemberOrNothing)
{
    CDDMemberSet set;
    for (const char* name : {"hi_alm_value", "lo_alm_value"}) {
        CDDMember member{CStrPP(name)};
        member.putDescription(CStrPP(name));
        set.Add(member);
    }
    // getItem returns a pointer to the stored member, or nullptr for a name not present.
    ASSERT_NE(set.getItem(CStrPP("lo_alm_value")), nullptr);
    EXPECT_EQ(set.getItem(CStrPP("lo_alm_value"))->getDescription().str(), "lo_alm_value");
    EXPECT_EQ(set.getItem(CStrPP("LO_ALM_VALUE")), nullptr);   // case-sensitive
    EXPECT_EQ(set.getItem(CStrPP("")), nullptr);
}

struct Comparison {
    CDDCommonVariant a, b;
    bool equal, less, greater;
};

TEST(CommonVariant, ComparisonsCompareNumbersAcrossTypes)
{
    // Traces: numbers compare by value across int, double, long and float. 1e9 is greater than
    // 999999999. A string against a number, an empty variant and NaN are neither equal nor
    // ordered, so all three relations are false.
    const Comparison cases[] = {
        {CDDCommonVariant(2), CDDCommonVariant(2), true, false, false},
        {CDDCommonVariant(2), CDDCommonVariant(2.0), true, false, false},
        {CDDCommonVariant(DDLong{7}), CDDCommonVariant(7), true, false, false},
        {CDDCommonVariant(1.5f), CDDCommonVariant(1.5), true, false, false},
        {CDDCommonVariant(1e9), CDDCommonVariant(999999999), false, false, true},
        {CDDCommonVariant(-1e9), CDDCommonVariant(-999999999), false, true, false},
        {CDDCommonVariant("2"), CDDCommonVariant(2), false, false, false},
        {CDDCommonVariant("abc"), CDDCommonVariant("abc"), true, false, false},
        {CDDCommonVariant(), CDDCommonVariant(0), false, false, false},
        {CDDCommonVariant(std::nan("")), CDDCommonVariant(0), false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.describe() + " vs " + c.b.describe());
        EXPECT_EQ(c.a == c.b, c.equal);
        // != is always the negation of ==, even where all three relations are false.
        EXPECT_EQ(c.a != c.b, !c.equal);
        EXPECT_EQ(c.a < c.b, c.less);
        EXPECT_EQ(c.a > c.b, c.greater);
    }
}

TEST(CommonVariant, ArithmeticIsNumeric)
{
    // Dividing two Ints gives a Double: 36/100 is 0.36, not 0.
    CDDCommonVariant quotient = CDDCommonVariant(36) / CDDCommonVariant(100);
    EXPECT_EQ(quotient.type(), CDDCommonVariant::Double);
    EXPECT_DOUBLE_EQ(quotient.getDouble(), 0.36);

    // Subtracting two Ints stays Int: 100 - 64 gives 36.
    CDDCommonVariant difference = CDDCommonVariant(100) - CDDCommonVariant(64);
    EXPECT_EQ(difference.type(), CDDCommonVariant::Int);
    EXPECT_EQ(difference.getInt(), 36);
    EXPECT_DOUBLE_EQ((CDDCommonVariant(1.5) - CDDCommonVariant(1)).getDouble(), 0.5);

    // Division by zero and an empty operand give an empty variant instead of a number.
    EXPECT_TRUE((CDDCommonVariant(1) / CDDCommonVariant(0)).isEmpty());
    EXPECT_TRUE((CDDCommonVariant() - CDDCommonVariant(1)).isEmpty());
}

TEST(CommonVariant, GettersAndText)
{
    EXPECT_EQ(CDDCommonVariant("Vantor").getString().str(), "Vantor");
    EXPECT_EQ(CDDCommonVariant(42).getString().str(), "42");
    EXPECT_EQ(CDDCommonVariant().getString().str(), "");
    // getInt truncates: 2.9 gives 2.
    EXPECT_EQ(CDDCommonVariant(2.9).getInt(), 2);
    EXPECT_EQ(CDDCommonVariant(1e12).getInt(), 0);   // no integer for it
    EXPECT_TRUE(CDDCommonVariant(true).getBool());
    const std::int32_t ids[] = {90, 91, 0};
    // longArray reads up to the 0 that ends the array: {90, 91, 0} gives two ids.
    EXPECT_EQ(CDDCommonVariant(ids).longArray(), (std::vector<std::int32_t>{90, 91}));
    EXPECT_TRUE(CDDCommonVariant(static_cast<const std::int32_t*>(nullptr)).longArray().empty());
    CDDCommonVariant v;
    v = CDDCommonVariant(3.5);
    EXPECT_EQ(v.type(), CDDCommonVariant::Double);
}

TEST(StrPP, LeftAndFindLast)
{
    CStrPP path("C:/dir.d/file.dll");
    // Index of the last '.': 13. The '.' at index 6 in the directory name is skipped.
    EXPECT_EQ(path.FindLast('.'), 13);
    EXPECT_EQ(path.Left(13).str(), "C:/dir.d/file");
    // Left clamps a count above the length to the whole string, and a negative count gives an
    // empty string.
    EXPECT_EQ(path.Left(100).str(), "C:/dir.d/file.dll");
    EXPECT_EQ(path.Left(-1).str(), "");
    EXPECT_EQ(CStrPP("none").FindLast('.'), -1);
    // strCompare is case-sensitive: "abc" and "ABC" differ.
    EXPECT_EQ(CStrPP::strCompare("abc", "ABC") == 0, false);
    EXPECT_EQ(CStrPP(nullptr).Length(), 0);
}

TEST(Journal, RecordsCallsInOrderOnlyWhileAttached)
{
    CDDMenu menu(def(23, "Menu_File", OBJ_MENU));
    // Made before the scope, so it is not journalled.
    menu.putLabel(CStrPP("before"));
    {
        JournalScope scope;
        menu.putLabel(CStrPP(""));
        menu.putAccess(ACCESS_OFFLINE);
        menu.putAttributesAvailable(true);
        // putAttributesAvailable is recorded as CDDObject:: although it is called on the menu.
        EXPECT_EQ(scope.journal.calls(),
                  (std::vector<std::string>{"CDDMenu::putLabel(\"\")", "CDDMenu::putAccess(1)",
                                            "CDDObject::putAttributesAvailable(true)"}));
        // Each entry also records the object the call was made on.
        EXPECT_EQ(scope.journal.entries[0].object, &menu);
    }
    EXPECT_EQ(ddJournal(), nullptr);
}

}  // namespace platform_object_model_test
