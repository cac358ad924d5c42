// How long one whole paradigm build takes: five draws, 7 x 126 forms,
// pronouns and labels. The scripted run leaves out the clock reseeds, which
// cost more than composing the forms.

#include "base/program_state.h"
#include "base/random_source.h"
#include "verbs/paradigm.h"

#include <QTest>

class BenchParadigm : public QObject {
    Q_OBJECT

    static void prepare(ProgramState &state, const QString &mark)
    {
        state.uiLanguage = QStringLiteral("German");
        state.lengthMark = mark;
        state.chosenConjugation = 3;
    }

    static void marks()
    {
        QTest::addColumn<QString>("mark");
        QTest::newRow("with marks") << ":";
        QTest::newRow("without marks") << "";
    }

private slots:
    void buildParadigm_data() { marks(); }
    void buildParadigm()
    {
        QFETCH(QString, mark);
        ProgramState state;
        prepare(state, mark);
        ClockRandom random;
        QBENCHMARK
        {
            ::buildParadigm(state, random);
        }
        QVERIFY(!state.paradigm(3, 1).isEmpty());
    }

    void buildParadigmScriptedDraws_data() { marks(); }
    void buildParadigmScriptedDraws()
    {
        QFETCH(QString, mark);
        ProgramState state;
        prepare(state, mark);
        ScriptedRandom random({0.1, 0.3, 0.5, 0.7, 0.9, 0.2, 0.4});
        QBENCHMARK
        {
            ::buildParadigm(state, random);
        }
        QVERIFY(!state.paradigm(3, 1).isEmpty());
    }
};

QTEST_GUILESS_MAIN(BenchParadigm)
#include "bench_paradigm.moc"
