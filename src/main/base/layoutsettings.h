#pragma once

// The window layout, the column widths, the look and the toolbars the user made are kept by Qt's
// settings store (Moravel.conf), in its own text form. Its writer puts a copy beside the file and swaps
// it in even when a full disk cut the copy short, and reports success. A CLayoutSettings is that store,
// written the same way, but the old file is kept under a second name until the new one is seen whole,
// and put back otherwise: the store loses a change it could not write, never what it held before.

#include <QSettings>

class CLayoutSettings {
public:
    CLayoutSettings() = default;
    ~CLayoutSettings() { Commit(); }
    CLayoutSettings(const CLayoutSettings&) = delete;
    CLayoutSettings& operator=(const CLayoutSettings&) = delete;

    QSettings* operator->() { return &m_settings; }

    // Writes what was set. False when the new file could not be written whole; the old one then stands
    // as it was and the debug log says why.
    bool Commit();

    // A run that ended between writing the store and seeing it whole left the old file under its second
    // name: the old file comes back. The one copy that holds the data folder's lock calls this at start.
    static void PutBackAnInterruptedWrite();

private:
    qsizetype CountAllKeys();

    QSettings m_settings;
};
