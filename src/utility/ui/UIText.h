#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "utility/ui/UIParts.h"

namespace Cordial::QuarryUtilities {

/// Words with a size and an alignment, wherever they are shown.
class IUIText {
public:
    virtual ~IUIText() = default;

    virtual const std::string& GetText() const = 0;
    virtual void SetText(std::string text) = 0;
    virtual int FontSize() const = 0;
    virtual void SetFontSize(int size) = 0;
    virtual TextAnchor Alignment() const = 0;
    virtual void SetAlignment(TextAnchor anchor) = 0;
};

/// A text part on a canvas.
class AbstractUGUIText : public UGUIParts, public IUIText {
public:
    virtual void SetFont(AssetRef<Font> font) = 0;
};

/// A text part in the world.
class AbstractTextMesh : public UIParts3D, public IUIText {};

/// Answers the text interface from the Label component on its object.
template <class Base, class Label>
class LabelParts : public Base {
public:
    const std::string& GetText() const override { return GetLabel().text; }
    void SetText(std::string text) override { GetLabel().text = std::move(text); }
    int FontSize() const override { return static_cast<int>(GetLabel().fontSize); }
    void SetFontSize(int size) override {
        if (size != FontSize()) {
            GetLabel().fontSize = static_cast<float>(size);
        }
    }
    TextAnchor Alignment() const override { return GetLabel().alignment; }
    void SetAlignment(TextAnchor anchor) override { GetLabel().alignment = anchor; }

protected:
    Label& GetLabel() const { return this->Wrapped(label); }

    mutable Ref<Label> label;
};

/// The part for a Text.
class UGUITextUnity : public LabelParts<AbstractUGUIText, Text> {
public:
    void Describe(Fields& fields) override;

    Text& Message() const { return GetLabel(); }
    Color GetColor() const override { return Message().color; }
    void SetColor(const Color& color) override { Recolor(Message().color, color); }
    void SetFont(AssetRef<Font> font) override { Message().font = std::move(font); }
};

/// The part for a Text that keeps its authored font in every language.
class UGUITextPro : public UGUITextUnity {
public:
    void SetFont(AssetRef<Font> /*font*/) override {}
};

/// The part for a WorldText.
class Text3D : public LabelParts<AbstractTextMesh, WorldText> {
public:
    void Describe(Fields& fields) override;

    WorldText& TextMesh() const { return GetLabel(); }
    Color GetColor() const override;
    void SetColor(const Color& color) override;
};

/// The world's counterpart of UGUITextPro.
class Text3DPro : public Text3D {};

/// Reuses texts on a canvas.
class UGUITextPool : public ObjectPool<AbstractUGUIText> {};

/// Reuses texts in the world.
class TextMeshPool : public ObjectPool<AbstractTextMesh> {};

/// Converts between anchors and alignment codes: top 256, middle 512 or bottom 1024, plus left 1, centre 2 or right 4.
namespace TextUtil {

/// What is not one of the nine is the upper left, both ways.
int TextAnchorToTextOption(TextAnchor anchor);
TextAnchor TextOptionToTextAnchor(int option);

}  // namespace TextUtil

}  // namespace Cordial::QuarryUtilities
