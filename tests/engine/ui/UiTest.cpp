/*
 * Builds small canvases from JSON, drives them with a simulated finger, typed keys and single
 * ticks, and checks what the interface then reports: rectangles, events heard, reachable buttons,
 * readable texts and painted pixels. The UI cases share one fixture that holds the current canvas
 * and the finger; each stroke of the finger runs ticks itself, so its events have been delivered
 * when the call returns. Layout, scrolling and resizing settle in ticks that a test must run
 * before it looks. The text cases need no canvas: they lay strings out directly and read lines,
 * colours and sizes off the placed glyphs.
 */
#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Typeface.h"
#include "engine/ui/text/Utf8.h"
#include "platform/Window.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace Cordial {
namespace {

using testing::ElementsAre;

/// Writes down every pointer event that reaches it.
class PointerLog : public Component, public PressHandler, public ClickHandler, public HoverHandler {
public:
    // Each word ends in a space, so the expected strings end in one too, and their order is the
    // order of delivery.
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }

    // Handing the text over also empties it, so each expectation covers just the events since the
    // previous call.
    std::string Take() { return std::exchange(heard, {}); }

private:
    std::string heard;
};

/// Does something to the interface as a finger goes down on its object.
class PressHook : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override { onDown(); }

    // Must be set before a finger goes down, since an empty std::function throws when called. A
    // case that wants nothing to happen assigns an empty lambda.
    std::function<void()> onDown;
};

/// On the default screen of 540 x 960 a canvas unit is half a pixel.
class UiTest : public EngineTest {
protected:
    // Half of 540 x 960 in pixels, with y counted upwards. A rectangle given a size but no
    // position is centred here, which is why most taps aim at it.
    static constexpr Vec2 Middle{270, 480};

    // Takes the canvas's children as comma-separated JSON objects. They are passed as an argument
    // and not as part of the format string, so their braces need no doubling. A second call lets
    // go of the first canvas without destroying it.
    void Show(std::string_view children) {
        canvas = Build(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
    }

    // Paths start below the canvas, so they leave out the canvas itself: "Plain/Bar/Fill" begins
    // with a child of it.
    SceneObject& At(std::string_view path) { return *Ref(canvas->Find(path)); }
    template <class T>
    T& At(std::string_view path) {
        return *Ref(At(path).GetComponent<T>());
    }

    // Expects corners in screen pixels, while the JSON gives canvas units. A size of 100 therefore
    // spans 50 here on the default screen.
    void ExpectAt(std::string_view path, Vec2 min, Vec2 max) {
        const Rect rect = At<RectTransform>(path).WorldRect();
        EXPECT_THAT(rect.min, IsNear(min, 0.01f)) << path;
        EXPECT_THAT(rect.max, IsNear(max, 0.01f)) << path;
    }

    // Strokes through steps + 1 points, the first being the start itself. From y 480 to 630 in 10
    // steps the finger moves 15 pixels at a time; with the default single step it jumps straight
    // to the end.
    void Swipe(Vec2 from, Vec2 to, int steps = 1) {
        std::vector<Vec2> points{from};
        for (int step = 1; step <= steps; ++step) {
            points.push_back(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        }
        finger.Stroke(points);
    }
    void Tap(Vec2 point) { finger.Tap(point); }

    // Names the buttons in the order the stack reports them. One that can be reached but not used
    // is still listed, marked " (off)", so a test can tell disabled from covered.
    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const ReachableButton& button : UiSystem::Current().Stack().ReachableButtons()) {
            names.push_back(button.name + (button.isEnabled ? "" : " (off)"));
        }
        return names;
    }

