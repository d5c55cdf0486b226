/*
 * Splits animated text in two: a base that holds the language key, the end colours and the
 * channel, and a class that knows the Text component. The base's text hooks do nothing, so another
 * kind of text can derive from it and supply its own. ChangeColor leads to ChangeTextColor, so
 * code that knows just uGUIParts can colour a text too.
 */
#pragma once

#include "engine/ui/Text.h"
#include "utility/wicker/uGUIParts.h"

namespace Cordial::Wicker {

/// An animated rectangle with words of some kind.
class BaseTextParts : public uGUIParts {
public:
    void Describe(Fields& fields) override;
    void ChangeColor(const Color& color) override { ChangeTextColor(color); }

    RoutineHandle ChangeTextColor(const Color& from, const Color& idealColor, float duration, Action<> onFinish = {});
    /// One step of the timed change.
    virtual void ChangeTextColor(const Curve& /*curve*/, float /*rate*/) {}
    // The base has no text to read a starting colour from, so it starts nothing and returns an
    // empty handle.
    virtual RoutineHandle ChangeTextColor(const Color& /*idealColor*/, float /*duration*/) { return {}; }
    virtual void ChangeTextColor(const Color& /*color*/) {}
    virtual void ResetText() {}
    virtual void UpdateText(const std::string& /*words*/) {}

    const std::string& LanguageKey() const { return languageKey; }

    Color InitColor;

protected:
    // The timed change sets both ends before it runs; they are protected because the overriding
    // step reads them.
    Color startColor;
    Color endColor;

private:
    std::string languageKey;
    Curve textColorCurve;
    Channel tint;
};

/// An animated rectangle with the Text on its object.
class TextParts : public BaseTextParts {
public:
    void Awake() override;
    void Show() override { MyText().SetEnabled(true); }
    void Show(const std::string& words);
    void Hide() override { MyText().SetEnabled(false); }

    using BaseTextParts::ChangeTextColor;
    // The overrides below hide the base's overloads of the same name. Without the using line, the
    // form with a start colour could not be called from here.
    void ChangeTextColor(const Curve& curve, float rate) override;
    RoutineHandle ChangeTextColor(const Color& idealColor, float duration) override;
    void ChangeTextColor(const Color& color) override { MyText().color = color; }
    void ResetText() override { MyText().text.clear(); }
    void UpdateText(const std::string& words) override { MyText().text = words; }
    /// Null changes nothing.
    void UpdateFont(AssetRef<Font> font);
    void UpdateTextSize(int size) { MyText().fontSize = static_cast<float>(size); }

private:
    Text& MyText() const { return *Ref<Text>(GetComponent<Text>()); }
};

}  // namespace Cordial::Wicker
