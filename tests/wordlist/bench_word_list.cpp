// Reading a word list of 2,000 words and building every word's paradigm.

#include "base/program_state.h"
#include "nouns/noun_paradigms.h"
#include "wordlist/word_list.h"

#include <QTest>

namespace {

// 1,000 verbs and 1,000 nouns of every class, each line a word of its own.
QString longList()
{
    // One verb for each conjugation from 1 to 5, so the timing covers the five ways a verb
    // paradigm is built.
    static const char *const verbs[] = {"portō, portāre, portāvī, portātum", "moneō, monēre, monuī, monitum",
                                        "dūcō, dūcere, dūxī, ductum", "audiō, audīre, audīvī, audītum",
                                        "capiō, capere, cēpī, captum"};
    // The ten nouns cover noun classes 1 to 9. Class 9 comes twice, since mare is an i-stem and
    // nōmen is not.
    static const char *const nouns[] = {"via, viae, f", "servus, servī, m", "puer, puerī, m", "bellum, bellī, n",
                                        "manus, manūs, f", "cornū, cornūs, n", "rēs, reī, f", "cīvis, cīvis, m",
                                        "mare, maris, n", "nōmen, nōminis, n"};
    QString text;
    for (int i = 0; i < 1000; ++i) {
        // The running number keeps the lines distinct: portō comes back at i = 5, but as "meaning
        // 5" and not "meaning 0". With equal meanings the parser would refuse the repeats as
        // duplicate words.
        text += QString::fromUtf8(verbs[i % 5]) + QStringLiteral(" = meaning %1; Bedeutung\n").arg(i);
        text += QString::fromUtf8(nouns[i % 10]) + QStringLiteral(" = meaning %1; Bedeutung\n").arg(i);
    }
    return text;
}

} // namespace

class BenchWordList : public QObject {
    Q_OBJECT
private slots:
    void readAndBuild()
    {
        // Built ahead of the measured block, so that putting the text together is not timed.
        const QString text = longList();
        qsizetype forms = 0;
        // QBENCHMARK may run its block many times, which is why forms starts again from 0 inside
        // it.
        QBENCHMARK
        {
            const wordlist::ParsedList list = wordlist::parse(text);
            forms = 0;
            for (const ListVerb &verb : list.verbs)
                forms += wordlist::verbForms(verb, QStringLiteral(":"))[1].size();
            for (const ListNoun &noun : list.nouns)
                forms += nouns::composeListNoun(noun, uilanguage::Language::English, QStringLiteral(":")).forms[0].size();
        }
        QVERIFY(forms > 0);
    }
};

QTEST_GUILESS_MAIN(BenchWordList)
#include "bench_word_list.moc"
