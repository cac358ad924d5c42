#pragma once
// The main window's captions by interface language.

#include "base/interface_language.h"
#include "base/safe_file.h"

#include <QString>
#include <optional>
#include <vector>

namespace mainmenutexts {

struct Caption {
    const char *control; // objectName of the button, label or menu entry
    QString text;
};

// The captions for English, Latin or German, in
// table order; German leaves NorwegianLang out, so it keeps its caption. Any
// other language gives nothing: every caption stays as it is.
std::vector<Caption> captionsFor(uilanguage::Language language);

// The captions the window shows before any language is applied.
std::vector<Caption> designed();

// The report of a save that failed at Exit, naming the file (`path`) and why
// (`result`), in English, Latin or German. Any other language gives the
// English text, the one shown before a language is applied: the window passes
// the language whose captions it shows, so, like the captions, the report
// keeps the language applied last when the current one has no texts.
QString saveFailureMessage(uilanguage::Language language, const QString &path, const safefile::Result &result);

// The Options entry that shows long vowels as macron letters: its control
// name, its text before any language is applied, and its text for English,
// German and Latin (nothing for any other language: it keeps its text).
inline constexpr const char *MacronEntry = "MacronLetters";
QString macronEntryDesigned();
std::optional<QString> macronEntryText(uilanguage::Language language);

// The menu bar's entry to the progress window (the pupil's record): its
// control name, its text before any language is applied, and its text for
// English, German and Latin (nothing for any other language: it keeps
// its text).
inline constexpr const char *ProgressEntry = "MainProgress";
QString progressEntryDesigned();
std::optional<QString> progressEntryText(uilanguage::Language language);

} // namespace mainmenutexts
