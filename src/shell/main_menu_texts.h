#pragma once
// The main window's captions by interface language.

#include <QString>
#include <optional>
#include <vector>

namespace mainmenutexts {

struct Caption {
    const char *control; // objectName of the button, label or menu entry
    QString text;
};

// The captions for "English", "Latin" or "German" (exact, case-sensitive), in
// table order; German leaves NorwegianLang out, so it keeps its caption. Any
// other language gives nothing: every caption stays as it is.
std::vector<Caption> captionsFor(const QString &language);

// The captions the window shows before any language is applied.
std::vector<Caption> designed();

// The Options entry that shows long vowels as macron letters: its control
// name, its text before any language is applied, and its text for "English",
// "German" and "Latin" (nothing for any other language: it keeps its text).
inline constexpr const char *MacronEntry = "MacronLetters";
QString macronEntryDesigned();
std::optional<QString> macronEntryText(const QString &language);

} // namespace mainmenutexts
