#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Cordial {

class Camera;
class Plug;
class Renderer;

/// The rig of the stage camera: its tilt, its distance, and a view that fits the stage between the interface's bars.
class CameraSettings : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// Also after every change of the screen's size, so that a window that is resized frames as one opened so.
    void Refresh();
    /// Measures the built stage from where the rig rests at it, for every framing until the next stage: a stage is
    /// framed by how it was built and by the window, whatever its attempt has done with it since. What is already to be
    /// destroyed, such as a lost attempt's things on a stage that is built again in place, is left out. `reach` lists
    /// where the finger must go on it: to each plug, and to where a held plug hovers over each socket. The `plugs` are
    /// followed wherever the player puts them, and each framing keeps them in the window too.
    void Measure(const SceneObject& stage, Vec3 rest, std::span<const Vec3> reach, std::vector<Ref<Plug>> plugs);
    SceneObject& GetCameraTf() const;
    /// Cables, particles and flat marks on the floor, such as a mouse's view, are not: they come and go or follow the
    /// plugs, and a loose cable may lie anywhere.
    static bool IsFramed(const Renderer& renderer);

    float distanceZ = 10;  ///< The camera's z within the rig.

private:
    struct View;

    float FittedFieldOfView() const;
    /// Widens the view and moves the camera along its own up until the stage clears the interface.
    void FrameStage();
    /// Of the top bar and the side buttons, which lowering the stage clears.
    bool IsClearOfInterface(const View& view) const;
    /// Of what the interface shows at the bottom: the race's gauge, while a race runs.
    static bool IsClearOfBottom(const View& view);
    /// Whether every place that the finger must reach lies inside the screen's column, off its edges, and every plug
    /// where it can be picked up: in the window, off its edges, and not under the top bar or a button that stands over
    /// the stage during play, wherever the player has put it.
    static bool IsInReach(const View& view);
    /// Whether the view clears the interface when the stage is midway between the bars or lower, but not so low that
    /// its things stand on the bottom bar, and the finger reaches all it must. If so, the view is left with the least
    /// shift that clears the top of the interface.
    bool Fit(View& view, float halfTan) const;
    /// Moves the camera's rest within the rig, and carries along whatever a shake has added to it meanwhile.
    void PlaceCamera(Vec3 rest);
    /// The shift that puts the line this share of the way up the stage, from its lowest thing to its top.
    static float ShiftPlacing(const View& view, float line, float share);

    float angleX = 0;
    float fieldOfView = 60;
    float minFOVCanvasX = 1100;  ///< The canvas width, in reference units, on which the field of view is used as it is.
    // What the interface covers at the top of the screen and along its edges, in units of the reference canvas.
    float clearTop = 310;        ///< The top bar and the level line.
    float clearBottom = 210;     ///< The skip button.
    Vec2 leftColumn{190, 700};   ///< The title's side buttons: the width and depth of their corner, from the top left.
    Vec2 rightColumn{200, 490};  ///< And from the top right.
    Vec2 raceGauge{780, 200};    ///< The race's gauge at the title's bottom middle, markers and all: width, height.
    Ref<Camera> camera;

    // Measured from where the rig stands at the stage; without them the view is not framed.
    std::vector<Bounds> stageParts;  ///< What the stage draws.
    /// Where its things stand. What they draw may run off the screen, as a strip's cable does, but these are kept
    /// above the bottom bar.
    std::vector<Vec3> stagePlaces;
    std::vector<Vec3> reachPlaces;
    std::vector<Ref<Plug>> followedPlugs;
    Vec3 stageRest{};  ///< Where the rig rests at the stage, in the world.
    /// Where the camera stands within the rig when nothing shakes it. The framing looks from here.
    std::optional<Vec3> cameraRest;
};

}  // namespace Cordial
