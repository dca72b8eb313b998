// One anonymous one-way pipe between a write end and a read end, with create, read, write, peek
// and close; failures are traced for the developer and reported as false.
#pragma once

#include <QString>
#include <cstddef>

class CAnonymousPipe {
public:
    static constexpr int kInvalidHandle = -1;

    CAnonymousPipe();
    ~CAnonymousPipe();
    CAnonymousPipe(const CAnonymousPipe&) = delete;
    CAnonymousPipe& operator=(const CAnonymousPipe&) = delete;

    bool IsOpen() const { return m_hWrite != kInvalidHandle; }
    // A buffer size of 0 keeps the system's own.
    bool Create(int nBufferSize = 0);
    bool Write(const void* pBuffer, std::size_t nBytes, std::size_t* pWritten);
    // Waits until at least one byte is there, or the write end is closed (0 bytes read).
    bool Read(void* pBuffer, std::size_t nBytes, std::size_t* pRead);
    // Copies what is waiting without taking it; never waits. The counts may be null.
    bool Peek(void* pBuffer, std::size_t nBytes, std::size_t* pRead, std::size_t* pTotalAvailable,
              std::size_t* pLeftThisMessage);
    // Closes each end once; true when there was nothing to close or both closed cleanly.
    bool Close();

    int GetWriteHandle() const { return m_hWrite; }
    int GetReadHandle() const { return m_hRead; }
    // "Open=%d, Write Handle=%x, Read Handle=%x".
    QString Dump() const;
    void AssertValid() const;

private:
    int m_hWrite = kInvalidHandle;
    int m_hRead = kInvalidHandle;
};
