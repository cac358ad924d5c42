#include "shell/application.h"

#include "build_config.h"

#include "shell/layout_builder.h"
#include "shell/pictures.h"
#include "shell/program_look.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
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
// Dialogs (every window but the main window, and the message boxes) offer no
// minimise button; a window manager that offers one all the same finds the
// window back at once. Their owners are hidden or they are short-lived, so a
// minimised one would leave nothing of the program on the screen.
class KeepDialogsOnScreen final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isWindow() && dialog->isMinimized()) {
                QPointer<QDialog> window(dialog);
                QTimer::singleShot(0, this, [window] {
                    if (window && window->isMinimized() && window->isVisible()) {
                        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                        window->show();
                        window->raise();
                        window->activateWindow();
                    }
                });
            }
        }
        return false;
    }
};
} // namespace

void configure(QApplication &app)
{
    app.setApplicationName(QStringLiteral("quintaro"));
    app.setOrganizationName(QStringLiteral("Quintaro"));
    app.setApplicationVersion(QStringLiteral(QUINTARO_VERSION));
    app.setQuitOnLastWindowClosed(false);
    programlook::apply(app);
    layout::installFontSubstitutions();
    // Menus, message boxes and list pop-ups in the windows' own font.
    QApplication::setFont(layout::font(layout::Font{}));
    app.setWindowIcon(QIcon(new PaintedIcon));
    if (!app.findChild<QObject *>(QStringLiteral("KeepDialogsOnScreen"), Qt::FindDirectChildrenOnly)) {
        auto *keep = new KeepDialogsOnScreen(&app);
        keep->setObjectName(QStringLiteral("KeepDialogsOnScreen"));
        app.installEventFilter(keep);
    }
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
