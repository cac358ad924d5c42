#include "shell/application.h"

#include "shell/layout_builder.h"
#include "shell/pictures.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

namespace application {

void configure(QApplication &app)
{
    app.setApplicationName(QStringLiteral("quintaro"));
    app.setApplicationDisplayName(QStringLiteral("Quintaro"));
    app.setOrganizationName(QStringLiteral("Quintaro"));
    app.setApplicationVersion(QStringLiteral(QUINTARO_VERSION));
    app.setQuitOnLastWindowClosed(false);
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    layout::installFontSubstitutions();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(pictures::icon(size)));
    app.setWindowIcon(icon);
}

bool displayAvailable()
{
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY"))
        return true;
    std::fputs("quintaro: no display found.\n"
               "Start it from a desktop session, or set DISPLAY (for example DISPLAY=:0),\n"
               "or run it under a virtual X server: xvfb-run quintaro\n",
               stderr);
    return false;
}

} // namespace application
