#pragma once

// CPipeLibrary binds the pipe library at run time: the program never links against it, but loads it
// from its own folder and takes its four entry points by name. The entry points are kept in four
// process-wide pointers, which the engine client tests before every call.

#include "pipe/pipechannel.h"
#include "platform/sharedlibrary.h"

#include <QString>

extern "C" {
using PipeOpenProc = PipeChannel* (*)(PipeChannel* pChannel, const char* pszPath);
using PipeCloseProc = int (*)(PipeChannel* pChannel);
using PipeLineInputProc = char* (*)(PipeChannel* pChannel);
using PipeLineOutputProc = int (*)(PipeChannel* pChannel, const char* pszLine);
}

// Null until CPipeLibrary::Load succeeds, and again after Unload.
extern PipeOpenProc PipeLineOpen;
extern PipeCloseProc PipeLineClose;
extern PipeLineInputProc PipeLineRead;
extern PipeLineOutputProc PipeLineWrite;

class CPipeLibrary {
public:
    static constexpr const char* FILE_NAME = "Sluva.so";

    CPipeLibrary() = default;
    ~CPipeLibrary();
    CPipeLibrary(const CPipeLibrary&) = delete;
    CPipeLibrary& operator=(const CPipeLibrary&) = delete;

    // Loads the library from the program folder strAppDir and binds the entry points; true at once
    // when it is bound already. An entry point that the library lacks stays null without complaint.
    // On failure ErrorText() holds the system's reason.
    bool Load(const QString& strAppDir);
    void Unload();  // every engine must be closed before
    bool IsLoaded() const { return m_bLoaded; }
    const QString& ErrorText() const { return m_library.ErrorText(); }

    static QString LibraryPath(const QString& strAppDir);

private:
    bool m_bLoaded = false;
    SharedLibrary m_library;
};