    /// The pixels that the interface would fill, weighted by their opacity.
    static float PaintedArea() {
        // Paints into a mesh of its own, so the area can be measured without a window or a
        // rendered frame.
        UiMesh mesh;
        UiSystem::Current().Stack().Paint(mesh, Runtime::Get<GlyphAtlas>());
        float area = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& c = mesh.vertices[mesh.indices[i + 2]];
            // The determinant of two edges is twice the triangle's signed area. It is halved and
            // made positive, so the winding does not matter, then scaled by the mean opacity of
            // the corners: alphas of 0, 255 and 255 count two thirds of the triangle.
            const float doubled = glm::determinant(glm::mat2(b.position - a.position, c.position - a.position));
            area += std::abs(doubled) / 2 * static_cast<float>(a.color.a + b.color.a + c.color.a) / (3 * 255);
        }
        return area;
    }

    Ref<SceneObject> canvas;
    // The finger calls back into the fixture to tick between its points, which lets a test tap and
    // check the result on the next line.
    Finger finger{host.input, [this] { Tick(); }};
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsWhenTheScreenChangesEvenWhileInactive) {
    Show(
        R"({"name": "Corner", "active": false, "RectTransform": {"anchor": "top-right", "position": [-20, -40], "size": 100}},
            {"name": "Plain", "children": [
                {"name": "Bar", "RectTransform": {"anchor": "stretch-bottom", "size": [0, 200], "margin": [20, 9, 60, 9]},
                 "children": [{"name": "Fill", "Image": {}}]}]})");
    // The corner hangs from the top right: 540 - 20 / 2 = 530 and 960 - 40 / 2 = 940, less 50
    // pixels of size. The bar keeps side margins of 20 and 60 units, so it runs from 10 to 540 -
    // 30 = 510. The 9s change nothing, since the bar does not stretch vertically.
    ExpectAt("Corner", {480, 890}, {530, 940});
    ExpectAt("Plain/Bar/Fill", {10, 0}, {510, 100});

    // A wider screen leaves the scale at one half, because the height still limits it. Only the
    // right-hand edges move.
    host.screen.width = 720;
    Tick();
    ExpectAt("Corner", {660, 890}, {710, 940});
    ExpectAt("Plain/Bar/Fill", {10, 0}, {690, 100});

    // Now the width limits the scale, which drops to a quarter pixel per unit: the corner's 100
    // units become 25 pixels and its offsets 5 and 10.
    host.screen.width = 270;
    Tick();
    ExpectAt("Corner", {240, 925}, {265, 950});
}

TEST_F(UiTest, MovingTheObjectMovesTheAnchoredPositionAndACopyKeepsIt) {
    Show(R"({"name": "Item", "RectTransform": {"anchor": "bottom-left", "position": [7, 7], "size": 100}},
            {"name": "Box", "RectTransform": {"size": 400}})");
    auto& item = At<RectTransform>("Item");
    // Positions set on the object are pixels, anchored ones are units from the anchor, so (50,
    // 100) reads back as (100, 200).
    item.Owner().SetPosition({50, 100, 0});
    EXPECT_THAT(item.AnchoredPosition(), IsNear(Vec2(100, 200), 0.01f));

    // The copy keeps the anchored (100, 200) and not the place on screen. The box's lower left
    // corner is at (170, 380), so the copy starts at (170 + 50, 380 + 100).
    Clone(item, {&At("Box")});
    ExpectAt("Box/Item", {220, 480}, {270, 530});

    // Changing the parent does the opposite of copying: the item stays where it is on screen and
    // its anchored position is worked out anew, (50 - 170, 100 - 380) doubled.
    item.Owner().SetParent(&At("Box"));
    EXPECT_THAT(item.WorldRect().min, IsNear(Vec2(50, 100), 0.01f));
    EXPECT_THAT(item.AnchoredPosition(), IsNear(Vec2(-240, -560), 0.01f));

    EXPECT_THROW(Build(R"({"RectTransform": {"anchor": "upper-left"}})"), AssetError);
}

