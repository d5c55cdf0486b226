#pragma once

#include "engine/math/Color.h"
#include "engine/math/Random.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

/// Random choices. The names with "Random" draw from the engine's stream; all others from this library's own generator.
namespace Cordial::QuarryUtilities::RandomUtil {

using Generator = std::shared_ptr<Cordial::Random>;

enum class Normalization { Uniform, StandardNormal, PowerLaw };

/// How draws lean: evenly, around the middle, or toward the top. `t` says how strongly.
struct Bias {
    Normalization n = Normalization::Uniform;
    float t = 0;
};

const Generator& SharedGenerator();
void SetSeed(int seed);
void SetTwister(Generator generator);

/// The probability is a percentage.
bool GetRandomBool(int probability);
bool GetTwisterBool(int probability);

/// The bounds come in either order, and the larger is drawn only when they are equal.
int Range(int minValue, int maxValue);
float Range(float minValue, float maxValue, Bias bias);

/// -1 when every weight is 0.
int GetRandomIndexWithWeight(std::span<const int> weightArray);
int GetTwisterIndexWithWeight(std::span<const int> weightArray);

/// Throws for an empty list.
template <class List>
typename List::value_type GetRandomValue(const List& values) {
    return values.at(Cordial::Random::Shared().Range(0, static_cast<int>(values.size())));
}

template <class List>
typename List::value_type GetTwisterValue(const List& values) {
    return values.at(Range(0, static_cast<int>(values.size())));
}

float Value(Bias bias = {});
float Possion(float lambda);
float Exponential(float lambda);
float Gamma(float order);

// Squares and cubes reach from -1 to 1; circles and spheres have the radius 1.
Vec2 PointInASquare(Bias bias = {});
/// On the rim.
Vec2 PointInACircle(Bias bias = {});
Vec2 PointInADisk(Bias bias = {});
Vec3 PointInACube(Bias bias = {});
Vec3 PointOnACube(Bias bias = {});
Vec3 PointOnASphere(Bias bias = {});
Vec3 PointInASphere(Bias bias = {});
/// On the sphere, within so many degrees of +z.
Vec3 PointOnCone(float spotAngle, Bias bias = {});
Vec3 PointOnRing(float innerAngle, float outerAngle, Bias bias = {});
/// A fully saturated colour.
Color Rainbow(Bias bias = {});
/// Throws `size` dice that have `type` sides each.
std::vector<int> RollDice(int size, int type);

/// Deals its values in random order, each once, and then begins again.
template <class T>
class ShuffleBag {
public:
    explicit ShuffleBag(std::vector<T> values) : values(std::move(values)) {}

    explicit ShuffleBag(const std::map<T, int>& counts) {
        for (const auto& [value, count] : counts) {
            values.insert(values.end(), std::max(count, 0), value);
        }
    }

    T Next() {
        left = left > 0 ? left : static_cast<int>(values.size());
        T& drawn = values.at(Range(0, left));
        std::swap(drawn, values[--left]);
        return values[left];
    }

private:
    std::vector<T> values;
    int left = 0;
};

}  // namespace Cordial::QuarryUtilities::RandomUtil
