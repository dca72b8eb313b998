// The picture shown while the program starts: a borderless window a third of the screen in each
// direction, in the middle of it, that the user can drag but not close. It is painted again whenever
// the start-up gives the window system a moment, so it stays whole through a slow engine handshake.
#pragma once

#include <QImage>
#include <QWidget>

class CSplashWnd : public QWidget {
    Q_OBJECT

public:
    CSplashWnd();

    // The picture of the resource library's number, of its name there, or a picture file.
    void SetBitmapResource(int nId);
    void SetBitmapName(const QString& strName);
    void SetBitmapFile(const QString& strPath);

    // Shows the window and paints it at once.
    void ShowSplash();
    // Lets the window close, and closes it.
    void HideSplash();
    void SetOKToClose() { m_bOKToClose = true; }
    bool IsOKToClose() const { return m_bOKToClose; }

    // Paints whatever waits to be painted, without taking any input, for a caller that is busy.
    static void KeepPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_bOKToClose = false;
    QImage m_picture;
    QPoint m_ptGrab;  // where the window was taken hold of, while dragged
};
