#include "controls/styledlabel.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "controls/mymemdc.h"
#include "rendering.h"

namespace {

// A font whose every character has the same advance, so that widths can be counted.
QFontMetrics MonoMetrics() {
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(10);
    return QFontMetrics(font);
}

TEST(StyledLabelLines, TextBreaksAtLineEndsBlanksAndTheWidth) {
    const QFontMetrics metrics = MonoMetrics();
    const int nChar = metrics.horizontalAdvance(u'x');
    struct Case {
        const char* text;
        int nColumns;
        QStringList lines;
    };
    const Case cases[] = {
        {"one two three", 9, {"one two", "three"}},
        {"one\r\ntwo\n\rthree", 40, {"one", "two", "three"}},
        {"one\ntwo", 40, {"one", "two"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a word longer than the line is cut
        {"ab cdefghij", 4, {"ab", "cdef", "ghij"}},
        {"", 4, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CStyledLabel::SplitLines(metrics, c.nColumns * nChar, c.text, true), c.lines) << c.text;
    }
    EXPECT_EQ(CStyledLabel::SplitLines(metrics, 3 * nChar, "one two", false), QStringList({"one two"}));
    // Not even one character fits: the rest is one line, and the breaking ends.
    EXPECT_EQ(CStyledLabel::SplitLines(metrics, nChar - 1, "abc def", true), QStringList({"abc def"}));
}

TEST(StyledLabelLines, CentredLinesStartHalfTheSpareHeightDown) {
    EXPECT_EQ(CStyledLabel::FirstLineTop(0, 60, 16, 3, true), 6);
    EXPECT_EQ(CStyledLabel::FirstLineTop(0, 60, 16, 3, false), 0);
}

TEST(StyledLabel, ProgramLabelPaintsItsColoursAndItsText) {
    CStyledLabel label("路径 Path");
    label.resize(120, 30);
    label.SetTextColor(QColor(250, 60, 20));
    const QImage shot = Render(label, "styledlabel-program");
    EXPECT_EQ(PixelAt(shot, 118, 28), label.palette().color(QPalette::Button).rgb() | 0xFF000000);
    bool bTextColour = false;
    for (int x = 0; x < 60 && !bTextColour; ++x) {
        for (int y = 0; y < 20 && !bTextColour; ++y) {
            bTextColour = PixelAt(shot, x, y) == qRgb(250, 60, 20);
        }
    }
    EXPECT_TRUE(bTextColour);

    label.SetBkColor(Qt::black, Qt::white, CStyledLabel::GRADIENT_HORIZONTAL);
    const QImage gradient = Render(label, "styledlabel-gradient");
    EXPECT_LT(qGray(PixelAt(gradient, 1, 28)), 10);
    EXPECT_GT(qGray(PixelAt(gradient, 118, 28)), 245);
    label.Set3DText(true);
    Render(label, "styledlabel-3d");
}

TEST(StyledLabel, FontShrinksUntilTheLinesFit) {
    CStyledLabel label("one\ntwo\nthree\nfour");
    QFont font = label.font();
    font.setPixelSize(20);
    label.SetFont(font);
    label.resize(120, 48);
    label.SetAutoFontShrink(true);
    for (int i = 0; i < 40; ++i) {
        Render(label);  // each paint that overflows tries one pixel less
    }
    EXPECT_LT(label.font().pixelSize(), 20);
    EXPECT_LE(QFontMetrics(label.font()).height() * 4, 48);
    Render(label, "styledlabel-shrunk");
}

TEST(StyledLabel, OneDroppedBmpFileBecomesTheBackground) {
    QTemporaryDir dir;
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(qRgb(0, 200, 0));
    const QString strBmp = dir.filePath("FIELD.BMP");
    const QString strPng = dir.filePath("field.png");
    ASSERT_TRUE(green.save(strBmp, "BMP"));
    ASSERT_TRUE(green.save(strPng, "PNG"));

    struct Case {
        QList<QUrl> urls;
        bool bTaken;
    };
    const Case cases[] = {
        {{QUrl::fromLocalFile(strPng)}, false},
        {{QUrl::fromLocalFile(strBmp), QUrl::fromLocalFile(strBmp)}, false},
        {{QUrl::fromLocalFile(strBmp)}, true},
    };
    for (const Case& c : cases) {
        CStyledLabel label("drop here");
        label.resize(60, 20);
        QMimeData mime;
        mime.setUrls(c.urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&label, &enter);
        EXPECT_EQ(enter.isAccepted(), c.bTaken);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&label, &drop);
        EXPECT_EQ(label.HasBitmap(), c.bTaken);
        if (c.bTaken) {
            EXPECT_EQ(PixelAt(Render(label, "styledlabel-bitmap"), 58, 18), qRgb(0, 200, 0));
        }
    }
}

TEST(StyledLabel, RightDragMovesTheLabelInMoveMode) {
    QWidget parent;
    parent.resize(200, 100);
    CStyledLabel label("move me", &parent);
    label.setGeometry(10, 10, 60, 20);
    label.SetMoveMode(1);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QTest::mousePress(&label, Qt::RightButton, {}, {5, 5});
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), label.mapToGlobal(QPointF(25, 15)), Qt::NoButton,
                     Qt::RightButton, {});
    QApplication::sendEvent(&label, &move);
    QTest::mouseRelease(&label, Qt::RightButton, {}, {25, 15});
    EXPECT_EQ(label.geometry(), QRect(30, 20, 60, 20));
}

TEST(MyMemDC, DrawingReachesTheTargetOnlyWhenTheBufferCloses) {
    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        painter.setBackground(Qt::yellow);
        CMyMemDC memDC(painter, QRect(5, 5, 10, 10));
        EXPECT_TRUE(memDC.IsMemDC());
        memDC->fillRect(QRect(5, 5, 5, 5), Qt::blue);
        EXPECT_EQ(target.pixel(6, 6), qRgb(255, 255, 255));
    }
    EXPECT_EQ(target.pixel(6, 6), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(12, 12), qRgb(255, 255, 0));  // the rest of the area: the background
    EXPECT_EQ(target.pixel(2, 2), qRgb(255, 255, 255));  // outside the area: untouched

    {
        QPainter painter(&target);
        CMyMemDC memDC(painter, QRect(0, 0, 20, 20), true);  // what is there stays under the drawing
        memDC->fillRect(QRect(0, 0, 2, 2), Qt::red);
    }
    EXPECT_EQ(target.pixel(6, 6), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));
}

TEST(MyMemDC, PrinterIsDrawnOnDirectly) {
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("page.pdf"));
    QPainter painter(&printer);
    CMyMemDC memDC(painter, QRect(0, 0, 50, 50));
    EXPECT_FALSE(memDC.IsMemDC());
    EXPECT_EQ(&memDC.Painter(), &painter);
}

}  // namespace
