#pragma once

// The nine section records of the settings. Each holds its current values and, beside them, a block of
// default values of the same fields; a preference page works on a copy of its record and assigns it back.
//
// One pattern serves all nine: the fields live in a plain Values struct whose member initialisers are the
// defaults, and TOptionRecord adds the default block with assignment (values only), the equals-defaults test
// and restore-defaults.

#include <QString>

template <class TValues>
class TOptionRecord : public TValues {
public:
    // The defaults are the field initialisers; the values start equal to them.
    TOptionRecord() { RestoreDefaults(); }
    // A copy takes the source's values; its defaults are its own constants, never the source's.
    TOptionRecord(const TOptionRecord& other) : TValues(other.Values()) {}
    // Values only: the target keeps its own defaults.
    TOptionRecord& operator=(const TOptionRecord& other) {
        if (this != &other) {
            MutableValues() = other.Values();
        }
        return *this;
    }
    virtual ~TOptionRecord() = default;

    // Every value equals its default (texts compared exactly, case included).
    bool IsDefault() const { return Values() == m_defaults; }
    void RestoreDefaults() { MutableValues() = m_defaults; }

    const TValues& Defaults() const { return m_defaults; }
    const TValues& Values() const { return *this; }

private:
    TValues& MutableValues() { return *this; }

    TValues m_defaults{};
};

// Section "general": the user as a player, and the match rules.
struct GeneralValues {
    QString playerNickname = QStringLiteral("Orlo User");
    int playerAvatarType = 0;  // 0 the first preset picture, 1 the second, 2 the user's own file
    QString playerCustomAvatar;
    int gameRule = 0;       // 0 Chinese rules of 1999, 1 Asian rules of 2003
    int naturalLimit = 50;  // moves without a capture after which the game is drawn
    int timeoutLose = 0;    // flag: a side whose time runs out loses
    bool operator==(const GeneralValues&) const = default;
};

class OPTION_GENERAL : public TOptionRecord<GeneralValues> {
public:
    // The natural-limit list offers the default (50) and the longer limit.
    static constexpr int LONG_NATURAL_LIMIT = 60;
    bool IsNaturalLimitDefault() const { return naturalLimit == Defaults().naturalLimit; }
    int NaturalLimitFromIndex(int index) const { return index == 0 ? Defaults().naturalLimit : LONG_NATURAL_LIMIT; }
};

// Section "chessboard": how the board picture, its border, lines and river are drawn.
struct BoardValues {
    int fillStyle = 1;  // 0 tile, 1 stretch, 2 centre
    int transpency = 15;
    int borderStyle = 1;  // 0 a line in a colour, 1 a picture frame
    int borderColor = 0;
    int borderLinetype = 0;
    int borderThickness = 0;
    int borderFrame = 0;  // 0 none, 1 wood, 2 bamboo, 3 metal
    int boardLineColor = 0;
    int boardLineType = 0;
    int riverStyle = 0;  // 0 common text style, 1 river picture, 2 the river text in a chosen colour
    int riverCommon = 0;
    int riverRealworld = 0;
    int boardRiverColor = 0;
    int boardRiverFont = 32;
    bool operator==(const BoardValues&) const = default;
};
class OPTION_BOARD : public TOptionRecord<BoardValues> {};

// Section "piece": how pieces are moved and marked.
struct PieceValues {
    int pieceMoveStyle = 0;  // 0 click the piece and then the square, 1 drag it
    int picecMoveAnimate = 0;
    int pieceMarkStyle = 0;  // 0 an arrow for the last move, 1 boxes on its squares
    int showEngineNextMove = 0;
    int transpency = 0;
    int rotateRandom = 0;
    int highlightArrowColor = 0x0080FF;  // a colour value, not an index into the table
    bool operator==(const PieceValues&) const = default;
};
class OPTION_PIECE : public TOptionRecord<PieceValues> {};

// Section "player_time": the players-and-clocks pane.
struct PlayerValues {
    int playerBackgndStyle = 0;  // 0 plain colour, 1 picture
    int playerBackgndColor = 253;
    int playerBackgndHatch = 0;
    int playerBackgndImage = 0;
    int playerAvatarBorderStyle = 0;  // 0 a line in a colour, 1 a picture frame
    int playerAvatarBorderColor = 0;
    int playerAvatarBorderLinestyle = 0;
    int playerAvatarBorderThickness = 1;
    int playerAvatarBorderFrame = 0;
    int playerTextColor = 2;
    int playerTextFont = 0;
    int playerTextFontSize = 32;
    bool operator==(const PlayerValues&) const = default;
};
class OPTION_PLAYER : public TOptionRecord<PlayerValues> {};

// Section "trend": the trend curve of the engines' scores.
struct TrendValues {
    int trendBackgndColor = 0;
    int trendDividerColor = 2;
    int trendRedsideColor = 1;
    int trendBlacksideColor = 7;
    int trendAuxlineColor = 96;
    int trendAuxlineStyle = 0;
    int trendStyle = 0;  // 0 lines, 1 points, 2 lines and points
    int showSmoothly = 0;
    bool operator==(const TrendValues&) const = default;
};
class OPTION_TREND : public TOptionRecord<TrendValues> {};

// Section "status": what the status bar shows of the engine's judgement.
struct StatusValues {
    int usingText = 1;
    int textColor = 0;
    int usingColorblock = 1;
    int colorblockWin = 96;
    int colorblockAdvantage = 5;
    int colorblockDraw = 2;
    int colorblockInferiority = 240;
    int colorblockLose = 1;
    int indicatorSide = 1;
    int indicatorScore = 1;
    int indicatorNPS = 1;
    bool operator==(const StatusValues&) const = default;
};
class OPTION_STATUS : public TOptionRecord<StatusValues> {};

// The user's picture folder, where a random background is looked for until the user names another.
QString DefaultRandomDirectory();

// Section "background": the area around the board, and full screen.
struct BackgndValues {
    int backgndFillStyle = 0;  // 0 tiled, 1 stretched, 2 centred
    int transpency = 0;
    QString randomDirectory = DefaultRandomDirectory();
    int noImageFillColor = 9;
    int noImageFillHatch = 0;
    int fullscreenShowToolbar = 1;
    int fullscreenShowStatus = 1;
    int fullscreenDisableScreenSaver = 1;
    bool operator==(const BackgndValues&) const = default;
};
class OPTION_BACKGND : public TOptionRecord<BackgndValues> {};

// Section "engine": the options sent to engines, and the engine log.
struct EngineValues {
    int hashType = 0;  // 0 the engine chooses its hash size, 1 hashSize is sent
    int hashSize = 16;
    int threadType = 0;  // 0 the engine chooses its threads, 1 maxThreads is sent
    int maxThreads = 1;
    int usingOpenbook = 1;
    int openbookType = 0;  // 0 the engine's own book, 1 the program's
    int usingLog = 0;
    QString logPath;
    bool operator==(const EngineValues&) const = default;
};
class OPTION_ENGINE : public TOptionRecord<EngineValues> {};

// Section "other": sounds and the automatic new game.
struct OtherValues {
    int soundEffect = 1;
    int soundBackgnd = 0;
    QString soundBackgndPath;
    int autoNewgame = 0;
    bool operator==(const OtherValues&) const = default;
};
class OPTION_OTHER : public TOptionRecord<OtherValues> {};
