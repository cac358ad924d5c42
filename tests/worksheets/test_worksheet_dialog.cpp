// The worksheet dialog as a teacher uses it: opened from the File menu, its
// captions and accelerators in each language, the keyboard and screen-reader
// names, F1, the request its controls make, "Save as PDF…" with the key
// after the sheet or as a second file, and the way back to the main window.

#include "app/main_menu.h"
#include "base/data_files.h"
#include "base/program_state.h"
#include "support/test_app.h"
#include "worksheets/worksheet_dialog.h"
#include "worksheets/worksheet_texts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The accelerator letter of a caption, lower case; 0 without one.
QChar accelerator(const QString &caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

WorksheetDialog *open(TestApp &app)
{
    MainMenu *main = app.navigator.mainMenu();
    main->show();
    main->findChild<QAction *>(QStringLiteral("FileWorksheet"))->trigger();
    auto *dialog = app.navigator.worksheetDialog();
    if (!QTest::qWaitForWindowActive(dialog))
        return nullptr;
    return dialog;
}

} // namespace

class TestWorksheetDialog : public QObject {
    Q_OBJECT

private slots:
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("entry");
        QTest::newRow("English") << "English" << "Print &Worksheet…";
        QTest::newRow("German") << "German" << "&Arbeitsblatt drucken…";
        QTest::newRow("Latin") << "Latin" << "Schedam &imprime…";
        QTest::newRow("French") << "French" << "Print &Worksheet…";
    }

    // The File menu's entry in the language, with an accelerator no other
    // entry of the menu or caption of the window has; the dialog's captions
    // each with an accelerator of their own and a name for screen readers.
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, entry);
        TestApp app;
        MainMenu *main = app.navigator.mainMenu(); // reads the settings: the language after it
        app.state.uiLanguage = language;
        main->applyInterfaceTexts();
        QAction *action = main->findChild<QAction *>(QStringLiteral("FileWorksheet"));
        QVERIFY(action);
        QCOMPARE(action->text(), entry);
        // The File menu's other entries, the menu bar's titles, the buttons.
        QSet<QChar> taken;
        auto *file = qobject_cast<QMenu *>(action->parent());
        QVERIFY(file);
        for (const QAction *other : file->actions() + main->menuBar()->actions())
            if (other != action)
                taken << accelerator(other->text());
        for (const QAbstractButton *button : main->findChildren<QAbstractButton *>())
            taken << accelerator(button->text());
        for (const QLabel *label : main->findChildren<QLabel *>())
            taken << accelerator(label->text());
        QVERIFY2(!taken.contains(accelerator(entry)), qPrintable(entry));

        WorksheetDialog *dialog = open(app);
        QVERIFY(dialog);
        const worksheets::DialogTexts texts = worksheets::dialogTexts(uilanguage::fromSetting(language));
        QCOMPARE(dialog->windowTitle(), texts.title);
        QSet<QChar> own;
        int captions = 0;
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!label->buddy())
                continue;
            ++captions;
            QVERIFY(!label->buddy()->accessibleName().isEmpty());
            own << accelerator(label->text());
        }
        for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
            QVERIFY(!button->accessibleName().isEmpty());
            own << accelerator(button->text());
            ++captions;
        }
        QCOMPARE(captions, 10);
        QCOMPARE(own.size(), 10); // no two alike
        QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("WorksheetKind"))->count(),
                 worksheets::DialogKindCount);
    }

    // The controls make the request; F1 opens the dialog's help page; Escape
    // and Close bring the main window back.
    void request()
    {
        TestApp app;
        app.navigator.mainMenu();
        app.state.uiLanguage = QStringLiteral("German");
        app.state.vowelLengthFlag = 1;
        app.state.macronLetters = true;
        WorksheetDialog *dialog = open(app);
        QVERIFY(dialog);
        auto *kind = dialog->findChild<QComboBox *>(QStringLiteral("WorksheetKind"));
        auto *word = dialog->findChild<QComboBox *>(QStringLiteral("WorksheetWord"));
        auto *blanks = dialog->findChild<QComboBox *>(QStringLiteral("WorksheetBlanks"));
        auto *share = dialog->findChild<QSpinBox *>(QStringLiteral("WorksheetShare"));
        auto *count = dialog->findChild<QSpinBox *>(QStringLiteral("WorksheetCount"));
        auto *seed = dialog->findChild<QLineEdit *>(QStringLiteral("WorksheetSeed"));
        kind->setCurrentIndex(int(worksheets::DialogKind::Noun));
        QVERIFY(word->count() > 40);
        QVERIFY(word->itemText(0).startsWith(QStringLiteral("puella")));
        word->setCurrentIndex(1);
        QVERIFY(!share->isEnabled());
        blanks->setCurrentIndex(2);
        QVERIFY(share->isEnabled());
        QVERIFY(!count->isEnabled());
        share->setValue(30);
        seed->setText(QStringLiteral("77"));
        worksheets::Request r = dialog->request();
        QCOMPARE(r.kind, worksheets::Kind::Noun);
        QCOMPARE(r.first, 1);
        QCOMPARE(r.second, 2);
        QCOMPARE(r.blanks, worksheets::Blanks::Share);
        QCOMPARE(r.share, 30);
        QCOMPARE(r.seed, 77u);
        QCOMPARE(r.language, uilanguage::Language::German);
        QCOMPARE(r.lengthMark, QStringLiteral(":"));
        QVERIFY(r.macrons);

        kind->setCurrentIndex(int(worksheets::DialogKind::Mixed));
        QVERIFY(count->isEnabled());
        QVERIFY(!blanks->isEnabled());
        word->setCurrentIndex(3);
        r = dialog->request();
        QCOMPARE(r.kind, worksheets::Kind::Mixed);
        QCOMPARE(r.exercises, QStringList{QStringLiteral("Pronouns")});

        QTest::keyClick(dialog, Qt::Key_F1);
        QCOMPARE(app.help.topics, QList<int>{WorksheetDialog::HelpTopic});
        QFile help(datafiles::findInData(QStringLiteral("quintaro-help.html")));
        QVERIFY(help.open(QIODevice::ReadOnly));
        QVERIFY(help.readAll().contains("id=\"topic-28\""));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QVERIFY(app.navigator.mainMenu()->isVisible());
        QVERIFY(dialog->canPrint()); // the print module is there and loads
    }

    // With the word list in use, its verbs and nouns follow the built-in
    // words (each named with the list) and the mixed sheet may draw from
    // it; the request carries the list and the word's line.
    void listWords()
    {
        TestApp app;
        app.navigator.mainMenu();
        app.state.wordList.path = QStringLiteral(QUINTARO_SOURCE_DIR "/data/sample-words.txt");
        app.state.wordList.inUse = true;
        WorksheetDialog *dialog = open(app);
        QVERIFY(dialog);
        QCOMPARE(app.state.wordList.verbs.size(), 10); // read when the dialog opened
        auto *kind = dialog->findChild<QComboBox *>(QStringLiteral("WorksheetKind"));
        auto *word = dialog->findChild<QComboBox *>(QStringLiteral("WorksheetWord"));
        kind->setCurrentIndex(int(worksheets::DialogKind::Verb));
        QCOMPARE(word->itemText(word->count() - 10), QStringLiteral("portare (First Conjugation, Word List)"));
        QVERIFY(!word->itemText(0).contains(QStringLiteral("Word List")));
        word->setCurrentIndex(word->count() - 7); // timeō, line 10
        worksheets::Request r = dialog->request();
        QCOMPARE(r.kind, worksheets::Kind::Verb);
        QCOMPARE(r.first, 2);
        QCOMPARE(r.second, 10);
        QVERIFY(r.words.inUse);
        QCOMPARE(worksheets::problem(r), QString());
        QVERIFY(worksheets::build(r).subtitle.startsWith(QStringLiteral("timere")));

        kind->setCurrentIndex(int(worksheets::DialogKind::Noun));
        QCOMPARE(word->itemText(word->count() - 10).left(4), QStringLiteral("via "));
        word->setCurrentIndex(word->count() - 1); // rēs, line 28
        r = dialog->request();
        QCOMPARE(r.second, 28);
        QVERIFY(r.words.inUse);
        QCOMPARE(worksheets::problem(r), QString());

        kind->setCurrentIndex(int(worksheets::DialogKind::Mixed));
        QCOMPARE(word->itemText(word->count() - 1), QStringLiteral("Word List"));
        word->setCurrentIndex(word->count() - 1);
        r = dialog->request();
        QVERIFY(r.words.inUse);
        QVERIFY(r.exercises.isEmpty());
        word->setCurrentIndex(1);
        QVERIFY(!dialog->request().words.inUse);

        // Not in use: the built-in words alone.
        dialog->hide();
        app.state.wordList.inUse = false;
        dialog = open(app);
        kind->setCurrentIndex(int(worksheets::DialogKind::Verb));
        for (int i = 0; i < word->count(); ++i)
            QVERIFY(!word->itemText(i).contains(QStringLiteral("Word List")));
    }

    // "Save as PDF…": the sheet with the key after it, or the key as a
    // second file beside it; a file that cannot be written is reported.
    void save()
    {
        QTemporaryDir dir;
        TestApp app;
        WorksheetDialog *dialog = open(app);
        QVERIFY(dialog);
        QString chosen = dir.filePath(QStringLiteral("sheet.pdf"));
        dialog->setFileChooser([&chosen](const QString &suggested) {
            return suggested.endsWith(QLatin1String(".pdf")) ? chosen : QString();
        });
        QStringList problems;
        dialog->setProblemReporter([&problems](const QString &problem) { problems << problem; });
        auto *key = dialog->findChild<QComboBox *>(QStringLiteral("WorksheetKey"));
        key->setCurrentIndex(2);
        QVERIFY(dialog->saveAsPdf());
        QVERIFY(QFile::exists(chosen));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("sheet-key.pdf"))));
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5).startsWith("%PDF"));

        chosen = dir.filePath(QStringLiteral("no/such/folder.pdf"));
        QVERIFY(!dialog->saveAsPdf());
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().contains(chosen));

        // A sheet from the record when there is none: said, nothing written.
        dialog->findChild<QComboBox *>(QStringLiteral("WorksheetKind"))
            ->setCurrentIndex(int(worksheets::DialogKind::MixedFromRecord));
        chosen = dir.filePath(QStringLiteral("record.pdf"));
        QVERIFY(!dialog->saveAsPdf());
        QCOMPARE(problems.size(), 2);
        QVERIFY(!QFile::exists(chosen));
    }

    // Tab runs through every control of the dialog.
    void keyboard()
    {
        TestApp app;
        WorksheetDialog *dialog = open(app);
        QVERIFY(dialog);
        QSet<QWidget *> reached;
        for (int i = 0; i < 20; ++i) {
            reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (const char *name : {"WorksheetKind", "WorksheetWord", "WorksheetBlanks", "WorksheetKey",
                                 "WorksheetSeed", "WorksheetPrint", "WorksheetSave", "WorksheetClose"}) {
            QWidget *w = dialog->findChild<QWidget *>(QString::fromLatin1(name));
            bool found = reached.contains(w);
            for (QWidget *r : reached)
                found = found || (r && w->isAncestorOf(r));
            QVERIFY2(found, name);
        }
    }
};

QTEST_MAIN(TestWorksheetDialog)
#include "test_worksheet_dialog.moc"
