// The settings file: one table names every section and child element of "settings.xml" and says how each
// field is written and read back, and the same table serves loading and saving.
//
// Reading goes by position: the n-th section and its m-th child fill slot [n][m], whatever their names, so a
// file written by an older or newer program still gives what it can. An element that is missing leaves its
// field at the default; one that is present but empty is read by its rule.

#include "base/logwriter.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "base/userfile.h"
#include "base/utils.h"
#include "base/xmlfile.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

// --- The rules ---------------------------------------------------------------------------------------------

// How a field is written and read back.
enum class Rule {
    Number,           // "%d"; read in the manner of the C library's atoi
    Text,             // the text itself
    TrueUnlessFalse,  // "true" / "false"; everything but "false" reads as 1
    FalseUnlessTrue,  // "true" / "false"; everything but "true" reads as 0
    GameRule,         // "chinese1999" for 0, "asia2003" otherwise; everything but "chinese1999" reads as 1
    AvatarType,       // a number; outside 0..2 reads as 0
    NaturalLimit      // a number; 0 or less reads as the default, since it would end every game at once
};

using NumberField = int& (*)(CSettings&);
using TextField = QString& (*)(CSettings&);

struct FieldRule {
    const char* name;
    Rule rule;
    NumberField number;  // set for every rule but Text
    TextField text;      // set for Text only
};

struct SectionRule {
    const char* name;
    std::initializer_list<FieldRule> fields;
};

// clang-format off
#define NUMBER_FIELD(name, member, rule) {name, rule, [](CSettings& s) -> int& { return s.member; }, nullptr}
#define TEXT_FIELD(name, member) {name, Rule::Text, nullptr, [](CSettings& s) -> QString& { return s.member; }}
// clang-format on

// The children of each of the three time-control sections, in the order of the block.
constexpr const char* TIME_FIELD_NAMES[TIME_CONTROL_FIELD_COUNT] = {
    "timeMode",           "secondsPerStep",   "matchTimeMode", "firstStageMinutes", "firstStageSteps",
    "secondStageMinutes", "secondStageSteps", "gameMinutes",   "stepSeconds",       "readSeconds",
    "incrementSeconds",   "networkDelayMS",   "manualDelayMS", "timeoutSeconds"};

constexpr const char* TIME_SECTION_NAMES[GAME_TYPE_COUNT] = {"time-single", "time-lan", "time-league"};

