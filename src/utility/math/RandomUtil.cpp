#include "utility/math/RandomUtil.h"

#include "engine/scene/Runtime.h"

#include <numeric>

namespace Cordial::QuarryUtilities::RandomUtil {
namespace {

constexpr int Certain = 100;

struct Twister {
    Generator sharedGenerator = std::make_shared<Random>("twister");
};

int IndexWithWeight(std::span<const int> weights, Random& source) {
    int rest = 1 + source.Range(0, Saturate<int>(std::reduce(weights.begin(), weights.end(), std::int64_t{0})));
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (weights[index] >= rest) {
            return index;
        }
        rest = Saturate<int>(std::int64_t{rest} - weights[index]);
    }
    return -1;
}

float Signed(Bias bias) {
    return 2 * Value(bias) - 1;
}

}  // namespace

const Generator& SharedGenerator() {
    Generator& sharedGenerator = Runtime::Get<Twister>().sharedGenerator;
    if (!sharedGenerator) {
        sharedGenerator = Twister().sharedGenerator;
    }
    return sharedGenerator;
}

void SetSeed(int seed) {
    SetTwister(std::make_shared<Random>());
    SharedGenerator()->Generator().seed(seed);
}

void SetTwister(Generator generator) {
    Runtime::Get<Twister>().sharedGenerator = std::move(generator);
}

bool GetRandomBool(int probability) {
    return Random::Shared().Range(0, Certain) < probability;
}

bool GetTwisterBool(int probability) {
    return Range(0, Certain) < probability;
}

int Range(int minValue, int maxValue) {
    return SharedGenerator()->Range(std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Range(float minValue, float maxValue, Bias bias) {
    return Lerp(std::min(minValue, maxValue), std::max(minValue, maxValue), Value(bias));
}

int GetRandomIndexWithWeight(std::span<const int> weightArray) {
    return IndexWithWeight(weightArray, Random::Shared());
}

int GetTwisterIndexWithWeight(std::span<const int> weightArray) {
    return IndexWithWeight(weightArray, *SharedGenerator());
}

float Value(Bias bias) {
    Random& source = *SharedGenerator();
    switch (bias.n) {
    case Normalization::StandardNormal:
        return Clamp01(std::normal_distribution(0.5f, 0.5f / std::max(bias.t, 1.0f))(source.Generator()));
    case Normalization::PowerLaw: return std::pow(source.Value(), 1 / (std::max(bias.t, 0.0f) + 1));
    default: return source.Value();
    }
}

float Possion(float lambda) {
    return lambda > 0 ? static_cast<float>(std::poisson_distribution(lambda)(SharedGenerator()->Generator())) : 0;
}

float Exponential(float lambda) {
    return lambda > 0 ? std::exponential_distribution(lambda)(SharedGenerator()->Generator()) : 0;
}

float Gamma(float order) {
    return order > 0 ? std::gamma_distribution(order)(SharedGenerator()->Generator()) : 0;
}

Vec2 PointInASquare(Bias bias) {
    return {Signed(bias), Signed(bias)};
}

Vec2 PointInACircle(Bias bias) {
    const float angle = 2 * Pi * Value(bias);
    return {std::cos(angle), std::sin(angle)};
}

Vec2 PointInADisk(Bias bias) {
    const Vec2 direction = PointInACircle();
    return direction * std::sqrt(Value(bias));
}

Vec3 PointInACube(Bias bias) {
    return {Signed(bias), Signed(bias), Signed(bias)};
}

Vec3 PointOnACube(Bias bias) {
    Vec3 point = PointInACube(bias);
    const int face = Range(0, 6);
    point[face / 2] = face % 2 == 0 ? -1.0f : 1.0f;
    return point;
}

Vec3 PointOnASphere(Bias bias) {
    return PointOnCone(180, bias);
}

Vec3 PointInASphere(Bias bias) {
    const Vec3 direction = PointOnASphere();
    return direction * std::cbrt(Value(bias));
}

Vec3 PointOnCone(float spotAngle, Bias bias) {
    return PointOnRing(0, spotAngle, bias);
}

Vec3 PointOnRing(float innerAngle, float outerAngle, Bias bias) {
    const float z = Range(std::cos(glm::radians(innerAngle)), std::cos(glm::radians(outerAngle)), bias);
    return {PointInACircle() * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

Color Rainbow(Bias bias) {
    const float sixths = 6 * Value(bias);
    const auto channel = [sixths](float shift) { return Clamp01(std::abs(Repeat(sixths + shift, 6) - 3) - 1); };
    return {channel(0), channel(4), channel(2)};
}

std::vector<int> RollDice(int size, int type) {
    std::vector<int> dice(std::max(size, 0));
    std::ranges::generate(dice, [type] { return 1 + SharedGenerator()->Range(0, type); });
    return dice;
}

}  // namespace Cordial::QuarryUtilities::RandomUtil
