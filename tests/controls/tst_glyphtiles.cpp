// SPDX-License-Identifier: MIT
// Glyph runs copied from the pixels the same glyphs left before: every run,
// the first of its kind and every later one, leaves the pixels the raster
// engine's own drawing of it leaves, at whole and part pixels, in images of
// both kinds, in pens of every kind, under a clip across the line or from
// the run's first pixel (learnt aside, where the device's line is cut), on a
// background of two colours and under a scale, where the engine draws; and
// so through scenes that follow one another.
#include "AsciiGlyphs.h"
#include "GlyphTiles.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

const QStringList kTexts{QStringLiteral("-1.2346"), QStringLiteral("0.0399786"), QStringLiteral("5.2754E-5"),
                         QStringLiteral("12346"),   QStringLiteral("#####"),     QStringLiteral("-0,0007"),
                         QStringLiteral("99.95"),   QStringLiteral("1.8E308"),   QStringLiteral("0")};

enum class Background { Plain, TwoColours };

struct Scene {
    QImage::Format format;
    qreal x; // the run's origin across
    QColor pen;
    QColor base;
    Background background;
    QRect clip; // none where empty
    qreal scale;
};

// Paints `text` on a fresh image as the scan cells do: the line from `top`
// with the baseline at the ascent, by the engine or by `tiles`.
QImage painted(const Scene &scene, AsciiGlyphs &glyphs, const QString &text, GlyphTiles *tiles)
{
    QImage image(160, 40, scene.format);
    image.fill(scene.base);
    QPainter painter(&image);
    if (scene.background == Background::TwoColours)
        painter.fillRect(QRect(40, 0, 120, 40), scene.base.darker(120));
    painter.scale(scene.scale, scene.scale);
    if (!scene.clip.isEmpty())
        painter.setClipRect(scene.clip);
    painter.setPen(QPen(scene.pen, 0));
    const int top = 10;
    const QPointF origin(scene.x, top + glyphs.ascent());
    const QGlyphRun &run = glyphs.run(text);
    if (tiles)
        tiles->draw(&painter, origin, run, glyphs.widthOf(text), top,
                    static_cast<int>(std::ceil(glyphs.ascent() + glyphs.descent())));
    else
        painter.drawGlyphRun(origin, run);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Scene)

class GlyphTilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameAsTheEngine_data()
    {
        QTest::addColumn<Scene>("scene");
        const QImage::Format argb = QImage::Format_ARGB32_Premultiplied;
        const QColor black(Qt::black), white(Qt::white), red(200, 0, 0), dark(20, 20, 40);
        QTest::newRow("whole pixels") << Scene{argb, 8, black, white, Background::Plain, {}, 1};
        QTest::newRow("opaque image") << Scene{QImage::Format_RGB32, 8, black, white, Background::Plain, {}, 1};
        QTest::newRow("a quarter pixel in") << Scene{argb, 8.25, black, white, Background::Plain, {}, 1};
        QTest::newRow("half a pixel in") << Scene{argb, 8.5, black, white, Background::Plain, {}, 1};
        QTest::newRow("light on dark") << Scene{argb, 8, white, dark, Background::Plain, {}, 1};
        QTest::newRow("coloured pen") << Scene{argb, 8, red, white, Background::Plain, {}, 1};
        QTest::newRow("translucent pen")
            << Scene{argb, 8, QColor(0, 0, 0, 128), white, Background::Plain, {}, 1};
        QTest::newRow("clip across the line")
            << Scene{argb, 8, black, white, Background::Plain, QRect(0, 0, 30, 40), 1};
        QTest::newRow("clip from the run's first pixel")
            << Scene{argb, 8, black, white, Background::Plain, QRect(8, 0, 152, 40), 1};
        QTest::newRow("clip from the run's first pixel, opaque image")
            << Scene{QImage::Format_RGB32, 8, black, white, Background::Plain, QRect(8, 0, 152, 40), 1};
        QTest::newRow("clip across the glyphs")
            << Scene{argb, 8, black, white, Background::Plain, QRect(0, 0, 160, 17), 1};
        QTest::newRow("two colours under the line")
            << Scene{argb, 8, black, white, Background::TwoColours, {}, 1};
        QTest::newRow("scaled") << Scene{argb, 8, black, white, Background::Plain, {}, 1.5};
    }

    // Each text drawn three times over: learnt, then copied.
    void sameAsTheEngine()
    {
        QFETCH(Scene, scene);
        AsciiGlyphs glyphs;
        QVERIFY(glyphs.prepare(QApplication::font(), 1.0));
        GlyphTiles tiles;
        for (int round = 0; round < 3; ++round)
            for (const QString &text : kTexts) {
                const QImage engine = painted(scene, glyphs, text, nullptr);
                const QImage copied = painted(scene, glyphs, text, &tiles);
                QVERIFY2(copied == engine, qPrintable(QStringLiteral("\"%1\" in round %2").arg(text).arg(round)));
            }
    }

    // What is learnt in one scene is copied in the next only where it holds:
    // not in another colour nor onto another background, and within a clip.
    void scenesOneAfterAnother()
    {
        AsciiGlyphs glyphs;
        QVERIFY(glyphs.prepare(QApplication::font(), 1.0));
        GlyphTiles tiles;
        const QImage::Format argb = QImage::Format_ARGB32_Premultiplied;
        const QList<Scene> scenes{Scene{argb, 8, Qt::black, Qt::white, Background::Plain, {}, 1},
                                  Scene{argb, 8, Qt::blue, Qt::white, Background::Plain, {}, 1},
                                  Scene{argb, 8, Qt::blue, Qt::yellow, Background::Plain, {}, 1},
                                  Scene{argb, 8, Qt::black, Qt::white, Background::Plain, QRect(0, 0, 30, 40), 1},
                                  Scene{argb, 8, Qt::black, Qt::white, Background::Plain, QRect(0, 0, 160, 17), 1},
                                  Scene{argb, 8, Qt::black, Qt::white, Background::Plain, {}, 1}};
        for (qsizetype i = 0; i < scenes.size(); ++i)
            for (int round = 0; round < 2; ++round)
                for (const QString &text : kTexts)
                    QVERIFY2(painted(scenes[i], glyphs, text, &tiles) == painted(scenes[i], glyphs, text, nullptr),
                             qPrintable(QStringLiteral("\"%1\" in scene %2").arg(text).arg(i)));
    }
};

QTEST_MAIN(GlyphTilesTest)
#include "tst_glyphtiles.moc"
