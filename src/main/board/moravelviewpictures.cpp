// The board view's pictures: the background, board and piece set it draws, pictures of the user's
// own, and the board saved as a picture file.
#include "board/moravelview.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "base/userfile.h"
#include "base/utils.h"
#include "board/picturecache.h"
#include "controls/filedialogs.h"
#include "game/moravelapp.h"

#include <QBuffer>
#include <QImageWriter>

void CMoravelView::SetBackground(int nId) {
    theSettings.resBackgroundId = nId;
    m_viewState.SetBackgroundId(nId);
    update();
}

void CMoravelView::SetBoard(int nId) {
    theSettings.resChessboardId = nId;
    m_viewState.SetBoardId(nId);
    update();
}

void CMoravelView::SetPieceSet(int nId) {
    theSettings.resPiecesId = nId;
    m_viewState.SetPieceSetId(nId);
    update();
}

void CMoravelView::OnRandomBackground() {
    const QString strFolder = theSettings.background.randomDirectory;
    if (!theUtils.DirExists(strFolder)) {
        theApp.ShowMessage(QStringLiteral("The specified directory does not exist!\nPlease check the directory by "
                                          "Option->Background->Random Directory"),
                           Icon::Error);
        return;
    }
    const QString strPath = theUtils.PickRandomJpg(strFolder);
    if (strPath.isEmpty() || !theUtils.FileExists(strPath)) {
        theApp.ShowMessage(QStringLiteral("Random jpg file does not exist!"), Icon::Warning);
        return;
    }
    theSettings.resBackgroundId = BACKGROUND_RANDOM;
    m_viewState.SetBackgroundId(BACKGROUND_RANDOM);
    m_viewState.SetRandomPicture(strPath);
    update();
}

namespace {
QString AskPictureFile(QWidget* parent) {
    return AskOpenFile(parent, QString(), QString(),
                       QStringLiteral("JPEG文件(*.jpg *.jpeg);;GIF文件(*.gif);;bmp文件(*.bmp);;PNG (*.png)"));
}
}  // namespace

void CMoravelView::OnCustomBackground() {
    const QString strPath = AskPictureFile(this);
    if (!strPath.isEmpty()) {
        SetCustomBackground(strPath);
    }
}

void CMoravelView::SetCustomBackground(const QString& strPath) {
    if (strPath == theSettings.resBackgroundPath && theSettings.resBackgroundId == PICTURE_FROM_FILE) {
        return;
    }
    CPictureCache::Instance().Forget(strPath);
    theSettings.resBackgroundId = PICTURE_FROM_FILE;
    theSettings.resBackgroundPath = strPath;
    m_viewState.SetBackgroundId(PICTURE_FROM_FILE);
    m_viewState.SetBackgroundFile(strPath);
    update();
}

void CMoravelView::OnCustomBoard() {
    const QString strPath = AskPictureFile(this);
    if (!strPath.isEmpty()) {
        SetCustomBoard(strPath);
    }
}

void CMoravelView::SetCustomBoard(const QString& strPath) {
    if (strPath == theSettings.resChessboardPath && theSettings.resChessboardId == PICTURE_FROM_FILE) {
        return;
    }
    CPictureCache::Instance().Forget(strPath);
    theSettings.resChessboardId = PICTURE_FROM_FILE;
    theSettings.resChessboardPath = strPath;
    m_viewState.SetBoardId(PICTURE_FROM_FILE);
    m_viewState.SetBoardFile(strPath);
    update();
}

QString CMoravelView::SaveBoardPicture(const QString& strFolder) {
    const QImage image = RenderScene();
    const QString strPath = strFolder + QLatin1Char('/') + theUtils.GetScreenShotFileName() + QStringLiteral(".jpg");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    return writer.write(image) && WriteUserFile(strPath, bytes) ? strPath : QString();
}

void CMoravelView::OnCopyPicture() {
    const QString strFolder = theUtils.GetAppDir();
    const QString strPath = SaveBoardPicture(strFolder);
    if (strPath.isEmpty()) {
        theApp.ShowMessage(QStringLiteral("The board picture could not be written in:\n") + strFolder, Icon::Error);
        return;
    }
    theApp.ShowMessage(theApp.LoadString(IDS_SCREENSHOT_SAVED) + strPath, Icon::Information);
}
