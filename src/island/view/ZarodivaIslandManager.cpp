/*
 * Derives the number of open islands from the puzzle's level and a list of opening levels, and
 * writes progress on the signs.
 */
#include "island/view/ZarodivaIslandManager.h"

#include "engine/assets/Fields.h"

namespace Cordial::Zarodiva {

REGISTER_COMPONENT(ZarodivaIslandManager);

void ZarodivaIslandManager::Describe(Fields& fields) {
    fields.Require("islandOpenLevelSetting", islandOpenLevelSetting).Require("bordObjects", bordObjects);
}

int ZarodivaIslandManager::IslandRank() const {
    const int count = static_cast<int>(islandOpenLevelSetting.size());
    // Stops at the first level not yet reached, so the list must ascend. With {1, 20, 50}, level
    // 20 gives 2. An empty list gives 0.
    for (int rank = 1; rank < count; ++rank) {
        if (MainGameLevel() < islandOpenLevelSetting[rank]) {
            return rank;
        }
    }
    return count;
}

int ZarodivaIslandManager::IslandOpenLevel(int rank) const {
    const int count = static_cast<int>(islandOpenLevelSetting.size());
    return islandOpenLevelSetting.at(std::max(std::min(rank, count), 1) - 1);
}

void ZarodivaIslandManager::UpdateView() const {
    // The first sign is left alone; index 1 belongs to rank 2.
    for (int index = 1; index < std::ssize(bordObjects); ++index) {
        bordObjects[index]->text = fmt::format("{}/{}", MainGameLevel(), IslandOpenLevel(index + 1));
    }
}

}  // namespace Cordial::Zarodiva
