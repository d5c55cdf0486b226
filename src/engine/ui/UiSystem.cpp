/*
 * Runs the interface through each tick: phase hooks refit the canvases when the screen changes,
 * pass touches to the router and settle the layout, and an overlay of the frame renderer paints
 * the result. Hit tests, routing and painting each build a new stack from the same list of
 * canvases, so they agree on what is in front. Canvases and controllers enter through Add, and
 * idle ones drop out when their list is next worked through.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/FrameRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/paint/UiMeshRenderer.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "platform/Host.h"

namespace Cordial {
namespace {

/// Sizes travel up and down the tree a step or more with each pass; the limit stops two rules that contradict.
constexpr int MostLayoutPasses = 8;

template <class T>
void DropIdle(std::vector<Ref<T>>& components) {
    // A component that is switched off leaves the list for good here, and must be added again to
    // come back.
    std::erase_if(components, [](const T* component) { return !component || !component->IsActiveAndEnabled(); });
}

template <class T>
void Enlist(std::vector<Ref<T>>& components, T& component) {
    // Taking out an earlier entry makes a second Add harmless, and taking out dead ones lets the
    // comparison below dereference the rest.
    std::erase_if(components, [&](const T* other) { return !other || other == &component; });
    const auto isYounger = [&](const T* other) { return other->Serial() > component.Serial(); };
    // Inserted before the first younger one: 5 added to serials 3, 7 and 9 gives 3, 5, 7, 9,
    // whatever the order of the calls.
    components.insert(std::ranges::find_if(components, isYounger), component);
}

}  // namespace

UiSystem::UiSystem() : fittedScreen(ScreenRect()) {
    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::Input, [this] { FollowScreen(); });
    runtime.On(Phase::Pointer, [this] { RoutePointer(); });
    runtime.On(Phase::Layout, [this] { UpdateLayout(); });
    Runtime::Get<FrameRenderer>().AddOverlay([this] { Draw(); });
}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Current() {
    return Runtime::Get<UiSystem>();
}

Rect UiSystem::ScreenRect() {
    const Platform::Screen& screen = Runtime::Host().screen;
    // A window without size counts as one pixel, so the rectangle always has an area.
    return {{0, 0}, {std::max(screen.width, 1), std::max(screen.height, 1)}};
}

Rect UiSystem::ColumnRect() {
    const Rect screen = ScreenRect();
    // In a window of 1600 by 1200 the width is 900 and the left edge 350. Rounding keeps both
    // edges on whole pixels.
    const float width = std::min(screen.Size().x, std::round(screen.Size().y * WidestColumn));
    const float left = std::round((screen.Size().x - width) / 2);
    return {{left, 0}, {left + width, screen.max.y}};
}

bool UiSystem::IsPointerOverUi() const {
    const auto& touch = Runtime::Host().input.CurrentTouch();
    return touch && Stack().HitTest(touch->position);
}

void UiSystem::UpdateLayout() {
    DropIdle(controllers);
    for (int pass = 0; pass < MostLayoutPasses; ++pass) {
        // Counting, unlike a search for the first change, applies every controller in each pass.
        const auto changes = std::ranges::count_if(controllers, [](LayoutController* each) { return each->Apply(); });
        if (changes == 0) {
            break;
        }
    }
}

void UiSystem::Add(Canvas& canvas) {
    Enlist(canvases, canvas);
}

void UiSystem::Add(LayoutController& controller) {
    Enlist(controllers, controller);
}

void UiSystem::FollowScreen() {
    DropIdle(canvases);
    // The new size is stored as the old one is compared, so each change is handled once. The
    // canvases fit before listeners hear of it.
    if (std::exchange(fittedScreen, ScreenRect()) != ScreenRect()) {
        for (Canvas* canvas : canvases) {
            canvas->Fit();
        }
        screenResized.Invoke();
    }
}

void UiSystem::RoutePointer() {
    const auto& touch = Runtime::Host().input.CurrentTouch();
    // A resting finger is not routed, which also saves building a stack for it.
    if (touch && touch->phase != Platform::TouchPhase::Stationary) {
        router.Route(*touch, Stack());
    }
}

void UiSystem::Draw() {
    mesh.Clear();
    Stack().Paint(mesh, Runtime::Get<GlyphAtlas>());
    if (mesh.runs.empty()) {
        return;
    }
    // Made at the first frame that has something to draw, and kept from then on.
    if (!renderer) {
        renderer = std::make_unique<UiMeshRenderer>();
    }
    renderer->Draw(mesh, ScreenRect().Size());
}

}  // namespace Cordial
