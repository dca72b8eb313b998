#include "controls/plainlabel.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>

namespace {

// The lines a tooltip shows, as its document lays them out in plain text.
QStringList ShownLines(const QString& strToolTip) {
    QTextDocument document;
    document.setHtml(strToolTip);
    return document.toPlainText().split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]")));
}

// A tooltip shows its text as it stands, in lines that fit the screen, each character whole: letters, a
// line of markup, characters of two halves, a line too long for the screen, and the text's own line ends.
TEST(PlainToolTip, ShowsTheTextAsItStandsInLinesThatFitTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QFontMetrics metrics(QToolTip::font());
    const QString strFace = QString::fromUcs4(U"\U0001F600");
    const struct Case {
        QString strText;
        bool bCut;  // longer than the screen holds
    } cases[] = {
        {QStringLiteral("Orlo 1.07"), false},
        {QStringLiteral("Z<img src=\"/dev/zero\"><b>big</b>&amp;"), false},
        {strFace.repeated(600), false},
        {QString(1000, QLatin1Char('n')), false},
        {QStringLiteral("first line\nsecond line"), false},
        {QString(100000, QLatin1Char('n')), true},
    };
    for (const Case& c : cases) {
        const QStringList lines = ShownLines(PlainToolTip(c.strText, nullptr));
        QString strJoined;
        for (const QString& strLine : lines) {
            EXPECT_LE(metrics.horizontalAdvance(strLine), screen.width()) << c.strText.left(40).toStdString();
            EXPECT_FALSE(!strLine.isEmpty() && strLine.front().isLowSurrogate()) << c.strText.left(40).toStdString();
            strJoined += strLine;
        }
        EXPECT_LE(lines.size() * metrics.lineSpacing(), screen.height());
        if (c.bCut) {
            EXPECT_TRUE(strJoined.endsWith(QChar(0x2026)));
            EXPECT_TRUE(c.strText.startsWith(strJoined.chopped(1)));
        } else {
            QString strWhole = c.strText;
            EXPECT_EQ(strJoined.toStdString(), strWhole.remove(QLatin1Char('\n')).toStdString());
        }
    }
}

}  // namespace
