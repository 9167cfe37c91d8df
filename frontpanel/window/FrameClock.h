// SPDX-License-Identifier: MIT
// The pace of polling: one tick per frame of the window's screen while the
// clock runs and the window is on screen, none while it is hidden or minimised.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QWidget;
class QWindow;

class FrameClock : public QObject {
    Q_OBJECT
public:
    explicit FrameClock(QWidget *window);

    // Running from start() to stop(), whether or not the window shows.
    void start();
    void stop();
    bool isActive() const { return active_; }

    // Frames per second of the window's screen: its refresh rate, or 60
    // where the platform does not say.
    double frameRate() const;

Q_SIGNALS:
    void tick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Clock = std::chrono::steady_clock;

    bool windowShown() const;
    void schedule();
    void onTimeout();

    QWidget *window_;
    QPointer<QWindow> watched_;
    QTimer timer_;
    bool active_ = false;
    Clock::time_point nextFrame_;
};
