/*
 * Flattens the trees under the active root canvases into a list of layers from back to front, each
 * a graphic with the state it inherited. The constructor collects and sorts them; the other public
 * methods only read the list, to paint it, to find what a touch hits and to tell which buttons and
 * texts a user can get at. Painting runs from the start and hit testing from the end, so what is
 * drawn last is touched first.
 */
#include "engine/ui/UiStack.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/paint/Painter.h"

#include <map>

namespace Cordial {
namespace {

constexpr float LeastDrawnAlpha = 0.002f;
constexpr float LeastReadableAlpha = 0.1f;
constexpr float LeastScale = 1e-4f;
/// Where a button is tried, as fractions of its box: the middle first, then further out in case that is covered.
constexpr std::array Probes{0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

}  // namespace

UiStack::UiStack(std::span<const Ref<Canvas>> canvases) {
    for (const Canvas* canvas : canvases) {
        // A nested canvas is skipped here, because Collect comes to it through its root and with
        // the state inherited on the way.
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot()) {
            Collect(canvas->Owner(), {.clip = {UiSystem::ScreenRect()}});
        }
    }
    // The place in the tree settles ties between equal sort orders, which the sort alone would not
    // keep in order. With one sort order throughout, the layers are already sorted and nothing is
    // moved.
    const auto sortOrder = [](const Layer& layer) { return std::pair(layer.state.sortOrder, layer.treeOrder); };
    if (!std::ranges::is_sorted(layers, {}, sortOrder)) {
        std::ranges::sort(layers, {}, sortOrder);
    }
}

// Takes the state by value, so changes made for one child do not reach its siblings. A disabled
// component is left out, but a disabled canvas drops its object and everything below it.
void UiStack::Collect(const SceneObject& object, UiState state) {
    std::vector<UiComponent*> parts;
    for (Component* component : object.Components()) {
        auto* part = dynamic_cast<UiComponent*>(component);
        if (part && part->IsEnabled()) {
            parts.push_back(part);
        } else if (part && dynamic_cast<Canvas*>(part)) {
            return;
        }
    }
    // Three passes, whose order matters: first every part affects the state, so a graphic gets the
    // effects of components listed after it too; then the graphics are recorded; and only then
    // comes what applies to the children alone.
    for (const UiComponent* part : parts) {
        part->Affect(state);
    }
    for (UiComponent* part : parts) {
        if (auto* graphic = dynamic_cast<Graphic*>(part)) {
            layers.push_back({graphic, state, layers.size()});
        }
    }
    for (const UiComponent* part : parts) {
        part->AffectChildren(state);
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) {
            Collect(*child, state);
        }
    }
}

Graphic* UiStack::HitTest(Vec2 pixel) const {
    // Searches from the front. Transparency plays no part, so a graphic that is faded out or not
    // drawn still catches touches if it is a raycast target.
    const auto hit = std::find_if(layers.rbegin(), layers.rend(), [pixel](const Layer& layer) {
        const Graphic& graphic = *layer.graphic;
        return graphic.raycastTarget && layer.state.catchesPointer &&
               layer.Covers(pixel, graphic.touchMargin.Outset(graphic.Rectangle().LocalRect()));
    });
    return hit == layers.rend() ? nullptr : hit->graphic;
}

std::vector<ReachableButton> UiStack::ReachableButtons() const {
    std::vector<ReachableButton> buttons;
    std::map<const SceneObject*, std::size_t> found;
    for (const Layer& layer : layers) {
        const SceneObject* target = PointerRouter::PressTarget(&layer.graphic->Owner());
        const auto* handler = target ? target->GetComponent<ClickHandler>() : nullptr;
        // Only the inherited tint is looked at, not the graphic's own colour, so an invisible
        // touch area still counts as a button. An object is listed once, at its first layer with a
        // point that reaches it.
        if (!handler || found.contains(target) || layer.state.tint.a < LeastDrawnAlpha) {
            continue;
        }
        if (const std::optional<Vec2> point = PointThatReaches(layer, *target)) {
            found.emplace(target, buttons.size());
            buttons.push_back({target->name, *point, handler->AcceptsClicks(), layer.VisibleBox(),
                               layer.graphic->Rectangle().WorldRect()});
        }
    }
    // Runs after the buttons are complete, because the label loop looks them up. A text belongs to
    // the nearest button above it, so climbing stops at the first match.
    for (const Layer& layer : layers) {
        const auto* text = dynamic_cast<const Text*>(layer.graphic);
        if (!text || layer.Alpha() < LeastReadableAlpha || text->Layout().glyphs.empty()) {
            continue;
        }
        for (const SceneObject* above = text->Owner().Parent(); above; above = above->Parent()) {
            if (const auto button = found.find(above); button != found.end()) {
                buttons[button->second].labels.push_back({text->PlainText(), text->Layout().lineCount});
                break;
            }
        }
    }
    return buttons;
}

