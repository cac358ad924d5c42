// The progress window and the review drill on a real record in a temporary
// folder: the figures of a small record, the review asking exactly the forms
// that were missed, right answers moving them up, nothing due, the texts by
// language, and a folder without a record.

#include "record/drill_summary.h"
#include "record/progress.h"
#include "record/progress_record.h"
#include "record/progress_texts.h"
#include "record/review_drill.h"
#include "wordlist/word_list.h"
#include "feedback/bravo.h"
#include "feedback/wrong.h"
#include "record_fixture.h"
#include "app/navigator.h"
#include "support/test_app.h"

#include <QApplication>
#include <QFile>
#include <QThread>
#include <QLineEdit>
#include <QListWidget>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <numeric>
#include <memory>
#include <unistd.h>

using record::JudgedAnswer;
using record::ProgressRecord;
using record::ReviewForm;

namespace {

// An answer as a drill hands it over, judged now (local time, so it is due today).
JudgedAnswer drillAnswer(const QString &exercise, const QString &item, int form, const char *expected, bool correct,
                         const QString &lemma = QStringLiteral("lauda:re"))
{
    JudgedAnswer a;
    a.exercise = exercise;
    a.lemma = lemma;
    a.item = item;
    a.form = form;
    a.expected = QString::fromUtf8(expected);
    a.typed = correct ? a.expected : QStringLiteral("xyz");
    a.correct = correct;
    a.marks = a.expected.contains(QLatin1Char(':'));
    a.language = QStringLiteral("English");
    a.at = QDateTime::currentDateTime();
    return a;
}

QString caption(QWidget *window, const char *name)
{
    return layout::control<QLabel>(window, QString::fromLatin1(name))->text();
}

QPushButton *button(QWidget *window, const char *name)
{
    return layout::control<QPushButton>(window, QString::fromLatin1(name));
}

// The figures' rows from the top, each exercise followed by its areas and
// each area by its parts: their first cells (`column` 0), or another column's.
QList<QModelIndex> figureRows(QTreeView *view, int column = 0)
{
    QList<QModelIndex> out;
    const QAbstractItemModel *model = view->model();
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            const QModelIndex first = model->index(r, 0, parent);
            out << first.siblingAtColumn(column);
            walk(first);
        }
    };
    walk(QModelIndex());
    return out;
}

QStringList rows(QTreeView *view, int column = 0)
{
    QStringList out;
    for (const QModelIndex &cell : figureRows(view, column))
        out << cell.data().toString();
    return out;
}

QStringList rows(QListWidget *list, int role = Qt::DisplayRole)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->data(role).toString();
    return out;
}

// A record in a temporary folder, opened and ready.
struct Record {
    QTemporaryDir dir;
    std::unique_ptr<ProgressRecord> progress;
    Record()
    {
        progress = std::make_unique<ProgressRecord>(dir.path());
        progress->open();
        progress->flush();
    }
    void add(const JudgedAnswer &a) { progress->record(a); }
};

// The review as the program opens it: made by the navigator, which shows its
// feedback and writes its answers to the record.
ReviewDrill &openReview(Navigator &navigator, ProgressRecord &record)
{
    navigator.setRecord(&record);
    return *navigator.newReviewDrill();
}

// Answers the review's box as a pupil does and lets the feedback run.
void answerReview(ReviewDrill *drill, const QString &text)
{
    drill->answerBox()->setFocus();
    testing::typeText(drill->answerBox(), text);
    QTest::keyClick(drill->answerBox(), Qt::Key_Return);
    testing::settle();
}

QString keyOf(const ReviewForm &f)
{
    return QStringLiteral("%1 %2 %3").arg(f.origin, f.item).arg(f.form);
}

QStringList dueKeys(ProgressRecord &progress)
{
    QStringList keys;
    for (const ReviewForm &f : progress.dueForms())
        keys << QStringLiteral("%1 %2 %3").arg(f.origin, f.item).arg(f.form);
    keys.sort();
    return keys;
}

} // namespace

class TestProgressWindows : public QObject {
    Q_OBJECT
private slots:
    void figuresOfASmallRecord();
    void declensionsInTheChoosersOrder();
    void macronsInTheFormsMostOftenWrong();
    void texts_data();
    void texts();
    void noRecord();
    void refusedRecordSaysWhy();
    void recordLostBeforeTheWindowWasMade();
    void exportAndSignals();
    void exportAfterTheFolderWasRemoved();
    void exportCancelledHalfWay();
    void reviewAsksWhileTheRestLoads();
    void pathsInTheStatus_data();
    void pathsInTheStatus();
    void reviewAsksExactlyTheMissedForms();
    void reviewHonoursTheMarksOfToday();
    void reviewShowsTheAnswer();
    void nothingDue();
    void reviewWhileTheRecordOpens();
    void reviewOpenedAgainAsksAfresh();
    void wordsThatLeftTheList();
    void practiseARow_data();
    void practiseARow();
    void practiseAFormMostOftenWrong();
};

