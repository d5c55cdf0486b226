#pragma once

#include "engine/ui/UiState.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Cordial {

class Canvas;
class GlyphAtlas;
class Graphic;
class Text;

/// A readable text on a button, as it is laid out now.
struct ButtonLabel {
    std::string text;  ///< Without tags.
    int lineCount = 0;
};

/// Something that a finger can click right now.
struct ReachableButton {
    std::string name;  ///< Of its object.
    Vec2 point{};      ///< A pixel at which a tap reaches it.
    bool isEnabled = true;
    Rect box;     ///< Its shown part, in pixels.
    Rect bounds;  ///< All of it, shown or not, in pixels.
    /// The readable texts below it, back to front; a text that is itself the button, such as one with links, is none.
    std::vector<ButtonLabel> labels;
};

/// Words that a player can read right now.
struct ReadableText {
    std::string text;              ///< Without tags.
    Rect box;                      ///< Around its glyphs, in pixels.
    const Text* source = nullptr;  ///< Whose words they are.
};

/// Every shown graphic at one moment, back to front: what drawing, hit tests and queries all go by.
class UiStack {
public:
    explicit UiStack(std::span<const Ref<Canvas>> canvases);

    /// The frontmost graphic that stops a touch at the pixel.
    Graphic* HitTest(Vec2 pixel) const;
    std::vector<ReachableButton> ReachableButtons() const;
    /// Where a finger presses the enabled button of that name; none when no such button is within reach.
    std::optional<Vec2> PressPoint(std::string_view name) const;
    /// Whether a tap somewhere reaches what a press on a graphic goes to (`PointerRouter::PressTarget`).
    bool Reaches(const SceneObject& target) const;
    /// Whether anything of the object or below it is drawn in the window.
    bool Shows(const SceneObject& object) const;
    /// Those that are transparent, out of view or behind something opaque are left out.
    std::vector<ReadableText> ReadableLabels() const;
    /// The words alone of ReadableLabels.
    std::vector<std::string> ReadableTexts() const;
    void Paint(UiMesh& mesh, GlyphAtlas& atlas) const;

private:
    struct Layer {
        Graphic* graphic;
        UiState state;
        std::size_t treeOrder;

        bool Covers(Vec2 pixel, const Rect& rect) const;
        /// The part of its rectangle that is not clipped, in pixels.
        Rect VisibleBox() const;
        float Alpha() const;
    };

    void Collect(const SceneObject& object, UiState state);
    std::optional<Vec2> PointThatReaches(const Layer& layer, const SceneObject& target) const;

    std::vector<Layer> layers;
};

}  // namespace Cordial