std::optional<Vec2> UiStack::PressPoint(std::string_view name) const {
    const std::vector<ReachableButton> buttons = ReachableButtons();
    // If several enabled buttons share the name, the one whose layer lies furthest back is taken.
    const auto found = std::ranges::find_if(
        buttons, [&](const ReachableButton& button) { return button.name == name && button.isEnabled; });
    return found == buttons.end() ? std::nullopt : std::optional(found->point);
}

bool UiStack::Reaches(const SceneObject& target) const {
    return std::ranges::any_of(layers, [&](const Layer& layer) {
        return layer.state.tint.a >= LeastDrawnAlpha &&
               PointerRouter::PressTarget(&layer.graphic->Owner()) == &target && PointThatReaches(layer, target);
    });
}

bool UiStack::Shows(const SceneObject& object) const {
    return std::ranges::any_of(layers, [&](const Layer& layer) {
        // Graphics anywhere below the object count as well, provided some of their box is left
        // after clipping.
        const Rect box = layer.VisibleBox();
        return layer.Alpha() >= LeastDrawnAlpha && box.Size().x > 0 && box.Size().y > 0 &&
               layer.graphic->Owner().IsWithin(object);
    });
}

std::optional<Vec2> UiStack::PointThatReaches(const Layer& layer, const SceneObject& target) const {
    const Rect box = layer.VisibleBox();
    for (const float y : Probes) {
        for (const float x : Probes) {
            // Rounded before the test, so the pixel returned is the very one that was tried. For a
            // box of 100 by 40 at the origin, the first tries are (50, 20), (25, 20) and (75, 20),
            // and the row at a quarter of the height comes after the whole middle row.
            const Vec2 point = glm::round(box.min + box.Size() * Vec2(x, y));
            const Graphic* hit = HitTest(point);
            if (hit && PointerRouter::PressTarget(&hit->Owner()) == &target) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<ReadableText> UiStack::ReadableLabels() const {
    std::vector<ReadableText> texts;
    for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
        const auto* text = dynamic_cast<const Text*>(layer->graphic);
        if (!text || layer->Alpha() < LeastReadableAlpha || text->Layout().glyphs.empty()) {
            continue;
        }
        const Affine toScreen = layer->state.ToScreen(text->Owner());
        const Vec2 middle = toScreen(text->PaintedRect().Center());
        // A text counts as hidden when its middle is covered by something opaque at full alpha. A
        // graphic cut by a picture mask is not held to hide it, as the picture may have holes
        // there.
        const auto hides = [middle](const Layer& front) {
            return front.graphic->IsOpaque() && front.Alpha() >= 1 &&
                   front.state.clip.shape != UiClip::Shape::Picture &&
                   front.Covers(middle, front.graphic->Rectangle().LocalRect());
        };
        // Starts one layer further on, since only what is in front can hide the text.
        if (toScreen.Scale() > LeastScale && layer->state.clip.box.Contains(middle) &&
            std::none_of(layer + 1, layers.end(), hides)) {
            texts.push_back({text->PlainText(), toScreen.Bounds(text->PaintedRect()), text});
        }
    }
    return texts;
}

std::vector<std::string> UiStack::ReadableTexts() const {
    std::vector<std::string> texts;
    std::ranges::transform(ReadableLabels(), std::back_inserter(texts), &ReadableText::text);
    return texts;
}

void UiStack::Paint(UiMesh& mesh, GlyphAtlas& atlas) const {
    for (const Layer& layer : layers) {
        if (layer.Alpha() < LeastDrawnAlpha) {
            continue;
        }
        const Graphic* graphic = layer.graphic;
        const UiState& state = layer.state;
        const Affine toScreen = state.ToScreen(graphic->Owner());
        // Leaves out what has shrunk to almost nothing or falls outside the clip. The painted
        // rectangle decides, not the one used for layout.
        if (toScreen.Scale() > LeastScale && state.clip.Overlaps(toScreen.Bounds(graphic->PaintedRect()))) {
            Painter painter(mesh, atlas, toScreen, state.clip, state.tint, state.isGray || graphic->grayscale);
            graphic->Paint(painter);
        }
    }
}

bool UiStack::Layer::Covers(Vec2 pixel, const Rect& rect) const {
    const Affine toScreen = Affine::Of(graphic->Owner().WorldMatrix());
    // The scale is checked before the transform is inverted, because one that has collapsed to
    // zero has no inverse. Of the clip, only the box is tested, not a rounded or picture shape.
    return state.clip.box.Contains(pixel) && toScreen.Scale() > LeastScale && rect.Contains(toScreen.Inverse()(pixel));
}

Rect UiStack::Layer::VisibleBox() const {
    UiClip visible = state.clip;
    // The world rectangle is upright, so for a turned graphic the box takes in corners that it
    // does not cover. That is why a point from it still needs a hit test.
    visible.Narrow(graphic->Rectangle().WorldRect());
    return visible.box;
}

float UiStack::Layer::Alpha() const {
    // A graphic that is not drawn, such as a mask with showGraphic off, has alpha 0 here but keeps
    // its layer, and so its touches.
    return state.isDrawn ? state.tint.a * graphic->color.a : 0;
}

}  // namespace Cordial
