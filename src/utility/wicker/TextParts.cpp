/*
 * Fades the colour of a text and changes its words. The base class stores the end colours and runs
 * the channel, which calls the virtual step; TextParts overrides that step and writes the blend to
 * its Text.
 */
#include "utility/wicker/TextParts.h"

#include "engine/assets/Fields.h"

namespace Cordial::Wicker {

REGISTER_COMPONENT(TextParts);

void BaseTextParts::Describe(Fields& fields) {
    uGUIParts::Describe(fields);
    fields.Add("languageKey", languageKey).Add("textColorCurve", textColorCurve);
}

RoutineHandle BaseTextParts::ChangeTextColor(const Color& from, const Color& idealColor, float duration,
                                             Action<> onFinish) {
    startColor = from;
    endColor = idealColor;
    const auto step = [this](float rate) { ChangeTextColor(textColorCurve, rate); };
    return tint.Run(*this, duration, step, std::move(onFinish));
}

void TextParts::Awake() {
    // Keeps the colour the text wakes with, before later fades change it.
    InitColor = MyText().color;
    BaseTextParts::Awake();
}

void TextParts::Show(const std::string& words) {
    // The words go in before the text is shown, so the old ones do not appear.
    UpdateText(words);
    Show();
}

void TextParts::ChangeTextColor(const Curve& curve, float rate) {
    MyText().color = Lerp(startColor, endColor, Shape(curve, rate));
}

RoutineHandle TextParts::ChangeTextColor(const Color& idealColor, float duration) {
    return ChangeTextColor(MyText().color, idealColor, duration);
}

void TextParts::UpdateFont(AssetRef<Font> font) {
    if (font) {
        MyText().font = std::move(font);
    }
}

}  // namespace Cordial::Wicker
