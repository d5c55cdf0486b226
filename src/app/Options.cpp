/*
 * Turns the command line into Options by binding each option to a field, so that one that is not
 * given leaves its default in place. Values that need a reader of their own, the size and the
 * callers' extra options, go through Add. ParseOptions handles the parser's errors in one place,
 * and answers with nullopt to go on or with a status to stop.
 */
#include "app/Options.h"

#include "platform/Log.h"
#include "platform/Strings.h"

#include <CLI/CLI.hpp>

namespace Cordial {
namespace {

constexpr int UsageStatus = 2;

void ReadSize(std::string_view text, Options& options) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        throw std::invalid_argument("expected a size such as 540x960");
    }
    // "540x960" splits into "540" and "960". With a second cross, as in "1x2x3", ParseInt is given
    // "2x3" and throws.
    options.width = ParseInt(text.substr(0, cross));
    options.height = ParseInt(text.substr(cross + 1));
    if (std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > LongestScreenSide) {
        throw std::invalid_argument(fmt::format("a side is 1 to {} pixels long", LongestScreenSide));
    }
}

void Add(CLI::App& parser, const ExtraOption& option) {
    // Captures the option by copy, because the parser calls this after Add has returned, when the
    // temporary made for --size is gone.
    const auto read = [option](const std::string& value) {
        try {
            option.read(value);
        } catch (const std::invalid_argument& error) {
            // The parser's own kind of error, so that ParseOptions reports a bad value like any
            // other mistake on the command line.
            throw CLI::ValidationError(option.name, error.what());
        }
    };
    parser.add_option_function<std::string>(option.name, read, option.help);
}

}  // namespace

int ParseInt(std::string_view text) {
    const auto value = Strings::Parse<int>(text);
    if (!value) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    }
    return *value;
}

std::optional<int> ParseOptions(int argc, char** argv, const std::string& purpose, Options& options,
                                const std::vector<ExtraOption>& extras) {
    CLI::App parser(purpose);
    parser.add_option("--data-dir", options.dataFolder, "Where the game saves");
    parser.add_option("--assets", options.assetFolder, "The assets folder")->check(CLI::ExistingDirectory);
    parser.add_option("--remote-config", options.remoteConfig,
                      "A flat JSON object that the configuration service serves");
    parser.add_option("--locale", options.locale, "Such as ja-JP");
    parser.add_option("--scene", options.scene, "The scene to begin with");
    Add(parser,
        {"--size", "The screen in pixels, such as 540x960", [&](const auto& text) { ReadSize(text, options); }});
    for (const ExtraOption& extra : extras) {
        Add(parser, extra);
    }
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for a request such as --help. It derives from ParseError, so it has
        // to be caught first.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return UsageStatus;
    }
}

}  // namespace Cordial
