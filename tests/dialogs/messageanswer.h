// The user's answer to a message box that a test's next step brings up.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Return is pressed on the next modal window once the event loop turns. The timer belongs to the
// application until it has fired once.
inline void AnswerNextMessage() {
    auto* pTimer = new QTimer(qApp);
    pTimer->setSingleShot(true);
    QObject::connect(pTimer, &QTimer::timeout, pTimer, [pTimer] {
        if (QWidget* pBox = QApplication::activeModalWidget()) {
            QTest::keyClick(pBox, Qt::Key_Return);
        }
        pTimer->deleteLater();
    });
    pTimer->start(0);
}
