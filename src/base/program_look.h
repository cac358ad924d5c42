#pragma once
// What both programs (quintaro and quintaro-help) look like and are known by
// on every desktop: the Fusion style with its own light palette, and the
// desktop entry the windows belong to.
//
// The designed windows set some colours and leave the rest to the system's
// default colours for their kind, as they were drawn on a light desktop. A
// dark desktop palette would put white text on a designed white background,
// so the program sets every colour of every group itself and no desktop
// colour shows through (Qt fills unset colours from the desktop's palette).

#include <QApplication>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

namespace programlook {

inline const QString DesktopFileName = QStringLiteral("io.github.quintaro.Quintaro");

// The Fusion style's light palette, every colour of every group. It is
// written out because the style's own palette follows the desktop: under a
// dark theme (GTK's, for one) Fusion turns dark.
inline QPalette lightPalette()
{
    struct Row {
        QPalette::ColorRole role;
        QRgb active, inactive, disabled;
    };
    // clang-format off
    static constexpr Row Rows[] = {
        {QPalette::WindowText,      0xff000000, 0xff000000, 0xffbebebe},
        {QPalette::Button,          0xffefefef, 0xffefefef, 0xffefefef},
        {QPalette::Light,           0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::Midlight,        0xffcacaca, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark,            0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid,             0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text,            0xff000000, 0xff000000, 0xffbebebe},
        {QPalette::BrightText,      0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText,      0xff000000, 0xff000000, 0xffbebebe},
        {QPalette::Base,            0xffffffff, 0xffffffff, 0xffefefef},
        {QPalette::Window,          0xffefefef, 0xffefefef, 0xffefefef},
        {QPalette::Shadow,          0xff767676, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight,       0xff308cc6, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::Link,            0xff0000ff, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited,     0xffff00ff, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase,   0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase,     0xffffffdc, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText,     0xff000000, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
    };
    // clang-format on
    QPalette palette;
    for (const Row &r : Rows) {
        palette.setColor(QPalette::Active, r.role, QColor::fromRgba(r.active));
        palette.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.inactive));
        palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return palette;
}

// The program's style (Fusion when none is given) and its light palette.
inline void apply(QApplication &app, QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
{
    QApplication::setDesktopFileName(DesktopFileName);
    if (style) {
        app.setStyle(style);
        QApplication::setPalette(lightPalette());
    }
}

} // namespace programlook
