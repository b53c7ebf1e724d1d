// The application's File and Help menus, whose entries are the standard menu-command methods, and
// the block items of all seven blocks of the instrument.
#include "TwinBodies.h"

// Application menus
CDDObject* CAttributeCalculation::calc_Menu_File(Context context, CDDObject* obj)
{
    // The File menu is produced by twinMenu, which receives kOfflineFirst and the body
    // twin::Menu_File. That body then fills the MenuSteps object it is given.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_File);
}

void twin::Menu_File(MenuSteps& m)
{
    // The label is set first, and items() is called before any entry. The standard commands follow
    // in the order written, from Save down to Exit.
    m.label("&File  |de|&Datei  |fr|&Fichier  |it|&File  |es|&Archivo");
    m.items();
    m.entry(item::std_Save);
    m.entry(item::std_Eigenschaften);
    m.entry(item::std_Comparison);
    m.entry(item::std_Print);
    m.entry(item::std_PrintPreview);
    m.entry(item::std_PrintSetup);
    m.entry(item::std_PageSetup);
    m.entry(item::std_Schriftfelder);
    m.entry(item::std_Exit);
}

CDDObject* CAttributeCalculation::calc_Menu_Help(Context context, CDDObject* obj)
{
    // This is built the same way as the File menu, with twin::Menu_Help as the body.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Menu_Help);
}

void twin::Menu_Help(MenuSteps& m)
{
    m.label("&Help  |de|&Hilfe  |fr|&?  |it|&?  |es|Ay&uda");
    m.items();
    // The five help entries follow items(), just as in Menu_File.
    m.entry(item::std_Hilfethemen);
    m.entry(item::std_HilfeKontext);
    m.entry(item::std_HilfeGeraet);
    m.entry(item::std_Hilfebenutzen);
    m.entry(item::std_Info);
}

// Blocks: the type, and the number among the blocks of that type
CDDObject* CAttributeCalculation::calc_transducer_block_1(Context context, CDDObject* obj)
{
    // Each block item is one BlockSteps call: block() takes the type constant and a number, and
    // done() returns the item.
    BlockSteps b(*this, context, obj);
    b.block(BLOCK_TRANSDUCER, 1);
    return b.done();
}

CDDObject* CAttributeCalculation::calc_physical_block(Context context, CDDObject* obj)
{
    BlockSteps b(*this, context, obj);
    b.block(BLOCK_PHYSICAL, 1);
    return b.done();
}

CDDObject* CAttributeCalculation::calc_function_block_1(Context context, CDDObject* obj)
{
    // The five function blocks differ only in this number, 1 to 5. The transducer and physical
    // blocks each use number 1.
    BlockSteps b(*this, context, obj);
    b.block(BLOCK_FUNCTION, 1);
    return b.done();
}

CDDObject* CAttributeCalculation::calc_function_block_2(Context context, CDDObject* obj)
{
    BlockSteps b(*this, context, obj);
    b.block(BLOCK_FUNCTION, 2);
    return b.done();
}

CDDObject* CAttributeCalculation::calc_function_block_3(Context context, CDDObject* obj)
{
    BlockSteps b(*this, context, obj);
    b.block(BLOCK_FUNCTION, 3);
    return b.done();
}

CDDObject* CAttributeCalculation::calc_function_block_4(Context context, CDDObject* obj)
{
    BlockSteps b(*this, context, obj);
    b.block(BLOCK_FUNCTION, 4);
    return b.done();
}

CDDObject* CAttributeCalculation::calc_function_block_5(Context context, CDDObject* obj)
{
    BlockSteps b(*this, context, obj);
    b.block(BLOCK_FUNCTION, 5);
    return b.done();
}
