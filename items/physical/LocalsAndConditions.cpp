// The physical block's scratch integers, the overflow counters of the three totalizers with their
// commands, the current and previous system condition codes, and the PA input value with its status.
#include "Steps.h"

#include "StatusTables.h"

// ---- local integers: scratch values that live only in the host's store ----

namespace {

// The label is the item's own name; no help step and no handling step.
CDDObject* localInteger(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* name)
{
    // Class 14, unsignedType(1) and the default 1, so a scratch value reads 1, not 0, until
    // something sets it.
    VariableSteps v(calc, context, obj);
    v.label(name);
    v.classes({14});
    v.unsignedType(1);
    v.defaultValue(1);
    return v.done();
}

}  // namespace

CDDObject* CAttributeCalculation::calc_local_int1(Context context, CDDObject* obj)
{
    // The sixteen wrappers differ only in the name they pass, which is also the label the host
    // shows. A new wrapper must pass its own name, or two items would show the same label.
    return localInteger(*this, context, obj, "local_int1");
}

CDDObject* CAttributeCalculation::calc_local_int2(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int2");
}

CDDObject* CAttributeCalculation::calc_local_int3(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int3");
}

CDDObject* CAttributeCalculation::calc_local_int4(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int4");
}

CDDObject* CAttributeCalculation::calc_local_int5(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int5");
}

CDDObject* CAttributeCalculation::calc_local_int6(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int6");
}

CDDObject* CAttributeCalculation::calc_local_int7(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int7");
}

CDDObject* CAttributeCalculation::calc_local_int8(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int8");
}

CDDObject* CAttributeCalculation::calc_local_int9(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int9");
}

CDDObject* CAttributeCalculation::calc_local_int10(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int10");
}

CDDObject* CAttributeCalculation::calc_local_int11(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int11");
}

CDDObject* CAttributeCalculation::calc_local_int12(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int12");
}

CDDObject* CAttributeCalculation::calc_local_int13(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int13");
}

CDDObject* CAttributeCalculation::calc_local_int14(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int14");
}

CDDObject* CAttributeCalculation::calc_local_int15(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int15");
}

CDDObject* CAttributeCalculation::calc_local_int16(Context context, CDDObject* obj)
{
    return localInteger(*this, context, obj, "local_int16");
}

// ---- totalizer overflow counters (relative index 37 of each totalizer block) ----

namespace {

// The three counters are alike, texts included; read-only although a write command exists.
CDDObject* overflowCounter(CAttributeCalculation& calc, Context context, CDDObject* obj)
{
    // unsignedType(2) starting at 0. The help gives the counting threshold as 9,999,999, once in
    // English and once in German grouping.
    VariableSteps v(calc, context, obj);
    v.label("Overflow  |de|Überlauf");
    v.help("overflows above 9,999,999  |de|Überläufe über 9.999.999");
    v.classes({14});
    v.unsignedType(2);
    v.defaultValue(0);
    v.handling(Read);
    return v.done();
}

}  // namespace

