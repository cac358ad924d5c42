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

// The style's standard palette with every colour set.
inline QPalette lightPalette(const QStyle &style)
{
    const QPalette standard = style.standardPalette();
    QPalette palette;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            if (role != QPalette::NoRole)
                palette.setBrush(group, role, standard.brush(group, role));
        }
    }
    return palette;
}

// The program's style (Fusion when none is given) and its light palette.
inline void apply(QApplication &app, QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
{
    QApplication::setDesktopFileName(DesktopFileName);
    if (style) {
        app.setStyle(style);
        QApplication::setPalette(lightPalette(*style));
    }
}

} // namespace programlook