TEST_F(UiTest, TheFrontmostGraphicTakesTheWholeTouch) {
    // Front has no graphic of its own. Its child image is what the finger hits, and the events
    // climb to the handler on the parent.
    Show(R"({"name": "Stage", "Graphic": {}},
            {"name": "Front", "RectTransform": {"size": 200}, "CanvasGroup": {}, "children": [{"Image": {}}]})");
    auto& stage = At("Stage").AddComponent<PointerLog>();
    auto& front = At("Front").AddComponent<PointerLog>();

    Tap(Middle);
    EXPECT_EQ(front.Take(), "enter down up click exit ");
    EXPECT_EQ(stage.Take(), "");

    // The stage hears the finger arrive and leave but no press, because the press belongs to the
    // object it began on. That object hears the release even though the finger is elsewhere, and
    // gets no click.
    Swipe(Middle, {10, 10});
    EXPECT_EQ(front.Take(), "enter down exit up ");
    EXPECT_EQ(stage.Take(), "enter exit ");

    // Press and cancel are both queued before a tick runs. The press must still be delivered
    // first, and a cancelled touch ends in an up without a click.
    host.input.Press(Middle);
    host.input.Cancel();
    Tick(2);
    EXPECT_EQ(front.Take(), "enter down up exit ");

    host.input.Press(Middle);
    Tick();
    // An object hidden in mid-press still hears its exit and up; otherwise a handler would stay
    // stuck in its pressed state.
    At("Front").SetActive(false);
    host.input.Release();
    Tick();
    EXPECT_EQ(front.Take(), "enter down exit up ");
    // Drops what the stage heard meanwhile, so that the next expectation starts from nothing.
    stage.Take();

    At("Front").SetActive(true);
    At<CanvasGroup>("Front").blocksRaycasts = false;
    Tap(Middle);
    EXPECT_EQ(stage.Take(), "enter down up click exit ");
}

TEST_F(UiTest, AButtonClicksOnlyWhileInteractableAndMayDestroyItself) {
    Show(
        R"({"name": "Group", "CanvasGroup": {}, "children": [{"name": "Go", "extends": "Templates/UI/GreenButton"}]})");
    auto& button = At<Button>("Group/Go");
    int clicks = 0;
    button.onClick.AddListener([&] {
        ++clicks;
        // Destroys the button from within its own click event, so the event has to survive losing
        // its owner while it is being raised. The reference to the button is dead from then on and
        // must not be used again.
        button.Owner().DestroyNow();
    });
    // Either flag alone turns the button off, its own or that of the group above it. Both are
    // restored before the real tap.
    for (bool* flag : {&button.interactable, &At<CanvasGroup>("Group").interactable}) {
        *flag = false;
        Tap(Middle);
        EXPECT_THAT(Buttons(), ElementsAre("Go (off)"));
        *flag = true;
    }
    EXPECT_EQ(clicks, 0);
    Tap(Middle);
    // Falls on the empty place where the button was, so the count stays at 1.
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AButtonThatMovesFromUnderAStillFingerIsClickedAndOneThatTheFingerLeavesIsNot) {
    Show(R"({"name": "Go", "extends": "Templates/UI/GreenButton"},
            {"name": "Cover", "extends": "Templates/UI/Card", "active": false})");
    auto& button = At<Button>("Go");
    // The hook sits on the button's own object, so the interface changes in the middle of
    // delivering the press, before the finger is held or lifted.
    auto& hook = At("Go").AddComponent<PressHook>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    const Vec3 rest = At("Go").Position();
    const auto moveAway = [&] { At("Go").SetPosition(rest + Vec3(0, 300, 0)); };
    const struct {
        std::string_view what;
        std::function<void()> onDown;
        Vec2 lift;  ///< Where the finger is held and lifted.
        bool clicks;
    } cases[] = {
        {"moved from under the finger", moveAway, Middle, true},
        {"moved and switched off", [&] { moveAway(), button.interactable = false; }, Middle, false},
        {"moved and hidden", [&] { moveAway(), At("Go").SetActive(false); }, Middle, false},
        {"covered by a window", [&] { At("Cover").SetActive(true); }, Middle, false},
        {"left by the finger", [] {}, Middle + Vec2(0, 200), false},
        {"left by a finger that stays near", moveAway, Middle + Vec2(0, 4), true},
    };
    // Each case is held for a short, a middling and a long press, since a change made during the
    // press may take effect only some ticks later.
    for (const auto& test : cases) {
        for (const int ticks : {1, 4, 15}) {
            SCOPED_TRACE(fmt::format("{}, held {} ticks", test.what, ticks));
            hook.onDown = test.onDown;
            clicks = 0;
            if (test.lift == Middle) {
                finger.Hold(Middle, ticks);
            } else {
                // The first point is the middle and all later ones are the lift point, so the
                // finger leaves in a single step and then rests there for the remaining ticks.
                std::vector<Vec2> stroke(ticks + 1, test.lift);
                stroke.front() = Middle;
                finger.Stroke(stroke);
            }
            EXPECT_EQ(clicks, test.clicks ? 1 : 0);
            // Undoes whatever the case changed, since all cases and durations share one canvas.
            At("Go").SetActive(true);
            At("Go").SetPosition(rest);
            At("Cover").SetActive(false);
            button.interactable = true;
        }
    }
}

