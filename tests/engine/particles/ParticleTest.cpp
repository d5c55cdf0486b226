/*
 * Builds emitters from JSON, runs them for set times and compares particle counts, bounds and
 * colours with what rate, lifetime and speed predict.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace Cordial {
namespace {

class ParticleTest : public EngineTest {
protected:
    static ParticleSystem& Emitter(std::string_view json) { return *Build(json).GetComponent<ParticleSystem>(); }
};

TEST_F(ParticleTest, ARunBurstsEmitsAtItsRateAndDiesOutWithItsChildren) {
    ParticleSystem& system = Emitter(R"({"ParticleSystem": {"burst": 5, "rate": 10, "duration": 0.55, "lifetime": 2},
        "children": [{"name": "Mist", "ParticleSystem": {"loop": true, "rate": 600, "maxParticles": 20}}]})");
    const ParticleSystem& mist = *system.Owner().Child(0).GetComponent<ParticleSystem>();
    Tick(5);
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    RunFor(1.5f);
    // The burst gives 5 and 0.55 seconds at 10 a second give 5 more. None has reached its lifetime
    // of 2 seconds yet.
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_FALSE(system.IsEmitting());
    // At 600 a second the child would pass its limit within a few ticks, so the limit alone sets
    // this count.
    EXPECT_EQ(mist.ParticleCount(), 20);
    system.Stop();
    Tick();
    EXPECT_TRUE(mist.IsPlaying());
    // This passes 2.55 seconds, when the last particle emitted at 0.55 has died.
    RunFor(1.1f);
    EXPECT_FALSE(system.IsPlaying() || mist.IsPlaying());
    EXPECT_TRUE(system.WorldBounds().IsEmpty());
}

// The emitter changes its colour and place after emitting, so the test sees what a particle took
// with it at birth. Half a second at speed 4 lifts it by 2, and only a local particle follows the
// object to x = 10.
TEST_F(ParticleTest, ParticlesKeepTheirColourAndStayBehindUnlessTheyAreLocal) {
    for (const bool isWorld : {true, false}) {
        ParticleSystem& system = Emitter(fmt::format(
            R"({{"ParticleSystem": {{"shape": "Cone", "angle": 0, "speed": 4, "useWorldSpace": {}}}}})", isWorld));
        system.startColors = {Colors::Red};
        system.Emit(1);
        system.startColors = {Colors::White};
        system.Owner().SetPosition({10, 0, 0});
        Tick(30);
        EXPECT_THAT(system.WorldBounds().Center(), IsNear(Vec3(isWorld ? 0 : 10, 2, 0), 1e-3f));
        std::vector<FlatVertex> quads;
        system.AppendQuads(quads, Axis::Right, Axis::Up);
        ASSERT_EQ(quads.size(), 4U);
        EXPECT_EQ(quads[0].color, Colors::Red);
    }
}

TEST_F(ParticleTest, APrewarmedLoopIsFullAtOnceAndEmptiesWhenItsObjectGoesOff) {
    ParticleSystem& system = Emitter(
        R"({"ParticleSystem": {"playOnAwake": true, "loop": true, "prewarm": true, "rate": 20, "lifetime": 2}})");
    Tick();
    // In a steady state, births at 20 a second balance deaths after 2 seconds at 40 particles.
    EXPECT_NEAR(system.ParticleCount(), 40, 2);
    system.Owner().SetActive(false);
    Tick();
    EXPECT_FALSE(system.IsPlaying());
}

}  // namespace
}  // namespace Cordial
