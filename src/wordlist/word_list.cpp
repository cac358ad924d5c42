/*
 * Turns a word list, a text with one verb or noun per line, into records with the class and stems
 * that paradigm building needs. readFile fetches and decodes the file, and parse hands its lines
 * to a LineParser, which splits them into parts and sorts them into verbs and nouns. Endings are
 * compared in unmarked spelling, while stems are cut from the colon spelling so that vowel lengths
 * survive. A bad line adds an error and reading goes on; a bad file gives a file error instead.
 * store copies the words into the list state, and refresh repeats the read when the file's time
 * stamp differs.
 */
#include "wordlist/word_list.h"

#include "base/answer_comparison.h"
#include "base/program_state.h"
#include "base/safe_file.h"
#include "verbs/paradigm.h"

#include <QFileInfo>
#include <QHash>
#include <QStringConverter>

namespace wordlist {
namespace {

// A Latin word in colon notation: macron vowels (precomposed or with the
// combining macron) become the vowel and ":", other accents (breves,
// diaereses) are dropped. Empty when the word has anything but letters.
QString colonWord(QStringView written)
{
    // Decomposition splits a precomposed ō into o and U+0304, so one loop handles both ways of
    // writing a macron: "amō" becomes "amo:".
    const QString decomposed = written.toString().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c == QChar(0x0304) || c == u':') {
            // A length mark needs a letter before it and may not follow another mark, so ":amo"
            // and a vowel with both macron and colon are refused.
            if (out.isEmpty() || out.endsWith(u':'))
                return {};
            out += u':';
        } else if (c.unicode() >= 0x0300 && c.unicode() <= 0x036F) {
            // Must come after the macron test, because U+0304 lies in this range too and would
            // otherwise be dropped with the other accents.
            continue;
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            out += c;
        } else {
            // Digits, spaces, hyphens and the like make the whole word empty, which the callers
            // report as "not a Latin word".
            return {};
        }
    }
    return out;
}

// Without length marks, in small letters: what the class rules compare.
QString plain(QStringView word)
{
    QString out;
    out.reserve(word.size());
    for (const QChar c : word)
        if (c != u':')
            out += c.toLower();
    return out;
}

// The word without its last `letters` letters (a colon goes with its vowel).
QString cut(const QString &word, int letters)
{
    // Counts letters from the end and steps over colons without counting them. "amo:" less one
    // letter is "am", and "ama:re" less two is "ama:", which keeps the colon of the vowel that
    // stays.
    qsizetype end = word.size();
    while (letters > 0 && end > 0) {
        --end;
        if (word.at(end) != u':')
            --letters;
    }
    return word.left(end);
}

// A part as written, without any mark and in small letters.
QString unmarked(const QString &written)
{
    // Unlike colonWord this refuses nothing: spaces and other characters stay, so that "amātus
    // sum" becomes "amatus sum" and can still be recognised by its ending.
    QString out;
    for (const QChar c : written.normalized(QString::NormalizationForm_D))
        if (c != u':' && (c.unicode() < 0x0300 || c.unicode() > 0x036F))
            out += c.toLower();
    return out;
}

bool isDash(const QString &part)
{
    // Several dash characters count as the sign for a missing supine, since keyboards and word
    // processors produce different ones.
    static const QStringList dashes = {QStringLiteral("—"), QStringLiteral("–"), QStringLiteral("-"),
                                       QStringLiteral("--"), QStringLiteral("―")};
    return dashes.contains(part);
}

bool isVowel(QChar c)
{
    // Lower-case only, so callers pass unmarked or plain words. The null character that stands for
    // "no letter before" is not a vowel.
    return QStringView(u"aeiouy").contains(c);
}

