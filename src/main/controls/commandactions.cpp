#include "controls/commandactions.h"

#include "base/languagelibrary.h"
#include "base/menudata.h"
#include "base/picturelibrary.h"
#include "base/resourceids.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

CCommandActions::CCommandActions(QWidget* window) : QObject(window), m_window(window) {}

CCommandActions::~CCommandActions() = default;

QAction* CCommandActions::Action(int commandId) {
    if (QAction* action = Find(commandId))
        return action;
    auto* action = new QAction(this);
    action->setData(commandId);
    const QIcon icon = thePictureLibrary.CommandIcon(commandId);
    if (!icon.isNull())
        action->setIcon(icon);
    connect(action, &QAction::triggered, this, [this, commandId] { emit CommandTriggered(commandId); });
    m_actions.emplace(commandId, action);
    return action;
}

QAction* CCommandActions::Find(int commandId) const {
    const auto found = m_actions.find(commandId);
    return found == m_actions.end() ? nullptr : found->second;
}

QActionGroup* CCommandActions::GroupFor(QAction* first) {
    if (first->actionGroup())
        return first->actionGroup();
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    group->addAction(first);
    return group;
}

void CCommandActions::FillMenu(QMenu* menu, const std::vector<CMenuItem>& items) {
    const CLanguageLibrary& language = theLanguageLibrary;
    QActionGroup* radioRun = nullptr;  // the exclusive group of the radio items in a row
    for (const CMenuItem& item : items) {
        switch (item.kind) {
            case CMenuItem::Kind::Separator:
                menu->addSeparator();
                radioRun = nullptr;
                break;
            case CMenuItem::Kind::Popup: {
                QMenu* sub = menu->addMenu(language.LoadString(item.textId));
                connect(sub, &QMenu::aboutToShow, this, &CCommandActions::UpdateAll);
                FillMenu(sub, item.children);
                radioRun = nullptr;
                break;
            }
            case CMenuItem::Kind::Command: {
                QAction* action = Action(item.commandId);
                action->setText(language.LoadString(item.textId));
                if (item.radio || item.checkable) {
                    // A choice shows its check mark, which a picture in its place would hide.
                    action->setCheckable(true);
                    action->setIcon(QIcon());
                }
                if (item.radio) {
                    // An action that already has its group (from another menu that lists it) keeps it.
                    if (radioRun == nullptr)
                        radioRun = GroupFor(action);
                    else if (action->actionGroup() == nullptr)
                        radioRun->addAction(action);
                } else {
                    radioRun = nullptr;
                }
                if (item.disabled)
                    action->setEnabled(false);
                menu->addAction(action);
                break;
            }
        }
    }
}

void CCommandActions::BuildMenuBar(QMenuBar* bar) {
    BuildMenuBar(bar, IDR_MAINFRAME);
}

void CCommandActions::BuildMenuBar(QMenuBar* bar, int menuId) {
    bar->clear();
    for (QMenu* old : m_barMenus)
        old->deleteLater();
    m_barMenus.clear();
    const std::vector<CMenuItem>* items = theLanguageLibrary.Menus().Menu(menuId);
    if (items == nullptr)
        return;
    for (const CMenuItem& item : *items) {
        if (item.kind != CMenuItem::Kind::Popup)
            continue;  // a menu bar shows popups only
        auto* menu = new QMenu(theLanguageLibrary.LoadString(item.textId), bar);
        connect(menu, &QMenu::aboutToShow, this, &CCommandActions::UpdateAll);
        FillMenu(menu, item.children);
        bar->addMenu(menu);
        m_barMenus.push_back(menu);
    }
}

std::unique_ptr<QMenu> CCommandActions::BuildPopup(int menuId, int subMenu, QWidget* parent) {
    const std::vector<CMenuItem>* items = theLanguageLibrary.Menus().Menu(menuId);
    if (items == nullptr || subMenu < 0 || subMenu >= static_cast<int>(items->size()))
        return nullptr;
    const CMenuItem& popup = (*items)[static_cast<std::size_t>(subMenu)];
    if (popup.kind != CMenuItem::Kind::Popup)
        return nullptr;
    auto menu = std::make_unique<QMenu>(theLanguageLibrary.LoadString(popup.textId), parent);
    connect(menu.get(), &QMenu::aboutToShow, this, &CCommandActions::UpdateAll);
    FillMenu(menu.get(), popup.children);
    return menu;
}

void CCommandActions::BuildToolBar(QToolBar* bar, int toolBarId) {
    bar->clear();
    for (const CToolBarButton& button : theLanguageLibrary.Menus().ToolBar(toolBarId)) {
        if (button.commandId == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = Action(button.commandId);
        const QString tip = theLanguageLibrary.LoadString(button.textId);
        if (action->text().isEmpty())
            action->setText(tip);
        // A tooltip reads as plain words: no mnemonic marks, no key hint after a tab, no trailing dots.
        QString plain = tip.section(QLatin1Char('\t'), 0, 0);
        plain.remove(QLatin1Char('&'));
        if (plain.endsWith(QLatin1String("...")))
            plain.chop(3);
        action->setToolTip(plain);
        bar->addAction(action);
    }
}

void CCommandActions::ApplyAccelerators() {
    ApplyAccelerators(IDR_MAINFRAME);
}

void CCommandActions::ApplyAccelerators(int tableId) {
    for (const CAccelerator& accelerator : theLanguageLibrary.Menus().Accelerators(tableId)) {
        QAction* action = Action(accelerator.commandId);
        action->setShortcut(QKeySequence(accelerator.keys, QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        if (m_window != nullptr && !m_window->actions().contains(action))
            m_window->addAction(action);
    }
}

void CCommandActions::OnUpdate(int commandId, std::function<void(QAction*)> update) {
    Action(commandId);
    m_updates[commandId] = std::move(update);
}

void CCommandActions::UpdateAll() {
    for (const auto& [id, update] : m_updates)
        if (QAction* action = Find(id))
            update(action);
}
