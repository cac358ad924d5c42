/*
 * Names designed controls, appending any index that is not negative (Option with 2 becomes
 * Option_2), and finds them by that name.
 */
#include "base/layout_design.h"

namespace layout {

QString Control::objectName() const
{
    const QString base = QString::fromUtf8(name);
    return index < 0 ? base : base + QLatin1Char('_') + QString::number(index);
}

const Control *findControl(const Window &window, const QString &objectName)
{
    for (const Control &c : window.controls)
        if (c.objectName() == objectName)
            return &c;
    return nullptr;
}

} // namespace layout
