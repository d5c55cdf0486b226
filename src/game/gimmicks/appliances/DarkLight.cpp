/*
 * Shows and hides the overlay images of a dimmed stage. LightOn and LightOff swap the light image
 * with the dark one, and leave backImage as it is.
 */
#include "game/gimmicks/appliances/DarkLight.h"

#include "engine/assets/Fields.h"

namespace Cordial {

REGISTER_COMPONENT(DarkLight);

void DarkLight::Describe(Fields& fields) {
    fields.Require("lightImage", lightImage).Require("darkImage", darkImage).Require("backImage", backImage);
}

void DarkLight::Activate() {
    ++activations;
    backImage->SetActive(true);
    darkImage->SetActive(true);
}

void DarkLight::Deactivate() {
    // With two activations, the first call goes from 2 to 1 and leaves the images up.
    if (--activations > 0) {
        return;
    }
    for (SceneObject* image : {lightImage, darkImage, backImage}) {
        if (image) {
            image->SetActive(false);
        }
    }
}

void DarkLight::LightOn() {
    lightImage->SetActive(true);
    darkImage->SetActive(false);
}

void DarkLight::LightOff() {
    lightImage->SetActive(false);
    darkImage->SetActive(true);
}

}  // namespace Cordial
