/*
 * Gives engine tests a runtime on a virtual clock and a temporary folder, and records the log so
 * that untaken errors fail the test.
 */
#include "support/EngineTest.h"

namespace Cordial {

// The tap holds this object's address and fills both lists, so it is declared after them and is
// destroyed first.
LogRecord::LogRecord()
    : tap([this](Log::Level level, std::string_view line) {
          lines.emplace_back(line);
          if (level == Log::Level::Error) {
              errors.emplace_back(line);
          }
      }) {
    Log::SetPrintedLevel(Log::Level::Warning);
}

LogRecord::~LogRecord() {
    EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged.";
}

bool LogRecord::Contains(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> LogRecord::TakeErrors() {
    // Leaves the list empty for the destructor's check. The lines stay in the full record, where
    // Contains still finds them.
    return std::exchange(errors, {});
}

EngineTest::EngineTest()
    : clock(std::make_shared<Platform::VirtualClock>(std::chrono::local_days(std::chrono::year(2030) / 1 / 1) +
                                                     std::chrono::hours(12))) {
    // The host must be complete before Restart builds the runtime from it.
    host.assetFolder = Platform::FindAssetFolder();
    host.dataFolder = dataFolder.Location();
    host.clock = clock;
    Restart();
}

void EngineTest::Restart() {
    // The old runtime is destroyed before the new one is built.
    runtime.emplace(host);
}

void EngineTest::Tick(int count) {
    for (int i = 0; i < count; ++i) {
        runtime->Tick();
    }
}

void EngineTest::RunFor(float seconds) {
    // Rounds to the nearest tick, as a product like 2.9999 would otherwise lose one.
    Tick(static_cast<int>(std::lround(seconds * Time::TicksPerSecond)));
}

SceneObject& EngineTest::Build(std::string_view json, const Placement& placement) {
    return Instantiate(Template(Json::Parse(json)), placement);
}

}  // namespace Cordial

namespace glm {

void PrintTo(const vec2& vector, std::ostream* out) {
    *out << "(" << vector.x << ", " << vector.y << ")";
}

void PrintTo(const vec3& vector, std::ostream* out) {
    *out << "(" << vector.x << ", " << vector.y << ", " << vector.z << ")";
}

}  // namespace glm
