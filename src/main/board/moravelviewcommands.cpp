// The commands of the main menu that belong to the board view: which they are, what each runs, and
// which carry a mark or may be used now.
#include "board/moravelview.h"

#include "base/productinfo.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "controls/hyperlink.h"
#include "rules/myposition.h"

#include <algorithm>
#include <array>

namespace {

// The fixed background, board and piece-set commands, each with the picture it chooses.
enum class PictureKind { Background, Board, Pieces };
struct PictureCommand {
    int nCommand;
    PictureKind kind;
    int nPicture;
};
constexpr std::array<PictureCommand, 11> kPictureCommands = {{
    {ID_BACKGROUND_NONE, PictureKind::Background, BACKGROUND_NONE},
    {ID_BACKGROUND_SPLENDOUR, PictureKind::Background, IDB_BACKGROUND_SPLENDOUR},
    {ID_BACKGROUND_GREAT_WALL, PictureKind::Background, IDB_BACKGROUND_GREAT_WALL},
    {ID_BACKGROUND_SCHOLAR, PictureKind::Background, IDB_BACKGROUND_SCHOLAR},
    {ID_BACKGROUND_RIVERSIDE, PictureKind::Background, IDB_BACKGROUND_RIVERSIDE},
    {ID_BOARD_WOOD, PictureKind::Board, IDB_BOARD_WOOD},
    {ID_BOARD_STONE, PictureKind::Board, IDB_BOARD_STONE},
    {ID_BOARD_CRYSTAL, PictureKind::Board, IDB_BOARD_CRYSTAL},
    {ID_PIECES_WOOD, PictureKind::Pieces, IDB_PIECES_WOOD},
    {ID_PIECES_STONE, PictureKind::Pieces, IDB_PIECES_STONE},
    {ID_PIECES_CRYSTAL, PictureKind::Pieces, IDB_PIECES_CRYSTAL},
}};

const PictureCommand* FindPictureCommand(int nCommand) {
    auto it = std::find_if(kPictureCommands.begin(), kPictureCommands.end(),
                           [nCommand](const PictureCommand& c) { return c.nCommand == nCommand; });
    return it == kPictureCommands.end() ? nullptr : &*it;
}

// Every other command that the view answers.
constexpr std::array kOtherViewCommands = {
    ID_BACKGROUND_RANDOM,  ID_BACKGROUND_CUSTOM,
    ID_BOARD_CUSTOM,       ID_NOTATION_ICCS,
    ID_NOTATION_CHINESE,   ID_FLIP_LEFT_RIGHT,
    ID_FLIP_TOP_BOTTOM,    ID_ROTATE_90,
    ID_ROTATE_180,         ID_ROTATE_270,
    ID_MOVE_AUTO_PLAY,     ID_POSITION_COPY,
    ID_POSITION_PASTE,     ID_POSITION_COPY_PICTURE,
    ID_POSITION_EDIT,      ID_HELP_WEB_SITE,
    ID_FILE_PRINT,         ID_FILE_PRINT_DIRECT,
    ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP,
};

}  // namespace

bool CMoravelView::IsViewCommand(int nCommandId) {
    return FindPictureCommand(nCommandId) != nullptr ||
           std::find(kOtherViewCommands.begin(), kOtherViewCommands.end(), nCommandId) != kOtherViewCommands.end();
}

bool CMoravelView::OnCommand(int nCommandId) {
    if (const PictureCommand* pCommand = FindPictureCommand(nCommandId)) {
        switch (pCommand->kind) {
            case PictureKind::Background:
                SetBackground(pCommand->nPicture);
                break;
            case PictureKind::Board:
                SetBoard(pCommand->nPicture);
                break;
            case PictureKind::Pieces:
                SetPieceSet(pCommand->nPicture);
                break;
        }
        return true;
    }
    switch (nCommandId) {
        case ID_BACKGROUND_RANDOM:
            OnRandomBackground();
            return true;
        case ID_BACKGROUND_CUSTOM:
            OnCustomBackground();
            return true;
        case ID_BOARD_CUSTOM:
            OnCustomBoard();
            return true;
        case ID_NOTATION_ICCS:
            SetNotation(true);
            return true;
        case ID_NOTATION_CHINESE:
            SetNotation(false);
            return true;
        case ID_FLIP_LEFT_RIGHT:
            OnFlipLeftRight();
            return true;
        case ID_FLIP_TOP_BOTTOM:
            OnFlipTopBottom();
            return true;
        case ID_ROTATE_90:
            RotateBy(90);
            return true;
        case ID_ROTATE_180:
            RotateBy(180);
            return true;
        case ID_ROTATE_270:
            RotateBy(270);
            return true;
        case ID_MOVE_AUTO_PLAY:
            OnAutoPlay();
            return true;
        case ID_POSITION_COPY:
            OnCopyFen();
            return true;
        case ID_POSITION_PASTE:
            OnPasteFen();
            return true;
        case ID_POSITION_COPY_PICTURE:
            OnCopyPicture();
            return true;
        case ID_POSITION_EDIT:
            OnPositionEdit();
            return true;
        case ID_HELP_WEB_SITE:
            CHyperLink::OpenLink(QString::fromLatin1(kProductWebSite));
            return true;
        case ID_FILE_PRINT:
        case ID_FILE_PRINT_DIRECT:
            OnPrint(false);
            return true;
        case ID_FILE_PRINT_PREVIEW:
            OnPrint(true);
            return true;
        case ID_FILE_PRINT_SETUP:
            OnPrintSetup();
            return true;
        default:
            return false;
    }
}

bool CMoravelView::IsCommandChecked(int nCommandId) const {
    if (const PictureCommand* pCommand = FindPictureCommand(nCommandId)) {
        switch (pCommand->kind) {
            case PictureKind::Background:
                return m_viewState.GetBackgroundId() == pCommand->nPicture;
            case PictureKind::Board:
                return m_viewState.GetBoardId() == pCommand->nPicture;
            case PictureKind::Pieces:
                return m_viewState.GetPieceSetId() == pCommand->nPicture;
        }
    }
    switch (nCommandId) {
        case ID_BACKGROUND_RANDOM:
            return m_viewState.GetBackgroundId() == BACKGROUND_RANDOM;
        case ID_BACKGROUND_CUSTOM:
            return m_viewState.GetBackgroundId() == PICTURE_FROM_FILE;
        case ID_BOARD_CUSTOM:
            return m_viewState.GetBoardId() == PICTURE_FROM_FILE;
        case ID_NOTATION_ICCS:
            return m_viewState.GetNotationFlag() == 0;
        case ID_NOTATION_CHINESE:
            return m_viewState.GetNotationFlag() == 1;
        default:
            return false;
    }
}

bool CMoravelView::IsCommandEnabled(int nCommandId) const {
    if (nCommandId == ID_MOVE_AUTO_PLAY) {
        return g_position.GetCurrentIndex() < g_position.GetMoveCount() - 1;
    }
    return IsViewCommand(nCommandId);
}
