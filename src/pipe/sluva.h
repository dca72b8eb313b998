// The pipe library's four calls, as the program finds them by name in Sluva.so.
#pragma once

#include "pipe/pipechannel.h"

extern "C" {
// Starts the program at szPath (or binds the standard streams when it is null); returns pChannel.
PipeChannel* PipeOpen(PipeChannel* pChannel, const char* szPath);
// Closes the channel's descriptors.
int PipeClose(PipeChannel* pChannel);
// One whole line, valid until the next PipeLineInput on any channel, or null when none is waiting.
char* PipeLineInput(PipeChannel* pChannel);
// Sends one line; CR LF is appended. FALSE when the line could not be written.
int PipeLineOutput(PipeChannel* pChannel, const char* szText);
}

// The signatures the program binds, one type a call.
using PipeOpenCall = PipeChannel* (*)(PipeChannel*, const char*);
using PipeCloseCall = int (*)(PipeChannel*);
using PipeLineInputCall = char* (*)(PipeChannel*);
using PipeLineOutputCall = int (*)(PipeChannel*, const char*);