TEST_F(UiTest, QueriesLeaveOutWhatIsCoveredClippedOrFaded) {
    // Behind and the dimmed text share a place under the backdrop: the text can still be read
    // through it, but the button cannot be touched. The card hides what lies under it altogether.
    // Inside the card, Peeking sticks out of the mask only in part, while Clipped lies wholly
    // outside.
    Show(R"({"name": "Lifted", "extends": "Templates/UI/IconButton", "Canvas": {"sortOrder": 1}},
            {"name": "Behind", "extends": "Templates/UI/IconButton", "RectTransform": {"position": [0, 800]}},
            {"Text": {"text": "under the card"}},
            {"RectTransform": {"position": [0, 800]}, "Text": {"text": "<color=#FF0000>dimmed</color>"}},
            {"extends": "Templates/UI/Backdrop"},
            {"extends": "Templates/UI/Card", "RectMask": {}, "children": [
                {"name": "Peeking", "extends": "Templates/UI/IconButton", "RectTransform": {"position": [0, -540]}},
                {"name": "Clipped", "extends": "Templates/UI/TextButton", "RectTransform": {"position": [0, -700]},
                 "children": [{"name": "Label", "Text": {"text": "clipped"}}]},
                {"CanvasGroup": {"alpha": 0}, "Text": {"text": "faded"}},
                {"Canvas": {"enabled": false}, "children": [{"name": "Off", "Image": {}, "Button": {}}]}]})");
    // Lifted comes first in the JSON but last here, because its canvas has the higher sort order
    // and lies in front.
    EXPECT_THAT(Buttons(), ElementsAre("Peeking", "Lifted"));
    EXPECT_THAT(UiSystem::Current().Stack().ReadableTexts(), ElementsAre("dimmed"));
}

TEST_F(UiTest, AButtonsLabelsAreTheTextsBelowItWithTheLinesTheyTake) {
    Show(R"({"name": "Go", "extends": "Templates/UI/GreenButton", "RectTransform": {"position": [0, 300]},
             "children": [{"name": "Face", "children": [{"name": "Label", "Text": {"text": "<color=#FF0000>go</color> on"}}]}]},
            {"name": "Wordy", "extends": "Templates/UI/TextButton",
             "children": [{"name": "Label", "Text": {"text": "far too many words here", "wrap": true}}]},
            {"name": "Linked", "RectTransform": {"position": [0, -300], "size": [400, 200]}, "Button": {},
             "Text": {"text": "a text that is its own button", "raycastTarget": true}})");
    std::vector<std::string> labels;
    for (const ReachableButton& button : UiSystem::Current().Stack().ReachableButtons()) {
        for (const ButtonLabel& label : button.labels) {
            labels.push_back(fmt::format("{}: {} in {}", button.name, label.text, label.lineCount));
        }
    }
    // Tags are stripped, a label may sit several levels down, and the wrapped one reports its two
    // lines. Linked adds nothing: a text on the button's own object is not among its labels.
    EXPECT_THAT(labels, ElementsAre("Go: go on in 1", "Wordy: far too many words here in 2"));
}

