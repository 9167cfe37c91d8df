// How the CPU benchmark talks to its probe programs: the probe prints
// "ready" once it has settled, 1.8 s after start; at a line on standard
// input it prints how many polls it has made since "ready" and then ends as
// `finish` says.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>

class ProbeProtocol : public QObject {
public:
    ProbeProtocol(std::function<std::uint32_t()> polls, std::function<void()> finish)
        : polls_(std::move(polls)), finish_(std::move(finish))
    {
        QTimer::singleShot(1800, this, [this] {
            pollsAtReady_ = polls_();
            std::printf("ready\n");
            std::fflush(stdout);
        });
        connect(&input_, &QSocketNotifier::activated, this, [this] {
            input_.setEnabled(false);
            std::printf("%u\n", polls_() - pollsAtReady_);
            std::fflush(stdout);
            finish_();
        });
    }

private:
    std::function<std::uint32_t()> polls_;
    std::function<void()> finish_;
    std::uint32_t pollsAtReady_ = 0;
    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
};
