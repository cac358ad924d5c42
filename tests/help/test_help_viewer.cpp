// The help: the real viewer program shows each topic of the help document
// at the top of its window; one viewer takes the later requests; a missing
// viewer or document is reported and the program carries on.

#include "shell/data_files.h"
#include "shell/help_launcher.h"

#include <QApplication>
#include <QLocalServer>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {
QString viewer()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quintaro-help");
}
QString document()
{
    return datafiles::dataDirectory() + QStringLiteral("/quintaro-help.html");
}
} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT
private slots:
    void viewerShowsTheTopic_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("shown");
        for (int topic : {0, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 20})
            QTest::addRow("topic %d", topic) << topic << QStringLiteral("topic-%1").arg(topic);
        QTest::newRow("a topic the document lacks: the contents") << 11 << "topic-0";
    }
    void viewerShowsTheTopic()
    {
        QFETCH(int, topic);
        QFETCH(QString, shown);
        QProcess process;
        process.start(viewer(), ViewerLauncher::arguments(document(), topic) << QStringLiteral("--print-topic"));
        QVERIFY2(process.waitForFinished(20000), qPrintable(process.errorString()));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), shown);
    }

    void viewerWithoutItsDocument()
    {
        QProcess process;
        process.start(viewer(), ViewerLauncher::arguments(QStringLiteral("no-such-help.html"), 5)
                                    << QStringLiteral("--print-topic"));
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("no-such-help.html"));
    }

    // A second start hands its topic to the viewer that is open and ends.
    void oneViewerTakesLaterRequests()
    {
        const QString instance = QStringLiteral("quintaro-help-test-%1").arg(QCoreApplication::applicationPid());
        QProcess first;
        first.start(viewer(), ViewerLauncher::arguments(document(), 2)
                                  << QStringLiteral("--report-topics") << QStringLiteral("--instance") << instance);
        QVERIFY(first.waitForReadyRead(20000));
        QCOMPARE(QString::fromUtf8(first.readLine()).trimmed(), QStringLiteral("topic-2"));

        QProcess second;
        second.start(viewer(), ViewerLauncher::arguments(document(), 14) << QStringLiteral("--instance") << instance);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(first.waitForReadyRead(20000));
        QCOMPARE(QString::fromUtf8(first.readLine()).trimmed(), QStringLiteral("topic-14"));
        first.kill();
        first.waitForFinished();
        QLocalServer::removeServer(instance); // the name the killed viewer left behind
    }

    // The message names what is missing; showTopic returns and the program goes on.
    void missingPartsAreReported_data()
    {
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("named");
        QTest::newRow("no viewer") << "/nonexistent/quintaro-help" << document() << "/nonexistent/quintaro-help";
        QTest::newRow("viewer is not a program") << document() << document() << document();
        QTest::newRow("no document") << viewer() << "/nonexistent/help.html" << "/nonexistent/help.html";
    }
    void missingPartsAreReported()
    {
        QFETCH(QString, viewer);
        QFETCH(QString, document);
        QFETCH(QString, named);
        QWidget window;
        window.show();
        QString message;
        QTimer::singleShot(0, &window, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        ViewerLauncher launcher(viewer, document);
        launcher.showTopic(5, &window);
        QVERIFY2(message.contains(named), qPrintable(message));
    }
};

QTEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"
