// The folders of src/ are layers: a file includes only from its own folder and
// the folders below it, never from a folder beside or above it. The rules
// library includes only rules headers (its Qt GUI and Widgets headers are
// stopped by the build itself).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The layers from the ground up. Folders of one rank do not include each other.
const QHash<QString, int> &ranks()
{
    static const QHash<QString, int> r = {
        {QStringLiteral("base"), 0},
        {QStringLiteral("feedback"), 1},
        {QStringLiteral("options"), 2},
        {QStringLiteral("verbs"), 3},
        {QStringLiteral("nouns"), 3},
        {QStringLiteral("pronouns"), 3},
        {QStringLiteral("adjectives"), 3},
        // The teacher's word list stands on the verbs' and nouns' rules.
        {QStringLiteral("wordlist"), 4},
        {QStringLiteral("quiz"), 4},
        // What the exercises' folders offer the record and the tools, listed.
        {QStringLiteral("exercises"), 5},
        {QStringLiteral("record"), 6},
        {QStringLiteral("worksheets"), 7},
        {QStringLiteral("app"), 8},
        // The separate programs stand on top.
        {QStringLiteral("help"), 9},
        {QStringLiteral("tools"), 9},
    };
    return r;
}

// One include as found in a source file. Both file and target begin with a folder name, and
// layeringFault compares just that part.
struct Include {
    QString file; // relative to src/
    int line;
    QString target; // "folder/name.h"
};

QList<Include> projectIncludes(const QString &file, const QString &relative)
{
    // A match needs quotes and a folder of lower-case letters or underscores: #include
    // "base/pause.h" captures base/pause.h, while <QDir> and "name.h" are passed over.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([a-z_]+/[^\"]+)\""));
    QList<Include> found;
    QFile f(file);
    // A file that cannot be opened gives an empty list, not a failure.
    if (!f.open(QIODevice::ReadOnly))
        return found;
    int line = 0;
    while (!f.atEnd()) {
        // Raised before the match, so the first line counts as 1.
        ++line;
        const QRegularExpressionMatch m = include.match(QString::fromUtf8(f.readLine()));
        if (m.hasMatch())
            found.append({relative, line, m.captured(1)});
    }
    return found;
}

QList<Include> allIncludes(const QString &root)
{
    QList<Include> all;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The path is made relative to root so that its first part is the layer folder, as
        // layeringFault expects: root/verbs/paradigm.h becomes verbs/paradigm.h.
        all += projectIncludes(path, QDir(root).relativeFilePath(path));
    }
    return all;
}

// Why an include breaks the layering, or an empty text.
QString layeringFault(const QString &from, const QString &to)
{
    const QString fromFolder = from.section(QLatin1Char('/'), 0, 0);
    const QString toFolder = to.section(QLatin1Char('/'), 0, 0);
    // Both folders are looked up before the ranks are read, because QHash::value gives 0 for a
    // missing key, which is the rank of base. A file lying directly in src/ fails here too, since
    // its own name is then taken for the folder.
    if (!ranks().contains(fromFolder))
        return QStringLiteral("folder %1 has no place in the layers").arg(fromFolder);
    if (!ranks().contains(toFolder))
        return QStringLiteral("folder %1 has no place in the layers").arg(toFolder);
    // Equal folders leave before the ranks are compared; otherwise verbs to verbs, 3 against 3,
    // would be reported as reaching across.
    if (fromFolder == toFolder)
        return {};
    const int a = ranks().value(fromFolder), b = ranks().value(toFolder);
    if (b > a)
        return QStringLiteral("%1 reaches up to %2").arg(fromFolder, toFolder);
    if (b == a)
        return QStringLiteral("%1 reaches across to %2").arg(fromFolder, toFolder);
    return {};
}

} // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("down") << "verbs/conjugation.cpp" << "base/pause.h" << true;
        QTest::newRow("own folder") << "verbs/conjugation.cpp" << "verbs/paradigm.h" << true;
        QTest::newRow("up") << "feedback/feedback_window.cpp" << "app/navigator.h" << false;
        QTest::newRow("across") << "nouns/declination.cpp" << "verbs/paradigm.h" << false;
        QTest::newRow("quiz on verbs") << "quiz/quiz_item.cpp" << "verbs/paradigm.h" << true;
        QTest::newRow("unknown folder") << "shell/x.cpp" << "base/pause.h" << false;
    }

    void rule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(layeringFault(from, to).isEmpty(), allowed);
    }

    void includesRunDownwards()
    {
        const QList<Include> includes = allIncludes(QStringLiteral(QUINTARO_SOURCE_DIR "/src"));
        // With a wrong source path the walk finds no includes and so no faults; the minimum count
        // keeps such an empty run from passing.
        QVERIFY(includes.size() > 100);
        QStringList faults;
        for (const Include &i : includes) {
            const QString fault = layeringFault(i.file, i.target);
            if (!fault.isEmpty())
                faults << QStringLiteral("%1:%2: #include \"%3\": %4").arg(i.file).arg(i.line).arg(i.target, fault);
        }
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void rulesIncludeOnlyRules()
    {
        QFile list(QStringLiteral(QUINTARO_RULES_SOURCES));
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QString src = QStringLiteral(QUINTARO_SOURCE_DIR "/src/");
        QSet<QString> rules;
        for (const QByteArray &line : list.readAll().split('\n')) {
            // Trimming removes a carriage return, and cleanPath resolves "." and ".." so that the
            // prefix test and the set lookup below compare paths of one form. A blank line becomes
            // an empty path and fails the prefix test.
            const QString path = QDir::cleanPath(QString::fromUtf8(line.trimmed()));
            if (path.startsWith(src))
                rules.insert(path.mid(src.size()));
        }
        QVERIFY(rules.size() > 20);
        QStringList faults;
        // An include passes when its target is itself in the list, so a new rules header must be
        // listed along with the sources.
        for (const QString &file : rules)
            for (const Include &i : projectIncludes(src + file, file))
                if (!rules.contains(i.target) && !i.target.startsWith(QLatin1String("build_config")))
                    faults << QStringLiteral("%1:%2: #include \"%3\": not a rules header").arg(i.file).arg(i.line).arg(i.target);
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

// No application object is created: the tests read files and compare text, which needs no event
// loop.
QTEST_APPLESS_MAIN(TestLayering)
#include "test_layering.moc"
