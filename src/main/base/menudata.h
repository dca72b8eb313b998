#pragma once

// The menus, accelerator tables and toolbars of a library, as data: which commands they hold, in which
// order, under which texts. The windows build their menu bars, popups and toolbars from it; the texts
// are string numbers of the same library, so one description serves every language.
//
// The description is a text of indented lines; a child stands two blanks deeper than its parent:
//
//   menu 128                       a menu; its children are the popups of a menu bar
//     popup 4000                   a sub-menu with the text of string 4000
//       item 32778 4001 radio      a command, the text of string 4001; flags radio, check, disabled
//       separator
//   accelerators 128
//     key 57600 Ctrl+N             a command and its key, in the portable key-sequence form
//   toolbar 129
//     button 32778 4001            a command and the string of its tooltip
//     separator
//
// '#' starts a comment. Numbers may be written as decimal or 0x hexadecimal.

#include <QString>

#include <map>
#include <vector>

class QByteArray;

struct CMenuItem {
    enum class Kind {
        Command,    // an item that runs a command
        Popup,      // a sub-menu holding further items
        Separator,  // a line between groups of items
    };

    Kind kind = Kind::Command;
    int commandId = 0;                // Command only
    int textId = 0;                   // Command and Popup
    bool radio = false;               // one of a group of exclusive choices
    bool checkable = false;           // an on/off choice
    bool disabled = false;            // always greyed: a command nothing carries out
    std::vector<CMenuItem> children;  // Popup only
};

struct CAccelerator {
    int commandId = 0;
    QString keys;  // such as "Ctrl+N" or "F11"
};

struct CToolBarButton {
    int commandId = 0;  // 0 for a separator
    int textId = 0;     // the tooltip's text
};

class CMenuData {
public:
    // Reads a description; false, with the data left empty and the reason in LastError, on a fault.
    bool Parse(const QByteArray& text);
    bool LoadFile(const QString& path);
    void Clear();
    QString LastError() const { return m_lastError; }

    // The items of a menu: for a menu bar its popups, for a popup menu its sub-menus. Null when missing.
    const std::vector<CMenuItem>* Menu(int menuId) const;
    // The accelerator table of the number; empty when missing.
    const std::vector<CAccelerator>& Accelerators(int tableId) const;
    // The buttons of a toolbar; empty when missing.
    const std::vector<CToolBarButton>& ToolBar(int toolBarId) const;

    bool HasMenu(int menuId) const { return m_menus.count(menuId) != 0; }
    bool HasToolBar(int toolBarId) const { return m_toolBars.count(toolBarId) != 0; }

    // Every command of a menu and its sub-menus, in menu order.
    std::vector<int> Commands(int menuId) const;
    // Every string number that the menus use.
    std::vector<int> TextIds() const;

private:
    std::map<int, std::vector<CMenuItem>> m_menus;
    std::map<int, std::vector<CAccelerator>> m_accelerators;
    std::map<int, std::vector<CToolBarButton>> m_toolBars;
    QString m_lastError;
};
