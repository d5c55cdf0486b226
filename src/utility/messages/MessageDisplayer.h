#pragma once

#include "engine/render/Camera.h"
#include "utility/core/SingletonMonobehaviour.h"
#include "utility/ui/UIAnimation.h"
#include "utility/ui/UIText.h"

namespace Cordial::QuarryUtilities {

/// Pops short texts up on the screen or in the world. Each fades in, stays a moment and fades out.
class MessageDisplayer : public SingletonMonobehaviour<MessageDisplayer> {
public:
    /// How a message looks, and how long it lives.
    struct FontSettings {
        FontSettings() = default;
        template <class TextPart>
            requires std::derived_from<TextPart, IUIText>
        explicit FontSettings(const TextPart& text)
            : color(text.GetColor()), fontSize(text.FontSize()), anchor(text.Alignment()) {}

        Color color;
        int fontSize = 0;
        TextAnchor anchor = TextAnchor::UpperLeft;
        UIAnimation showAnimation = UIAnimationUtil::DefaultShowAnimation();
        UIAnimation hideAnimation = UIAnimationUtil::DefaultHideAnimation();
        float showAnimationTime = 0.4f;
        float hideAnimationTime = 0.3f;
        float limitLife = 0.2f;  ///< Seconds between the two animations.
    };

    /// A rotation, given as one or as Euler angles.
    struct Turn {
        Turn(Quat rotation) : rotation(rotation) {}
        Turn(Vec3 degrees) : rotation(Euler(degrees)) {}

        Quat rotation;
    };

    /// Without any, the defaults below hold.
    using Settings = std::optional<FontSettings>;

    void Describe(Fields& fields) override;
    void Awake() override;

    // On the canvas, at an anchored position.
    void ShowMessage(const std::string& message, Vec2 position, const Settings& settings = {});
    void ShowMessage(const std::string& message, Vec2 position, Turn turn, const Settings& settings = {});
    void ShowMessage(const std::string& message, Vec2 position, Turn turn, SceneObject& parent,
                     const Settings& settings);

    // On the canvas, over a point of the world.
    void ShowMessage(const std::string& message, Vec3 position, const Settings& settings = {});
    void ShowMessage(const std::string& message, Vec3 position, Turn turn, const Settings& settings = {});

    // In the world.
    void ShowMessage3D(const std::string& message, Vec3 position, const Settings& settings = {});
    void ShowMessage3D(const std::string& message, Vec3 position, Turn turn, const Settings& settings = {});
    void ShowMessage3D(const std::string& message, Vec3 position, Turn turn, SceneObject& parent,
                       const Settings& settings);

    FontSettings DefaultUGUIFontSettings;
    FontSettings Default3DFontSettings;

private:
    Ref<UGUITextPool> textPool;
    Ref<TextMeshPool> textMeshPool;
    Ref<Camera> uiCamera;
};

/// The scene's place for praise words.
class PositiveWordDisplayer : public SingletonMonobehaviour<PositiveWordDisplayer> {};

namespace PositiveWords {

/// The next of seven, in a rotation that all callers share.
std::string GetWord();

}  // namespace PositiveWords

}  // namespace Cordial::QuarryUtilities
