#pragma once

#include "engine/assets/Assets.h"

#include <array>
#include <optional>

namespace Cordial {

class Sprite;

/// One picture of the collection.
struct PuzzleAddress {
    int category = 0;
    int puzzle = 0;
};

/// One piece of a picture. Positions run row by row from the top left.
struct PieceAddress : PuzzleAddress {
    int position = 0;
};

/// The pictures that are collected piece by piece, and which pieces the player has. It reads and writes the saves at
/// every call.
class PuzzleCollection {
public:
    static constexpr int PiecesPerSide = 3;
    static constexpr int PieceCount = PiecesPerSide * PiecesPerSide;
    using FilledPos = std::array<bool, PieceCount>;

    /// Pictures that together win a phone skin. Saves go by the order of both, so only ever append.
    struct CategoryPuzzles {
        void Describe(Fields& fields);
        int PuzzleCount() const { return static_cast<int>(puzzles.size()); }

        std::string categoryName;
        int phoneSkinIdx = 0;  ///< A position in the phone table, not an id.
        std::vector<std::string> puzzleNames;
        std::vector<AssetRef<Sprite>> puzzles;
    };

    int PuzzleStartLevel() const { return puzzleStartLevel; }
    bool OnSocket() const { return onSocket; }

    FilledPos GetPuzzleFilledPos(PuzzleAddress picture) const;
    std::vector<int> GetFillablePos(PuzzleAddress picture) const;
    /// The pictures of the open categories that lack a piece.
    std::vector<PuzzleAddress> GetFillablePuzzles() const;
    /// Every such picture is as likely, however many pieces it lacks.
    std::optional<PieceAddress> GetRandomFillablePuzzle() const;
    /// It has got a piece since the player last looked at it.
    bool GetPuzzleNotChecked(PuzzleAddress picture) const;
    bool HasNotCheckedPuzzle() const;
    /// In 0..1.
    float GetCategoryProgress(int categoryIdx) const;

    void SavePuzzleFilledPos(PuzzleAddress picture, const FilledPos& filledPos);
    void SavePuzzleFilledPos(PuzzleAddress picture, int filledIdx, bool filled);
    void SavePuzzleNotChecked(PuzzleAddress picture, bool notCheck);

    /// Opaque over the filled pieces and clear elsewhere. It lives as long as something shows it.
    AssetRef<Sprite> GetMaskSprite(const FilledPos& filledPos);

protected:
    void DescribeCollection(Fields& fields);
    bool HasNotCheckedPuzzle(int categoryIdx) const;

    std::vector<CategoryPuzzles> categoryPuzzles;
    int unlockedIdx = 2;  ///< The last category that is open.

private:
    /// For each pixel of the position's mask, whether the piece covers it.
    const std::vector<bool>& Coverage(int position);

    int puzzleStartLevel = 9;
    bool onSocket = false;
    std::array<AssetRef<Sprite>, PieceCount> pieceMasks;  ///< All of one size, each over the whole picture.
    std::array<std::vector<bool>, PieceCount> pieceMaskBools;
};

}  // namespace Cordial
