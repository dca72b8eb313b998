#include "pipe/sluva.h"

#define SLUVA_EXPORT __attribute__((visibility("default")))

namespace {
// Every channel hands its lines out through this one buffer, so one reader at a time.
char PipeLineBuffer[PipeChannel::kLineSize];
}  // namespace

extern "C" {

SLUVA_EXPORT PipeChannel* PipeOpen(PipeChannel* pChannel, const char* szPath) {
    return pChannel->Open(szPath);
}

SLUVA_EXPORT int PipeClose(PipeChannel* pChannel) {
    return pChannel->Close();
}

SLUVA_EXPORT char* PipeLineInput(PipeChannel* pChannel) {
    return pChannel->ReadLine(PipeLineBuffer) ? PipeLineBuffer : nullptr;
}

SLUVA_EXPORT int PipeLineOutput(PipeChannel* pChannel, const char* szText) {
    return pChannel->WriteLine(szText);
}
}
