#include "shell/application.h"

#include "build_config.h"

#include "shell/layout_builder.h"
#include "shell/pictures.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

namespace application {

namespace {
// The program icon, painted at the size asked for when it is first asked for
// (a window system may never ask), not at start-up.
class PaintedIcon final : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, pictures::icon(qMin(rect.width(), rect.height())));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(pictures::icon(qMin(size.width(), size.height())));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }
    QIconEngine *clone() const override { return new PaintedIcon; }
};
} // namespace

void configure(QApplication &app)
{
    app.setApplicationName(QStringLiteral("quintaro"));
    app.setOrganizationName(QStringLiteral("Quintaro"));
    app.setApplicationVersion(QStringLiteral(QUINTARO_VERSION));
    app.setQuitOnLastWindowClosed(false);
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    layout::installFontSubstitutions();
    // Menus, message boxes and list pop-ups in the windows' own font.
    QApplication::setFont(layout::font(layout::Font{}));
    app.setWindowIcon(QIcon(new PaintedIcon));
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
