// Late transducer and physical block items: measurement mode, overvoltage time, write-locking
// companions, the placeholder, the variant-dependent commands; late tabs and dialogs.
#include "ItemTest.h"

namespace items_late_items_test {

using namespace itemtest;

class LateItemsTest : public ItemTest {
protected:
    // Casts obj to a menu, so callers must pass a menu object. It returns each entry's definition
    // name in list order. When qualified is given, it appends one flag per entry, true if that
    // entry carries any qualifications. It appends and never clears, so a caller that reuses the
    // vector must clear it first.
    Names entriesOf(const CDDObject& obj, std::vector<bool>* qualified = nullptr)
    {
        Names out;
        for (const CDDMenuItem& entry : static_cast<const CDDMenu&>(obj).items()->items()) {
            out.push_back(entry.definition()->name());
            if (qualified)
                qualified->push_back(!entry.qualifications().empty());
        }
        return out;
    }
};

// The mode is an enumerated variable with the values 0 and 1 and default 0. The shot time is a
// float limited to 0 to 100 and shown in ms.
TEST_F(LateItemsTest, MeasurementModeAndOvervoltageTime)
{
    auto mode = run(ITEM(trans1_measurement_mode));
    const CDDVariable& m = variable(mode);
    EXPECT_EQ(m.label()->str(), "Mode  |de|Modus  |fr|Mode  |it|Modo  |es|Modo");
    // Only the last character of the help text is checked: it must be a trailing space.
    EXPECT_EQ(m.help()->str().back(), ' ');
    EXPECT_EQ(classesOf(m), "14");
    EXPECT_EQ(typeOf(*m.type()), "enumerated 1, max 0");
    EXPECT_EQ(valuesOf(*m.type()), "default int:0");
    EXPECT_EQ(valuesIn(m), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(handlingOf(m), "RW");

    auto shot = run(ITEM(trans1_shot_time));
    const CDDVariable& s = variable(shot);
    EXPECT_EQ(s.label()->str(), "Overvolt.time  |de|Übersp.Zeit Feld  |fr|Temps surtension champ  |it|Tempo pulizia");
    EXPECT_EQ(s.help()->str(), "Overvoltage time");
    EXPECT_EQ(typeOf(*s.type()), "float, range 0, %G / %G");
    // This float type sets no size at all, rather than a size of zero.
    EXPECT_FALSE(s.type()->size().has_value());
    EXPECT_EQ(valuesOf(*s.type()), "default int:1, min double:0, max double:100");
    EXPECT_EQ(unitOf(s), "ms");
    EXPECT_EQ(handlingOf(s), "RW");
}

// Both companions share label, type, default and value texts, and differ only in the expected
// class string.
TEST_F(LateItemsTest, WriteLockingCompanionsDifferOnlyInTheirClass)
{
    // ITEM expands to an id and a callback, so each tuple holds id, callback and the expected
    // class string.
    for (const auto& [id, callback, flags] : {std::tuple{ITEM(phys_write_locking_BACKUP), "12"},
                                              std::tuple{ITEM(phys_write_locking_DIAGNOSTIC), "10"}}) {
        // Here the object is created but not built. Class 14 is put on it first, and only then
        // does runOn apply the callback.
        auto obj = object(id);
        static_cast<CDDVariable&>(*obj).getClass()->putClassInfo(14, true);
        runOn(obj.get(), callback);
        const CDDVariable& v = variable(obj);
        EXPECT_EQ(v.label()->str(), "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  "
                                    "|it|Chiusura di sicurezza  |es|Cierre de seguridad");
        // The expected strings hold only "12" or "10". So the class 14 put beforehand must not
        // remain after the callback.
        EXPECT_EQ(classesOf(v), flags);
        EXPECT_EQ(typeOf(*v.type()), "enumerated 2, max 0");
        // The default equals the value of the "Off" entry below, not the first or lowest value.
        EXPECT_EQ(valuesOf(*v.type()), "default int:7576");
        EXPECT_EQ(valueTextsOf(v), (ValueTexts{{7576, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"},
                                               {0, "On  |de|Ein  |fr|Activé  |it|Attivato"}}));
        EXPECT_EQ(handlingOf(v), "RW");
    }
}

// The placeholder item is checked in full. The twin whose name differs only in the capital N must
// then record exactly the same calls.
TEST_F(LateItemsTest, PlaceholderAsItsTwin)
{
    auto obj = run(ITEM(std_not_implemented));
    const CDDVariable& v = variable(obj);
    // The label is the item name with a leading space, not a translated text.
    EXPECT_EQ(v.label()->str(), " std_not_implemented");
    EXPECT_EQ(classesOf(v), "12");
    EXPECT_EQ(handlingOf(v), "R");
    // The ASSERT stops the test before index 0 is read from an empty list.
    ASSERT_EQ(v.type()->dedicatedValues().size(), 1u);
    EXPECT_EQ(v.type()->dedicatedValues().items()[0].description().str(),
              "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar");
    // The copy is compared after the second run. Equality can only hold if each run starts with a
    // fresh call record.
    const Calls own = calls;
    run(ITEM(std_Not_implemented));
    EXPECT_EQ(own, calls);
}

// Command indexes that depend on phys_measid. Values 1 and 2 give 59 for the write and 60 for the
// read; 4, 8 and 0 give 71 for both.
TEST_F(LateItemsTest, VariantDependentCommandIndexes)
{
    struct Case {
        int measid;
        std::int32_t zeroReturn, lowFlow;
        // This is the expected number of phys_measid reads. It is 1 only for measid 1 and 2 for
        // every other case.
        long fetches;
    };
    for (const Case& c : {Case{1, 59, 60, 1}, Case{2, 59, 60, 2}, Case{4, 71, 71, 2}, Case{8, 71, 71, 2},
                          Case{0, 71, 71, 2}}) {
        SCOPED_TRACE(c.measid);
        // The host value is replaced on each pass, so every case starts from its own measid.
        host.values["phys_measid"] = CDDCommonVariant(c.measid);
        auto write = run(ITEM(write_trans1_positive_zero_return));
        EXPECT_EQ(command(write).index()->value(), c.zeroReturn);
        EXPECT_EQ(fetches("phys_measid"), c.fetches);
        EXPECT_EQ(command(write).block()->getcDefinition()->name(), "transducer_block_1");
        EXPECT_EQ(dataItemsOf(command(write)), (DataItems{{item::trans1_positive_zero_return, 0}}));
        auto read = run(ITEM(read_trans1_assign_low_flow_cutoff));
        EXPECT_EQ(command(read).index()->value(), c.lowFlow);
        // The same count is expected after the read command as after the write.
        EXPECT_EQ(fetches("phys_measid"), c.fetches);
        EXPECT_EQ(dataItemsOf(command(read)), (DataItems{{item::trans1_assign_low_flow_cutoff, 0}}));
    }
    // This read command is checked once outside the loop, with a fixed block and index 18.
    auto diag = run(ITEM(read_phys_write_locking_DIAGNOSTIC));
    EXPECT_EQ(command(diag).block()->getcDefinition()->name(), "physical_block");
    EXPECT_EQ(command(diag).index()->value(), 18);
    EXPECT_EQ(dataItemsOf(command(diag)), (DataItems{{item::phys_write_locking_DIAGNOSTIC, 0}}));
}

// The function blocks must number 2 to 5 in the order listed, so the list order drives the
// expected number.
TEST_F(LateItemsTest, FunctionBlocksTwoToFive)
{
    int number = 2;
    // Each ITEM expansion fills both halves of a pair: id and callback.
    for (const auto& [id, callback] : {std::pair{ITEM(function_block_2)}, std::pair{ITEM(function_block_3)},
                                       std::pair{ITEM(function_block_4)}, std::pair{ITEM(function_block_5)}}) {
        auto obj = run(id, callback);
        const auto& block = static_cast<const CDDBlock&>(*obj);
        EXPECT_EQ(block.blockType(), BLOCK_FUNCTION);
        // The post-increment checks the current number, then moves on to the next block.
        EXPECT_EQ(block.number(), number++);
        EXPECT_EQ(block.blockKind(), BLOCK_KIND_STANDARD);
    }
}

// The certificates tab has one qualified entry and puts its access only after the entry is added.
TEST_F(LateItemsTest, LateTabs)
{
    std::vector<bool> qualified;
    auto certificates = run(ITEM(Tab_m_certificates));
    EXPECT_EQ(entriesOf(*certificates, &qualified), Names{"phys_device_certification"});
    EXPECT_EQ(qualified, std::vector<bool>{true});
    EXPECT_EQ(static_cast<const CDDMenu&>(*certificates).access(), ACCESS_OFFLINE);
    // A larger index in the call record means a later call. Access must follow the item list's
    // Add.
    EXPECT_GT(first("CDDMenu::putAccess"), first("CDDMenuItemList::Add"));

    auto service = run(ITEM(Tab_s_Service_Analysis));
    // The calls of the plain tab are kept. The OFFLINE variant must then record identical calls,
    // so both build the same menu.
    const Calls serviceCalls = calls;
    auto offline = run(ITEM(Tab_s_Service_Analysis_OFFLINE));
    EXPECT_EQ(serviceCalls, calls);
    EXPECT_EQ(static_cast<const CDDMenu&>(*service).access(), ACCESS_OFFLINE);
    EXPECT_EQ(static_cast<const CDDMenu&>(*service).label()->str(),
              "Service & Analysis  |de|Service & Analyse  |fr|Maintenance  |it|Service / Analis");
    // The entries are read from the OFFLINE variant, and its call record matched the plain tab's.
    EXPECT_EQ(entriesOf(*offline), (Names{"TB_SA_MEASURING_PERIOD", "TB_SA_RISETIME"}));

    auto flow = run(ITEM(Tab_s_trans1_flow));
    EXPECT_EQ(entriesOf(*flow), (Names{"trans1_low_flow_cutoff", "trans1_measurement_mode", "trans1_flow_direction",
                                       "trans1_sampling_freq_units", "Tab_s_control_parameter",
                                       "Tab_s_trans1_input_meassurelimit"}));
    // These two tabs have no entries. Their item list still exists, so the ASSERT guards the size
    // read.
    for (const auto& [id, callback] : {std::pair{ITEM(Tab_s_opconds)}, std::pair{ITEM(Tab_s_const)}}) {
        auto empty = run(id, callback);
        const auto& menu = static_cast<const CDDMenu&>(*empty);
        ASSERT_NE(menu.items(), nullptr);
        EXPECT_EQ(menu.items()->size(), 0u);
        EXPECT_EQ(menu.access(), ACCESS_OFFLINE);
        // For these tabs access is put before the label, unlike the certificates tab above, where
        // it follows the items.
        EXPECT_LT(first("CDDMenu::putAccess"), first("CDDMenu::putLabel"));
    }
}

// The reset dialog is online-only and holds a dialog and a page. The diagnosis pages are checked
// entry by entry, with their qualification flags.
TEST_F(LateItemsTest, LateDialogsAndPages)
{
    auto reset = run(ITEM(OnlineDialog_reset));
    EXPECT_EQ(static_cast<const CDDMenu&>(*reset).access(), ACCESS_ONLINE);
    EXPECT_EQ(entriesOf(*reset), (Names{"OnlineDialog_phys_ident_number", "Page_reset"}));

    std::vector<bool> qualified;
    auto general = run(ITEM(Page_diagnosis_general));
    EXPECT_EQ(entriesOf(*general, &qualified),
              (Names{"phys_tag_desc", "phys_device_man_id", "phys_device_id", "phys_device_ser_num",
                     "phys_software_rev", "phys_hardware_rev", "phys_install_date", "phys_write_locking",
                     "phys_diagnosis", "phys_actual_error_code"}));
    // There is one flag per entry in the same order. Only the tag, the install date and the write
    // locking are qualified.
    EXPECT_EQ(qualified, (std::vector<bool>{true, false, false, false, false, false, true, true, false, false}));

    // entriesOf appends, so the flags from the general page must be cleared before the next page.
    qualified.clear();
    auto func5 = run(ITEM(Page_diagnosis_func5));
    const auto& page = static_cast<const CDDMenu&>(*func5);
    EXPECT_EQ(page.access(), ACCESS_OFFLINE);
    EXPECT_EQ(page.label()->str(), "Function Block 5 - Analog Input  |fr|Bloc fonctionnel 5 - Entrée analogique  "
                                   "|it|Blocco funzionale 5 - Ingresso analogico  |es|Bloque de función 5 - Entrada analógica");
    const Names names = entriesOf(*func5, &qualified);
    // The size is asserted first, so front and back are read from a list known to hold ten names.
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "func5_AI_blk_object");
    EXPECT_EQ(names.back(), "func5_AI_simulation_enabled");
    // Exactly one entry is qualified, and it is the last one, the simulation flag.
    EXPECT_EQ(std::count(qualified.begin(), qualified.end(), true), 1);
    EXPECT_TRUE(qualified.back());
}

}  // namespace items_late_items_test
