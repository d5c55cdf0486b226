/*
 * Checks an authored stage, builds it into live objects and judges from them whether play is won
 * or lost. Init clears what the last build left, Generate fills the lists, and Link joins plugs to
 * sockets by index and starts both. The indices in plugData follow the order in which Generate
 * appends, so that order is part of the data format. IsClear and IsGameOver read the lists of the
 * latest build, and IsGameOver also keeps time between calls.
 */
#include "game/stage/StageData.h"

#include "engine/assets/Fields.h"
#include "engine/scene/ObjectDefinition.h"
#include "game/gimmicks/air/Dryer.h"
#include "game/skins/PhoneSkin.h"
#include "game/skins/SkinDataManager.h"
#include "game/stage/HookUpObject.h"
#include "game/stage/MyRope.h"
#include "game/stage/NoBatteryPhone.h"
#include "game/stage/Plug.h"
#include "game/stage/PlugSocket.h"
#include "game/stage/StageObjectCoin.h"

namespace Cordial {

namespace {

constexpr float OutOfViewSeconds = 0.5f;

template <class T>
int CountOn(const ObjectDefinition& object) {
    // Creates a throwaway component from each definition and casts it, so derived types count too:
    // a NoBatteryPhone counts as a NoBatteryObject. Children are not looked at.
    return static_cast<int>(std::ranges::count_if(object.components, [](const ComponentDefinition& component) {
        const std::unique_ptr<Component> sample = component.type->create();
        return dynamic_cast<T*>(sample.get()) != nullptr;
    }));
}

// Counts the whole tree, as Generate gathers sockets from children too: one on the root and one on
// each of two children make 3.
int CountSockets(const ObjectDefinition& object) {
    int count = CountOn<PlugSocket>(object);
    for (const ObjectDefinition& child : object.children) {
        count += CountSockets(child);
    }
    return count;
}

/// Throws unless, in every record of a list, the template's root carries a T.
template <class T, class Record, class Field>
void CheckTemplates(std::string_view list, const std::vector<Record>& records, Field field) {
    for (size_t i = 0; i < records.size(); ++i) {
        // The field is a pointer to member, so a list of derived records can be checked through a
        // field of PoweredData.
        if (CountOn<T>((records[i].*field)->Root()) == 0) {
            throw FieldError(fmt::format("{}: {}: expected a template with a {} on its root", list, i, TypeName<T>()));
        }
    }
}

void CheckIndex(size_t record, std::string_view field, int index, int count) {
    // With a count of 3, indices 0 to 2 pass and 3 throws. With a count of 0 every index throws.
    if (index < 0 || index >= count) {
        throw FieldError(
            fmt::format("plugData: {}: {}: {} is out of range, as the stage has {}", record, field, index, count));
    }
}

/// For a rotation that is meant in the world.
Placement PlacedIn(SceneObject& parent, Vec3 position, Vec3 worldAngles) {
    // World rotation is the parent's times the local one, so the parent's is cancelled first; the
    // conjugate is the inverse for a unit quaternion. Under a parent turned 90 degrees about y, a
    // world angle of 0 becomes a local one of -90. The position stays local.
    return {&parent, position, glm::conjugate(parent.Rotation()) * Euler(worldAngles)};
}

}  // namespace

void StageData::PoweredData::Describe(Fields& fields) {
    fields.Require("NoBatteryObject", noBatteryObject).Add("Color", color);
    fields.Add("ObjectPos", ObjectPos).Add("ObjectRot", ObjectRot);
    fields.Add("PlugPos", PlugPos).Add("PlugRot", PlugRot).Add("RopeLength", RopeLength);
}

void StageData::ObjectData::Describe(Fields& fields) {
    // Describe is not virtual in these records and hides the base's, so the shared fields are read
    // only through this call.
    PoweredData::Describe(fields);
    fields.Require("Plug", plug).Add("Direction", direction).Add("CanViewFromMouse", CanViewFromMouse);
}

void StageData::HookUpObjectData::Describe(Fields& fields) {
    PoweredData::Describe(fields);
    fields.Require("HookUpObject", hookUpObject);
}

void StageData::SocketData::Describe(Fields& fields) {
    fields.Require("Socket", Socket).Add("Pos", Pos).Add("Rot", Rot);
}

void StageData::OtherObjectData::Describe(Fields& fields) {
    fields.Require("Obj", Obj).Add("Pos", Pos).Add("Rot", Rot);
}

void StageData::PlugData::Describe(Fields& fields) {
    fields.Require("PlugIndex", PlugIndex).Require("SocketIndex", SocketIndex);
}

void StageData::Describe(Fields& fields) {
    fields.Add("memo", memo).Add("isAvailable", isAvailable).Add("IsCoinStage", IsCoinStage);
    fields.Add("IsBonusStage", IsBonusStage).Add("IsSkinTreasureBoxStage", IsSkinTreasureBoxStage);
    fields.Add("IsRumbaFailureHitWall", IsRumbaFailureHitWall).Add("IsRumbaFailuerEndMove", IsRumbaFailuerEndMove);
    fields.Add("TutorialType", tutorialType).Add("objectData", objectData).Add("socketData", socketData);
    fields.Add("hookUpObjectData", hookUpObjectData).Add("otherObjectData", otherObjectData).Add("plugData", plugData);
    fields.Add("CameraDistanceZ", CameraDistanceZ).Add("FloorColor", floorColor);
    fields.Add("solution", solution).Add("blunder", blunder);
}

void StageData::Check() const {
    CheckTemplates<NoBatteryObject>("objectData", objectData, &PoweredData::noBatteryObject);
    CheckTemplates<Plug>("objectData", objectData, &ObjectData::plug);
    CheckTemplates<NoBatteryObject>("hookUpObjectData", hookUpObjectData, &PoweredData::noBatteryObject);
    CheckTemplates<HookUpObject>("hookUpObjectData", hookUpObjectData, &HookUpObjectData::hookUpObject);
    CheckTemplates<StageObject>("otherObjectData", otherObjectData, &OtherObjectData::Obj);

    int socketCount = 0;
    for (const SocketData& data : socketData) {
        socketCount += CountSockets(data.Socket->Root());
    }
    // Both lists end up in `objects`, so they share one range: with two in objectData and one in
    // hookUpObjectData, index 2 is the hook-up object.
    const int objectCount = static_cast<int>(objectData.size() + hookUpObjectData.size());
    for (size_t i = 0; i < plugData.size(); ++i) {
        CheckIndex(i, "PlugIndex", plugData[i].PlugIndex, objectCount);
        CheckIndex(i, "SocketIndex", plugData[i].SocketIndex, socketCount);
    }
    const auto isDryer = [](const PoweredData& data) { return CountOn<Dryer>(data.noBatteryObject->Root()) > 0; };
    if (socketCount == 0 &&
        (std::ranges::any_of(objectData, isDryer) || std::ranges::any_of(hookUpObjectData, isDryer))) {
        throw FieldError("socketData: a dryer needs a socket to dry");
    }
    // Only objectData is asked about, because a hook-up record builds no plug.
    if (tutorialType != TutorialType::None && (objectData.empty() || socketCount == 0)) {
        throw FieldError("TutorialType: a tutorial needs a plug and a socket");
    }
}

void StageData::Init(SceneObject& parent) {
    // IsGameOver never lowers this flag itself, so a stage played again would be lost from the
    // start without the reset.
    isGameOver = false;
    gameOverTime = 0;
    for (SceneObject* child : parent.Children()) {
        child->Destroy();
    }
    // References to the previous build must not stay, or IsClear would go on asking for objects
    // that are being destroyed.
    objects.clear();
    sockets.clear();
    OtherObjects.clear();
    coins.clear();
    PlugList.clear();
    Generate(parent);
    Link();
    // Raised last, so that listeners find every object built, linked and initialised.
    OnStageCrated.Invoke();
}

NoBatteryObject& StageData::GeneratePowered(const PoweredData& data, SceneObject& parent) {
    auto& object =
        Instantiate<NoBatteryObject>(*data.noBatteryObject, PlacedIn(parent, data.ObjectPos, data.ObjectRot));
    object.color = data.color;
    object.rope->length = data.RopeLength;
    SetPhoneSkin(object);
    // The place in this list is what PlugIndex refers to, so each record must append exactly one
    // object.
    objects.emplace_back(object);
    return object;
}

void StageData::GenerateWithPlug(const ObjectData& data, SceneObject& parent) {
    NoBatteryObject& object = GeneratePowered(data, parent);
    // The root is placed upright in the world and only the model takes PlugRot, which fits
    // PlugSocket::DrawIn, where the root is set upright and the model is turned back.
    auto& plug = Instantiate<Plug>(*data.plug, PlacedIn(parent, data.PlugPos, {}));
    plug.Model().SetLocalEulerAngles(data.PlugRot);
    plug.direction = data.direction;
    plug.rope = object.rope;
    plug.noBatteryObject = object;
    plug.CanViewFromMouse = data.CanViewFromMouse;
    PlugList.emplace_back(plug);
    object.SetPlug(plug);
}

void StageData::GenerateWithHookUp(const HookUpObjectData& data, SceneObject& parent) {
    NoBatteryObject& object = GeneratePowered(data, parent);
    // Unlike a plug, this end takes its rotation relative to the parent, and on its own root. It
    // is not added to PlugList, so losing sight of it does not count toward game over.
    auto& end = Instantiate<HookUpObject>(*data.hookUpObject, {&parent, data.PlugPos, Euler(data.PlugRot)});
    end.rope = object.rope;
    object.SetHookUpObject(end);
}

void StageData::Generate(SceneObject& parent) {
    for (const ObjectData& data : objectData) {
        GenerateWithPlug(data, parent);
    }
    for (const HookUpObjectData& data : hookUpObjectData) {
        GenerateWithHookUp(data, parent);
    }
    for (const SocketData& data : socketData) {
        const SceneObject& built = Instantiate(*data.Socket, PlacedIn(parent, data.Pos, data.Rot));
        // One template can add several sockets, so SocketIndex counts sockets and not records: if
        // the first template holds two, index 2 is the first socket of the second record.
        std::ranges::copy(built.GetComponentsInChildren<PlugSocket>(Search::All), std::back_inserter(sockets));
    }
    for (const OtherObjectData& data : otherObjectData) {
        OtherObjects.emplace_back(Instantiate<StageObject>(*data.Obj, {&parent, data.Pos, Euler(data.Rot)}));
    }
}

void StageData::Link() {
    for (const PlugData& data : plugData) {
        // Must come before the sockets' Init, which plugs in whatever is set here. Of two records
        // with the same SocketIndex, the later one wins.
        sockets[data.SocketIndex]->DefaultConnectPlug = objects[data.PlugIndex]->plug;
    }
    for (const Ref<PlugSocket>& socket : sockets) {
        socket->Init();
    }
    // By now the default plugs are in their sockets, so an object's Init can build on the
    // connections.
    for (const Ref<NoBatteryObject>& object : objects) {
        object->Init();
    }
    if (IsCoinStage) {
        for (const Ref<StageObject>& prop : OtherObjects) {
            std::ranges::copy(prop->GetComponentsInChildren<StageObjectCoin>(), std::back_inserter(coins));
        }
    }
}

void StageData::SetPhoneSkin(NoBatteryObject& obj) {
    // Compares the exact type, so a class derived from NoBatteryPhone keeps its own look. It also
    // makes the static_cast below valid.
    if (typeid(obj) != typeid(NoBatteryPhone)) {
        return;
    }
    const AssetRef<Template> source = Wicker::SkinDataManager::Instance().GetCurrentSkin(SkinGroup::Phone);
    if (auto* skin = Instantiate(*source, {.parent = &obj.Owner()}).GetComponent<PhoneSkin>()) {
        static_cast<NoBatteryPhone&>(obj).SetPhoneSkin(*skin);
    }
}

// A reference that has become null counts as not done, so a destroyed object keeps the stage from
// being clear. An empty list counts as done, since all_of holds for no elements.
bool StageData::IsClear() const {
    if (IsCoinStage) {
        return std::ranges::all_of(coins, [](const StageObjectCoin* coin) { return coin && coin->IsGet; });
    }
    return std::ranges::all_of(objects, [](const NoBatteryObject* object) { return object && object->IsConnecting; });
}

bool StageData::IsGameOver() {
    if (!isGameOver) {
        // One call with every plug in view starts the count again. With ticks of 0.25 s the sum
        // goes 0.25, 0.5, 0.75, and only the third call loses, as the limit must be exceeded. Once
        // lost, the answer stays true until Init.
        gameOverTime = IsHideAllPlug() ? gameOverTime + Time::Delta() : 0;
        isGameOver = gameOverTime > OutOfViewSeconds;
    }
    return isGameOver;
}

bool StageData::IsHideAllPlug() const {
    // Plugs that are gone are skipped, and with no plugs at all the answer is false, so such a
    // stage is not lost this way.
    return std::ranges::any_of(PlugList, [](const Plug* plug) { return plug && !plug->IsRendererd(); });
}

void StageDataPack::Describe(Fields& fields) {
    fields.Require("Stages", Stages);
}

void StageDataPack::Check() const {
    // One empty reference refuses the whole pack, so Count() counts only stages that are there. A
    // pack with no entries passes.
    if (std::ranges::any_of(Stages, [](const AssetRef<StageData>& stage) { return !stage; })) {
        throw FieldError("Stages: expected the name of a stage in every place");
    }
}

}  // namespace Cordial