TEST_F(UiTest, NestedLayoutsSettleInOneTickAndLeaveAnimatedChildrenAlone) {
    Show(R"({"name": "Card", "RectTransform": {"anchor": "top", "size": [440, 0]}, "SizeFitter": {"height": true},
             "ColumnLayout": {"padding": 20, "spacing": 10, "stretch": true}, "children": [
                {"name": "Words", "Text": {"text": "one\ntwo", "fontSize": 40}, "SizeFitter": {"height": true}},
                {"active": false, "RectTransform": {"size": 500}},
                {"name": "Grid", "GridLayout": {"cellSize": 180, "spacing": 40}, "SizeFitter": {"height": true},
                 "RectTransform": {}, "children": [{"Image": {}}, {"name": "B", "Image": {}}, {"name": "C", "Image": {}}]}]})");
    Tick();
    // The height adds up from the inside: padding 20, words 100, spacing 10, grid 400 and padding
    // 20 make 550 units, or 275 pixels below 960. The inactive child takes neither room nor
    // spacing.
    ExpectAt("Card", {160, 685}, {380, 960});
    ExpectAt("Card/Words", {170, 900}, {370, 950});
    // The grid is 440 - 2 * 20 = 400 units wide, which holds exactly two cells of 180 with 40
    // between them. So B ends the first row and C starts the second.
    ExpectAt("Card/Grid/B", {280, 805}, {370, 895});
    ExpectAt("Card/Grid/C", {170, 695}, {260, 785});

    // Moving a child does not by itself make the layout run again, so an animation can carry a
    // cell away without being pulled back on the next tick.
    At("Card/Grid/C").SetPosition({45, 45, 0});
    Tick();
    ExpectAt("Card/Grid/C", {0, 0}, {90, 90});
}

TEST_F(UiTest, AChildSwitchedOffAndOnAgainIsPlacedAgainWhereverItWasMovedMeanwhile) {
    Show(R"({"name": "Row", "RectTransform": {"size": [600, 100]}, "RowLayout": {"spacing": 20}, "children": [
                {"name": "A", "RectTransform": {"size": 100}}, {"name": "B", "RectTransform": {"size": 100}}]})");
    Tick();
    // The two children and their gap take 50 + 10 + 50 = 110 pixels, centred on 270, so they run
    // from 215 to 325.
    ExpectAt("Row/A", {215, 455}, {265, 505});
    ExpectAt("Row/B", {275, 455}, {325, 505});

    // As a pool hands its copies out again within one tick, each reset to the middle.
    for (const std::string_view name : {"Row/A", "Row/B"}) {
        At(name).SetActive(false);
    }
    for (const std::string_view name : {"Row/A", "Row/B"}) {
        At(name).SetActive(true);
        // The reset comes after the child is switched on, so the layout has to place it later than
        // this, in the coming tick. If it did not, both would stay on top of each other in the
        // middle.
        At(name).SetLocalPosition({0, 0, 0});
    }
    Tick();
    ExpectAt("Row/A", {215, 455}, {265, 505});
    ExpectAt("Row/B", {275, 455}, {325, 505});
}

