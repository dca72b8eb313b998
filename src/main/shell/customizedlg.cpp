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
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <set>

namespace {
constexpr int kRowIconSide = 16;
constexpr int kRowPadding = 4;
constexpr int kListWidth = 260;
constexpr int kListHeight = 340;

QString WithoutMnemonic(QString text) {
    // "新建(&N)..." and "&New..." both read as the plain words.
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)"));
    text.remove(bracketed);
    return text.remove(QLatin1Char('&'));
}

// A button's text in the lists: its command's text, without the mnemonic marks and the shortcut.
QString ButtonText(const QAction* pAction) {
    const QString text = WithoutMnemonic(pAction->text().section(QLatin1Char('\t'), 0, 0));
    return text.isEmpty() ? pAction->toolTip() : text;
}

QString MenuTitle(const QMenu* pMenu) {
    return WithoutMnemonic(pMenu->title());
}

// Every row of the lists has one height, that of the tallest of a picture and a line of text in any
// language, so that rows with and without pictures, Latin or Chinese, stand alike.
class CRowDelegate : public QStyledItemDelegate {
public:
    explicit CRowDelegate(QWidget* pList)
        : QStyledItemDelegate(pList),
          m_nHeight(std::max(kRowIconSide, pList->fontMetrics().size(0, QStringLiteral("国Ag")).height()) +
                    kRowPadding) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_nHeight};
    }

private:
    int m_nHeight;
};

// A command without a picture of its own keeps the place of one, so that the names stand in a column.
QIcon RowIcon(const QIcon& icon, int nSide) {
    if (!icon.isNull()) {
        return icon;
    }
    QPixmap blank(nSide, nSide);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

// A row that names a menu: it holds commands and is no command itself.
QTreeWidgetItem* NewGroup(QTreeWidgetItem* pParent, const QString& strTitle) {
    auto* pGroup = new QTreeWidgetItem(pParent, {strTitle});
    pGroup->setIcon(0, RowIcon(QIcon(), kRowIconSide));
    pGroup->setFlags(Qt::ItemIsEnabled);
    QFont font = pGroup->font(0);
    font.setBold(true);
    pGroup->setFont(0, font);
    return pGroup;
}
}  // namespace

CCustomizeDlg::CCustomizeDlg(CMainFrame& frame) : QDialog(&frame), m_frame(frame) {
    QString strTitle = WithoutMnemonic(theLanguageLibrary.LoadString(IDS_TOOLBAR_CUSTOMIZE));
    if (strTitle.endsWith(QStringLiteral("..."))) {
        strTitle.chop(3);
    }
    setWindowTitle(strTitle);
    auto* layout = new QGridLayout(this);

    m_pToolBars = new QComboBox(this);
    layout->addWidget(m_pToolBars, 0, 0, 1, 2);
    auto* pNew = new QPushButton(QStringLiteral("+"), this);
    pNew->setToolTip(theLanguageLibrary.LoadString(IDS_TOOLBAR_NEW));
    m_pDelete = new QPushButton(QStringLiteral("−"), this);
    m_pDelete->setToolTip(theLanguageLibrary.LoadString(IDS_TOOLBAR_DELETE));
    auto* bars = new QHBoxLayout;
    bars->addWidget(pNew);
    bars->addWidget(m_pDelete);
    layout->addLayout(bars, 0, 2);

    // The commands grouped as the menus hold them, so that two commands of one name (the wood board
    // and the wood pieces) are told apart by the menu they stand in.
    m_pCommands = new QTreeWidget(this);
    m_pCommands->setHeaderHidden(true);
    m_pCommands->setUniformRowHeights(true);
    m_pCommands->setIconSize(QSize(kRowIconSide, kRowIconSide));
    m_pCommands->setMinimumSize(kListWidth, kListHeight);
    m_pCommands->setItemDelegate(new CRowDelegate(m_pCommands));
    m_pButtons = new QListWidget(this);
    m_pButtons->setIconSize(QSize(kRowIconSide, kRowIconSide));
    m_pButtons->setItemDelegate(new CRowDelegate(m_pButtons));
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
    m_pImages->setToolTip(theLanguageLibrary.LoadString(IDS_BUTTON_IMAGE));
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

    FillCommands();
    FillToolBars();

    connect(m_pToolBars, &QComboBox::currentIndexChanged, this, &CCustomizeDlg::ChooseToolBar);
    connect(pNew, &QPushButton::clicked, this, [this] {
        const QString strName = QInputDialog::getText(this, theLanguageLibrary.LoadString(IDS_TOOLBAR_NEW),
                                                      theLanguageLibrary.LoadString(IDS_TOOLBAR_NAME_PROMPT));
        if (!strName.isEmpty()) {
            NewToolBar(strName);
        }
    });
    connect(m_pDelete, &QPushButton::clicked, this, &CCustomizeDlg::DeleteToolBar);
    // A menu's row is no command: choosing it adds nothing.
    const auto addChosen = [this](const QTreeWidgetItem* item) {
        const int nCommandId = item != nullptr ? item->data(0, Qt::UserRole).toInt() : 0;
        if (nCommandId > 0) {
            AddCommand(nCommandId);
        }
    };
    connect(pAdd, &QPushButton::clicked, this, [this, addChosen] { addChosen(m_pCommands->currentItem()); });
    connect(m_pCommands, &QTreeWidget::itemDoubleClicked, this, addChosen);
    connect(pRemove, &QPushButton::clicked, this, [this] { RemoveButton(m_pButtons->currentRow()); });
    connect(pClose, &QDialogButtonBox::rejected, this, &QDialog::accept);
}

