// SPDX-License-Identifier: MIT
#include "TextItems.h"

#include <QTextBoundaryFinder>

namespace TextItems {
namespace {

constexpr auto kItemEdge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;

bool atItemEdge(const QTextBoundaryFinder &finder)
{
    return finder.isAtBoundary() && (finder.boundaryReasons() & kItemEdge);
}

// The span between the item edges around `offset`: a word and the blanks
// after it are two spans, as a caret moving by words sees them.
Span itemAround(const QString &text, int offset, QTextBoundaryFinder::BoundaryType type)
{
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(offset);
    int start = offset;
    while (start > 0 && !atItemEdge(finder))
        start = finder.toPreviousBoundary();
    start = qMax(start, 0);
    finder.setPosition(start);
    int end = start;
    while (end < text.size()) {
        end = finder.toNextBoundary();
        if (end < 0) {
            end = text.size();
            break;
        }
        if (atItemEdge(finder))
            break;
    }
    return {start, end};
}

Span characterAt(const QString &text, int offset)
{
    if (offset >= text.size())
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(offset);
    const int start = finder.isAtBoundary() ? offset : qMax(finder.toPreviousBoundary(), 0);
    finder.setPosition(start);
    const int end = finder.toNextBoundary();
    return {start, end < 0 ? int(text.size()) : end};
}

Span lineAt(const QString &text, int offset)
{
    const int start = offset > 0 ? int(text.lastIndexOf(QChar::LineFeed, offset - 1)) + 1 : 0;
    const int feed = int(text.indexOf(QChar::LineFeed, offset));
    return {start, feed < 0 ? int(text.size()) : feed + 1};
}

} // namespace

Span at(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    if (text.isEmpty() || offset < 0 || offset > text.size())
        return {};
    switch (boundary) {
    case QAccessible::CharBoundary:
        return characterAt(text, offset);
    case QAccessible::WordBoundary:
        return itemAround(text, offset, QTextBoundaryFinder::Word);
    case QAccessible::SentenceBoundary:
        return itemAround(text, offset, QTextBoundaryFinder::Sentence);
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return lineAt(text, offset);
    case QAccessible::NoBoundary:
        return {0, int(text.size())};
    }
    return {};
}

Span before(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    if (text.isEmpty() || offset < 0 || offset > text.size())
        return {};
    const Span here = at(text, offset, boundary);
    const int start = here.start < 0 ? offset : here.start;
    return start > 0 ? at(text, start - 1, boundary) : Span{};
}

Span after(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    const Span here = at(text, offset, boundary);
    return here.end >= 0 && here.end < text.size() ? at(text, here.end, boundary) : Span{};
}

QString take(const QString &text, Span span, int *start, int *end)
{
    *start = span.start;
    *end = span.end;
    return span.start < 0 ? QString() : text.mid(span.start, span.end - span.start);
}

} // namespace TextItems