void TestProgressWindows::figuresOfASmallRecord()
{
    TestApp app;
    Record r;
    // Present Indicative: three questions, two right at the first try, one
    // right after a miss; a noun missed once.
    r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 1, "lauda:", true));
    r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 2, "lauda:s", false));
    r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 2, "lauda:s", true));
    r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 3, "laudat", true));
    r.add(drillAnswer(record::Declension, QStringLiteral("1 1"), 5, "puella:", false, QStringLiteral("puella")));
    r.progress->flush();

    Progress window(app.ctx, *r.progress);
    window.show();
    auto *list = window.control<QTreeView>(QStringLiteral("ProgressList"));
    QCOMPARE(rows(list),
             (QStringList{"Verbs", "Present Indicative", "Nouns", "1st Declension (fem., puella -ae)", "Ablative"}));
    // The columns under their heads; a row without a first question has no share.
    const QAbstractItemModel *model = list->model();
    QStringList heads;
    for (int c = 0; c < model->columnCount(); ++c)
        heads << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(heads, (QStringList{"Exercise", "Answers", "Right at first try", "Last 14 days"}));
    QCOMPARE(rows(list, 1), (QStringList{"4", "4", "1", "1", "1"}));
    QCOMPARE(rows(list, 2), (QStringList{"67 %", "67 %", "0 %", "0 %", "0 %"}));
    const QList<QModelIndex> figure = figureRows(list);
    const QString noneBefore = QStringLiteral("0, ").repeated(13);
    QCOMPARE(figure.at(0).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Verbs: 4 Answers, 67 % Right at first try; Answers on the last 14 days, today last: ")
                 + noneBefore + QStringLiteral("4; Enter practises it"));
    QCOMPARE(figure.at(4).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Ablative: 1 Answers, 0 % Right at first try; Answers on the last 14 days, today last: ")
                 + noneBefore + QStringLiteral("1; Enter practises it"));
    QCOMPARE(figure.at(4).data(Qt::ToolTipRole).toString(), QStringLiteral("Answers on the last 14 days, today last: ") + noneBefore
                                                                + QStringLiteral("1"));
    // Today's bar holds every answer.
    const auto days = figure.at(1).siblingAtColumn(3).data(Qt::UserRole).value<QList<qint64>>();
    QCOMPARE(days.size(), 14);
    QCOMPARE(days.last(), 4);
    QCOMPARE(std::accumulate(days.begin(), days.end() - 1, qint64(0)), 0);
    // An area without answers has no figures to show.
    QCOMPARE(progresstexts::rowDescription(QStringLiteral("Verben"), 0, -1, uilanguage::Language::German),
             QString::fromUtf8("Verben: \u2014"));
    // One scale for all rows: the noun's one answer is a quarter of the
    // verbs' four, not a full bar of its own.
    for (const QModelIndex &row : figure)
        QCOMPARE(row.siblingAtColumn(3).data(Qt::UserRole + 1).toLongLong(), 4);

    auto *wrong = window.control<QListWidget>(QStringLiteral("MostWrongList"));
    QStringList wrongRows = rows(wrong);
    wrongRows.sort();
    QCOMPARE(wrongRows, (QStringList{"1 × lauda:re – 2nd person singular, Present Indicative",
                                     "1 × puella – ablative singular"}));
    QCOMPARE(caption(&window, "DueLabel"), QStringLiteral("Forms due for review today: 2"));
    QVERIFY(!window.control<QLabel>(QStringLiteral("ProgressMessage"))->isVisible());

    // With macron letters on, the lemmas are shown with them.
    app.state.vowelLengthFlag = 1;
    app.state.macronLetters = true;
    window.refresh();
    QVERIFY(rows(wrong).contains(QStringLiteral("1 × laud\u0101re – 2nd person singular, Present Indicative")));
}

// The declensions are listed as the chooser lists them: both third ones
// before the fourth, though their class numbers (8, 9) come after it.
void TestProgressWindows::declensionsInTheChoosersOrder()
{
    TestApp app;
    Record r;
    for (const char *item : {"9 1", "5 1", "8 1", "1 1"})
        r.add(drillAnswer(record::Declension, QString::fromLatin1(item), 1, "x", true, QStringLiteral("x")));
    r.add(drillAnswer(record::Pronouns, QStringLiteral("2"), 31, "is", true, QStringLiteral("is-ea-id")));
    r.progress->flush();

    Progress window(app.ctx, *r.progress);
    window.show();
    QCOMPARE(rows(window.control<QTreeView>(QStringLiteral("ProgressList"))),
             (QStringList{"Nouns", "1st Declension (fem., puella -ae)", "Nominative",
                          "3rd Declension (fem./masc., sermo -onis)", "Nominative",
                          "3rd Declension (neut., corpus-corporis)", "Nominative",
                          "4th Declension (fem./masc., fructus -us)", "Nominative", "Pronouns",
                          "is-ea-id (this/that [person/thing])"}));
}

// With macron letters on, a word's long vowels are shown with them; a
// pronoun group's Latin title keeps its colon.
void TestProgressWindows::macronsInTheFormsMostOftenWrong()
{
    TestApp app;
    app.state.uiLanguage = QStringLiteral("Latin");
    app.state.vowelLengthFlag = 1;
    app.state.macronLetters = true;
    Record r;
    r.add(drillAnswer(record::Declension, QStringLiteral("1 3"), 5, "fortu:na:", false, QStringLiteral("fortu:na")));
    r.add(drillAnswer(record::Pronouns, QStringLiteral("1"), 11, "tu:", false,
                      QStringLiteral("Pronomina Personalia: ego, tu, ***")));
    r.progress->flush();

    Progress window(app.ctx, *r.progress);
    window.show();
    QStringList wrongRows = rows(window.control<QListWidget>(QStringLiteral("MostWrongList")));
    wrongRows.sort();
    QCOMPARE(wrongRows, (QStringList{"1 × Pronomina Personalia: ego, tu, *** – nominativus singularis personae secundae",
                                     "1 × fort\u016Bna – ablativus singularis"}));
}

void TestProgressWindows::texts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("answered"); // no answer: an empty tree under the heads
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("reviewTitle");
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("caseTitle");
    QTest::newRow("English") << "English" << true << "Progress" << "&Close" << "Forms due for review today: 1"
                             << "Review" << "2nd person singular, Present Indicative"
                             << "Review: 1st Declension (fem., puella -ae), Dative";
    QTest::newRow("German") << "German" << true << "Fortschritt" << "&Schließen" << "Heute zu wiederholende Formen: 1"
                            << "Wiederholung" << "2. Person Singular, Präsens Indikativ" << "Wiederholung: 1. Deklination (f., puella -ae), Dativ";
    QTest::newRow("Latin") << "Latin" << true << "Progressus" << "Re&verte!" << "Formae hodie repetendae: 1"
                           << "Repetitio" << "Secunda persona singularis praesentis indicativi activi" << "Repetitio: Prima Declensio (fem., puella -ae), Dativus";
    QTest::newRow("Spanish reads English") << "Spanish" << true << "Progress" << "&Close"
                                           << "Forms due for review today: 1" << "Review"
                                           << "2nd person singular, Present Indicative"
                                           << "Review: 1st Declension (fem., puella -ae), Dative";
    for (const char *language : {"English", "German", "Latin"})
        QTest::addRow("%s, no rows", language) << language << false << "" << "" << "" << "" << "" << "";
}

