// SPDX-License-Identifier: MIT
// The main window Form1 and the globals of its module.
#pragma once

#include "FormattedValues.h"
#include "FrameClock.h"
#include "LongTime.h"
#include "ui_Unit1.h"

#include <QWidget>

#include <cstdint>

// Configuration block that START fills and every read passes back; it stays
// at one address for the life of the process.
extern std::uint8_t ADCConfig[21];
// Polls since the last START.
extern std::uint32_t PollCount;

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    void FormCreate(QObject *Sender);
    // Leaves the close event as it came: accepted, so the window closes.
    void FormClose(QObject *Sender, QCloseEvent *Action);
    void BitBtn1Click(QObject *Sender);
    void BitBtn2Click(QObject *Sender);
    void DigClick(QObject *Sender);
    void DACChange(QObject *Sender);

    // What runs ADCIdle once per frame: active while ADCIdle is installed.
    FrameClock &pollClock() { return pollClock_; }
    const FrameClock &pollClock() const { return pollClock_; }

protected:
    // Watches the window's first expose.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Tests and benchmarks call the two below through this.
    friend struct TForm1Access;

    quint32 ReportStatus(quint32 Status, const QString &Text, bool ReportSuccess);
    void ADCIdle();

    void connectHandlers();
    void centreOnScreen();

    FrameClock pollClock_;
    // The values the scan table's cells were last written from.
    FormattedValues shownValues_;
    LongTimeText timeText_;
    bool placed_ = false;
};
