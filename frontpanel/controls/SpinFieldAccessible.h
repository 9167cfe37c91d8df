// SPDX-License-Identifier: MIT
// What assistive technologies see of a line edit with a spinner attached:
// the edit's text interfaces, and the role and value of a spin button, so
// that a screen reader speaks each step's new value.
#pragma once

#include "LineEditAccessible.h"

#include <QPointer>

class TUpDown;

class SpinFieldAccessible : public LineEditAccessible, public QAccessibleValueInterface {
public:
    SpinFieldAccessible(QLineEdit *edit, TUpDown *spinner);

    void *interface_cast(QAccessible::InterfaceType t) override;

    // The number the field shows, or the spinner's position where it shows none.
    QVariant currentValue() const override;
    // Moves the spinner there, as steps would.
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QPointer<TUpDown> spinner_;
};
