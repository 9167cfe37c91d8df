// SPDX-License-Identifier: MIT
#include "AccessibleEvents.h"

#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>

namespace {

QList<AccessibleEvent> *&recording()
{
    static QList<AccessibleEvent> *events = nullptr;
    return events;
}

class RecordingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        if (!recording())
            return;
        QVariant value;
        if (event->type() == QAccessible::ValueChanged)
            value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
        recording()->append({event->object(), event->type(), value});
    }
};

} // namespace

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "recording-bridge.json")
public:
    QAccessibleBridge *create(const QString &) override { return new RecordingBridge; }
};

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

AccessibleEventRecorder::AccessibleEventRecorder()
{
    recording() = &events_;
}

AccessibleEventRecorder::~AccessibleEventRecorder()
{
    recording() = nullptr;
}

#include "AccessibleEvents.moc"
