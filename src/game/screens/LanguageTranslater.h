#pragma once

#include "engine/assets/Assets.h"
#include "game/screens/SystemLanguage.h"
#include "utility/core/SingletonMonobehaviour.h"

#include <map>

namespace Cordial {

class Font;
namespace QuarryUtilities {
class AbstractUGUIText;
}

/// The screens' words and fonts in English, Chinese and Japanese. Every other language reads English.
class LanguageTranslater : public QuarryUtilities::SingletonMonobehaviour<LanguageTranslater> {
public:
    enum class WordId {
        Settings,
        Vibration,
        Sound,
        Skip,
        GetIt,
        NoThanks,
        NextLevel,
        UnlockRandom,
        HowToGetSkin,
        Challenge,
        BestTime,
        Reach,
        Level,
        Start,
        Reward,
        Sec,
        Add,
        AddSec,
        LuckyWheel,
        Special,
        Spin,
        NewSocket,
        Buy,
        OnlyNow,
        LimitedSale,
        SpinAgain,
        HowToGetSkinPuzzle,
        NewPuzzlePiece,
        LevelRace,
        TimeLeft,
        Continue,
        StartRace,
        EndRace,
        LoseRace,
        CollectionReward,
        PuzzleFound,
        GetAnother
    };

    /// An empty text is meant: a phrase that is joined around a number has no word on that side in that language.
    struct WordSet {
        std::string English;
        std::string Chinese;
        std::string Japanese;

        const std::string& GetWord(SystemLanguage language) const;
    };

    void Describe(Fields& fields) override;
    void Awake() override;

    void Init();
    /// Null for an id without a row.
    const WordSet* GetWord(WordId id);
    std::string GetText(WordId id) { return GetText(id, GetLang()); }
    std::string GetText(WordId id, SystemLanguage language);
    static SystemLanguage GetLang();
    AssetRef<Font> GetFont() const;
    /// Shows a phrase in the language's font.
    void Write(QuarryUtilities::AbstractUGUIText& label, std::string phrase) const;

private:
    std::map<WordId, WordSet> wordLibrary;
    bool isInitialized = false;
    AssetRef<Font> defaultFont;
    AssetRef<Font> chineseFont;
    AssetRef<Font> japaneseFont;
};

}  // namespace Cordial
