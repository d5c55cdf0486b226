/*
 * Runs the game in a window until that closes or the runtime quits. Each round waits for the
 * pacer, polls the window, runs the ticks that are due and then shows one frame, however many
 * ticks there were. A standard exception that escapes is logged and becomes a failure status.
 */
#include "app/Application.h"
#include "engine/render/FrameRenderer.h"
#include "platform/Desktop.h"
#include "platform/FramePacer.h"
#include "platform/Log.h"
#include "platform/services/Speaker.h"
#include "platform/services/UrlOpener.h"

#include <random>

namespace Cordial {
namespace {

int Play(Options options) {
    if (options.dataFolder.empty()) {
        options.dataFolder = Platform::Desktop::DataFolder();
    }
    Application application(std::move(options));
    // The time zone and the two services are set before Launch, so that the first scene already
    // finds them.
    application.host.device.timeZone = Platform::Desktop::TimeZone();
    Platform::Window& window = application.OpenWindow(Platform::Window::Kind::OnScreen);
    application.host.Provide<Platform::Speaker>(Platform::Speaker::OpenDevice());
    application.host.Provide<Platform::UrlOpener>(Platform::UrlOpener::CreateSystem());
    application.Launch();

    Runtime& runtime = Runtime::Current();
    auto& renderer = Runtime::Get<FrameRenderer>();
    Platform::FramePacer pacer(Time::TicksPerSecond);
    while (!window.IsClosed() && !runtime.IsQuitting()) {
        const int ticks = pacer.WaitForTicks();
        window.Poll();
        // Told only of a change, not in every round.
        if (window.IsMinimised() != runtime.IsSuspended()) {
            runtime.SetSuspended(window.IsMinimised());
        }
        // Ticks that come due while suspended are dropped, not made up for later.
        if (!runtime.IsSuspended()) {
            for (int tick = 1; tick <= ticks; ++tick) {
                // True only for the last tick of the round: with three due, the calls get false,
                // false, true.
                runtime.Tick(tick == ticks);
            }
            renderer.Present();
            window.Present();
        }
    }
    return runtime.Failure() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace Cordial

int main(int argc, char** argv) {
    using namespace Cordial;
    try {
        // A new seed for each run, in place of the fixed default.
        Options options{.locale = Platform::Desktop::Locale(), .seed = std::random_device()()};
        const auto status = ParseOptions(argc, argv, "Cordial: plug everything in.", options);
        return status ? *status : Play(std::move(options));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