void CCustomizeDlg::FillCommands() {
    std::set<int> listed;
    // A menu's commands under its title, its sub-menus' under theirs.
    std::function<void(QTreeWidgetItem*, const QMenu*)> addMenu = [&](QTreeWidgetItem* pGroup, const QMenu* pMenu) {
        for (const QAction* pAction : pMenu->actions()) {
            if (pAction->isSeparator()) {
                continue;
            }
            if (const QMenu* pSub = pAction->menu()) {
                addMenu(NewGroup(pGroup, MenuTitle(pSub)), pSub);
                continue;
            }
            const int nId = pAction->data().toInt();
            if (nId > 0 && !ButtonText(pAction).isEmpty() && listed.insert(nId).second) {
                auto* pItem = new QTreeWidgetItem(pGroup, {ButtonText(pAction)});
                pItem->setIcon(0, RowIcon(pAction->icon(), kRowIconSide));
                pItem->setData(0, Qt::UserRole, nId);
            }
        }
    };
    for (const QAction* pBarAction : m_frame.menuBar()->actions()) {
        if (const QMenu* pMenu = pBarAction->menu()) {
            addMenu(NewGroup(m_pCommands->invisibleRootItem(), MenuTitle(pMenu)), pMenu);
        }
    }
    // Every other command that has a text can be a button too: the looks and the frame's own.
    QTreeWidgetItem* pOthers = nullptr;
    for (int nId = 1; nId < 0x10000; ++nId) {
        const QAction* pAction = m_frame.FindAction(nId);
        if (pAction == nullptr || ButtonText(pAction).isEmpty() || listed.count(nId) != 0) {
            continue;
        }
        if (pOthers == nullptr) {
            pOthers = NewGroup(m_pCommands->invisibleRootItem(), theLanguageLibrary.LoadString(IDS_OTHER_COMMANDS));
        }
        auto* pItem = new QTreeWidgetItem(pOthers, {ButtonText(pAction)});
        pItem->setIcon(0, RowIcon(pAction->icon(), kRowIconSide));
        pItem->setData(0, Qt::UserRole, nId);
    }
    m_pCommands->expandAll();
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
            auto* item =
                new QListWidgetItem(RowIcon(pAction->icon(), kRowIconSide),
                                    pAction->isSeparator() ? QStringLiteral("—") : ButtonText(pAction), m_pButtons);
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
