// SPDX-License-Identifier: MIT
#include "FrameClock.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

FrameClock::FrameClock(QWidget *window) : QObject(window), window_(window)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameClock::onTimeout);
    window_->installEventFilter(this);
}

void FrameClock::start()
{
    active_ = true;
    nextFrame_ = Clock::now();
    schedule();
}

void FrameClock::stop()
{
    active_ = false;
    timer_.stop();
}

double FrameClock::frameRate() const
{
    const QScreen *screen = window_->screen();
    const double rate = screen ? screen->refreshRate() : 0.0;
    return rate >= 1.0 && rate <= 1000.0 ? rate : 60.0;
}

bool FrameClock::windowShown() const
{
    return window_->isVisible() && !window_->isMinimized() && window_->windowHandle() &&
           window_->windowHandle()->isExposed();
}

void FrameClock::schedule()
{
    if (!active_ || !windowShown()) {
        timer_.stop();
        return;
    }
    using namespace std::chrono;
    const auto wait = std::max(nextFrame_ - Clock::now(), Clock::duration::zero());
    timer_.start(ceil<milliseconds>(wait));
}

void FrameClock::onTimeout()
{
    const Clock::time_point now = Clock::now();
    if (now < nextFrame_) {
        schedule();
        return;
    }
    // The next frame of the same grid after now: a late tick never makes
    // two in one frame.
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / frameRate()));
    nextFrame_ += period * ((now - nextFrame_) / period + 1);
    emit tick();
    schedule();
}

bool FrameClock::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The platform window exists from the first show on: its expose
        // events say when the window is really on screen.
        if (watched == window_ && window_->windowHandle() != watched_) {
            if (watched_)
                watched_->removeEventFilter(this);
            watched_ = window_->windowHandle();
            if (watched_)
                watched_->installEventFilter(this);
        }
        schedule();
        break;
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
        schedule();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
