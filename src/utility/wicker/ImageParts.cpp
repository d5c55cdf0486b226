/*
 * Fades an Image from one colour to another: a timed call stores both end colours in the object,
 * and the tint channel then calls the step overload, which blends between them.
 */
#include "utility/wicker/ImageParts.h"

#include "engine/assets/Fields.h"

namespace Cordial::Wicker {

REGISTER_COMPONENT(ImageParts);

void ImageParts::Describe(Fields& fields) {
    uGUIParts::Describe(fields);
    fields.Add("imageColorCurve", imageColorCurve);
}

void ImageParts::ChangeColor(const Color& from, const Color& idealColor, float duration, Action<> onFinish) {
    startColor = from;
    endColor = idealColor;
    tint.Run(*this, duration, [this](float rate) { ChangeColor(imageColorCurve, rate); }, std::move(onFinish));
}

void ImageParts::ChangeColor(const Color& idealColor, float duration, Action<> onFinish) {
    // The colour showing now becomes the start, so the fade begins without a jump.
    ChangeColor(MyImage().color, idealColor, duration, std::move(onFinish));
}

void ImageParts::ChangeColor(const Curve& curve, float rate) {
    MyImage().color = Lerp(startColor, endColor, Shape(curve, rate));
}

}  // namespace Cordial::Wicker
