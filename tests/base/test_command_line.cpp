// The three programs answer --help and --version on standard output with
// status 0 and refuse anything else with one line on standard error and
// status 2, all without a display; each manual page names every option its
// program's --help names.

#include "build_config.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Runs the built programs as child processes and judges them from outside, by exit status, the two
// output streams and the installed form of their manual pages. The paths come from macros of the
// build configuration, so the programs have to be built before the test runs. One test checks the
// answers to given arguments; the other two compare the --help text with the manual pages, so that
// a new option or topic has to be described in both. Each test starts its own process and shares
// no state with the others.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // The texts in "printed" are looked for only when the status is 0; rows with status 2 leave
    // the list empty, because a refusal must print nothing on standard output.
    void answers_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("printed"); // texts standard output holds
        const QString quintaro = QStringLiteral(QUINTARO_BIN);
        const QString help = QStringLiteral(QUINTARO_HELP_BIN);
        const QString tables = QStringLiteral(QUINTARO_TABLES_BIN);
        // The blank before and the line end after the number fix both its ends, so a longer
        // version that merely contains this one does not match.
        const QStringList version{QStringLiteral(" " QUINTARO_VERSION "\n")};

        QTest::newRow("quintaro --help") << quintaro << QStringList{"--help"} << 0
                                         << QStringList{"Usage: quintaro ", "--version", "quintaro.ini",
                                                        "working directory", "quintaro-progress.sqlite"};
        QTest::newRow("quintaro --version") << quintaro << QStringList{"--version"} << 0 << version;
        // A --help that comes first settles the matter: the unknown option after it is not
        // refused.
        QTest::newRow("quintaro --help first") << quintaro << QStringList{"--help", "--frob"} << 0
                                               << QStringList{"Usage: quintaro "};
        QTest::newRow("quintaro, unknown option") << quintaro << QStringList{"--frob"} << 2 << QStringList();
        QTest::newRow("quintaro, a word") << quintaro << QStringList{"quintaro.ini"} << 2 << QStringList();
        // Qt's GUI application takes -platform out of the arguments for itself, so a refusal here
        // shows that the program judges its arguments before Qt can remove any.
        QTest::newRow("quintaro, a toolkit option") << quintaro << QStringList{"-platform", "offscreen"} << 2
                                                    << QStringList();

        QTest::newRow("quintaro-help --help") << help << QStringList{"--help"} << 0
                                              << QStringList{"Usage: quintaro-help ", "--topic N", "--version",
                                                             "show this text and exit\n"};
        QTest::newRow("quintaro-help --version") << help << QStringList{"--version"} << 0 << version;
        QTest::newRow("quintaro-help, unknown option") << help << QStringList{"--frob"} << 2 << QStringList();
        // An option that lacks its value is refused like an unknown one, instead of falling back
        // to some topic.
        QTest::newRow("quintaro-help, topic without its number") << help << QStringList{"--topic"} << 2
                                                                 << QStringList();

        QTest::newRow("quintaro-tables --help") << tables << QStringList{"--help"} << 0
                                                << QStringList{"Usage: quintaro-tables ", "verbs [--marks [--macrons]]",
                                                               "--language L", "--version"};
        QTest::newRow("quintaro-tables --version") << tables << QStringList{"--version"} << 0 << version;
        // --help is also heeded after a command; the general usage text is printed and not the
        // verb tables.
        QTest::newRow("quintaro-tables verbs --help") << tables << QStringList{"verbs", "--help"} << 0
                                                      << QStringList{"Usage: quintaro-tables "};
        QTest::newRow("quintaro-tables, unknown option") << tables << QStringList{"--frob"} << 2 << QStringList();
        QTest::newRow("quintaro-tables, unknown command") << tables << QStringList{"forms"} << 2 << QStringList();
        // For this program an empty command line is an error too, since it has to be told what to
        // print.
        QTest::newRow("quintaro-tables, no command") << tables << QStringList() << 2 << QStringList();
    }
    void answers()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QStringList, printed);
        // The child gets a copy of the environment without the display variables. QT_QPA_PLATFORM
        // goes as well: a value such as "offscreen", set for the test run, would let a program
        // start its GUI unnoticed.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, args);
        // Fails after 20 seconds, so a program that opens a window and waits does not hang the
        // test; it fails as well if the program could not be started.
        QVERIFY(process.waitForFinished(20000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), status);
        if (status == 0) {
            // Success must leave standard error empty, so even a warning from a library fails the
            // row.
            QCOMPARE(err, QString());
            for (const QString &text : printed)
                QVERIFY2(out.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + out));
            QVERIFY(out.endsWith(QLatin1Char('\n')));
        } else {
            QCOMPARE(out, QString());
            // The last part of the path, the program's bare name, has to open the error message,
            // as in "quintaro: ".
            const QString name = program.section(QLatin1Char('/'), -1);
            // Exactly one line end means exactly one line of message; a usage text printed after
            // it would fail.
            QVERIFY2(err.startsWith(name + QStringLiteral(": ")) && err.count(QLatin1Char('\n')) == 1, qPrintable(err));
        }
    }

    void manualPagesNameEveryOption_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("quintaro") << QStringLiteral(QUINTARO_BIN);
        QTest::newRow("quintaro-help") << QStringLiteral(QUINTARO_HELP_BIN);
        QTest::newRow("quintaro-tables") << QStringLiteral(QUINTARO_TABLES_BIN);
    }
    // The options are gathered from the running program and not from a list kept here, so a newly
    // added one is checked without a change to this test.
    void manualPagesNameEveryOption()
    {
        QFETCH(QString, program);
        const QString name = program.section(QLatin1Char('/'), -1);
        QFile page(QStringLiteral(QUINTARO_MAN_DIR "/%1.1").arg(name));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        // Manual pages write a literal hyphen as "\-", so "\-\-help" has to become "--help" before
        // options can be looked up.
        const QString text = QString::fromUtf8(page.readAll()).replace(QLatin1String("\\-"), QLatin1String("-"));
        // The compressed page must lie beside the plain one, under the same name with ".gz" added.
        QVERIFY(QFile::exists(page.fileName() + QStringLiteral(".gz")));
        QProcess process;
        process.start(program, {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(20000));
        const QString usage = QString::fromUtf8(process.readAllStandardOutput());
        QStringList options;
        // The match stops at the first character that is neither a small letter nor a hyphen:
        // "[--marks [--macrons]]" gives "--marks" and "--macrons", and "--topic N" gives
        // "--topic".
        for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("--[a-z][a-z-]*")).globalMatch(usage))
            options << m.captured();
        // Without this, an empty usage text would give no options and the loop below would pass
        // without checking anything.
        QVERIFY(options.contains(QLatin1String("--version")));
        for (const QString &option : options)
            QVERIFY2(text.contains(option), qPrintable(option));
        QVERIFY(text.contains(QLatin1String(".SH EXIT STATUS")));
        QVERIFY(text.contains(QLatin1String(".SH FILES")));
        QVERIFY(text.contains(QLatin1String("quintaro.ini")));
    }

    // quintaro-help --help and its manual page name every topic a window of
    // the program opens with F1.
    void helpNamesEveryTopic_data()
    {
        // Two columns because the wordings differ: the manual page puts "the" before most topics,
        // the usage text does not.
        QTest::addColumn<QString>("usage");  // in quintaro-help --help
        QTest::addColumn<QString>("manual"); // in its manual page
        // clang-format off
        QTest::newRow("0")  << "0 contents"                  << "0 the contents";
        QTest::newRow("2")  << "2 declension drill"          << "2 the declension drill";
        QTest::newRow("3")  << "3 declension chooser"        << "3 the declension chooser";
        QTest::newRow("4")  << "4 wrong-answer window"       << "4 the wrong-answer window";
        QTest::newRow("5")  << "5 conjugation drill"         << "5 the conjugation drill";
        QTest::newRow("6")  << "6 conjugation chooser"       << "6 the conjugation chooser";
        QTest::newRow("7")  << "7 tense and mood chooser"    << "7 the tense and mood chooser";
        QTest::newRow("8")  << "8 pronoun drill"             << "8 the pronoun drill";
        QTest::newRow("9")  << "9 pronoun chooser"           << "9 the pronoun chooser";
        QTest::newRow("14") << "14 delay dialog"             << "14 the delay dialog";
        QTest::newRow("15") << "15 quiz"                     << "15 the quiz";
        QTest::newRow("16") << "16 progress window"          << "16 the progress window";
        QTest::newRow("17") << "17 review"                   << "17 the review";
        QTest::newRow("20") << "20 about Quintaro"           << "20 about Quintaro";
        // clang-format on
    }
    void helpNamesEveryTopic()
    {
        QFETCH(QString, usage);
        QFETCH(QString, manual);
        // Line breaks and the indentation of the usage text read as one blank.
        const auto flat = [](QString text) {
            // Joins a topic broken over two lines, so that "2 declension" followed by an indented
            // "drill" is found as "2 declension drill". The hyphens are unescaped as well, which
            // "4 the wrong\-answer window" needs.
            return text.replace(QLatin1String("\\-"), QLatin1String("-")).simplified();
        };
        QProcess process;
        process.start(QStringLiteral(QUINTARO_HELP_BIN), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(20000));
        const QString text = flat(QString::fromUtf8(process.readAllStandardOutput()));
        QVERIFY2(text.contains(usage), qPrintable(text));
        QFile page(QStringLiteral(QUINTARO_MAN_DIR "/quintaro-help.1"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY2(flat(QString::fromUtf8(page.readAll())).contains(manual), qPrintable(manual));
    }
};

// The test itself needs no display either: it only starts processes and reads files.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "build_config.h"
#include "test_command_line.moc"
