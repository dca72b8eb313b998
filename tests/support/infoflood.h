#pragma once

// An engine that prints "info" lines as fast as its pipe takes them, read by a reader thread of its
// own and shown by the window line by line, and a count of the mouse moves that reach a widget: what
// the flood test and the window benchmark share.

#include "engines/engine.h"
#include "engines/enginereply.h"
#include "game/enginereader.h"
#include "game/moravelapp.h"
#include "shell/mainfrm.h"

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QString>

#include <atomic>

namespace testsupport {

// Counts the mouse moves that reach the widget it filters.
class MouseMoveCount : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            ++nArrived;
        }
        return QObject::eventFilter(watched, event);
    }
    int nArrived = 0;
};

// The flooding engine, written to the program path given and started; its lines go to the frame until
// Stop or the end of the flood. While it runs, its reader alone reads the pipes: the pipe library keeps
// one line buffer for all.
class InfoFlood {
public:
    InfoFlood(CMainFrame& frame, const QString& strProgram)
        : m_bWritten(WriteProgram(strProgram)), m_hold(theApp.GetReader()), m_engine(strProgram) {
        m_bStarted = m_bWritten && m_engine.Open();
        if (!m_bStarted) {
            return;
        }
        m_pFlood = &m_engine;
        m_reader.Start(
            m_pFlood, m_pNone,
            [this, &frame](CEngine*, const char* pszLine, const CSearchRequest*) {
                if (m_reply.Parse(pszLine) == CEngineReply::REPLY_INFO) {
                    frame.ShowEngineInfo(m_reply.GetInfo(), true);
                    ++m_nLines;
                }
            },
            [](CEngine*) {});
    }
    ~InfoFlood() { Stop(); }
    InfoFlood(const InfoFlood&) = delete;
    InfoFlood& operator=(const InfoFlood&) = delete;

    bool Started() const { return m_bStarted; }
    // The info lines the frame has shown so far.
    int Lines() const { return m_nLines; }
    void Stop() {
        m_reader.Stop();
        m_engine.Close();
    }

private:
    static bool WriteProgram(const QString& strProgram) {
        QFile script(strProgram);
        if (!script.open(QIODevice::WriteOnly)) {
            return false;
        }
        script.write(
            "#!/bin/sh\ni=0\nwhile :; do i=$((i + 1)); echo \"info depth $i score 31 time 250 nodes 1000000 pv h2e2 "
            "h9g7\"; done\n");
        script.close();
        return QFile::setPermissions(strProgram,
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    bool m_bWritten;
    bool m_bStarted = false;
    CReaderHold m_hold;
    CEngine m_engine;
    CEngine* m_pFlood = nullptr;
    CEngine* m_pNone = nullptr;
    CEngineReply m_reply;
    std::atomic<int> m_nLines = 0;
    CEngineReader m_reader;
};

}  // namespace testsupport