// Syllables of an unmarked word: vowel groups, with the diphthongs ae, au,
// oe, eu as one and the u of qu and an i before a vowel at the start as
// consonants.
int syllables(const QString &word)
{
    int count = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (!isVowel(c))
            continue;
        const QChar before = i > 0 ? word.at(i - 1) : QChar();
        // The u after q is skipped outright, the u after g only before a vowel: "lingua" has two
        // syllables, and in "gutta" the u counts.
        if (c == u'u' && (before == u'q' || (before == u'g' && i + 1 < word.size() && isVowel(word.at(i + 1)))))
            continue;
        // This makes "iuvenis" three syllables, not four.
        if (c == u'i' && i == 0 && word.size() > 1 && isVowel(word.at(1)))
            continue;
        // The first vowel of a diphthong has already been counted, so only the second is skipped:
        // "aestas" gives 2.
        if ((c == u'e' && before == u'a') || (c == u'u' && before == u'a') || (c == u'e' && before == u'o')
            || (c == u'u' && before == u'e'))
            continue;
        ++count;
    }
    return count;
}

// The meaning after "=": English, then optionally "; " and German.
struct Meaning {
    QString english;
    QString german;
};

Meaning meaning(const QString &text)
{
    // Only the first semicolon separates the languages; "to love; lieben; mögen" gives the German
    // text "lieben; mögen". Without a semicolon the German meaning is empty.
    const qsizetype semicolon = text.indexOf(u';');
    if (semicolon < 0)
        return {text.trimmed(), {}};
    return {text.left(semicolon).trimmed(), text.mid(semicolon + 1).trimmed()};
}

QString shownParts(const QStringList &parts)
{
    return parts.join(QStringLiteral(", "));
}

// Works through one text line by line. Results and errors go straight into the referenced list,
// which must outlive the parser, and `seen` carries the keys from line to line to find duplicates.
struct LineParser {
    ParsedList &list;
    QHash<QString, int> seen; // record key -> line

    void refuse(int line, const QString &message) { list.errors.append({line, message}); }

    // Called last, once a record has passed its other checks, so a refused line does not block a
    // later correct one. Of two equal records the first stays and the second is reported. Verbs
    // and nouns share the table without clashing, because a verb's second part ends in -re and a
    // noun's does not.
    bool unique(int line, const QString &key)
    {
        const auto it = seen.constFind(key);
        if (it != seen.constEnd()) {
            refuse(line, QStringLiteral("duplicate word: the same as line %1").arg(*it));
            return false;
        }
        seen.insert(key, line);
        return true;
    }

    void read(int line, QString text);
    void verb(int line, const QStringList &written, const QStringList &parts, const Meaning &m);
    void noun(int line, const QStringList &written, const QStringList &parts, const Meaning &m);
};

// Accepts one trailing full stop and capitals, so "m", "M" and "f." are all genders.
bool isGender(const QString &part)
{
    QString g = part.toLower();
    if (g.endsWith(u'.'))
        g.chop(1);
    return g == u"m" || g == u"f" || g == u"n";
}

QString gender(const QString &part)
{
    // Relies on isGender having accepted the part; "F." is then stored as "f".
    return part.left(1).toLower();
}

bool isIrregular(const QString &first, const QString &second)
{
    static const QStringList firsts = {QStringLiteral("sum"), QStringLiteral("possum"), QStringLiteral("eo"),
                                       QStringLiteral("fero"), QStringLiteral("volo"), QStringLiteral("nolo"),
                                       QStringLiteral("malo"), QStringLiteral("fio"), QStringLiteral("do")};
    static const QStringList infinitives = {QStringLiteral("esse"), QStringLiteral("posse"), QStringLiteral("ferre"),
                                            QStringLiteral("velle"), QStringLiteral("nolle"), QStringLiteral("malle"),
                                            QStringLiteral("fieri")};
    // The first parts must match exactly, while the infinitives below match as endings and so
    // catch compounds: "absum, abesse" is found through "esse".
    if (firsts.contains(first))
        return true;
    for (const QString &ending : infinitives)
        if (second.endsWith(ending))
            return true;
    // eō and its compounds (exeō, exīre); the fourth conjugation has -iō.
    return first.endsWith(QLatin1String("eo")) && second.endsWith(QLatin1String("ire"));
}

