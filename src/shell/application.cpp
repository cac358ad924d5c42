#include "shell/application.h"

#include "shell/layout_builder.h"

#include <QApplication>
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
