#include "preferences/pageengine.h"

#include "base/logwriter.h"
#include "base/resourceids.h"
#include "base/utils.h"
#include "dialogs/dialogtext.h"
#include "game/moravelapp.h"
#include "preferences/pagerefresh.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <bit>

namespace {
enum : int {
    IDC_HASH_DEFAULT = 1213,
    IDC_HASH_SIZE = 1201,
    IDC_HASH_UNIT = 1217,
    IDC_THREADS_DEFAULT = 1215,
    IDC_THREADS = 1202,
    IDC_NOTE = 1250,
    IDC_USE_BOOK = 1203,
    IDC_BOOK_ENGINE = 1051,
    IDC_BOOK_PROGRAM = 1052,
    IDC_USE_LOG = 1205,
    IDC_LOG_PATH = 1206,
    IDC_BROWSE = 1207,
    IDC_OPEN_LOG_FOLDER = 1219,
    IDC_ENGINE_DEFAULTS = 1208,
};
constexpr int PAGE_HASH_SIZE = 64;

// Selects the item whose text is the value; the first item when none is.
void SelectListValue(QComboBox* pList, int nValue) {
    const int nRow = pList->findText(QString::number(nValue));
    pList->setCurrentIndex(nRow >= 0 ? nRow : 0);
}
}  // namespace

CPageEngine::CPageEngine(QWidget* pParent) : TBoundPage(IDD_PAGE_ENGINE, IDI_PAGE_ENGINE, pParent) {
    m_values = PageDefaults();
}

EngineValues CPageEngine::PageDefaults() {
    EngineValues values;
    values.hashSize = PAGE_HASH_SIZE;
    values.logPath = theUtils.GetLogDir();
    return values;
}

QStringList CPageEngine::HashSizeItems(std::uint64_t nAvailableBytes) {
    constexpr int kBytesPerMegabyteShift = 20;
    const std::uint64_t nMegabytes = nAvailableBytes >> kBytesPerMegabyteShift;
    const int nPowers = nMegabytes == 0 ? 0 : std::bit_width(nMegabytes) - 1;
    QStringList items;
    for (int i = 0; i <= nPowers; ++i) {
        items << QString::number(std::uint64_t{1} << i);
    }
    return items;
}

QStringList CPageEngine::ThreadItems(int nProcessors) {
    QStringList items;
    for (int i = 1; i <= std::max(1, nProcessors); ++i) {
        items << QString::number(i);
    }
    return items;
}

int CPageEngine::DefaultsButtonId() const {
    return IDC_ENGINE_DEFAULTS;
}

