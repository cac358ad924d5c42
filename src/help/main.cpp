// quintaro-help [--topic N]: the help viewer. Quintaro starts it with the
// topic number of the window that asked (0 is the contents); it shows its own
// help document, installed beside the program's data. One viewer serves every
// request of a user on a display: when one is already open there, a new start
// hands it the topic and ends.

#include "build_config.h"
#include "help/help_channel.h"
#include "help/help_viewer.h"
#include "base/command_line.h"
#include "base/help_document.h"
#include "base/program_look.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace {

const commandline::Program Program{
    "quintaro-help",
    "Usage: quintaro-help [--topic N] [--language L]\n"
    "\n"
    "Shows the Quintaro help at topic N (0, the contents, when no topic is given\n"
    "or the help has no such topic). When a help viewer is already open for this\n"
    "user on this display, it shows the topic and this start ends at once.\n"
    "\n"
    "Options:\n"
    "  --topic N     the topic to show: 0 contents, 2 declension drill, 3 declension\n"
    "                chooser, 4 wrong-answer window, 5 conjugation drill, 6 conjugation\n"
    "                chooser, 7 tense and mood chooser, 8 pronoun drill, 9 pronoun\n"
    "                chooser, 14 delay dialog, 15 quiz, 16 progress window, 17 review,\n"
    "                20 about Quintaro\n"
    "  --language L  German shows the German help; any other language the English\n"
    "  --help        show this text and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "The help document is share/quintaro/quintaro-help.html beside the program's\n"
    "folder. The viewer reads no settings file (quintaro.ini is Quintaro's own).\n"};

void report(HelpViewer &viewer)
{
    std::printf("%s\n", qPrintable(HelpViewer::anchorFor(viewer.shownTopic())));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    commandline::Given given;
    // --print-topic (print the topic at the top of the view and end) and
    // --report-topics (print every topic shown, and keep running) are for tests.
    if (const std::optional<int> status = commandline::read(
            Program, argc, argv, 1, {{"--topic", "N"}, {"--language", "L"}, {"--print-topic", {}}, {"--report-topics", {}}}, given))
        return *status;
    int topic = 0;
    if (given.has("--topic")) {
        const std::optional<int> number = helpchannel::parseRequest(QByteArray::fromStdString(given.value("--topic")));
        if (!number)
            return commandline::fail(Program, "the topic must be a number, not '" + given.value("--topic") + "'");
        topic = *number;
    }
    const bool printOnce = given.has("--print-topic");
    const bool reportEach = given.has("--report-topics");

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("quintaro-help"));
    app.setApplicationDisplayName(QStringLiteral("Quintaro Help"));
    programlook::apply(app); // the program's light look and desktop entry
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.quintaro.Quintaro"))); // once installed
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

    // The document of the interface language, where it is installed.
    const QString dataFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/" QUINTARO_BIN_TO_DATA "/");
    uilanguage::Language language = uilanguage::fromSetting(QString::fromStdString(given.value("--language")));
    if (!QFileInfo(dataFolder + helpDocumentName(language)).isFile())
        language = uilanguage::Language::English;
    const QString document = QDir::cleanPath(dataFolder + helpDocumentName(language));

    const QString channel = helpchannel::socketPath(helpDocumentLanguage(language));
    if (!printOnce && helpchannel::send(channel, topic))
        return 0;

    HelpViewer viewer(document);
    viewer.show();
    if (!viewer.showTopic(topic)) {
        const QString problem = QStringLiteral("The help document \"%1\" could not be opened.")
                                    .arg(QDir::toNativeSeparators(document));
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

    const auto show = [&](int requested) {
        if (!viewer.showTopic(requested))
            return;
        viewer.showNormal();
        viewer.raise();
        viewer.activateWindow();
        if (reportEach)
            report(viewer);
    };
    // Later starts hand their topic to this window.
    helpchannel::Listener listener(show);
    if (!channel.isEmpty())
        listener.listen(channel);
    return app.exec();
}
