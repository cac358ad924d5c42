// The help: the real viewer program shows each topic of its own help document
// at the top of its window; one viewer per user and display takes the later
// requests, which are topic numbers read line by line; a client tells nothing
// to a viewer of another user; a missing viewer or document is reported and
// the program carries on.

#include "help/help_viewer.h"
#include "base/data_files.h"
#include "base/help_launcher.h"
#include "base/dialog_window.h"
#include "support/test_app.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <vector>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QString viewer()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quintaro-help");
}
QString document(const QString &uiLanguage = {})
{
    return datafiles::dataDirectory() + QLatin1Char('/') + helpDocumentName(uilanguage::fromSetting(uiLanguage));
}
QString readDocument(const QString &uiLanguage = {})
{
    QFile file(document(uiLanguage));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A help document that is not the viewer's, with a topic the real one lacks.
QString writeForeignDocument(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("foreign.html"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("<html><body><h1><a name=\"topic-77\"></a>Not the help</h1><p>secret</p></body></html>\n");
    return path;
}

// The display part of the socket name in a session with this Wayland display.
QString sessionName(const QString &wayland)
{
    const QString x11 = qEnvironmentVariable("DISPLAY");
    return x11.isEmpty() ? wayland : wayland + QLatin1Char(',') + x11;
}

// A viewer started with its own private runtime folder and a Wayland display
// name of its own (the viewer draws offscreen or on the test's X server, so
// the name only separates sessions).
struct Viewer {
    QTemporaryDir runtime;
    QProcess process;

    static QProcessEnvironment environment(const QString &runtimeFolder, const QString &wayland)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        return env;
    }
    QString socket(const QString &wayland) const
    {
        return runtime.filePath(QStringLiteral("quintaro-help-%1-%2").arg(::geteuid()).arg(sessionName(wayland)));
    }
    // Starts a viewer that reports every topic it shows.
    static bool start(QProcess &process, const QString &runtimeFolder, const QString &wayland, int topic)
    {
        process.setProcessEnvironment(environment(runtimeFolder, wayland));
        process.start(viewer(), ViewerLauncher::arguments(topic) << QStringLiteral("--report-topics"));
        return process.waitForStarted(20000);
    }
    bool start(const QString &wayland, int topic) { return start(process, runtime.path(), wayland, topic); }
    // The next topic the viewer reports, or empty after `ms`.
    static QString nextTopic(QProcess &process, int ms = 20000)
    {
        if (!process.canReadLine() && !process.waitForReadyRead(ms))
            return {};
        while (!process.canReadLine())
            if (!process.waitForReadyRead(ms))
                return {};
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    QString nextTopic(int ms = 20000) { return nextTopic(process, ms); }
    ~Viewer()
    {
        process.kill();
        process.waitForFinished();
    }
};

// Stands for the web browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

bool isSocket(const QString &path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}
} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT
private slots:
    // F1 in a window opens the page about that window: the window's topic is
    // a heading of the document, and the heading names the window's work.
    void everyWindowHasItsPage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("german");
        QTest::newRow("conjugation chooser") << "ConjugationChoose" << "Choosing a conjugation" << QString::fromUtf8("Eine Konjugation wählen");
        QTest::newRow("tense chooser") << "TenseMoodChooser" << "Choosing a tense or mood" << QString::fromUtf8("Ein Tempus oder einen Modus wählen");
        QTest::newRow("verb drill") << "Conjugation" << "The conjugation drill" << QString::fromUtf8("Die Konjugationsübung");
        QTest::newRow("declension chooser") << "DeclinationChoose" << "Choosing a declension" << QString::fromUtf8("Eine Deklination wählen");
        QTest::newRow("noun drill") << "Declination" << "The declension drill" << QString::fromUtf8("Die Deklinationsübung");
        QTest::newRow("pronoun chooser") << "PronounChooser" << "Choosing a pronoun group" << QString::fromUtf8("Eine Pronomengruppe wählen");
        QTest::newRow("pronoun drill") << "PronounSingular" << "The pronoun drill" << QString::fromUtf8("Die Pronomenübung");
        QTest::newRow("quiz") << "Probatio" << "The quiz" << QString::fromUtf8("Die Verbenprüfung");
        QTest::newRow("wrong") << "Wrong" << "Right, Wrong and the score" << QString::fromUtf8("Richtig, Falsch und der Punktestand");
        QTest::newRow("delay dialog") << "DelayInterval" << "The delay factor" << QString::fromUtf8("Der Verzögerungsfaktor");
        QTest::newRow("progress") << "Progress" << "Your progress" << QString::fromUtf8("Ihr Fortschritt");
        QTest::newRow("review") << "ReviewDrill" << "The review" << QString::fromUtf8("Die Wiederholung");
    }
    void everyWindowHasItsPage()
    {
        QFETCH(QString, window);
        QFETCH(QString, heading);
        QFETCH(QString, german);
        TestApp app;
        auto *w = qobject_cast<DialogWindow *>(app.navigator.window(window.toLatin1().constData()));
        QVERIFY(w);
        const QRegularExpression anchor(QStringLiteral("<a name=\"topic-%1\">([^<]*)</a>").arg(w->helpTopic()));
        const QRegularExpressionMatch match = anchor.match(readDocument());
        QVERIFY2(match.hasMatch(), qPrintable(QStringLiteral("no topic %1 in the help").arg(w->helpTopic())));
        QCOMPARE(match.captured(1), heading);
        const QRegularExpressionMatch inGerman = anchor.match(readDocument(QStringLiteral("German")));
        QVERIFY2(inGerman.hasMatch(), qPrintable(QStringLiteral("no topic %1 in the German help").arg(w->helpTopic())));
        QCOMPARE(inGerman.captured(1), german);
    }

    // The German help has every page and place of the English one, in the
    // same order, so every link and every F1 lands on its page.
    void germanHelpHasEveryPage()
    {
        const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\">"));
        const auto anchorsOf = [&](const QString &text) {
            QStringList names;
            for (const QRegularExpressionMatch &m : anchor.globalMatch(text))
                names << m.captured(1);
            return names;
        };
        const QStringList english = anchorsOf(readDocument());
        QVERIFY(english.size() > 10);
        QCOMPARE(anchorsOf(readDocument(QStringLiteral("German"))), english);
        QVERIFY(readDocument(QStringLiteral("German")).contains(QStringLiteral("<html lang=\"de\">")));
    }

    // F1 opens the help in the interface language: German in German, English
    // in every other language (Latin included).
    void helpFollowsTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("document");
        QTest::newRow("English") << "English" << QStringList{"--topic", "5"} << "quintaro-help.html";
        QTest::newRow("German") << "German" << QStringList{"--topic", "5", "--language", "German"}
                                << "quintaro-help-de.html";
        QTest::newRow("Latin reads English") << "Latin" << QStringList{"--topic", "5"} << "quintaro-help.html";
        QTest::newRow("French reads English") << "French" << QStringList{"--topic", "5"} << "quintaro-help.html";
    }
    void helpFollowsTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, document);
        QCOMPARE(ViewerLauncher::arguments(5, uilanguage::fromSetting(language)), arguments);
        QCOMPARE(helpDocumentName(uilanguage::fromSetting(language)), document);
    }

    void viewerShowsTheTopic_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        for (int topic : {0, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 20}) {
            QTest::addRow("topic %d", topic) << topic << "English" << QStringLiteral("topic-%1").arg(topic);
            QTest::addRow("German topic %d", topic) << topic << "German" << QStringLiteral("topic-%1").arg(topic);
        }
        QTest::newRow("a topic the document lacks: the contents") << 11 << "English" << "topic-0";
    }
    void viewerShowsTheTopic()
    {
        QFETCH(int, topic);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QProcess process;
        process.start(viewer(), ViewerLauncher::arguments(topic, uilanguage::fromSetting(language)) << QStringLiteral("--print-topic"));
        QVERIFY2(process.waitForFinished(20000), qPrintable(process.errorString()));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), shown);
    }

    // The viewer's document is the one installed with it; a copy of the
    // program in a folder without it says which file is missing.
    void viewerWithoutItsDocument()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bin")));
        const QString copy = dir.filePath(QStringLiteral("bin/quintaro-help"));
        QVERIFY(QFile::copy(viewer(), copy));
        QProcess process;
        process.start(copy, ViewerLauncher::arguments(5) << QStringLiteral("--print-topic"));
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains(
            QFile::encodeName(dir.filePath(QStringLiteral("share/quintaro/quintaro-help.html")))));
    }

    // Only a topic number is taken: a document named on the command line is
    // refused, not shown.
    void commandLineTakesATopicOnly_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("a document") << QStringList{"--topic", "77", "/tmp/foreign.html"};
        QTest::newRow("a topic that is not a number") << QStringList{"--topic", "/etc/passwd"};
        QTest::newRow("a negative topic") << QStringList{"--topic", "-5"};
        QTest::newRow("an unknown option") << QStringList{"--document", "/etc/passwd"};
    }
    void commandLineTakesATopicOnly()
    {
        QFETCH(QStringList, args);
        QProcess process;
        process.start(viewer(), args << QStringLiteral("--print-topic"));
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        const QByteArray error = process.readAllStandardError();
        QVERIFY2(error.startsWith("quintaro-help: ") && error.count('\n') == 1, error.constData());
    }

    // In the window, links within the document are followed, links to outside
    // addresses go to the browser, and other local files are not opened.
    void viewerFollowsOnlyItsOwnDocument_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("toBrowser");
        QTest::newRow("a topic of the document") << "#topic-14" << 14 << "";
        QTest::newRow("another local file") << "FOREIGN" << 0 << "";
        QTest::newRow("an outside address") << "https://example.org/latin" << 0 << "https://example.org/latin";
    }
    void viewerFollowsOnlyItsOwnDocument()
    {
        QFETCH(QString, link);
        QFETCH(int, shown);
        QFETCH(QString, toBrowser);
        QTemporaryDir dir;
        if (link == QLatin1String("FOREIGN"))
            link = QUrl::fromLocalFile(writeForeignDocument(dir)).toString();
        HelpViewer window(document());
        window.show();
        QVERIFY(window.showTopic(0));
        UrlCatcher browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        emit window.browser()->anchorClicked(QUrl(link));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(window.browser()->source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(document()));
        QVERIFY(!window.browser()->toPlainText().contains(QLatin1String("secret")));
        QCOMPARE(window.shownTopic(), shown);
        QCOMPARE(browser.opened, toBrowser.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(toBrowser)});
    }

    // The viewer listens in the user's private runtime folder under a name of
    // user id and display; a start on another display gets a viewer of its
    // own, a start on the same display hands its topic over and ends.
    void oneViewerPerUserAndDisplay()
    {
        Viewer first;
        QVERIFY(first.start(QStringLiteral("wl-first"), 2));
        QCOMPARE(first.nextTopic(), QStringLiteral("topic-2"));
        QTRY_VERIFY(isSocket(first.socket(QStringLiteral("wl-first"))));

        QProcess other;
        QVERIFY(Viewer::start(other, first.runtime.path(), QStringLiteral("wl-other"), 14));
        QCOMPARE(Viewer::nextTopic(other), QStringLiteral("topic-14"));
        other.kill();
        other.waitForFinished();

        QProcess same;
        QVERIFY(Viewer::start(same, first.runtime.path(), QStringLiteral("wl-first"), 5));
        QVERIFY(same.waitForFinished(20000));
        QCOMPARE(same.exitCode(), 0);
        QCOMPARE(first.nextTopic(), QStringLiteral("topic-5"));
    }

    // A socket of the viewer's name that another user listens on (here one
    // bound before its owner dropped to "nobody") is told nothing: the new
    // start shows a viewer of its own.
    void nothingIsSentToAnotherUser_data()
    {
        QTest::addColumn<bool>("sameGroup");
        QTest::newRow("another user of another group") << false;
        QTest::newRow("another user of the same group") << true;
    }

    void nothingIsSentToAnotherUser()
    {
        QFETCH(bool, sameGroup);
        if (::geteuid() != 0)
            QSKIP("needs root, to listen as another user");
        QTemporaryDir runtime;
        const QString wayland = QStringLiteral("wl-shared");
        const QByteArray path = QFile::encodeName(
            runtime.filePath(QStringLiteral("quintaro-help-0-%1").arg(sessionName(wayland))));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        int ready[2], result[2];
        QVERIFY(::pipe(ready) == 0 && ::pipe(result) == 0);
        const pid_t impostor = ::fork();
        QVERIFY(impostor >= 0);
        if (impostor == 0) {
            const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                ::_exit(3);
            if ((!sameGroup && ::setgid(65534) != 0) || ::setuid(65534) != 0 || ::listen(listening, 4) != 0)
                ::_exit(4);
            const char go = 1;
            (void)!::write(ready[1], &go, 1);
            ::alarm(30);
            const int connection = ::accept(listening, nullptr, nullptr);
            long received = 0;
            char buffer[256];
            for (ssize_t n; (n = ::read(connection, buffer, sizeof buffer)) > 0;)
                received += n;
            (void)!::write(result[1], &received, sizeof received);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(result[1]);
        char go = 0;
        QCOMPARE(::read(ready[0], &go, 1), ssize_t(1));

        QProcess client;
        QVERIFY(Viewer::start(client, runtime.path(), wayland, 6));
        const QString shown = Viewer::nextTopic(client);
        long received = -1;
        const ssize_t got = ::read(result[0], &received, sizeof received);
        ::waitpid(impostor, nullptr, 0);
        ::close(ready[0]);
        ::close(result[0]);
        client.kill();
        client.waitForFinished();
        QCOMPARE(got, ssize_t(sizeof received)); // the client did connect
        QCOMPARE(received, 0L);
        QCOMPARE(shown, QStringLiteral("topic-6"));
    }

    // Requests arrive as lines: every complete line is a request, a line that
    // is not a topic number is passed over, and a line past the limit drops
    // the connection. Each row ends with a marker request (topic 15) on a new
    // connection, so the topics shown before it are exactly the row's.
    void requestsAreReadLineByLine_data()
    {
        QTest::addColumn<QByteArrayList>("writes");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("two in one write") << QByteArrayList{"2\n14\n"} << QStringList{"topic-2", "topic-14"} << false;
        QTest::newRow("one over two writes") << QByteArrayList{"1", "4\n"} << QStringList{"topic-14"} << false;
        QTest::newRow("a line end of CR LF") << QByteArrayList{"6\r\n"} << QStringList{"topic-6"} << false;
        QTest::newRow("many in one write, more than the limit together")
            << QByteArrayList{QByteArray("3\n").repeated(300)} << QStringList(300, QStringLiteral("topic-3")) << false;
        QTest::newRow("a word is passed over") << QByteArrayList{"contents\n9\n"} << QStringList{"topic-9"} << false;
        QTest::newRow("a document after the topic is passed over")
            << QByteArrayList{"77\nFOREIGN\n"} << QStringList{"topic-0"} << false;
        QTest::newRow("a long line without its end")
            << QByteArrayList{QByteArray(300, '7')} << QStringList() << true;
        QTest::newRow("a long line with its end")
            << QByteArrayList{QByteArray(300, '0') + "5\n"} << QStringList() << true;
        QTest::newRow("a request, then a mebibyte without a line end")
            << QByteArrayList{"8\n" + QByteArray(1 << 20, 'x')} << QStringList{"topic-8"} << true;
    }
    void requestsAreReadLineByLine()
    {
        QFETCH(QByteArrayList, writes);
        QFETCH(QStringList, shown);
        QFETCH(bool, dropped);
        QTemporaryDir dir;
        const QByteArray foreign = QFile::encodeName(writeForeignDocument(dir));
        Viewer running;
        QVERIFY(running.start(QStringLiteral("wl-lines"), 20));
        QCOMPARE(running.nextTopic(), QStringLiteral("topic-20"));
        const QString path = running.socket(QStringLiteral("wl-lines"));
        QTRY_VERIFY(isSocket(path));

        QLocalSocket socket;
        socket.connectToServer(path);
        QVERIFY(socket.waitForConnected(5000));
        for (QByteArray chunk : writes) {
            chunk.replace("FOREIGN", foreign);
            socket.write(chunk);
            socket.waitForBytesWritten(2000);
            QTest::qWait(50);
        }
        if (dropped) {
            QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 10000);
        } else {
            QTest::qWait(200);
            QCOMPARE(socket.state(), QLocalSocket::ConnectedState);
            socket.disconnectFromServer();
        }

        QLocalSocket marker;
        marker.connectToServer(path);
        QVERIFY(marker.waitForConnected(5000));
        marker.write("15\n");
        QVERIFY(marker.waitForBytesWritten(2000));
        QStringList reported;
        for (QString topic = running.nextTopic(); topic != QLatin1String("topic-15"); topic = running.nextTopic()) {
            QVERIFY2(!topic.isEmpty(), qPrintable(reported.join(QLatin1Char(' '))));
            reported << topic;
        }
        QCOMPARE(reported, shown);
    }

    // Connections that say nothing are closed after a few seconds, and no
    // more than a few are kept open at once (a new one closes the oldest);
    // a request still gets through meanwhile.
    void silentClientsAreClosed()
    {
        Viewer running;
        QVERIFY(running.start(QStringLiteral("wl-silent"), 20));
        QCOMPARE(running.nextTopic(), QStringLiteral("topic-20"));
        const QString path = running.socket(QStringLiteral("wl-silent"));
        QTRY_VERIFY(isSocket(path));
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        const auto connected = [&silent] {
            return std::count_if(silent.begin(), silent.end(),
                                 [](const auto &s) { return s->state() == QLocalSocket::ConnectedState; });
        };
        for (int i = 0; i < 20; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(path);
            QVERIFY(silent.back()->waitForConnected(5000));
        }
        QTRY_VERIFY_WITH_TIMEOUT(connected() <= 8, 2000);
        QVERIFY(connected() > 0);
        QLocalSocket request;
        request.connectToServer(path);
        QVERIFY(request.waitForConnected(5000));
        request.write("14\n");
        QVERIFY(request.waitForBytesWritten(2000));
        QCOMPARE(running.nextTopic(), QStringLiteral("topic-14"));
        QTRY_COMPARE_WITH_TIMEOUT(connected(), 0, 10000);
    }

    // When the viewer runs out of file descriptors it refuses the
    // connections it cannot take, but keeps its socket and goes on
    // listening: once the silent ones are closed a request gets through, and
    // a later start hands its topic over instead of opening a second viewer.
    void keepsListeningWhenDescriptorsRunOut()
    {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers' runtime needs descriptors of its own (it tests
        // memory through a pipe), so a viewer out of descriptors reports
        // faults that are not there.
        QSKIP("not meaningful in the sanitizer build");
#endif
        Viewer running;
        QVERIFY(running.start(QStringLiteral("wl-fds"), 20));
        QCOMPARE(running.nextTopic(), QStringLiteral("topic-20"));
        const QString path = running.socket(QStringLiteral("wl-fds"));
        QTRY_VERIFY(isSocket(path));
        // The viewer may open four descriptors more than it has now (new
        // ones take the lowest free numbers, below the limit).
        // Counted once the viewer has settled (its start opens more).
        const pid_t pid = pid_t(running.process.processId());
        const auto descriptors = [pid] {
            QList<int> open;
            for (const auto &fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd"))
                open << std::stoi(fd.path().filename().string());
            return open;
        };
        QList<int> open = descriptors();
        for (int settled = 0; settled < 10; ++settled) {
            QTest::qWait(200);
            if (std::exchange(open, descriptors()) == open && settled >= 3)
                break;
        }
        rlim_t free = 0;
        int below = 0;
        for (; below < 4; ++free)
            below += open.contains(int(free)) ? 0 : 1;
        rlimit before{};
        QVERIFY(::prlimit(pid, RLIMIT_NOFILE, nullptr, &before) == 0);
        const rlimit limit{free, before.rlim_max}; // the soft limit: it may be raised again
        QVERIFY(::prlimit(pid, RLIMIT_NOFILE, &limit, nullptr) == 0);

        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < 40; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(path);
            silent.back()->waitForConnected(2000); // or refused at once
            QTest::qWait(10);
        }
        QTest::qWait(500);
        QVERIFY(isSocket(path));
        QTRY_VERIFY_WITH_TIMEOUT(std::none_of(silent.begin(), silent.end(),
                                              [](const auto &s) { return s->state() == QLocalSocket::ConnectedState; }),
                                 15000);
        QVERIFY(isSocket(path));

        QLocalSocket request;
        request.connectToServer(path);
        QVERIFY(request.waitForConnected(5000));
        request.write("9\n");
        QVERIFY(request.waitForBytesWritten(2000));
        QCOMPARE(running.nextTopic(), QStringLiteral("topic-9"));

        // Once descriptors are free again (showing a page opens files).
        QVERIFY(::prlimit(pid, RLIMIT_NOFILE, &before, nullptr) == 0);
        QProcess later;
        QVERIFY(Viewer::start(later, running.runtime.path(), QStringLiteral("wl-fds"), 5));
        QVERIFY(later.waitForFinished(20000));
        QCOMPARE(later.exitCode(), 0);
        QCOMPARE(running.nextTopic(), QStringLiteral("topic-5"));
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
