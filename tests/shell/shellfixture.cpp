#include "shellfixture.h"

#include "base/settings.h"
#include "base/utils.h"
#include "board/moravelview.h"
#include "records/chessmanuallist.h"
#include "scratchhome.h"
#include "shell/mainfrm.h"
#include "shell/moravel.h"
#include "smallfilesystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QTemporaryDir& Home() {
    static QTemporaryDir home;
    return home;
}

// The application object, on a home of its own so that no real settings are read or touched.
class ShellEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // Before any thread starts, so that the program's threads and engines see what a test mounts.
        testsupport::UsePrivateMounts();
        testsupport::UseScratchHome(Home().path());
        static int argc = 1;
        static char name[] = "shell_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Moravel"));
        QCoreApplication::setApplicationName(QStringLiteral("Moravel"));
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

const auto* const s_environment = testing::AddGlobalTestEnvironment(new ShellEnvironment);

}  // namespace

QString ScratchHome() {
    return Home().path();
}

struct CBoxAnswerer::Watch {
    QTimer timer;
};

CBoxAnswerer::CBoxAnswerer(Qt::Key key, Qt::KeyboardModifiers modifiers)
    : m_watch(std::make_unique<Watch>()), m_key(key), m_modifiers(modifiers) {
    m_watch->timer.setInterval(20);
    QObject::connect(&m_watch->timer, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->property("answered").toBool()) {
            return;
        }
        box->setProperty("answered", true);
        m_texts << box->text();
        if (m_before) {
            const QPointer<QMessageBox> guard(box);
            m_before();
            if (guard.isNull()) {
                return;
            }
        }
        // The button that the keys press: the one whose letter they name, or the default one for Return.
        // Pressing it directly keeps the answer from depending on which window holds the focus, which
        // tests sharing a display take from each other.
        const QKeySequence keys(m_modifiers | m_key);
        QAbstractButton* pPressed = nullptr;
        for (QAbstractButton* pButton : box->buttons()) {
            if (pButton->shortcut() == keys) {
                pPressed = pButton;
            }
        }
        if (pPressed == nullptr && m_modifiers == Qt::NoModifier &&
            (m_key == Qt::Key_Return || m_key == Qt::Key_Enter)) {
            pPressed = box->defaultButton();
        }
        if (pPressed != nullptr) {
            pPressed->click();
        } else {
            // A box without the keys' button is closed as a person would close it.
            box->reject();
        }
    });
    m_watch->timer.start();
}

CBoxAnswerer::~CBoxAnswerer() = default;

CFileChooser::CFileChooser(const QString& strPath) : m_timer(std::make_unique<QTimer>()) {
    m_timer->setInterval(20);
    QObject::connect(m_timer.get(), &QTimer::timeout, [strPath] {
        auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (pDialog == nullptr || !pDialog->isVisible() || pDialog->property("answered").toBool()) {
            return;
        }
        pDialog->setProperty("answered", true);
        // The name box takes the path whatever the chooser's folder is still reading; the answer is
        // given from the event loop, not from this timer.
        if (auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            pName->setText(strPath);
        } else {
            pDialog->selectFile(strPath);
        }
        QTimer::singleShot(0, pDialog, [pDialog] { static_cast<QDialog*>(pDialog)->accept(); });
    });
    m_timer->start();
}

CFileChooser::~CFileChooser() = default;

bool WaitFor(const std::function<bool()>& condition, int nTimeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > nTimeoutMs) {
            return condition();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

void MoveMouse(QWidget& widget, const QPoint& pt, Qt::MouseButtons buttons) {
    QMouseEvent event(QEvent::MouseMove, QPointF(pt), widget.mapToGlobal(QPointF(pt)), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

QPoint PointOf(CMoravelView& view, int nSquare) {
    const double cell = view.GetViewDrawer().Geometry(view.rect(), view.GetViewState()).Cell();
    return view.SquareToPoint(nSquare) + QPoint(static_cast<int>(cell / 2), static_cast<int>(cell / 2));
}

ShellTest::ShellTest() = default;
ShellTest::~ShellTest() = default;

void ShellTest::SetUp() {
    // Each test is one run of the program, and a run begins with no game records.
    theManualList = CChessManualList();
    m_program = std::make_unique<CMoravelProgram>();
}

void ShellTest::TearDown() {
    if (m_program && m_program->GetMainFrame() != nullptr) {
        // The program ends as a person ends it: the quit question, answered Yes.
        CBoxAnswerer answerer;
        m_program->GetMainFrame()->close();
    }
    m_program.reset();
}

namespace {

// The panes take their sizes, and the board its place, in posted layout events: settled is when a
// pass over them leaves the board where it was.
bool LayoutSettled(const QWidget& widget) {
    const QRect before = widget.geometry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    return widget.geometry() == before;
}

}  // namespace

bool ShellTest::Start() {
    const bool bStarted = m_program->InitInstance();
    // A busy machine may take its time to show the window; the wait ends as soon as it is shown.
    constexpr int kShownWithinMs = 60000;
    return bStarted && QTest::qWaitForWindowExposed(&Frame(), kShownWithinMs) &&
           WaitFor([this] { return LayoutSettled(View()); });
}

bool ShellTest::ResizeFrame(const QSize& size) {
    Frame().showNormal();
    Frame().resize(size);
    // A window system may take the new size in its own time.
    const QSize wanted = size.expandedTo(Frame().minimumSize());
    return WaitFor([this, wanted] { return Frame().size() == wanted && LayoutSettled(View()); });
}

CMainFrame& ShellTest::Frame() {
    return *m_program->GetMainFrame();
}

CMoravelView& ShellTest::View() {
    return *Frame().GetView();
}

QString ShellTest::SettingsFile() const {
    return theUtils.GetSettingsXmlPath();
}

QString ShellTest::EnginesFile() const {
    return theUtils.GetEnginesXmlPath();
}
