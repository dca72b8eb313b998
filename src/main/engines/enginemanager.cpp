#include "engines/enginemanager.h"

#include "base/logwriter.h"
#include "base/userfile.h"
#include "base/utils.h"
#include "base/xmlfile.h"

#include <QFileInfo>

#include <tinyxml.h>

#include <array>
#include <limits>
#include <memory>
#include <vector>

CEngineManager theEngineManager;

namespace {

// The children of an "engine" element, in the order the file holds them. Reading goes by position:
// the names are written but not looked at.
enum EngineField {
    FIELD_NAME,
    FIELD_AUTHOR,
    FIELD_PROTOCOL,
    FIELD_VERSION,
    FIELD_PATH,
    FIELD_INMATCH,
    FIELD_COPYRIGHT,
    FIELD_AVATAR_TYPE,
    FIELD_AVATAR_ID,
    FIELD_AVATAR,
    ENGINE_FIELD_COUNT
};

constexpr std::array<const char*, ENGINE_FIELD_COUNT> kFieldNames = {
    "name", "author", "protocal", "version", "path", "inmatch", "copyright", "avatarType", "avatarId", "avatar"};

// The text without the blanks and line breaks around it, which a hand-indented file puts there;
// blanks inside names and paths stay.
QString TextOf(const TiXmlElement* pElement) {
    return XmlElementText(pElement);
}

// Leading digits (after an optional sign), 0 when there are none.
int LeadingInt(const QString& strText) {
    qsizetype nEnd = 0;
    const QString strTrimmed = strText.trimmed();
    if (nEnd < strTrimmed.size() && (strTrimmed[0] == QLatin1Char('-') || strTrimmed[0] == QLatin1Char('+'))) {
        ++nEnd;
    }
    while (nEnd < strTrimmed.size() && strTrimmed[nEnd].isDigit()) {
        ++nEnd;
    }
    return strTrimmed.left(nEnd).toInt();
}

CEngineParam BuiltInEngine(const QString& strPath) {
    CEngineParam param;
    param.m_strName = QStringLiteral("Orlo");
    param.m_strAuthor = QStringLiteral("Orlo");
    param.m_protocol.FromText(QStringLiteral("ucci"));
    param.m_strVersion = QStringLiteral("1.0");
    param.m_strPath = strPath;
    param.m_strCopyright = QStringLiteral("Orlo, the engine of Moravel");
    param.m_nAvatarType = AVATAR_BUILT_IN;
    param.m_nAvatarId = CEngineParam::DEFAULT_AVATAR_ID;
    param.m_bInMatch = false;
    return param;
}

// The entry as written, its texts without the blanks and line breaks around them, as the list's own
// entries are saved: the printer would write those line breaks out as character references.
std::unique_ptr<TiXmlElement> HeldCopy(const TiXmlElement* pEntry) {
    std::unique_ptr<TiXmlElement> pCopy(static_cast<TiXmlElement*>(pEntry->Clone()));
    std::vector<TiXmlNode*> pending = {pCopy.get()};
    while (!pending.empty()) {
        TiXmlNode* pNode = pending.back();
        pending.pop_back();
        if (TiXmlText* pText = pNode->ToText(); pText != nullptr) {
            pText->SetValue(XmlText(pText->Value()).toUtf8().constData());
        }
        TiXmlNode* pKept = nullptr;  // the child before this one that stays
        for (TiXmlNode* pChild = pNode->FirstChild(); pChild != nullptr;) {
            TiXmlNode* pNext = pChild->NextSibling();
            TiXmlText* pKeptText = pKept != nullptr ? pKept->ToText() : nullptr;
            // A nameless element cannot be written back, and an XML declaration inside an entry declares
            // nothing (the library reads its values otherwise than it writes them).
            if ((pChild->ToElement() != nullptr && *pChild->Value() == '\0') || pChild->ToDeclaration() != nullptr) {
                pNode->RemoveChild(pChild);
            } else if (pChild->ToText() != nullptr && pKeptText != nullptr) {
                // Texts side by side, once what stood between them is gone, read back as one text, joined
                // by the line break the printer puts between them: they are held as that one text.
                const QString strJoined = XmlText(pKeptText->Value()) + QLatin1Char('\n') + XmlText(pChild->Value());
                pKeptText->SetValue(strJoined.toUtf8().constData());
                pNode->RemoveChild(pChild);
            } else {
                pending.push_back(pChild);
                pKept = pChild;
            }
            pChild = pNext;
        }
    }
    return pCopy;
}

// The entries written so far: the root's elements after its "default".
int CountEntries(const TiXmlElement* pRoot) {
    int nCount = 0;
    for (const TiXmlElement* pChild = pRoot->FirstChildElement(); pChild != nullptr;
         pChild = pChild->NextSiblingElement()) {
        ++nCount;
    }
    return nCount - 1;
}

void AddText(TiXmlElement* pParent, const char* pszName, const QString& strValue) {
    auto* pElement = new TiXmlElement(pszName);
    pElement->LinkEndChild(new TiXmlText(strValue.toUtf8().constData()));
    pParent->LinkEndChild(pElement);
}

}  // namespace

