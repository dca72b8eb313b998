// One binding of a control to a field of a page's values: which control, which field, its range, and how a
// change of the control marks the page. A page lists its bindings once; the same list loads the controls,
// reads them back, checks their ranges and watches them for changes.
#pragma once

#include "dialogs/dataexchange.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// When a change of the control marks the page modified.
enum class Marking {
    WhenDiffers,  // the control's value differs from the page's copy
    Always,       // any change at all
    Never         // the page's own handler decides
};

// The kinds of control a field can be bound to.
enum class BindKind {
    Check,   // a check box, 0 or 1
    Radio,   // a radio group named after its first button; -1 when none is checked
    Combo,   // the selection of a drop-down list
    Number,  // a number box, checked against its range when read
    Text,    // an edit's text, checked against its length when read
    Slider,  // a slider's position
    Custom   // a control of the kit, reached through the binding's own reader and writer
};

// What the binding reads from and writes to a control of the kit.
struct CustomAccess {
    std::function<int()> read{};
    std::function<void(int)> write{};
    // The same for a text field.
    std::function<QString()> readText{};
    std::function<void(const QString&)> writeText{};
    // Calls the function whenever the user has changed the control.
    std::function<void(std::function<void()>)> watch{};
};

// A radio group of nButtons that always shows a choice: a stored value that names no button checks the
// first one, and a group with none checked reads as nNoneChecked.
CustomAccess FallbackRadioAccess(QWidget* pRoot, int nFirstId, int nButtons, int nNoneChecked);

template <class V>
struct TFieldBinding {
    BindKind kind;
    int nId;
    int V::*pInt = nullptr;
    QString V::*pText = nullptr;
    int nMin = 0;
    int nMax = 0;
    int nMaxLength = -1;
    bool bTrimmed = false;      // a text loses its surrounding blanks when read
    bool bRangeChecked = true;  // a number is refused outside nMin..nMax when read
    Marking marking = Marking::WhenDiffers;
    CustomAccess custom{};

    // The control's present value as the field would take it, without any check.
    int ReadInt(const QWidget* pRoot) const;
    QString ReadText(const QWidget* pRoot) const;
    bool Differs(const QWidget* pRoot, const V& values) const {
        return pText ? ReadText(pRoot) != values.*pText : ReadInt(pRoot) != values.*pInt;
    }

    // One direction of the exchange; saving checks the range and may fail.
    void Exchange(CDataExchange& dx, V& values) const;
    // Calls the function whenever the user changes the control.
    void Watch(QWidget* pRoot, QObject* pContext, std::function<void()> onChange) const;
};

template <class V>
using TBindings = std::vector<TFieldBinding<V>>;

namespace bind {

template <class V>
TFieldBinding<V> Check(int nId, int V::*pField, Marking marking = Marking::WhenDiffers) {
    return {.kind = BindKind::Check, .nId = nId, .pInt = pField, .marking = marking};
}
template <class V>
TFieldBinding<V> Radio(int nFirstId, int V::*pField, int nMin, int nMax, Marking marking = Marking::WhenDiffers) {
    return {.kind = BindKind::Radio, .nId = nFirstId, .pInt = pField, .nMin = nMin, .nMax = nMax, .marking = marking};
}
template <class V>
TFieldBinding<V> Combo(int nId, int V::*pField, Marking marking = Marking::WhenDiffers) {
    return {.kind = BindKind::Combo, .nId = nId, .pInt = pField, .marking = marking};
}
template <class V>
TFieldBinding<V> Number(int nId, int V::*pField, int nMin, int nMax, Marking marking = Marking::WhenDiffers) {
    return {.kind = BindKind::Number, .nId = nId, .pInt = pField, .nMin = nMin, .nMax = nMax, .marking = marking};
}
// A number stored as typed: no range is checked, and an empty box reads as 0.
template <class V>
TFieldBinding<V> NumberAsTyped(int nId, int V::*pField, Marking marking = Marking::WhenDiffers) {
    return {.kind = BindKind::Number, .nId = nId, .pInt = pField, .bRangeChecked = false, .marking = marking};
}
template <class V>
TFieldBinding<V> Text(int nId, QString V::*pField, int nMaxLength = -1, bool bTrimmed = false,
                      Marking marking = Marking::WhenDiffers) {
    return {.kind = BindKind::Text,
            .nId = nId,
            .pText = pField,
            .nMaxLength = nMaxLength,
            .bTrimmed = bTrimmed,
            .marking = marking};
}
template <class V>
TFieldBinding<V> Slider(int nId, int V::*pField) {
    return {.kind = BindKind::Slider, .nId = nId, .pInt = pField, .marking = Marking::Never};
}
template <class V>
TFieldBinding<V> Custom(int nId, int V::*pField, const CustomAccess& access, Marking marking = Marking::WhenDiffers) {
    return {.kind = BindKind::Custom, .nId = nId, .pInt = pField, .marking = marking, .custom = access};
}
template <class V>
TFieldBinding<V> Custom(int nId, QString V::*pField, const CustomAccess& access,
                        Marking marking = Marking::WhenDiffers) {
    return {.kind = BindKind::Custom, .nId = nId, .pText = pField, .marking = marking, .custom = access};
}

}  // namespace bind

