// What the window tests share: a home of their own for the settings, the data and the lock, the
// program started in it, and a hand that answers the message boxes as a person would.
#pragma once

#include <QMessageBox>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class CMoravelProgram;
class QTimer;
class CMainFrame;
class CMoravelView;

// Answers every message box that opens while it lives: it notes the box's text and presses the
// keys it was given (Alt+Y by default).
class CBoxAnswerer {
public:
    explicit CBoxAnswerer(Qt::Key key = Qt::Key_Y, Qt::KeyboardModifiers modifiers = Qt::AltModifier);
    ~CBoxAnswerer();
    const QStringList& Texts() const { return m_texts; }
    void SetKey(Qt::Key key) { m_key = key; }
    // Runs once a box shows, before it is answered: what happens while the box waits for its answer.
    void SetBeforeAnswer(std::function<void()> before) { m_before = std::move(before); }

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
    QStringList m_texts;
    Qt::Key m_key;
    Qt::KeyboardModifiers m_modifiers;
    std::function<void()> m_before;
};

// Answers every file chooser that opens while it lives with the file, its path typed into the
// chooser's name box as a person types it, and its Open pressed.
class CFileChooser {
public:
    explicit CFileChooser(const QString& strPath);
    ~CFileChooser();

private:
    std::unique_ptr<QTimer> m_timer;
};

// Waits, handling events, until the condition holds or the time is up; the condition's last value.
bool WaitFor(const std::function<bool()>& condition, int nTimeoutMs = 20000);

// A move of the mouse over the widget, with the buttons held.
void MoveMouse(QWidget& widget, const QPoint& pt, Qt::MouseButtons buttons = Qt::NoButton);

// The client point in the middle of a logical square of the board.
QPoint PointOf(CMoravelView& view, int nSquare);

// A test of the whole window: the program started, with its files in a scratch home.
class ShellTest : public testing::Test {
public:
    ShellTest();
    ~ShellTest() override;

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program; false when the start failed. The window's layout has settled when it returns.
    bool Start();
    // Gives the window a size and waits until its layout has settled, so that a point measured on the
    // board is still the same point when the click arrives.
    bool ResizeFrame(const QSize& size);
    CMainFrame& Frame();
    CMoravelView& View();
    QString SettingsFile() const;
    QString EnginesFile() const;

    std::unique_ptr<CMoravelProgram> m_program;
};

// The scratch home of this test program, made before the application object.
QString ScratchHome();