void LineParser::read(int line, QString text)
{
    // A "#" starts a remark anywhere in the line, also inside the meaning. A line with nothing
    // else is skipped without an error.
    const qsizetype hash = text.indexOf(u'#');
    if (hash >= 0)
        text.truncate(hash);
    text = text.trimmed();
    if (text.isEmpty())
        return;
    // The first "=" ends the parts; any later one belongs to the meaning. A missing "=" is
    // reported further down, so that an unsupported verb gets its more telling message first.
    const qsizetype equals = text.indexOf(u'=');
    const QString left = equals < 0 ? text : text.left(equals);
    QStringList written;
    for (const QString &part : left.split(u','))
        written << part.simplified();
    // Trailing commas are forgiven, so "amo, amare, amavi, amatum, = to love" has four parts. An
    // empty part in the middle is refused, as it would shift the later ones.
    while (!written.isEmpty() && written.constLast().isEmpty())
        written.removeLast();
    if (written.contains(QString())) {
        refuse(line, QStringLiteral("an empty part between two commas"));
        return;
    }
    // Also guards the code below, which reads parts 0 and 1 without asking for the size again.
    if (written.size() < 2) {
        refuse(line, QStringLiteral("too few parts: a verb needs its four principal parts, a noun its "
                                    "nominative, genitive and gender"));
        return;
    }
    // Runs parallel to `written`: plains.at(i) is for comparing, written.at(i) for messages and
    // for the stems with their length marks.
    QStringList plains;
    for (const QString &w : written)
        plains << unmarked(w);

    // A deponent or semi-deponent verb: a first part in -or, or a perfect
    // with "sum".
    bool deponent = plains.at(0).endsWith(QLatin1String("or")) && plains.at(1).endsWith(u'i');
    for (const QString &p : plains)
        deponent = deponent || p.endsWith(QLatin1String(" sum"));
    // Three parts with a gender at the end are a noun, even if the endings would pass for a
    // deponent verb.
    if (deponent && !(written.size() == 3 && isGender(written.at(2)))) {
        refuse(line, QStringLiteral("deponent and semi-deponent verbs are not yet supported"));
        return;
    }
    if (isIrregular(plains.at(0), plains.at(1))) {
        refuse(line, QStringLiteral("irregular verbs are not supported (the built-in esse and velle are there)"));
        return;
    }
    if (equals < 0) {
        refuse(line, QStringLiteral("no meaning: write \"=\" and the English meaning after the word"));
        return;
    }
    const Meaning m = meaning(text.mid(equals + 1));
    if (m.english.isEmpty()) {
        refuse(line, QStringLiteral("no English meaning after \"=\""));
        return;
    }

    // Only chooses between error messages; which record is read depends on the number of parts and
    // the gender.
    const bool looksLikeVerb = plains.at(0).endsWith(u'o') && plains.at(1).endsWith(QLatin1String("re"));
    if (written.size() == 3 && isGender(written.at(2))) {
        noun(line, written, plains, m);
        return;
    }
    // The fourth part must not be a gender, so a noun line with an extra part is not read as a
    // verb.
    if (written.size() == 4 && !isGender(written.at(3))) {
        verb(line, written, plains, m);
        return;
    }
    if (written.size() > 4) {
        refuse(line, QStringLiteral("too many parts: a verb has four principal parts, a noun three"));
        return;
    }
    if (looksLikeVerb || written.size() == 3) {
        if (looksLikeVerb)
            refuse(line, QStringLiteral("too few parts: a verb needs its four principal parts (write — for a "
                                        "missing supine)"));
        else
            refuse(line, QStringLiteral("the gender must be m, f or n, not \"%1\"").arg(written.at(2)));
        return;
    }
    refuse(line, QStringLiteral("a noun without a gender: write m, f or n after the genitive"));
}

