// A report list for the dialogs' tables: columns declared by one text, one user value behind each
// row, sorting by a click on a column heading, and column widths kept in the profile.
#pragma once

#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QtGlobal>

class CSortHeaderCtrl;

class CSortListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CSortListCtrl(QWidget* pParent = nullptr);
    ~CSortListCtrl() override;

    // Appends columns from pairs "heading,width;", for example "No.,50;Red,120;Result,220".
    // Text after the last pair that has no comma declares nothing; a width that is no number is 0.
    bool SetColumnHeadings(const QString& strHeadings);
    // The same from a text of the active language by number.
    bool SetColumnHeadings(int nStringId);

    // Appends a row with one text a declared column; missing texts are empty. Returns its index.
    int AddRow(const QStringList& texts);
    template <typename... Texts>
    int AddRow(const QString& strFirst, const Texts&... rest) {
        return AddRow(QStringList{strFirst, QString(rest)...});
    }

    bool SetItemText(int nRow, int nColumn, const QString& strText);
    QString GetItemText(int nRow, int nColumn) const;
    QStringList GetRowTexts(int nRow) const;
    bool SetItemData(int nRow, quintptr nValue);
    quintptr GetItemData(int nRow) const;
    bool DeleteItem(int nRow);
    bool DeleteAllItems();
    int GetItemCount() const { return topLevelItemCount(); }
    int GetColumnCount() const { return m_nColumnCount; }

    // The selected row, or -1; selecting -1 clears the selection.
    int GetSelectedRow() const;
    void SetSelectedRow(int nRow);

    // The number under which the widths are kept; lists with one number share their widths. A
    // list from a dialog layout has its layout number unless it is given another.
    void SetDlgCtrlID(int nId) { m_nCtrlId = nId; }
    int GetDlgCtrlID() const;
    void LoadColumnWidths();
    void SaveColumnWidths() const;

    void Sort(int nColumn, bool bAscending);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsAscending() const { return m_bAscending; }
    CSortHeaderCtrl* GetHeaderCtrl() const { return m_pHeader; }

    // The order of two cell texts: numbers first, then dates (dd/mm/yyyy), then other texts,
    // each kind in its own order. Negative, 0 or positive.
    static int CompareRows(const QString& t1, const QString& t2);
    static bool IsNumber(const QString& strText);
    static bool IsDate(const QString& strText);
    static int NumberCompare(const QString& a, const QString& b);
    static int DateCompare(const QString& a, const QString& b);

signals:
    // A heading was clicked and the rows are now sorted by that column.
    void columnClicked(int nColumn);

private:
    void OnColumnClick(int nColumn);

    CSortHeaderCtrl* m_pHeader;  // owned by this widget as its header
    int m_nColumnCount = 0;
    int m_nSortColumn = -1;
    bool m_bAscending = true;
    int m_nCtrlId = 0;
};
