#pragma once

// CPgnFile reads a PGN game record into a CChessManualData: the tags, the moves in Chinese, WXF or ICCS
// notation, the comments and the result. Text is decoded before it is scanned: UTF-8 when the file is
// valid UTF-8, GB18030 otherwise.

#include <QByteArray>
#include <QString>

#include "records/chessmanualdata.h"
#include "rules/pgnconvertor.h"

class CPgnFile {
public:
    // A record of 512 moves with long comments is well below a megabyte. A larger file is refused as
    // unreadable, as the program's XML files are past the same size, rather than read whole and shown
    // in the move list with the window frozen meanwhile.
    static constexpr qint64 MAX_FILE_BYTES = qint64{8} * 1024 * 1024;

    CPgnFile();
    virtual ~CPgnFile() = default;

    // False when the file cannot be read or is larger than any record; anything else loads, as much
    // as can be made of it.
    bool Load(const QString& strPath);
    // The same from the bytes of a file.
    void LoadFromBytes(const QByteArray& bytes);

    const CChessManualData& GetManualData() const { return m_data; }

private:
    CChessManualData m_data;
    CPgnConvertor m_convertor;
};