void TestProgressWindows::texts()
{
    QFETCH(QString, language);
    QFETCH(bool, answered);
    TestApp app;
    app.state.uiLanguage = language;
    Record r;
    if (answered)
        r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 2, "lauda:s", false));
    r.progress->flush();
    // No rows: a record that cannot be used.
    ProgressRecord missing(r.dir.filePath(QStringLiteral("no-such-folder")));
    missing.open();
    missing.flush();

    Progress window(app.ctx, answered ? *r.progress : missing);
    window.show();
    if (answered) {
        QTEST(window.windowTitle(), "title");
        QTEST(caption(&window, "ProgressTitle"), "title");
        QTEST(button(&window, "ProgressClose")->text(), "close");
        QTEST(caption(&window, "DueLabel"), "due");
    }
    // Every column is as wide as its head and its figures (no head wraps or
    // is cut); a wider window widens the names only.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QHeaderView *head = window.control<QTreeView>(QStringLiteral("ProgressList"))->header();
    const QAbstractItemModel *model = head->model();
    QList<int> widths;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString text = model->headerData(c, Qt::Horizontal).toString();
        // (the text and the margins the style draws on both sides of it)
        const int margin = head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
        QVERIFY2(head->sectionSize(c) >= head->fontMetrics().horizontalAdvance(text) + 2 * margin, qPrintable(text));
        widths << head->sectionSize(c);
    }
    window.resize(window.width() + 120, window.height());
    testing::settle();
    QCOMPARE(head->sectionSize(0), widths.at(0) + 120);
    for (int c = 1; c < model->columnCount(); ++c)
        QCOMPARE(head->sectionSize(c), widths.at(c));
    if (!answered)
        return;

    ReviewDrill &drill = openReview(app.navigator, *r.progress);
    drill.show();
    QTEST(drill.windowTitle(), "reviewTitle");
    QTEST(caption(&drill, "ReviewFormName"), "formName");
    // The practice of one case names its declension too.
    record::Practice dative;
    dative.origin = record::Declension;
    dative.area = 1;
    dative.part = 3;
    ReviewDrill *practice = app.navigator.newReviewDrill(dative);
    practice->show();
    QTEST(practice->windowTitle(), "caseTitle");
    QCOMPARE(caption(practice, "ReviewTitle"), practice->windowTitle());
}

void TestProgressWindows::noRecord()
{
    TestApp app;
    QTemporaryDir dir;
    ProgressRecord missing(dir.filePath(QStringLiteral("no-such-folder-of-a-pupil-whose-name-is-long-enough-to-wrap")));
    {
        Progress window(app.ctx, missing);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int width = window.width();
        auto *message = window.control<QLabel>(QStringLiteral("ProgressMessage"));
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("There is no record of your answers: the record has not been opened."));

        missing.open();
        missing.flush();
        QTRY_VERIFY(message->text().startsWith(
            QStringLiteral("There is no record of your answers: the folder does not exist.")));
        QVERIFY(!button(&window, "ProgressExport")->isEnabled());
        QCOMPARE(window.control<QTreeView>(QStringLiteral("ProgressList"))->model()->rowCount(), 0);
        // The long message wraps in the window as it was: it does not widen it.
        testing::settle();
        QCOMPARE(window.width(), width);
        QVERIFY(window.minimumSizeHint().width() <= width);
        QVERIFY(message->geometry().right() < width);
    }
    ReviewDrill &drill = openReview(app.navigator, missing);
    drill.show();
    QCOMPARE(caption(&drill, "ReviewFormName"), QStringLiteral("There is no record to review from."));
    QVERIFY(!drill.answerBox()->isVisible());
}

// A record another user has put a link in place of is refused, and the
// window says which file and why.
void TestProgressWindows::refusedRecordSaysWhy()
{
    if (::geteuid() != 0)
        QSKIP("only root can make links of another user");
    TestApp app;
    QTemporaryDir dir;
    const QString path = dir.filePath(record::FileName);
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("notes.db")), path));
    QCOMPARE(::lchown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    ProgressRecord refused(dir.path());
    refused.open();
    refused.flush();
    Progress window(app.ctx, refused);
    window.show();
    const QString message = caption(&window, "ProgressMessage");
    QVERIFY2(message.startsWith(QStringLiteral("There is no record of your answers: quintaro-progress.sqlite or a file "
                                               "beside it is a link or a file of another user and is left alone.")),
             qPrintable(message));
    QVERIFY2(message.contains(path + QStringLiteral(": it is a symbolic link that belongs to another user")),
             qPrintable(message));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("notes.db"))));
}

// A record that was open until a write failed is said to be lost, also by a
// progress window made only afterwards, not to have never opened.
void TestProgressWindows::recordLostBeforeTheWindowWasMade()
{
    TestApp app;
    Record r;
    r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 1, "lauda:", true));
    r.progress->flush();
    {
        // Another tool makes every further answer fail.
        fixture::Peek other(r.dir.path());
        QSqlQuery trigger(other.db());
        QVERIFY(trigger.exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON answers BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 2, "lauda:s", true));
    r.progress->flush();
    QCOMPARE(r.progress->state(), ProgressRecord::State::NoRecord);

    Progress window(app.ctx, *r.progress);
    window.show();
    const QString message = caption(&window, "ProgressMessage");
    QVERIFY2(message.startsWith(QStringLiteral("Answers are no longer recorded: ")), qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("refused")));
}

void TestProgressWindows::exportAndSignals()
{
    TestApp app;
    Record r;
    r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 1, "=lauda:", true));
    r.progress->flush();
    Progress window(app.ctx, *r.progress);
    QCOMPARE(window.exportPath(), r.dir.filePath(QStringLiteral("quintaro-progress.csv")));
    window.show();
    QSignalSpy finished(r.progress.get(), &ProgressRecord::exportFinished);
    QTest::mouseClick(button(&window, "ProgressExport"), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    const QByteArray csv = fixture::bytes(window.exportPath());
    QVERIFY(csv.startsWith("id,at,exercise,"));
    QVERIFY(csv.contains(",'=lauda:,"));
    QVERIFY(caption(&window, "ProgressStatus").startsWith(QStringLiteral("The answers were saved to ")));

    QSignalSpy review(&window, &Progress::reviewRequested);
    QSignalSpy closed(&window, &Progress::closed);
    QTest::mouseClick(button(&window, "ProgressReview"), Qt::LeftButton);
    QCOMPARE(review.count(), 1);
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window.isVisible());
}

