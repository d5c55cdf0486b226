#pragma once

#include <cstdint>

/// The runtime's time. Every tick is equally long, however long it took to compute.
namespace Cordial::Time {

inline constexpr int TicksPerSecond = 60;
inline constexpr float TickSeconds = 1.0f / TicksPerSecond;

/// How many ticks have begun.
std::int64_t Tick();
/// The length of this tick in game time.
float Delta();
/// Seconds of game time since launch.
double Now();
/// Seconds since launch, whatever the scale.
double RealNow();

float Scale();
/// Holds from the next tick on; 0 pauses game time.
void SetScale(float scale);

}  // namespace Cordial::Time
