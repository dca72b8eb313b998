// The position editor: a dialog on its layout with a list and an add button. It changes neither the
// position nor the game; the board view ignores what it returns.
#pragma once

#include <QDialog>

class CPositionEdit : public QDialog {
    Q_OBJECT

public:
    // The layout's add button.
    static constexpr int kAddButton = 3;

    explicit CPositionEdit(QWidget* parent = nullptr);

    void OnAdd();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bConnected = false;
};