// The pupil's folder removed while the window is up: Export writes nothing
// anywhere (not at the root, where the working folder's name now leads) and
// says the folder is gone.
void TestProgressWindows::exportAfterTheFolderWasRemoved()
{
    TestApp app;
    QTemporaryDir top;
    const QString folder = top.filePath(QStringLiteral("pupil"));
    QVERIFY(QDir().mkdir(folder));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    ProgressRecord progress(folder);
    progress.open();
    progress.record(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 1, "lauda:", true));
    progress.flush();
    Progress window(app.ctx, progress);
    window.show();
    const bool atRootBefore = QFileInfo::exists(QStringLiteral("/quintaro-progress.csv"));

    QVERIFY(QDir(folder).removeRecursively());
    QSignalSpy finished(&progress, &ProgressRecord::exportFinished);
    QTest::mouseClick(button(&window, "ProgressExport"), Qt::LeftButton);
    QTRY_COMPARE(finished.count(), 1);
    const QString status = window.control<QLabel>(QStringLiteral("ProgressStatus"))->toolTip();
    QDir::setCurrent(previous);
    QVERIFY2(status.startsWith(QStringLiteral("The answers could not be saved to ") + folder), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("no longer exists")), qPrintable(status));
    QCOMPARE(QFileInfo::exists(QStringLiteral("/quintaro-progress.csv")), atRootBefore);
    QVERIFY(!QFileInfo::exists(folder));
}

// The export runs on the record's thread while the window goes on: the
// status counts the rows, the Export button cancels, and a cancelled export
// leaves no file (nor a half-written one beside it).
void TestProgressWindows::exportCancelledHalfWay()
{
    TestApp app;
    Record r;
    {
        record::RecordDatabase db(r.dir.path());
        QVERIFY(db.open());
        for (int i = 0; i < 500; ++i)
            db.record(drillAnswer(record::Conjugation, record::itemKey(1, 1 + i % 30), 1 + i % 126, "lauda:s", i % 3 != 0));
        QVERIFY(fixture::doubleRows(r.dir.path(), 7));
    }
    const QString folder = r.dir.path();
    const auto files = [&folder] {
        return QDir(folder).entryList({QStringLiteral("quintaro-progress.csv*")}, QDir::Files | QDir::Hidden);
    };
    const QStringList before = files();

    Progress window(app.ctx, *r.progress);
    window.show();
    QSignalSpy progressed(r.progress.get(), &ProgressRecord::exportProgress);
    QSignalSpy finished(r.progress.get(), &ProgressRecord::exportFinished);
    QPushButton *exportButton = button(&window, "ProgressExport");
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(exportButton->text(), QStringLiteral("C&ancel"));
    // Some rows written, the window's own events handled meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(progressed.count() >= 2 && progressed.last().at(0).toLongLong() > 0, 10000);
    QVERIFY(finished.isEmpty());
    QVERIFY2(caption(&window, "ProgressStatus").startsWith(QStringLiteral("Saving the answers: ")),
             qPrintable(caption(&window, "ProgressStatus")));
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().at(0).toBool(), false);
    QVERIFY(progressed.last().at(0).toLongLong() < progressed.last().at(1).toLongLong());
    QCOMPARE(files(), before);
    QCOMPARE(caption(&window, "ProgressStatus"), QStringLiteral("The export was cancelled; no file was written."));
    QCOMPARE(exportButton->text(), QStringLiteral("E&xport"));

    // Done to the end, the file holds every row.
    finished.clear();
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().at(0).toBool(), true);
    QCOMPARE(fixture::bytes(window.exportPath()).count('\n'), 500 * 128 + 1);
}

// The review asks its first form from the head of the boxes while the rest
// of the due forms are read on the record's thread; they follow in the
// boxes' order.
void TestProgressWindows::reviewAsksWhileTheRestLoads()
{
    TestApp app;
    Record r;
    for (int i = 0; i < 60; ++i)
        r.add(drillAnswer(record::Conjugation, record::itemKey(1, 1 + i / 6), 1 + i, "lauda:s", false));
    r.progress->flush();
    const QList<ReviewForm> due = r.progress->dueForms();
    QCOMPARE(due.size(), 60);

    ReviewDrill drill(app.ctx, *r.progress);
    QVERIFY(drill.forms().size() < 60);
    QCOMPARE(drill.forms().first().form, due.first().form);
    QCOMPARE(caption(&drill, "ReviewCounter"), QStringLiteral("Form 1 of 60"));
    QTRY_COMPARE_WITH_TIMEOUT(drill.forms().size(), 60, 30000); // the sanitizer build reads slowly
    for (int i = 0; i < 60; ++i)
        QCOMPARE(drill.forms().at(i).form, due.at(i).form);
}

// The status beside the buttons names a file in the pupil's folder, whose
// path can be long and hold any character: it is shown with its ampersands
// (which take no accelerator from the buttons), and fits the label, drawn
// smaller and with the folder shortened; the whole text is the tool tip.
void TestProgressWindows::pathsInTheStatus_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("start"); // how the text begins and ends, drawn and whole
    QTest::addColumn<QString>("end");
    QTest::newRow("export") << false << "The answers were saved to " << "/quintaro-progress.csv.";
    QTest::newRow("damaged record set aside")
        << true << "The record was damaged; it was renamed " << "Z and a new record was started.";
}

