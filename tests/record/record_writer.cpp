// record_writer FOLDER NAME COUNT [direct|nodriver|mix]: a second program
// writing into a pupil's record, as another copy of Quintaro would. Writes
// COUNT wrong answers whose typed text is NAME and the answer's number,
// through ProgressRecord, or with "direct" straight through RecordDatabase,
// printing each number once its answer is committed (for the killed-program
// case); "mix" does the same with a random mix of answers (fixture::mixed)
// drawn from the seed NAME. "nodriver" hides Qt's plugins and prints the problem's name.

#include "record/progress_record.h"
#include "record_fixture.h"

#include <QCoreApplication>
#include <cstdio>

using namespace record;

static JudgedAnswer numbered(const QString &name, int n)
{
    JudgedAnswer a;
    a.exercise = Conjugation;
    a.lemma = QStringLiteral("lauda:re");
    a.item = itemKey(1, 1 + n % 30);
    a.form = 1 + n % 126;
    a.expected = QStringLiteral("lauda:s");
    a.typed = name + QString::number(n);
    a.language = QStringLiteral("English");
    return a;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    const QString folder = args[1];
    const QString name = args[2];
    const int count = args[3].toInt();
    if (args.value(4) == QLatin1String("nodriver")) {
        QCoreApplication::setLibraryPaths({});
        ProgressRecord progress(folder);
        progress.open();
        progress.record(numbered(name, 0));
        progress.flush();
        std::printf("%s\n", qPrintable(problemName(progress.problem())));
        return progress.state() == ProgressRecord::State::NoRecord ? 0 : 1;
    }
    if (args.value(4) == QLatin1String("direct") || args.value(4) == QLatin1String("mix")) {
        const bool mix = args.value(4) == QLatin1String("mix");
        QRandomGenerator random(name.toUInt());
        RecordDatabase db(folder);
        if (!db.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(db.reason()));
            return 1;
        }
        for (int n = 0; n < count; ++n) {
            const JudgedAnswer answer = mix ? fixture::mixed(random, n) : numbered(name, n);
            while (db.record(answer) == RecordDatabase::Written::Busy) {
            }
            std::printf("%d\n", n);
            std::fflush(stdout);
        }
        return 0;
    }
    ProgressRecord progress(folder);
    progress.open();
    for (int n = 0; n < count; ++n)
        progress.record(numbered(name, n));
    progress.flush();
    if (progress.state() != ProgressRecord::State::Open) {
        std::fprintf(stderr, "%s\n", qPrintable(progress.reason()));
        return 1;
    }
    return 0;
}
