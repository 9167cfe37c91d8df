// SPDX-License-Identifier: MIT
// Where a style paints a group box's frame lines, found in the pixels it
// paints: no style metric says it, and each style draws its frame its own
// way (an etched pair of lines, a rounded image with a faint tint inside,
// a style sheet's border and margin).
#pragma once

#include <QMargins>
#include <QStyleOptionGroupBox>

class QGroupBox;

// How far in from each edge of `box` the inside of its frame line lies,
// for the box's own style option `option`; 0 on an edge where the style
// paints no line. Without a style sheet a style's lines lie at distances
// that follow from its font and whether the box has a caption, not from
// its size or the caption's words: they are measured once for each, on a
// box of a fixed size with a caption of one letter, and kept for the
// process. Under a style sheet, whose rules may depend on anything, they
// are measured on the box itself each time.
QMargins groupBoxFrameInsets(const QGroupBox *box, QStyleOptionGroupBox option);
