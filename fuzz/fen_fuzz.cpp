// The FEN reader and the strict check, and the rules on whatever board they set up: a text pasted or
// found in a record may hold any board at all, and every move of it must still be judged, written and
// read back.

#include "rules/myposition.h"

#include "fuzzsupport.h"

namespace {

// Enough moves to reach every piece's rules without making one input slow.
constexpr std::size_t MAX_MOVES_TRIED = 48;

// The text of each legal move reads back as that move, and making and taking it back leaves the board.
void CheckMoves(CMyPosition& position) {
    const std::vector<CMoveRecord> moves = position.GenLegalMoves();
    const auto board = position.GetBoard();
    for (std::size_t i = 0; i < moves.size() && i < MAX_MOVES_TRIED; ++i) {
        const CMoveRecord& move = moves[i];
        const QString iccs = CMyPosition::GetIccsMoveText(move.from, move.to);
        const CMoveRecord read = position.IccsToMove(iccs);
        fuzz::Check(read.from == move.from && read.to == move.to, "an ICCS text reads back as its move");
        const QString chinese = position.GetChineseMoveText(move.from, move.to, CMoveTextWords::SimplifiedChinese());
        position.ChineseToMove(chinese, position.GetSide(), 0);
        fuzz::Check(position.MakeMove(move.from, move.to), "a listed legal move is accepted");
        position.IsInCheck();
        position.UndoMove();
        fuzz::Check(position.GetBoard() == board, "taking a move back restores the board");
    }
    position.IsMate();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool valid = CMyPosition::IsValidFen(text);

    CMyPosition position;
    position.FromFen(text);
    const QString written = position.ToFen();

    // What the reader made of the text is what it makes of its own writing.
    CMyPosition again;
    again.FromFen(written);
    fuzz::Check(again.ToFen() == written, "a written FEN reads back as itself");
    if (valid) {
        fuzz::Check(CMyPosition::IsValidFen(written + QStringLiteral(" - - 0 1")), "a valid FEN is written valid");
    }
    CheckMoves(position);
    return 0;
}
