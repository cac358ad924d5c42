#include "base/layout_builder.h"

#include "base/pictures.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace layout {

int twipsToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

QColor colour(qint64 bbggrr)
{
    const auto v = static_cast<quint32>(bbggrr);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

namespace {

// The designed families and the installed ones they resolve to.
const struct {
    const char *designed, *installed;
} Families[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

// Resolved straight to the installed family, so the font database never
// searches for a family that is not there.
QString installedFamily(const char *designed)
{
    for (const auto &f : Families)
        if (std::strcmp(designed, f.designed) == 0)
            return QString::fromLatin1(f.installed);
    return QString::fromUtf8(designed);
}

// The font, or a smaller size of it, in which `fits` holds (never below 4 points).
template <class Fits>
QFont shrunkUntil(const QFont &font, Fits fits)
{
    QFont f = font;
    for (int i = 0; i < 12 && f.pointSizeF() > 4; ++i) {
        if (fits(QFontMetrics(f)))
            break;
        f.setPointSizeF(f.pointSizeF() * 0.92);
    }
    return f;
}

} // namespace

QFont font(const Font &designed)
{
    QFont f(installedFamily(designed.family ? designed.family : "MS Sans Serif"));
    f.setPointSizeF(designed.family ? designed.points : 8.25);
    return f;
}

void installFontSubstitutions()
{
    for (const auto &f : Families)
        QFont::insertSubstitution(QString::fromLatin1(f.designed), QString::fromLatin1(f.installed));
}

QString plainText(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                out += QLatin1Char('&');
            ++i;
            if (i >= caption.size())
                break;
            if (caption.at(i) == QLatin1Char('&'))
                continue;
        }
        out += caption.at(i);
    }
    return out;
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    window->move(s.left() + s.width() / 2 - window->width() / 2,
                 s.top() + s.height() / 2 - window->height() / 2);
}

QFont fittingFont(const QFont &font, const QString &text, int width)
{
    return shrunkUntil(font, [&](const QFontMetrics &m) { return m.horizontalAdvance(text) <= width; });
}

namespace {

// A button whose accelerator (Alt and the underlined letter) presses it at
// once, as Enter does. Qt's own accelerator is an animated click that acts
// 100 ms later: keys typed in between would reach an answer box before the
// answer is judged.
template <class Button>
class AcceleratedButton : public Button {
public:
    using Button::Button;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut) {
            const auto *shortcut = static_cast<QShortcutEvent *>(event);
            if (!shortcut->isAmbiguous() && shortcut->key() == QKeySequence::mnemonic(this->text())) {
                // An option button takes the focus as its animated click would.
                if (this->isCheckable() && (this->focusPolicy() & Qt::ClickFocus))
                    this->setFocus(Qt::ShortcutFocusReason);
                this->click();
                return true;
            }
        }
        return Button::event(event);
    }
};

// A text box in which Alt with a letter is never typed: it is an accelerator
// or nothing (Alt+C in a window without a C button).
class DesignedTextBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const Qt::KeyboardModifiers m = event->modifiers();
        if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !event->text().isEmpty()) {
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

// Draws an entry wider than its list in a smaller size rather than clipping
// it behind a horizontal scroll bar; entries that fit are drawn as they are.
class FittingItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem fitted = option;
        fitted.font = fittingFont(option.font, index.data(Qt::DisplayRole).toString(), textWidth(option));
        fitted.fontMetrics = QFontMetrics(fitted.font);
        QStyledItemDelegate::paint(painter, fitted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        if (const int width = viewportWidth(option); width > 0)
            hint.setWidth(qMin(hint.width(), width));
        return hint;
    }

private:
    static int viewportWidth(const QStyleOptionViewItem &option)
    {
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        return view ? view->viewport()->width() : 0;
    }

    // The room for the text: the entry's box within the visible part of the
    // list, less the margins the style keeps on either side of the text.
    static int textWidth(const QStyleOptionViewItem &option)
    {
        int width = option.rect.width();
        if (const int visible = viewportWidth(option); visible > 0)
            width = qMin(width, visible - option.rect.left());
        const QStyle *style = option.widget ? option.widget->style() : nullptr;
        const int margin = style ? style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1 : 3;
        return width - 2 * margin;
    }
};

// A drop-down list whose chosen entry, when it is wider than the box, is
// drawn in a smaller size rather than cut off at the arrow: two long entries
// that differ only at the end ("... Perfectum Indicativum", "... Perfectum
// Subjunctivum") must not look alike. The open list shows every entry whole.
class FittingComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // The style draws the text one pixel in from either side; one more
        // keeps it off the arrow's edge.
        painter.setFont(fittingFont(font(), option.currentText, field.width() - 4));
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

