#include "controls/anonymouspipe.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDebug>
#include <cerrno>

namespace {

void TraceFailure(const char* operation) {
    qDebug().noquote()
        << QStringLiteral("%1 failed, GetLastError returned %2").arg(QLatin1String(operation)).arg(errno);
}

}  // namespace

CAnonymousPipe::CAnonymousPipe() = default;

CAnonymousPipe::~CAnonymousPipe() {
    Close();
}

bool CAnonymousPipe::Create(int nBufferSize) {
    Q_ASSERT(!IsOpen());
    if (IsOpen()) {
        return false;  // a second pair would leave the first one open and out of reach
    }
    // A connected pair of stream sockets, each end narrowed to one direction: unlike a plain pipe
    // it can show what is waiting without taking it.
    int ends[2] = {kInvalidHandle, kInvalidHandle};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        TraceFailure("CAnonymousPipe::Create()");
        return false;
    }
    m_hRead = ends[0];
    m_hWrite = ends[1];
    shutdown(m_hRead, SHUT_WR);
    shutdown(m_hWrite, SHUT_RD);
    if (nBufferSize > 0) {
        setsockopt(m_hWrite, SOL_SOCKET, SO_SNDBUF, &nBufferSize, sizeof nBufferSize);
        setsockopt(m_hRead, SOL_SOCKET, SO_RCVBUF, &nBufferSize, sizeof nBufferSize);
    }
    return true;
}

bool CAnonymousPipe::Write(const void* pBuffer, std::size_t nBytes, std::size_t* pWritten) {
    Q_ASSERT(m_hWrite != kInvalidHandle);
    // A closed read end gives an error here, never a signal that ends the program.
    const ssize_t nDone = send(m_hWrite, pBuffer, nBytes, MSG_NOSIGNAL);
    if (nDone < 0) {
        TraceFailure("CAnonymousPipe::Write()");
        return false;
    }
    if (pWritten) {
        *pWritten = std::size_t(nDone);
    }
    return true;
}

bool CAnonymousPipe::Read(void* pBuffer, std::size_t nBytes, std::size_t* pRead) {
    Q_ASSERT(m_hRead != kInvalidHandle);
    ssize_t nDone = -1;
    do {
        nDone = recv(m_hRead, pBuffer, nBytes, 0);
    } while (nDone < 0 && errno == EINTR);
    if (nDone < 0) {
        TraceFailure("CAnonymousPipe::Read()");
        return false;
    }
    if (pRead) {
        *pRead = std::size_t(nDone);
    }
    return true;
}

bool CAnonymousPipe::Peek(void* pBuffer, std::size_t nBytes, std::size_t* pRead, std::size_t* pTotalAvailable,
                          std::size_t* pLeftThisMessage) {
    Q_ASSERT(m_hRead != kInvalidHandle);
    int nAvailable = 0;
    if (ioctl(m_hRead, FIONREAD, &nAvailable) != 0) {
        TraceFailure("CNamedPipe::Peek()");
        return false;
    }
    std::size_t nCopied = 0;
    if (pBuffer && nBytes > 0 && nAvailable > 0) {
        const ssize_t nDone = recv(m_hRead, pBuffer, nBytes, MSG_PEEK | MSG_DONTWAIT);
        if (nDone < 0) {
            TraceFailure("CNamedPipe::Peek()");
            return false;
        }
        nCopied = std::size_t(nDone);
    }
    if (pRead) {
        *pRead = nCopied;
    }
    if (pTotalAvailable) {
        *pTotalAvailable = std::size_t(nAvailable);
    }
    if (pLeftThisMessage) {
        *pLeftThisMessage = 0;  // a byte stream has no messages
    }
    return true;
}

bool CAnonymousPipe::Close() {
    if (!IsOpen()) {
        return true;
    }
    bool bOk = true;
    for (int* pHandle : {&m_hWrite, &m_hRead}) {
        if (*pHandle != kInvalidHandle && ::close(*pHandle) != 0) {
            TraceFailure("CAnonymousPipe::Close()");
            bOk = false;
        }
        *pHandle = kInvalidHandle;  // each end is closed once, whatever the outcome
    }
    return bOk;
}

QString CAnonymousPipe::Dump() const {
    return QStringLiteral("Open=%1, Write Handle=%2, Read Handle=%3\n")
        .arg(IsOpen() ? 1 : 0)
        .arg(unsigned(m_hWrite), 0, 16)
        .arg(unsigned(m_hRead), 0, 16);
}

void CAnonymousPipe::AssertValid() const {
    Q_ASSERT(IsOpen());
}
