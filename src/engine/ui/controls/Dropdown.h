#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Cordial {

/// A button that shows one of several options and unfolds a list to pick another.
class Dropdown : public Button {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> all);
    int Value() const { return value; }
    /// Held within the options. Raises the event when it changes.
    void SetValue(int index);
    /// The option that is shown; empty when there are none.
    std::string Caption() const;

    Event<int> onValueChanged;

private:
    void Open();
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    Ref<Button> popup;  ///< Holds the list, and closes it on a click beside it.
    Ref<Button> item;   ///< Inactive; copied for each option.
    std::vector<Ref<SceneObject>> rows;
};

}  // namespace Cordial
