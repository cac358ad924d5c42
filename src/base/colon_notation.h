#pragma once
// Colon notation: in every stem, ending and form table of the program a colon
// stands for the vowel-length mark current when the form is composed (":"
// with the option on, "" with it off), so lauda:t is "lauda" + mark + "t".
// Each text is composed once, while it is copied.

#include <QString>
#include <QStringView>
#include <cstring>

namespace colon {

inline void appendMarked(QString &out, const char *text, QStringView mark)
{
    while (const char *c = std::strchr(text, ':')) {
        out.append(QLatin1String(text, c - text));
        out.append(mark);
        text = c + 1;
    }
    out.append(QLatin1String(text));
}

inline QString marked(const char *text, QStringView mark)
{
    QString out;
    appendMarked(out, text, mark);
    return out;
}

inline QString marked(QStringView text, QStringView mark)
{
    QString out;
    out.reserve(text.size() + mark.size() * text.count(u':'));
    for (const QChar c : text) {
        if (c == u':')
            out.append(mark);
        else
            out.append(c);
    }
    return out;
}

} // namespace colon
