// SPDX-License-Identifier: MIT
#include "SpinFieldAccessible.h"

#include "TUpDown.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>

// Adds a value to the line edit's text interfaces: reading prefers the number in the field, while
// setting goes through the spinner. The spinner may be destroyed first; the QPointer then turns
// null, the limits and step become invalid variants, and setting does nothing.
SpinFieldAccessible::SpinFieldAccessible(QLineEdit *edit, TUpDown *spinner)
    : LineEditAccessible(edit, QAccessible::SpinBox), spinner_(spinner)
{
}

void *SpinFieldAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return LineEditAccessible::interface_cast(t);
}

QVariant SpinFieldAccessible::currentValue() const
{
    bool ok = false;
    const double shown = QLocale::system().toDouble(edit()->text().trimmed(), &ok);
    // The text may hold what the spinner's position does not, such as a number just typed, so it
    // comes first.
    if (ok)
        return shown;
    return spinner_ ? QVariant(spinner_->position()) : QVariant();
}

void SpinFieldAccessible::setCurrentValue(const QVariant &value)
{
    bool ok = false;
    const double wanted = value.toDouble(&ok);
    // lround() has no defined result for infinity or NaN, hence the check; 2.6 moves the spinner
    // to 3.
    if (spinner_ && ok && std::isfinite(wanted))
        spinner_->moveTo(static_cast<int>(std::lround(wanted)));
}

QVariant SpinFieldAccessible::maximumValue() const
{
    return spinner_ ? QVariant(spinner_->maximum()) : QVariant();
}

QVariant SpinFieldAccessible::minimumValue() const
{
    return spinner_ ? QVariant(spinner_->minimum()) : QVariant();
}

QVariant SpinFieldAccessible::minimumStepSize() const
{
    return spinner_ ? QVariant(spinner_->increment()) : QVariant();
}
