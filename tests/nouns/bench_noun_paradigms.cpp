// What one load of the declension drill costs: a full buildNounParadigms.

#include "nouns/noun_paradigms.h"
#include "base/random_source.h"

#include <QTest>

// Times filling one set of noun tables from a fixed script of draws instead of chance, then reads
// a single form to make sure the tables were really filled.
class BenchNounParadigms : public QObject {
    Q_OBJECT
private slots:
    void build()
    {
        NounParadigms tables;
        ScriptedRandom random({0.1, 0.5, 0.3, 0.7, 0.9});
        QBENCHMARK
        {
            buildNounParadigms(tables, uilanguage::Language::English, QStringLiteral(":"), random);
        }
        QCOMPARE(tables.nounForms[1][0].isEmpty(), false);
    }
};

QTEST_APPLESS_MAIN(BenchNounParadigms)
#include "bench_noun_paradigms.moc"
