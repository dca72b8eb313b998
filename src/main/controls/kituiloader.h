// A loader of dialog layouts that also makes the kit's own controls, so that a layout may name a
// CSortListCtrl, CImageStatic, CIconButton, CHyperLink, CStyledLabel, CPreviewRect or one of the
// four pickers directly, as it names a plain label or button.
#pragma once

#include <QStringList>
#include <QUiLoader>

class CKitUiLoader : public QUiLoader {
    Q_OBJECT
public:
    explicit CKitUiLoader(QObject* pParent = nullptr);

    QWidget* createWidget(const QString& strClassName, QWidget* pParent = nullptr,
                          const QString& strName = QString()) override;

    // The class names of the kit's controls that a layout may use.
    static QStringList KitClassNames();
    // One of the kit's controls by class name; null for a name that is not the kit's.
    static QWidget* CreateKitWidget(const QString& strClassName, QWidget* pParent);
};
