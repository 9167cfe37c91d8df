// SPDX-License-Identifier: MIT
// How the CPU benchmarks talk to their probe programs: the probe prints
// "ready" once it has settled, 1.8 s after start; at a line on standard
// input it prints how many polls it has made since "ready" and then ends as
// `finish` says. Standard input is read on a thread of its own, as Windows
// has no notifier for it.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <thread>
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
        std::thread([this] {
            char line[16];
            if (!std::fgets(line, sizeof line, stdin))
                return;
            QMetaObject::invokeMethod(this, [this] {
                std::printf("%u\n", polls_() - pollsAtReady_);
                std::fflush(stdout);
                finish_();
            }, Qt::QueuedConnection);
        }).detach();
    }

private:
    std::function<std::uint32_t()> polls_;
    std::function<void()> finish_;
    std::uint32_t pollsAtReady_ = 0;
};
