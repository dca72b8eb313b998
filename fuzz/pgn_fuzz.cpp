// The PGN reader on any bytes: a record from another program, cut short, in either encoding, or made
// to harm. It loads as much as can be made of it, and the moves it kept replay on their start position.

#include "records/pgnfile.h"

#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CPgnFile file;
    const std::string_view bytes = fuzz::Bytes(data, size);
    file.LoadFromBytes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const CChessManualData& record = file.GetManualData();

    int replayable = 0;
    while (replayable < record.GetMoveCount() && record.GetMoveEntry(replayable).HasSquares()) {
        ++replayable;
    }
    const CMyPosition position = record.PositionAfter(-1);
    fuzz::Check(position.GetMoveCount() == replayable, "every move with its squares replays");
    position.ToFen();
    return 0;
}
