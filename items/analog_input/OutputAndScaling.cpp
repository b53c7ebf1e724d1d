// The output side of an analog input block: the output value, whose display format follows the
// decimal point and which is writable only in manual mode; the output scale unit relation; the
// decimal point, linearisation, fail-safe behaviour and value, and the user's unit text.
#include "Steps.h"

#include "AnalogInputShared.h"
#include "StatusTables.h"

// Shared help for the output value, one text per language, each after its language marker;
// outValue passes it to help() unchanged.
const char* const analog_input::kOutValueHelp =
    "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the output value may be specified by an operator.  "
    "|de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).   Im MAN-Modus wird der Ausgangswert vom Anwender definiert.  "
    "|fr|Valeur de sortie : grandeur de processus (y compris caractéristique   et réglages d'amorti). en mode MAN, la valeur de sortie est définie   par l'utilisateur.  "
    "|it|Valore di uscita: grandezza di processo (incluse le curve caratteri    stiche e le impostazioni di smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente.  "
    "|es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el modo MAN, el valor de salida lo especifica el   operador. ";

namespace {

using analog_input::AnalogInputInstance;

// Builds the output value variable on obj for the block instance ai, which supplies the label and
// the identifiers of the output value, decimal point and target mode.
CDDObject* outValue(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    VariableSteps v(calc, context, obj);
    v.label(ai.outValueLabel);
    v.help(analog_input::kOutValueHelp);
    // classes() first clears every class flag of the variable and then sets exactly the flags
    // listed here.
    v.classes({9, 15});
    // floatType creates a fresh type with "%G" display and edit formats, so it must come before
    // defaultValue and displayFormatByValue, which both write into that type.
    v.floatType(-1);
    v.defaultValue(0.0);
    // The display format is chosen from the current output value and decimal point: value 12.5
    // with decimal point 2 gives ".2f"; value 2e9 with decimal point 3 gives ".4g"; decimal point
    // 9 gives the fallback "7.4f".
    v.displayFormatByValue(ai.funcN_AI_out_value, ai.funcN_AI_out_decimal_point);
    // The lambda captures v by reference and compares the block's current target mode with
    // kManualMode; that comparison is the condition handed to handlingIf.
    v.handlingIf([&] { return v.value(ai.funcN_AI_target_mode) == kManualMode; });
    return v.done();
}

// Builds the output scale unit relation: the unit comes from the output unit variable, and the
// listed variables form its reread set.
CDDObject* outScaleUnit(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance& ai)
{
    UnitSteps u(calc, context, obj);
    u.unit(ai.funcN_AI_out_unit);
    // The reread set holds the output value, the upper and lower range values, the alarm
    // hysteresis, the four limits, the four alarm values and the fail-safe value; any identifier
    // without a definition is left out.
    u.reread({ai.funcN_AI_out_value, ai.funcN_AI_out_upper_range_value, ai.funcN_AI_out_lower_range_value,
              ai.funcN_AI_alarm_hys, ai.funcN_AI_hi_hi_lim, ai.funcN_AI_hi_lim, ai.funcN_AI_lo_lim,
              ai.funcN_AI_lo_lo_lim, ai.funcN_AI_hi_hi_alm_value, ai.funcN_AI_hi_alm_value,
              ai.funcN_AI_lo_alm_value, ai.funcN_AI_lo_lo_alm_value, ai.funcN_AI_FSafeValue});
    return u.done();
}

// The decimal point is a one-byte integer with default 2, readable and writable, and its value
// feeds displayFormatByValue for the output value.
CDDObject* decimalPoint(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |es|Punto decimal");
    v.help("The number of digits to the right of the decimal point.  |de|Die Stellenanzahl nach dem Dezimalpunkt.  |fr|Nombre de positions à droite du point décimal.  |it|Cifre dopo la virgola.  |es|El número de dígitos a la derecha del punto decimal. ");
    v.classes({14});
    v.integerType(1);
    v.defaultValue(2);
    // The places the display format rule knows; any other value takes its fallback.
    static const char* const kPlaces[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
    // The bound 8 must match both the size of kPlaces and the eight cases that
    // displayFormatByValue tries.
    for (int places = 0; places < 8; ++places)
        v.dedicatedValue(places, kPlaces[places]);
    v.handling(ReadWrite);
    return v.done();
}

// Linearisation is a one-byte enumeration whose only enumerator is 0, Linear, which is also its
// default.
CDDObject* linearisation(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Characterization Type  |de|Kennlinientyp  |fr|Type de caractéristique  |it|Tipo curve caratteristiche  |es|Tipo de característica");
    v.help("Selects the type of linearization. The selection LINEAR means no   linearization.  "
           "|de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   von LINEAR bedeutet, daß die Linearisierung ausgeschaltet ist.  "
           "|fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation   est désactivée.  "
           "|it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   che la linearizzazione è disattivata.  "
           "|es|Determina el tipo de linelización. La selección de LINEAL significa   que la linealización está desactivada");
    v.classes({14});
    // A maximum enumerator index of 0 matches the single enumerator added below.
    v.enumeratedType(1, 0);
    v.defaultValue(0);
    v.enumerator(0, "Linear  |de|Linear  |fr|Linéaire  |it|Lineare  |es|Lineal");
    v.handling(ReadWrite);
    return v.done();
}

// Fail-safe behaviour is a one-byte enumeration with three enumerators; it sets no help.
CDDObject* failSafeType(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo");
    v.classes({14});
    v.enumeratedType(1, 0);
    // The default 1 selects storing the last valid output value.
    v.defaultValue(1);
    v.enumerator(0, "Default value is used as output value.  |de|Der Ersatzwert wird in den Ausgangswert übernommen  |fr|La valeur de remplacement sera prise comme valeur de sortie  |it|Il valore sostitutivo viene acquisito dall'uscita  |es|El valor de salida adopta el valor de sustitución");
    v.enumerator(1, "Storing last valid Output Value.  |de|Speichern des letzten gültigen Ausgangswerts.  |fr|Enregistrement de la dernière valeur de sortie  |it|Salvataggio dell'ultimo valore di uscita.  |es|Guardando el último valor de salida.");
    v.enumerator(2, "The calculated output value is incorrect  |de|Am Ausgang liegt der falsch berechnete Meßwert an  |fr|La valeur de sortie est incorrecte  |it|Il valore di misura applicato all'uscita è errato  |es|La salida tiene aplicado un valor de medida incorrecto.");
    v.handling(ReadWrite);
    return v.done();
}

// The fail-safe value is a float with default 0. Its unit is tied to the output's because
// outScaleUnit lists it in the reread set.
CDDObject* failSafeValue(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Fail Safe Default Value  |de|Sicherheits-Vorgabewert  |fr|Valeur de sécurité par défaut  |it|Valore di sicurezza prefissato  |es|Valor predeterminado de autoprotección");
    v.help("Default value for the OUT parameter, if sensor or sensor electronic   fault is detected. The unit of this parameter is the same as the OUT one.  "
           "|de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- oder Sensor-   Elektronik-Fehler entdeckt wurde. Die Einheit dieses Parameters ist   dieselbe wie die von OUT.   "
           "|fr|Valeur par défaut pour le paramètre de sortie si une défaillance   du capteur ou du capteur électrique est détectée. L'unité de ce paramètre   est la même que celle du paramètre de sortie.  "
           "|it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore   o dei componenti elettronici è stato individuato. L'unità di questo   parametro è la stessa del parametro d'uscita");
    v.classes({14});
    // floatType(-1) must precede defaultValue, because it replaces the type that defaultValue
    // writes into.
    v.floatType(-1);
    v.defaultValue(0);
    v.handling(ReadWrite);
    return v.done();
}

// The user's unit text is a string of size 16, readable and writable, with no default set.
CDDObject* outUnitText(CAttributeCalculation& calc, Context context, CDDObject* obj, const AnalogInputInstance&)
{
    VariableSteps v(calc, context, obj);
    v.label("Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur  |it|Unità specificata dall'utente  |es|Unidad personalizada");
    v.help("If a specific unit of OUT parameter is not in the code list (see   General Requirement) the user has the possibility to write the specific   text in this parameter. The unit code is then equal to the 'textual   unit definition'.  "
           "|de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   Einheiten zu finden ist, hat der Benutzer die Möglichkeit eine Text   für diese Einheit festzulegen. Der Einheitencode ist dann gleich   'textual unit definition'.  "
           "|fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   sur la liste des unités (voir General Requirement), l'utilisateur   a la possibilité de définir lui-même le texte de cette unité. Le   code d'unité est alors le même que la définition textuelle de l'unité   ('textual unit definition')  "
           "|it|Se una determinata unità d'uscita non è presente nell'elenco delle   unità, l'utente può creare per quest'unità un testo specifico. Il   codice delle unità sarà quindi uguale alla definizione unitaria testuale.  "
           "|es|El usuario puede complementar textos específicos a los parámetros   de salida en la lista de códigos (v. General Requirement). El código   de la unidad es 'definición textual de la unidad'.");
    v.classes({14});
    v.stringType(16);
    v.handling(ReadWrite);
    return v.done();
}

} // namespace

// Each line passes one builder from above, together with its parameter suffix, to
// ANALOG_INPUT_CALLBACKS.
ANALOG_INPUT_CALLBACKS(, _AI_out_value, outValue)
ANALOG_INPUT_CALLBACKS(, _AI_out_decimal_point, decimalPoint)
ANALOG_INPUT_CALLBACKS(, _AI_lin_type, linearisation)
ANALOG_INPUT_CALLBACKS(, _AI_FSafeType, failSafeType)
ANALOG_INPUT_CALLBACKS(, _AI_FSafeValue, failSafeValue)
ANALOG_INPUT_CALLBACKS(, _AI_out_unit_text, outUnitText)

CDDObject* CAttributeCalculation::calc_AI_1_OUT_SCALE_UNIT(Context context, CDDObject* obj)
{
    // The unit relation is written out by hand for the instances kFunc1 and kFunc5, passing this
    // calculation and the instance's constants to outScaleUnit.
    return outScaleUnit(*this, context, obj, analog_input::kFunc1);
}

CDDObject* CAttributeCalculation::calc_AI_5_OUT_SCALE_UNIT(Context context, CDDObject* obj)
{
    // Same as the first instance, but with kFunc5 as the source of the identifiers.
    return outScaleUnit(*this, context, obj, analog_input::kFunc5);
}
