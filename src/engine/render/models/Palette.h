#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/models/ModelPart.h"

#include <map>

namespace Cordial {

/// The named colours that all models share, from "Settings/Palette".
class Palette : public Asset {
public:
    explicit Palette(const Json& json);

    /// The finish for "#RRGGBB", "#RRGGBBAA" or a name. Throws a FieldError for anything else.
    static Finish Resolve(const std::string& color);

private:
    std::map<std::string, Finish> finishes;
};

}  // namespace Cordial
