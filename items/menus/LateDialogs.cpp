// Online dialogs and diagnosis pages that stand late in the item list: the PROFIBUS reset dialog
// and the general diagnosis page.
#include "TwinBodies.h"

// Builds two online menus, the PROFIBUS reset dialog and the general diagnosis page. Each calc_
// method hands twinMenu its twin body with kOnlineFirst, and the body fills the menu in the order
// label, items, entries.
CDDObject* CAttributeCalculation::calc_OnlineDialog_reset(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineFirst, twin::OnlineDialog_reset);
}

void twin::OnlineDialog_reset(MenuSteps& m)
{
    m.label("PROFIBUS reset  |de|PROFIBUS Reset");
    m.items();
    m.entries({item::OnlineDialog_phys_ident_number, item::Page_reset});
}

CDDObject* CAttributeCalculation::calc_Page_diagnosis_general(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineFirst, twin::Page_diagnosis_general);
}

void twin::Page_diagnosis_general(MenuSteps& m)
{
    // Each label gives the English text first, then each translation after its two-letter language
    // tag.
    m.label("General  |de|Allgemein  |fr|Général  |it|Generale  |es|General");
    m.items();
    // Only the tag description, install date and write locking are qualified; the identity and
    // revision entries between them are not.
    m.entry(item::phys_tag_desc, Qualified1);
    m.entries({item::phys_device_man_id,
               item::phys_device_id,
               item::phys_device_ser_num,
               item::phys_software_rev,
               item::phys_hardware_rev});
    m.entry(item::phys_install_date, Qualified1);
    m.entry(item::phys_write_locking, Qualified1);
    m.entries({item::phys_diagnosis, item::phys_actual_error_code});
}
