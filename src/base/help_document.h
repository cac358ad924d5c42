#pragma once
// Which help document an interface language reads: German has its own, every
// other language reads the English one. Shared by the program, which starts
// the viewer, and the viewer, which opens the document.

#include "base/interface_language.h"

#include <QString>

// The language of the document, as the viewer's --language option takes it:
// "German", or empty for English.
inline QString helpDocumentLanguage(uilanguage::Language language)
{
    return language == uilanguage::Language::German ? uilanguage::settingValue(language) : QString();
}

// The file name of the document, in the program's data directory.
inline QString helpDocumentName(uilanguage::Language language)
{
    return helpDocumentLanguage(language).isEmpty() ? QStringLiteral("quintaro-help.html")
                                                    : QStringLiteral("quintaro-help-de.html");
}
