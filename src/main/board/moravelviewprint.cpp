// The board view on paper: the page set up, the board printed, or shown as it will be printed.
#include "board/moravelview.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

QPrinter& CMoravelView::Printer() {
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_pPrinter;
}

void CMoravelView::PrintBoard(QPrinter* printer) {
    QPainter painter(printer);
    // The board at its size on screen, scaled to fit the page and kept upright.
    const QRect page = painter.viewport();
    const QSize client = size();
    const double scale = std::min(page.width() / static_cast<double>(client.width()),
                                  page.height() / static_cast<double>(client.height()));
    painter.scale(scale, scale);
    DrawScene(painter, rect());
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
