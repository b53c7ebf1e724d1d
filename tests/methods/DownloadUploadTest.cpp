// The actions around the parameter transfers: access level around a read, write locking around a
// write, the ident-number checks that stop a write, and the helpers.
#include "MethodTest.h"

#include <memory>
#include <string>
#include <vector>

namespace methods_download_upload_test {

using namespace methodtest;

class DownloadUploadTest : public MethodTest {};

// The abort message as recorded: the call name around the full English and German text.
const char* const kIdentNumberChanged =
    "abortWithMessage(A parameter value controlling the 'Ident Number' was changed by the user.  Downloading this "
    "parameter value causes the device to abort the communication connection.   Please re-connect to the device "
    "and start the Download again.  |de|Ein Parameterwert der 'Ident Number' des Gerätes beeinflusst wurde vom "
    "Benutzer geändert.   Das Schreiben (Download) dieses Parameterwertes führt zu einem Abbruch der "
    "Kommunikationsverbindung durch das Gerät.   Bitte stellen Sie erneut eine Verbindung zum Gerät her und "
    "starten Sie nochmals den Download-Vorgang.)";

// The acknowledge shown when the dataset's identification differs from the device's.
const char* const kDeviceDiffers =
    "acknowledge(Device from selected DD and detected Profibus-Device are not equal. Please check Type and GSD "
    "Sel.(manuf./profil.)  |de|Ausgewähltes Gerät entspricht nicht dem über Profibus angesprochenem Gerät. Bitte "
    "Typ und GSD Sel.(Herst./Profil.) prüfen.)";

TEST_F(DownloadUploadTest, AttributesAndValidity)
{
    struct Row {
        Method method;
        int flag;
        enumDDAccessType access;
    };
    // The four read and upload helpers carry class flag 2 and the rest carry 14. Only the remember
    // method is offline.
    const Row rows[] = {
        {METHOD(meth_abort), 14, ACCESS_ONLINE},
        {METHOD(pre_read_download_variables_lock), 2, ACCESS_ONLINE},
        {METHOD(post_read_download_variables_lock), 2, ACCESS_ONLINE},
        {METHOD(pre_read_download_variables), 2, ACCESS_ONLINE},
        {METHOD(pre_write_upload_variables), 2, ACCESS_ONLINE},
        {METHOD(method_phys_ident_number_remember), 14, ACCESS_OFFLINE},
        {METHOD(method_write_phys_ident_number), 14, ACCESS_ONLINE},
        {METHOD(method_WriteToDevice_PRE_WRITE), 14, ACCESS_ONLINE},
        {METHOD(meth_pre_write_lock), 14, ACCESS_ONLINE},
        {METHOD(meth_post_write_lock), 14, ACCESS_ONLINE},
    };
    for (const Row& row : rows) {
        auto obj = object(row.method.id);
        expectAttributes(*obj, row.method.calc, "", row.flag, row.access);
        expectAlwaysValid(*obj, row.method.validity);
    }
}

TEST_F(DownloadUploadTest, TheAccessLevelIsServiceDuringARead)
{
    set("trans1_status_access", 1);
    // The pre-read lock saves the current level 1 in the backup and raises the level to 2. The
    // post-read method restores the level from the backup, which keeps 1.
    run(METHOD(pre_read_download_variables_lock));
    EXPECT_EQ(statements, (Calls{"getIntValue(trans1_status_access)", "putIntValue(trans1_status_access_backup, 1)",
                                 "putIntValue(trans1_status_access, 2)", "saveValues"}));
    EXPECT_EQ(value("trans1_status_access"), 2);

    run(METHOD(post_read_download_variables_lock));
    EXPECT_EQ(statements, (Calls{"getIntValue(trans1_status_access_backup)", "putIntValue(trans1_status_access, 1)",
                                 "saveValues"}));
    EXPECT_EQ(value("trans1_status_access"), 1);
    EXPECT_EQ(value("trans1_status_access_backup"), 1);
}

TEST_F(DownloadUploadTest, TheIdentificationIsReadBeforeTheList)
{
    // Each identification read is followed by its abort check, and a single save ends the run.
    const Calls reads{"readCommand(read_phys_measid)",     "isAbortPending",
                      "readCommand(read_phys_device_id)",  "isAbortPending",
                      "readCommand(read_phys_ident_number)", "isAbortPending",
                      "readCommand(read_phys_sw_rev_amp)", "isAbortPending"};
    run(METHOD(pre_read_download_variables));
    Calls expected = reads;
    expected.push_back("saveValues");
    EXPECT_EQ(statements, expected);

    // An abort after the second read: no further read, nothing saved.
    host.script.abortFrom = 1;
    EXPECT_EQ(run(METHOD(pre_read_download_variables)), -2);
    // abortFrom 1 aborts at the second check, so only the first two reads and their checks come
    // before the abort calls.
    expected.assign(reads.begin(), reads.begin() + 4);
    expected.push_back("abortOnError(0)");
    expected.push_back("putMethodStatus(-2)");
    EXPECT_EQ(statements, expected);
}

TEST_F(DownloadUploadTest, TheIdentNumberIsRemembered)
{
    set("phys_ident_number", 0);
    set("phys_ident_number_LOCAL", 1);
    // The remember method copies the selector 0 into its LOCAL companion, overwriting 1.
    run(METHOD(method_phys_ident_number_remember));
    EXPECT_EQ(statements, (Calls{"getIntValue(phys_ident_number)", "putIntValue(phys_ident_number_LOCAL, 0)",
                                 "saveValues"}));
    EXPECT_EQ(value("phys_ident_number_LOCAL"), 0);
}

TEST_F(DownloadUploadTest, WriteLockingIsOffDuringAWriteAndRestoredAfter)
{
    set("phys_write_locking_DIAGNOSTIC", 0);
    set("phys_write_locking", 0);
    // The pre-write lock backs up phys_write_locking_DIAGNOSTIC rather than phys_write_locking,
    // then sends 2457 and saves. The post-write method restores the backup with a write but no
    // save.
    run(METHOD(meth_pre_write_lock));
    EXPECT_EQ(statements, (Calls{"getIntValue(phys_write_locking_DIAGNOSTIC)",
                                 "putIntValue(phys_write_locking_BACKUP, 0)", "putIntValue(phys_write_locking, 2457)",
                                 "writeCommand(write_phys_write_locking)", "isAbortPending", "saveValues"}));
    EXPECT_EQ(value("phys_write_locking"), 2457);

    run(METHOD(meth_post_write_lock));
    EXPECT_EQ(statements, (Calls{"getIntValue(phys_write_locking_BACKUP)", "putIntValue(phys_write_locking, 0)",
                                 "writeCommand(write_phys_write_locking)", "isAbortPending"}));
    EXPECT_EQ(value("phys_write_locking"), 0);

    // An abort after the unlocking write: nothing saved, the device stays unlocked.
    host.script.abortFrom = 0;
    EXPECT_EQ(run(METHOD(meth_pre_write_lock)), -2);
    const Calls calls = statements;
    // Only the last three statements are compared. phys_write_locking keeps the 2457 put just
    // before the write.
    EXPECT_EQ(Calls(calls.end() - 3, calls.end()), (Calls{"isAbortPending", "abortOnError(0)", "putMethodStatus(-2)"}));
    EXPECT_EQ(value("phys_write_locking"), 2457);
}

TEST_F(DownloadUploadTest, AChangedIdentNumberStopsTheWrite)
{
    set("phys_ident_number_LOCAL", 1);
    set("phys_ident_number_DIAGNOSTIC", 1);
    // When LOCAL and DIAGNOSTIC agree, the method reads only those two values and returns the
    // scripted status 6 unchanged.
    host.script.status = 6;
    EXPECT_EQ(run(METHOD(method_WriteToDevice_PRE_WRITE)), 6);
    EXPECT_EQ(statements,
              (Calls{"getIntValue(phys_ident_number_LOCAL)", "getIntValue(phys_ident_number_DIAGNOSTIC)"}));

    // The early exit does not depend on suppressAbort.
    for (bool suppressAbort : {false, true}) {
        SCOPED_TRACE(suppressAbort);
        set("phys_ident_number_LOCAL", 0);
        // With LOCAL 0 and DIAGNOSTIC 1 the values differ. The method registers
        // method_write_phys_ident_number as abort method, aborts with the message and returns -2.
        EXPECT_EQ(run(METHOD(method_WriteToDevice_PRE_WRITE), suppressAbort), -2);
        EXPECT_EQ(statements, (Calls{"getIntValue(phys_ident_number_LOCAL)",
                                     "getIntValue(phys_ident_number_DIAGNOSTIC)",
                                     "addAbortMethod(method_write_phys_ident_number)", kIdentNumberChanged,
                                     "putMethodStatus(-2)"}));
    }

    // The abort method then writes the dataset's selector.
    set("phys_ident_number", 1);
    // The abort method writes the LOCAL value 0 into phys_ident_number and sends it, with no save.
    run(METHOD(method_write_phys_ident_number));
    EXPECT_EQ(statements, (Calls{"getIntValue(phys_ident_number_LOCAL)", "putIntValue(phys_ident_number, 0)",
                                 "writeCommand(write_phys_ident_number)", "isAbortPending"}));
    EXPECT_EQ(value("phys_ident_number"), 0);
}

TEST_F(DownloadUploadTest, TheAbortMessageIsShown)
{
    set("local_abort", 0);
    // local_abort is set to 1 before the message. The single empty hand-over shows that no local
    // variables are passed.
    run(METHOD(meth_abort));
    EXPECT_EQ(statements,
              (Calls{"putIntValue(local_abort, 1)", "putLocalVariables",
                     "acknowledge(Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde "
                     "abgebrochen,\nEinstellungen sind möglicherweise nicht   vollständig.   |fr|Le procédé a "
                     "été arrêté,\nles réglages sont probablement incomplets.   |it|Interruzione dell'operazione\n"
                     "probabilmente dovuta ad impostazioni   incomplete.  |es|Procedimiento interrumpido.\nEs "
                     "posible que los ajustes no estén   completos.)",
                     "isAbortPending", "saveValues"}));
    EXPECT_EQ(host.script.handOvers, std::vector<Calls>{Calls{}});
    EXPECT_EQ(value("local_abort"), 1);
}

TEST_F(DownloadUploadTest, TheDatasetIsCheckedAgainstTheDeviceBeforeAWrite)
{
    // The dataset pair is set in the store, and the device pair comes back from the scripted
    // reads.
    struct Case {
        const char* what;
        int datasetMeasid, datasetIdent, deviceMeasid, deviceIdent;
    };
    const Case cases[] = {
        {"equal", 2, 1, 2, 1},
        {"ident number differs", 1, 0, 1, 1},
        {"device variant differs", 1, 1, 2, 1},
        {"both differ", 2, 0, 1, 1},
    };
    // The method reads the dataset's ident number and variant, reads both from the device, then
    // reads variant and ident number again, which now hold the device's values.
    const Calls reads{"getIntValue(phys_ident_number)", "getIntValue(phys_measid)",
                      "readCommand(read_phys_ident_number)", "isAbortPending",
                      "readCommand(read_phys_measid)", "isAbortPending",
                      "getIntValue(phys_measid)", "getIntValue(phys_ident_number)"};
    for (const Case& c : cases) {
        for (bool suppressAbort : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (suppressAbort ? ", suppressAbort" : ""));
            host.script = {};
            // Status 8 is the result when both pairs match.
            host.script.status = 8;
            set("phys_measid", c.datasetMeasid);
            set("phys_ident_number", c.datasetIdent);
            host.device.onRead = {{"read_phys_measid", {{"phys_measid", c.deviceMeasid}}},
                                  {"read_phys_ident_number", {{"phys_ident_number", c.deviceIdent}}}};
            // Only a match of both variant and ident number counts as equal. For example, "both
            // differ" compares variant 2 with 1 and ident number 0 with 1.
            const bool equal = c.datasetMeasid == c.deviceMeasid && c.datasetIdent == c.deviceIdent;
            EXPECT_EQ(run(METHOD(pre_write_upload_variables), suppressAbort), equal ? 8 : -2);
            Calls expected = reads;
            if (equal) {
                expected.push_back("saveValues");
                EXPECT_TRUE(host.script.handOvers.empty());
            } else {
                // On a mismatch the message is shown, the dataset pair is put back and saved, and
                // the method aborts with -2 whether or not suppressAbort is set.
                for (std::string call :
                     {std::string("putLocalVariables"), std::string(kDeviceDiffers), std::string("isAbortPending"),
                      "putIntValue(phys_measid, " + std::to_string(c.datasetMeasid) + ")",
                      "putIntValue(phys_ident_number, " + std::to_string(c.datasetIdent) + ")",
                      std::string("saveValues"), std::string("abortMethod"), std::string("putMethodStatus(-2)")})
                    expected.push_back(call);
                // The handed-over locals hold the dataset pair in the local_ variables and the
                // device pair in the i_ variables. The others are 0.
                const Calls locals{"ret=int:0",
                                   "i=int:0",
                                   "local_ident_number=int:" + std::to_string(c.datasetIdent),
                                   "local_measid=int:" + std::to_string(c.datasetMeasid),
                                   "i_local_abort=int:0",
                                   "i_phys_measid=int:" + std::to_string(c.deviceMeasid),
                                   "i_phys_ident_number=int:" + std::to_string(c.deviceIdent),
                                   "i_trans1_status_access=int:0"};
                EXPECT_EQ(host.script.handOvers, std::vector<Calls>{locals});
            }
            EXPECT_EQ(statements, expected);
            // A mismatch puts the dataset's values back.
            EXPECT_EQ(value("phys_measid"), c.datasetMeasid);
            EXPECT_EQ(value("phys_ident_number"), c.datasetIdent);
        }
    }

    // An abort after the first read: the second is not sent.
    host.script = {};
    // abortFrom 0 aborts at the check after the ident number read, so the variant read is never
    // sent.
    host.script.abortFrom = 0;
    EXPECT_EQ(run(METHOD(pre_write_upload_variables)), -2);
    EXPECT_EQ(statements, (Calls{"getIntValue(phys_ident_number)", "getIntValue(phys_measid)",
                                 "readCommand(read_phys_ident_number)", "isAbortPending", "abortOnError(0)",
                                 "putMethodStatus(-2)"}));
}

}  // namespace methods_download_upload_test
