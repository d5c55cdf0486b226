#pragma once

#include "engine/scene/Time.h"
#include "utility/core/Singleton.h"

namespace Cordial::Zarodiva {

/// Refuses a tap that comes too soon after the last one that it let through.
class TapMashBlocker : public QuarryUtilities::Singleton<TapMashBlocker> {
public:
    static constexpr float Interval = 0.5f;

    bool IsMash() {
        if (Time::RealNow() - LastTapTime < Interval) {
            return true;
        }
        LastTapTime = Time::RealNow();
        return false;
    }

private:
    double LastTapTime = 0;
};

}  // namespace Cordial::Zarodiva
