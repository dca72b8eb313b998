// The board view on paper: the board printed, or shown as it will be printed.
#include "board/moravelview.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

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
    QPrinter printer(QPrinter::HighResolution);
    if (bPreview) {
        QPrintPreviewDialog preview(&printer, this);
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, &CMoravelView::PrintBoard);
        preview.exec();
        return;
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        PrintBoard(&printer);
    }
}
