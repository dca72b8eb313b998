// The board view on paper: the page set up, the board printed, or shown as it will be printed.
#include "board/moravelview.h"

#include "rules/myposition.h"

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
    // The board as it is on screen, scaled to fit the page and kept upright. The scene is drawn afresh
    // for the paper, its lines as lines, so that they show at every scale of the page, in the preview as
    // on paper, and its pictures at the page's resolution.
    const QRect page = painter.viewport();
    const QSizeF client = size();
    const double scale = std::min(page.width() / client.width(), page.height() / client.height());
    painter.scale(scale, scale);
    m_viewDrawer.DrawScene(painter, rect(), m_viewState, g_position, m_nPosFrom, m_nPosTo);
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
