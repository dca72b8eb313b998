#include "base/menudata.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace {

// One meaningful line of a description: its depth and its words.
struct DescriptionLine {
    int number = 0;  // in the text, from 1
    int depth = 0;
    QStringList words;
};

bool ToNumber(const QString& word, int& value) {
    bool ok = false;
    value = word.startsWith(QLatin1String("0x")) ? word.mid(2).toInt(&ok, 16) : word.toInt(&ok, 10);
    return ok;
}

std::vector<DescriptionLine> SplitLines(const QByteArray& text) {
    std::vector<DescriptionLine> lines;
    int number = 0;
    for (const QByteArray& raw : text.split('\n')) {
        ++number;
        QString line = QString::fromUtf8(raw);
        const qsizetype comment = line.indexOf(u'#');
        if (comment >= 0)
            line.truncate(comment);
        if (line.trimmed().isEmpty())
            continue;
        int blanks = 0;
        while (blanks < line.size() && line[blanks] == u' ')
            ++blanks;
        lines.push_back({number, blanks / 2, line.simplified().split(u' ')});
    }
    return lines;
}

}  // namespace

bool CMenuData::Parse(const QByteArray& text) {
    Clear();
    const std::vector<DescriptionLine> lines = SplitLines(text);
    auto fail = [this](const DescriptionLine& line, const QString& why) {
        m_lastError = QStringLiteral("line %1: %2").arg(line.number).arg(why);
        m_menus.clear();
        m_accelerators.clear();
        m_toolBars.clear();
        return false;
    };

    // The open containers, one for each depth: the stack of item lists that a deeper line adds to.
    enum class Section { None, Menu, Accelerators, ToolBar };
    Section section = Section::None;
    int sectionId = 0;
    std::vector<std::vector<CMenuItem>*> open;

    for (const DescriptionLine& line : lines) {
        const QString& keyword = line.words.front();
        if (line.depth == 0) {
            int id = 0;
            if (line.words.size() != 2 || !ToNumber(line.words[1], id))
                return fail(line, "a section needs a number");
            sectionId = id;
            open.clear();
            if (keyword == QLatin1String("menu")) {
                section = Section::Menu;
                open.push_back(&m_menus[id]);
            } else if (keyword == QLatin1String("accelerators")) {
                section = Section::Accelerators;
                m_accelerators[id];
            } else if (keyword == QLatin1String("toolbar")) {
                section = Section::ToolBar;
                m_toolBars[id];
            } else {
                return fail(line, "unknown section " + keyword);
            }
            continue;
        }

        if (section == Section::Accelerators) {
            int command = 0;
            if (line.depth != 1 || keyword != QLatin1String("key") || line.words.size() != 3 ||
                !ToNumber(line.words[1], command))
                return fail(line, "an accelerator is: key <command> <keys>");
            m_accelerators[sectionId].push_back({command, line.words[2]});
            continue;
        }
        if (section == Section::ToolBar) {
            int command = 0;
            int tooltip = 0;
            if (line.depth != 1)
                return fail(line, "a toolbar holds no nested items");
            if (keyword == QLatin1String("separator")) {
                m_toolBars[sectionId].push_back({0, 0});
            } else if (keyword == QLatin1String("button") && line.words.size() == 3 &&
                       ToNumber(line.words[1], command) && ToNumber(line.words[2], tooltip)) {
                m_toolBars[sectionId].push_back({command, tooltip});
            } else {
                return fail(line, "a toolbar item is: button <command> <text> or separator");
            }
            continue;
        }
        if (section != Section::Menu)
            return fail(line, "an item outside any section");

        // A line may close any number of sub-menus, but open at most one level deeper.
        if (line.depth > static_cast<int>(open.size()))
            return fail(line, "indented too deep");
        open.resize(line.depth);
        std::vector<CMenuItem>& into = *open.back();
        CMenuItem item;
        if (keyword == QLatin1String("separator")) {
            item.kind = CMenuItem::Kind::Separator;
        } else if (keyword == QLatin1String("popup")) {
            item.kind = CMenuItem::Kind::Popup;
            if (line.words.size() != 2 || !ToNumber(line.words[1], item.textId))
                return fail(line, "a popup is: popup <text>");
        } else if (keyword == QLatin1String("item")) {
            if (line.words.size() < 3 || !ToNumber(line.words[1], item.commandId) ||
                !ToNumber(line.words[2], item.textId))
                return fail(line, "an item is: item <command> <text> [flags]");
            for (qsizetype i = 3; i < line.words.size(); ++i) {
                const QString& flag = line.words[i];
                if (flag == QLatin1String("radio"))
                    item.radio = true;
                else if (flag == QLatin1String("check"))
                    item.checkable = true;
                else if (flag == QLatin1String("disabled"))
                    item.disabled = true;
                else
                    return fail(line, "unknown flag " + flag);
            }
        } else {
            return fail(line, "unknown item " + keyword);
        }
        into.push_back(std::move(item));
        if (into.back().kind == CMenuItem::Kind::Popup)
            open.push_back(&into.back().children);
    }
    return true;
}

bool CMenuData::LoadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Clear();
        m_lastError = file.errorString();
        return false;
    }
    return Parse(file.readAll());
}

void CMenuData::Clear() {
    m_menus.clear();
    m_accelerators.clear();
    m_toolBars.clear();
    m_lastError.clear();
}

const std::vector<CMenuItem>* CMenuData::Menu(int menuId) const {
    const auto found = m_menus.find(menuId);
    return found == m_menus.end() ? nullptr : &found->second;
}

const std::vector<CAccelerator>& CMenuData::Accelerators(int tableId) const {
    static const std::vector<CAccelerator> none;
    const auto found = m_accelerators.find(tableId);
    return found == m_accelerators.end() ? none : found->second;
}

const std::vector<CToolBarButton>& CMenuData::ToolBar(int toolBarId) const {
    static const std::vector<CToolBarButton> none;
    const auto found = m_toolBars.find(toolBarId);
    return found == m_toolBars.end() ? none : found->second;
}

namespace {

void CollectCommands(const std::vector<CMenuItem>& items, std::vector<int>& commands) {
    for (const CMenuItem& item : items) {
        if (item.kind == CMenuItem::Kind::Command)
            commands.push_back(item.commandId);
        CollectCommands(item.children, commands);
    }
}

void CollectTexts(const std::vector<CMenuItem>& items, std::vector<int>& texts) {
    for (const CMenuItem& item : items) {
        if (item.kind != CMenuItem::Kind::Separator)
            texts.push_back(item.textId);
        CollectTexts(item.children, texts);
    }
}

}  // namespace

std::vector<int> CMenuData::Commands(int menuId) const {
    std::vector<int> commands;
    if (const auto* items = Menu(menuId))
        CollectCommands(*items, commands);
    return commands;
}

std::vector<int> CMenuData::TextIds() const {
    std::vector<int> texts;
    for (const auto& [id, items] : m_menus)
        CollectTexts(items, texts);
    for (const auto& [id, buttons] : m_toolBars)
        for (const CToolBarButton& button : buttons)
            if (button.commandId != 0)
                texts.push_back(button.textId);
    return texts;
}
