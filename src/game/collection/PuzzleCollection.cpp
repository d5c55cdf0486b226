/*
 * Keeps the player's pieces as text rows of flags in VNDataManager, one row per category for
 * filled pieces and another for pictures not yet looked at. Queries load a row and pick out a
 * picture's part; changes load the row, overwrite that part and save the whole row again. Random
 * draws build on these queries, first choosing a picture and then one of its open positions.
 * Separately from the saves, it paints masks for display out of the piece textures, whose coverage
 * is worked out once and then reused.
 */
#include "game/collection/PuzzleCollection.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/progress/VNDataManager.h"
#include "utility/math/RandomUtil.h"

namespace Cordial {

using QuarryUtilities::RandomUtil::GetRandomValue;
using enum VNDataManager::DataType;

namespace {

// A category's saved value is a row of these flags. Those beyond its end are down.
constexpr char Up = '1';
constexpr char Down = '0';
constexpr std::uint8_t LeastCoveringAlpha = 128;

std::string LoadFlags(VNDataManager::DataType item, int category) {
    return VNDataManager::Instance().LoadDataStrByIndex(item, category, "");
}

// Overwrites the flags from first onwards and keeps the rest of the row. The row has to grow
// before it is written to: with only picture 0 saved it has 9 flags, and saving picture 2 (first =
// 18) extends it to 27, with picture 1's nine flags down.
void SaveFlags(VNDataManager::DataType item, int category, size_t first, std::span<const bool> flags) {
    std::string row = LoadFlags(item, category);
    row.resize(std::max(row.size(), first + flags.size()), Down);
    std::ranges::transform(flags, &row[first], [](bool flag) { return flag ? Up : Down; });
    VNDataManager::Instance().SaveDataByIndex(item, category, row, "");
}

size_t FirstFlagOf(PuzzleAddress picture) {
    return static_cast<size_t>(picture.puzzle) * PuzzleCollection::PieceCount;
}

}  // namespace

void PuzzleCollection::CategoryPuzzles::Describe(Fields& fields) {
    fields.Require("categoryName", categoryName).Add("phoneSkinIdx", phoneSkinIdx);
    fields.Add("puzzleNames", puzzleNames).Add("puzzles", puzzles);
}

void PuzzleCollection::DescribeCollection(Fields& fields) {
    fields.Add("puzzleStartLevel", puzzleStartLevel).Add("onSocket", onSocket).Add("unlockedIdx", unlockedIdx);
    fields.Require("categoryPuzzles", categoryPuzzles).Require("pieceMasks", pieceMasks);
}

PuzzleCollection::FilledPos PuzzleCollection::GetPuzzleFilledPos(PuzzleAddress picture) const {
    const std::string row = LoadFlags(PuzzleFilledPos, picture.category);
    FilledPos filled{};
    // A row that ends before the picture's last flag leaves all nine down. Picture 1, for example,
    // is read from flags 9 to 17 and needs a row of at least 18.
    if (const size_t first = FirstFlagOf(picture); row.size() >= first + PieceCount) {
        std::ranges::transform(row.substr(first, PieceCount), filled.begin(), [](char flag) { return flag == Up; });
    }
    return filled;
}

std::vector<int> PuzzleCollection::GetFillablePos(PuzzleAddress picture) const {
    const FilledPos filled = GetPuzzleFilledPos(picture);
    std::vector<int> positions;
    for (int position = 0; position < PieceCount; ++position) {
        if (!filled[position]) {
            positions.push_back(position);
        }
    }
    return positions;
}

std::vector<PuzzleAddress> PuzzleCollection::GetFillablePuzzles() const {
    std::vector<PuzzleAddress> pictures;
    // unlockedIdx is itself open, so 2 admits categories 0, 1 and 2; the second test stops at the
    // end of a shorter table.
    for (int category = 0; category <= unlockedIdx && category < std::ssize(categoryPuzzles); ++category) {
        for (int puzzle = 0; puzzle < categoryPuzzles[category].PuzzleCount(); ++puzzle) {
            if (!GetFillablePos({category, puzzle}).empty()) {
                pictures.push_back({category, puzzle});
            }
        }
    }
    return pictures;
}

std::optional<PieceAddress> PuzzleCollection::GetRandomFillablePuzzle() const {
    const std::vector<PuzzleAddress> pictures = GetFillablePuzzles();
    if (pictures.empty()) {
        return std::nullopt;
    }
    const PuzzleAddress picture = GetRandomValue(pictures);
    // The inner list cannot be empty here, because GetFillablePuzzles leaves out pictures without
    // an open position.
    return PieceAddress{picture, GetRandomValue(GetFillablePos(picture))};
}

bool PuzzleCollection::GetPuzzleNotChecked(PuzzleAddress picture) const {
    // This row holds one flag per picture, so it is indexed by the picture's number and not
    // through FirstFlagOf.
    const std::string row = LoadFlags(PuzzleFilledNotCheck, picture.category);
    return picture.puzzle < std::ssize(row) && row[picture.puzzle] == Up;
}

bool PuzzleCollection::HasNotCheckedPuzzle(int categoryIdx) const {
    return LoadFlags(PuzzleFilledNotCheck, categoryIdx).find(Up) != std::string::npos;
}

bool PuzzleCollection::HasNotCheckedPuzzle() const {
    for (int category = 0; category < std::ssize(categoryPuzzles); ++category) {
        if (HasNotCheckedPuzzle(category)) {
            return true;
        }
    }
    return false;
}

// Counts the raised flags of the whole row instead of going picture by picture: with 4 pictures, 9
// raised flags out of 36 give 0.25. A category without pictures gives 0, which avoids a division
// by zero.
float PuzzleCollection::GetCategoryProgress(int categoryIdx) const {
    const int pieces = PieceCount * categoryPuzzles.at(categoryIdx).PuzzleCount();
    const auto filled = std::ranges::count(LoadFlags(PuzzleFilledPos, categoryIdx), Up);
    return pieces > 0 ? static_cast<float>(filled) / static_cast<float>(pieces) : 0;
}

void PuzzleCollection::SavePuzzleFilledPos(PuzzleAddress picture, const FilledPos& filledPos) {
    SaveFlags(PuzzleFilledPos, picture.category, FirstFlagOf(picture), filledPos);
}

// Reads all nine flags, changes one and writes the nine back, so the picture's other pieces stay
// as saved. A position outside 0 to 8 throws before anything is saved.
void PuzzleCollection::SavePuzzleFilledPos(PuzzleAddress picture, int filledIdx, bool filled) {
    FilledPos filledPos = GetPuzzleFilledPos(picture);
    filledPos.at(filledIdx) = filled;
    SavePuzzleFilledPos(picture, filledPos);
}

void PuzzleCollection::SavePuzzleNotChecked(PuzzleAddress picture, bool notCheck) {
    SaveFlags(PuzzleFilledNotCheck, picture.category, picture.puzzle, std::array{notCheck});
}

const std::vector<bool>& PuzzleCollection::Coverage(int position) {
    std::vector<bool>& covered = pieceMaskBools[position];
    // An empty vector means that the mask has not been read yet. The pixels are walked on first
    // use, and later calls return the stored flags, so a mask swapped afterwards would go
    // unnoticed.
    if (covered.empty()) {
        for (const Pixel& pixel : pieceMasks[position]->TextureAt()->Pixels()) {
            covered.push_back(pixel.a >= LeastCoveringAlpha);
        }
    }
    return covered;
}

AssetRef<Sprite> PuzzleCollection::GetMaskSprite(const FilledPos& filledPos) {
    const Texture& first = *pieceMasks.front()->TextureAt();
    std::vector<Pixel> pixels(first.Pixels().size());
    const Pixel white = Pixel::Straight(Colors::White);
    for (int position = 0; position < PieceCount; ++position) {
        if (!filledPos[position]) {
            continue;
        }
        const std::vector<bool>& covered = Coverage(position);
        for (size_t index = 0; index < pixels.size(); ++index) {
            // The canvas takes its size from the first mask, and at() throws if another mask has
            // fewer pixels.
            if (covered.at(index)) {
                pixels[index] = white;
            }
        }
    }
    return std::make_shared<Sprite>(std::make_shared<Texture>(first.Width(), first.Height(), std::move(pixels)),
                                    Vec2(0));
}

}  // namespace Cordial
