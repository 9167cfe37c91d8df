// SPDX-License-Identifier: MIT
// The accessibility events the program sends, as a platform's bridge to
// assistive technologies receives them. Suites that link the recorder get a
// bridge of their own beside the platform's, through Qt's bridge plugins,
// which hears every event whether or not an assistive technology listens.
#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

struct AccessibleEvent {
    QPointer<QObject> object;
    QAccessible::Event type;
    // The new value of a ValueChanged event.
    QVariant value;
};

// The events sent while it lives.
class AccessibleEventRecorder {
public:
    AccessibleEventRecorder();
    ~AccessibleEventRecorder();
    AccessibleEventRecorder(const AccessibleEventRecorder &) = delete;
    AccessibleEventRecorder &operator=(const AccessibleEventRecorder &) = delete;

    const QList<AccessibleEvent> &events() const { return events_; }

private:
    QList<AccessibleEvent> events_;
};