// Sections 3 to 12; the three time sections come first.
const SectionRule FIELD_SECTIONS[] = {
    {"general",
     {TEXT_FIELD("playerNickname", general.playerNickname),
      NUMBER_FIELD("playerAvatarType", general.playerAvatarType, Rule::AvatarType),
      TEXT_FIELD("playerCustomAvatar", general.playerCustomAvatar),
      NUMBER_FIELD("gameRule", general.gameRule, Rule::GameRule),
      NUMBER_FIELD("naturalLimit", general.naturalLimit, Rule::NaturalLimit),
      NUMBER_FIELD("timeoutLose", general.timeoutLose, Rule::TrueUnlessFalse)}},
    {"chessboard",
     {NUMBER_FIELD("fillStyle", chessboard.fillStyle, Rule::Number),
      NUMBER_FIELD("transpency", chessboard.transpency, Rule::Number),
      NUMBER_FIELD("borderStyle", chessboard.borderStyle, Rule::Number),
      NUMBER_FIELD("borderColor", chessboard.borderColor, Rule::Number),
      NUMBER_FIELD("borderLinetype", chessboard.borderLinetype, Rule::Number),
      NUMBER_FIELD("borderThickness", chessboard.borderThickness, Rule::Number),
      NUMBER_FIELD("borderFrame", chessboard.borderFrame, Rule::Number),
      NUMBER_FIELD("boardLineColor", chessboard.boardLineColor, Rule::Number),
      NUMBER_FIELD("boardLineType", chessboard.boardLineType, Rule::Number),
      NUMBER_FIELD("riverStyle", chessboard.riverStyle, Rule::Number),
      NUMBER_FIELD("riverCommon", chessboard.riverCommon, Rule::Number),
      NUMBER_FIELD("riverRealworld", chessboard.riverRealworld, Rule::Number),
      NUMBER_FIELD("boardRiverColor", chessboard.boardRiverColor, Rule::Number),
      NUMBER_FIELD("boardRiverFont", chessboard.boardRiverFont, Rule::Number)}},
    {"piece",
     {NUMBER_FIELD("pieceMoveStyle", piece.pieceMoveStyle, Rule::Number),
      NUMBER_FIELD("picecMoveAnimate", piece.picecMoveAnimate, Rule::Number),
      NUMBER_FIELD("pieceMarkStyle", piece.pieceMarkStyle, Rule::Number),
      NUMBER_FIELD("showEngineNextMove", piece.showEngineNextMove, Rule::Number),
      NUMBER_FIELD("transpency", piece.transpency, Rule::Number),
      NUMBER_FIELD("rotateRandom", piece.rotateRandom, Rule::Number),
      NUMBER_FIELD("highlightArrowColor", piece.highlightArrowColor, Rule::Number)}},
    {"player_time",
     {NUMBER_FIELD("playerBackgndStyle", playerTime.playerBackgndStyle, Rule::Number),
      NUMBER_FIELD("playerBackgndColor", playerTime.playerBackgndColor, Rule::Number),
      NUMBER_FIELD("playerBackgndHatch", playerTime.playerBackgndHatch, Rule::Number),
      NUMBER_FIELD("playerBackgndImage", playerTime.playerBackgndImage, Rule::Number),
      NUMBER_FIELD("playerAvatarBorderStyle", playerTime.playerAvatarBorderStyle, Rule::Number),
      NUMBER_FIELD("playerAvatarBorderColor", playerTime.playerAvatarBorderColor, Rule::Number),
      NUMBER_FIELD("playerAvatarBorderLinestyle", playerTime.playerAvatarBorderLinestyle, Rule::Number),
      NUMBER_FIELD("playerAvatarBorderThickness", playerTime.playerAvatarBorderThickness, Rule::Number),
      NUMBER_FIELD("playerAvatarBorderFrame", playerTime.playerAvatarBorderFrame, Rule::Number),
      NUMBER_FIELD("playerTextColor", playerTime.playerTextColor, Rule::Number),
      NUMBER_FIELD("playerTextFont", playerTime.playerTextFont, Rule::Number),
      NUMBER_FIELD("playerTextFontSize", playerTime.playerTextFontSize, Rule::Number)}},
    {"trend",
     {NUMBER_FIELD("trendBackgndColor", trend.trendBackgndColor, Rule::Number),
      NUMBER_FIELD("trendDividerColor", trend.trendDividerColor, Rule::Number),
      NUMBER_FIELD("trendRedsideColor", trend.trendRedsideColor, Rule::Number),
      NUMBER_FIELD("trendBlacksideColor", trend.trendBlacksideColor, Rule::Number),
      NUMBER_FIELD("trendAuxlineColor", trend.trendAuxlineColor, Rule::Number),
      NUMBER_FIELD("trendAuxlineStyle", trend.trendAuxlineStyle, Rule::Number),
      NUMBER_FIELD("trendStyle", trend.trendStyle, Rule::Number),
      NUMBER_FIELD("showSmoothly", trend.showSmoothly, Rule::Number)}},
    {"status",
     {NUMBER_FIELD("usingText", status.usingText, Rule::Number),
      NUMBER_FIELD("textColor", status.textColor, Rule::Number),
      NUMBER_FIELD("usingColorblock", status.usingColorblock, Rule::Number),
      NUMBER_FIELD("colorblockWin", status.colorblockWin, Rule::Number),
      NUMBER_FIELD("colorblockAdvantage", status.colorblockAdvantage, Rule::Number),
      NUMBER_FIELD("colorblockDraw", status.colorblockDraw, Rule::Number),
      NUMBER_FIELD("colorblockInferiority", status.colorblockInferiority, Rule::Number),
      NUMBER_FIELD("colorblockLose", status.colorblockLose, Rule::Number),
      NUMBER_FIELD("indicatorSide", status.indicatorSide, Rule::Number),
      NUMBER_FIELD("indicatorScore", status.indicatorScore, Rule::Number),
      NUMBER_FIELD("indicatorNPS", status.indicatorNPS, Rule::Number)}},
    {"background",
     {NUMBER_FIELD("backgndFillStyle", background.backgndFillStyle, Rule::Number),
      NUMBER_FIELD("transpency", background.transpency, Rule::Number),
      TEXT_FIELD("randomDirectory", background.randomDirectory),
      NUMBER_FIELD("noImageFillColor", background.noImageFillColor, Rule::Number),
      NUMBER_FIELD("noImageFillHatch", background.noImageFillHatch, Rule::Number),
      NUMBER_FIELD("fullscreenShowToolbar", background.fullscreenShowToolbar, Rule::Number),
      NUMBER_FIELD("fullscreenShowStatus", background.fullscreenShowStatus, Rule::Number),
      NUMBER_FIELD("fullscreenDisableScreenSaver", background.fullscreenDisableScreenSaver, Rule::Number)}},
    {"engine",
     {NUMBER_FIELD("hashType", engine.hashType, Rule::Number), NUMBER_FIELD("hashSize", engine.hashSize, Rule::Number),
      NUMBER_FIELD("threadType", engine.threadType, Rule::Number),
      NUMBER_FIELD("maxThreads", engine.maxThreads, Rule::Number),
      NUMBER_FIELD("usingOpenbook", engine.usingOpenbook, Rule::TrueUnlessFalse),
      NUMBER_FIELD("openbookType", engine.openbookType, Rule::Number),
      NUMBER_FIELD("usingLog", engine.usingLog, Rule::TrueUnlessFalse), TEXT_FIELD("logPath", engine.logPath)}},
    {"other",
     {NUMBER_FIELD("soundEffect", other.soundEffect, Rule::TrueUnlessFalse),
      NUMBER_FIELD("soundBackgnd", other.soundBackgnd, Rule::FalseUnlessTrue),
      TEXT_FIELD("soundBackgndPath", other.soundBackgndPath),
      NUMBER_FIELD("autoNewgame", other.autoNewgame, Rule::FalseUnlessTrue)}},
    {"menu-view",
     {NUMBER_FIELD("resBackgroundId", resBackgroundId, Rule::Number),
      NUMBER_FIELD("resChessboardId", resChessboardId, Rule::Number),
      NUMBER_FIELD("resPiecesId", resPiecesId, Rule::Number), NUMBER_FIELD("ICCS", ICCS, Rule::FalseUnlessTrue),
      TEXT_FIELD("resBackgroundPath", resBackgroundPath), TEXT_FIELD("resChessboardPath", resChessboardPath),
      NUMBER_FIELD("language", language, Rule::Number)}},
};

