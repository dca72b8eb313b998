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
    CPgnFile();
    virtual ~CPgnFile() = default;

    // False when the file cannot be read; anything else loads, as much as can be made of it.
    bool Load(const QString& strPath);
    // The same from the bytes of a file.
    void LoadFromBytes(const QByteArray& bytes);

    const CChessManualData& GetManualData() const { return m_data; }

private:
    CChessManualData m_data;
    CPgnConvertor m_convertor;
};
