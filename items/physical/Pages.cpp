// The physical block's online pages (diagnosis header and master reset) and its offline
// identification tabs: the twin sets Tab_s_* (access set last) and Tab_m_* (access set first),
// which differ in their qualifications, and the certificates tab.
#include "TwinBodies.h"

namespace {

using twinLabel::kIdentification;
// Label of the operation unit tab, shared by both identification sets because
// calc_Tab_s_ident_opunit and calc_Tab_m_ident_opunit both run twin::Tab_s_ident_opunit; English
// comes first, unmarked, and each further language follows its |xx| marker.
const char* const kOperationUnit =
    "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa";
// Label of the device tab, which both sets likewise reach through twin::Tab_s_ident_device.
const char* const kDevice = "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato";

} // namespace

// ---- online pages ----

CDDObject* CAttributeCalculation::calc_Page_diagnosis_phys_block(Context context, CDDObject* obj)
{
    // twinMenu runs the shared body and places the online access step after the items, as the
    // offline tabs do with kOfflineLast.
    return twinMenu(*this, context, obj, kOnlineLast, twin::Page_diagnosis_phys_block);
}

// Read-only overview of the block's identity: class, DD and profile references, their revisions
// and the actual mode.
void twin::Page_diagnosis_phys_block(MenuSteps& m)
{
    m.label("Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico");
    m.items();
    m.entry(item::phys_blk_object);
    m.entry(item::phys_blk_parent_class);
    m.entry(item::phys_blk_class);
    m.entry(item::phys_blk_dd_reference);
    m.entry(item::phys_blk_dd_rev);
    m.entry(item::phys_blk_profile);
    m.entry(item::phys_blk_profile_rev);
    m.entry(item::phys_st_rev);
    m.entry(item::phys_actual_mode);
}

CDDObject* CAttributeCalculation::calc_Page_reset(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOnlineLast, twin::Page_reset);
}

// Groups the diagnosis item with the three factory reset methods for parameters, warm start and
// address.
void twin::Page_reset(MenuSteps& m)
{
    m.label("Master Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset maestro");
    m.help("Commands the field device electronics to reset.  "
           "|de|Bewirkt ein Rücksetzen der Feldgeräte-Elektronik.  "
           "|fr|Commande la remise à zéro du système électronique de l'appareil de terrain.  "
           "|it|Genera un reset della parte elettronica degli apparecchi di campo.  "
           "|es|Efectúa un reset de la electrónica del aparato de campo.");
    m.items();
    m.entry(item::phys_diagnosis);
    m.entry(item::method_phys_factory_reset_params);
    m.entry(item::method_phys_factory_reset_warm);
    m.entry(item::method_phys_factory_reset_address);
}

// ---- identification tabs, first set ----

CDDObject* CAttributeCalculation::calc_Tab_s_ident(Context context, CDDObject* obj)
{
    // Built directly, without twinMenu: the access step follows the entries here, while
    // calc_Tab_m_ident sets it before the label. Apart from the child tabs they list, that
    // placement is the only difference between the two.
    MenuSteps m(*this, context, obj);
    m.label(kIdentification);
    m.items();
    m.entry(item::Tab_s_ident_opunit);
    m.entry(item::Tab_s_ident_device);
    m.access(ACCESS_OFFLINE);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_s_ident_opunit(Context context, CDDObject* obj)
{
    // The first set leaves the tag unqualified; calc_Tab_m_ident_opunit runs the same body with
    // Qualified1.
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_ident_opunit, NoQualification);
}

// The second set qualifies the tag.
void twin::Tab_s_ident_opunit(MenuSteps& m, Qualification tag)
{
    m.label(kOperationUnit);
    m.items();
    m.entry(item::phys_tag_desc, tag);
    m.entry(item::phys_descriptor);
    m.entry(item::phys_message);
}

CDDObject* CAttributeCalculation::calc_Tab_s_ident_device(Context context, CDDObject* obj)
{
    // The serial number is Qualified1 and the ident number and installation date are unqualified;
    // calc_Tab_m_ident_device passes the two arguments the other way round.
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_ident_device, Qualified1, NoQualification);
}

// The first set qualifies the serial number, the second the ident number and the installation date.
void twin::Tab_s_ident_device(MenuSteps& m, Qualification serialNumber, Qualification identAndDate)
{
    m.label(kDevice);
    m.items();
    m.entry(item::phys_device_man_id);
    m.entry(item::phys_device_id);
    m.entry(item::phys_device_ser_num, serialNumber);
    m.entry(item::phys_software_rev);
    m.entry(item::phys_hardware_rev);
    m.entry(item::phys_blk_profile_rev);
    m.entry(item::phys_st_rev);
    m.entry(item::phys_ident_number, identAndDate);
    m.entry(item::phys_install_date, identAndDate);
}

CDDObject* CAttributeCalculation::calc_Tab_s_certificates(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineLast, twin::Tab_s_certificates);
}

// The second identification tab set shows the same certificates tab.
CDDObject* CAttributeCalculation::calc_Tab_m_certificates(Context context, CDDObject* obj)
{
    // Delegating returns the object built with kOfflineLast, so this tab keeps the first set's
    // access placement inside the second set too.
    return calc_Tab_s_certificates(context, obj);
}

void twin::Tab_s_certificates(MenuSteps& m)
{
    m.label("Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
            "|it|Certificati e omologazioni  |es|Certificados y homologaciones");
    m.items();
    // Qualified1 in both sets, since neither set passes a qualification into this body.
    m.entry(item::phys_device_certification, Qualified1);
}

// ---- identification tabs, second set ----

CDDObject* CAttributeCalculation::calc_Tab_m_ident(Context context, CDDObject* obj)
{
    MenuSteps m(*this, context, obj);
    m.access(ACCESS_OFFLINE);
    m.label(kIdentification);
    m.items();
    m.entry(item::Tab_m_ident_opunit);
    m.entry(item::Tab_m_ident_device);
    return m.done();
}

CDDObject* CAttributeCalculation::calc_Tab_m_ident_opunit(Context context, CDDObject* obj)
{
    // Same body as the first set; kOfflineFirst sets the access step ahead of the body's steps,
    // and Qualified1 marks the tag.
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_ident_opunit, Qualified1);
}

CDDObject* CAttributeCalculation::calc_Tab_m_ident_device(Context context, CDDObject* obj)
{
    return twinMenu(*this, context, obj, kOfflineFirst, twin::Tab_s_ident_device, NoQualification, Qualified1);
}
