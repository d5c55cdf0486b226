/*
 * Checks the utility layer's building blocks: singletons and assets, routines, easing curves,
 * pools, stored values, number texts, random draws and rendering helpers. The tests describe
 * objects as JSON, have Build turn them into scene objects and move time on with Tick or RunFor,
 * so a delayed effect shows up at a known tick. The expected values take a tick as a sixtieth of a
 * second. Routines need a component to live on, which Runner supplies, and they advance as the
 * test ticks.
 */
#include "support/EngineTest.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/core/MyPlayerPrefs.h"
#include "utility/core/MySettingsObject.h"
#include "utility/core/ObservableParameter.h"
#include "utility/easing/Easing.h"
#include "utility/math/EnumUtil.h"
#include "utility/math/Numbers.h"
#include "utility/math/TransformExtentions.h"
#include "utility/math/VectorUtil.h"
#include "utility/math/WeightedTable.h"
#include "utility/pools/RegularIntervalObjectGenerator.h"
#include "utility/rendering/IsRendered.h"
#include "utility/rendering/RendererColorChanger.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial::QuarryUtilities {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

class Keeper : public SingletonMonobehaviour<Keeper> {};
// Build attaches a component by its JSON key, so the type has to be registered under its name.
REGISTER_COMPONENT(Keeper);

struct Tuning : MySettingsObject<Tuning> {
    void Init() override { ++inits; }
    int inits = 0;
};

class UtilityCoreTest : public EngineTest {
protected:
    static Component& Runner() { return SceneObject::Create("Host").AddComponent<PoolMonoBehaviour>(); }
};

TEST_F(UtilityCoreTest, TheFirstTaggedSingletonServesAndASecondRemovesItself) {
    EXPECT_FALSE(Keeper::Instance());
    SceneObject& first = Build(R"({"tag": "GameController", "Keeper": {}})");
    SceneObject& second = Build(R"({"tag": "GameController", "Keeper": {}})");
    // The surplus component is gone after this tick, while its object stays and can still be asked
    // for it.
    Tick();
    EXPECT_EQ(&Keeper::Instance()->Owner(), &first);
    EXPECT_FALSE(second.GetComponent<Keeper>());
}

TEST_F(UtilityCoreTest, AnUntaggedSingletonTemplateIsCopiedOnce) {
    // The object carries no tag, so a lookup by tag alone would miss it. The object count of 1
    // shows that the second Instance call finds the first copy and adds no other.
    Assets::Override("SingletonMonobehaviour/Keeper.json", R"({"Keeper": {}})");
    EXPECT_TRUE(Keeper::Instance());
    Tick();
    EXPECT_TRUE(Keeper::Instance());
    EXPECT_EQ(Scene::Current().ObjectCount(), 1);
}

