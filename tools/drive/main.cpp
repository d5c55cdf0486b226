/*
 * Plays the game from text: the command line fills the options, a Driver is built from them, and
 * each line of a script or of standard input is executed as one command whose answer is printed as
 * JSON. The exit status is success when no answer was a failure and the runtime reports none
 * either. An exception that reaches main is logged and gives the failure status.
 */
#include "drive/Driver.h"

#include <fstream>
#include <iostream>

namespace Cordial {
namespace {

DateTime ParseNow(const std::string& text) {
    const auto now = ParseDateTime(text, "yyyy-MM-ddTHH:mm:ss");
    if (!now) {
        throw std::invalid_argument("expected a time such as 2030-01-01T12:00:00");
    }
    return *now;
}

std::chrono::milliseconds ParseMilliseconds(const std::string& text) {
    const int milliseconds = ParseInt(text);
    if (milliseconds < 0) {
        throw std::invalid_argument("a delay is 0 ms or more");
    }
    return std::chrono::milliseconds(milliseconds);
}

/// True when every command succeeded.
bool Play(Driver& driver, std::istream& lines, bool stopsAtFailure) {
    bool isAllWell = true;
    // The stop test comes before getline, so after a failure in a script no further line is read.
    for (std::string line; (isAllWell || !stopsAtFailure) && std::getline(lines, line);) {
        // A null answer prints nothing and counts as neither success nor failure.
        if (const Json answer = driver.Execute(line); !answer.IsNull()) {
            // Flushed at once, so that a program feeding commands through a pipe can read this
            // answer before it sends the next.
            std::cout << answer.Dump() << '\n' << std::flush;
            isAllWell &= answer["ok"].AsBool();
        }
    }
    return isAllWell && !Runtime::Current().Failure();
}

int Drive(int argc, char** argv) {
    DriverOptions options;
    std::ifstream script;
    const auto openScript = [&](const std::string& file) {
        if (script.open(file); !script) {
            throw std::invalid_argument("cannot read " + file);
        }
    };
    // The handlers write into options and script by reference, so options may be moved from only
    // once ParseOptions has returned.
    const std::vector<ExtraOption> extras{
        {"script", "Commands, one a line; without it they come from standard input", openScript},
        {"--seed", "Seeds every random source", [&](const auto& text) { options.game.seed = ParseInt(text); }},
        {"--now", "The local clock at launch", [&](const auto& text) { options.now = ParseNow(text); }},
        {"--level", "The saved level at launch", [&](const auto& text) { options.level = ParseInt(text); }},
        {"--stage", "A file of Stages/ to play at every level", [&](const auto& text) { options.stage = text; }},
        {"--coins", "The saved coins at launch", [&](const auto& text) { options.coins = ParseInt(text); }},
        {"--sync-delay", "Milliseconds that every sync of the disk takes first, as on a slow disk",
         [&](const auto& text) { options.syncDelay = ParseMilliseconds(text); }},
    };
    constexpr auto Purpose =
        "Plays Cordial with a scripted finger. Commands, one a line: wait SECONDS; down X Y, move X Y, up; press "
        "NAME;\n"
        "drag PLUG SOCKET [via X Z ...]; drop PLUG X Z [X Z ...]; hold X Z SECONDS; until FIELD VALUE [SECONDS];\n"
        "advance; solve [PAUSE]; blunder [PAUSE]; fumble; suspend SECONDS; resize W H (the screen, in pixels, as a\n"
        "window's edge is dragged); shot FILE; profile SECONDS; frames COMMAND...; where NAME; state; usage.";
    if (const auto status = ParseOptions(argc, argv, Purpose, options.game, extras)) {
        return *status;
    }
    Driver driver(std::move(options));
    // An open file is the sign that a script was named. A script stops at its first failed
    // command; standard input plays on to its end, though one failure there still decides the exit
    // status.
    return Play(driver, script.is_open() ? script : std::cin, script.is_open()) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Cordial

int main(int argc, char** argv) {
    try {
        return Cordial::Drive(argc, argv);
    } catch (const std::exception& error) {
        Cordial::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