void TestProgressWindows::pathsInTheStatus()
{
    QFETCH(bool, damaged);
    QFETCH(QString, start);
    QFETCH(QString, end);
    TestApp app;
    QTemporaryDir base;
    const QString folder =
        base.filePath(QStringLiteral("R&R Klasse 7b, Müller & Co/ein sehr langer Ordnername für die Lateinstunde"));
    QVERIFY(QDir().mkpath(folder));
    if (damaged) {
        QFile file(QDir(folder).filePath(record::FileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, '\x07'));
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    ProgressRecord progress(folder);
    progress.open();
    progress.flush();
    QCOMPARE(progress.state(), ProgressRecord::State::Open);

    Progress window(app.ctx, progress);
    QSignalSpy review(&window, &Progress::reviewRequested);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (!damaged) {
        QSignalSpy finished(&progress, &ProgressRecord::exportFinished);
        QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
        // The file was named when the export began.
        QDir::setCurrent(previous);
        QVERIFY(finished.wait(10000));
    }
    QDir::setCurrent(previous);

    auto *status = window.control<QLabel>(QStringLiteral("ProgressStatus"));
    // What is drawn: every ampersand doubled, so none is an accelerator.
    const QString drawn = QString(status->text()).replace(QLatin1String("&&"), QLatin1String("&"));
    QCOMPARE(status->text().count(QLatin1Char('&')), 2 * drawn.count(QLatin1Char('&')));
    QVERIFY2(drawn.startsWith(start) && drawn.endsWith(end), qPrintable(drawn));
    const QRect box = status->contentsRect();
    const QRect needed = QFontMetrics(status->font()).boundingRect(box, Qt::TextWordWrap, drawn);
    QVERIFY2(needed.height() <= box.height() && needed.width() <= box.width(), qPrintable(drawn));
    // Alt+R is still the Review button's.
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(review.count(), 1);

    const QString whole = status->toolTip();
    QVERIFY2(whole.startsWith(start) && whole.endsWith(end), qPrintable(whole));
    QVERIFY(whole.contains(QDir::toNativeSeparators(folder)));
    QCOMPARE(status->accessibleName(), whole);
}

// A drill's two wrong answers (a verb and a noun) and one right one: the
// review asks exactly the two missed forms; answered right, they move up a
// box and nothing is due any more. A miss in the review asks the same form
// again, and leaves it due.
void TestProgressWindows::reviewAsksExactlyTheMissedForms()
{
    TestApp app;
    app.state.vowelLengthFlag = 1;
    Record r;
    r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 1, "lauda:", true));
    r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 2, "lauda:s", false));
    r.add(drillAnswer(record::Declension, QStringLiteral("1 1"), 5, "puella:", false, QStringLiteral("puella")));
    r.progress->flush();
    QCOMPARE(dueKeys(*r.progress), (QStringList{"Conjugation 1 1 2", "Declination 1 1 5"}));

    QPointer<ReviewDrill> drill = &openReview(app.navigator, *r.progress);
    QSignalSpy closed(drill.data(), &ReviewDrill::finished);
    drill->show();
    QVERIFY(QTest::qWaitForWindowActive(drill.data()));
    QCOMPARE(drill->forms().size(), 2);
    QStringList asked;
    for (int i = 0; i < 2; ++i) {
        QVERIFY(drill->asking());
        asked << drill->asked().expected;
        if (i == 0) {
            // Wrong first: the same form again, and the wrong-answer window.
            answerReview(drill.data(), QStringLiteral("nonsense"));
            QCOMPARE(drill->position(), 0);
            QCOMPARE(app.sound.played.isEmpty(), true); // sound is off
        }
        answerReview(drill.data(), drill->asked().expected);
        QCOMPARE(drill->position(), i + 1);
    }
    asked.sort();
    QCOMPARE(asked, (QStringList{"lauda:s", "puella:"}));
    QVERIFY(!drill->asking());
    QCOMPARE(caption(drill.data(), "ReviewFormName"), QStringLiteral("That was every form due today."));
    QCOMPARE(app.state.answersGiven, 3);
    QCOMPARE(app.state.rightAnswers, 2);
    QCOMPARE(caption(drill.data(), "RScore"), QStringLiteral(" 67% "));

    r.progress->flush();
    // The one missed in the review stays in box 1 and is due; the other moved up.
    QCOMPARE(dueKeys(*r.progress).size(), 1);
    fixture::Peek peek(r.dir.path());
    const auto reviewRows = peek.rows(QStringLiteral("SELECT exercise, origin, typed, correct, attempt FROM answers"
                                                     " WHERE exercise = 'Review' ORDER BY id"));
    QCOMPARE(reviewRows.size(), 3);
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM review WHERE box = 2")), QStringLiteral("1"));

    QTest::mouseClick(button(drill.data(), "ReviewQuit"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!drill->isVisible());
}

void TestProgressWindows::reviewHonoursTheMarksOfToday()
{
    TestApp app;
    Record r;
    r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 2, "lauda:s", false)); // missed with marks on
    r.progress->flush();

    app.state.vowelLengthFlag = 0; // and reviewed with them off
    ReviewDrill &drill = openReview(app.navigator, *r.progress);
    drill.show();
    QVERIFY(QTest::qWaitForWindowActive(&drill));
    QCOMPARE(drill.asked().expected, QStringLiteral("laudas"));
    QCOMPARE(caption(&drill, "ReviewLemma"), QStringLiteral("laudare = to praise"));
    answerReview(&drill, QStringLiteral("laudas"));
    QVERIFY(!drill.asking());
    r.progress->flush();
    fixture::Peek peek(r.dir.path());
    QCOMPARE(peek.value(QStringLiteral("SELECT expected || '|' || marks || '|' || correct FROM answers"
                                       " WHERE exercise = 'Review'")),
             QStringLiteral("laudas|0|1"));
}

void TestProgressWindows::reviewShowsTheAnswer()
{
    TestApp app;
    app.state.vowelLengthFlag = 1;
    app.state.macronLetters = true;
    Record r;
    r.add(drillAnswer(record::Declension, QStringLiteral("1 1"), 5, "puella:", false, QStringLiteral("puella")));
    r.progress->flush();

    // A pause that lasts, to look at the box meanwhile.
    Pause slow{std::chrono::microseconds(250)};
    AppContext ctx{app.state, app.random, app.sound, app.help, slow};
    Navigator navigator(ctx);
    ReviewDrill &drill = openReview(navigator, *r.progress);
    drill.show();
    QVERIFY(QTest::qWaitForWindowActive(&drill));
    QCOMPARE(caption(&drill, "ReviewFormName"), QStringLiteral("Ablative singular"));
    // "?" shows the form for the pause, then the box is empty again for the
    // same form.
    QString during;
    app.state.delayFactor = 200;
    QTimer::singleShot(5, &drill, [&] { during = drill.answerBox()->text(); });
    QTest::keyClick(drill.answerBox(), Qt::Key_Question);
    app.state.delayFactor = 0;
    QCOMPARE(during, QStringLiteral("puell\u0101"));
    QVERIFY(drill.answerBox()->text().isEmpty());
    QVERIFY(!drill.answerBox()->isReadOnly());
    QVERIFY(drill.asking());
    // A macron letter is the vowel with its mark.
    answerReview(&drill, QStringLiteral("puell\u0101"));
    QVERIFY(!drill.asking());
    r.progress->flush();
    fixture::Peek peek(r.dir.path());
    QCOMPARE(peek.rows(QStringLiteral("SELECT shown, correct, attempt FROM answers WHERE exercise = 'Review' ORDER BY id")),
             (QStringList{"1|0|1", "0|1|2"}));
}

