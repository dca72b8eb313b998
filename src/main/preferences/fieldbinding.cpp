#include "preferences/fieldbinding.h"

#include "dialogs/dialogcontrols.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

CustomAccess FallbackRadioAccess(QWidget* pRoot, int nFirstId, int nButtons, int nNoneChecked) {
    CustomAccess access;
    access.read = [pRoot, nFirstId, nNoneChecked] {
        const int nValue = GetRadioValue(pRoot, nFirstId);
        return nValue < 0 ? nNoneChecked : nValue;
    };
    access.write = [pRoot, nFirstId, nButtons](int nValue) {
        SetRadioValue(pRoot, nFirstId, nValue > 0 && nValue < nButtons ? nValue : 0);
    };
    access.watch = [pRoot, nFirstId](const std::function<void()>& onChange) {
        if (QButtonGroup* pGroup = FindRadioGroup(pRoot, nFirstId)) {
            QObject::connect(pGroup, &QButtonGroup::idClicked, pRoot, [onChange](int) { onChange(); });
        }
    };
    return access;
}

namespace bindingdetail {

int ReadControlInt(BindKind kind, const QWidget* pRoot, int nId) {
    switch (kind) {
        case BindKind::Check: {
            auto* pButton = CDialogTemplate::Control<QAbstractButton>(pRoot, nId);
            return pButton && pButton->isChecked() ? 1 : 0;
        }
        case BindKind::Radio:
            return GetRadioValue(pRoot, nId);
        case BindKind::Combo: {
            auto* pCombo = CDialogTemplate::Control<QComboBox>(pRoot, nId);
            return pCombo ? pCombo->currentIndex() : -1;
        }
        case BindKind::Number: {
            if (auto* pSpin = CDialogTemplate::Control<QSpinBox>(pRoot, nId)) {
                return pSpin->cleanText().trimmed().toInt();
            }
            auto* pEdit = CDialogTemplate::Control<QLineEdit>(pRoot, nId);
            return pEdit ? pEdit->text().trimmed().toInt() : 0;
        }
        case BindKind::Slider: {
            auto* pSlider = CDialogTemplate::Control<QSlider>(pRoot, nId);
            return pSlider ? pSlider->value() : 0;
        }
        case BindKind::Text:
        case BindKind::Custom:
            break;
    }
    return 0;
}

QString ReadControlText(const QWidget* pRoot, int nId, bool bTrimmed) {
    auto* pEdit = CDialogTemplate::Control<QLineEdit>(pRoot, nId);
    const QString strText = pEdit ? pEdit->text() : QString();
    return bTrimmed ? strText.trimmed() : strText;
}

void WatchControl(BindKind kind, QWidget* pRoot, int nId, QObject* pContext, const std::function<void()>& onChange) {
    switch (kind) {
        case BindKind::Check:
            if (auto* pButton = CDialogTemplate::Control<QAbstractButton>(pRoot, nId)) {
                QObject::connect(pButton, &QAbstractButton::clicked, pContext, onChange);
            }
            break;
        case BindKind::Radio:
            if (QButtonGroup* pGroup = FindRadioGroup(pRoot, nId)) {
                QObject::connect(pGroup, &QButtonGroup::buttonClicked, pContext, onChange);
            }
            break;
        case BindKind::Combo:
            if (auto* pCombo = CDialogTemplate::Control<QComboBox>(pRoot, nId)) {
                QObject::connect(pCombo, &QComboBox::currentIndexChanged, pContext, onChange);
            }
            break;
        case BindKind::Number:
            if (auto* pSpin = CDialogTemplate::Control<QSpinBox>(pRoot, nId)) {
                // The box tells of values it is given, its edit of every key typed, also an empty box.
                QObject::connect(pSpin, &QSpinBox::textChanged, pContext, onChange);
                QObject::connect(NumberEdit(pSpin), &QLineEdit::textChanged, pContext, onChange);
            } else if (auto* pEdit = CDialogTemplate::Control<QLineEdit>(pRoot, nId)) {
                QObject::connect(pEdit, &QLineEdit::textChanged, pContext, onChange);
            }
            break;
        case BindKind::Text:
            if (auto* pEdit = CDialogTemplate::Control<QLineEdit>(pRoot, nId)) {
                QObject::connect(pEdit, &QLineEdit::textChanged, pContext, onChange);
            }
            break;
        case BindKind::Slider:
            if (auto* pSlider = CDialogTemplate::Control<QSlider>(pRoot, nId)) {
                QObject::connect(pSlider, &QSlider::valueChanged, pContext, onChange);
            }
            break;
        case BindKind::Custom:
            break;
    }
}

}  // namespace bindingdetail
