/*
 * Builds its list anew at each opening: Open copies the item once per option, and Close destroys
 * the copies and hides the popup. A picked row and a new set of options both go through SetValue,
 * which bounds the index, renews the caption and reports a change.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"

namespace Cordial {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("options", options).Add("value", value);
    fields.Require("caption", caption).Require("popup", popup).Require("item", item);
}

void Dropdown::Awake() {
    onClick.AddListener(*this, [this] { Open(); });
    popup->onClick.AddListener(*this, [this] { Close(); });
    // Brings a loaded index within the options and fills the caption.
    SetValue(value);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> all) {
    options = std::move(all);
    SetValue(value);
}

void Dropdown::SetValue(int index) {
    // The lower bound is applied last, so that no options give 0 and not -1. With three options, 7
    // becomes 2 and -4 becomes 0.
    const int before = std::exchange(value, std::max(std::min(index, static_cast<int>(options.size()) - 1), 0));
    // Written even when the index stays, as its option may have another text now.
    caption->text = Caption();
    if (value != before) {
        onValueChanged.Invoke(value);
    }
}

std::string Dropdown::Caption() const {
    return value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void Dropdown::Open() {
    for (int index = 0; index < std::ssize(options); ++index) {
        Button& row = Clone(*item, {item->Owner().Parent()});
        row.Owner().name = options[index];
        if (auto* label = row.GetComponentInChildren<Text>(Search::All)) {
            label->text = options[index];
        }
        row.onClick.AddListener(*this, [this, index] {
            // Folded first, so that listeners to the new value find the list closed.
            Close();
            SetValue(index);
        });
        // Shown only once its name, label and listener are in place.
        row.Owner().SetActive(true);
        rows.emplace_back(row.Owner());
    }
    popup->Owner().SetActive(true);
}

void Dropdown::Close() {
    // The list is emptied before the rows go, so a repeated Close finds nothing to destroy.
    for (SceneObject* row : std::exchange(rows, {})) {
        if (row) {
            row->Destroy();
        }
    }
    if (popup) {
        popup->Owner().SetActive(false);
    }
}

}  // namespace Cordial
