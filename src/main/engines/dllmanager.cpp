#include "engines/dllmanager.h"

PipeOpenProc PipeLineOpen = nullptr;
PipeCloseProc PipeLineClose = nullptr;
PipeLineInputProc PipeLineRead = nullptr;
PipeLineOutputProc PipeLineWrite = nullptr;

CPipeLibrary::~CPipeLibrary() {
    Unload();
}

QString CPipeLibrary::LibraryPath(const QString& strAppDir) {
    return strAppDir + QLatin1Char('/') + QLatin1String(FILE_NAME);
}

bool CPipeLibrary::Load(const QString& strAppDir) {
    if (m_bLoaded) {
        return true;
    }
    if (!m_library.Load(LibraryPath(strAppDir))) {
        return false;
    }
    // The entry points keep the names under which the library documents them.
    PipeLineOpen = reinterpret_cast<PipeOpenProc>(m_library.Symbol("_PipeOpen@8"));
    PipeLineClose = reinterpret_cast<PipeCloseProc>(m_library.Symbol("_PipeClose@4"));
    PipeLineRead = reinterpret_cast<PipeLineInputProc>(m_library.Symbol("_PipeLineInput@4"));
    PipeLineWrite = reinterpret_cast<PipeLineOutputProc>(m_library.Symbol("_PipeLineOutput@8"));
    m_bLoaded = true;
    return true;
}

void CPipeLibrary::Unload() {
    if (!m_library.IsLoaded()) {
        return;
    }
    PipeLineOpen = nullptr;
    PipeLineClose = nullptr;
    PipeLineRead = nullptr;
    PipeLineWrite = nullptr;
    m_library.Unload();
    m_bLoaded = false;
}
