// The header of a sortable list: it shows which column the rows are sorted by, and keeps the
// column widths as a small binary record that the list stores in the profile.
#pragma once

#include <QByteArray>
#include <QHeaderView>

class CSortHeaderCtrl : public QHeaderView {
    Q_OBJECT
public:
    explicit CSortHeaderCtrl(QWidget* pParent = nullptr);

    // Marks a column as the sorted one; -1 marks none.
    void SetSortArrow(int nColumn, bool bAscending);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsAscending() const { return m_bAscending; }

    // The widths as stored: 32-bit little-endian integers, the column count and then one width
    // a column, in column order.
    QByteArray SaveWidths() const;
    // Sets the widths from a stored record. A record for another number of columns, or one that
    // is damaged (short, too long, a width no column can have), changes nothing and gives false.
    bool LoadWidths(const QByteArray& bytes);

protected:
    // The sorted column's arrow points up while ascending: the smallest value at the top.
    void initStyleOptionForIndex(QStyleOptionHeader* pOption, int nLogicalIndex) const override;

private:
    int m_nSortColumn = -1;
    bool m_bAscending = true;
};
