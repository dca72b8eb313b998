// The utility object's helpers that work on dialog controls: they stand with the window controls,
// so that the floors below stay free of widgets.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include "base/languagelibrary.h"
#include "base/utils.h"
#include "controls/dialogtemplate.h"
#include "controls/filedialogs.h"

QString CUtils::BrowseForFolder(QWidget* dialog, const int& editId, const int& titleId) const {
    auto* pEdit = CDialogTemplate::Control<QLineEdit>(dialog, editId);
    const QString strCurrent = pEdit ? pEdit->text() : QString();
    const QString strChosen = AskFolder(dialog, theLanguageLibrary.LoadOwnString(titleId), strCurrent);
    return strChosen.isEmpty() ? strCurrent : QDir::toNativeSeparators(strChosen);
}

void CUtils::FillComboBox(QComboBox* combo, const unsigned* stringIds, const int& count, const int& selection) const {
    Q_ASSERT(combo);
    combo->clear();
    for (int i = 0; i < count; ++i) {
        combo->addItem(theLanguageLibrary.LoadOwnString(int(stringIds[i])));
    }
    combo->setCurrentIndex(selection >= 0 && selection < count ? selection : -1);
}

void CUtils::FillComboBox(QComboBox* combo, const QString* texts, const int& count, const int& selection) const {
    Q_ASSERT(combo);
    combo->clear();
    for (int i = 0; i < count; ++i) {
        combo->addItem(texts[i]);
    }
    combo->setCurrentIndex(selection >= 0 && selection < count ? selection : -1);
}

void CUtils::DDXComboSel(QComboBox* combo, int& value, bool save) const {
    Q_ASSERT(combo);
    if (save) {
        value = combo->currentIndex();
    } else {
        combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
    }
}

void CUtils::DDXButtonCheck(QAbstractButton* button, int& value, bool save) const {
    Q_ASSERT(button);
    if (save) {
        value = button->isChecked() ? 1 : 0;
    } else {
        button->setChecked(value != 0);
    }
}
