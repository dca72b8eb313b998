#pragma once

// The program's helper operations: where its files live, file and folder tests, text for 8-bit file formats,
// sounds, the board transforms and square texts, and small drawing and dialog helpers. It holds no state;
// every path it yields is a new string, without a trailing separator.
//
// The object is wide, so its bodies are split by concern: paths and files, sounds and drawing here, the board
// transforms with the rules, and the helpers that work on dialog controls with the window controls.

#include "base/indexedcolors.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>

class QAbstractButton;
class QComboBox;
class QIcon;
class QPainter;
class QRect;
class QWidget;

class CUtils {
public:
    // --- Folders and paths ---------------------------------------------------------------------------------

    QString GetModulePath() const;  // the running program's file
    QString GetAppDir() const;      // the folder that holds it
    QString GetDataDir() const;     // $XDG_DATA_HOME/Moravel
    QString GetSettingsXmlPath() const;
    QString GetEnginesXmlPath() const;
    QString GetLogDir() const;
    QString GetManualsDir() const;  // saved game records
    QString GetCacheDir() const;    // engine pictures
    // "res" beside the program, else "../res" above it; empty when neither exists.
    QString GetResDir() const;
    QString GetMusicDir() const;
    QString GetSoundDir() const;
    // Engines/Orlo beside the program, else three levels up; empty when neither exists.
    QString GetDefaultEnginePath() const;
    // An engine program by file name: Engines/ beside the program, else three levels up; empty when missing.
    QString GetEnginesDir(const QString& name) const;
    // The user's picture folder.
    QString GetSpecialFolder() const;
    // The user's own avatar picture, as the general settings name it.
    QString GetPlayerPhotoPath() const;
    QString GetComputerPhotoPath() const;
    // A log file named for the current UTC time.
    QString GetTimeStampLogPath() const;
    // The caption of the program's message boxes.
    QString GetAppTitle() const;
    // "ScreenShot" and the local time as yyyyMMddhhmmss.
    QString GetScreenShotFileName() const;
    // "Error: " and the system's text for the calling thread's last error.
    QString GetLastErrorText() const;

    std::uint64_t GetAvailPhysMemory() const;  // bytes
    int GetProcessorCount() const;
    // The machine described in one text: memory, user and computer, processor, system, screen and network
    // address, one report after the other, each ended by CR LF.
    QString GetMachineDescription() const;

    // --- Files ---------------------------------------------------------------------------------------------

    // True when anything is there, a folder included.
    bool FileExists(const QString& path) const;
    bool DirExists(const QString& path) const;
    // Creates the folder and every missing level above it; true when it exists at the end. A trailing
    // separator is taken off the caller's string.
    bool CreateDirPath(QString& path) const;
    bool CreateDirPath(const QString& path) const;
    // "./x", "../x", or anything without a colon, at least two characters long.
    bool IsRelativePath(const QString& path) const;
    // The relative path resolved against the base folder; empty when the path is not relative.
    QString MakeAbsolutePath(const QString& relative, const QString& base) const;

    // The 8-bit form of a text for the program's files and for calls that take 8-bit paths: UTF-8, whole.
    std::string CStringToChars(const QString& text) const;
    // The same into a caller's buffer, ended by a NUL; false, with the buffer untouched, when it does not fit.
    bool CStringToChars(const QString& text, char* buffer, int size) const;

    // --- Sounds --------------------------------------------------------------------------------------------

    // Plays the event's file from the sound folder without waiting; a sound still playing is cut off. A
    // missing file, an event without a sound or a machine without audio is silent.
    void PlaySoundEvent(int event) const;
    // The name of the file an event plays in the sound folder, or the empty string for an event without one.
    QString GetSoundFileName(int event) const;
    // The names of the files whose sounds play now: one at most, as each new sound cuts off the last.
    QStringList GetPlayingSoundFiles() const;

    // --- Board transforms and square texts (bodies with the rules) -----------------------------------------

    // Mirror flags: bit 0 mirrors left-right, bit 1 top-bottom; rotation in degrees, 0, 90, 180 or 270.
    // A square that falls off the board maps to 0.
    int TransformSquare(const int& square, const int& mirror, const int& rotation) const;
    int InverseTransformSquare(const int& square, const int& mirror, const int& rotation) const;
    // Only the mirrors, or only the rotation, of TransformSquare; the square unchanged when skip is set.
    int MirrorSquare(const int& square, const int& mirror, const int& skip) const;
    int RotateSquare(const int& square, const int& rotation, const int& skip) const;
    // "a0".."i9" in either case to a square; any other text gives 0.
    int IccsToSquare(std::string_view text) const;
    int IccsToSquare(const QString& text) const;
    // The source and destination squares of a four-character move text such as "h2e2".
    int IccsMoveFrom(std::string_view text) const;
    int IccsMoveFrom(const QString& text) const;
    int IccsMoveTo(std::string_view text) const;
    int IccsMoveTo(const QString& text) const;

    // --- Drawing and dialog helpers ------------------------------------------------------------------------

    // Draws the river text in the rectangle, across (escapement 0) or reading upwards (900).
    void DrawRiverText(QPainter& painter, const QRect& rect, int escapement, const ColorRef& color) const;
    // A JPEG picture of the folder: the first call of a run takes a random one, later calls the next in the
    // listing. Empty when the folder is missing or holds none.
    QString PickRandomJpg(const QString& folder) const;
    // The time control of a game type in words.
    QString GetTimeControlText(const int& gameType) const;
    // Writes the icon as an icon file.
    bool SaveIconToFile(const QIcon& icon, const QString& path) const;

    // These work on dialog controls, and their bodies stand with the window controls.
    QString BrowseForFolder(QWidget* dialog, const int& editId, const int& titleId) const;
    void FillComboBox(QComboBox* combo, const unsigned* stringIds, const int& count, const int& selection) const;
    void FillComboBox(QComboBox* combo, const QString* texts, const int& count, const int& selection) const;
    void DDXComboSel(QComboBox* combo, int& value, bool save) const;
    void DDXButtonCheck(QAbstractButton* button, int& value, bool save) const;
};

extern CUtils theUtils;