void TestProgressWindows::nothingDue()
{
    TestApp app;
    Record r;
    r.add(drillAnswer(record::Conjugation, QStringLiteral("1 1"), 1, "lauda:", true));
    r.add(drillAnswer(record::Quiz, QStringLiteral("1 1"), 2, "lauda:s", false)); // the quiz puts nothing in the boxes
    r.progress->flush();

    ReviewDrill &drill = openReview(app.navigator, *r.progress);
    QSignalSpy closed(&drill, &ReviewDrill::finished);
    drill.show();
    QVERIFY(QTest::qWaitForWindowActive(&drill));
    QCOMPARE(caption(&drill, "ReviewFormName"), QStringLiteral("Nothing is due for review today."));
    QVERIFY(!drill.answerBox()->isVisible());
    QCOMPARE(button(&drill, "ReviewQuit")->text(), QStringLiteral("&Back"));
    QCOMPARE(QApplication::focusWidget(), button(&drill, "ReviewQuit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(closed.count(), 1);
}

// A review started while the record is still being opened (another copy
// holds the file a moment) says so, and asks the due forms once it is open.
void TestProgressWindows::reviewWhileTheRecordOpens()
{
    TestApp app;
    QTemporaryDir dir;
    {
        ProgressRecord first(dir.path());
        first.open();
        first.record(drillAnswer(record::Declension, QStringLiteral("1 1"), 5, "puella", false,
                                 QStringLiteral("puella")));
    }
    auto other = std::make_unique<fixture::Peek>(dir.path());
    QSqlQuery lock(other->db());
    QVERIFY(lock.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
    QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    QVERIFY(lock.exec(QStringLiteral("CREATE TABLE other (x)")));

    ProgressRecord progress(dir.path());
    QSignalSpy opened(&progress, &ProgressRecord::opened);
    progress.open();
    ReviewDrill &drill = openReview(app.navigator, progress);
    drill.show();
    QVERIFY(QTest::qWaitForWindowActive(&drill));
    QCOMPARE(caption(&drill, "ReviewFormName"), QStringLiteral("The record is being opened."));
    QVERIFY(!drill.answerBox()->isVisible());

    QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    lock.finish();
    other.reset(); // the other program lets the file go
    QVERIFY(opened.wait(10000));
    QTRY_VERIFY(drill.asking());
    QCOMPARE(caption(&drill, "ReviewFormName"), QStringLiteral("Ablative singular"));
    QVERIFY(drill.answerBox()->isVisible());
    QCOMPARE(button(&drill, "ReviewQuit")->text(), QStringLiteral("&Quit"));
    QTRY_COMPARE(QApplication::focusWidget(), drill.answerBox());
    answerReview(&drill, QStringLiteral("puella"));
    QCOMPARE(caption(&drill, "ReviewFormName"), QStringLiteral("That was every form due today."));
}

// A review left after a miss and opened again asks the form as a new
// question: right at its first try there, it moves up a box.
void TestProgressWindows::reviewOpenedAgainAsksAfresh()
{
    TestApp app;
    Record r;
    r.add(drillAnswer(record::Declension, QStringLiteral("1 1"), 5, "puella", false, QStringLiteral("puella")));
    r.progress->flush();

    QPointer<ReviewDrill> first = &openReview(app.navigator, *r.progress);
    first->show();
    QVERIFY(QTest::qWaitForWindowActive(first.data()));
    answerReview(first.data(), QStringLiteral("puellae"));
    // Quit leads to the progress window, whose Review opens the review again.
    QTest::mouseClick(button(first.data(), "ReviewQuit"), Qt::LeftButton);
    Progress *progress = app.navigator.progress();
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    QTest::mouseClick(button(progress, "ProgressReview"), Qt::LeftButton);
    ReviewDrill *again = app.navigator.reviewDrill();
    QVERIFY(again && again != first);
    QVERIFY(QTest::qWaitForWindowActive(again));
    QCOMPARE(again->asked().expected, QStringLiteral("puella"));
    answerReview(again, QStringLiteral("puella"));
    r.progress->flush();
    fixture::Peek peek(r.dir.path());
    QCOMPARE(peek.rows(QStringLiteral("SELECT correct, attempt FROM answers WHERE exercise = 'Review' ORDER BY id")),
             (QStringList{"0|1", "1|1"}));
    QCOMPARE(peek.value(QStringLiteral("SELECT box FROM review")), QStringLiteral("2"));
}

// Forms missed with words of the teacher's list, which is then edited: the
// progress window says how many due forms the review will not ask (nothing
// while every word is still there, and a word given marks now is the same
// word); the review asks the rest and says the same at its end.
void TestProgressWindows::wordsThatLeftTheList()
{
    QTemporaryDir listDir;
    const QString path = listDir.filePath(QStringLiteral("lesson.txt"));
    const auto writeList = [&path](const char *text) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    writeList("porto, portare, portavi, portatum = carry; tragen\n"
              "mitto, mittere, misi, missum = send; schicken\n"
              "via, viae, f = road; Weg\n");
    TestApp app;
    app.windows.mainMenu(); // which reads the settings at its start
    app.state.vowelLengthFlag = 1;
    app.state.wordList.path = path;
    app.state.wordList.inUse = true;
    QVERIFY(wordlist::refresh(app.state.wordList));
    const WordListState &list = app.state.wordList;
    QCOMPARE(list.verbs.size(), 2);
    Record r;
    r.add(drillAnswer(record::Conjugation, list.verbs.at(0).key, 2, "porta:s", false, QStringLiteral("porta:re")));
    r.add(drillAnswer(record::Conjugation, list.verbs.at(1).key, 1, "mitto:", false, QStringLiteral("mittere")));
    r.add(drillAnswer(record::Conjugation, list.verbs.at(1).key, 2, "mittis", false, QStringLiteral("mittere")));
    r.add(drillAnswer(record::Declension, list.nouns.at(0).key, 2, "viae", false, QStringLiteral("via")));
    r.progress->flush();
    app.navigator.setRecord(r.progress.get());
    Progress *window = app.navigator.progress();
    const auto status = [window] { return window->control<QLabel>(QStringLiteral("ProgressStatus"))->toolTip(); };
    window->show();
    QCOMPARE(caption(window, "DueLabel"), QStringLiteral("Forms due for review today: 4"));
    testing::settle(); // the record's answer on the list's words has come
    QCOMPARE(status(), QString());

    // mittō and via leave the list; portō gains its marks.
    QThread::msleep(20);
    writeList("portō, portāre, portāvī, portātum = carry; tragen\n");
    app.state.wordList.inUse = false; // the review finds the list's words also with the list off
    window->refresh();
    QCOMPARE(caption(window, "DueLabel"), QStringLiteral("Forms due for review today: 4"));
    QTRY_COMPARE(status(), QStringLiteral("3 forms of words no longer in the word list are not asked."));
    app.state.uiLanguage = QStringLiteral("German");
    window->refresh();
    QTRY_COMPARE(status(), QStringLiteral("3 Formen von Wörtern, die nicht mehr in der Wortliste stehen, werden nicht abgefragt."));
    app.state.uiLanguage = QStringLiteral("Latin");
    window->refresh();
    QTRY_COMPARE(status(), QStringLiteral("3 formae vocabulorum, quae in indice verborum iam non sunt, non interrogantur."));
    app.state.uiLanguage = QStringLiteral("English");

    QTest::mouseClick(button(window, "ProgressReview"), Qt::LeftButton);
    QPointer<ReviewDrill> drill = app.navigator.reviewDrill();
    QVERIFY(drill && QTest::qWaitForWindowActive(drill.data()));
    QVERIFY(drill->asking());
    QCOMPARE(drill->asked().expected, QStringLiteral("porta:s"));
    answerReview(drill.data(), drill->asked().expected);
    QVERIFY(!drill->asking());
    QCOMPARE(caption(drill.data(), "ReviewFormName"),
             QStringLiteral("That was every form due today.\n"
                            "3 due forms passed over: their words are no longer in the word list."));
    r.progress->flush();

    // The one asked moved up; the other three stay due and still not asked.
    window->refresh();
    QCOMPARE(caption(window, "DueLabel"), QStringLiteral("Forms due for review today: 3"));
    QTRY_COMPARE(status(), QStringLiteral("3 forms of words no longer in the word list are not asked."));
    // mittō comes back: one form left, in the singular.
    QThread::msleep(20);
    writeList("portō, portāre, portāvī, portātum = carry; tragen\n"
              "mittō, mittere, mīsī, missum = send; schicken\n");
    window->refresh();
    QTRY_COMPARE(status(), QStringLiteral("1 form of a word no longer in the word list is not asked."));
}

namespace {

// An answer judged `days` days ago (0: now), `seconds` earlier still.
JudgedAnswer answerOf(JudgedAnswer a, int days, int seconds = 0)
{
    a.at = a.at.addDays(-days).addSecs(-seconds);
    return a;
}

JudgedAnswer reviewAnswer(const QString &origin, const QString &item, int form, const char *expected, int days)
{
    JudgedAnswer a = answerOf(drillAnswer(record::Review, item, form, expected, true), days);
    a.origin = origin;
    return a;
}

// A record of every kind of row, made as the drills and the review make it:
// a verb form missed and reviewed right twice since (box 3, due today), one
// missed and reviewed right today (box 2, due tomorrow), one missed today
// (box 1); two noun cases missed; a pronoun group answered right only; a
// quiz's miss (which goes into no review box).
void recordWeakSpots(Record &r)
{
    const QString verb = QStringLiteral("1 1");
    r.add(answerOf(drillAnswer(record::Conjugation, verb, 3, "laudat", false), 5));
    r.add(reviewAnswer(record::Conjugation, verb, 3, "laudat", 5));
    r.add(reviewAnswer(record::Conjugation, verb, 3, "laudat", 4));
    r.add(drillAnswer(record::Conjugation, verb, 2, "lauda:s", false));
    r.add(reviewAnswer(record::Conjugation, verb, 2, "lauda:s", 0));
    r.add(drillAnswer(record::Conjugation, verb, 8, "lauda:ba:s", false));
    r.add(answerOf(drillAnswer(record::Declension, verb, 1, "puella", false, QStringLiteral("puella")), 0, 60));
    r.add(drillAnswer(record::Declension, verb, 5, "puella:", false, QStringLiteral("puella")));
    r.add(drillAnswer(record::Pronouns, QStringLiteral("2"), 31, "is", true, QStringLiteral("is-ea-id")));
    r.add(drillAnswer(record::Quiz, verb, 2, "lauda:s", false));
    r.progress->flush();
}

// The row `name` at or after the row `after` of the figures.
QModelIndex rowOf(QTreeView *view, const QString &after, const QString &name)
{
    const QStringList names = rows(view);
    const int at = names.indexOf(name, names.indexOf(after));
    return at < 0 ? QModelIndex() : figureRows(view).at(at);
}

void pressEnter(QAbstractItemView *view, const QModelIndex &row)
{
    view->setFocus();
    view->setCurrentIndex(row);
    QTest::keyClick(view, Qt::Key_Return);
    testing::settle();
}

} // namespace

// Enter on a row of the figures starts the review of exactly that
// exercise's, area's or part's forms in the boxes (the due ones first, then
// those missed and not due yet); a row with none of them, or of the quiz,
// says so in the status line and the window stays.
void TestProgressWindows::practiseARow_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("asked"); // in asking order
    QTest::addColumn<QString>("status");    // when nothing is asked
    QTest::addColumn<QString>("practised"); // the whole area's name in the review's title
    const QString sermo = QStringLiteral("1st Declension (fem., puella -ae)");
    QTest::newRow("tense: due first, then missed")
        << "Verbs" << "Present Indicative" << QStringList{"Conjugation 1 1 3", "Conjugation 1 1 2"} << ""
        << "Present Indicative";
    QTest::newRow("exercise") << "Verbs" << "Verbs"
                              << QStringList{"Conjugation 1 1 8", "Conjugation 1 1 3", "Conjugation 1 1 2"} << ""
                              << "Verbs";
    QTest::newRow("noun class") << "Nouns" << sermo << QStringList{"Declination 1 1 1", "Declination 1 1 5"} << ""
                                << sermo;
    QTest::newRow("case of a class") << "Nouns" << "Ablative" << QStringList{"Declination 1 1 5"} << ""
                                     << sermo + QStringLiteral(", Ablative");
    // (a double-click instead of Enter)
    QTest::newRow("case of a class, double-click")
        << "Nouns" << "Ablative" << QStringList{"Declination 1 1 5"} << "" << sermo + QStringLiteral(", Ablative");
    QTest::newRow("nothing due or missed")
        << "Pronouns" << "is-ea-id (this/that [person/thing])" << QStringList{}
        << "is-ea-id (this/that [person/thing]): nothing is due or was answered wrong." << "";
    QTest::newRow("the quiz") << "Quiz" << "Quiz" << QStringList{}
                              << "Quiz is not practised in the review: its answers go into no review box." << "";
    QTest::newRow("the review: every due form")
        << "Review" << "Review"
        << QStringList{"Declination 1 1 1", "Conjugation 1 1 8", "Declination 1 1 5", "Conjugation 1 1 3"} << ""
        << "";
}

void TestProgressWindows::practiseARow()
{
    QFETCH(QString, exercise);
    QFETCH(QString, row);
    QFETCH(QStringList, asked);
    QFETCH(QString, status);
    QFETCH(QString, practised);
    TestApp app;
    Record r;
    recordWeakSpots(r);
    app.navigator.setRecord(r.progress.get());
    Progress *window = app.navigator.progress();
    QSignalSpy closed(window, &Progress::closed);
    window->bringToFront();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *list = window->control<QTreeView>(QStringLiteral("ProgressList"));
    QCOMPARE(QApplication::focusWidget(), list); // the keyboard starts on the figures
    const QModelIndex at = rowOf(list, exercise, row);
    QVERIFY2(at.isValid(), qPrintable(rows(list).join(u'|')));
    // A screen reader hears what Enter does where it does something.
    QCOMPARE(at.data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral("; Enter practises it")),
             exercise != QLatin1String("Quiz"));

    if (QByteArray(QTest::currentDataTag()).endsWith("double-click")) {
        const QPoint place = list->visualRect(at).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
        testing::settle();
    } else {
        pressEnter(list, at);
    }
    QPointer<ReviewDrill> drill = app.navigator.reviewDrill();
    if (asked.isEmpty()) {
        QVERIFY(!drill);
        QVERIFY(window->isVisible());
        QCOMPARE(closed.count(), 0); // Enter did not reach the Close button
        QCOMPARE(window->control<QLabel>(QStringLiteral("ProgressStatus"))->toolTip(), status);
        return;
    }
    QVERIFY(drill && QTest::qWaitForWindowActive(drill.data()));
    QVERIFY(!window->isVisible());
    QStringList keys;
    for (const ReviewForm &f : drill->forms())
        keys << keyOf(f);
    QCOMPARE(keys, asked);
    if (exercise == QLatin1String("Review")) {
        QCOMPARE(drill->windowTitle(), QStringLiteral("Review"));
        return;
    }
    QCOMPARE(drill->windowTitle(), QStringLiteral("Review: ") + practised);
    // Every form asked and answered right: the practice says it is over,
    // and its answers are the review's.
    while (drill->asking())
        answerReview(drill.data(), drill->asked().expected);
    QCOMPARE(caption(drill.data(), "ReviewFormName"),
             QStringLiteral("That was every form of %1 to practise.").arg(practised));
    r.progress->flush();
    fixture::Peek peek(r.dir.path());
    QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM answers WHERE exercise = 'Review'")),
             QString::number(asked.size() + 3));
    // Back past the summary (Enter), the figures are read again and the
    // practised row is still the current one, so Down goes on from there.
    QTest::mouseClick(button(drill.data(), "ReviewQuit"), Qt::LeftButton);
    DrillSummary *summary = app.navigator.drillSummary();
    QVERIFY(summary && QTest::qWaitForWindowActive(summary));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(list->currentIndex().siblingAtColumn(0), rowOf(list, exercise, row));
    QVERIFY(list->selectionModel()->isRowSelected(list->currentIndex().row(), list->currentIndex().parent()));
}

