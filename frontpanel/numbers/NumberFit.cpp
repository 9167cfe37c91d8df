// SPDX-License-Identifier: MIT
#include "NumberFit.h"

#include "AsciiDigit.h"

namespace {

struct NumberParts {
    qsizetype fractionStart = -1; // first fraction digit; -1 without a separator
    qsizetype mantissaEnd = 0;    // where the exponent ("E…") or the text ends
};

qsizetype skipDigits(QStringView text, qsizetype at)
{
    while (at < text.size() && isAsciiDigit(text[at]))
        ++at;
    return at;
}

// The parts of a number's text, or false where it is not one.
bool splitNumber(QStringView text, NumberParts &parts)
{
    qsizetype at = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype integerStart = at;
    at = skipDigits(text, at);
    if (at == integerStart)
        return false;
    if (at < text.size() && text[at] != QLatin1Char('E')) {
        parts.fractionStart = at + 1;
        at = skipDigits(text, at + 1);
        if (at == parts.fractionStart)
            return false;
    }
    parts.mantissaEnd = at;
    if (at < text.size()) { // the exponent
        ++at;
        if (at < text.size() && text[at] == QLatin1Char('-'))
            ++at;
        const qsizetype digits = at;
        at = skipDigits(text, at);
        if (at == digits)
            return false;
    }
    return at == text.size();
}

} // namespace

QString fitNumber(const QString &text, qreal room, const std::function<qreal(QStringView)> &widthOf)
{
    NumberParts parts;
    if (widthOf(text) <= room || !splitNumber(text, parts))
        return text;
    const QStringView whole(text);
    const QStringView exponent = whole.sliced(parts.mantissaEnd);
    // Widths add up, so the mantissa is measured once, a character at a
    // time, as far as it fits beside the exponent; the text is made once
    // that length is known.
    const qreal exponentWidth = widthOf(exponent);
    qsizetype fitting = 0;
    qreal mantissaWidth = 0;
    while (fitting < parts.mantissaEnd) {
        mantissaWidth += widthOf(whole.sliced(fitting, 1));
        if (mantissaWidth + exponentWidth > room)
            break;
        ++fitting;
    }
    const auto shortened = [&](qsizetype keep) { return whole.first(keep).toString().append(exponent); };
    if (fitting >= parts.mantissaEnd)
        return text;
    if (parts.fractionStart >= 0) {
        // At least one fraction digit; else none, without the separator.
        if (fitting > parts.fractionStart)
            return shortened(fitting);
        if (fitting >= parts.fractionStart - 1)
            return shortened(parts.fractionStart - 1);
    }
    // A mark the measurer gives no width (a font without "#") would fit
    // without end: one marks the cell. Otherwise as many as fit, and never
    // more than the room holds, whatever the measurer adds up to.
    const qreal markWidth = widthOf(u"#");
    if (markWidth <= 0)
        return QStringLiteral("#");
    QString marks;
    const qreal most = room / markWidth;
    while (marks.size() < most && widthOf(QString(marks + QLatin1Char('#'))) <= room)
        marks += QLatin1Char('#');
    return marks;
}