bool CPageEngine::InitPage() {
    BindControls();
    const OPTION_ENGINE& section = theSettings.engine;
    m_values = section.Values();
    FillLists();
    LoadControls(m_values);
    ShowNote(IDC_NOTE, GetControlText(this, IDC_NOTE));
    connect(Control<QPushButton>(IDC_BROWSE), &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(Control<QPushButton>(IDC_OPEN_LOG_FOLDER), &QPushButton::clicked, this, [this] { OnOpenLogFolder(); });
    SetInitialised();
    return true;
}

void CPageEngine::FillLists() {
    LoadingScope scope(*this);
    auto* pHash = Control<QComboBox>(IDC_HASH_SIZE);
    pHash->clear();
    pHash->addItems(HashSizeItems(theUtils.GetAvailPhysMemory()));
    SelectListValue(pHash, m_values.hashSize);
    auto* pThreads = Control<QComboBox>(IDC_THREADS);
    pThreads->clear();
    pThreads->addItems(ThreadItems(theUtils.GetProcessorCount()));
    SelectListValue(pThreads, m_values.maxThreads);
}

TBindings<EngineValues> CPageEngine::MakeBindings() {
    using V = EngineValues;
    // The two lists follow their selection only: a stored size that no item shows stays until one is chosen,
    // so reading the controls gives back the page's own field.
    auto listAccess = [this](int nId) {
        auto* pList = Control<QComboBox>(nId);
        int* pField = nId == IDC_HASH_SIZE ? &m_values.hashSize : &m_values.maxThreads;
        return CustomAccess{.read = [pField] { return *pField; },
                            .write = [pList](int nValue) { SelectListValue(pList, nValue); },
                            .watch =
                                [this, pList](const std::function<void()>& onChange) {
                                    connect(pList, &QComboBox::activated, this, [onChange](int) { onChange(); });
                                }};
    };
    return {
        bind::Radio(IDC_HASH_DEFAULT, &V::hashType, 0, 1),
        bind::Custom(IDC_HASH_SIZE, &V::hashSize, listAccess(IDC_HASH_SIZE), Marking::Never),
        bind::Radio(IDC_THREADS_DEFAULT, &V::threadType, 0, 1),
        bind::Custom(IDC_THREADS, &V::maxThreads, listAccess(IDC_THREADS), Marking::Never),
        bind::Check(IDC_USE_BOOK, &V::usingOpenbook),
        bind::Radio(IDC_BOOK_ENGINE, &V::openbookType, 0, 1),
        bind::Check(IDC_USE_LOG, &V::usingLog),
        bind::Text(IDC_LOG_PATH, &V::logPath),
    };
}

void CPageEngine::OnControlsLoaded() {
    EnableControlsByFields();
}

void CPageEngine::OnControlChanged(int nId) {
    // The lists change their field at once; the page keeps no other copy of them.
    if (nId == IDC_HASH_SIZE || nId == IDC_THREADS) {
        int& field = nId == IDC_HASH_SIZE ? m_values.hashSize : m_values.maxThreads;
        const int nPicked = Control<QComboBox>(nId)->currentText().toInt();
        if (nPicked != field) {
            field = nPicked;
            SetModified(true);
        }
    }
    EnableControlsByFields();
}

void CPageEngine::EnableControlsByFields() {
    const bool bHash = GetRadioValue(this, IDC_HASH_DEFAULT) == 1;
    EnableControls(this, {IDC_HASH_SIZE, IDC_HASH_UNIT}, bHash);
    EnableControl(this, IDC_THREADS, GetRadioValue(this, IDC_THREADS_DEFAULT) == 1);
    EnableControls(this, {IDC_BOOK_ENGINE, IDC_BOOK_PROGRAM}, Control<QCheckBox>(IDC_USE_BOOK)->isChecked());
    EnableControls(this, {IDC_LOG_PATH, IDC_BROWSE}, Control<QCheckBox>(IDC_USE_LOG)->isChecked());
}

void CPageEngine::OnDefaults() {
    const EngineValues before = m_values;
    m_values = PageDefaults();
    LoadControls(m_values);
    if (!(m_values == before)) {
        SetModified(true);
    }
}

void CPageEngine::OnBrowse() {
    // The chosen folder, or the text as it stands when the browser is cancelled.
    Control<QLineEdit>(IDC_LOG_PATH)->setText(theUtils.BrowseForFolder(this, IDC_LOG_PATH, IDS_CHOOSE_LOG_FOLDER));
}

void CPageEngine::OnOpenLogFolder() {
    const QString strFolder = Control<QLineEdit>(IDC_LOG_PATH)->text().trimmed();
    if (theUtils.DirExists(strFolder)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(strFolder));
        return;
    }
    theApp.ShowMessage(QStringLiteral("log path does NOT exist."), Icon::Information);
}

bool CPageEngine::OnApply() {
    if (!IsPageInitialised()) {
        return true;
    }
    EngineValues read = m_values;
    if (!SaveControls(read, true)) {
        return false;
    }
    read.logPath = read.logPath.trimmed();
    m_values = read;
    OPTION_ENGINE& section = theSettings.engine;
    static_cast<EngineValues&>(section) = m_values;
    SetModified(false);
    RefreshView(ViewRefresh::EngineOptions);
    theLogWriter.SetFolder(m_values.logPath);
    return true;
}
