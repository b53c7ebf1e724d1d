// The totalizers' channel: the channel variable the block's pages show, the new-channel variable
// the unit list follows and the upload and download carry, and the diagnosis twin (their commands
// stand with the block's commands). Mass flow is offered except on instrument 1; the twin offers
// it always.
#include "Steps.h"

#include "FunctionBlockParameters.h"
#include "TotalizerInstance.h"

namespace {

using totalizer::TotalizerInstance;

enum class ChannelKind { Channel, NewChannel, Diagnostic };

CDDObject* channel(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t,
                   ChannelKind kind)
{
    VariableSteps v(calc, context, obj);
    v.label(function_block::kChannel.label);
    v.help(function_block::kChannel.help);
    v.classes({14});
    v.enumeratedType(2, 0);
    v.defaultValue(273);
    v.enumerator(0, "Off  |de|Aus  |fr|fermé  |it|Più distante");
    if (kind == ChannelKind::Diagnostic || v.value(item::phys_measid) != 1)
        v.enumerator(277, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa");
    v.enumerator(273, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica");
    if (kind == ChannelKind::Channel)
        v.postEditActions({t.channelSync, t.saveUnits});
    v.handling(kind == ChannelKind::Diagnostic ? Read : ReadWrite);
    return v.done();
}

CDDObject* channelVariable(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return channel(calc, context, obj, t, ChannelKind::Channel);
}

CDDObject* newChannel(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return channel(calc, context, obj, t, ChannelKind::NewChannel);
}

CDDObject* diagnosticChannel(CAttributeCalculation& calc, Context context, CDDObject* obj, const TotalizerInstance& t)
{
    return channel(calc, context, obj, t, ChannelKind::Diagnostic);
}

} // namespace

TOTALIZER_CALLBACKS(, _TOT_channel, channelVariable)
TOTALIZER_CALLBACKS(, _TOT_channel_new, newChannel)
TOTALIZER_CALLBACKS(, _TOT_channel_new_DIAGNOSTIC, diagnosticChannel)
