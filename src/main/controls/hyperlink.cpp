#include "controls/hyperlink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QUrl>

#include "platform/browsercommand.h"

namespace {

const QColor kDefaultLink(0, 0, 238);
const QColor kDefaultVisited(85, 26, 139);
const QColor kDefaultHover(255, 0, 0);
// A look darker than this lifts the default colours to the lightness below.
constexpr int kDarkGround = 128;
constexpr double kLiftedLightness = 0.75;

struct OpenError {
    int nCode;
    const char* text;
};

// What each failure of opening an address means, worded for the user.
constexpr OpenError kOpenErrors[] = {
    {0, "The operating system is out\nof memory or resources."},
    {2, "The specified file was not found."},
    {3, "The specified path was not found."},
    {5, "The operating system denied\naccess to the specified file."},
    {8, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred. "},
    {27, "The filename association is\nincomplete or invalid."},
    {28, "The DDE transaction could not\nbe completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {31, "There is no application associated\nwith the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
};

}  // namespace

CHyperLink::CHyperLink(QWidget* pParent) : CHyperLink(QString(), pParent) {}

CHyperLink::CHyperLink(const QString& strText, QWidget* pParent) : QLabel(strText, pParent) {
    Attach();
}

CHyperLink::~CHyperLink() = default;

void CHyperLink::Attach() {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(m_linkCursor);
    setAttribute(Qt::WA_Hover);
    ApplyLook();
}

void CHyperLink::SetURL(const QString& strURL) {
    m_strURL = strURL;
    if (text().isEmpty()) {
        setText(strURL);  // the address is its own text
    }
    setToolTip(GetURL());
    FitToText();
}

QString CHyperLink::GetURL() const {
    return m_strURL.isEmpty() ? text() : m_strURL;
}

void CHyperLink::SetUnderlineMode(int nMode) {
    if (nMode == m_nUnderlineMode) {
        return;
    }
    m_nUnderlineMode = nMode;
    ApplyLook();
}

void CHyperLink::SetLinkColours(QColor crLink, QColor crVisited, QColor crHover) {
    m_crLink = crLink;
    m_crVisited = crVisited;
    m_crHover = crHover.isValid() ? crHover : palette().color(QPalette::Highlight);
    ApplyLook();
}

QColor CHyperLink::GetLinkColor() const {
    return OwnColour(m_crLink, kDefaultLink);
}

QColor CHyperLink::GetVisitedColor() const {
    return OwnColour(m_crVisited, kDefaultVisited);
}

QColor CHyperLink::GetHoverColor() const {
    return OwnColour(m_crHover, kDefaultHover);
}

QColor CHyperLink::OwnColour(const std::optional<QColor>& colour, QColor crDefault) const {
    if (colour) {
        return *colour;
    }
    // Dark blue on a dark look cannot be read: the same hue, light.
    if (palette().color(backgroundRole()).lightness() < kDarkGround) {
        return QColor::fromHslF(crDefault.hslHueF(), crDefault.hslSaturationF(), kLiftedLightness);
    }
    return crDefault;
}

void CHyperLink::SetVisited(bool bVisited) {
    m_bVisited = bVisited;
    ApplyLook();
}

void CHyperLink::SetLinkCursor(const std::optional<QCursor>& cursor) {
    m_linkCursor = cursor.value_or(QCursor(Qt::PointingHandCursor));
    setCursor(m_linkCursor);
}

void CHyperLink::SetAutoSize(bool bAutoSize) {
    m_bAutoSize = bAutoSize;
    FitToText();
}

// --- Looks and size --------------------------------------------------------------------------------------

void CHyperLink::ApplyLook() {
    QFont underlined = font();
    const bool bUnderline = m_nUnderlineMode == UNDERLINE_ALWAYS || (m_nUnderlineMode == UNDERLINE_HOVER && m_bHover);
    underlined.setUnderline(bUnderline);
    if (underlined != font()) {
        setFont(underlined);
    }
    ApplyColour();
    update();
}

void CHyperLink::ApplyColour() {
    QPalette pal = palette();
    const QColor colour = m_bHover ? GetHoverColor() : (m_bVisited ? GetVisitedColor() : GetLinkColor());
    if (pal.color(QPalette::WindowText) != colour) {
        pal.setColor(QPalette::WindowText, colour);
        setPalette(pal);
    }
}

void CHyperLink::FitToText() {
    // A link placed by a layout keeps the place the layout gives it.
    if (!m_bAutoSize || (parentWidget() && parentWidget()->layout() && parentWidget()->layout()->indexOf(this) >= 0)) {
        return;
    }
    QFont underlined = font();
    underlined.setUnderline(true);
    const QSize textSize = QFontMetrics(underlined).size(Qt::TextSingleLine, text());
    const QMargins margins = contentsMargins();
    const int cx = textSize.width() + margins.left() + margins.right() + 2;  // room for the focus frame
    const int cy = textSize.height() + margins.top() + margins.bottom() + 2;
    QRect r = geometry();
    if (alignment() & Qt::AlignVCenter) {
        r.adjust(0, (r.height() - cy) / 2, 0, -(r.height() - cy) / 2);
        r.setHeight(cy);
    } else {
        r.setHeight(cy);
    }
    if (alignment() & Qt::AlignHCenter) {
        const int nCentre = r.left() + r.width() / 2;
        r.setLeft(nCentre - cx / 2);
        r.setWidth(cx);
    } else if (alignment() & Qt::AlignRight) {
        r.setLeft(r.right() + 1 - cx);
    } else {
        r.setWidth(cx);
    }
    setGeometry(r);
}

void CHyperLink::changeEvent(QEvent* pEvent) {
    QLabel::changeEvent(pEvent);
    if (pEvent->type() == QEvent::PaletteChange) {
        ApplyColour();  // a new look may make the default colours lighter or darker
    }
}

void CHyperLink::paintEvent(QPaintEvent* pEvent) {
    QLabel::paintEvent(pEvent);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// --- Hover and click -------------------------------------------------------------------------------------

void CHyperLink::enterEvent(QEnterEvent* pEvent) {
    QLabel::enterEvent(pEvent);
    m_bHover = true;
    ApplyLook();
}

void CHyperLink::leaveEvent(QEvent* pEvent) {
    QLabel::leaveEvent(pEvent);
    m_bHover = false;
    ApplyLook();
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* pEvent) {
    QLabel::mouseReleaseEvent(pEvent);
    if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint())) {
        OnLinkClicked();
    }
}

void CHyperLink::keyPressEvent(QKeyEvent* pEvent) {
    switch (pEvent->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            OnLinkClicked();
            return;
        default:
            QLabel::keyPressEvent(pEvent);
    }
}

void CHyperLink::OnLinkClicked() {
    m_bHover = false;
    const bool bOpened = OpenLink(GetURL());
    if (bOpened) {
        SetVisited(true);
    } else {
        ApplyLook();
        QApplication::beep();
        const int nCode = platform::BrowserCommands().isEmpty() ? kErrorNoAssociation : kErrorFileNotFound;
        QMessageBox::warning(this, QApplication::applicationDisplayName(), OpenErrorText(nCode));
    }
    emit linkFollowed(bOpened);
}

bool CHyperLink::OpenLink(const QString& strURL) {
    if (QDesktopServices::openUrl(QUrl::fromUserInput(strURL))) {
        return true;
    }
    // The user's browsers in turn, until one of them starts.
    for (const QString& strCommand : platform::BrowserCommands()) {
        QStringList args = BuildBrowserCommand(strCommand, strURL);
        if (args.isEmpty()) {
            continue;
        }
        const QString strProgram = args.takeFirst();
        if (QProcess::startDetached(strProgram, args)) {
            return true;
        }
    }
    return false;
}

QStringList CHyperLink::BuildBrowserCommand(const QString& strCommand, const QString& strURL) {
    // The command is parted into its arguments before the address goes in, so that nothing in the
    // address can become another argument or another command.
    QStringList args = QProcess::splitCommand(strCommand);
    if (args.isEmpty()) {
        return {};
    }
    bool bPlaced = false;
    for (QString& strArg : args) {
        strArg = FillBrowserPlaceholders(strArg, strURL, bPlaced);
    }
    if (!bPlaced) {
        args << strURL;
    }
    return args;
}

QString CHyperLink::FillBrowserPlaceholders(const QString& strArg, const QString& strURL, bool& bPlaced) {
    // "%s" stands for the address and "%%" for a percent sign; any other percent sign is itself.
    QString strFilled;
    for (qsizetype i = 0; i < strArg.size(); ++i) {
        const QChar cNext = i + 1 < strArg.size() ? strArg[i + 1] : QChar();
        if (strArg[i] == u'%' && cNext == u's') {
            strFilled += strURL;
            bPlaced = true;
            ++i;
        } else if (strArg[i] == u'%' && cNext == u'%') {
            strFilled += u'%';
            ++i;
        } else {
            strFilled += strArg[i];
        }
    }
    return strFilled;
}

QString CHyperLink::OpenErrorText(int nCode) {
    QString strReason = QStringLiteral("Unknown Error (%1) occurred.").arg(nCode);
    for (const OpenError& error : kOpenErrors) {
        if (error.nCode == nCode) {
            strReason = QString::fromLatin1(error.text);
        }
    }
    return QStringLiteral("Unable to open hyperlink:\n\n") + strReason;
}
