#pragma once

// Every user setting of the program in one record, loaded from "settings.xml" in the data folder at start
// and saved there at exit. Every part of the program reads and writes the fields directly; the preference
// pages work on copies of the section records and assign them back.

#include "base/optionrecords.h"
#include "base/resourceids.h"
#include "base/timecontrol.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

// The built-in pictures that the view settings name.
enum BuiltInPicture {
    BACKGROUND_NONE = 0,
    BACKGROUND_RANDOM = -1,                          // a random picture of the background section's folder
    PICTURE_FROM_FILE = -2,                          // the picture file named beside the setting
    BACKGROUND_DEFAULT = IDB_BACKGROUND_GREAT_WALL,  // the other built-in backgrounds are chosen by their numbers
    CHESSBOARD_DEFAULT = IDB_BOARD_WOOD,             // likewise the boards
    PIECES_DEFAULT = IDB_PIECES_WOOD                 // and the piece sets
};

// The thirteen sections of the settings file, in the order in which the file holds them.
enum SettingsSection {
    SECTION_TIME_SINGLE = 0,
    SECTION_TIME_LAN,
    SECTION_TIME_LEAGUE,
    SECTION_GENERAL,
    SECTION_CHESSBOARD,
    SECTION_PIECE,
    SECTION_PLAYER_TIME,
    SECTION_TREND,
    SECTION_STATUS,
    SECTION_BACKGROUND,
    SECTION_ENGINE,
    SECTION_OTHER,
    SECTION_MENU_VIEW,
    SETTINGS_SECTION_COUNT
};
inline constexpr int SETTINGS_MAX_CHILDREN = 14;

class CSettings {
public:
    CSettings() = default;
    virtual ~CSettings() = default;

    // The loose fields and the three time blocks to their defaults, and every section record restored. The
    // league fields are left as they are.
    void SetDefaults();
    // Defaults, then whatever the settings file holds. A missing, damaged or hostile file leaves the defaults
    // for all that it does not hold; nothing is reported.
    void Load();
    // Writes the settings file, creating the data folder. The old file stays as it was until the new one is
    // whole on disk; a failure is logged and gives false.
    bool Save();

    // The same, on a file of the caller's choice.
    void LoadFile(const QString& path);
    bool SaveFile(const QString& path);

    // Who plays which side, and what is being played.
    int redComputer = 0;
    int blackComputer = 0;
    int ponder = 0;
    int analysis = 0;
    int gameType = 0;  // a GameType; indexes the two arrays below
    std::array<TimeControlBlock, GAME_TYPE_COUNT> timeControl{};
    std::array<int, GAME_TYPE_COUNT> humanSide{};  // 0 red, 1 black

    // The league, as the league page last confirmed it.
    int leagueMode = 0;    // 0 challenge, 1 loop
    int leagueEngine = 0;  // index of the challenger in the engine list, -1 none
    int leagueLoops = 0;

    // The view.
    int resBackgroundId = 0;
    int resChessboardId = 0;
    QString resBackgroundPath;
    QString resChessboardPath;
    int resPiecesId = 0;
    int ICCS = 0;      // move texts in coordinates (1) or in Chinese notation (0)
    int language = 0;  // 0 simplified Chinese, 1 traditional Chinese, 2 Japanese, 3 English

    // The sections that the preference pages edit.
    OPTION_GENERAL general;
    OPTION_BOARD chessboard;
    OPTION_PIECE piece;
    OPTION_PLAYER playerTime;
    OPTION_TREND trend;
    OPTION_STATUS status;
    OPTION_BACKGND background;
    OPTION_ENGINE engine;
    OPTION_OTHER other;

private:
    // A slot is empty when the file did not hold that element.
    using XmlTexts = std::array<std::array<std::optional<std::string>, SETTINGS_MAX_CHILDREN>, SETTINGS_SECTION_COUNT>;

    bool ReadXmlFile(const QString& path);
    void ApplyXmlTexts();
    void StoreXmlTexts();
    bool WriteXmlFile(const QString& path) const;
    void CheckPictureChoices();

    // The file's texts, one row a section and one slot a child, in UTF-8: the staging table between the
    // fields and the document.
    XmlTexts xmlText;
};

extern CSettings theSettings;
