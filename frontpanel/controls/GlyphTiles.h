// SPDX-License-Identifier: MIT
// Glyph runs put down as copied pixels, as terminal emulators keep a glyph
// atlas. A run's line is cut into one box per glyph, with a narrow box at
// each end. A glyph is first drawn alone, to learn whether its ink reaches
// into the box on its left or on its right, or beyond them. When the raster
// engine draws a run on a line of one colour, the pixels it leaves in each
// box are kept, under the box's glyph and those of its neighbours that
// reach into it; a later run whose boxes are all kept, at the same places
// within a pixel, in the same pen on the same background, is copied from
// them without blending any glyph again. The pixels are the engine's own,
// so a copied run is the run the engine would draw. Where the painter's
// clip cuts the line, what the run leaves is learnt on an image of the line
// aside, and copied within the clip. Where a glyph's ink goes beyond its
// neighbours, or the engine, the transform or the background is another,
// the engine draws.
#pragma once

#include "DevicePixels.h"

#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QVarLengthArray>

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class QGlyphRun;
class QPainter;

class GlyphTiles {
public:
    // Draws `run` at `origin` as painter->drawGlyphRun(origin, run) does.
    // `advance` is the run's whole advance; its ink stays within the line
    // from `top`, `height` high, give or take a pixel (logical coordinates).
    void draw(QPainter *painter, const QPointF &origin, const QGlyphRun &run, qreal advance, int top, int height);

private:
    // Where a run's baseline is within a pixel, in which pen on which background.
    struct Place {
        quint64 fractionY; // the bits of the device position's fraction
        quint64 pen;
        quint32 background;
        friend bool operator==(const Place &, const Place &) = default;
    };
    struct PlaceHash {
        std::size_t operator()(const Place &place) const
        {
            return qHashMulti(0, place.fractionY, place.pen, place.background);
        }
    };
    // Glyphs (boxKey()) where a box starts within a pixel (the bits of the
    // device position's fraction).
    struct At {
        quint64 glyphs;
        quint64 fractionX;
        friend bool operator==(const At &, const At &) = default;
    };
    // Values by At in one array, probed from the key's hash onwards: a
    // lookup reads a slot or two side by side, where a map of nodes would
    // divide by its bucket count and follow pointers across the heap. A
    // QHash in its place made a cell's text (bench_glyphtiles) 40 % dearer.
    template <typename Value> class Table {
    public:
        // The value at `at`, if any; it stays where it is until the next
        // value is added.
        const Value *find(const At &at) const;
        Value *find(const At &at) { return const_cast<Value *>(std::as_const(*this).find(at)); }
        // The value at `at`, added as Value() if there was none.
        Value &operator[](const At &at);

    private:
        struct Slot {
            At at;
            bool used = false;
            Value value;
        };
        // The slot of `at`, or the free one where it would go.
        qsizetype slotOf(const At &at) const;
        // Makes room for one more.
        void reserveOne();

        std::vector<Slot> slots_; // a power of two of them, at most half used
        qsizetype used_ = 0;
        int bits_ = 0; // log2 of slots_.size()
    };
    // Where a glyph's ink was seen to go, besides its own box.
    enum Reach : quint8 { ReachesLeft = 1, ReachesRight = 2, ReachesFar = 4 };
    // A box's pixels where they are not the background: its ink's box.
    struct Tile {
        int width = 0; // the whole box's
        QRect ink;     // within the box; empty where the glyphs left none
        qsizetype first = 0; // the ink's box, row after row, from its atlas's pixels[first]
    };
    // A glyph at one place within a pixel: its reach, and its box where no
    // neighbour reaches into it, the box most runs are made of, kept with it
    // so that one lookup finds both.
    struct Glyph {
        quint8 reach = 0;
        bool aloneKept = false;
        Tile alone;
    };
    // What is known at one place: each glyph, and the boxes kept, by their
    // glyph and the neighbours' that reach into them, with all of their
    // pixels side by side, where a run's tiles are read together.
    struct Atlas {
        Table<Glyph> glyphs;
        Table<Tile> tiles;
        std::vector<quint32> pixels;
    };
    // What else decides the engine's pixels; what is kept holds for one.
    struct Setting {
        QRawFont font;
        int deviceType = 0;
        QImage::Format format = QImage::Format_Invalid;
        int renderHints = 0;
        friend bool operator==(const Setting &, const Setting &) = default;
    };
    // A run laid on the device: its line, and its boxes from left to right,
    // box 0 and the last being the end boxes.
    struct Laid {
        std::optional<DevicePixels> pixels;
        QRect line; // in device pixels, the end boxes included
        quint32 background = 0;
        QVarLengthArray<int, 40> boxLeft; // box j from boxLeft[j] to boxLeft[j + 1]
        Atlas *atlas = nullptr;
        QVarLengthArray<quint32, 40> glyphs; // box j + 1's glyph
        QVarLengthArray<quint64, 40> fractions; // box j's start's
        QVarLengthArray<At, 40> boxes; // box j's key, made where boxes are kept
    };
    using Tiles = QVarLengthArray<const Tile *, 40>;

    bool lay(QPainter *painter, const QPointF &origin, const QGlyphRun &run, qreal advance, int top, int height,
             Laid *laid);
    Atlas *atlasAt(const Place &place);
    bool uniform(const DevicePixels &pixels, const QRect &area, quint32 colour);
    // Box j's key, where known[i] is glyph i's.
    static At boxAt(const Laid &laid, const QVarLengthArray<const Glyph *, 40> &known, qsizetype box);
    void copy(QPainter *painter, const Laid &laid, const Tiles &tiles);
    void keepBoxes(const Laid &laid);
    void drawWatching(QPainter *painter, const QPointF &origin, const QGlyphRun &run, const Laid &laid);
    // Draws the run and keeps its boxes.
    void keepBoxesOf(QPainter *painter, const QPointF &origin, const QGlyphRun &run, const Laid &laid);
    // Where the painter's clip cuts the line, so that the device cannot show
    // all the run would leave on it, `learning` is done on an image of the
    // line aside, of the device's format and the line's background, with
    // every glyph at the same place within a pixel: the engine leaves the
    // same pixels there.
    using Learning = void (GlyphTiles::*)(QPainter *, const QPointF &, const QGlyphRun &, const Laid &);
    void learnAside(QPainter *painter, const QPointF &origin, const QGlyphRun &run, const Laid &laid,
                    Learning learning);

    Setting setting_;
    std::unordered_map<Place, Atlas, PlaceHash> atlases_; // its elements stay where they are
    qsizetype kept_ = 0;
    const Place *lastPlace_ = nullptr;
    Atlas *lastAtlas_ = nullptr;
    QImage line_; // a line composed from tiles, reused
    QImage aside_; // where a line the clip cuts is learnt, reused
    std::vector<quint32> backgroundRow_; // a row of the last background a line was checked for
};