#undef NUMBER_FIELD
#undef TEXT_FIELD

static_assert(GAME_TYPE_COUNT + std::size(FIELD_SECTIONS) == SETTINGS_SECTION_COUNT);

constexpr char ROOT_NAME[] = "settings";
constexpr char GAME_RULE_CHINESE[] = "chinese1999";
constexpr char GAME_RULE_ASIAN[] = "asia2003";
constexpr char TEXT_TRUE[] = "true";
constexpr char TEXT_FALSE[] = "false";
constexpr int MAX_AVATAR_TYPE = 2;

// --- Reading texts -----------------------------------------------------------------------------------------

// Leading blanks, an optional sign, digits; the first other character ends the number, no digits give 0.
// Values beyond the range of int are held at its ends.
int ParseNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool EqualsIgnoringCase(const std::string& text, const char* word) {
    const std::size_t length = std::strlen(word);
    if (text.size() != length) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(word[i])) {
            return false;
        }
    }
    return true;
}

int ReadNumberByRule(Rule rule, const std::string& text, int defaultValue) {
    switch (rule) {
        case Rule::TrueUnlessFalse:
            return EqualsIgnoringCase(text, TEXT_FALSE) ? 0 : 1;
        case Rule::FalseUnlessTrue:
            return EqualsIgnoringCase(text, TEXT_TRUE) ? 1 : 0;
        case Rule::GameRule:
            return EqualsIgnoringCase(text, GAME_RULE_CHINESE) ? 0 : 1;
        case Rule::AvatarType: {
            const int value = ParseNumber(text);
            return value >= 0 && value <= MAX_AVATAR_TYPE ? value : 0;
        }
        case Rule::NaturalLimit: {
            const int value = ParseNumber(text);
            return value > 0 ? value : defaultValue;
        }
        case Rule::Number:
        case Rule::Text:
            break;
    }
    return ParseNumber(text);
}

std::string WriteNumberByRule(Rule rule, int value) {
    switch (rule) {
        case Rule::TrueUnlessFalse:
        case Rule::FalseUnlessTrue:
            return value != 0 ? TEXT_TRUE : TEXT_FALSE;
        case Rule::GameRule:
            return value == 0 ? GAME_RULE_CHINESE : GAME_RULE_ASIAN;
        case Rule::Number:
        case Rule::Text:
        case Rule::AvatarType:
        case Rule::NaturalLimit:
            break;
    }
    return std::to_string(value);
}