CDDObject* CAttributeCalculation::calc_TOT1_overflow(Context context, CDDObject* obj)
{
    // The variable carries no block, so which totalizer a counter belongs to is set only by the
    // block in its read and write commands.
    return overflowCounter(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_TOT2_overflow(Context context, CDDObject* obj)
{
    return overflowCounter(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_TOT3_overflow(Context context, CDDObject* obj)
{
    return overflowCounter(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_read_TOT1_overflow(Context context, CDDObject* obj)
{
    // TOT1 maps to function_block_2, TOT2 to function_block_3 and TOT3 to function_block_4, all at
    // relative index 37: totalizer n sits in function block n plus 1.
    CommandSteps c(*this, context, obj);
    c.block(item::function_block_2);
    c.index(37);
    c.read({{item::TOT1_overflow}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_TOT1_overflow(Context context, CDDObject* obj)
{
    // The write uses the same block and index as the read above it. Changing one without the other
    // would make the read and the write address different parameters.
    CommandSteps c(*this, context, obj);
    c.block(item::function_block_2);
    c.index(37);
    c.write({{item::TOT1_overflow}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_TOT2_overflow(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    // TOT2's read and write both use function_block_3, one block after TOT1's.
    c.block(item::function_block_3);
    c.index(37);
    c.read({{item::TOT2_overflow}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_TOT2_overflow(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::function_block_3);
    c.index(37);
    c.write({{item::TOT2_overflow}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_read_TOT3_overflow(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    // TOT3's read and write both use function_block_4, the last of the three totalizer blocks.
    c.block(item::function_block_4);
    c.index(37);
    c.read({{item::TOT3_overflow}});
    return c.done();
}

CDDObject* CAttributeCalculation::calc_write_TOT3_overflow(Context context, CDDObject* obj)
{
    CommandSteps c(*this, context, obj);
    c.block(item::function_block_4);
    c.index(37);
    c.write({{item::TOT3_overflow}});
    return c.done();
}

// ---- system condition codes: the device's message vocabulary ----

namespace {

// Values 4, 27 and 28 share one message. \xAD is a soft hyphen.
constexpr char kRomRamDescription[] = "E001: ROM / RAM failure  (S)  |de|E001: ROM\xAD" "/RAM\xAD" "Fehler (S)";
// The literals are split right after each \xAD so that a following letter that is also a hex
// digit, such as the F of "Fehler", is not swallowed into the escape: unsplit, "\xADFe" would be
// read as one escape. kRomRamDescription and this help both rely on the split, and so do the table
// entries below.
constexpr char kRomRamHelp[] =
    "E001: ROM / RAM failure  (S).\n"
    "  System Failure. Error when accessing the program memory (ROM) or the   random access memory (RAM) of the processor. Remedy: Replace the amplifier board.  |de|E001: ROM\xAD" "/RAM\xAD" "Fehler (S).\n"
    "  Systemfehler. Fehler beim Zugriff auf den Programmspeicher (ROM) oder Arbeitsspeicher (RAM) des  Prozessors. Behebung: Messverstärkerplatine austauschen.";

// 43 entries, ascending; the values between them have no entry.
constexpr EnumeratorEntry kSystemConditions[] = {
    {0, "System Ok  |de|System Ok  |fr|Système Ok  |it|Sistema Ok", ""},
    {1, "E691: Simulation failsafe active (S)  |de|E691: Simulation des Fehlerverhaltens ist aktiv (S)",
     "E691: Simulation failsafe active (S).\n"
     "  System error. Simulation of response to error is active   Remedy: Switch off simulation   |de|E691: Simulation des Fehlerverhaltens ist aktiv (S).\n"
     "  Systemfehler. Simulation des Fehlerverhaltens ist aktiv.   Behebung: Simulation ausschalten: "},
    {2, "E587: No oscillation possible (P)  |de|E587: No oscillation possible (P)",
     "E587: No oscillation possible (P).\n"
     "  Process error. Extreme process conditions exist. The measuring system can therefore not   be started. Remedy: Change or improve process conditions.   |de|E587: No oscillation possible (P).\n"
     "  Prozessfehler. Es herrschen extreme Prozessbedingungen. Das Messsystem kann deshalb   nicht aufgestartet werden. Behebung: Prozessbedingungen ändern oder verbessern. "},
    {3, "Sensor data (SENSOR DAT)  |de|Sensor Daten (SENSOR DAT)", ""},
    {4, kRomRamDescription, kRomRamHelp},
    {5, "E011: Amplifier EEPROM failure (S)  |de|E011: Amplifier EEPROM failure (S)",
     "E011: Amplifier EEPROM failure (S).\n"
     "  System Failure. Measuring amplifier has faulty EEPROM Remedy: Replace the amplifier board.   |de|E011: Amplifier EEPROM failure (S).\n"
     "  Systemfehler. Messverstärker mit fehlerhaftem EEPROM Behebung: Messverstärkerplatine   austauschen. "},
    {6, "E321: Coil Current out of tolerance (S)  |de|E321: Coil Current out of tolerance (S)",
     "E321: Coil Current out of tolerance (S).\n"
     "  System error. The coil current of the sensor is outside the tolerance.   Remedy: 1. Switch off the power supply and check the connectors of the coil cable.  2. Replace measuring electronics boards if necessary.  |de|E321: Coil Current out of tolerance (S).\n"
     "  Systemfehler. Der Spulenstrom des Messaufnehmers ist außerhalb der   Toleranz. Behebung: 1. Speisespannung ausschalten und Spulenstromkabelstecker   überprüfen. 2. Messelektronikplatinen ggf. austauschen. "},
    {8, "E012: Amplifier EEPROM data inconsistent (S)  |de|E012: Amplifier EEPROM data inconsistent (S)",
     "E012: Amplifier EEPROM data inconsistent (S).\n"
     "  System error. Error when accessing data of the measuring amplifier   EEPROM Remedy: Execute a warm start (= start up the measuring system   without network interruption).   |de|E012: Amplifier EEPROM data inconsistent (S).\n"
     "  Systemfehler. Fehler beim Zugriff auf Daten des Messverstärker\xAD" "   EEPROM. Behebung: Führen Sie einen ``Warmstart''   durch (= Aufstarten des Messsystems ohne Netzunterbruch). "},
    {9, "E031: S-DAT failure/S-DAT not inserted (S)  |de|E031: S-DAT failure/S-DAT not inserted (S)",
     "E031: S-DAT failure/S-DAT not inserted (S).\n"
     "  System error. 1. S-DAT is defective. 2. S-DAT is not plugged into I/O   board (missing). Remedy: 1. Replace the S-DAT. 2. Plug S-DAT into I/O\xAD" "board  |de|E031: S-DAT failure/S-DAT not inserted (S).\n"
     "  Systemfehler. 1. S-DAT ist defekt. 2. S-DAT ist nicht auf die   I/O\xAD" "Platine gesteckt (fehlt). Behebung: 1. S-DAT austauschen.   2. S-DAT auf die I/O\xAD" "Platine einstecken. "},
    {10, "E032: S-DAT data inconsistent (S)  |de|E032: S-DAT data inconsistent (S)",
     "E032: S-DAT data inconsistent (S).\n"
     "  System error. Error accessing the calibration values stored in the  S-DAT. Remedy: 1. Check whether the S-DAT is correctly plugged   into the amplifier board  2. Replace the S-DAT if it is defective.   3. Replace measuring electronics boards if necessary.   |de|E032: S-DAT data inconsistent (S).\n"
     "  Systemfehler. Fehler beim Zugriff auf die im S-DAT gespeicherten   Abgleichwerte. Behebung: 1. Überprüfen Sie, ob der S-DAT korrekt auf die Mess\xAD" "   verstärkerplatine gesteckt ist. 2. S-DAT austauschen, falls defekt.   3. Messelektronikplatinen ggf. austauschen. "},
    {11, "E041: T-DAT failure (S)  |de|E041: T-DAT failure (S)",
     "E041: T-DAT failure (S).\n"
     "  System error. 1. T-DAT is faulty. 2. T-DAT is not plugged into I/O   board (missing). Remedy: 1. Replace the T-DAT. 2. Plug T-DAT into I/O\xAD" "board   |de|E041: T-DAT failure (S).\n"
     "  Systemfehler. 1. T-DAT ist defekt. 2. T-DAT ist nicht auf die I/O\xAD" "   Platine gesteckt (fehlt). Behebung: 1. T-DAT austauschen.   2. T-DAT auf die I/O\xAD" "Platine einstecken."},
    {12, "E042: T-DAT data inconsistent (S)  |de|E042: T-DAT data inconsistent (S)",
     "E042: T-DAT data inconsistent (S).\n"
     "  System error. Error accessing the calibration values stored in the T-DAT.   Remedy: 1. Check whether the T-DAT is correctly plugged into the I/O board.   2. Replace T-DAT if faulty. 3. Replace measuring electronics boards if necessary.   |de|E042: T-DAT data inconsistent (S).\n"
     "  Systemfehler. Fehler beim Zugriff auf die im T-DAT gespeicherten Abgleichwerte.   Behebung: 1. Überprüfen Sie, ob der T-DAT korrekt auf die I/O\xAD" "Platine gesteckt ist.  2. T-DAT austauschen, falls defekt. 3. Messelektronikplatinen ggf. austauschen."},
    {13, "E111: TOT could not be restarted (S)  |de|E111: TOT could not be restarted (S)",
     "E111: TOT could not be restarted (S).\n"
     "  System error. Totalizer checksum error   Remedy: 1. Restart the device 2. Replace the amplifier board if   necessary.   |de|E111: TOT could not be restarted (S).\n"
     "  Systemfehler. Prüfsummenfehler beim Summenzähler   Behebung: 1. Messgerät neu aufstarten 2. Messverstärkerplatine ggf.   austauschen. "},
    {14, "E206: Restore from T-DAT failed (S)  |de|E206: Restore from T-DAT failed (S)",
     "E206: Restore from T-DAT failed (S).\n"
     "  System error. Data backup to T-DAT failed, or error when acces\xAD" "   sing the calibration values stored in the T-DAT. Remedy:   1. Check whether the T\xAD" " DAT is correctly plugged into the I/O\xAD" "board.   2. Replace T-DAT if faulty. 3. Replace measuring electronics boards if necessary.   |de|E206: Restore from T-DAT failed (S).\n"
     "  Systemfehler. Datensicherung auf T-DAT fehlgeschlagen bzw. Fehler   beim Zugriff auf die im T-DAT gespeicherten Abgleichwerte. Behebung:   1. Überprüfen Sie, ob der T-DAT korrekt auf die I/O\xAD" "Platine gesteckt ist.  2. T-DAT austauschen, falls defekt. 3. Messelektronikplatinen ggf. austauschen. "},
    {15, "E205: Save to T-DAT failed (S)  |de|E205: Save to T-DAT failed (S)",
     "E205: Save to T-DAT failed (S).\n"
     "  System error. Data backup to T-DAT failed, or error when acces\xAD" "   sing the calibration values stored in the T-DAT. Remedy:   1. Check whether the T-DAT is correctly plugged into the I/O   board. 2. Replace T-DAT if faulty. 3. Replace measuring electronics   boards if necessary.   |de|E205: Save to T-DAT failed (S).\n"
     "  Systemfehler. Datensicherung auf T-DAT fehlgeschlagen bzw. Fehler   beim Zugriff auf die im T-DAT gespeicherten Abgleichwerte.   Behebung: 1. Überprüfen Sie, ob der T-DAT korrekt auf die I/O\xAD" "Platine   gesteckt ist. 2. T-DAT austauschen, falls defekt.  3. Messelektronikplatinen ggf. austauschen. "},
    {24, "E261: Communication failure (S)  |de|E261: Communication failure (S)",
     "E261: Communication failure (S).\n"
     "  System error. Communication error. No data reception between amplifier and I/O   board or faulty internal data transfer. Remedy: Check, whether the electronics   boards are correctly inserted in their holders.  |de|E261: Communication failure (S).\n"
     "  Systemfehler. Kommunikationsfehler. Kein Datenempfang zwischen Messverstärker   und I/O\xAD" "Platine oder fehlerhafte interne Datenübertragung. Behebung: Prüfen Sie,   ob die Elektronikplatinen korrekt in die Platinenhalterung eingesteckt sind."},
    {25, "INT COM APPLI  |de|INT COM APPLI", ""},
    {26, "Communic. EEPROM (COM EEPROM)  |de|Kommunikation EEPROM (COM EEPROM)", ""},
    {27, kRomRamDescription, kRomRamHelp},
    {28, kRomRamDescription, kRomRamHelp},
    {29, "L-VOLT.COMUNIC(COM LOW VOLT)  |de|U-SPG.KOMMUNIK(COM LOW VOLT)  |fr|TENS.BASS.COM(COM LOW VOLT)  |it|V ALTA COM-MOD(COM LOW VOLT)", ""},
    {30, "REF-VOLT. COM.(COM REF VOLT)  |de|REF-SPG.KOMMUN(COM REF VOLT)  |fr|ERR.REF.COM(COM REF VOLT)  |it|RIF-TENS. COM(COM REF VOLT)", ""},
    {31, "Communic. EEPROM(COM EEPROM COM)  |de|Kommunikation EEPROM(COM EEPROM COM)", ""},
    {32, "EEPROM Parity Err.(COM EEPROM PAR)  |de|EEPROM Paritätsbit Fehler(COM EEPROM PAR)", ""},
    {33, "Checksum totalizer(COM EEPROM TOT)  |de|Checksum totalizer(COM EEPROM TOT)  |fr|Checksum totalizer(COM EEPROM TOT)  |it|Checksum totalizer(COM EEPROM TOT)", ""},
    {34, "Software not compatible(SW COMPATIB)  |de|Software nicht kompatibel(SW COMPATIB)", ""},
    {35, "E051: Compatibility problem amplifier - I/O module (S)  |de|E051: Compatibility problem amplifier - I/O module (S)",
     "E051: Compatibility problem amplifier - I/O module (S).\n"
     "  System error. The I/O board and the amplifier board are not compatible.   Remedy: Use only compatible modules and boards. Check the compatibility of the   modules used. Check the: - Spare part set number - Hardware revision code  |de|E051: Compatibility problem amplifier - I/O module (S).\n"
     "  Systemfehler. I/O\xAD" "Platine und Messverstärkerplatine sind nicht miteinander kompatibel.   Behebung: Setzen Sie nur kompatible Baugruppen bzw. Platinen ein!   Prüfen Sie die Kompatibilität der eingesetzten Baugruppen. Prüfung anhand:   - Ersatzteil\xAD" "Setnummer - Hardware Revision Code "},
    {36, "Communic. n. compat.(COM COMPATIB)  |de|Kommunik. n. kompat.(COM COMPATIB)", ""},
    {37, "Comm. EEPROM defect!(COM EEPROM DEF)  |de|Komm. EEPROM Fehler!(COM EEPROM DEF)", ""},
    {38, "Comm. HW Type(COM HW TYPE)  |de|Komm. HW Typ(COM HW TYPE)", ""},
    {39, "Comm. Bus EEPROM (COM BUS EEPROM)  |de|Komm. Bus EEPROM(COM BUS EEPROM)", ""},
    {40, "Com.Software Type (COM SW TYPE)  |de|Komm.Software Typ (COM SW TYPE)", ""},
    {41, "Com.Software incomp. (COM SW INCOMP)  |de|Komm.Software n.kompat. (COM SW INCOMP)", ""},
    {72, "E501: New amplifier software loaded.  |de|E501: New amplifier software loaded.",
     "E501: New amplifier software loaded.\n"
     "  Process error. New amplifier software version is loaded. Currently no other commands are possible.  Remedy: Wait until process is finished. Then restart the device.  possible! Remedy: Change or improve process conditions, e.g. by reducing the flow velocity.   |de|E501: New amplifier software loaded.\n"
     "  Fehlerursache: Neue Messverstärker-Softwareversion wird geladen, keine anderen  Befehle zur Zeit möglich."},
    {78, "E121: SW. Compatibility, AMP-I/O Modul.  |de|E121: SW. Compatibility, AMP-I/O Modul.",
     "E121: SW. Compatibility, AMP-I/O Modul.\n"
     "  System error. Due to different software versions, I/O board and   amplifier board are only partially compatible (possibly restricted functionality).  Remedy: Replace module with lower software version. Spare parts --> page 108  |de|E121: SW. Compatibility, AMP-I/O Modul.  Fehlerursache: I/O-Platine und Messverstärkerpaltine sind auf  grund unterschiedlicher Software Versionen nur beschränkt miteinander  kompatibel (ev. eingeschränkte Funktionalität)."},
    {79, "E061: F-CHIP failure.  |de|E061: F-CHIP failure.",
     "E061: F-CHIP failure.\n"
     "  Process error. Cause: F-Chip amplifier. 1. F-Chip defective 2. F-Chip is not plugged into the  I/O board (missing).Remedy:1. Replace the F-Chip. Spare parts --> page 1082.  Plug F-Chip into the I/O board --> page 109  |de|E061: F-CHIP failure  Systemfehler. Fehlerursache: F-Chip Messumformer,F-Chip ist defekt,  F-Chip ist nicht auf die I/O-Platine gesteckt bzw. fehlt.  Behebung: 1. F-Chip austauschen.Zubehör --> Seite 108 2. F-Chip auf die  I/O-Platine ein-stecken --> Seite 109 "},
    {96, "E401: Empty Pipe detected (P)  |de|E401: Empty Pipe detected (P)",
     "E401: Empty Pipe detected (P).\n"
     "  Process error. Alarm by Empty Pipe Detection (EPD). Measuring tube partially filled   or empty. Remedy: - Check the process conditions of the plant - Fill the measuring tube.  |de|E401: Empty Pipe detected (P).\n"
     "  Prozessfehler. Alarm durch die Messstoffüberwachung (MSÜ). Messrohr teilgefüllt oder   leer. Behebung: 1. Prozessbedingungen der Anlage überprüfen. 2. Messrohr füllen."},
    {97, "E461: EPD adjustment not possible (P)  |de|E461: EPD adjustment not possible (P)",
     "E461: EPD adjustment not possible (P).\n"
     "  Process error. EPD calibration not possible because the fluid's conductivity is either   too low or too high. Remedy: The EPD function cannot be used with fluids of this nature.   |de|E461: EPD adjustment not possible (P).\n"
     "  Prozessfehler. MSÜ\xAD" "Abgleich nicht möglich, da die Messstoffleitfähigkeit zu gering   oder zu hoch ist. Behebung: Die MSÜ\xAD" "Funktion ist bei solchen Messstoffen nicht anwendbar!"},
    {98, "E463: EPD adjustment wrong (P)  |de|E463: EPD adjustment wrong (P)",
     "E463: EPD adjustment wrong (P).\n"
     "  Process error. The EPD calibration values for empty pipe and full pipe   are identical, therefore incorrect. Remedy: Repeat EPD calibration, making   sure procedure is correct.  |de|E463: EPD adjustment wrong (P).\n"
     "  Prozessfehler. Die MSÜ\xAD" "Abgleichwerte für volles bzw. leeres Rohr sind identisch, d.h.   fehlerhaft. Behebung: MSÜ\xAD" "Abgleich wiederholen und Vorgehensweise genau beachten."},
    {99, "E601: Positive zero return active (S)  |de|E601: Positive zero return active (S)",
     "E601: Positive zero return active (S).\n"
     "  System error Positive zero return is activated   Remedy: Switch off positive zero return.  |de|E601: Positive zero return active (S).\n"
     "  Systemfehler Messwertunterdrückung ist aktiv   Behebung: Messwertunterdrückung ausschalten."},
    {103, "E692: Simulation of measuring active (S)  |de|E692: Simulation Messgroesse aktiv (S)",
     "E692: Simulation of measuring active (S)  System error. Simulation is active. Remedy: Switch off simulation.  |de|E692: Simulation Messgroesse aktiv (S)  Systemfehler. Simulation ist aktiv. Behebung: Simulation ausschalten."},
    {109, "E698: Device Test via Pelmora active (S)\n"
     "  |de|E698: Device Test via Pelmora active (S)\n",
     "E698: Device Test via Pelmora active (S)\n"
     "  Cause: System error. The measuring device is being checked on site via\n"
     "  the test and simulation device.\n"
     "  Remedy: Wait until the procedure has finished. \n"
     "  |de|E698: Device Test via Pelmora active (S)\n"
     "  Ursache: Systemfehler. Das Messgerät wird vor Ort über das Test- und \n"
     "  Simulationsgerät überprüft.\n"
     "  Behebung: Warten Sie, bis der Vorgang beendet ist."},
    {110, "E502: Up-/Download active (S)  |de|E502: Up-/Download active (S)",
     "E502: Up-/Download active (S).\n"
     "  Cause: Up- or downloading the device data via configuration program.\n"
     "  Currently no other functions are possible.\n"
     "  Remedy: Wait until procedure is finished.\n"
     "  |de|E502: Up-/Download active (S)\n"
     "  Über ein Bedienprogramm findet ein Up- oder Download der Gerätedaten\n"
     "  statt. Das Ausführen weiterer Funktionen ist nicht möglich."},
};

// Current and previous condition differ only in their label.
CDDObject* systemCondition(CAttributeCalculation& calc, Context context, CDDObject* obj, const char* label)
{
    // Label, empty help, classes 9 and 14, an enumerated type taking 2 and 0, default 0 and read
    // handling. All the choices and their explanations come from kSystemConditions.
    VariableSteps v(calc, context, obj);
    v.label(label);
    // The variable's own help is empty. Each condition's explanation is the third field of its
    // entry, and entries whose third field is "" give none.
    v.help("");
    v.classes({9, 14});
    v.enumeratedType(2, 0);
    // The default 0 is the value of the table's first entry, "System Ok", so an unread condition
    // shows no fault.
    v.defaultValue(0);
    // Each entry holds a value, its text and its help, in the same "|de|" language format as the
    // labels. Values 4, 27 and 28 point at the same two constants, so editing kRomRamDescription
    // or kRomRamHelp changes all three at once. The listed values have gaps: after 6 comes 8, so a
    // reported 7 finds no entry, and after 41 comes 72. From 25 to 41, every entry except 27, 28
    // and 35 has empty help, as do 0 and 3.
    v.enumerators(kSystemConditions);
    v.handling(Read);
    return v.done();
}

}  // namespace

CDDObject* CAttributeCalculation::calc_phys_actual_error_code(Context context, CDDObject* obj)
{
    // The current and previous conditions share the table, so a given code shows the same text and
    // help in both. Only this label carries French and Italian sections.
    return systemCondition(*this, context, obj,
                           "Act.Sys.Condition  |de|Akt.Syst.Zustand  |fr|Condition système actuel  "
                           "|it|Condizioni attuale sistema");
}

CDDObject* CAttributeCalculation::calc_phys_prev_sys_cond(Context context, CDDObject* obj)
{
    // The previous condition's label has an English and a German section only.
    return systemCondition(*this, context, obj, "Prev.Sys.Cond.  |de|Alt.Syst.Zust.");
}

// ---- PA input value with its status byte ----

CDDObject* CAttributeCalculation::calc_phys_pa_input_value(Context context, CDDObject* obj)
{
    // A read-only float with floatType(-1) and default 0.0, carrying the same classes 9 and 14 and
    // the same empty help as the system conditions. Its status appears through the quality and
    // limit variables below.
    VariableSteps v(*this, context, obj);
    v.label("AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value");
    v.help("");
    v.classes({9, 14});
    v.floatType(-1);
    v.defaultValue(0.0);
    v.handling(Read);
    return v.done();
}

CDDObject* CAttributeCalculation::calc_phys_pa_input_value_quality(Context context, CDDObject* obj)
{
    // Quality and limit come from helpers in StatusTables.h that take only the usual three
    // arguments, so everything they show is defined there rather than here.
    return statusQualityVariable(*this, context, obj);
}

CDDObject* CAttributeCalculation::calc_phys_pa_input_value_limit(Context context, CDDObject* obj)
{
    return statusLimitVariable(*this, context, obj);
}