// Enter or a double-click on a form most often wrong reviews that form
// only, also when it is not due today.
void TestProgressWindows::practiseAFormMostOftenWrong()
{
    TestApp app;
    Record r;
    recordWeakSpots(r);
    app.navigator.setRecord(r.progress.get());
    Progress *window = app.navigator.progress();
    window->bringToFront();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *wrong = window->control<QListWidget>(QStringLiteral("MostWrongList"));
    const QString line = QStringLiteral("1 × lauda:re – 2nd person singular, Present Indicative");
    const int at = rows(wrong).indexOf(line);
    QVERIFY2(at >= 0, qPrintable(rows(wrong).join(u'|')));
    QCOMPARE(wrong->item(at)->data(Qt::AccessibleTextRole).toString(), line + QStringLiteral("; Enter practises it"));

    pressEnter(wrong, wrong->model()->index(at, 0));
    QPointer<ReviewDrill> drill = app.navigator.reviewDrill();
    QVERIFY(drill && QTest::qWaitForWindowActive(drill.data()));
    QCOMPARE(drill->forms().size(), 1);
    QCOMPARE(keyOf(drill->forms().first()), QStringLiteral("Conjugation 1 1 2"));
    QCOMPARE(drill->windowTitle(), QStringLiteral("Review: lauda:re"));
    QCOMPARE(caption(drill.data(), "ReviewFormName"), QStringLiteral("2nd person singular, Present Indicative"));
    answerReview(drill.data(), QStringLiteral("laudas"));
    QVERIFY(!drill->asking());
    // Back past the summary to the progress window.
    QTest::mouseClick(button(drill.data(), "ReviewQuit"), Qt::LeftButton);
    DrillSummary *summary = app.navigator.drillSummary();
    QVERIFY(QTest::qWaitForWindowActive(summary));
    QTest::mouseClick(button(summary, "SummaryOK"), Qt::LeftButton);
    QTRY_VERIFY(window->isVisible());

    // A double-click does the same.
    const int noun = rows(wrong).indexOf(QStringLiteral("1 × puella – ablative singular"));
    QVERIFY(noun >= 0);
    const QRect place = wrong->visualItemRect(wrong->item(noun));
    QVERIFY(QTest::qWaitForWindowActive(window));
    // (the first click, then the second that makes it a double-click)
    QTest::mouseClick(wrong->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(wrong->viewport(), Qt::LeftButton, {}, place.center());
    testing::settle();
    drill = app.navigator.reviewDrill();
    QVERIFY(drill && QTest::qWaitForWindowActive(drill.data()));
    QCOMPARE(drill->forms().size(), 1);
    QCOMPARE(keyOf(drill->forms().first()), QStringLiteral("Declination 1 1 5"));
}

QTEST_MAIN(TestProgressWindows)
#include "test_progress_windows.moc"
