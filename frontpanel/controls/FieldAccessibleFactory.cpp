// SPDX-License-Identifier: MIT
#include "FieldAccessibleFactory.h"

#include "SpinFieldAccessible.h"
#include "TUpDown.h"

#include <QLineEdit>

QAccessibleInterface *fieldAccessibleFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (!edit)
        return nullptr;
    if (TUpDown *spinner = TUpDown::attachedTo(edit))
        return new SpinFieldAccessible(edit, spinner);
    return new LineEditAccessible(edit);
}
