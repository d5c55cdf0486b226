/*
 * Shows messages by borrowing texts from two pools, one for the canvas and one for the world. The
 * shorter overloads fill in what the caller left out, and the longest ones take a text, style it,
 * place it and start a routine. That routine plays the show animation, waits, plays the hide
 * animation and gives the text back to its pool. Awake must run first, since it sets the default
 * looks and the camera used here.
 */
#include "utility/messages/MessageDisplayer.h"

#include "engine/assets/Fields.h"

namespace Cordial::QuarryUtilities {

namespace {

using FontSettings = MessageDisplayer::FontSettings;

// A reused text still carries the look and scale of its last use, so each of them is set again
// here.
template <class T>
T& TakeText(ObjectPool<T>& pool, SceneObject& parent, const std::string& message, const FontSettings& settings) {
    T& text = pool.GetInstance();
    text.SetText(message);
    text.SetColor(settings.color);
    text.SetFontSize(settings.fontSize);
    text.SetAlignment(settings.anchor);
    text.Owner().SetLocalScale(Vec3(1));
    text.Owner().SetParent(&parent);
    return text;
}

/// The text may go at any moment, with a parent that it was lent to.
template <class T>
Routine Live(Ref<ObjectPool<T>> pool, Ref<T> text, FontSettings settings) {
    co_await settings.showAnimation.GetAnimation(*text, settings.showAnimationTime);
    // With the default times a message lasts 0.4 + 0.2 + 0.3 = 0.9 seconds; a limitLife of zero or
    // less skips only this middle wait.
    if (settings.limitLife > 0) {
        co_await Seconds(settings.limitLife);
    }
    if (text) {
        co_await settings.hideAnimation.GetAnimation(*text, settings.hideAnimationTime);
    }
    // A text destroyed during the hide animation must not reach the pool, which would use its
    // owner.
    if (text) {
        pool->ReturnInstance(*text);
    }
}

struct WordRotation {
    size_t currentIndex = 0;
};

}  // namespace

REGISTER_COMPONENT(MessageDisplayer);
REGISTER_COMPONENT(PositiveWordDisplayer, "QuarryUtilities.PositiveWordDisplayer");

void MessageDisplayer::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Require("textPool", textPool).Require("textMeshPool", textMeshPool).Add("uiCamera", uiCamera);
}

void MessageDisplayer::Awake() {
    SingletonMonobehaviour::Awake();
    // Copies colour, size and alignment from each pool's original; animations and times keep the
    // struct's defaults. Looks assigned before this are overwritten.
    DefaultUGUIFontSettings = FontSettings(*Ref(textPool->GetOriginal()));
    Default3DFontSettings = FontSettings(*Ref(textMeshPool->GetOriginal()));
    if (!uiCamera) {
        uiCamera = Camera::Main();
    }
}

void MessageDisplayer::ShowMessage(const std::string& message, Vec2 position, const Settings& settings) {
    ShowMessage(message, position, NoRotation, settings);
}

void MessageDisplayer::ShowMessage(const std::string& message, Vec2 position, Turn turn, const Settings& settings) {
    ShowMessage(message, position, turn, textPool->Owner(), settings);
}

void MessageDisplayer::ShowMessage(const std::string& message, Vec2 position, Turn turn, SceneObject& parent,
                                   const Settings& settings) {
    // Given settings replace the defaults as a whole, so a default-constructed FontSettings brings
    // a font size of 0. The routine gets its own copy, and later changes to the defaults don't
    // touch a message already shown.
    const FontSettings look = settings.value_or(DefaultUGUIFontSettings);
    AbstractUGUIText& text = TakeText(*textPool, parent, message, look);
    text.Rectangle().SetAnchoredPosition(position);
    text.Owner().SetLocalRotation(turn.rotation);
    StartRoutine(Live<AbstractUGUIText>(textPool, text, look));
}

void MessageDisplayer::ShowMessage(const std::string& message, Vec3 position, const Settings& settings) {
    ShowMessage(message, position, NoRotation, settings);
}

void MessageDisplayer::ShowMessage(const std::string& message, Vec3 position, Turn turn, const Settings& settings) {
    // Projected once, so the text isn't moved along if the camera or the world point moves later.
    const Vec3 screenPoint = uiCamera->WorldToScreenPoint(position);
    const FontSettings look = settings.value_or(DefaultUGUIFontSettings);
    AbstractUGUIText& text = TakeText(*textPool, textPool->Owner(), message, look);
    text.Owner().SetPosition(screenPoint);
    text.Owner().SetRotation(turn.rotation);
    StartRoutine(Live<AbstractUGUIText>(textPool, text, look));
}

void MessageDisplayer::ShowMessage3D(const std::string& message, Vec3 position, const Settings& settings) {
    ShowMessage3D(message, position, NoRotation, settings);
}

void MessageDisplayer::ShowMessage3D(const std::string& message, Vec3 position, Turn turn, const Settings& settings) {
    ShowMessage3D(message, position, turn, textMeshPool->Owner(), settings);
}

void MessageDisplayer::ShowMessage3D(const std::string& message, Vec3 position, Turn turn, SceneObject& parent,
                                     const Settings& settings) {
    const FontSettings look = settings.value_or(Default3DFontSettings);
    AbstractTextMesh& text = TakeText(*textMeshPool, parent, message, look);
    text.Owner().SetPosition(position);
    text.Owner().SetRotation(turn.rotation);
    StartRoutine(Live<AbstractTextMesh>(textMeshPool, text, look));
}

std::string PositiveWords::GetWord() {
    constexpr std::array words{"gorgeous", "awesome", "fantastic", "marvelous", "perfect", "wonderful", "great"};
    // The counter only goes up and the remainder picks the word: with seven words, counts 0 and 7
    // both give the first.
    return words[Runtime::Get<WordRotation>().currentIndex++ % words.size()];
}

}  // namespace Cordial::QuarryUtilities