// Reading and watching controls, shared by every binding.
namespace bindingdetail {
int ReadControlInt(BindKind kind, const QWidget* pRoot, int nId);
QString ReadControlText(const QWidget* pRoot, int nId, bool bTrimmed);
void WatchControl(BindKind kind, QWidget* pRoot, int nId, QObject* pContext, const std::function<void()>& onChange);
}  // namespace bindingdetail

template <class V>
int TFieldBinding<V>::ReadInt(const QWidget* pRoot) const {
    if (kind == BindKind::Custom) {
        return custom.read ? custom.read() : 0;
    }
    return bindingdetail::ReadControlInt(kind, pRoot, nId);
}

template <class V>
QString TFieldBinding<V>::ReadText(const QWidget* pRoot) const {
    if (kind == BindKind::Custom) {
        return custom.readText ? custom.readText() : QString();
    }
    return bindingdetail::ReadControlText(pRoot, nId, bTrimmed);
}

template <class V>
void TFieldBinding<V>::Exchange(CDataExchange& dx, V& values) const {
    switch (kind) {
        case BindKind::Check:
            dx.Check(nId, values.*pInt);
            break;
        case BindKind::Radio:
            dx.Radio(nId, values.*pInt, nMin, nMax);
            break;
        case BindKind::Combo:
            dx.ComboIndex(nId, values.*pInt);
            break;
        case BindKind::Number:
            if (bRangeChecked) {
                dx.Int(nId, values.*pInt, nMin, nMax);
            } else {
                dx.Int(nId, values.*pInt);
            }
            break;
        case BindKind::Slider:
            dx.Slider(nId, values.*pInt);
            break;
        case BindKind::Text:
            if (dx.IsSaving()) {
                QString strText = values.*pText;
                dx.Text(nId, strText, nMaxLength);
                if (!dx.Failed()) {
                    values.*pText = bTrimmed ? strText.trimmed() : strText;
                }
            } else {
                dx.Text(nId, values.*pText, nMaxLength);
            }
            break;
        case BindKind::Custom:
            if (dx.Failed()) {
                break;
            }
            if (pText) {
                if (dx.IsSaving()) {
                    values.*pText = custom.readText();
                } else {
                    custom.writeText(values.*pText);
                }
            } else if (dx.IsSaving()) {
                values.*pInt = custom.read();
            } else {
                custom.write(values.*pInt);
            }
            break;
    }
}

template <class V>
void TFieldBinding<V>::Watch(QWidget* pRoot, QObject* pContext, std::function<void()> onChange) const {
    if (kind == BindKind::Custom) {
        if (custom.watch) {
            custom.watch(std::move(onChange));
        }
        return;
    }
    bindingdetail::WatchControl(kind, pRoot, nId, pContext, onChange);
}
