/*
 * Copies the authored light and fog into the RenderWorld's shared lighting when enabled, and puts
 * the defaults back when disabled.
 */
#include "engine/render/Environment.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Runtime.h"

namespace Cordial {

REGISTER_COMPONENT(Environment);

Lighting& Environment::Current() {
    return Runtime::Get<RenderWorld>().lighting;
}

void Environment::Describe(Fields& fields) {
    // The fields reach only the authored copy, so a value read here shows once OnEnable has run;
    // changes made through Current never come back into it.
    fields.Add("ambientColor", authored.ambientColor).Add("ambientIntensity", authored.ambientIntensity);
    fields.Add("lightColor", authored.lightColor).Add("lightAngles", authored.lightAngles);
    fields.Add("shadowStrength", authored.shadowStrength).Add("shadowDistance", authored.shadowDistance);
    fields.Add("fog", authored.fog).Add("fogMode", authored.fogMode).Add("fogColor", authored.fogColor);
    fields.Add("fogDensity", authored.fogDensity).Add("fogStart", authored.fogStart).Add("fogEnd", authored.fogEnd);
}

}  // namespace Cordial
