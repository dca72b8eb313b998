// The board view on paper: the page set up, the board printed, or shown as it will be printed.
#include "board/moravelview.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace {
// How fine the printed board is at most.
constexpr int kPrintedDotsPerInch = 300;
}  // namespace

QPrinter& CMoravelView::Printer() {
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_pPrinter;
}

void CMoravelView::PrintBoard(QPrinter* printer) {
    QPainter painter(printer);
    // The board as it is on screen, scaled to fit the page and kept upright.
    const QRect page = painter.viewport();
    const QSizeF client = size();
    const double scale = std::min(page.width() / client.width(), page.height() / client.height());
    // The scene is drawn afresh for the paper, at no more than the printed picture's resolution, so
    // that lines, texts and pieces stay sharp and the picture stays small enough to hold.
    const double dotsPerPagePixel = std::min(1.0, kPrintedDotsPerInch / static_cast<double>(printer->resolution()));
    const double ratio = scale * dotsPerPagePixel;
    QImage picture((client * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    {
        QPainter scene(&picture);
        DrawScene(scene, rect());
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), client * scale), picture);
}

void CMoravelView::OnPrint(bool bPreview) {
    if (bPreview) {
        QPrintPreviewDialog preview(&Printer(), this);
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, &CMoravelView::PrintBoard);
        preview.exec();
        return;
    }
    QPrintDialog dialog(&Printer(), this);
    if (dialog.exec() == QDialog::Accepted) {
        PrintBoard(&Printer());
    }
}

void CMoravelView::OnPrintSetup() {
    // The dialog writes the page it accepts into the printer; a cancelled one leaves the page as it was.
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}
