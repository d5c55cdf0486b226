/*
 * Draws repeatable numbers from a generator seeded by the host's seed and the stream's name, and
 * shapes them into ranges, directions and points. Every draw moves that generator on, so the order
 * of calls decides the results.
 */
#include "engine/math/Random.h"

#include "engine/scene/Runtime.h"
#include "platform/Host.h"

namespace Cordial {

Random::Random(std::string_view stream) {
    std::uint32_t seed = Runtime::Host().seed;
    for (const unsigned char letter : stream) {
        seed = seed * 31 + letter;
    }
    generator.seed(seed);
}

Random& Random::Shared() {
    return Runtime::Get<Random>();
}

float Random::Value() {
    // 24 bits are all that a float holds; more could round up to 1.
    return static_cast<float>(generator() >> 8U) * 0x1p-24f;
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int Random::Range(int min, int maxExclusive) {
    return min < maxExclusive ? std::uniform_int_distribution(min, maxExclusive - 1)(generator) : min;
}

Vec3 Random::OnUnitSphere() {
    // Slices of equal height on a sphere have equal area, so an even y does not crowd the poles.
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius. Without the root, points would gather at the
    // centre; with it, half lie beyond 0.79.
    return direction * std::cbrt(Value());
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // Area grows with the square of the radius, hence a square root here.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace Cordial