CEngineManager::CEngineManager() = default;
CEngineManager::~CEngineManager() = default;

CEngine* CEngineManager::GetEngine(int nIndex) {
    if (nIndex < 0 || nIndex >= GetCount()) {
        return nullptr;
    }
    return &*std::next(m_engineList.begin(), nIndex);
}

CEngine* CEngineManager::GetDefaultEngine() {
    return GetEngine(m_nDefault);
}

int CEngineManager::IndexOf(const CEngine* pEngine) const {
    int nIndex = 0;
    for (const CEngine& engine : m_engineList) {
        if (&engine == pEngine) {
            return nIndex;
        }
        ++nIndex;
    }
    return -1;
}

void CEngineManager::Remove(std::list<CEngine>::iterator it) {
    if (m_pObserver != nullptr) {
        m_pObserver->OnEngineRemoving(&*it);
    }
    m_engineList.erase(it);  // the engine closes itself
}

void CEngineManager::Clear() {
    while (!m_engineList.empty()) {
        Remove(m_engineList.begin());
    }
}

bool CEngineManager::LoadFromConfigFile() {
    return LoadFromFile(theUtils.GetEnginesXmlPath());
}

bool CEngineManager::LoadFromFile(const QString& strPath) {
    theLogWriter.Write(LOG_DEBUG, "load engine path = %s\n", strPath.toUtf8().constData());
    m_heldEntries.clear();
    m_nHeldDefault = -1;
    if (!theUtils.FileExists(strPath)) {
        theLogWriter.WriteLine(LOG_DEBUG, "engine config file engines.xml does not exist");
        return LoadDefaultEngine();
    }
    TiXmlDocument document;
    if (!LoadXmlFile(strPath, document) || document.Error()) {
        SetAsideDamagedFile(strPath);
    }

    // Every root element holds entries: two lists joined into one file keep both. The first element of
    // a root is its default index unless it is itself an entry; only the first root's index counts.
    int nFileDefault = 0;
    bool bDefaultRead = false;
    std::vector<const TiXmlElement*> entries;
    for (const TiXmlElement* pRoot = document.FirstChildElement(); pRoot != nullptr;
         pRoot = pRoot->NextSiblingElement()) {
        const TiXmlElement* pCandidate = pRoot->FirstChildElement();
        if (pCandidate != nullptr && pCandidate->FirstChildElement() == nullptr) {
            if (!bDefaultRead) {
                nFileDefault = LeadingInt(TextOf(pCandidate));
            }
            pCandidate = pCandidate->NextSiblingElement();
        }
        bDefaultRead = true;
        for (; pCandidate != nullptr; pCandidate = pCandidate->NextSiblingElement()) {
            entries.push_back(pCandidate);
        }
    }

    Clear();
    m_nDefault = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool bDefault = static_cast<int>(i) == nFileDefault;
        CEngineParam param;
        if (GetCount() < MAX_FILE_ENGINES && ReadEntry(entries[i], param)) {
            if (bDefault) {
                m_nDefault = GetCount();
            }
            m_engineList.emplace_back(param);
        } else if (*entries[i]->Value() != '\0') {
            // An element without a name (the library makes one of a "<" before a byte-order mark)
            // could not be written back; the file set aside keeps it.
            if (bDefault) {
                m_nHeldDefault = static_cast<int>(m_heldEntries.size());
            }
            m_heldEntries.push_back({HeldCopy(entries[i]), GetCount()});
        }
    }

    if (m_engineList.empty()) {
        m_nDefault = -1;
        return LoadDefaultEngine();
    }
    return true;
}

