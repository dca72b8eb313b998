#include "records/manualmove.h"

void CManualMove::Reset() {
    moveValue = 0;
    texts[MANUAL_TEXT_ICCS].clear();
    texts[MANUAL_TEXT_CHINESE].clear();
    texts[MANUAL_TEXT_WXF].clear();
}
