#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "game/stage/StageColors.h"
#include "utility/math/Direction.h"

namespace Cordial {

class NoBatteryObject;
class Plug;
class PlugSocket;
class StageObject;
class StageObjectCoin;

enum class TutorialType { None, First, Fan, RemovePlug };

/// One authored stage. It builds its objects, and knows them for as long as they are the last that it built.
class StageData : public DataAsset {
public:
    /// What is said of every powered object. Positions are local to the stage, and rotations are Euler angles.
    struct PoweredData {
        void Describe(Fields& fields);

        AssetRef<Template> noBatteryObject;
        PhoneColor color = PhoneColor::Blue;
        Vec3 ObjectPos{};
        Vec3 ObjectRot{};
        Vec3 PlugPos{};
        Vec3 PlugRot{};
        float RopeLength = 5;
    };

    struct ObjectData : PoweredData {
        void Describe(Fields& fields);

        AssetRef<Template> plug;
        QuarryUtilities::Direction direction = QuarryUtilities::Direction::Left;
        bool CanViewFromMouse = false;
    };

    struct HookUpObjectData : PoweredData {
        void Describe(Fields& fields);

        AssetRef<Template> hookUpObject;
    };

    struct SocketData {
        void Describe(Fields& fields);

        AssetRef<Template> Socket;  ///< Holds one socket or more.
        Vec3 Pos{};
        Vec3 Rot{};
    };

    struct OtherObjectData {
        void Describe(Fields& fields);

        AssetRef<Template> Obj;
        Vec3 Pos{};
        Vec3 Rot{};
    };

    /// A plug that starts in a socket.
    struct PlugData {
        void Describe(Fields& fields);

        int PlugIndex = 0;    ///< Into `objects`.
        int SocketIndex = 0;  ///< Into `sockets`.
    };

    void Describe(Fields& fields) override;
    void Check() const override;

    /// Builds the stage under the parent, whose present children go at the end of the tick.
    void Init(SceneObject& parent);
    bool IsClear() const;
    /// Ask once in every tick of play, but not while the camera is still on its way to the stage: each call counts
    /// toward the time for which a plug has been out of view.
    bool IsGameOver();
    /// True as soon as one plug is out of view.
    bool IsHideAllPlug() const;
    /// Gives a phone the current phone skin, and leaves anything else as it is.
    static void SetPhoneSkin(NoBatteryObject& obj);

    std::string memo;
    bool isAvailable = true;
    bool IsCoinStage = false;
    bool IsBonusStage = false;
    bool IsSkinTreasureBoxStage = false;
    bool IsRumbaFailureHitWall = false;
    bool IsRumbaFailuerEndMove = false;
    TutorialType tutorialType = TutorialType::None;
    std::vector<ObjectData> objectData;
    std::vector<SocketData> socketData;
    std::vector<HookUpObjectData> hookUpObjectData;
    std::vector<OtherObjectData> otherObjectData;
    std::vector<PlugData> plugData;
    float CameraDistanceZ = -30;
    FloorColor floorColor = FloorColor::Blue;
    std::vector<std::string> solution;  ///< Driver commands that clear it,
    std::vector<std::string> blunder;   ///< and that lose it. The game reads neither.

    Event<> OnStageCrated;
    std::vector<Ref<NoBatteryObject>> objects;  ///< Those with a plug, then those with a hook-up end.
    std::vector<Ref<PlugSocket>> sockets;
    std::vector<Ref<StageObject>> OtherObjects;
    std::vector<Ref<StageObjectCoin>> coins;
    std::vector<Ref<Plug>> PlugList;

private:
    NoBatteryObject& GeneratePowered(const PoweredData& data, SceneObject& parent);
    void GenerateWithPlug(const ObjectData& data, SceneObject& parent);
    void GenerateWithHookUp(const HookUpObjectData& data, SceneObject& parent);
    void Generate(SceneObject& parent);
    void Link();

    bool isGameOver = false;
    float gameOverTime = 0;  ///< Seconds for which a plug has been out of view without a break.
};

/// Stages in the order of play.
class StageDataPack : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    int Count() const { return static_cast<int>(Stages.size()); }

    std::vector<AssetRef<StageData>> Stages;
};

}  // namespace Cordial
