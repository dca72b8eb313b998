#include "base/stringtable.h"

#include <QByteArray>
#include <QFile>
#include <QList>

bool CStringTable::Parse(const QByteArray& data) {
    QHash<int, QString> texts;
    const QList<QByteArray> lines = data.split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            return false;
        bool isNumber = false;
        const int number = line.left(tab).toInt(&isNumber);
        if (!isNumber)
            return false;
        texts.insert(number, Unescape(QString::fromUtf8(line.mid(tab + 1))));
    }
    m_texts = std::move(texts);
    return true;
}

bool CStringTable::LoadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Clear();
        return false;
    }
    return Parse(file.readAll());
}

void CStringTable::Clear() {
    m_texts.clear();
}

QString CStringTable::Text(int number) const {
    return m_texts.value(number).left(kMaxTextLength);
}

bool CStringTable::Contains(int number) const {
    return m_texts.contains(number);
}

int CStringTable::Count() const {
    return static_cast<int>(m_texts.size());
}

QString CStringTable::Escape(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\\':
                escaped += QStringLiteral("\\\\");
                break;
            case '\n':
                escaped += QStringLiteral("\\n");
                break;
            case '\t':
                escaped += QStringLiteral("\\t");
                break;
            case '\r':
                escaped += QStringLiteral("\\r");
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

QString CStringTable::Unescape(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 == text.size()) {
            plain += c;
            continue;
        }
        switch (text[++i].unicode()) {
            case 'n':
                plain += u'\n';
                break;
            case 't':
                plain += u'\t';
                break;
            case 'r':
                plain += u'\r';
                break;
            case 's':
                plain += u' ';
                break;  // a blank that would otherwise be trimmed
            default:
                plain += text[i];
        }
    }
    return plain;
}
