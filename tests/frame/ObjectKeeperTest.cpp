// The object keeper and the string operators and reset routines that nearly every item uses.
#include "AttributeCalculation.h"
#include "ObjectKeeper.h"
#include "StringOperators.h"

#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace frame_object_keeper_test {

// A library object that notes its deletion.
class Tracked : public CDDPersistent {
public:
    // Each instance appends its name to the shared log when destroyed, so the log shows the
    // deletion order. The log must outlive every instance.
    Tracked(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    ~Tracked() override { m_log.push_back(m_name); }
    // The copy's name gets a trailing prime, so its deletion can be told apart from the
    // original's.
    Tracked* clone() const override { return new Tracked(m_log, m_name + "'"); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST(ObjectKeeper, DeletesNewestFirstAndSkipsNull)
{
    struct Case {
        std::vector<const char*> kept;   // nullptr: keep(null)
        std::vector<std::string> deleted;
    };
    // The cases cover an empty keeper, one object, several objects, and nulls at the start and in
    // the middle. keep returns a null but it never reaches the log.
    const Case cases[] = {
        {{}, {}},
        {{"A"}, {"A"}},
        {{"A", "B", "C"}, {"C", "B", "A"}},
        {{"A", nullptr, "B"}, {"B", "A"}},
        {{nullptr, "A"}, {"A"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        {
            CObjectKeeper keeper;
            for (const char* name : c.kept) {
                Tracked* p = name ? new Tracked(log, name) : nullptr;
                // keep hands back its argument unchanged, so it can wrap a new expression inline.
                EXPECT_EQ(keeper.keep(p), p);
            }
            // Nothing is deleted while the keeper lives. Deletion happens only in its destructor,
            // newest object first.
            EXPECT_TRUE(log.empty());
        }
        EXPECT_EQ(log, c.deleted);
    }
}

TEST(ObjectKeeper, AnExceptionStillDeletesWhatWasKept)
{
    std::vector<std::string> log;
    // The throw unwinds the keeper, and its destructor still deletes both objects in reverse
    // order.
    try {
        CObjectKeeper keeper;
        keeper.keep(new Tracked(log, "A"));
        keeper.keep(new Tracked(log, "B"));
        throw std::runtime_error("host failure");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
}

TEST(ObjectKeeper, KeepsManyObjectsWithoutDeepRecursion)
{
    const long before = CDDPersistent::liveCount();
    {
        CObjectKeeper keeper;
        // With 200000 objects, a destructor that recursed once per object would be at risk of
        // exhausting the stack. The live count returning to its start shows every object was
        // deleted.
        for (int i = 0; i < 200000; ++i)
            keeper.keep(new CDDCommonVariant(i));
    }
    EXPECT_EQ(CDDPersistent::liveCount(), before);
}

TEST(StringOperators, ConcatenateInAllThreeFormsWithoutChangingOperands)
{
    // The operands are const, so all three operator forms must build new strings. The last check
    // shows that two empty strings join to an empty string.
    const CStrPP abc("abc"), def("def");
    EXPECT_EQ((abc + def).str(), "abcdef");
    EXPECT_EQ((abc + "def").str(), "abcdef");
    EXPECT_EQ(("abc" + def).str(), "abcdef");
    EXPECT_EQ(abc.str(), "abc");
    EXPECT_EQ(def.str(), "def");
    EXPECT_EQ((CStrPP() + CStrPP()).str(), "");
}

TEST(StringOperators, CompareWithCStrings)
{
    // Comparison with C strings works with the C string on either side, and it is case-sensitive.
    EXPECT_FALSE(CStrPP("") != "");
    EXPECT_TRUE("" == CStrPP(""));
    EXPECT_TRUE(CStrPP("a") != "b");
    EXPECT_FALSE("a" == CStrPP("A"));
    EXPECT_TRUE("Vantor" == CStrPP("Vantor"));
}

TEST(ResetRoutines, ClearTheTenFlagsInOrderAndLeaveTheOthers)
{
    CDDVariable variable(CDDDefinition(90, CStrPP("trans1_calibration_factor"), OBJ_VARIABLE));
    // Every flag is set first, so the journal and the remaining set flags show exactly which ones
    // the reset clears.
    for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag)
        variable.getClass()->putClassInfo(flag, true);
    JournalScope scope;
    CAttributeCalculation::resetVariableClasses(variable.getClass());
    std::vector<std::string> expected;
    // The variable reset must clear these ten flags in exactly this order. The other nine stay
    // set.
    for (int flag : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        expected.push_back("CDDVariableClass::putClassInfo(" + std::to_string(flag) + ", false)");
    EXPECT_EQ(scope.journal.calls(), expected);
    EXPECT_EQ(variable.classes().setFlags(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 17}));

    CDDMethod method(CDDDefinition(24, CStrPP("std_Save"), OBJ_METHOD));
    method.getClass()->putClassInfo(14, true);
    method.getClass()->putClassInfo(0, true);
    // For a method, the reset clears flag 14 and leaves flag 0 set.
    CAttributeCalculation::resetMethodClasses(method.getClass());
    EXPECT_EQ(method.classes().setFlags(), std::vector<int>{0});

    scope.journal.clear();
    variable.putHandling(HANDLING_READ, true);
    variable.putHandling(HANDLING_WRITE, true);
    CAttributeCalculation::resetVariableHandling(&variable);
    EXPECT_FALSE(*variable.readHandling());
    EXPECT_FALSE(*variable.writeHandling());
    // The journal was cleared before the two setting calls, so entry 2 is the reset's first call,
    // which clears handling 0. Its last call clears handling 1.
    EXPECT_EQ(scope.journal.calls().back(), "CDDVariable::putHandling(1, false)");
    EXPECT_EQ(scope.journal.calls()[2], "CDDVariable::putHandling(0, false)");
}

}  // namespace frame_object_keeper_test