bool CEngineManager::ReadEntry(const TiXmlElement* pEntry, CEngineParam& param) {
    std::array<QString, ENGINE_FIELD_COUNT> texts;
    int nFields = 0;
    for (const TiXmlElement* pField = pEntry->FirstChildElement(); pField != nullptr && nFields < ENGINE_FIELD_COUNT;
         pField = pField->NextSiblingElement()) {
        texts[nFields++] = TextOf(pField);
    }
    if (nFields < ENGINE_FIELD_COUNT) {
        return false;
    }
    // A program that has moved is looked for by its file name among the program's engines.
    QString strExePath = texts[FIELD_PATH];
    if (!theUtils.FileExists(strExePath)) {
        const QString strFound = theUtils.GetEnginesDir(QFileInfo(strExePath).fileName());
        if (strFound.isEmpty() || !theUtils.FileExists(strFound)) {
            theLogWriter.Write(LOG_DEBUG, "LoadFromConfigFile strExePath = %s\n", strExePath.toUtf8().constData());
            return false;
        }
        strExePath = strFound;
    }
    param.m_strName = texts[FIELD_NAME];
    param.m_strAuthor = texts[FIELD_AUTHOR];
    param.m_protocol.FromText(texts[FIELD_PROTOCOL]);
    param.m_strVersion = texts[FIELD_VERSION];
    param.m_strPath = strExePath;
    param.m_bInMatch = texts[FIELD_INMATCH].compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    param.m_strCopyright = texts[FIELD_COPYRIGHT];
    param.m_nAvatarType = LeadingInt(texts[FIELD_AVATAR_TYPE]);
    param.m_nAvatarId = LeadingInt(texts[FIELD_AVATAR_ID]);
    param.m_strAvatar = texts[FIELD_AVATAR];
    return param.IsValid();
}

bool CEngineManager::LoadDefaultEngine() {
    const QString strPath = theUtils.GetDefaultEnginePath();
    if (strPath.isEmpty() || !theUtils.FileExists(strPath)) {
        return false;
    }
    Clear();
    m_engineList.emplace_back(BuiltInEngine(strPath));
    m_nDefault = 0;
    return true;
}

bool CEngineManager::SaveToConfigFile() const {
    return SaveToFile(theUtils.GetEnginesXmlPath());
}

bool CEngineManager::SaveToFile(const QString& strPath) const {
    theLogWriter.Write(LOG_DEBUG, "save engine config path = %s\n", strPath.toUtf8().constData());
    if (!theUtils.FileExists(strPath)) {
        theLogWriter.WriteLine(LOG_DEBUG, "engine config file does not exist");
    }
    TiXmlDocument document;
    auto* pRoot = new TiXmlElement("engines");
    document.LinkEndChild(pRoot);
    auto* pDefault = new TiXmlElement("default");
    pRoot->LinkEndChild(pDefault);
    // The held entries go back where they stood among the list's engines, and the default index counts
    // them too.
    int nFileDefault = 0;
    std::size_t nHeld = 0;
    auto writeHeld = [&](int nBefore) {
        for (; nHeld < m_heldEntries.size() && m_heldEntries[nHeld].nAfter <= nBefore; ++nHeld) {
            if (static_cast<int>(nHeld) == m_nHeldDefault) {
                nFileDefault = CountEntries(pRoot);
            }
            pRoot->InsertEndChild(*m_heldEntries[nHeld].pElement);
        }
    };
    int nIndex = 0;
    for (const CEngine& engine : m_engineList) {
        writeHeld(nIndex);
        if (nIndex == m_nDefault && m_nHeldDefault < 0) {
            nFileDefault = CountEntries(pRoot);
        }
        ++nIndex;
        const CEngineParam& param = engine.GetParam();
        auto* pEngine = new TiXmlElement("engine");
        const std::array<QString, ENGINE_FIELD_COUNT> values = {
            param.m_strName,
            param.m_strAuthor,
            param.m_protocol.ToText(),
            param.m_strVersion,
            param.m_strPath,
            param.m_bInMatch ? QStringLiteral("yes") : QStringLiteral("no"),
            param.m_strCopyright,
            QString::number(param.m_nAvatarType),
            QString::number(param.m_nAvatarId),
            param.m_strAvatar,
        };
        for (int i = 0; i < ENGINE_FIELD_COUNT; ++i) {
            AddText(pEngine, kFieldNames[i], values[i]);
        }
        pRoot->LinkEndChild(pEngine);
    }
    writeHeld(std::numeric_limits<int>::max());
    pDefault->LinkEndChild(new TiXmlText(QString::number(nFileDefault).toUtf8().constData()));
    TiXmlPrinter printer;
    document.Accept(&printer);

    theUtils.CreateDirPath(QFileInfo(strPath).absolutePath());
    // The new file replaces the old one only once it is whole on disk.
    QString strWhy;
    if (!WriteUserFile(strPath, QByteArray(printer.CStr(), static_cast<qsizetype>(printer.Size())), &strWhy)) {
        theLogWriter.Write(LOG_DEBUG, "engine config file cannot be written: %s\n", strWhy.toUtf8().constData());
        return false;
    }
    return true;
}

