// Online dialogs and diagnosis pages that stand late in the item list: the PROFIBUS reset dialog,
// the general diagnosis page and the second analog input block's diagnosis page.
#include "TwinBodies.h"

CDDObject* CAttributeCalculation::calc_OnlineDialog_reset(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineFirst, twin::OnlineDialog_reset);
}

void twin::OnlineDialog_reset(TwinMenuSteps& m)
{
    m.label("PROFIBUS reset  |de|PROFIBUS Reset");
    m.items();
    m.entries({item::OnlineDialog_phys_ident_number, item::Page_reset});
}

CDDObject* CAttributeCalculation::calc_Page_diagnosis_general(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineFirst, twin::Page_diagnosis_general);
}

void twin::Page_diagnosis_general(TwinMenuSteps& m)
{
    m.label("General  |de|Allgemein  |fr|Général  |it|Generale  |es|General");
    m.items();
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

CDDObject* CAttributeCalculation::calc_Page_diagnosis_func5(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label("Function Block 5 - Analog Input  |fr|Bloc fonctionnel 5 - Entrée analogique  "
            "|it|Blocco funzionale 5 - Ingresso analogico  |es|Bloque de función 5 - Entrada analógica");
    m.items();
    m.entries({item::func5_AI_blk_object,
               item::func5_AI_blk_parent_class,
               item::func5_AI_blk_class,
               item::func5_AI_blk_dd_reference,
               item::func5_AI_blk_dd_rev,
               item::func5_AI_blk_profile,
               item::func5_AI_blk_profile_rev,
               item::func5_AI_st_rev,
               item::func5_AI_actual_mode});
    m.entry(item::func5_AI_simulation_enabled, Qualified1);
    return m.done();
}
