// The instrument variant, the ident-number selector and its companions, and the companion's
// read command.
#include "ItemTest.h"

namespace items_variant_and_ident_number_test {

using namespace itemtest;

// Fixture with nothing of its own; each test builds a fresh object of one item, runs that item's
// callback on it and compares the variable's attributes and the journal of calls.
class VariantAndIdentNumberTest : public ItemTest {};

TEST_F(VariantAndIdentNumberTest, InstrumentVariantOffersTwoModels)
{
    auto obj = object(item::phys_measid);
    // Help text is set before the run, so the empty help expected afterwards shows that the
    // callback replaces old text instead of keeping it.
    static_cast<CDDVariable&>(*obj).putHelp(CStrPP("left over"));
    runOn(obj.get(), &CAttributeCalculation::calc_phys_measid);
    const CDDVariable& v = variable(obj);
    EXPECT_EQ(v.label()->str(), "Device name  |de|Gerätename  |fr|Nom appareil  |it|Nome apparecchi");
    EXPECT_EQ(v.help()->str(), "");
    EXPECT_EQ(classesOf(v), "14");
    // Size 1 and highest enum index 2 fit the two value texts checked below.
    EXPECT_EQ(typeOf(*v.type()), "enumerated 1, max 2");
    EXPECT_EQ(valuesOf(*v.type()), "default int:1");
    EXPECT_EQ(valueTextsOf(v), (ValueTexts{{1, "Vantor LX"}, {2, "Vantor MX"}}));
    EXPECT_EQ(handlingOf(v), "R");
    EXPECT_EQ(actionsOf(v), "-");
    // The default comes after the enumerators.
    EXPECT_EQ(stepsOf(calls), "label help classes type enumerators default handling done");
    EXPECT_EQ(storeCalls, 0);
}

TEST_F(VariantAndIdentNumberTest, IdentNumberSelectorAndCompanions)
{
    // One row per variant: the selector and its LOCAL and DIAGNOSTIC companions. Each row gives
    // the single class flag left after the run and the step order. The selector sets its classes
    // first; the companions set theirs just before done.
    struct Case {
        std::int32_t id;
        Callback callback;
        const char* classes;
        const char* steps;
    };
    const Case cases[] = {
        {ITEM(phys_ident_number), "14", "classes label help type default enumerators actions done"},
        {ITEM(phys_ident_number_LOCAL), "12", "label help type default enumerators actions classes done"},
        {ITEM(phys_ident_number_DIAGNOSTIC), "10", "label help type default enumerators actions classes done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classes);
        auto obj = object(c.id);
        auto& fresh = static_cast<CDDVariable&>(*obj);
        // Flags 14 and 2 are set before the run. Each case then expects exactly one flag, so the
        // class step drops these earlier flags instead of adding to them.
        fresh.getClass()->putClassInfo(14, true);
        fresh.getClass()->putClassInfo(2, true);
        fresh.putHandling(HANDLING_READ, false);   // kept: no handling step
        fresh.putHandling(HANDLING_WRITE, true);
        runOn(obj.get(), c.callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), "PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  "
                                    "|it|Numero di identificazione PROFIBUS  |es|Nº de identificación PROFIBUS");
        // Only the first 72 characters and the final period of the long help are compared.
        EXPECT_EQ(v.help()->str().substr(0, 72),
                  "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   ");
        EXPECT_EQ(v.help()->str().back(), '.');
        EXPECT_EQ(classesOf(v), c.classes);
        EXPECT_EQ(typeOf(*v.type()), "enumerated 1, max 0");
        EXPECT_EQ(valuesOf(*v.type()), "default int:1");
        EXPECT_EQ(valueTextsOf(v),
                  (ValueTexts{{0, "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  "
                                  "|it|Specifico del profilo  |es|Específico del perfil"},
                              {1, "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
                                  "|it|Specifico del costruttore  |es|Específico del fabricante"}}));
        // All three variants carry method_phys_ident_number_remember as both pre-edit and
        // post-edit action. Its body copies the selector into phys_ident_number_LOCAL.
        EXPECT_EQ(actionsOf(v),
                  "preEdit:method_phys_ident_number_remember; postEdit:method_phys_ident_number_remember;");
        // The read and write flags set before the run survive unchanged, matching the missing
        // handling step in every expected order.
        EXPECT_FALSE(v.readHandling().value_or(true));
        EXPECT_TRUE(v.writeHandling().value_or(false));
        EXPECT_EQ(stepsOf(calls), c.steps);
    }
}

TEST_F(VariantAndIdentNumberTest, DiagnosticReadCommand)
{
    // The diagnostic companion's read command: block physical_block, index 24, a read operation,
    // and a single data item naming the companion.
    auto obj = run(ITEM(read_phys_ident_number_DIAGNOSTIC));
    const CDDCommand& c = command(obj);
    EXPECT_EQ(c.block()->getcDefinition()->name(), "physical_block");
    EXPECT_EQ(c.index()->value(), 24);
    EXPECT_EQ(c.operation(), OPERATION_READ);
    EXPECT_EQ(dataItemsOf(c), (DataItems{{item::phys_ident_number_DIAGNOSTIC, 0}}));
    expectTheBuildsItemSets(c, "read_phys_ident_number_DIAGNOSTIC");
}

}  // namespace items_variant_and_ident_number_test
