#pragma once
// A teacher's own word list as the drills draw from it: the verbs and nouns
// that were read from the list file, already split into the stems the
// paradigm builders take (colon notation, as the built-in lexicons hold
// them). Data only; the list file is read in src/wordlist/.

#include "base/interface_language.h"

#include <QList>
#include <QString>

// One verb of the list, of a regular class 1..5.
struct ListVerb {
    int line = 0;            // its line in the list file
    int conjugation = 0;     // 1 first, 2 second, 3 third, 4 fourth, 5 third -io
    QString presentStem;     // colon notation, as written (portō gives port)
    QString perfectStem;     // from the perfect as written, without its -ī (porta:v, ded)
    QString participleStem;  // from the supine without -um; empty: no supine, no participle forms
    bool shortImperative = false; // di:c, du:c, fac and their compounds
    QString parts;           // the principal parts as understood, colon notation, ", " between them
    QString english;
    QString german;          // empty when the list gives none
    QString key;             // how the record names the word (wordlist::recordKey)
};

// One noun of the list, in the built-in lexicon's classes 1..9.
struct ListNoun {
    int line = 0;
    int nounClass = 0;
    QString stem;        // classes 1-7
    QString erInfix;     // class 3: "e" for the puer type
    QString nominative;  // classes 8 and 9
    QString obliqueStem; // classes 8 and 9
    QString gender;      // "m", "f" or "n"
    bool iStem = false;  // classes 8 and 9: genitive plural -ium
    bool neuterIStem = false; // class 9 in -e, -al, -ar: also ablative -ī and plural -ia
    QString parts;       // nominative, genitive, gender as understood
    QString english;
    QString german;
    QString key;
};

struct WordListState {
    // The drills draw from the list ("Use Word List" is on and the file was read).
    bool inUse = false;
    QString path;       // the list file, as the options name it
    qint64 readStamp = -1; // the file's modification time when it was read (ms), -1 never read
    QList<ListVerb> verbs;
    QList<ListNoun> nouns;

    int verbCount(int conjugation) const
    {
        int n = 0;
        for (const ListVerb &v : verbs)
            n += v.conjugation == conjugation;
        return n;
    }
    // Verb `number` (1..verbCount) of a class, in the list's order; nullptr outside.
    const ListVerb *verb(int conjugation, int number) const
    {
        for (const ListVerb &v : verbs)
            if (v.conjugation == conjugation && --number == 0)
                return &v;
        return nullptr;
    }
    int nounCount(int nounClass) const
    {
        int n = 0;
        for (const ListNoun &v : nouns)
            n += v.nounClass == nounClass;
        return n;
    }
    const ListNoun *noun(int nounClass, int number) const
    {
        for (const ListNoun &v : nouns)
            if (v.nounClass == nounClass && --number == 0)
                return &v;
        return nullptr;
    }
    // Whether a drill of this class draws from the list.
    bool drawsVerbs(int conjugation) const { return inUse && verbCount(conjugation) > 0; }
    bool drawsNouns(int nounClass) const { return inUse && nounCount(nounClass) > 0; }
};

// What a chooser adds to a class the word list has no word of (its drill
// takes the built-in words): English, German and Latin, the English for
// every other language.
inline QString noListWordsNote(uilanguage::Language language)
{
    static constexpr uilanguage::Columns<const char *> Notes{" (not in list)", " (nicht in Liste)", " (non in indice)"};
    return Notes.text(uilanguage::columnOrEnglish(language));
}
