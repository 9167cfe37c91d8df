// SPDX-License-Identifier: MIT
// A scan cell's text put down as the cells put it while acquiring: one
// number of a table's noisy volts, fitted to a cell's room, on the cell's
// background, by copies of the pixels its glyphs left before (GlyphTiles)
// against the raster engine blending every glyph. Each iteration is one
// cell; the texts come round again only after 4,096 cells. What the text
// costs is a row's time less BackgroundOnly's.
#include "AsciiGlyphs.h"
#include "GeneralFormat.h"
#include "GlyphTiles.h"
#include "ItemViewLook.h"
#include "NumberFit.h"
#include "RatioReporter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <random>
#include <vector>

namespace {

// Where the text's line starts within a 64 × 24 cell, and the room it has.
constexpr QPoint kLine(3, 5);
constexpr int kRoom = 58;
constexpr int kTexts = 4096;

struct Cells {
    AsciiGlyphs glyphs;
    std::vector<QString> texts;
    int lineHeight = 0;

    Cells()
    {
        glyphs.prepare(QGuiApplication::font(), 1.0);
        lineHeight = ItemViewLook::lineHeight(glyphs.ascent(), glyphs.descent());
        const NumberWidths widths([this](QStringView text) { return glyphs.widthOf(text); });
        std::mt19937_64 random(20480);
        std::uniform_real_distribution<double> volts(-10.0, 10.0);
        for (int i = 0; i < kTexts; ++i)
            texts.push_back(fitNumber(formatGeneral(volts(random), QStringLiteral(".")), kRoom, widths));
    }
};

Cells &cells()
{
    static Cells c;
    return c;
}

template <typename Draw> void paintCells(benchmark::State &state, Draw draw)
{
    Cells &c = cells();
    QImage image(64, 24, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 0));
    const QPointF origin(kLine.x(), kLine.y() + c.glyphs.ascent());
    std::size_t i = 0;
    for (auto _ : state) {
        const QString &text = c.texts[i++ % kTexts];
        painter.fillRect(image.rect(), Qt::white);
        draw(painter, origin, c.glyphs.run(text), c.glyphs.widthOf(text), c.lineHeight);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void TilesCopy(benchmark::State &state)
{
    GlyphTiles tiles;
    paintCells(state, [&tiles](QPainter &painter, const QPointF &origin, const QGlyphRun &run, qreal width,
                               int height) { tiles.draw(&painter, origin, run, width, kLine.y(), height); });
}

void EngineBlends(benchmark::State &state)
{
    paintCells(state, [](QPainter &painter, const QPointF &origin, const QGlyphRun &run, qreal, int) {
        painter.drawGlyphRun(origin, run);
    });
}

// The background alone, which both of the others fill first.
void BackgroundOnly(benchmark::State &state)
{
    paintCells(state, [](QPainter &, const QPointF &, const QGlyphRun &, qreal, int) {});
}

BENCHMARK(TilesCopy);
BENCHMARK(EngineBlends);
BENCHMARK(BackgroundOnly);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return runAndPrintRatio(argc, argv, "TilesCopy", "EngineBlends", "ratio tiles / engine", "below 1");
}
