#pragma once

#include "engine/math/Math.h"

#include <string>
#include <vector>

// Questions about the screen. Areas are pixels from the bottom left.

namespace Cordial::RoverAvizuv::ScreenUtility {

// Where each family begins among the sizes.
inline constexpr int NotchedIphone = 1000;
inline constexpr int Ipad = 2000;

inline constexpr float TabletInchSize = 7.4f;

enum class ScreenFormat { Portrait, Square, Landscape };

enum class Size {
    Undefined = -1,
    iPhone_X_XS_11Pro_12mini_13mini = NotchedIphone,
    iPhone_XR_11,
    iPhone_XSMax_11ProMax,
    iPhone_12_12Pro_13_13Pro_14,
    iPhone_12ProMax_13ProMax_14Plus,
    iPhone_14ProMax,
    iPad_Pro110 = Ipad,
    iPad_Pro129
};

/// A known screen.
struct Model {
    Size size = Size::Undefined;
    float Inch = 0;
    std::string Name;
    glm::ivec2 Resolution{};  ///< Upright.
    Rect PortraitSafeAreaResolution;
    Rect LandscapeSafeAreaResolution;

    bool IsUndefined() const { return size == Size::Undefined; }
    bool IsNotchedIphone() const { return size >= Size(NotchedIphone) && size < Size(Ipad); }
    std::string GetRepresentativeName() const { return Name.substr(0, Name.find(" / ")); }
};

ScreenFormat GetScreenFormat();
bool IsPortrait();
bool IsLandscape();
bool IsSquare();

Rect GetScreenArea();
/// `simulates` is a request to an editor; the running game always answers with the device's own area.
Rect GetSafeArea(bool simulates = false);
/// The largest part of the safe area that is centred on the screen.
Rect GetSafestArea(bool simulates = false);

/// The first is the undefined one.
const std::vector<Model>& Models();
/// The model with this screen's resolution, either way up, else the undefined one.
const Model& GetModels();
const Model& GetModel(Size size);
std::vector<Model> GetNotchedIosModels();
bool IsNotchedIphoneModel();
bool IsHigherIPhoneXResolution();

float GetDisplayInchSize();
bool IsTablet(float threshold = TabletInchSize);

}  // namespace Cordial::RoverAvizuv::ScreenUtility
