// Texts in test failures are shown as text.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& strText, std::ostream* pStream) {
    *pStream << '"' << strText.toStdString() << '"';
}
