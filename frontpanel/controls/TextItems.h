// SPDX-License-Identifier: MIT
// The pieces of a text that assistive technologies ask for by offset: the
// character, word, sentence or line at an offset, and the one before or
// after it. Each query ends, at every offset from 0 to the text's length.
#pragma once

#include <QAccessible>
#include <QString>

namespace TextItems {

// A piece of text from `start` up to `end`, or none (both -1).
struct Span {
    int start = -1;
    int end = -1;
};

// The piece around `offset` (0 to the text's length): the character that
// starts there (none at the end), the word, sentence or line it lies in
// (a line with its line feed), or the whole text.
Span at(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
// The piece that ends where the one at `offset` starts.
Span before(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
// The piece that starts where the one at `offset` ends.
Span after(const QString &text, int offset, QAccessible::TextBoundaryType boundary);

// The text of `span`, with `span`'s ends in `*start` and `*end`.
QString take(const QString &text, Span span, int *start, int *end);

} // namespace TextItems
