/*
 * When the component awakes, it settles on an image and gives it the sprite held by the store
 * manager; later changes of that sprite are not followed.
 */
#include "framework/store/AppIconImage.h"

#include "engine/assets/Fields.h"
#include "framework/store/StoreManager.h"

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(AppIconImage);

void AppIconImage::Describe(Fields& fields) {
    fields.Add("image", image);
}

void AppIconImage::Awake() {
    if (!image) {
        image = GetComponent<Image>();
    }
    image->sprite = Store::StoreManager::Instance().GetAppIconSprite();
}

}  // namespace Cordial::RoverAvizuv::UI
