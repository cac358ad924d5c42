// quintaro-help [--topic N] [document]: the help viewer. Quintaro starts it
// with the help document and the topic number of the window that asked
// (0 is the contents). One viewer serves every request of a user: when one
// is already running, a new start hands it the topic and ends.

#include "help/help_viewer.h"
#include "shell/program_look.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

namespace {

struct Request {
    int topic = 0;
    QString document;
};

QByteArray encode(const Request &r)
{
    return QByteArray::number(r.topic) + '\n' + r.document.toUtf8() + '\n';
}

// Hands the request to a running viewer; false when there is none.
bool forward(const QString &instance, const Request &request)
{
    QLocalSocket socket;
    socket.connectToServer(instance);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(encode(request));
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return sent;
}

void report(HelpViewer &viewer)
{
    std::printf("%s\n", qPrintable(HelpViewer::anchorFor(viewer.shownTopic())));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quintaro-help"));
    app.setApplicationDisplayName(QStringLiteral("Quintaro Help"));
    programlook::apply(app); // the program's light look and desktop entry
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.quintaro.Quintaro"))); // once installed
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the Quintaro help document at a topic."));
    parser.addHelpOption();
    const QCommandLineOption topicOption(QStringLiteral("topic"), QStringLiteral("The topic number to show (0: contents)."),
                                         QStringLiteral("number"), QStringLiteral("0"));
    // For tests: print the topic at the top of the view and end ...
    QCommandLineOption printOption(QStringLiteral("print-topic"), QStringLiteral("Print the shown topic and end."));
    // ... or print every topic shown, and keep running.
    QCommandLineOption reportOption(QStringLiteral("report-topics"), QStringLiteral("Print each topic shown."));
    // The name under which the running viewer takes further requests.
    QCommandLineOption instanceOption(QStringLiteral("instance"), QStringLiteral("Name of the viewer instance."),
                                      QStringLiteral("name"));
    for (QCommandLineOption *hidden : {&printOption, &reportOption, &instanceOption})
        hidden->setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(topicOption);
    parser.addOption(printOption);
    parser.addOption(reportOption);
    parser.addOption(instanceOption);
    parser.addPositionalArgument(QStringLiteral("document"), QStringLiteral("The help document (HTML)."));
    parser.process(app);

    Request request;
    request.topic = parser.value(topicOption).toInt();
    const QStringList positional = parser.positionalArguments();
    request.document = positional.isEmpty()
        ? QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUINTARO_BIN_TO_DATA
                                                                                  "/quintaro-help.html"))
        : positional.first();

    const bool printOnce = parser.isSet(printOption);
    const bool reportEach = parser.isSet(reportOption);
    const QString instance = parser.isSet(instanceOption)
        ? parser.value(instanceOption)
        : QStringLiteral("quintaro-help-") + qEnvironmentVariable("USER", QStringLiteral("user"));

    if (!printOnce && forward(instance, request))
        return 0;

    HelpViewer viewer;
    viewer.show();
    if (!viewer.showTopic(request.document, request.topic)) {
        const QString problem = QStringLiteral("The help document \"%1\" could not be opened.")
                                    .arg(QDir::toNativeSeparators(request.document));
        if (printOnce || reportEach) {
            std::fprintf(stderr, "quintaro-help: %s\n", qPrintable(problem));
        } else {
            QMessageBox::warning(&viewer, QStringLiteral("Quintaro Help"), problem);
        }
        return 1;
    }
    if (printOnce) {
        QTimer::singleShot(0, &viewer, [&viewer] {
            report(viewer);
            QCoreApplication::quit();
        });
        return app.exec();
    }
    if (reportEach)
        QTimer::singleShot(0, &viewer, [&viewer] { report(viewer); });

    // Later starts hand their topic to this window.
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(instance); // a name left behind by a viewer that crashed
    server.listen(instance);
    QObject::connect(&server, &QLocalServer::newConnection, &viewer, [&] {
        while (QLocalSocket *client = server.nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, &viewer, [&, client] {
                if (!client->canReadLine())
                    return;
                QByteArray all = client->peek(client->bytesAvailable());
                if (all.count('\n') < 2)
                    return;
                const int topic = client->readLine().trimmed().toInt();
                const QString document = QString::fromUtf8(client->readLine().chopped(1));
                if (viewer.showTopic(document, topic)) {
                    viewer.showNormal();
                    viewer.raise();
                    viewer.activateWindow();
                    if (reportEach)
                        report(viewer);
                }
            });
        }
    });
    return app.exec();
}
