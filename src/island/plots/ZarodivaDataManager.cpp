/*
 * Copies the plots' building and bonus levels to and from the default key-value store, under keys
 * made from SquareID. Load hands what it reads to ZarodivaSquare::Init, so it also sets up each
 * plot's visible state again. The payout timers belong to TimerManager and are only read here.
 */
#include "island/plots/ZarodivaDataManager.h"

#include "framework/storage/KeyValueStore.h"
#include "island/time/TimerManager.h"

namespace Cordial::Zarodiva {
namespace {

RoverAvizuv::Storages::KeyValueStore& Store() {
    return RoverAvizuv::Storages::KeyValueStore::Get("DefaultKVS");
}

// Save and Load share this key; with a changed format, levels already stored would not be found.
std::string BuildingKey(const ZarodivaSquare& square) {
    return fmt::format("square_{}_building_level", square.SquareID);
}

std::string BonusKey(const ZarodivaSquare& square) {
    return fmt::format("square_{}_bonus_level", square.SquareID);
}

}  // namespace

std::string ZarodivaDataManager::TimerKey(int id) {
    return fmt::format("Zarodiva_{}", id);
}

void ZarodivaDataManager::Save(const Squares& squares) const {
    Store().SetMultiKeysScope([&] {
        for (const auto& square : squares) {
            Store().Set(BuildingKey(*square), square->BuildingLevel());
            Store().Set(BonusKey(*square), square->BonusLevel());
        }
    });
}

void ZarodivaDataManager::Load(const Squares& squares) const {
    for (const auto& square : squares) {
        // The limit comes from the plot's own table, so SquareID must be set beforehand. A stored
        // 25 with a maximum of 20 loads as 20.
        const int building = std::clamp(Store().GetInt(BuildingKey(*square)), 0, square->BuildingMaxLevel());
        const int bonus = std::clamp(Store().GetInt(BonusKey(*square)), 0, square->BonusMaxLevel());
        square->Init(square->SquareID, square->SquareType, building, bonus);
    }
}

void ZarodivaDataManager::Reset(const Squares& squares) const {
    Store().RemoveAll();
    Load(squares);
}

bool ZarodivaDataManager::IsGetCoin() const {
    for (int id = 1; id <= SquareCount; ++id) {
        // A span of exactly zero does not count here, though ZarodivaBuilding::Update takes it as
        // ready.
        if (TimerManager::Instance().GetTimeSpan(TimerKey(id)) < TimeSpan::zero()) {
            return true;
        }
    }
    return false;
}

}  // namespace Cordial::Zarodiva
