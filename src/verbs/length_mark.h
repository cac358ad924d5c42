#pragma once
// Colon notation: in every stem, ending and fixed form of the verb tables a
// colon stands for the vowel-length mark current at the build (":" or "").
// Each text is composed once, while it is copied.

#include <QString>
#include <QStringView>
#include <cstring>

namespace verbs {

inline void appendMarked(QString &out, const char *text, QStringView mark)
{
    while (const char *colon = std::strchr(text, ':')) {
        out.append(QLatin1String(text, colon - text));
        out.append(mark);
        text = colon + 1;
    }
    out.append(QLatin1String(text));
}

inline QString marked(const char *text, QStringView mark)
{
    QString out;
    appendMarked(out, text, mark);
    return out;
}

} // namespace verbs
