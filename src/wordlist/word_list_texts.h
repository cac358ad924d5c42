#pragma once
// The texts of the word list's menu entries, its window and the choosers'
// note, by interface language. Languages without texts of their own take
// the English ones.

#include "base/interface_language.h"

#include <QString>

namespace wordlisttexts {

// The Options entries, by their control names.
inline constexpr const char *FileEntry = "WordListFile";
inline constexpr const char *UseEntry = "UseWordList";

struct Texts {
    QString fileEntry;   // "Word List…": choose the file
    QString useEntry;    // "Use Word List": the drills draw from it
    QString title;       // of the window with the refused lines
    QString copy;        // its buttons
    QString close;
    QString chooseTitle; // the file dialog's title
    QString fileFilter;  // the file dialog's filter
    QString line;        // a refused line: "Line %1: %2" (its number, why)
};

Texts texts(uilanguage::Language language);

// The window's first line: how many words were read from `path` and how
// many lines were refused ("Read 10 verbs and 10 nouns from lesson.txt;
// 2 lines were not read:").
QString summary(uilanguage::Language language, const QString &path, int verbs, int nouns, int refused);

// The review's note on the due forms it passed over because their word is
// no longer in the word list.
QString passedOver(uilanguage::Language language, int forms);

} // namespace wordlisttexts