TEST_F(UiTest, DraggingAScrollViewCancelsTheClickCoastsAndSpringsBack) {
    Show(R"({"name": "View", "RectTransform": {"size": 800}, "ScrollView": {"content": "List"}, "children": [
                {"name": "List", "RectTransform": {"anchor": "stretch-top", "size": [0, 4800]}, "Image": {}}]})");
    auto& view = At<ScrollView>("View");
    auto& list = At("View/List").AddComponent<PointerLog>();
    // A drift of three pixels each way still counts as a tap, and the list does not move.
    Swipe(Middle, Middle + Vec2(3, 3));
    EXPECT_EQ(list.Take(), "enter down up click exit ");
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);

    // Once the finger drags, the list hears its up without a click, or scrolling would press
    // whatever lies under the finger.
    Swipe(Middle, Middle + Vec2(30, 150), 10);
    EXPECT_EQ(list.Take(), "enter down up exit ");
    const float released = view.content->AnchoredPosition().y;
    // 150 pixels are 300 units. The tolerance leaves room for the little that is lost before the
    // drag takes hold.
    EXPECT_NEAR(released, 300, 40);
    // The list coasts on by at least as far again, stays at x 0 despite the sideways drift, and
    // comes to a full stop.
    RunFor(5);
    EXPECT_GT(view.content->AnchoredPosition().y, released + 300);
    EXPECT_EQ(view.content->AnchoredPosition().x, 0);
    EXPECT_EQ(view.velocity, Vec2(0));

    view.SetNormalizedPosition({0, 0});
    // The content is 4800 units tall in a view of 800, so 4000 is the furthest it scrolls.
    // Normalized y runs from 1 at the top to 0 at the bottom.
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().y, 4000);
    Swipe(Middle, Middle + Vec2(0, 150), 10);
    // Dragging past the end is allowed while the finger is down and shows as a value below 0;
    // after the release the list springs back to 4000.
    EXPECT_LT(view.NormalizedPosition().y, 0);
    RunFor(2);
    EXPECT_NEAR(view.content->AnchoredPosition().y, 4000, 0.01f);
}

TEST_F(UiTest, AFieldTakesKeysOnlyWhileFocused) {
    Show(R"({"name": "Field", "extends": "Templates/UI/TextField", "TextField": {"characterLimit": 3}})");
    const auto type = [&](std::string_view keys) {
        host.input.Type(keys);
        Tick();
        return At<TextField>("Field").Value();
    };
    EXPECT_EQ(type("x"), "");
    Tap(Middle);
    // Backspace on the empty field does nothing, the second one removes the whole three-byte
    // character, and the 3 is dropped because the field is full. The limit counts characters:
    // "1é2" is four bytes long.
    EXPECT_EQ(type("\b1秒\bé23"), "1é2");
    Tap({5, 5});
    EXPECT_EQ(type("\b"), "1é2");
}

TEST_F(UiTest, ADropdownUnfoldsOverEverythingAndPicks) {
    Show(R"({"name": "Drop", "extends": "Templates/UI/Dropdown", "Dropdown": {"options": ["A", "B"]}},
            {"name": "Below", "extends": "Templates/UI/GreenButton", "RectTransform": {"position": [0, -260]}})");
    Tap(Middle);
    // The popup is itself a button that covers the screen, so neither Drop nor Below can be
    // reached while it is open.
    EXPECT_THAT(Buttons(), ElementsAre("Popup", "A", "B"));
    Tap(At<RectTransform>("Drop/Popup/List/B").WorldRect().Center());
    EXPECT_EQ(At<Text>("Drop/Label").text, "B");

    Tap(Middle);
    // A tap beside the list closes the popup and keeps the earlier choice.
    Tap({5, 5});
    EXPECT_EQ(At<Dropdown>("Drop").Caption(), "B");
    EXPECT_THAT(Buttons(), ElementsAre("Drop", "Below"));
}

