#pragma once

#include "engine/scene/Event.h"
#include "framework/core/SingletonMonoBehaviour.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace Cordial::RoverAvizuv {

using ResumeUnityEvent = Event<TimeSpan>;
using ChangeOrientaionUnityEvent = Event<Platform::DeviceOrientation>;

/// Turns pausing, resuming, quitting and turning the device into events, and hosts the services' routines.
class ApplicationStatusDetector : public SingletonMonoBehaviour<ApplicationStatusDetector> {
public:
    Event<> OnSuspend;
    ResumeUnityEvent OnResume;  ///< With the time spent suspended.
    Event<> onQuit;             ///< In lower case, because OnQuit is the component's hook.
    ChangeOrientaionUnityEvent OnChangeOrientation;

    static bool IsOrientationRotatable();
    static bool HasNetworkConnection();

    RoutineHandle DetectOrientationChange();
    /// Either callback may be empty.
    RoutineHandle LoadWebText(std::string url, Action<const std::string&> onLoaded, Action<const std::string&> onError);

    void OnPause(bool paused) override;
    void OnQuit() override;

protected:
    void AwakeValidly() override;

private:
    Routine PollOrientation();

    DateTime suspendedDateTime;
    bool isSuspended = false;
};

}  // namespace Cordial::RoverAvizuv
