// The picture shown while the program starts: a borderless window a third of the screen in each
// direction, in the middle of it, that the user can drag but not close until the start lets it
// (CSplashThread runs it).
#pragma once

#include <QImage>
#include <QWidget>

class CSplashWnd : public QWidget {
    Q_OBJECT

public:
    CSplashWnd();

    // The picture to show: the resource library's of that number, of that name there, or a file.
    void SetBitmapResource(int nId);
    void SetBitmapName(const QString& strName);
    void SetBitmapFile(const QString& strPath);

    // Loads the picture and shows the window, painted at once; without a picture it shows empty.
    void Create();
    void SetOKToClose() { m_bOKToClose = true; }
    bool IsOKToClose() const { return m_bOKToClose; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Where the picture comes from.
    enum class Source { Resource, Name, File };

    // The chosen picture, at the window's size; false when there is none.
    bool LoadBitmap();

    bool m_bOKToClose = false;
    Source m_source = Source::Resource;
    int m_nResource = 0;
    QString m_strSource;  // the picture's name or its file
    QImage m_picture;
    QPoint m_ptGrab;  // where the window was taken hold of, while dragged
};
