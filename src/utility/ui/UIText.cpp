/*
 * Binds the canvas and world text parts to their label components, and converts between anchors
 * and alignment codes through one table.
 */
#include "utility/ui/UIText.h"

#include "engine/assets/Fields.h"

namespace Cordial::QuarryUtilities {

namespace {

// The position in this table is the anchor's numeric value, so the order must match the TextAnchor
// enum.
constexpr std::array TextOptions{257, 258, 260, 513, 514, 516, 1025, 1026, 1028};

}  // namespace

REGISTER_COMPONENT(UGUITextUnity);
REGISTER_COMPONENT(UGUITextPro);
REGISTER_COMPONENT(Text3D);
REGISTER_COMPONENT(Text3DPro);
REGISTER_COMPONENT(UGUITextPool);
REGISTER_COMPONENT(TextMeshPool);

void UGUITextUnity::Describe(Fields& fields) {
    LabelParts::Describe(fields);
    fields.Add("message", label);
}

void Text3D::Describe(Fields& fields) {
    LabelParts::Describe(fields);
    fields.Add("textMesh", label);
}

Color Text3D::GetColor() const {
    return TextMesh().color.value_or(Colors::White);
}

void Text3D::SetColor(const Color& color) {
    // The label's colour is optional, so the comparison works on a copy in which an unset colour
    // counts as white.
    Color shown = GetColor();
    Recolor(shown, color);
    TextMesh().color = shown;
}

int TextUtil::TextAnchorToTextOption(TextAnchor anchor) {
    const auto index = static_cast<size_t>(anchor);
    // The unsigned cast turns a negative anchor into a huge index, so one comparison catches both
    // ends.
    return TextOptions[index < TextOptions.size() ? index : 0];
}

TextAnchor TextUtil::TextOptionToTextAnchor(int option) {
    const auto* found = std::ranges::find(TextOptions, option);
    return found == TextOptions.end() ? TextAnchor::UpperLeft : static_cast<TextAnchor>(found - TextOptions.begin());
}

}  // namespace Cordial::QuarryUtilities