Qt::Alignment horizontal(Align align, Qt::Alignment fallback)
{
    switch (align) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Default: break;
    }
    return fallback;
}

void setColours(QWidget *w, QPalette::ColorRole backRole, QPalette::ColorRole foreRole, const Control &c)
{
    QPalette p = w->palette();
    if (c.back != NoColour) {
        p.setColor(backRole, colour(c.back));
        if (backRole == QPalette::Window)
            w->setAutoFillBackground(true);
    }
    if (c.fore != NoColour)
        p.setColor(foreRole, colour(c.fore));
    w->setPalette(p);
}

QWidget *makeControl(const Control &c, QWidget *parent)
{
    const QString text = QString::fromUtf8(c.text);
    QWidget *w = nullptr;
    switch (c.kind) {
    case Kind::Button: {
        auto *b = new AcceleratedButton<QPushButton>(text, parent);
        b->setAutoDefault(true); // Enter presses the focused button in every window
        setColours(b, QPalette::Button, QPalette::ButtonText, c);
        w = b;
        break;
    }
    case Kind::Label:
    case Kind::Panel: {
        auto *l = new DesignedLabel(parent);
        l->setCaption(text);
        const Qt::Alignment vertical = c.kind == Kind::Panel ? Qt::AlignVCenter : Qt::AlignTop;
        l->setDesignedAlignment(horizontal(c.align, c.kind == Kind::Panel ? Qt::AlignHCenter : Qt::AlignLeft) | vertical);
        if (c.kind == Kind::Panel) {
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setLineWidth(2);
        }
        setColours(l, QPalette::Window, QPalette::WindowText, c);
        w = l;
        break;
    }
    case Kind::TextBox: {
        auto *e = new DesignedTextBox(text, parent);
        setColours(e, QPalette::Base, QPalette::Text, c);
        w = e;
        break;
    }
    case Kind::ListBox: {
        auto *list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Every entry is shown whole, in a smaller size where it is long.
        list->setItemDelegate(new FittingItemDelegate(list));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setResizeMode(QListView::Adjust);
        setColours(list, QPalette::Base, QPalette::Text, c);
        w = list;
        break;
    }
    case Kind::ComboBox: {
        auto *combo = new FittingComboBox(parent);
        setColours(combo, QPalette::Base, QPalette::Text, c);
        QPalette p = combo->palette();
        if (c.back != NoColour)
            p.setColor(QPalette::Button, colour(c.back));
        if (c.fore != NoColour)
            p.setColor(QPalette::ButtonText, colour(c.fore));
        combo->setPalette(p);
        combo->view()->setPalette(p); // the open list has the designed colours too
        w = combo;
        break;
    }
    case Kind::Frame: {
        if (text.isEmpty()) {
            auto *f = new QFrame(parent);
            f->setFrameStyle(QFrame::Panel | QFrame::Raised);
            setColours(f, QPalette::Window, QPalette::WindowText, c);
            w = f;
        } else {
            auto *g = new QGroupBox(text, parent);
            setColours(g, QPalette::Window, QPalette::WindowText, c);
            w = g;
        }
        break;
    }
    case Kind::OptionButton: {
        auto *r = new AcceleratedButton<QRadioButton>(text, parent);
        setColours(r, QPalette::Window, QPalette::WindowText, c);
        w = r;
        break;
    }
    case Kind::Image:
        w = new PictureControl(parent);
        break;
    case Kind::Line: {
        const QPoint from(twipsToPixels(c.left), twipsToPixels(c.top));
        const QPoint to(twipsToPixels(c.width), twipsToPixels(c.height));
        const QColor lineColour = c.fore != NoColour ? colour(c.fore) : QColor(Qt::black);
        w = new LineControl(from, to, c.lineWidth, lineColour, parent);
        break;
    }
    case Kind::Shape: {
        auto *f = new QFrame(parent);
        f->setFrameStyle(QFrame::Box | QFrame::Plain);
        w = f;
        break;
    }
    case Kind::HScrollBar:
        w = new QScrollBar(Qt::Horizontal, parent);
        break;
    }
    return w;
}

bool takesFocus(Kind kind)
{
    switch (kind) {
    case Kind::Button:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox:
    case Kind::OptionButton:
    case Kind::HScrollBar:
        return true;
    default:
        return false;
    }
}

} // namespace