// Time-control values: the two modes are read as 0 or 1, and a 0 anywhere else means the default.
int ReadTimeValue(int field, const std::string& text) {
    const int value = ParseNumber(text);
    if (field == TC_TIME_MODE || field == TC_MATCH_TIME_MODE) {
        return value != 0 ? 1 : 0;
    }
    return value != 0 ? value : DEFAULT_TIME_CONTROL[static_cast<std::size_t>(field)];
}

QString TextFromFile(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether XML can hold the character. It has no way to hold the control characters other than the tab and the
// line ends, even as references; a file that held one would be refused whole by strict readers.
bool IsXmlCharacter(char c) {
    constexpr unsigned char FIRST_PRINTABLE = 0x20;
    return static_cast<unsigned char>(c) >= FIRST_PRINTABLE || c == '\t' || c == '\n' || c == '\r';
}

// A child's text as the file holds it, on one line. Every character that XML gives a meaning, and the tab
// and line-end characters, are written as references, so that the text reads back exactly: a line end
// written as it stands would come back as the reader's own. Blanks at either end are references too, since
// the reader drops the blanks that indent a hand-edited file and keeps only those written so.
void AppendXmlText(std::string& out, const std::string& text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), IsXmlCharacter);
    const std::size_t first = kept.find_first_not_of(" \t\r\n");
    const std::size_t last = kept.find_last_not_of(" \t\r\n");
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const char c = kept[i];
        const bool atAnEnd = first == std::string::npos || i < first || i > last;
        // The XML library passes over a byte-order mark wherever it stands, as the reader does at a text's end.
        if (std::string_view(kept).substr(i, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) {
            out.append("&#xFEFF;");
            i += BYTE_ORDER_MARK.size() - 1;
            continue;
        }
        switch (c) {
            case '&':
                out.append("&amp;");
                break;
            case '<':
                out.append("&lt;");
                break;
            case '>':
                out.append("&gt;");
                break;
            case '"':
                out.append("&quot;");
                break;
            case '\'':
                out.append("&apos;");
                break;
            case ' ':
                out.append(atAnEnd ? "&#x20;" : " ");
                break;
            case '\t':
            case '\n':
            case '\r': {
                char reference[8];
                std::snprintf(reference, sizeof reference, "&#x%02X;", static_cast<unsigned>(c));
                out.append(reference);
                break;
            }
            default:
                out.push_back(c);
                break;
        }
    }
}

}  // namespace

// --- Loading -----------------------------------------------------------------------------------------------

