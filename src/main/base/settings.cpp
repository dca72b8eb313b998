#include "base/settings.h"

#include "base/logwriter.h"
#include "base/utils.h"

#include <QFileInfo>

CSettings theSettings;

QString DefaultRandomDirectory() {
    return theUtils.GetSpecialFolder();
}

void CSettings::SetDefaults() {
    redComputer = 0;
    blackComputer = 1;
    ponder = 0;
    analysis = 0;
    gameType = GAME_TYPE_SINGLE;
    timeControl.fill(DEFAULT_TIME_CONTROL);
    humanSide.fill(0);
    resBackgroundId = BACKGROUND_DEFAULT;
    resChessboardId = CHESSBOARD_DEFAULT;
    resBackgroundPath.clear();
    resChessboardPath.clear();
    resPiecesId = PIECES_DEFAULT;
    ICCS = 0;
    language = 0;

    general.RestoreDefaults();
    chessboard.RestoreDefaults();
    piece.RestoreDefaults();
    playerTime.RestoreDefaults();
    trend.RestoreDefaults();
    status.RestoreDefaults();
    background.RestoreDefaults();
    engine.RestoreDefaults();
    other.RestoreDefaults();
}

void CSettings::Load() {
    LoadFile(theUtils.GetSettingsXmlPath());
}

void CSettings::LoadFile(const QString& path) {
    SetDefaults();
    if (theUtils.FileExists(path) && ReadXmlFile(path)) {
        ApplyXmlTexts();
    }
}

bool CSettings::Save() {
    // The data folder is made here: a first run has none until it saves.
    if (!theUtils.CreateDirPath(theUtils.GetDataDir())) {
        theLogWriter.Write(LOG_DEBUG, "CSettings::Save cannot create %s\n",
                           theUtils.CStringToChars(theUtils.GetDataDir()).c_str());
        return false;
    }
    return SaveFile(theUtils.GetSettingsXmlPath());
}

bool CSettings::SaveFile(const QString& path) {
    StoreXmlTexts();
    return WriteXmlFile(path);
}
