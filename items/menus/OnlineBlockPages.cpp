// The online copies of the service tool's third-level tabs (empty-pipe adjustment, bus operation
// mode, function blocks, the three totalizers, access code), of the file and help menus, and of the
// transducer and physical block pages, dialogs and identification tabs. All are online menus.
#include "TotalizerInstance.h"
#include "TwinBodies.h"

namespace {

// The bus tab of one totalizer. The unit is listed only while the totalizer has a channel (0 is off).
void totalizerBusTab(MenuSteps& m, const totalizer::TotalizerInstance& t)
{
    m.label(t.title);
    m.items();
    // Value, overflow and the new channel come first, and the channel tested just below is this
    // same channelNew. Its value when the menu is built decides the next entry.
    m.entries({t.of(item::func2_TOT_total_value), t.overflow, t.channelNew});
    // Worked case: with channelNew at 0 the unit is left out and the tab has eight entries. With
    // channelNew at 3 the unit follows the channel and the tab has nine.
    if (m.value(t.channelNew) != 0)
        m.entry(t.of(item::func2_TOT_unit_tot));
    // The mode is a member of the profil_par record, and the instance names which member. It is
    // not an item of its own.
    m.memberEntry(item::profil_par, t.modeMember);
    // Only the two status entries are passed Qualified1. The other entries are listed without a
    // qualification argument.
    m.entry(t.of(item::func2_TOT_total_status_quality), Qualified1);
    m.entry(t.of(item::func2_TOT_total_status_limit), Qualified1);
    // The reset and preset entries are taken straight from instance fields, so they need no id
    // mapping through of.
    m.entries({t.resetMethod, t.presetMethod});
}

} // namespace

// ---- service-tool sub-tabs ----

// The empty-pipe adjustment dialog's body.
CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Process_parameter_Abgleich_ONLINE(
    Context context, CDDObject* obj)
{
    // This dialog is reached from the process-parameter tab, which lists its Abgleich sub-tab only
    // when phys_measid is 2.
    return twinMenu(*this, context, obj, kOnlineLast, twin::OnlineDialog_MSUE_Abgleich);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE(
    Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kOperationMode);
    m.items();
    m.entry(item::OnlineDialog_phys_ident_number);
    m.entry(item::meth_set_unit_to_bus);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Funktionsbloecke_ONLINE(
    Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kFunctionBlocks);
    m.items();
    m.entry(item::trans1_block_selection);
    m.entry(item::phys_pa_input_value);
    m.entry(item::trans1_out_value);
    m.entry(item::trans1_out_value_status_limit);
    m.access(ACCESS_ONLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE(
    Context context, CDDObject* obj)
{
    // Totalizer 1 on the bus tab is built from the kFunc2 instance, and totalizers 2 and 3 from
    // kFunc3 and kFunc4. The function-block tabs use the same three instances with totalizerTab.
    return twinMenu(*this, context, obj, kOnlineLast, totalizerBusTab, totalizer::kFunc2);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, totalizerBusTab, totalizer::kFunc3);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE(
    Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, totalizerBusTab, totalizer::kFunc4);
}

CDDObject* CAttributeCalculation::calc_Tab_s_QX_WK_Conf_Display_Control_EntVerriegelung_ONLINE(Context context,
                                                                                               CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.label(twinLabel::kAccessCode);
    // Here access is set before the items. The other step-by-step builders set it after their last
    // entry.
    m.access(ACCESS_ONLINE);
    m.items();
    m.entry(item::local_access_code);
    m.entry(item::local_define_private_code);
    // trans1_status_access is the value the sensor-data tab compares with 2 to decide whether its
    // sensor entries are qualified. Here it is always listed with Qualified1.
    m.entry(item::trans1_status_access, Qualified1);
    return m.done();
}

// ---- file and help menus ----

CDDObject* CAttributeCalculation::calc_Menu_File_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_File);
}

CDDObject* CAttributeCalculation::calc_Menu_Help_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Menu_Help);
}

// ---- transducer block pages and tabs ----

CDDObject* CAttributeCalculation::calc_Page_diagnosis_trans1_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Page_diagnosis_trans1);
}

CDDObject* CAttributeCalculation::calc_Page_display_trans1_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Page_display_trans1);
}

CDDObject* CAttributeCalculation::calc_Tab_s_trans1_flow_ONLINE(Context context, CDDObject* obj)
{
    // Unlike the other pages here, this call hands twinMenu a qualification and two sub-tab ids
    // along with the body.
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_trans1_flow, NoQualification,
                    item::Tab_s_control_parameter_ONLINE, item::Tab_s_trans1_input_meassurelimit_ONLINE);
}

CDDObject* CAttributeCalculation::calc_Tab_s_opconds_ONLINE(Context context, CDDObject* obj)
{
    // kOnlineFirst is passed here and on the constants tab, while most pages in this file pass
    // kOnlineLast.
    return twinMenu(*this, context, obj, kOnlineFirst, twin::Tab_s_opconds);
}

CDDObject* CAttributeCalculation::calc_Tab_s_const_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineFirst, twin::Tab_s_const);
}

// ---- physical block pages and dialogs ----

CDDObject* CAttributeCalculation::calc_Page_diagnosis_phys_block_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Page_diagnosis_phys_block);
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_reset_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineFirst, twin::OnlineDialog_reset);
}

CDDObject* CAttributeCalculation::calc_Page_reset_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Page_reset);
}

CDDObject* CAttributeCalculation::calc_Page_diagnosis_general_ONLINE(Context context, CDDObject* obj)
{
    // kOnlineBeforeItems is shared in this document only with the two write-locking builders.
    return twinMenu(*this, context, obj, kOnlineBeforeItems, twin::Page_diagnosis_general);
}

CDDObject* CAttributeCalculation::calc_OnlineDialog_write_locking_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineBeforeItems, twin::OnlineDialog_write_locking);
}

// ---- identification tabs ----

CDDObject* CAttributeCalculation::calc_Tab_s_ident_opunit_ONLINE(Context context, CDDObject* obj)
{
    // The operating-unit tab passes one qualification, NoQualification.
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_ident_opunit, NoQualification);
}

CDDObject* CAttributeCalculation::calc_Tab_s_certificates_ONLINE(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_certificates);
}

CDDObject* CAttributeCalculation::calc_Tab_s_ident_device_ONLINE(Context context, CDDObject* obj)
{
    // The device tab passes two qualifications, Qualified1 then NoQualification. The
    // operating-unit tab above passes only one.
    return twinMenu(*this, context, obj, kOnlineLast, twin::Tab_s_ident_device, Qualified1, NoQualification);
}
