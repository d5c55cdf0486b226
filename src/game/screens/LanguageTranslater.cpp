/*
 * Holds the table of the screens' phrases and picks the words and the font for the device's
 * language. Lookups by id go through GetWord, which fills the table on first use, and GetLang
 * narrows the device's language to the three that have a column. Words and fonts are chosen by the
 * same switch, so the two agree as long as both are asked for the same language.
 */
#include "game/screens/LanguageTranslater.h"

#include "engine/assets/Fields.h"
#include "engine/ui/text/Font.h"
#include "utility/ui/UIText.h"

namespace Cordial {
namespace {

// By address, so that a temporary cannot be passed in and outlived by the answer.
template <class T>
const T& ForLanguage(SystemLanguage language, const T* english, const T* chinese, const T* japanese) {
    // Answers with a reference to one of the caller's own three objects, so it lives only as long
    // as they do.
    switch (language) {
    case SystemLanguage::ChineseSimplified: return *chinese;
    case SystemLanguage::Japanese: return *japanese;
    default: return *english;
    }
}

}  // namespace

REGISTER_COMPONENT(LanguageTranslater);

const std::string& LanguageTranslater::WordSet::GetWord(SystemLanguage language) const {
    return ForLanguage(language, &English, &Chinese, &Japanese);
}

void LanguageTranslater::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Add("defaultFont", defaultFont).Add("chineseFont", chineseFont).Add("japaneseFont", japaneseFont);
}

void LanguageTranslater::Awake() {
    SingletonMonobehaviour::Awake();
    Init();
}

const LanguageTranslater::WordSet* LanguageTranslater::GetWord(WordId id) {
    // Makes a lookup work even before Awake has run; later calls return at once.
    Init();
    // Uses find because the index operator would add an empty row for an unknown id. The pointer
    // returned leads into the map, which is filled once, so it stays good as long as this object.
    const auto row = wordLibrary.find(id);
    return row == wordLibrary.end() ? nullptr : &row->second;
}

std::string LanguageTranslater::GetText(WordId id, SystemLanguage language) {
    const WordSet* words = GetWord(id);
    // An id without a row reads as an empty text, which a caller cannot tell from a word left
    // empty on purpose.
    return words ? words->GetWord(language) : std::string();
}

SystemLanguage LanguageTranslater::GetLang() {
    using enum SystemLanguage;
    const SystemLanguage language = DeviceLanguage();
    // A language without a column becomes English here, so callers meet just three values.
    return language == Japanese || language == ChineseSimplified ? language : English;
}

AssetRef<Font> LanguageTranslater::GetFont() const {
    return ForLanguage(GetLang(), &defaultFont, &chineseFont, &japaneseFont);
}

void LanguageTranslater::Write(QuarryUtilities::AbstractUGUIText& label, std::string phrase) const {
    label.SetText(std::move(phrase));
    // The font follows the device's language, not the phrase. A phrase fetched with GetText for
    // some other language would still be shown in the device's font.
    label.SetFont(GetFont());
}

void LanguageTranslater::Init() {
    // The exchange sets the flag and tells whether it was already set, so the table is built once,
    // whether Awake or a lookup comes first.
    if (std::exchange(isInitialized, true)) {
        return;
    }
    using enum WordId;
    // Columns go by position: English, Chinese, Japanese. A new WordId needs a row here, or its
    // text is empty. Phrases around a number are split in two, because word order differs: with 5,
    // Reach and Level give "Reach Level 5" in English and "5レベルに到達" in Japanese, where the first
    // half is empty. The trailing space in "Reach Level " is part of the phrase.
    wordLibrary = {
        {Settings, {"SETTINGS", "设置", "設定"}},
        {Vibration, {"Vibration", "振动", "振動"}},
        {Sound, {"Sound", "音效", "サウンド"}},
        {Skip, {"SKIP", "跳过", "スキップ"}},
        {GetIt, {"GET IT!", "获取！", "獲得する！"}},
        {NoThanks, {"Lose it", "Lose it", "見逃す"}},
        {NextLevel, {"NEXT LEVEL", "下一关卡", "続ける"}},
        {UnlockRandom, {"UNLOCK RANDOM", "随机解锁", "ゲット"}},
        {HowToGetSkin, {"Get from big chests!", "Get from big chests!", "大宝箱から獲得！"}},
        {Challenge, {"CHALLENGE", "挑战", "チャレンジ"}},
        {BestTime, {"Best Time", "最佳记录", "ベストタイム"}},
        {Reach, {"Reach Level ", "到达第 ", ""}},
        {Level, {"", "关", "レベルに到達"}},
        {Start, {"START", "开始", "スタート"}},
        {Reward, {"Reward", "奖励", "報酬"}},
        {Sec, {"sec", "秒", "秒"}},
        {Add, {"Add", "增加", ""}},
        {AddSec, {"Sec?", "秒吗？", "秒追加する？"}},
        {LuckyWheel, {"LUCKY WHEEL", "LUCKY WHEEL", "LUCKY WHEEL"}},
        {Special, {"SPECIAL", "SPECIAL", "SPECIAL"}},
        {Spin, {"SPIN", "SPIN", "回す"}},
        {NewSocket, {"NEW SOCKET", "NEW SOCKET", "新しいソケット"}},
        {Buy, {"BUY", "BUY", "BUY"}},
        {OnlyNow, {"Only Now!", "Only Now!", "Only Now!"}},
        {LimitedSale, {"Limited Sale!", "Limited Sale!", "Limited Sale!"}},
        {SpinAgain, {"SPIN AGAIN", "SPIN AGAIN", "もう一度回す"}},
        {HowToGetSkinPuzzle,
         {"Get from big chests or puzzle!", "Get from big chests or puzzle!", "大宝箱とパズルから獲得！"}},
        {NewPuzzlePiece, {"NEW PUZZLE PIECE", "NEW PUZZLE PIECE", "新しいパズルピース"}},
        {LevelRace, {"Level race", "Level race", "レベルレース"}},
        {TimeLeft, {"Time Left", "Time Left", "残り時間"}},
        {Continue, {"Tap to continue", "Tap to continue", "続ける"}},
        {StartRace, {"New race started!", "New race started!", "レース開始！"}},
        {EndRace, {"Race has ended!", "Race has ended!", "レース終了！"}},
        {LoseRace,
         {"You haven't won any prizes!\nBetter luck in the next race.",
          "You haven't won any prizes!\nBetter luck in the next race.",
          "報酬がもらえませんでした...\n次のレースは頑張ろう！"}},
        {CollectionReward, {"Collection reward", "Collection reward", "コンプリート報酬"}},
        {PuzzleFound, {"Puzzle Piece Found!", "Puzzle Piece Found!", "パズルピース発見！"}},
        {GetAnother, {"GET ANOTHER", "GET ANOTHER", "もう1つ獲得"}},
    };
}

}  // namespace Cordial
