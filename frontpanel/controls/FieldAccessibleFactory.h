// SPDX-License-Identifier: MIT
// For QAccessible::installFactory: each QLineEdit's interface, a spin
// field's where a spinner is attached to it, a text field's elsewhere.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface *fieldAccessibleFactory(const QString &className, QObject *object);