TEST_F(UiTest, ImagesPaintTheAreaThatTheirShapeAndFillAskFor) {
    // Areas are in pixels: 800 units make a square of 400, and a radius of 999 is cut down to half
    // the side, 200. A thickness of 200 units leaves a hole of radius 100, a quarter of the disc,
    // hence 0.75. The star counts as its whole square, because transparent texels are not weighed,
    // only vertex colours.
    constexpr float Square = 400 * 400;
    constexpr float Disc = Pi * 200 * 200;
    const std::pair<std::string_view, float> cases[] = {
        {R"("color": "#FFFFFF00")", 0},
        {R"("radius": 999)", Disc},
        {R"("radius": 999, "thickness": 200)", Disc * 0.75f},
        {R"("fill": "FromTop", "fillAmount": 0.25)", Square * 0.25f},
        {R"("fill": "FromLeft", "fillAmount": 0)", 0},
        {R"("radius": 999, "fill": "Clockwise", "fillAmount": 0.8)", Disc * 0.8f},
        {R"("sprite": "Sprites/UI/Star", "fill": "CounterClockwise", "fillAmount": 0.125)", Square * 0.125f},
    };
    for (const auto& [fields, area] : cases) {
        Show(fmt::format(R"({{"RectTransform": {{"size": 800}}, "Image": {{{}}}}})", fields));
        // Two percent allows for circles built from straight edges. Where nothing should be
        // painted the tolerance is zero too.
        EXPECT_NEAR(PaintedArea(), area, area * 0.02f) << fields;
        // The next canvas would otherwise be measured together with this one, as the whole stack
        // is painted.
        canvas->DestroyNow();
    }
}

TEST_F(UiTest, EveryWidgetBuildsAndEveryIconLoads) {
    Show("");
    for (const std::string& name : Assets::List("Templates/UI")) {
        EXPECT_NO_THROW(Instantiate(*Assets::Load<Template>(name), {canvas})) << name;
    }
    for (const std::string& name : Assets::List("Sprites/UI")) {
        EXPECT_NO_THROW(Assets::Load<Sprite>(name)->TextureAt()) << name;
    }
    // Runs all the widgets together once, so a failure in their first tick shows as well as one in
    // building them.
    Tick();
}

TEST_F(UiTest, MasksFillsAndTextsReachTheFrame) {
    const Platform::Window window{Platform::Window::Kind::Offscreen, "Test", host.screen, host.input};
    Build(R"({"position": [0, 0, -10], "Camera": {}})");
    Build(R"({"position": [0, 3, 0], "WorldText": {"text": "I", "fontSize": 300, "color": "#0000FF"}})");
    Show(R"({"RectTransform": {"position": [-300, 0], "size": 400}, "Image": {"sprite": "Sprites/UI/Play"},
             "Mask": {"showGraphic": false}, "children": [{"Image": {"color": "#FF0000"}}]},
            {"RectTransform": {"position": [300, 0], "size": 400}, "Image": {"radius": 999}, "Mask": {},
             "children": [{"Image": {"color": "#FF0000", "fill": "Clockwise", "fillAmount": 0.25}}]},
            {"RectTransform": {"position": [0, -600], "size": 400}, "RectMask": {"padding": [0, 0, 0, 200]},
             "children": [{"Text": {"text": "I", "fontSize": 400, "color": "#00FF00"}}]})");
    runtime->Tick(true);
    const std::shared_ptr<Texture> frame = Runtime::Get<FrameRenderer>().ReadFrame();
    // The corner is left empty by the scene, so its pixel stands for the background whatever
    // colour that is.
    const Pixel behind = frame->At(0, 0);
    const Pixel red{255, 0, 0, 255};
    // The first mask is not drawn, so its corner shows the background. The second is, so it stays
    // white outside the red quarter that runs clockwise from the top. The rectangular mask loses
    // the lowest 200 units, 100 pixels, so the green letter shows at 210 but not at 150. The last
    // two probes hit and miss the stroke of the letter in the world.
    const std::pair<glm::ivec2, Pixel> probes[] = {
        {{120, 480}, red},
        {{200, 560}, behind},
        {{450, 510}, red},
        {{390, 510}, {255, 255, 255, 255}},
        {{510, 570}, behind},
        {{270, 210}, {0, 255, 0, 255}},
        {{270, 150}, behind},
        {{292, 210}, behind},
        {{270, 730}, {0, 0, 255, 255}},
        {{298, 730}, behind},
    };
    for (const auto& [point, color] : probes) {
        // Probes count y upwards as the interface does, but rows of the frame count downwards: y
        // 210 is row 960 - 1 - 210 = 749.
        EXPECT_EQ(frame->At(point.x, frame->Height() - 1 - point.y), color) << point.x << ", " << point.y;
    }
    // The window is a local and would be destroyed before the fixture's runtime, so the runtime is
    // released while its window still exists.
    runtime.reset();
}

class TextTest : public EngineTest {
protected:
    static TextLayout Lay(std::string_view text, Vec2 room, bool shrinks = false) {
        return TextLayout::Of(text, *Font::Default(), {.size = 100, .shrinkToFit = shrinks}, {{}, room});
    }

    /// The visible characters, with a bar between lines.
    static std::string Lines(std::string_view text, float width) {
        std::string lines;
        // The range binds to a data member, which keeps the temporary layout alive through the
        // loop; a getter returning a reference would not, before C++23.
        for (int line = 0; const PlacedGlyph& glyph : Lay(text, {width, 1000}).glyphs) {
            // Adds one bar per line passed, so the empty line in "a\n\nb" gives two. Glyphs must
            // come in line order, since a negative difference would turn into a huge count.
            lines.append(glyph.line - std::exchange(line, glyph.line), '|');
            // Offsets index the source text with its tags, so one whole character is cut from
            // there, however many bytes it has.
            std::size_t end = glyph.offset;
            Utf8::Next(text, end);
            lines += text.substr(glyph.offset, end - glyph.offset);
        }
        return lines;
    }
};

TEST_F(TextTest, LinesBreakBetweenWordsAndIdeographs) {
    // Spaces place no glyph and so are missing from the results. A word too long for a line is
    // split, and even a width of 0 takes one character per line. Five characters of "レース開始！" would
    // fit in 540, but "！" may not start a line, so "始" goes down with it. An unfinished tag and a
    // broken byte are kept as plain text.
    const std::tuple<std::string_view, float, std::string_view> cases[] = {
        {"", 100, ""},
        {"one two one", 450, "onetwo|one"},
        {"a\n\nb", 1000, "a||b"},
        {"mmmmm", 220, "mm|mm|m"},
        {"ab", 0, "a|b"},
        {"下一关卡随机", 430, "下一关卡|随机"},
        {"レース開始！", 540, "レース開|始！"},
        {"a 이용약관", 380, "a이용|약관"},
        {"a<color=#FF0000>b</color><c", 1000, "ab<c"},
        {"a\xE4", 1000, "a\xE4"},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(Lines(text, width), lines);
    }
}

TEST_F(TextTest, TagsColourTheirGlyphsAndNest) {
    std::vector<std::optional<Color>> colors;
    for (const PlacedGlyph& glyph : Lay("<color=#FF0000>a<color=#000000>b</color>c</color>d", Vec2(999)).glyphs) {
        colors.push_back(glyph.color);
    }
    // A closing tag returns to the colour around it, so c is red again. Outside all tags a glyph
    // has no colour of its own.
    EXPECT_THAT(colors, ElementsAre(Colors::Red, Colors::Black, Colors::Red, std::nullopt));
}

TEST_F(TextTest, ShrinkingKeepsWordsWholeAndInsideAndCentred) {
    // At size 100 the word is wider than 300 and would be split; with shrinking it gets smaller
    // until it fits on one line.
    const TextLayout layout = Lay("Wonderful", {300, 1000}, true);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_THAT(layout.extent.x, testing::AllOf(testing::Gt(280), testing::Le(300.1f)));
    // Equal margins on both sides make the two edges add up to the width: 5 and 295 give 300.
    EXPECT_NEAR(layout.glyphs.front().box.min.x + layout.glyphs.back().box.max.x, 300, 0.01f);
    EXPECT_EQ(Lay("fits", {300, 100}, true).size, 100);
}

TEST_F(TextTest, EveryFontHasInkForEveryScript) {
    for (const std::string& name : Assets::List("Fonts")) {
        // The view leaves out the literal's terminating zero, which looping over the array itself
        // would visit as a character.
        for (const char32_t character : std::u32string_view(U"Aß€Я关続レ한！")) {
            const Glyph& glyph = Assets::Load<Font>(name)->GlyphOf(character);
            // Index 0 is the glyph a font draws for a character it lacks, so rendering it would
            // prove nothing. The check after it looks for at least one clearly inked pixel.
            ASSERT_NE(glyph.index, 0U) << name << " " << static_cast<int>(character);
            EXPECT_THAT(glyph.face->Render(glyph.index).pixels, testing::Contains(testing::Gt(128)));
        }
    }
}

}  // namespace
}  // namespace Cordial
