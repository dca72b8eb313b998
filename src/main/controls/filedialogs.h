// The program's file dialogs: they open at a size that shows their places and every column of their
// list, and give the dates of the files in the interface's language.
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

class QFileDialog;
class QWidget;

// The files as a file dialog lists them, with the dates written in the interface's language rather than
// in the system's. A dialog that filters its files derives its filter from it.
class CFileListModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // The column of the dates in the list of the files.
    static constexpr int kDateColumn = 3;

    using QSortFilterProxyModel::QSortFilterProxyModel;
    QVariant data(const QModelIndex& index, int nRole) const override;
};

// Lays the dialog out to show its places and its columns, and lists its files through a CFileListModel
// unless it already has a model of its own. A dialog that the desktop draws itself only takes the size.
void PrepareFileDialog(QFileDialog& dialog);

// A file to open, or a folder; empty when the user cancels.
QString AskOpenFile(QWidget* pParent, const QString& strCaption, const QString& strFolder, const QString& strFilter);
QString AskFolder(QWidget* pParent, const QString& strCaption, const QString& strFolder);
