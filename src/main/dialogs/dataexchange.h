// The exchange between a window's controls and the fields they edit, in one direction at a time: load puts
// the fields into the controls, save reads the controls back and checks each value against its range. The
// first value that fails its check stops the exchange: the user is told the allowed range, the control
// takes the focus, and no later field is touched.
#pragma once

#include <QString>
#include <QWidget>

class CDataExchange {
public:
    enum class Direction { Load, Save };

    CDataExchange(QWidget* pRoot, Direction direction, bool bQuiet = false);

    bool IsSaving() const { return m_direction == Direction::Save; }
    bool Failed() const { return m_bFailed; }
    // The control of the first failed check, or null.
    QWidget* FailedControl() const { return m_pFailed; }

    // A check box: 0 or 1.
    void Check(int nId, int& value);
    // A radio group named after its first button: 0, 1, 2 ... for the button checked, -1 for none. Loading
    // a value outside the group checks no button; saving checks the range.
    void Radio(int nFirstId, int& value, int nMin, int nMax);
    // A number box or edit holding a whole number; saving refuses an empty box and a value outside the range.
    void Int(int nId, int& value, int nMin, int nMax);
    // A number without a range check (an empty box reads 0).
    void Int(int nId, int& value);
    // An edit's text; saving refuses a text longer than the limit (no limit when negative).
    void Text(int nId, QString& value, int nMaxLength = -1);
    // The selection of a drop-down list (-1 for none).
    void ComboIndex(int nId, int& value);
    // The position of a slider.
    void Slider(int nId, int& value);

    // Shows the standard message of a failed check and gives the control the focus.
    void Fail(QWidget* pControl, const QString& strMessage);

    // The texts of the failed checks, in the active language.
    static constexpr int IDS_ENTER_INTEGER_BETWEEN = 340;
    static constexpr int IDS_ENTER_AT_MOST_CHARACTERS = 341;
    static QString RangeMessage(int nMin, int nMax);
    static QString LengthMessage(int nMaxLength);

private:
    bool Active() const { return !m_bFailed; }

    QWidget* m_pRoot;
    Direction m_direction;
    bool m_bQuiet;
    bool m_bFailed = false;
    QWidget* m_pFailed = nullptr;
};

// Radio groups of a layout: which button of the group is checked, or none.
int GetRadioValue(const QWidget* pRoot, int nFirstId);
// Unchecks the whole group, then checks the button of the value (none for a value outside the group).
void SetRadioValue(const QWidget* pRoot, int nFirstId, int nValue);
