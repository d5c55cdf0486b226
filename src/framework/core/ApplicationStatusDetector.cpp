/*
 * Turns the engine's pause and quit hooks and a polled screen orientation into events for others
 * to subscribe to. It also hosts routines, among them the web text download, which waits frame by
 * frame for its response.
 */
#include "framework/core/ApplicationStatusDetector.h"

#include "platform/Host.h"
#include "platform/services/HttpClient.h"

namespace Cordial::RoverAvizuv {
namespace {

using Platform::DeviceOrientation;

constexpr float OrientationPollSeconds = 0.1f;

// Lying flat or unknown says nothing about how the screen is turned.
bool IsUpright(DeviceOrientation orientation) {
    return orientation != DeviceOrientation::Unknown && orientation != DeviceOrientation::FaceUp &&
           orientation != DeviceOrientation::FaceDown;
}

// The arguments are taken by value, because the routine outlives the call that started it.
Routine Download(std::string url, Action<const std::string&> onLoaded, Action<const std::string&> onError) {
    Log::Info("ApplicationStatusDetector.LoadWebText: {}", url);
    const auto request = Runtime::Host().Service<Platform::HttpClient>().Get(url);
    std::optional<Platform::HttpResponse> response;
    while (!response) {
        co_await NextFrame();
        response = request->Poll();
    }
    // An error decides which callback runs, so at most one does; an empty one is skipped.
    if (response->error.empty() && onLoaded) {
        onLoaded(response->body);
    } else if (!response->error.empty() && onError) {
        onError(response->error);
    }
}

}  // namespace

REGISTER_COMPONENT(ApplicationStatusDetector);

bool ApplicationStatusDetector::IsOrientationRotatable() {
    return Runtime::Host().screen.allowedOrientations > 1;
}

bool ApplicationStatusDetector::HasNetworkConnection() {
    return Runtime::Host().device.isNetworkReachable;
}

// Each call starts a poll of its own, and AwakeValidly already starts one on a rotatable device,
// so a second would announce each turn twice.
RoutineHandle ApplicationStatusDetector::DetectOrientationChange() {
    return StartRoutine(PollOrientation());
}

RoutineHandle ApplicationStatusDetector::LoadWebText(std::string url, Action<const std::string&> onLoaded,
                                                     Action<const std::string&> onError) {
    return StartRoutine(Download(std::move(url), std::move(onLoaded), std::move(onError)));
}

void ApplicationStatusDetector::OnPause(bool paused) {
    // A repeated report of the same state is ignored, so suspendedDateTime is set before a resume
    // reads it.
    if (std::exchange(isSuspended, paused) == paused) {
        return;
    }
    const DateTime now = Runtime::Host().clock->Now();
    if (paused) {
        suspendedDateTime = now;
        OnSuspend.Invoke();
    } else {
        OnResume.Invoke(now - suspendedDateTime);
    }
}

void ApplicationStatusDetector::OnQuit() {
    onQuit.Invoke();
}

void ApplicationStatusDetector::AwakeValidly() {
    DontDestroyOnLoad();
    if (IsOrientationRotatable()) {
        DetectOrientationChange();
    }
}

Routine ApplicationStatusDetector::PollOrientation() {
    DeviceOrientation previous = Runtime::Host().screen.orientation;
    while (true) {
        co_await Seconds(OrientationPollSeconds);
        const DeviceOrientation current = Runtime::Host().screen.orientation;
        // For a device that began lying flat, the first upright reading is the starting point and no turn.
        if (IsUpright(current) && current != previous && IsUpright(std::exchange(previous, current))) {
            OnChangeOrientation.Invoke(current);
        }
    }
}

}  // namespace Cordial::RoverAvizuv