void build(QWidget *window, QWidget *client, const Window &design)
{
    window->setObjectName(QString::fromUtf8(design.name));
    window->setWindowTitle(QString::fromUtf8(design.title));
    window->setFont(font(Font{}));

    QPalette p = window->palette();
    p.setColor(QPalette::Window, colour(design.background));
    client->setPalette(p);
    client->setAutoFillBackground(true);
    if (client != window)
        window->setPalette(p);

    const QSize size(twipsToPixels(design.width), twipsToPixels(design.height));
    if (design.border == Border::Sizable) {
        client->resize(size);
        if (client != window)
            client->setMinimumSize(size);
    } else {
        client->setFixedSize(size);
        if (client != window && window->layout())
            window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    std::vector<std::pair<int, QWidget *>> tabbed;
    std::vector<QWidget *> made;
    for (const Control &c : design.controls) {
        QWidget *parent = client;
        if (c.parent) {
            parent = client->findChild<QWidget *>(QString::fromUtf8(c.parent));
            if (!parent)
                qFatal("control %s names a frame %s that comes later", c.name, c.parent);
        }
        QWidget *w = makeControl(c, parent);
        w->setObjectName(c.objectName());
        if (c.kind != Kind::Line)
            w->setGeometry(twipsToPixels(c.left), twipsToPixels(c.top),
                           twipsToPixels(c.width), twipsToPixels(c.height));
        if (c.font.family)
            w->setFont(font(c.font));
        if (c.kind == Kind::Image)
            static_cast<PictureControl *>(w)->setImage(
                pictures::forControl(design.name, c.name, w->size(), window->devicePixelRatioF()));
        // No accessible name is fixed here: buttons, labels and frames are read
        // out by their current captions, whatever language set them; boxes and
        // lists are named by their windows, after what they ask or offer.
        if (!c.visible)
            w->setVisible(false);
        made.push_back(w);
        if (takesFocus(c.kind) && c.tab != NoTab) {
            w->setFocusPolicy(Qt::StrongFocus);
            tabbed.emplace_back(c.tab, w);
        } else {
            w->setFocusPolicy(Qt::NoFocus);
        }
    }
    // The designed order is the stacking order: an earlier control lies on top
    // of a later one (the focus-parking boxes hide behind their frames).
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        (*it)->raise();
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);
    // The window opens with the keyboard on its first control in tab order,
    // not on whichever control happened to be created first.
    if (!tabbed.empty())
        tabbed.front().second->setFocus(Qt::OtherFocusReason);
}

QWidget *keepDesignedSize(QWidget *control)
{
    if (qobject_cast<QAbstractItemView *>(control))
        control->setMinimumHeight(control->height());
    else if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control))
        control->setFixedSize(control->size());
    else
        control->setFixedHeight(control->height());
    return control;
}

} // namespace layout

// ---- DesignedLabel ----------------------------------------------------------

DesignedLabel::DesignedLabel(QWidget *parent) : QLabel(parent) {}

void DesignedLabel::setCaption(const QString &caption)
{
    setText(caption);
    updateShortcut();
}

void DesignedLabel::updateShortcut()
{
    if (shortcutId_)
        releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    const QKeySequence mnemonic = QKeySequence::mnemonic(text());
    if (!mnemonic.isEmpty())
        shortcutId_ = grabShortcut(mnemonic, Qt::WindowShortcut);
}

bool DesignedLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut
        && static_cast<QShortcutEvent *>(event)->shortcutId() == shortcutId_ && shortcutId_) {
        emit clicked();
        return true;
    }
    return QLabel::event(event);
}

void DesignedLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event); // background and frame
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // A word wider than the box is drawn in a smaller size rather than clipped.
    const QRect box = contentsRect();
    const int flags = int(alignment_) | Qt::TextWordWrap | Qt::TextShowMnemonic;
    painter.setFont(layout::shrunkUntil(font(), [&](const QFontMetrics &m) {
        return m.boundingRect(box, flags, text()).width() <= box.width();
    }));
    painter.drawText(box, flags, text());
}

void DesignedLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

// ---- LineControl -----------------------------------------------------------

LineControl::LineControl(QPoint from, QPoint to, int width, QColor colour, QWidget *parent)
    : QWidget(parent), width_(width), colour_(colour)
{
    const int pad = width;
    const QRect box = QRect(from, to).normalized().adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
    from_ = from - box.topLeft();
    to_ = to - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(from_, to_);
}

// ---- PictureControl --------------------------------------------------------

PictureControl::PictureControl(QWidget *parent) : QWidget(parent) {}

void PictureControl::setImage(const QImage &image)
{
    image_ = image;
    update();
}

void PictureControl::paintEvent(QPaintEvent *)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize scaled = image_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
    painter.drawImage(target, image_);
}

void PictureControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