void CEngineManager::SetDefaultEngine(const CEngineParam* pParam) {
    if (pParam == nullptr) {
        return;
    }
    if (const int nIndex = FindEngine(pParam); nIndex >= 0) {
        m_nDefault = nIndex;
        m_nHeldDefault = -1;
    }
}

int CEngineManager::FindEngine(const CEngineParam* pParam) const {
    if (pParam == nullptr) {
        return -1;
    }
    int nIndex = 0;
    for (const CEngine& engine : m_engineList) {
        if (engine.GetParam().IsSameEngine(*pParam)) {
            return nIndex;
        }
        ++nIndex;
    }
    return -1;
}

bool CEngineManager::IsEngineInList(const CEngineParam* pParam, const std::vector<CEngineParam>& rows) {
    if (pParam == nullptr) {
        return false;
    }
    for (const CEngineParam& row : rows) {
        if (row.IsSameIdentity(*pParam)) {
            return true;
        }
    }
    return false;
}

bool CEngineManager::UpdateFrom(const std::vector<CEngineParam>& rows) {
    if (rows.empty()) {
        // The dialogs keep at least one row and say so themselves; an empty list would leave the
        // program without an engine.
        theLogWriter.WriteLine(LOG_DEBUG, "UpdateFrom(): listCtrl is empty, return.");
        return false;
    }
    if (m_pObserver != nullptr) {
        m_pObserver->OnEngineListChanging();
    }
    const CEngine* pOldDefault = GetDefaultEngine();
    const int nOldDefault = m_nDefault;

    // 1. Engines that no row names any more go.
    for (auto it = m_engineList.begin(); it != m_engineList.end();) {
        const auto next = std::next(it);
        if (!IsEngineInList(&it->GetParam(), rows)) {
            if (&*it == pOldDefault) {
                pOldDefault = nullptr;
            }
            Remove(it);
        }
        it = next;
    }

    // 2. The list takes the rows' order; an engine keeps its object (and its program) when it moves.
    std::list<CEngine> ordered;
    const CEngine* pDefaultByRow = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CEngineParam& row = rows[i];
        auto found = m_engineList.end();
        for (auto it = m_engineList.begin(); it != m_engineList.end(); ++it) {
            if (it->GetParam().IsSameEngine(row)) {
                found = it;
                break;
            }
        }
        if (found == m_engineList.end()) {
            ordered.emplace_back(row);
        } else {
            CEngineParam& param = found->GetParam();
            param.m_nAvatarType = row.m_nAvatarType;
            param.m_nAvatarId = row.m_nAvatarId;
            param.m_strAvatar = row.m_strAvatar;
            param.m_bInMatch = row.m_bInMatch;
            ordered.splice(ordered.end(), m_engineList, found);
            if (static_cast<int>(i) == nOldDefault) {
                pDefaultByRow = &ordered.back();
            }
        }
    }
    // Two rows of one engine leave the second copy behind; it goes like a removed one.
    while (!m_engineList.empty()) {
        if (&m_engineList.front() == pOldDefault) {
            pOldDefault = nullptr;
        }
        Remove(m_engineList.begin());
    }
    m_engineList.swap(ordered);

    // 3. The default follows the engine of its row, else stays with its engine, else the first.
    const CEngine* pDefault = pDefaultByRow != nullptr ? pDefaultByRow : pOldDefault;
    m_nDefault = pDefault != nullptr ? IndexOf(pDefault) : 0;
    m_nHeldDefault = -1;
    if (m_engineList.empty()) {
        m_nDefault = -1;
    }
    if (m_pObserver != nullptr) {
        m_pObserver->OnEngineListChanged();
    }
    return true;
}

bool CEngineManager::StopEngine(CEngine* pEngine) {
    if (pEngine == nullptr) {
        return false;
    }
    // An engine with no search open says nothing to "stop", or a "nobestmove" that would be taken
    // for the answer to the next request; so only a running search is stopped, and only once.
    pEngine->StopSearch();
    return true;
}
