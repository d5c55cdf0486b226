/*
 * Writes an integer to a text component that is looked up on the same object if none was authored.
 * Score text only overrides the formatting step.
 */
#include "utility/ui/NumberText.h"

#include "engine/assets/Fields.h"
#include <fmt/core.h>

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(NumberText);
REGISTER_COMPONENT(ScoreText);

void NumberText::Describe(Fields& fields) {
    fields.Add("text", text);
}

AbstractUGUIText& NumberText::GetText() {
    if (!text) {
        text = GetComponent<AbstractUGUIText>();
    }
    return *text;
}

void NumberText::SetValue(int newValue, bool isUpdate) {
    // The stored value starts at 0, so a first call with 0 leaves the authored text in place
    // unless the update is forced.
    if (isUpdate || newValue != value) {
        value = newValue;
        GetText().SetText(Format(value));
    }
}

void ScoreText::Describe(Fields& fields) {
    NumberText::Describe(fields);
    fields.Add("maxDigit", maxDigit);
}

std::string ScoreText::Format(int number) const {
    // With a width of 7, 42 becomes 0000042 and -42 becomes -000042; longer numbers are not cut.
    // The lower bound of 1 keeps a negative width from fmt, which would throw.
    return fmt::format("{:0{}}", number, std::max(maxDigit, 1));
}

}  // namespace Cordial::QuarryUtilities
