#pragma once

// Dialog layouts by number. A layout is a Qt Designer file named for its number; every language library
// holds each layout once, its texts already in that language, and the program's own library holds the
// simplified-Chinese ones. A control of a layout is named "c" and its number ("c1058"), so that it can
// be found by the number its dialog knows. A widget may also name a text of the string table that it
// shows, in a dynamic property: "textId" for its text (a group box: its title), "titleId" for a window's
// caption, "toolTipId" for its tooltip; those are filled from the active language whenever FillTexts runs,
// which is how a dialog's texts follow a language switch without the dialog being rebuilt.
//
//   CAboutDlg dialog;
//   int result = CDialogTemplate::RunModal(&dialog, IDD_ABOUTBOX);   // 0 when the layout is missing
//   auto* edit = CDialogTemplate::Control<QLineEdit>(&dialog, 1058);

#include <QString>

#include <memory>

class QDialog;
class QWidget;

class CDialogTemplate {
public:
    // Where a layout is taken from.
    enum class Library {
        Active,  // the active language library; with none loaded, there is no layout
        Own,     // the program's own library, whatever the language
    };

    // The result of RunModal when the dialog could not be run; otherwise it is 1 for OK (accepted),
    // 2 for Cancel (rejected), or the code the dialog ended itself with.
    static constexpr int kNotRun = 0;
    static constexpr int kAccepted = 1;
    static constexpr int kRejected = 2;

    // True when the library holds the layout of the number.
    static bool Exists(int templateId, Library from = Library::Active);

    // The layout as a tree of widgets under the parent, its texts filled; null when the library lacks it
    // or it cannot be read. A layout drawn as a dialog of its own comes as a plain widget, to be placed
    // inside the window that runs it.
    static QWidget* Load(int templateId, QWidget* parent, Library from = Library::Active);
    // The same without a parent, for a window that adopts the layout itself.
    static std::unique_ptr<QWidget> LoadLayout(int templateId, Library from = Library::Active);

    // Puts the layout into the dialog: the layout fills the dialog, its caption becomes the dialog's, and
    // the buttons 1 and 2 accept and reject the dialog (a dialog that checks its fields first overrides
    // accept()). False, with the dialog unchanged, when the layout is missing.
    static bool Apply(QDialog* dialog, int templateId, Library from = Library::Active);

    // Runs the dialog modally on its layout: 0 at once when the layout is missing (the dialog is not
    // shown), else the dialog's result as above.
    static int RunModal(QDialog* dialog, int templateId, Library from = Library::Active);

    // Sets the texts of every widget below the root (the root included) that names a text by number.
    static void FillTexts(QWidget* root);

    // The control of the number below the root; null when there is none.
    static QWidget* FindControl(const QWidget* root, int controlId);
    template <typename T>
    static T* Control(const QWidget* root, int controlId) {
        return qobject_cast<T*>(FindControl(root, controlId));
    }
    // The object name that a control of the number has in a layout.
    static QString ControlName(int controlId);
};
