#pragma once

// The language libraries and the program's own texts. A language library (VelmoCn.rcc, VelmoTw.rcc,
// VelmoJa.rcc, VelmoEn.rcc beside the program) holds one language's string table, its menus,
// accelerators and toolbars, its dialog layouts and the translation of Qt's own buttons and file dialogs.
// One of them is active at a time and can be swapped while the program runs. The program's own
// library is compiled into the program, in simplified Chinese, and never changes: it holds the texts that
// stay the same whatever the language, and it answers whenever no language library is loaded.
//
//   theLanguageLibrary.Load(index);               // swap the active language; the index is corrected
//   theLanguageLibrary.LoadString(IDS_PGN_SAVED); // a text of the active language
//   theLanguageLibrary.LoadOwnString(IDS_QUIT_QUESTION);
//   theLanguageLibrary.TemplatePath(IDD_ABOUTBOX); // a layout, for the dialog builder of the controls

#include "base/menudata.h"
#include "base/stringtable.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QTranslator;

class CLanguageLibrary {
public:
    // The languages by the index of the language setting.
    enum Language {
        LANGUAGE_SIMPLIFIED_CHINESE = 0,
        LANGUAGE_TRADITIONAL_CHINESE = 1,
        LANGUAGE_JAPANESE = 2,
        LANGUAGE_ENGLISH = 3,
        LANGUAGE_COUNT = 4
    };

    CLanguageLibrary();
    ~CLanguageLibrary();
    CLanguageLibrary(const CLanguageLibrary&) = delete;
    CLanguageLibrary& operator=(const CLanguageLibrary&) = delete;

    // --- Loading and swapping --------------------------------------------------------------------------

    // Makes the library of the index the active one. An index outside 0..3 becomes 0, and the corrected
    // index is written back, for the caller to store in the settings. Asking for the language whose
    // library is active changes nothing. Otherwise the active library is given up and the one of the
    // index loaded; the index is recorded as the loaded one also when that fails (and a later call tries
    // again). True when a library is active afterwards.
    bool Load(int& index);
    // Gives up the active library: texts, menus and layouts then come from the program's own library.
    void Unload();
    bool IsLoaded() const { return m_loaded; }
    // The index of the last load, also of one that failed; -1 before the first.
    int LoadedIndex() const { return m_loadedIndex; }
    // Why the last load failed: the library's path and the reason, one to a line; empty after a success.
    QString LastError() const { return m_lastError; }

    // The folder that holds the libraries; by default the program's own folder.
    void SetFolder(const QString& folder) { m_folder = folder; }
    QString Folder() const;
    // The file name of a language's library ("VelmoCn.rcc" for 0, and so on); the index is corrected.
    static QString FileName(int index);
    // The index inside 0..3 that an index of the settings stands for.
    static int Normalize(int index);
    // The locale that the library of a language speaks.
    static QString LocaleName(int index);

    // --- Texts -----------------------------------------------------------------------------------------

    // The text of the number in the active library (in the program's own with none active), at most
    // 255 characters; empty when the library has no such text.
    QString LoadString(int id) const;
    // The text of the number in the program's own library, whatever the language.
    QString LoadOwnString(int id) const;

    // --- Menus and layouts -----------------------------------------------------------------------------

    // The menus, accelerators and toolbars of the active library, or the program's own with none active.
    const CMenuData& Menus() const;
    const CMenuData& OwnMenus() const;

    // The resource path of the dialog layout of the number in the active library; empty when no library
    // is active or it has no such layout. A layout of the active library is never taken from elsewhere.
    QString TemplatePath(int templateId) const;
    // The same in the program's own library, for the dialogs that are built from it.
    QString OwnTemplatePath(int templateId) const;

private:
    bool Register(int index);
    void InstallQtTranslation();
    void RemoveQtTranslation();
    void EnsureOwnLoaded() const;

    QString m_folder;
    bool m_loaded = false;
    int m_loadedIndex = -1;
    QString m_registeredFile;  // the library file mapped into the resources, while one is
    QString m_lastError;
    CStringTable m_strings;
    CMenuData m_menus;

    // Qt's own texts of the language; the translator reads its data in place, so the data lives as
    // long as the translator.
    QByteArray m_qtTranslationData;
    std::unique_ptr<QTranslator> m_qtTranslator;

    mutable bool m_ownLoaded = false;
    mutable CStringTable m_ownStrings;
    mutable CMenuData m_ownMenus;
};

// The one language library of the program.
extern CLanguageLibrary theLanguageLibrary;
