#pragma once
// Makes the widgets of a designed window (layout_design.h) and the small helpers
// every window shares: twips and colour conversion, centring, finding a
// control by name.

#include "base/layout_design.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace layout {

// 15 twips are one logical pixel; Qt's high-DPI scaling does the rest.
inline constexpr double TwipsPerPixel = 15.0;
int twipsToPixels(int twips);
// &H00BBGGRR& to a colour.
QColor colour(qint64 bbggrr);
// The resolved font of a designed font (MS Sans Serif 8.25 pt when none is given).
QFont font(const Font &designed);
// Maps the designed font names onto installed ones; call once at start-up.
void installFontSubstitutions();

// Sets the window's size, border, background and title, and creates every
// control as a child (of its frame where it has one), in designed tab order.
// `client` receives the controls; it is the window itself unless the window
// keeps them in a central widget.
void build(QWidget *window, QWidget *client, const Window &design);

// left = screen width / 2 - window width / 2, top likewise.
void centreOnScreen(QWidget *window);

// The font, or a smaller size of it, in which `text` fits into `width` pixels
// on one line (never below 4 points).
QFont fittingFont(const QFont &font, const QString &text, int width);

// A designed control placed by a Qt layout instead of its designed place:
// as high as designed (a list or other item view at least as high), a
// button and a text box also as wide. Returns the control.
QWidget *keepDesignedSize(QWidget *control);

// Text without the accelerator ampersands ("E&xit" -> "Exit").
QString plainText(const QString &caption);

// A designed control of a built window; aborts when it does not exist.
template <class T>
T *control(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("window %s has no control %s of the asked kind",
               qPrintable(window->objectName()), qPrintable(name));
    return found;
}

} // namespace layout

// A designed label: word-wrapped, aligned as designed, shows an ampersand as
// the accelerator underline, and reports clicks (the "?" labels are pressed
// like buttons; Alt plus the accelerator letter presses them too).
class DesignedLabel : public QLabel {
    Q_OBJECT
public:
    explicit DesignedLabel(QWidget *parent = nullptr);
    void setCaption(const QString &caption);
    void setDesignedAlignment(Qt::Alignment alignment)
    {
        alignment_ = alignment;
        update();
    }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void updateShortcut();
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    int shortcutId_ = 0;
};

// A straight line between two points of its parent, drawn with the designed
// width and colour.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QPoint from, QPoint to, int width, QColor colour, QWidget *parent);
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    int lineWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from_, to_;
    int width_;
    QColor colour_;
};

// A picture box: shows an image scaled into its designed box; reports clicks.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(QWidget *parent = nullptr);
    void setImage(const QImage &image);
    const QImage &image() const { return image_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage image_;
};