TEST_F(UtilityCoreTest, AMissingOrMistypedAssetLogsAndGivesNothing) {
    // With no asset yet the lookup gives null and logs. That failure is not remembered: once the
    // asset exists, the next call loads it, and Init has run once after two calls.
    EXPECT_FALSE(Tuning::Instance());
    Assets::Override("Settings/Tuning.json", "{}");
    Tuning::Instance();
    EXPECT_EQ(Tuning::Instance()->inits, 1);
    EXPECT_FALSE(MyAssetStore::Instance().GetAsset<Template>("Tuning", "Particles/"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("can't loaded Tuning because not found file in Settings/", HasSubstr("no Template")));
}

TEST_F(UtilityCoreTest, FloatLerpOvershootsThenEndsAtOneAndCompletes) {
    // At scale 15 a tick passes 0.25 s of game time. Over 0.9 s the callback gets 0.278, 0.556,
    // 0.833 and then 1.111, as the value is not clamped on the way. A closing 1 follows, then the
    // completion callbacks in the order they were added.
    Time::SetScale(15);
    Tick();
    std::vector<float> values;
    const auto note = [&](float t) { values.push_back(t); };
    Runner().StartRoutine(
        QBUtilities::FloatLerp(0.9f, note).OnCompleted([&] { note(-1); }).OnCompleted([&] { note(-2); }));
    Tick(10);
    EXPECT_THAT(values, testing::Pointwise(FloatNear(1e-4f),
                                           {0.25f / 0.9f, 0.5f / 0.9f, 0.75f / 0.9f, 1 / 0.9f, 1.0f, -1.0f, -2.0f}));

    // A duration of zero or less calls back once with 1 before FloatLerp returns: no Tick
    // separates the call from the check.
    for (const float duration : {0.0f, -1.0f}) {
        values.clear();
        MonobehaviourExtentsions::FloatLerp(Runner(), duration, note);
        EXPECT_THAT(values, ElementsAre(1));
    }
}

TEST_F(UtilityCoreTest, EachRoutineActsOnItsOwnTick) {
    using namespace MonobehaviourExtentsions;
    Component& mono = Runner();
    MyUnityEvent<int> event;
    std::vector<std::string> calls;
    const auto note = [&](const char* what) {
        return [&calls, what] {
            calls.push_back(fmt::format("{} {}", what, Time::Tick()));
            return false;
        };
    };
    // Game time stands still, so the delay on game time does not fire in these twelve ticks, while
    // the one on real time fires at tick 6, after 6/60 s.
    Time::SetScale(0);
    DelayFrame(mono, 0, note("now"));
    DelayFrame(mono, 2, note("frames"));
    While(mono, note("while"));
    DoWhile(mono, note("do"));
    Delay(mono, 0.1f, note("game time"));
    Delay(mono, 0.1f, note("real time"), false);
    WaitAction(mono, event, note("event"));
    // Joined routines run side by side, so the pair completes with the slower one at tick 5, not
    // at 3 + 5.
    const PalallelCoroutine both(MyCoroutine(QBUtilities::DelayFrame(3, [] {})));
    both.Join(MyCoroutine(QBUtilities::DelayFrame(5, [] {})));
    mono.StartRoutine(both.OnCompleted(note("both")));
    Tick(3);
    // Answered on the following tick, 4. WaitAction then has no listener left, so the second
    // Invoke goes unnoted.
    event.Invoke(1);
    event.Invoke(2);
    Tick(9);
    EXPECT_THAT(calls, ElementsAre("now 0", "while 0", "do 1", "frames 2", "event 4", "both 5", "real time 6"));
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(UtilityCoreTest, CurvesRunFromZeroToOne) {
    for (const Ease ease : EnumUtil::GetValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-6f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-6f) << EnumName(ease);
    }
    // OutBack passes 1 on its way: 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0877. OutQuad does not
    // clamp its input either: 1.2 * (2 - 1.2) = 0.96.
    EXPECT_NEAR(Easing::GetEase(0.5f, EaseType::OutBack), 1.0877f, 1e-4f);
    EXPECT_NEAR(Easing::OutQuad(1.2f), 0.96f, 1e-6f);
    EXPECT_NEAR(Easing::InOutCubic(0.25f), 0.0625f, 1e-6f);
    EXPECT_NEAR(Easing::OutBounce(0.5f), 0.765625f, 1e-6f);
    EXPECT_NEAR(Eased(Ease::OutSine, 1.0f / 3), 0.5f, 1e-6f);
    // A value outside the enum falls back to a straight line and gives the input itself.
    EXPECT_EQ(Easing::GetEase(0.3f, static_cast<EaseType>(99)), 0.3f);
}

TEST_F(UtilityCoreTest, APoolReusesTrimsAndForgetsDestroyedCopies) {
    auto& pool = *Build(R"({"ObjectPool": {}, "children": [{"active": false, "PoolMonoBehaviour": {}}]})")
                      .GetComponent<ObjectPool<>>();
    std::vector<Ref<PoolMonoBehaviour>> copies(6);
    std::ranges::generate(copies, [&] { return &pool.GetInstance(); });
    copies[0]->Owner().DestroyNow();
    EXPECT_EQ(pool.ActiveInstanceList().size(), 5);
    pool.ReturnAllInstance();
    // Five copies lie idle here. By 10.1 s the pool has destroyed two and kept three, and the next
    // request takes a kept one instead of making another.
    RunFor(10.1f);
    EXPECT_TRUE(!copies[5] && !copies[4] && copies[3] && copies[2] && copies[1]);
    EXPECT_EQ(&pool.GetInstance(), copies[3].Get());
    EXPECT_TRUE(copies[3]->Owner().IsActive());
}

TEST_F(UtilityCoreTest, AGeneratorLaysCopiesOutInARow) {
    using Generator = RegularIntervalObjectGenerator<PoolMonoBehaviour>;
    auto& row = Build(R"({"position": [1, 0, 0], "children": [{"PoolMonoBehaviour": {}}]})").AddComponent<Generator>();
    FromJson(Json::Parse(R"({"objectDistance": [0, 0, 2], "startGenerateNum": 2})"), row);
    Tick();
    row.GenerateAtFirst();
    // The front copy stands one step of 2 before the owner's z of 0 and the back copy one step
    // after it; x stays at the owner's 1.
    EXPECT_EQ(row.ActiveInstanceList().front()->Owner().Position(), Vec3(1, 0, -2));
    EXPECT_EQ(row.ActiveInstanceList().back()->Owner().Position(), Vec3(1, 0, 2));
}

TEST_F(UtilityCoreTest, ParametersKeepTheirStoredForms) {
    MyPlayerPrefs::SaveString("Bad", "12x");
    MyPlayerPrefs::SaveInt("Two", 2);
    // Text that is not wholly a number reads as 0, neither as its leading 12 nor as the default 7.
    // Likewise a stored 2 does not count as true, and the default does not step in.
    EXPECT_EQ(RegisterLongParameter("Bad", 7).GetValue(), 0);
    EXPECT_FALSE(RegisterBoolParameter("Two", true).GetValue());

    RegisterLongParameter big("Big", 7);
    std::vector<bool> wasWritten;
    big.OnValueChanged.AddListener([&](std::int64_t) { wasWritten.push_back(Preferences::Current().HasKey("Big")); });
    // Setting the value it already has raises no event. The next call raises it before writing, so
    // the listener finds no key yet.
    big.SetValue(7);
    big.SetValue(-5'000'000'000);
    EXPECT_THAT(wasWritten, ElementsAre(false));
    EXPECT_EQ(MyPlayerPrefs::LoadString("Big", ""), "-5000000000");

    ObservableParameter<int> observed(1);
    std::string heard;
    observed.Subscribe([&](int from, int to) { heard += fmt::format("{}{} ", from, to); });
    observed.SetValue(1);
    observed.SetValue(2);
    EXPECT_EQ(heard, "11 12 ");
}

TEST_F(UtilityCoreTest, TheBalanceSaturatesAndSurvivesARestart) {
    const auto launch = [this]() -> MyUserDataManager& {
        // The stored balance outlives Restart, but a reference from the launch before is not to be
        // used afterwards.
        Restart();
        return *Build(R"({"tag": "GameController", "MyUserDataManager": {}})").GetComponent<MyUserDataManager>();
    };
    MyUserDataManager& first = launch();
    EXPECT_FALSE(first.IsSecondOpenGame());
    first.EarnCoin(120);
    first.SpendCoin(50, false);

    MyUserDataManager& second = launch();
    EXPECT_TRUE(second.IsSecondOpenGame());
    EXPECT_EQ(second.CurrentCoinNum(), 70);
    // 70 + INT_MAX would overflow an int, so the balance is held at INT_MAX.
    second.EarnCoin(INT_MAX);
    EXPECT_EQ(second.CurrentCoinNum(), INT_MAX);
}

TEST_F(UtilityCoreTest, NumbersAndDirections) {
    // From 1000 up, three digits are kept and the rest is cut, not rounded: 12399 gives 12.3k. The
    // negative -5000 is not shortened.
    const std::pair<std::int64_t, const char*> texts[] = {{0, "0"},
                                                          {-5000, "-5000"},
                                                          {999, "999"},
                                                          {1000, "1.00k"},
                                                          {12399, "12.3k"},
                                                          {123456, "123k"},
                                                          {1234567, "1.23m"},
                                                          {999'999'999'999'999'999, "999q"},
                                                          {INT64_MAX, "infinite"}};
    for (const auto& [number, text] : texts) {
        EXPECT_EQ(QBUtilities::GetDigitText(number), text);
    }
    for (const auto [angle, clamped] : {std::pair(370.0f, 10.0f), {-30, 330}, {-360, 360}, {360, 0}}) {
        EXPECT_EQ(QBUtilities::ClampRotation(angle), clamped);
    }
    EXPECT_EQ(QBUtilities::LongPow(3, 4), 81);
    // The second angle is the height: y = 2 sin 30 = 1, which leaves 2 cos 30 = 1.732 on the
    // level. The first turns from z towards x, so 90 puts that length on x.
    EXPECT_THAT(VectorUtil::SphereCoordinate(90, 30, 2), IsNear(Vec3(std::sqrt(3.0f), 1, 0), 1e-5f));

    SceneObject& object = SceneObject::Create("Object");
    TransformExtentions::AddRotationY(object, 90);
    // Moves along the object's own forward axis, which is world x after the quarter turn.
    TransformExtentions::TranslateZ(object, 2);
    EXPECT_THAT(object.Position(), IsNear(Vec3(2, 0, 0), 1e-5f));
}

TEST_F(UtilityCoreTest, DrawsStayWithinTheirBounds) {
    std::set<int> ranged;
    // An entry is a flag, a weight and a value. The set flag takes out the first despite its
    // weight of 9, and the weight of 0 rules out the third, so the draw can give nothing but 2.
    WeightedTable<int> table({{true, 9, 1}, {false, 5, 2}, {false, 0, 3}});
    for (int i = 0; i < 200; ++i) {
        // Bounds given in falling order are swapped, and the upper one is left out, which gives 3,
        // 4 or 5.
        ranged.insert(RandomUtil::Range(6, 3));
        EXPECT_EQ(table.GetData(), 2);
        EXPECT_GE(RandomUtil::PointOnCone(60).z, 0.499f);
    }
    EXPECT_THAT(ranged, ElementsAre(3, 4, 5));
    EXPECT_EQ(WeightedTable<int>({{false, 0, 4}}).GetData(std::make_shared<Cordial::Random>()), 0);

    RandomUtil::ShuffleBag bag(std::map<int, int>{{1, 2}, {5, 1}});
    // The bag holds 1 twice and 5 once. Three draws empty it, so the sum is 7 in whatever order
    // they come.
    EXPECT_EQ(bag.Next() + bag.Next() + bag.Next(), 7);
}

TEST_F(UtilityCoreTest, AColourChangeSparesTheMaterialAndVisibilityLagsOneTick) {
    Build(R"({"tag": "MainCamera", "Camera": {}})");
    SceneObject& thing =
        Build(R"({"position": [0, 0, 5], "MeshRenderer": {"model": {"sphere": 1}, "material": "#0000FF"},
                                   "RendererColorChanger": {"rends": ["."]}, "IsRendered": {}})");
    const Renderer& renderer = *thing.GetComponent<Renderer>();
    auto& changer = *thing.GetComponent<RendererColorChanger>();
    changer.SetColor(Colors::Red);
    EXPECT_EQ(renderer.ShownColor(), Colors::Red);
    // Takes the default from the material again. Had SetColor written into the material, this
    // would give red instead of blue.
    changer.RegetDefaultColor();
    EXPECT_EQ(changer.CurrentColor, Color::Hex(0x0000FF));

    std::vector<bool> seen;
    // WasRendered tells of the tick before: false at first though the sphere is in view, true once
    // it has moved behind the camera, then false.
    for (const float z : {5.0f, -5.0f, -5.0f}) {
        thing.SetPosition({0, 0, z});
        Tick();
        seen.push_back(thing.GetComponent<IsRendered>()->WasRendered);
    }
    EXPECT_THAT(seen, ElementsAre(false, true, false));
}

}  // namespace
}  // namespace Cordial::QuarryUtilities