void LineParser::verb(int line, const QStringList &written, const QStringList &plains, const Meaning &m)
{
    QStringList parts;
    // Only three parts are converted here, because the fourth may be a dash, which colonWord would
    // refuse.
    for (int i = 0; i < 3; ++i) {
        const QString w = colonWord(written.at(i));
        if (w.isEmpty()) {
            refuse(line, QStringLiteral("\"%1\" is not a Latin word").arg(written.at(i)));
            return;
        }
        parts << w;
    }
    const QString &a1 = plains.at(0), &a2 = plains.at(1);
    // The order of the tests matters, since -io and -eo also end in -o. "facio, facere" must reach
    // class 5 and "moneo, monere" class 2 before the class 3 test, which would accept both. Length
    // marks are gone from the compared forms, so the first part has to tell -ēre from -ere.
    int conjugation = 0;
    int cutLetters = 1;
    if (a1.endsWith(QLatin1String("io")) && a2.endsWith(QLatin1String("ire")))
        conjugation = 4, cutLetters = 2;
    else if (a1.endsWith(QLatin1String("io")) && a2.endsWith(QLatin1String("ere")))
        conjugation = 5, cutLetters = 2;
    else if (a1.endsWith(QLatin1String("eo")) && a2.endsWith(QLatin1String("ere")))
        conjugation = 2, cutLetters = 2;
    else if (a1.endsWith(u'o') && a2.endsWith(QLatin1String("are")))
        conjugation = 1;
    else if (a1.endsWith(u'o') && a2.endsWith(QLatin1String("ere")))
        conjugation = 3;
    if (conjugation == 0) {
        refuse(line, QStringLiteral("unrecognisable ending: \"%1, %2\" is none of -ō/-āre, -eō/-ēre, -ō/-ere, "
                                    "-iō/-ere, -iō/-īre")
                         .arg(written.at(0), written.at(1)));
        return;
    }
    ListVerb verb;
    verb.line = line;
    verb.conjugation = conjugation;
    // Class 1 and 3 verbs lose one letter, the others two: "amo:" gives "am", "moneo:" gives
    // "mon", "facio:" gives "fac".
    verb.presentStem = cut(parts.at(0), cutLetters);
    const QString stem = plain(verb.presentStem);
    // Rebuilds the infinitive from the stem and compares it. "mon" + "ere" is "monere" and passes,
    // whereas "amo, monare" fails because "am" + "are" is "amare".
    if (a2 != stem + a2.right(3)) {
        refuse(line, QStringLiteral("the infinitive \"%1\" does not fit the first principal part \"%2\"")
                         .arg(written.at(1), written.at(0)));
        return;
    }
    if (!plains.at(2).endsWith(u'i')) {
        refuse(line, QStringLiteral("unrecognisable ending: the perfect \"%1\" does not end in -ī").arg(written.at(2)));
        return;
    }
    // "ama:vi:" gives "ama:v"; the colon of the dropped vowel goes with it.
    verb.perfectStem = cut(parts.at(2), 1);
    const QString &supine = written.at(3);
    // With a dash or a future participle in -urus the verb is accepted, but participleStem stays
    // empty, because neither is a supine to cut a stem from.
    if (isDash(supine) || plains.at(3).endsWith(QLatin1String("urus"))) {
        parts << (isDash(supine) ? QStringLiteral("—") : colonWord(supine));
    } else {
        const QString w = colonWord(supine);
        if (w.isEmpty()) {
            refuse(line, QStringLiteral("\"%1\" is not a Latin word").arg(supine));
            return;
        }
        if (!plains.at(3).endsWith(QLatin1String("um"))) {
            refuse(line, QStringLiteral("unrecognisable ending: the supine \"%1\" does not end in -um (write — "
                                        "where there is none)")
                             .arg(supine));
            return;
        }
        // "ama:tum" gives "ama:t".
        verb.participleStem = cut(w, 2);
        parts << w;
    }
    // The class is tested as well as the stem: "duco, ducere" qualifies, but "educo, educare" does
    // not, although its stem also ends in "duc". endsWith lets compounds through.
    verb.shortImperative = (conjugation == 3 && (stem.endsWith(QLatin1String("dic")) || stem.endsWith(QLatin1String("duc"))))
                           || (conjugation == 5 && stem.endsWith(QLatin1String("fac")));
    verb.parts = shownParts(parts);
    verb.english = m.english;
    verb.german = m.german;
    // The meaning is part of the key, so two verbs spelt alike with different English meanings are
    // both kept.
    verb.key = recordKey(conjugation, a1, a2, m.english);
    if (unique(line, verb.key))
        list.verbs.append(verb);
}

