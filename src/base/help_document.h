#pragma once
// Which help document an interface language reads: German has its own, every
// other language reads the English one. Shared by the program, which starts
// the viewer, and the viewer, which opens the document.

#include <QLatin1String>
#include <QString>

// The language of the document, as the viewer's --language option takes it:
// "German", or empty for English.
inline QString helpDocumentLanguage(const QString &uiLanguage)
{
    return uiLanguage == QLatin1String("German") ? uiLanguage : QString();
}

// The file name of the document, in the program's data directory.
inline QString helpDocumentName(const QString &uiLanguage)
{
    return helpDocumentLanguage(uiLanguage).isEmpty() ? QStringLiteral("quintaro-help.html")
                                                      : QStringLiteral("quintaro-help-de.html");
}
