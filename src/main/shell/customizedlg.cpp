#include "shell/customizedlg.h"

#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "shell/mainfrm.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// A button's text in the lists: its command's text, without the mnemonic marks.
QString ButtonText(const QAction* pAction) {
    QString text = pAction->text();
    text.remove(QLatin1Char('&'));
    return text.isEmpty() ? pAction->toolTip() : text;
}
}  // namespace

CCustomizeDlg::CCustomizeDlg(CMainFrame& frame) : QDialog(&frame), m_frame(frame) {
    setWindowTitle(theLanguageLibrary.LoadOwnString(IDS_TOOLBAR_CUSTOMIZE).remove(QLatin1Char('&')));
    auto* layout = new QGridLayout(this);

    m_pToolBars = new QComboBox(this);
    layout->addWidget(m_pToolBars, 0, 0, 1, 2);
    auto* pNew = new QPushButton(QStringLiteral("+"), this);
    pNew->setToolTip(QStringLiteral("New toolbar"));
    m_pDelete = new QPushButton(QStringLiteral("−"), this);
    m_pDelete->setToolTip(QStringLiteral("Delete toolbar"));
    auto* bars = new QHBoxLayout;
    bars->addWidget(pNew);
    bars->addWidget(m_pDelete);
    layout->addLayout(bars, 0, 2);

    m_pCommands = new QListWidget(this);
    m_pButtons = new QListWidget(this);
    auto* pAdd = new QPushButton(QStringLiteral("→"), this);
    auto* pRemove = new QPushButton(QStringLiteral("←"), this);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(pAdd);
    arrows->addWidget(pRemove);
    arrows->addStretch();
    layout->addWidget(m_pCommands, 1, 0);
    layout->addLayout(arrows, 1, 1);
    layout->addWidget(m_pButtons, 1, 2);

    // The user's own pictures, when the program has them: the first entry gives a button back its own.
    m_pImages = new QListWidget(this);
    m_pImages->setViewMode(QListView::IconMode);
    m_pImages->setFlow(QListView::LeftToRight);
    m_pImages->setWrapping(true);
    m_pImages->setMovement(QListView::Static);
    m_pImages->setToolTip(QStringLiteral("Button image"));
    auto* own = new QListWidgetItem(QStringLiteral("—"), m_pImages);
    own->setData(Qt::UserRole, -1);
    const std::vector<QIcon>& images = m_frame.UserImages();
    for (size_t i = 0; i < images.size(); ++i) {
        auto* item = new QListWidgetItem(images[i], QString(), m_pImages);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    m_pImages->setMaximumHeight(3 * m_pImages->fontMetrics().lineSpacing() + 24);
    m_pImages->setVisible(!images.empty());
    layout->addWidget(m_pImages, 2, 0, 1, 3);
    connect(m_pImages, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        SetButtonImage(m_pButtons->currentRow(), item->data(Qt::UserRole).toInt());
    });

    auto* pClose = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(pClose, 3, 0, 1, 3);

    // Every command that has a text can be a button.
    for (int nId = 1; nId < 0x10000; ++nId) {
        const QAction* pAction = m_frame.FindAction(nId);
        if (pAction != nullptr && !ButtonText(pAction).isEmpty()) {
            auto* item = new QListWidgetItem(pAction->icon(), ButtonText(pAction), m_pCommands);
            item->setData(Qt::UserRole, nId);
        }
    }
    FillToolBars();

    connect(m_pToolBars, &QComboBox::currentIndexChanged, this, &CCustomizeDlg::ChooseToolBar);
    connect(pNew, &QPushButton::clicked, this, [this] {
        const QString strName = QInputDialog::getText(this, windowTitle(), QString());
        if (!strName.isEmpty()) {
            NewToolBar(strName);
        }
    });
    connect(m_pDelete, &QPushButton::clicked, this, &CCustomizeDlg::DeleteToolBar);
    connect(pAdd, &QPushButton::clicked, this, [this] {
        if (const QListWidgetItem* item = m_pCommands->currentItem()) {
            AddCommand(item->data(Qt::UserRole).toInt());
        }
    });
    connect(m_pCommands, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { AddCommand(item->data(Qt::UserRole).toInt()); });
    connect(pRemove, &QPushButton::clicked, this, [this] { RemoveButton(m_pButtons->currentRow()); });
    connect(pClose, &QDialogButtonBox::rejected, this, &QDialog::accept);
}

void CCustomizeDlg::FillToolBars() {
    const QSignalBlocker blocker(m_pToolBars);
    m_pToolBars->clear();
    m_pToolBars->addItem(m_frame.GetToolBar()->windowTitle(),
                         QVariant::fromValue(static_cast<QObject*>(m_frame.GetToolBar())));
    for (QToolBar* pBar : m_frame.UserToolBars()) {
        m_pToolBars->addItem(pBar->windowTitle(), QVariant::fromValue(static_cast<QObject*>(pBar)));
    }
    ChooseToolBar(m_pToolBars->count() - 1);
}

QToolBar* CCustomizeDlg::ChosenToolBar() const {
    return qobject_cast<QToolBar*>(m_pToolBars->currentData().value<QObject*>());
}

void CCustomizeDlg::ChooseToolBar(int nIndex) {
    {
        const QSignalBlocker blocker(m_pToolBars);
        m_pToolBars->setCurrentIndex(nIndex);
    }
    m_pDelete->setEnabled(ChosenToolBar() != m_frame.GetToolBar());
    FillButtons();
}

void CCustomizeDlg::FillButtons() {
    m_pButtons->clear();
    if (QToolBar* pBar = ChosenToolBar()) {
        for (const QAction* pAction : pBar->actions()) {
            auto* item = new QListWidgetItem(
                pAction->icon(), pAction->isSeparator() ? QStringLiteral("—") : ButtonText(pAction), m_pButtons);
            item->setData(Qt::UserRole, pAction->isSeparator() ? 0 : pAction->data().toInt());
        }
    }
}

QToolBar* CCustomizeDlg::NewToolBar(const QString& strName) {
    QToolBar* pBar = m_frame.AddUserToolBar(strName);
    if (pBar != nullptr) {
        pBar->show();
        FillToolBars();
    }
    return pBar;
}

void CCustomizeDlg::AddCommand(int nCommandId) {
    m_frame.AddButton(ChosenToolBar(), nCommandId);
    m_frame.UpdateCommandStates();
    FillButtons();
}

void CCustomizeDlg::RemoveButton(int nRow) {
    QToolBar* pBar = ChosenToolBar();
    if (pBar == nullptr || nRow < 0 || nRow >= pBar->actions().size()) {
        return;
    }
    pBar->removeAction(pBar->actions().at(nRow));
    FillButtons();
}

void CCustomizeDlg::SetButtonImage(int nRow, int nImage) {
    QToolBar* pBar = ChosenToolBar();
    if (pBar == nullptr || nRow < 0 || nRow >= pBar->actions().size() || pBar->actions().at(nRow)->isSeparator()) {
        return;
    }
    m_frame.SetUserImage(pBar->actions().at(nRow)->data().toInt(), nImage);
    FillButtons();
    m_pButtons->setCurrentRow(nRow);
}

void CCustomizeDlg::DeleteToolBar() {
    QToolBar* pBar = ChosenToolBar();
    if (pBar == nullptr || pBar == m_frame.GetToolBar()) {
        return;
    }
    m_frame.removeToolBar(pBar);
    pBar->deleteLater();
    pBar->setProperty("controlId", 0);
    FillToolBars();
}
