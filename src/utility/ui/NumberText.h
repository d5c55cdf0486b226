#pragma once

#include "utility/ui/UIText.h"

namespace Cordial::QuarryUtilities {

/// Shows a whole number in a text part.
class NumberText : public Component {
public:
    void Describe(Fields& fields) override;

    AbstractUGUIText& GetText();
    /// The text is written only for a new value, or when `isUpdate` is set.
    virtual void SetValue(int newValue, bool isUpdate = false);
    virtual int GetValue() const { return value; }

protected:
    virtual std::string Format(int number) const { return std::to_string(number); }

private:
    Ref<AbstractUGUIText> text;
    int value = 0;
};

/// A number padded with zeros.
class ScoreText : public NumberText {
public:
    void Describe(Fields& fields) override;

protected:
    std::string Format(int number) const override;

private:
    int maxDigit = 7;
};

}  // namespace Cordial::QuarryUtilities
