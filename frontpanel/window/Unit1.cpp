// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "DacCounts.h"
#include "DefinedPlaces.h"
#include "LongTime.h"
#include "ErrorReport.h"
#include "InvalidCastError.h"
#include "RightAnchors.h"
#include "TextToFloat.h"
#include "USBDAQ.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <vector>

std::uint8_t ADCConfig[21] = {};
std::uint32_t PollCount = 0;

namespace {

// What START hands the device library. The configuration block holds a byte
// for each channel of a scan, then five bytes of settings for the whole
// acquisition; the library alone knows what they mean, the program passes
// them on as they are.
constexpr std::size_t kChannelsPerScan = 16;
constexpr std::uint8_t kChannelByte = 0x01;
constexpr std::uint8_t kAcquisitionBytes[] = {0x00, 0x05, 0xF0, 0x00, 0x00};
static_assert(kChannelsPerScan + sizeof kAcquisitionBytes == sizeof ADCConfig);
constexpr double kScanRate = 20480.0; // scans per second
// ADC_FullStartRing's ring size in samples (0xA0000) and scans per packet.
constexpr std::uint32_t kRingSamples = 655360;
constexpr std::uint32_t kPacketScans = 6;
// The digital port's direction byte and its outputs' first states: all on.
constexpr std::uint8_t kPortDirection = 0x01;
constexpr std::uint16_t kAllOutputsOn = 0xFFFF;
// ADC_ReadData's time-out argument.
constexpr double kReadTimeout = 3.0;

void appendLogLine(QPlainTextEdit *log, const QString &line)
{
    // The program's own lines are not undoable: an undo history of every
    // appended line would grow without end during a long run.
    log->setUndoRedoEnabled(false);
    log->appendPlainText(line);
    log->setUndoRedoEnabled(true);
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent), pollClock_(this)
{
    setupUi(this);
    UpDown1->setAssociate(Edit1);
    UpDown2->setAssociate(Edit2);
    UpDown3->setAssociate(ScanRateEdit);
    UpDown4->setAssociate(Edit4);

    // The definition places the right-anchored controls for its contents'
    // width, which is also their least width.
    auto *anchors = new RightAnchors(ScrollBox1Contents, ScrollBox1Contents->minimumWidth());
    anchors->stretchWithRightEdge(ADCDataSG);
    for (QWidget *control : {static_cast<QWidget *>(PageControl1), static_cast<QWidget *>(BitBtn1),
                             static_cast<QWidget *>(BitBtn2), static_cast<QWidget *>(Memo1)})
        anchors->moveWithRightEdge(control);

    // The page's labels keep their right edges by the fields they name,
    // from now on: the page may be the one not shown.
    (new DefinedPlaces(TabSheet4))->place();

    centreOnScreen();

    // The window's controls hold their defined values before any handler is
    // connected, so building the window makes no device call.
    runHandler([this] { FormCreate(this); });
    connectHandlers();
}

void TForm1::connectHandlers()
{
    connect(BitBtn1, &QPushButton::clicked, this, [this] { runHandler([this] { BitBtn1Click(BitBtn1); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { runHandler([this] { BitBtn2Click(BitBtn2); }); });
    // A box's change writes its bit however it came: a click, Space, or an
    // assistive technology's toggle action (which toggles the box without
    // a click).
    for (QCheckBox *box : {CheckBox1, CheckBox2, C3, C4, L1, L2, L3, L4})
        connect(box, &QCheckBox::toggled, this, [this, box] { runHandler([this, box] { DigClick(box); }); });
    for (QLineEdit *edit : {Edit1, Edit2})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { runHandler([this, edit] { DACChange(edit); }); });
    // A poll changes the window and the repaint follows; the next poll waits
    // for the screen's next frame. So polls come once per frame shown, the
    // pace of an idle loop whose repaints wait for the display, and none
    // while the window is hidden or minimised. Idle time does not come while
    // an error's message box is open (its own loop runs timers): a failing
    // poll must not open box over box.
    connect(&pollClock_, &FrameClock::tick, this, [this] {
        if (!ErrorReport::showing())
            runHandler([this] { ADCIdle(); });
    });
}

void TForm1::FormCreate(QObject *)
{
    ADCDataSG->setCell(0, 0, QStringLiteral("CH"));
    ADCDataSG->setCell(1, 0, QStringLiteral("V"));
    for (int r = 0; r <= 15; ++r)
        ADCDataSG->setCell(0, r + 1, QString::number(r));
}

// The stored position is not used: the window opens in the centre of the
// screen, frame included once the platform tells the frame's size.
void TForm1::centreOnScreen()
{
    if (const QScreen *screen = this->screen()) {
        QRect frame(QPoint(), frameGeometry().size());
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // The buttons' glyphs are the style's own check mark and "no" icons.
        // Looking them up in the icon theme is the slowest step of start-up,
        // and at the opening size both buttons are out of view: they come
        // right after the window's first paint, which this expose asks for.
        QTimer::singleShot(0, this, [this] {
            BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
            BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
        });
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        centreOnScreen();
        windowHandle()->installEventFilter(this);
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    runHandler([&] { FormClose(this, event); });
    // The window is going away with the acquisition already ended: a poll
    // between here and the end of the event loop would only read from a
    // stopped device (and could wait out the read's time-out on a real one).
    pollClock_.stop();
}

void TForm1::FormClose(QObject *, QCloseEvent *)
{
    ReportStatus(ADC_BulkContinuousEnd(DeviceSelector, nullptr), QStringLiteral("ADC_BulkContinuousEnd"), true);
}

void TForm1::BitBtn1Click(QObject *)
{
    pollClock_.start();
    ReportStatus(ADC_BulkContinuousEnd(DeviceSelector, nullptr), QStringLiteral("ADC_BulkContinuousEnd"), true);
    GetDevices();
    std::uint8_t direction = kPortDirection;
    std::uint16_t outputs = kAllOutputsOn;
    ReportStatus(DIO_Configure(DeviceSelector, 0, &direction, &outputs), QStringLiteral("DIO_Configure: "), true);
    PollCount = 0;
    std::fill_n(ADCConfig, kChannelsPerScan, kChannelByte);
    std::copy(std::begin(kAcquisitionBytes), std::end(kAcquisitionBytes), ADCConfig + kChannelsPerScan);
    std::uint32_t length = sizeof ADCConfig;
    double rate = kScanRate;
    ReportStatus(ADC_FullStartRing(DeviceSelector, ADCConfig, &length, nullptr, &rate, kRingSamples, kPacketScans),
                 QStringLiteral("ADCStart Status:"), true);
}

void TForm1::BitBtn2Click(QObject *)
{
    pollClock_.stop();
    ReportStatus(ADC_BulkContinuousEnd(DeviceSelector, nullptr), QStringLiteral("ADC_BulkContinuousEnd"), true);
}

void TForm1::DigClick(QObject *Sender)
{
    const auto *box = qobject_cast<QCheckBox *>(Sender);
    if (!box)
        throw InvalidCastError();
    const std::int32_t bit = box->property("Tag").toInt();
    const bool checked = box->isChecked();
    const QString text = QStringLiteral("DIO") + QString::number(bit) + QStringLiteral(" = ") +
                         QString::number(checked ? 1 : 0) + QLatin1Char(':');
    ReportStatus(DIO_Write1(DeviceSelector, static_cast<std::uint32_t>(bit), checked ? 0xFFFFFFFFu : 0u), text, true);
}

void TForm1::DACChange(QObject *Sender)
{
    const auto *edit = qobject_cast<QLineEdit *>(Sender);
    if (!edit)
        throw InvalidCastError();
    const auto channel = static_cast<std::uint32_t>(edit->property("Tag").toInt());
    const long double value = textToFloat(edit->text(), QLocale::system().decimalPoint());
    const std::uint32_t counts = dacCounts(value);
    if (ReportStatus(DACDirect(DeviceSelector, channel, counts), QStringLiteral("DACDirect: "), true) == USBDAQ_SUCCESS)
        appendLogLine(Memo1, QStringLiteral("DAC ") + QString::number(channel) + QStringLiteral(" = ") +
                                 QString::number(counts));
}

quint32 TForm1::ReportStatus(quint32 Status, const QString &Text, bool ReportSuccess)
{
    if (Status == USBDAQ_SUCCESS) {
        if (ReportSuccess)
            appendLogLine(Memo1, Text + QStringLiteral(" success"));
    } else if (Status == ERROR_TIMEOUT) {
        appendLogLine(Memo1, Text + QStringLiteral(" Timeout"));
    }
    return Status;
}

void TForm1::ADCIdle()
{
    const int requested = std::max(0, ADCDataSG->colCount() - 1);
    std::uint32_t scanCount = static_cast<std::uint32_t>(requested);
    std::vector<double> scans(static_cast<std::size_t>(requested) * kChannelsPerScan);
    ReportStatus(ADC_ReadData(DeviceSelector, ADCConfig, &scanCount, scans.data(), kReadTimeout),
                 QStringLiteral("ADC_ReadData"), false);
    ++PollCount;
    // A library that reports more scans than asked is shown only what fits.
    const int delivered = std::clamp(static_cast<std::int32_t>(scanCount), 0, requested);
    const QLocale locale = QLocale::system();
    const QString separator = locale.decimalPoint();
    // A value that stays the same is not formatted again, and a cell whose
    // text stays the same is not written, so it is not repainted; the
    // changed cells are repainted together.
    const TStringGrid::Batch changedCells(ADCDataSG);
    for (int i = 1; i <= delivered; ++i)
        for (std::size_t j = 0; j < kChannelsPerScan; ++j) {
            const std::size_t place = static_cast<std::size_t>(i - 1) * kChannelsPerScan + j;
            if (const std::optional<QStringView> text = shownValues_.changed(place, scans[place], separator))
                ADCDataSG->setCell(i, static_cast<int>(j) + 1, *text);
        }
    const QString caption = timeText_(QDateTime::currentMSecsSinceEpoch(), locale) + QLatin1Char(' ') +
                            QString::number(PollCount) + QStringLiteral("polls");
    ADCLabel->setText(caption);
}
