#pragma once

#include "engine/scene/Ref.h"
#include "platform/Files.h"

#include <optional>
#include <vector>

namespace Cordial {

/// The longest side of a screen, in pixels, that a run takes.
constexpr int LongestScreenSide = 8192;

/// How the game is put together for one run.
struct Options {
    Platform::Path dataFolder;
    Platform::Path assetFolder = Platform::FindAssetFolder();
    Platform::Path remoteConfig;  ///< Empty for the one among the assets.
    int width = 540;
    int height = 960;
    std::string locale = "en-US";
    std::string scene = "Main";
    std::uint32_t seed = 1;
};

/// An option that only one program has. `read` throws std::invalid_argument for a value that it cannot use.
struct ExtraOption {
    std::string name;
    std::string help;
    Action<const std::string&> read;
};

/// Reads the command line over the given defaults. Returns an exit status when the program should stop here, having
/// printed its help or what is wrong.
std::optional<int> ParseOptions(int argc, char** argv, const std::string& purpose, Options& options,
                                const std::vector<ExtraOption>& extras = {});

/// Throws std::invalid_argument unless the whole text is a whole number.
int ParseInt(std::string_view text);

}  // namespace Cordial
