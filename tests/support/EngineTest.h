#pragma once

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "support/Optional.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Cordial {

/// Collects the log while it lives, and fails the test for an error line that the test did not take.
class LogRecord {
public:
    LogRecord();
    ~LogRecord();

    bool Contains(std::string_view text) const;
    /// The error lines since the last call.
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    Log::Tap tap;
};

/// A runtime with an empty scene, the project's assets, a fresh data folder and a virtual clock.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Shuts the runtime down and starts another on the same saves, host and clock. Overridden assets are forgotten.
    void Restart();
    void Tick(int count = 1);
    void RunFor(float seconds);
    /// Instantiates a template that is written in the test.
    static SceneObject& Build(std::string_view json, const Placement& placement = {});

    LogRecord log;
    Platform::TemporaryFolder dataFolder;
    std::shared_ptr<Platform::VirtualClock> clock;  ///< Starts at noon on 1 January 2030.
    Platform::Host host;
    Later<Runtime> runtime;
};

/// For EXPECT_THAT on vectors.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace Cordial

namespace glm {

void PrintTo(const vec2& vector, std::ostream* out);
void PrintTo(const vec3& vector, std::ostream* out);

}  // namespace glm
