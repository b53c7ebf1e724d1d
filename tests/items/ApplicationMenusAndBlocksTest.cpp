// The application's File and Help menus and the block items of the seven blocks.
#include "ItemTest.h"

#include <string>
#include <vector>

namespace items_application_menus_and_blocks_test {

using namespace itemtest;

class ApplicationMenusAndBlocksTest : public ItemTest {};

TEST_F(ApplicationMenusAndBlocksTest, MenusListTheirMethodsInTheirOwnOrder)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        const char* label;
        Names entries;
    };
    const Row rows[] = {
        // SEPARATOR, between the methods in the catalogue, is no entry.
        {ITEM(Menu_File), "&File  |de|&Datei  |fr|&Fichier  |it|&File  |es|&Archivo",
         {"std_Save", "std_Eigenschaften", "std_Comparison", "std_Print", "std_PrintPreview", "std_PrintSetup",
          "std_PageSetup", "std_Schriftfelder", "std_Exit"}},
        // Not in id order; the introduction and first-steps methods are no entries.
        {ITEM(Menu_Help), "&Help  |de|&Hilfe  |fr|&?  |it|&?  |es|Ay&uda",
         {"std_Hilfethemen", "std_HilfeKontext", "std_HilfeGeraet", "std_Hilfebenutzen", "std_Info"}},
    };
    for (const Row& row : rows) {
        auto obj = run(row.id, row.callback);
        const auto& menu = static_cast<const CDDMenu&>(*obj);
        SCOPED_TRACE(menu.getcDefinition()->name());

        EXPECT_EQ(menu.access(), ACCESS_OFFLINE);
        EXPECT_EQ(menu.label()->str(), row.label);
        EXPECT_FALSE(menu.help().has_value());
        Names entries;
        for (const CDDMenuItem& entry : menu.items()->items()) {
            entries.push_back(entry.definition()->name());
            EXPECT_TRUE(entry.qualifications().empty());
            EXPECT_FALSE(entry.description().has_value());
        }
        EXPECT_EQ(entries, row.entries);
        EXPECT_TRUE(menu.attributesAvailable());

        // Access first, the empty label before the text, the list before its first entry.
        ASSERT_GE(calls.size(), 5u);
        EXPECT_EQ(Calls(calls.begin(), calls.begin() + 4),
                  (Calls{"CDDMenu::putAccess(1)", "CDDMenu::putLabel(\"\")",
                         "CDDMenu::putLabel(\"" + std::string(row.label) + "\")", "CDDMenu::setMenuItems()"}));
        EXPECT_EQ(calls.back(), "CDDObject::putAttributesAvailable(true)");
    }
    EXPECT_EQ(host.storeCalls, 0);
}

TEST_F(ApplicationMenusAndBlocksTest, EveryBlockHasItsTypeAndNumber)
{
    struct Row {
        std::int32_t id;
        Callback callback;
        enumDDBlockType type;
        std::int32_t number;
    };
    const Row rows[] = {
        {ITEM(transducer_block_1), BLOCK_TRANSDUCER, 1}, {ITEM(physical_block), BLOCK_PHYSICAL, 1},
        {ITEM(function_block_1), BLOCK_FUNCTION, 1},     {ITEM(function_block_2), BLOCK_FUNCTION, 2},
        {ITEM(function_block_3), BLOCK_FUNCTION, 3},     {ITEM(function_block_4), BLOCK_FUNCTION, 4},
        {ITEM(function_block_5), BLOCK_FUNCTION, 5},
    };
    for (const Row& row : rows) {
        auto obj = run(row.id, row.callback);
        const auto& block = static_cast<const CDDBlock&>(*obj);
        SCOPED_TRACE(block.getcDefinition()->name());
        EXPECT_EQ(calls, (Calls{"CDDBlock::putType(" + std::to_string(row.type) + ")",
                                "CDDBlock::putNumber(" + std::to_string(row.number) + ")",
                                "CDDBlock::putBlockKind(0)", "CDDObject::putAttributesAvailable(true)"}));
        EXPECT_EQ(block.blockType(), row.type);
        EXPECT_EQ(block.number(), row.number);
        EXPECT_EQ(block.blockKind(), BLOCK_KIND_STANDARD);
    }
    // No block asks the host for anything, so its attributes never depend on the host's values.
    EXPECT_EQ(host.storeCalls, 0);
}

}  // namespace items_application_menus_and_blocks_test
