#include "base/application.h"

#include "build_config.h"

#include "base/layout_builder.h"
#include "base/pictures.h"
#include "base/program_look.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <map>

namespace application {

namespace {
// The program icon. The sizes offered to the window system lie pre-rendered
// in the resources (the desktop icons, the same pictures that pictures::icon()
// paints, made by quintaro-screenshots --icons): painting all five was a sixth
// of the work before the main window appeared. Other sizes are painted when
// asked for.
class ProgramIcon final : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int pixels = qMin(size.width(), size.height());
        QPixmap &made = made_[pixels];
        if (made.isNull()) {
            const QImage image = pictures::readPng(QStringLiteral(":/icons/%1x%1.png").arg(pixels), {pixels, pixels});
            made = QPixmap::fromImage(image.isNull() ? pictures::icon(pixels) : image);
        }
        return made;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    }
    QIconEngine *clone() const override { return new ProgramIcon(*this); }

private:
    std::map<int, QPixmap> made_;
};

// Gives the program its icon once the first window has been painted. A window
// takes its icon along when it is created, and reading it then would only put
// off the first window; the window manager shows it a moment later.
// Runs a piece of work once the first window has been painted.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QObject *parent, std::function<void()> work) : QObject(parent), work_(std::move(work)) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Queued: runs once the whole window has been painted and shown.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    qApp->removeEventFilter(this);
                    work_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> work_;
    bool painted_ = false;
};

// Fusion, with the icons of the tool bar and menu bar extension buttons made
// when they are first drawn. The style's icons are image files, and reading
// the first of them makes Qt load every image-format plugin (SVG with
// QtSvg, GIF, ICO, JPEG with libjpeg); every menu bar asks for its extension
// button's icon when it is created, although the button shows only when the
// menus do not fit.
class Style final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    class DeferredIcon final : public QIconEngine {
    public:
        DeferredIcon(const QStyle *style, StandardPixmap which) : style_(style), which_(which) {}
        void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
        {
            icon().paint(painter, rect, Qt::AlignCenter, mode, state);
        }
        QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return icon().pixmap(size, mode, state);
        }
        QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
        {
            return icon().pixmap(size, scale, mode, state);
        }
        QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return icon().actualSize(size, mode, state);
        }
        QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
        {
            return icon().availableSizes(mode, state);
        }
        bool isNull() override { return icon().isNull(); }
        QIconEngine *clone() const override { return new DeferredIcon(style_, which_); }

    private:
        const QIcon &icon()
        {
            if (!made_) {
                // The style that handed out this icon, or the one in use now.
                icon_ = (style_ ? style_.data() : QApplication::style())->standardIcon(which_);
                made_ = true;
            }
            return icon_;
        }
        QPointer<const QStyle> style_;
        StandardPixmap which_;
        QIcon icon_;
        bool made_ = false;
    };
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
    // Fusion with its own light palette, its menu-bar icons made on first use.
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    programlook::apply(app, fusion ? new Style(fusion) : nullptr);
    layout::installFontSubstitutions();
    // Menus, message boxes and list pop-ups in the windows' own font.
    QApplication::setFont(layout::font(layout::Font{}));
    afterFirstPaint(app, [] { QGuiApplication::setWindowIcon(QIcon(new ProgramIcon)); });
    if (!app.findChild<QObject *>(QStringLiteral("KeepDialogsOnScreen"), Qt::FindDirectChildrenOnly)) {
        auto *keep = new KeepDialogsOnScreen(&app);
        keep->setObjectName(QStringLiteral("KeepDialogsOnScreen"));
        app.installEventFilter(keep);
    }
}

void afterFirstPaint(QApplication &app, std::function<void()> work)
{
    app.installEventFilter(new AfterFirstPaint(&app, std::move(work)));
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
