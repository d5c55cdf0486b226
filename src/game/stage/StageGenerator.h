#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "game/stage/StageColors.h"

#include <optional>

namespace Cordial {

class BackgroundReplicaSkin;
class Material;
class PhoneSkin;
class StageData;
class StageDataPack;
class Template;

/// Chooses the stage for the level and builds it: in place, or further ahead with a pan of the camera.
class StageGenerator : public Component {
public:
    /// One order of the stages, which the remote configuration asks for by its ID.
    class StagePattern : public DataAsset {
    public:
        void Describe(Fields& fields) override;
        void Check() const override;

        std::string ID = "Default";
        std::vector<AssetRef<StageDataPack>> Packs;
    };

    /// The game manager's.
    static Ref<StageGenerator> Instance();

    void Describe(Fields& fields) override;
    /// Throws an AssetError for a puzzle piece that lacks the part which spins.
    void OnBuilt() override;

    void Init(const Action<StageData&>& onStart);
    /// An unknown ID gives the first pattern. Throws an AssetError when the StageTable does not fit the pattern.
    void ApplyStagePattern();

    int StageDataCount() const;
    /// After the last stage the levels go round again, without the stages of the first displayed level.
    int LevelToStageDataIndex(int level) const;
    static int GetStageDataIndexByStageTable(int index, std::string_view table);
    int GetDataIndex(int level) const;
    /// Null past the end.
    AssetRef<StageData> GetStageData(int stageIndex) const;
    std::string CurrentStageName() const;

    /// The current stage stands ahead, and the camera is on its way there.
    bool IsPanning() const { return pan.has_value(); }
    SceneObject& CurrentStageParent() const { return *currentStageParent; }
    /// On the stage that the last pan leaves, which stands while the camera pans away from it and until the end of the
    /// tick that ends the pan.
    bool IsLeftBehind(const SceneObject& object) const;

    AssetRef<Material> GetPhoneMaterial(int color) const { return phoneMaterials.at(color); }
    BackgroundReplicaSkin& BackgroundSkinInfo();
    void UpdateBackgroundSkin(const Template& skin);
    /// Repaints the floor in the new background skin, in the colour that the build chose.
    void UpdateGeneratedFloor();
    /// Every phone takes the skin that the store has as its current one.
    void UpdatePhoneSkin(const PhoneSkin* skin = nullptr);

    std::string CurrentStagePatternID = "Default";
    std::string StageTable;  ///< Comma-separated: the stage index to play in place of each stage index.
    AssetRef<StageData> CurrentStage;
    AssetRef<Template> PuzzlePrefab;
    bool GeneratedPuzzle = false;

private:
    /// The floor that a pan leaves behind, and where it takes the camera's rig.
    struct Pan {
        Ref<SceneObject> oldFloor;
        Vec3 destination{};
        RoutineHandle routine;
    };

    void UsePattern(const StagePattern& pattern);
    void MoveAhead();
    void InitStage();
    /// None for the bonus floor, which no background skin changes.
    std::optional<FloorColor> ChooseFloorColor() const;
    void PaintFloor();
    void FrameStage();
    Routine FrameStartedStage();
    Routine GotoNextStageAnimation();
    void FinishPan();

    std::vector<AssetRef<StagePattern>> stagePatterns;
    AssetRef<StageData> adStage;  ///< With isAd, it is played at every level.
    bool isAd = false;
    std::vector<AssetRef<Material>> phoneMaterials;  ///< In the order of PhoneColor.
    AssetRef<Material> bonusStageMat;
    Ref<SceneObject> floorParent;
    Ref<SceneObject> currentStageParent;
    float stageDistance = 50;

    std::vector<AssetRef<StageDataPack>> packs;
    Ref<BackgroundReplicaSkin> backgroundSkinInfo;
    std::optional<FloorColor> floorColor;  ///< The standing stage's, as its build chose it.
    std::optional<Pan> pan;
    /// The stage that the last pan leaves, until it is gone: a loss raised there in the pan's last tick is not the new
    /// stage's.
    Ref<SceneObject> leftBehind;
};

}  // namespace Cordial