void LineParser::noun(int line, const QStringList &written, const QStringList &plains, const Meaning &m)
{
    const QString nom = colonWord(written.at(0));
    const QString gen = colonWord(written.at(1));
    for (int i = 0; i < 2; ++i) {
        if ((i == 0 ? nom : gen).isEmpty()) {
            refuse(line, QStringLiteral("\"%1\" is not a Latin word").arg(written.at(i)));
            return;
        }
    }
    const QString &an = plains.at(0), &ag = plains.at(1);
    ListNoun noun;
    noun.line = line;
    noun.gender = gender(written.at(2));
    // Checks a guessed stem by rebuilding the genitive from it: "puell" + "ae" must give
    // "puellae".
    const auto fits = [&](const QString &stem, const char *ending) { return ag == plain(stem) + QLatin1String(ending); };
    const auto unrecognised = [&] {
        refuse(line, QStringLiteral("unrecognisable ending: \"%1, %2\" fits no declension").arg(written.at(0), written.at(1)));
    };
    // The genitive ending picks the declension and the nominative then narrows it. -ei is tested
    // before plain -i, which would match it as well.
    if (ag.endsWith(QLatin1String("ae"))) {
        noun.nounClass = 1;
        noun.stem = cut(nom, 1);
        if (!an.endsWith(u'a') || !fits(noun.stem, "ae"))
            return unrecognised();
    } else if (ag.endsWith(QLatin1String("ei")) && an.endsWith(QLatin1String("es"))) {
        // "dies, diei" gives the stem "di". The -es condition leaves "deus, dei" to the next
        // branch, where "de" + "i" fits class 2.
        noun.nounClass = 7;
        noun.stem = cut(nom, 2);
        if (!fits(noun.stem, "ei"))
            return unrecognised();
    } else if (ag.endsWith(u'i')) {
        if (an.endsWith(QLatin1String("us")) || an.endsWith(QLatin1String("um"))) {
            noun.nounClass = an.endsWith(QLatin1String("us")) ? 2 : 4;
            noun.stem = cut(nom, 2);
            // fīlius, fīlī as well as fīliī
            if (!fits(noun.stem, "i") && !(an.endsWith(QLatin1String("ius")) && ag == plain(noun.stem)))
                return unrecognised();
        } else if (an.endsWith(QLatin1String("er"))) {
            noun.nounClass = 3;
            // The e of -er is cut off and recorded apart: "puer, pueri" gives "pu" with the infix
            // "e", while "ager, agri" gives "ag" with an empty infix.
            noun.stem = cut(nom, 2);
            if (fits(noun.stem, "eri"))
                noun.erInfix = QStringLiteral("e");
            else if (!fits(noun.stem, "ri"))
                return unrecognised();
        } else {
            return unrecognised();
        }
    } else if (ag.endsWith(QLatin1String("us"))) {
        // The genitive -us alone does not tell the two classes apart: "manus" is 5 and loses two
        // letters, "cornu" is 6 and loses one.
        noun.nounClass = an.endsWith(QLatin1String("us")) ? 5 : an.endsWith(u'u') ? 6
                                                                                  : 0;
        if (noun.nounClass == 0)
            return unrecognised();
        noun.stem = cut(nom, noun.nounClass == 5 ? 2 : 1);
        if (!fits(noun.stem, "us"))
            return unrecognised();
    } else if (ag.endsWith(QLatin1String("is"))) {
        noun.nounClass = noun.gender == u"n" ? 9 : 8;
        // The nominative is stored whole, because it cannot be derived from the genitive: "rex,
        // regis" keeps "rex" beside the oblique stem "reg". For the same reason no fits check is
        // made here.
        noun.nominative = nom;
        noun.obliqueStem = cut(gen, 2);
        const QString oblique = plain(noun.obliqueStem);
        const bool twoConsonants = oblique.size() >= 2 && !isVowel(oblique.back())
                                   && !isVowel(oblique.at(oblique.size() - 2));
        // These nouns pass the equal-syllable test below but are not i-stems, so they are taken
        // out by name.
        static const QStringList notIStems = {QStringLiteral("canis"), QStringLiteral("iuvenis"),
                                              QStringLiteral("juvenis"), QStringLiteral("vates")};
        // "civis, civis" has two syllables in both forms and passes; "miles, militis" has two
        // against three and does not.
        const bool parisyllabic = (an.endsWith(QLatin1String("is")) || an.endsWith(QLatin1String("es")))
                                  && syllables(an) == syllables(ag) && !notIStems.contains(an);
        noun.neuterIStem = noun.nounClass == 9
                           && (an.endsWith(u'e') || an.endsWith(QLatin1String("al")) || an.endsWith(QLatin1String("ar")));
        // Three ways to an i-stem: a neuter in -e, -al or -ar, equal syllables in class 8, or a
        // one-syllable nominative with two consonants closing the oblique stem, as in "urbs,
        // urbis" with "urb".
        noun.iStem = noun.neuterIStem || (noun.nounClass == 8 && parisyllabic) || (syllables(an) == 1 && twoConsonants);
    } else {
        return unrecognised();
    }
    const bool neuterEnding = noun.nounClass == 4 || noun.nounClass == 6;
    // Classes 4 and 6 must be neuter and the other classes up to 7 must not. Classes 8 and 9 are
    // left out because the gender itself chose between them.
    if (noun.nounClass <= 7 && neuterEnding != (noun.gender == u"n")) {
        refuse(line, neuterEnding ? QStringLiteral("the gender must be n for a noun in \"%1\"").arg(written.at(0))
                                  : QStringLiteral("the gender n does not fit \"%1, %2\"").arg(written.at(0), written.at(1)));
        return;
    }
    noun.parts = shownParts({nom, gen, noun.gender});
    noun.english = m.english;
    noun.german = m.german;
    noun.key = recordKey(noun.nounClass, an, ag, m.english);
    if (unique(line, noun.key))
        list.nouns.append(noun);
}

} // namespace

