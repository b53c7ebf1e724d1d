// The actions around the parameter transfers and their helpers.
//
// Reading the device (download list): the access level is remembered and raised to service, so
// that the list holds the service items too; the identification records are read first; after
// the read the access level is put back and the ident-number selector remembered.
// Writing the device (upload list): the device's write locking is remembered and switched off
// (2457), the dataset's ident-number selector is checked against the device's, and after the
// write the write locking is written back. A changed selector stops the write with a message and
// leaves a method behind that writes the selector (the device then drops the connection).
//
// Nothing is compensated here: an interrupted transfer leaves the access level or the write
// locking as the pre-action set it. Every member has the empty label and is always valid.
#include "MethodRun.h"
#include "Steps.h"
#include "Validity.h"

#include <cstdint>

namespace {

constexpr int kAccessService = 2;
constexpr int kWriteLockingOff = 2457;

// ---- reading ----

void raiseAccessForRead(MethodRun& m)
{
    m.putIntValue(item::trans1_status_access_backup, m.getIntValue(item::trans1_status_access));
    m.putIntValue(item::trans1_status_access, kAccessService);
    m.saveValues();
}

void readIdentification(MethodRun& m)
{
    m.readCommand(item::read_phys_measid);
    m.readCommand(item::read_phys_device_id);
    m.readCommand(item::read_phys_ident_number);
    m.readCommand(item::read_phys_sw_rev_amp);
    m.saveValues();
}

void restoreAccessAfterRead(MethodRun& m)
{
    m.putIntValue(item::trans1_status_access, m.getIntValue(item::trans1_status_access_backup));
    m.saveValues();
}

void rememberIdentNumber(MethodRun& m)
{
    m.putIntValue(item::phys_ident_number_LOCAL, m.getIntValue(item::phys_ident_number));
    m.saveValues();
}

// ---- writing ----

void unlockForWrite(MethodRun& m)
{
    // The device's write locking as its diagnostic twin last read it.
    m.putIntValue(item::phys_write_locking_BACKUP, m.getIntValue(item::phys_write_locking_DIAGNOSTIC));
    m.putIntValue(item::phys_write_locking, kWriteLockingOff);
    m.writeCommand(item::write_phys_write_locking);
    m.saveValues();
}

void checkIdentNumberBeforeWrite(MethodRun& m)
{
    const int dataset = m.getIntValue(item::phys_ident_number_LOCAL);
    const int device = m.getIntValue(item::phys_ident_number_DIAGNOSTIC);
    if (dataset == device)
        return;
    m.addAbortMethod(item::method_write_phys_ident_number);
    m.abortWithMessage(
        "A parameter value controlling the 'Ident Number' was changed by the user.  Downloading this parameter "
        "value causes the device to abort the communication connection.   Please re-connect to the device and "
        "start the Download again.  "
        "|de|Ein Parameterwert der 'Ident Number' des Gerätes beeinflusst wurde vom Benutzer geändert.   Das "
        "Schreiben (Download) dieses Parameterwertes führt zu einem Abbruch der Kommunikationsverbindung durch "
        "das Gerät.   Bitte stellen Sie erneut eine Verbindung zum Gerät her und starten Sie nochmals den "
        "Download-Vorgang.");
}

void writeIdentNumber(MethodRun& m)
{
    m.putIntValue(item::phys_ident_number, m.getIntValue(item::phys_ident_number_LOCAL));
    m.writeCommand(item::write_phys_ident_number);
}

void restoreLockingAfterWrite(MethodRun& m)
{
    m.putIntValue(item::phys_write_locking, m.getIntValue(item::phys_write_locking_BACKUP));
    m.writeCommand(item::write_phys_write_locking);
}

// ---- not named by any item ----

void confirmAbort(MethodRun& m)
{
    m.putIntValue(item::local_abort, 1);
    m.acknowledge("Process was aborted,\nsettings are possibly not completed.   "
                  "|de|Vorgang wurde abgebrochen,\nEinstellungen sind möglicherweise nicht   vollständig.   "
                  "|fr|Le procédé a été arrêté,\nles réglages sont probablement incomplets.   "
                  "|it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   incomplete.  "
                  "|es|Procedimiento interrumpido.\nEs posible que los ajustes no estén   completos.");
    m.saveValues();
}

// The device variant and ident number of the dataset against the device's; on a mismatch the
// dataset's values are put back over what the read delivered and the write is stopped.
void checkDeviceBeforeWrite(MethodRun& m)
{
    int ret = 0;
    int i = 0;
    int local_ident_number = 0;
    int local_measid = 0;
    int i_local_abort = 0;
    int i_phys_measid = 0;
    int i_phys_ident_number = 0;
    int i_trans1_status_access = 0;
    m.locals({Local::integer("ret", ret), Local::integer("i", i),
              Local::integer("local_ident_number", local_ident_number), Local::integer("local_measid", local_measid),
              Local::integer("i_local_abort", i_local_abort), Local::integer("i_phys_measid", i_phys_measid),
              Local::integer("i_phys_ident_number", i_phys_ident_number),
              Local::integer("i_trans1_status_access", i_trans1_status_access)});

    local_ident_number = m.getIntValue(item::phys_ident_number);
    local_measid = m.getIntValue(item::phys_measid);
    m.readCommand(item::read_phys_ident_number);
    m.readCommand(item::read_phys_measid);
    i_phys_measid = m.getIntValue(item::phys_measid);
    i_phys_ident_number = m.getIntValue(item::phys_ident_number);
    if (local_measid == i_phys_measid && local_ident_number == i_phys_ident_number) {
        m.saveValues();
        return;
    }
    m.acknowledge("Device from selected DD and detected Profibus-Device are not equal. Please check Type and GSD "
                  "Sel.(manuf./profil.)  "
                  "|de|Ausgewähltes Gerät entspricht nicht dem über Profibus angesprochenem Gerät. Bitte Typ und "
                  "GSD Sel.(Herst./Profil.) prüfen.");
    m.putIntValue(item::phys_measid, local_measid);
    m.putIntValue(item::phys_ident_number, local_ident_number);
    m.saveValues();
    m.abortMethod();
}

} // namespace

// One transfer action: no label.
#define TRANSFER_METHOD(name, classFlag, access, statement) \
    ALWAYS_VALID_METHOD(name, "", classFlag, access, statement)

TRANSFER_METHOD(meth_abort, 14, ACCESS_ONLINE, confirmAbort(m))
TRANSFER_METHOD(pre_read_download_variables_lock, 2, ACCESS_ONLINE, raiseAccessForRead(m))
TRANSFER_METHOD(post_read_download_variables_lock, 2, ACCESS_ONLINE, restoreAccessAfterRead(m))
TRANSFER_METHOD(pre_read_download_variables, 2, ACCESS_ONLINE, readIdentification(m))
TRANSFER_METHOD(pre_write_upload_variables, 2, ACCESS_ONLINE, checkDeviceBeforeWrite(m))
TRANSFER_METHOD(method_phys_ident_number_remember, 14, ACCESS_OFFLINE, rememberIdentNumber(m))
TRANSFER_METHOD(method_write_phys_ident_number, 14, ACCESS_ONLINE, writeIdentNumber(m))
TRANSFER_METHOD(method_WriteToDevice_PRE_WRITE, 14, ACCESS_ONLINE, checkIdentNumberBeforeWrite(m))
TRANSFER_METHOD(meth_pre_write_lock, 14, ACCESS_ONLINE, unlockForWrite(m))
TRANSFER_METHOD(meth_post_write_lock, 14, ACCESS_ONLINE, restoreLockingAfterWrite(m))
