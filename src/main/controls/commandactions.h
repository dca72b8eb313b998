#pragma once

// The program's commands as actions: one QAction for each command number, shared by the menu bar, the
// popup menus, the toolbars and the keyboard, so that a command found by its number is the same action
// wherever it shows. The menus and toolbars are built from the active language library's menu data and
// rebuilt after a language switch; the actions, with their connections, their checked and enabled state,
// stay.
//
//   CCommandActions commands(mainWindow);
//   commands.BuildMenuBar(mainWindow->menuBar());
//   commands.BuildToolBar(toolBar, IDR_MAINFRAME_256);
//   commands.ApplyAccelerators();
//   connect(commands.Action(ID_GAME_NEW), &QAction::triggered, ...);
//   commands.OnUpdate(ID_MOVE_UNDO, [](QAction* a) { a->setEnabled(...); });
//   commands.UpdateAll();                 // after each change of state; menus also run it as they open

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CMenuData;
struct CMenuItem;
class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

class CCommandActions : public QObject {
    Q_OBJECT

public:
    // The window takes the accelerators, so that they work also while its menu bar is hidden.
    explicit CCommandActions(QWidget* window);
    ~CCommandActions() override;

    // The action of a command, made on first use.
    QAction* Action(int commandId);
    // The action of a command, or null when no menu, toolbar or caller has made it yet.
    QAction* Find(int commandId) const;

    // Fills the menu bar with the popups of the menu (128 by default) of the active language library,
    // replacing what it held. A language without the menu leaves the bar empty.
    void BuildMenuBar(QMenuBar* bar, int menuId);
    void BuildMenuBar(QMenuBar* bar);
    // Sub-menu n of a menu, as a popup to show with exec(); null when the library lacks either.
    std::unique_ptr<QMenu> BuildPopup(int menuId, int subMenu, QWidget* parent = nullptr);
    // Fills a toolbar with the buttons of the library's toolbar of the number, each with its icon and
    // tooltip, replacing what it held.
    void BuildToolBar(QToolBar* bar, int toolBarId);
    // Gives each command of the accelerator table (128 by default) its keys.
    void ApplyAccelerators(int tableId);
    void ApplyAccelerators();

    // Runs when the state of the program may have changed the command's enabled or checked state.
    void OnUpdate(int commandId, std::function<void(QAction*)> update);
    // Runs every update handler.
    void UpdateAll();

signals:
    // A command was chosen, by menu, toolbar or key.
    void CommandTriggered(int commandId);

private:
    void FillMenu(QMenu* menu, const std::vector<CMenuItem>& items);
    QActionGroup* GroupFor(QAction* first);

    QWidget* m_window;
    std::map<int, QAction*> m_actions;  // children of this object
    std::map<int, std::function<void(QAction*)>> m_updates;
    std::vector<QMenu*> m_barMenus;  // the menus that the menu bar shows now
};