bool CSettings::ReadXmlFile(const QString& path) {
    for (auto& row : xmlText) {
        row.fill(std::nullopt);
    }
    TiXmlDocument document;
    if (!LoadXmlFile(path, document)) {
        return false;
    }
    if (document.Error()) {
        SetAsideDamagedFile(path);
    }

    const TiXmlElement* root = document.RootElement();
    if (root == nullptr) {
        return false;
    }
    const TiXmlElement* section = root->FirstChildElement();
    if (section == nullptr) {
        return false;
    }
    for (int i = 0; section != nullptr && i < SETTINGS_SECTION_COUNT; ++i, section = section->NextSiblingElement()) {
        const TiXmlElement* child = section->FirstChildElement();
        for (int j = 0; child != nullptr && j < SETTINGS_MAX_CHILDREN; ++j, child = child->NextSiblingElement()) {
            xmlText[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = XmlElementText(child).toStdString();
        }
    }
    return true;
}

void CSettings::ApplyXmlTexts() {
    // The three time-control blocks.
    for (int type = 0; type < GAME_TYPE_COUNT; ++type) {
        for (int field = 0; field < TIME_CONTROL_FIELD_COUNT; ++field) {
            const auto& slot = xmlText[static_cast<std::size_t>(type)][static_cast<std::size_t>(field)];
            if (slot) {
                timeControl[static_cast<std::size_t>(type)][static_cast<std::size_t>(field)] =
                    ReadTimeValue(field, *slot);
            }
        }
    }
    // The other sections, field by field.
    int row = GAME_TYPE_COUNT;
    for (const SectionRule& section : FIELD_SECTIONS) {
        int column = 0;
        for (const FieldRule& field : section.fields) {
            const auto& slot = xmlText[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (slot) {
                if (field.rule == Rule::Text) {
                    field.text(*this) = TextFromFile(*slot);
                } else {
                    int& value = field.number(*this);
                    value = ReadNumberByRule(field.rule, *slot, value);
                }
            }
            ++column;
        }
        ++row;
    }
    // A folder that has gone since the last run gives way to the user's picture folder.
    if (!theUtils.DirExists(background.randomDirectory)) {
        background.randomDirectory = theUtils.GetSpecialFolder();
    }
    CheckPictureChoices();
}

// A picture number that names no built-in picture, or a picture file that has gone, gives the default picture.
void CSettings::CheckPictureChoices() {
    auto isOneOf = [](int value, std::initializer_list<int> choices) {
        return std::find(choices.begin(), choices.end(), value) != choices.end();
    };
    auto fileChoice = [&](int value, const QString& path, int defaultValue) {
        return value == PICTURE_FROM_FILE && theUtils.FileExists(path) ? value : defaultValue;
    };
    if (!isOneOf(resBackgroundId, {BACKGROUND_NONE, BACKGROUND_RANDOM, BACKGROUND_DEFAULT, IDB_BACKGROUND_SPLENDOUR,
                                   IDB_BACKGROUND_SCHOLAR, IDB_BACKGROUND_RIVERSIDE})) {
        resBackgroundId = fileChoice(resBackgroundId, resBackgroundPath, BACKGROUND_DEFAULT);
    }
    if (!isOneOf(resChessboardId, {CHESSBOARD_DEFAULT, IDB_BOARD_STONE, IDB_BOARD_CRYSTAL})) {
        resChessboardId = fileChoice(resChessboardId, resChessboardPath, CHESSBOARD_DEFAULT);
    }
    if (!isOneOf(resPiecesId, {PIECES_DEFAULT, IDB_PIECES_STONE, IDB_PIECES_CRYSTAL})) {
        resPiecesId = PIECES_DEFAULT;
    }
}

// --- Saving ------------------------------------------------------------------------------------------------

void CSettings::StoreXmlTexts() {
    for (int type = 0; type < GAME_TYPE_COUNT; ++type) {
        auto& row = xmlText[static_cast<std::size_t>(type)];
        row.fill(std::nullopt);
        for (int field = 0; field < TIME_CONTROL_FIELD_COUNT; ++field) {
            row[static_cast<std::size_t>(field)] =
                std::to_string(timeControl[static_cast<std::size_t>(type)][static_cast<std::size_t>(field)]);
        }
    }
    int row = GAME_TYPE_COUNT;
    for (const SectionRule& section : FIELD_SECTIONS) {
        auto& texts = xmlText[static_cast<std::size_t>(row)];
        texts.fill(std::nullopt);
        int column = 0;
        for (const FieldRule& field : section.fields) {
            texts[static_cast<std::size_t>(column)] = field.rule == Rule::Text
                                                          ? theUtils.CStringToChars(field.text(*this))
                                                          : WriteNumberByRule(field.rule, field.number(*this));
            ++column;
        }
        ++row;
    }
}

bool CSettings::WriteXmlFile(const QString& path) const {
    // The root, the thirteen sections in their fixed order and one child a line, indented as the XML library
    // prints its documents.
    std::string text = std::string("<") + ROOT_NAME + ">\n";
    auto addSection = [&](int row, const char* name, auto childName) {
        text.append("    <").append(name).append(">\n");
        for (int column = 0; column < SETTINGS_MAX_CHILDREN; ++column) {
            const char* child = childName(column);
            const auto& slot = xmlText[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (child == nullptr || !slot) {
                break;
            }
            text.append("        <").append(child).append(">");
            AppendXmlText(text, *slot);
            text.append("</").append(child).append(">\n");
        }
        text.append("    </").append(name).append(">\n");
    };
    for (int type = 0; type < GAME_TYPE_COUNT; ++type) {
        addSection(type, TIME_SECTION_NAMES[type], [](int column) -> const char* {
            return column < TIME_CONTROL_FIELD_COUNT ? TIME_FIELD_NAMES[column] : nullptr;
        });
    }
    int row = GAME_TYPE_COUNT;
    for (const SectionRule& section : FIELD_SECTIONS) {
        addSection(row++, section.name, [&section](int column) -> const char* {
            return column < static_cast<int>(section.fields.size()) ? section.fields.begin()[column].name : nullptr;
        });
    }
    text.append("</").append(ROOT_NAME).append(">\n");

    // The new text goes to a file beside the old one, which is replaced only once the new one is whole.
    QString why;
    if (!WriteUserFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())), &why)) {
        theLogWriter.Write(LOG_DEBUG, "CSettings::Save cannot write %s: %s\n", theUtils.CStringToChars(path).c_str(),
                           theUtils.CStringToChars(why).c_str());
        return false;
    }
    return true;
}
