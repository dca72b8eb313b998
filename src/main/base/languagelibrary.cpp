#include "base/languagelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QResource>
#include <QTranslator>

#include <array>

CLanguageLibrary theLanguageLibrary;

// The program's own library is compiled in; its registration has to be asked for by name, because a
// linker keeps no part of a static library that nothing names.
static void InitOwnResources() {
    Q_INIT_RESOURCE(moravel_own);
}

namespace {

// Where the libraries appear among the program's resources.
const QString kLanguageRoot = QStringLiteral("/language");
const QString kLanguagePrefix = QStringLiteral(":/language/");
const QString kOwnPrefix = QStringLiteral(":/moravel/");

struct LanguageFiles {
    const char* library;
    const char* locale;
};

// By the index of the language setting.
constexpr std::array<LanguageFiles, CLanguageLibrary::LANGUAGE_COUNT> kLanguages{{
    {"VelmoCn.rcc", "zh_CN"},
    {"VelmoTw.rcc", "zh_TW"},
    {"VelmoJa.rcc", "ja_JP"},
    {"VelmoEn.rcc", "en_US"},
}};

QString TemplateFile(const QString& prefix, int templateId) {
    return prefix + QStringLiteral("layouts/%1.ui").arg(templateId);
}

}  // namespace

CLanguageLibrary::CLanguageLibrary() = default;

CLanguageLibrary::~CLanguageLibrary() {
    // A library still mapped while the program's globals are destroyed stays so: Qt's own records of its
    // resources may be gone by then, and the process ends anyway. The program unloads it at exit.
    if (m_loaded && QCoreApplication::instance() != nullptr)
        QResource::unregisterResource(m_registeredFile, kLanguageRoot);
}

int CLanguageLibrary::Normalize(int index) {
    return index < 0 || index >= LANGUAGE_COUNT ? 0 : index;
}

QString CLanguageLibrary::FileName(int index) {
    return QString::fromLatin1(kLanguages[Normalize(index)].library);
}

QString CLanguageLibrary::LocaleName(int index) {
    return QString::fromLatin1(kLanguages[Normalize(index)].locale);
}

QString CLanguageLibrary::Folder() const {
    return m_folder.isEmpty() ? QCoreApplication::applicationDirPath() : m_folder;
}

bool CLanguageLibrary::Load(int& index) {
    index = Normalize(index);
    if (m_loaded && m_loadedIndex == index)
        return true;
    Unload();
    m_loadedIndex = index;
    m_loaded = Register(index);
    if (m_loaded)
        InstallQtTranslation();
    return m_loaded;
}

void CLanguageLibrary::Unload() {
    RemoveQtTranslation();
    if (m_loaded)
        QResource::unregisterResource(m_registeredFile, kLanguageRoot);
    m_loaded = false;
    m_registeredFile.clear();
    m_strings.Clear();
    m_menus.Clear();
}

bool CLanguageLibrary::Register(int index) {
    const QString path = QDir(Folder()).filePath(FileName(index));
    auto fail = [&](const QString& reason) {
        m_lastError = path + u'\n' + reason;
        return false;
    };
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("The file does not exist."));
    if (!QResource::registerResource(path, kLanguageRoot))
        return fail(QStringLiteral("The file is not a resource library."));
    m_registeredFile = path;
    if (!m_strings.LoadFile(kLanguagePrefix + QStringLiteral("strings.tsv")) ||
        !m_menus.LoadFile(kLanguagePrefix + QStringLiteral("menus.txt"))) {
        QResource::unregisterResource(path, kLanguageRoot);
        m_registeredFile.clear();
        m_strings.Clear();
        m_menus.Clear();
        return fail(QStringLiteral("The library holds no string table or no menus."));
    }
    m_lastError.clear();
    return true;
}

void CLanguageLibrary::InstallQtTranslation() {
    QLocale::setDefault(QLocale(LocaleName(m_loadedIndex)));
    // A desktop's own file dialog speaks the desktop's language; the one that Qt draws speaks ours.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    if (QCoreApplication::instance() == nullptr)
        return;
    QFile file(kLanguagePrefix + QStringLiteral("qtbase.qm"));
    if (!file.open(QIODevice::ReadOnly))
        return;  // Qt's buttons then keep their English texts
    m_qtTranslationData = file.readAll();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(reinterpret_cast<const uchar*>(m_qtTranslationData.constData()),
                          static_cast<int>(m_qtTranslationData.size())))
        return;
    QCoreApplication::installTranslator(translator.get());
    m_qtTranslator = std::move(translator);
}

void CLanguageLibrary::RemoveQtTranslation() {
    if (m_qtTranslator && QCoreApplication::instance() != nullptr)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    m_qtTranslator.reset();
    m_qtTranslationData.clear();
}

void CLanguageLibrary::EnsureOwnLoaded() const {
    if (m_ownLoaded)
        return;
    m_ownLoaded = true;
    InitOwnResources();
    m_ownStrings.LoadFile(kOwnPrefix + QStringLiteral("strings.tsv"));
    m_ownMenus.LoadFile(kOwnPrefix + QStringLiteral("menus.txt"));
}

QString CLanguageLibrary::LoadString(int id) const {
    if (m_loaded)
        return m_strings.Text(id);
    return LoadOwnString(id);
}

QString CLanguageLibrary::LoadOwnString(int id) const {
    EnsureOwnLoaded();
    return m_ownStrings.Text(id);
}

const CMenuData& CLanguageLibrary::Menus() const {
    return m_loaded ? m_menus : OwnMenus();
}

const CMenuData& CLanguageLibrary::OwnMenus() const {
    EnsureOwnLoaded();
    return m_ownMenus;
}

QString CLanguageLibrary::TemplatePath(int templateId) const {
    if (!m_loaded)
        return {};
    const QString path = TemplateFile(kLanguagePrefix, templateId);
    return QFileInfo::exists(path) ? path : QString();
}

QString CLanguageLibrary::OwnTemplatePath(int templateId) const {
    EnsureOwnLoaded();
    const QString path = TemplateFile(kOwnPrefix, templateId);
    return QFileInfo::exists(path) ? path : QString();
}