ParsedList parse(const QString &text)
{
    ParsedList list;
    LineParser parser{list, {}};
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A byte order mark can only stand at the very start of the text; left there it would
        // become part of the first word and make it unreadable.
        if (i == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        // Lines are numbered from 1, and blank and remark lines count too, so the numbers in
        // messages match those of a text editor.
        parser.read(int(i + 1), line);
    }
    return list;
}

QString errorLine(const QString &path, const LineError &error)
{
    return QStringLiteral("%1:%2: %3").arg(path).arg(error.line).arg(error.message);
}

qint64 fileStamp(const QString &path)
{
    const QFileInfo info(path);
    // -1 stands for a file that does not exist; refresh relies on it.
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

FileRead readFile(const QString &path)
{
    FileRead read;
    // One byte more than the limit is requested, so that a file of exactly the limit can be told
    // from a larger one.
    const safefile::ReadResult file = safefile::readRegularFile(path, MaxFileBytes + 1);
    if (!file.ok()) {
        read.fileError = file.failure == safefile::Failure::NotRegular
                             ? QStringLiteral("%1: not a regular file").arg(path)
                             : QStringLiteral("%1: %2").arg(path, file.error);
        return read;
    }
    if (file.bytes.size() > MaxFileBytes) {
        read.fileError = QStringLiteral("%1: larger than 1 MiB, not read").arg(path);
        return read;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(file.bytes);
    // One invalid sequence refuses the whole file, so no words with replacement characters reach
    // the list.
    if (decoder.hasError()) {
        read.fileError = QStringLiteral("%1: not UTF-8 text, not read").arg(path);
        return read;
    }
    read.stamp = fileStamp(path);
    read.list = parse(text);
    return read;
}

void store(WordListState &state, const QString &path, const FileRead &read)
{
    state.path = path;
    state.readStamp = read.stamp;
    // The lists are replaced, not merged, so a failed read, which has no words, empties them.
    // inUse is left as it was, and the line errors are not copied; a caller that wants to show
    // them must take them from `read`.
    state.verbs = read.list.verbs;
    state.nouns = read.list.nouns;
}

bool refresh(WordListState &state, bool evenUnused)
{
    if ((!state.inUse && !evenUnused) || state.path.isEmpty())
        return false;
    const qint64 stamp = fileStamp(state.path);
    // Any difference counts, not just a newer time, so putting back an older copy is noticed. A
    // missing file (-1) is read again on each call, even if it was missing before.
    if (stamp == state.readStamp && stamp != -1)
        return false;
    store(state, state.path, readFile(state.path));
    return true;
}

QString recordKey(int classNumber, const QString &first, const QString &second, const QString &english)
{
    // Gives "1 amo, amare = to love". Length marks and capitals of the Latin forms do not matter,
    // but the English text is compared as written.
    return QString::number(classNumber) + u' ' + plain(first) + QStringLiteral(", ") + plain(second)
           + QStringLiteral(" = ") + english;
}

bool isRecordKey(const QString &item)
{
    // Looks only for the separator that recordKey puts in; it does not check the class number or
    // the forms.
    return item.contains(QStringLiteral(" = "));
}

std::array<QString, 127> verbForms(const ListVerb &verb, const QString &mark, QString *infinitive)
{
    ProgramState scratch;
    scratch.lengthMark = mark;
    scratch.wordList.inUse = true;
    // The verb is the only one in a private list, so entry 1 of its class is this verb, and the
    // caller's program state is not touched.
    scratch.wordList.verbs = {verb};
    verbs::VerbChoice choice;
    choice.setListEntry(verb.conjugation, 1);
    buildParadigm(scratch, choice);
    // 127 places for 126 forms: place 0 stays empty so that form numbers can be used as indexes
    // directly.
    std::array<QString, 127> forms;
    for (int form = 1; form <= VerbParadigm::Forms; ++form)
        forms[size_t(form)] = scratch.paradigm(verb.conjugation, form);
    // The infinitive is optional; a null pointer skips it. It is read from the current verb, since
    // it is not one of the numbered forms.
    if (infinitive)
        *infinitive = scratch.verbs.currentVerb[verb.conjugation].infinitive;
    return forms;
}

QString verbClassName(int conjugation)
{
    static const char *const names[] = {"first", "second", "third", "fourth", "third -io"};
    return conjugation >= 1 && conjugation <= 5 ? QString::fromLatin1(names[conjugation - 1]) : QString();
}

QString nounClassName(int nounClass)
{
    // The order has to match the class numbers assigned in LineParser::noun: 4 is -um, 7 the fifth
    // declension, 9 the neuter third. A number outside 1 to 9 gives an empty name.
    static const char *const names[] = {"first -a", "second -us", "second -er", "second -um", "fourth -us",
                                        "fourth -u", "fifth", "third", "third neuter"};
    return nounClass >= 1 && nounClass <= 9 ? QString::fromLatin1(names[nounClass - 1]) : QString();
}

} // namespace wordlist
