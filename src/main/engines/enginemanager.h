#pragma once

// CEngineManager keeps the engines the user can play against or run in leagues, loads them from and
// saves them to "engines.xml" in the data folder, and knows which of them is the default engine.
// The engine objects live here as long as they stay in the list, so the engines of the game point
// into it; whoever holds such pointers watches the list (CEngineListObserver) and lets go of an
// engine before it is removed.

#include "engines/engine.h"

#include <QString>

#include <list>
#include <memory>
#include <vector>

class TiXmlElement;

class CEngineListObserver {
public:
    virtual ~CEngineListObserver() = default;
    // The list is about to change: nobody may read an engine until OnEngineListChanged.
    virtual void OnEngineListChanging() = 0;
    // The engine is about to be removed from the list and closed.
    virtual void OnEngineRemoving(CEngine* pEngine) = 0;
    virtual void OnEngineListChanged() = 0;
};

class CEngineManager {
public:
    static constexpr int MAX_FILE_ENGINES = 16;  // read from the file; the list itself has no limit

    CEngineManager();
    ~CEngineManager();
    CEngineManager(const CEngineManager&) = delete;
    CEngineManager& operator=(const CEngineManager&) = delete;

    // The file of the data folder; without it, or without a usable engine in it, the built-in
    // engine. False when even that is missing. Entries that cannot be used now (a program on a disk
    // that is not mounted, entries beyond the sixteenth) are held back as written, their texts
    // trimmed as the list's are, and saved again in their places, so that they come back when they
    // can. The default index counts the file's entries in their order, whichever root element holds
    // them; a list without a "default" element starts with its first engine. A file that does not
    // parse is copied aside before anything overwrites it.
    bool LoadFromConfigFile();
    bool LoadFromFile(const QString& strPath);
    // The built-in engine alone; false, with the list unchanged, when its program is missing.
    bool LoadDefaultEngine();
    // Writes the file whole or not at all: a failed write gives false and leaves the old file.
    bool SaveToConfigFile() const;
    bool SaveToFile(const QString& strPath) const;

    CEngine* GetDefaultEngine();
    int GetDefaultIndex() const { return m_nDefault; }
    std::list<CEngine>& GetEngineList() { return m_engineList; }
    int GetCount() const { return static_cast<int>(m_engineList.size()); }
    CEngine* GetEngine(int nIndex);
    int IndexOf(const CEngine* pEngine) const;

    void SetChallengerIndex(const int& nIndex) { m_nChallenger = nIndex; }
    int GetChallengerIndex() const { return m_nChallenger; }

    // The engine of the same identity and path becomes the default; unchanged when there is none.
    void SetDefaultEngine(const CEngineParam* pParam);
    // Index of the first engine of the same identity and path, or -1.
    int FindEngine(const CEngineParam* pParam) const;
    // Some row has the same identity (the path is not compared).
    static bool IsEngineInList(const CEngineParam* pParam, const std::vector<CEngineParam>& rows);
    // Rebuilds the list from the rows of the engine management dialog, in their order: engines of no
    // row are removed, new rows added, avatars and league flags taken from the rows. The default
    // follows the engine that stood at its row. Without rows nothing changes and false is returned.
    bool UpdateFrom(const std::vector<CEngineParam>& rows);
    // "stop" to an engine with a search open that has not been stopped yet; false for a null engine.
    bool StopEngine(CEngine* pEngine);

    void SetObserver(CEngineListObserver* pObserver) { m_pObserver = pObserver; }

private:
    void Clear();
    void Remove(std::list<CEngine>::iterator it);
    // The entry's engine record, or false when it cannot be used now.
    static bool ReadEntry(const TiXmlElement* pEntry, CEngineParam& param);

    std::list<CEngine> m_engineList;
    // An entry of the file that the list does not hold, and how many of the list's engines stood
    // before it there: the save puts it back in its place.
    struct HeldEntry {
        std::unique_ptr<TiXmlElement> pElement;
        int nAfter = 0;
    };
    std::vector<HeldEntry> m_heldEntries;  // in the file's order
    int m_nDefault = -1;
    // The held entry that the file named as the default, -1 when none: it stays the default in the file
    // until the user chooses another, so that it is the default again once its program is back.
    int m_nHeldDefault = -1;
    int m_nChallenger = 0;
    CEngineListObserver* m_pObserver = nullptr;
};

extern CEngineManager theEngineManager;
