// Columns of a list as wide as what they show: each column takes the room of its heading and of the
// widest of the texts it is expected to hold, so that a list opens with every column readable.
#pragma once

#include <QStringList>

#include <vector>

class QTreeView;

// How a column that is wider than its texts need is treated.
enum class ColumnFit {
    Exactly,   // it is narrowed to what they need
    OnlyWider  // it keeps its width: the user may have made it so
};

// Gives every column but the last, which takes what is left, the room of its heading and of its samples
// (samples[i] for column i), the texts of column `nPictureColumn` with a picture `nPicture` pixels wide
// before them. Returns the width in which the list shows every column whole, the last one included, with its
// frame and its vertical scroll bar.
int FitColumnsToTexts(QTreeView& list, const std::vector<QStringList>& samples, ColumnFit fit, int nPictureColumn = -1,
                      int nPicture = 0);
