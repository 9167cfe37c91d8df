// SPDX-License-Identifier: MIT
#include "NumberFit.h"

#include "AsciiDigit.h"

#include <QVarLengthArray>

#include <algorithm>
#include <utility>

namespace {

// A number's text and its pieces, on the stack: the general format writes
// at most 24 characters (a longer text takes the heap). Cells are fitted at
// every frame, so nothing here allocates but the text returned.
using Chars = QVarLengthArray<QChar, 32>;

QStringView viewOf(const Chars &chars)
{
    return QStringView(chars.constData(), chars.size());
}

// A number's text in its parts: "-", integer digits, a separator and
// fraction digits, "E" and the exponent.
struct NumberParts {
    bool negative = false;
    Chars digits;                // the integer digits, then the fraction's
    qsizetype integerDigits = 0;
    QChar separator;             // null without a fraction
    bool hasExponent = false;
    Chars exponent;              // after the "E", with its "-"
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
    parts.negative = at == 1;
    const qsizetype integerStart = at;
    at = skipDigits(text, at);
    if (at == integerStart)
        return false;
    parts.integerDigits = at - integerStart;
    parts.digits.append(text.data() + integerStart, parts.integerDigits);
    if (at < text.size() && text[at] != QLatin1Char('E')) {
        parts.separator = text[at];
        const qsizetype fractionStart = at + 1;
        at = skipDigits(text, fractionStart);
        if (at == fractionStart)
            return false;
        parts.digits.append(text.data() + fractionStart, at - fractionStart);
    }
    if (at < text.size()) {
        ++at;
        const qsizetype exponentStart = at;
        if (at < text.size() && text[at] == QLatin1Char('-'))
            ++at;
        const qsizetype digits = at;
        at = skipDigits(text, at);
        if (at == digits)
            return false;
        parts.hasExponent = true;
        parts.exponent.append(text.data() + exponentStart, at - exponentStart);
    }
    return at == text.size();
}

// True where every digit of `text` is a zero: "-0.00" reads as zero.
bool readsAsZero(QStringView text)
{
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return isAsciiDigit(c) && c != QLatin1Char('0'); });
}

// Adds one to decimal digits; true where they grew a digit ("99" to "100").
bool increment(Chars &digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
        digits[i] = QLatin1Char('0');
    }
    digits.insert(digits.begin(), QLatin1Char('1'));
    return true;
}

// Appends a decimal exponent one higher: "-5" as "-4", "-1" as "0", "9" as "10".
void appendNextExponent(const Chars &exponent, Chars &out)
{
    const bool negative = !exponent.isEmpty() && exponent.front() == QLatin1Char('-');
    Chars magnitude;
    magnitude.append(exponent.constData() + (negative ? 1 : 0), exponent.size() - (negative ? 1 : 0));
    if (!negative || readsAsZero(viewOf(magnitude))) {
        if (negative) {
            magnitude.clear();
            magnitude.append(QLatin1Char('0'));
        }
        increment(magnitude);
        out.append(magnitude.constData(), magnitude.size());
        return;
    }
    for (qsizetype i = magnitude.size() - 1; i >= 0; --i) {
        if (magnitude[i] != QLatin1Char('0')) {
            magnitude[i] = QChar(magnitude[i].unicode() - 1);
            break;
        }
        magnitude[i] = QLatin1Char('9');
    }
    qsizetype first = 0;
    while (first < magnitude.size() - 1 && magnitude[first] == QLatin1Char('0'))
        ++first;
    if (magnitude.size() - first > 1 || magnitude[first] != QLatin1Char('0'))
        out.append(QLatin1Char('-'));
    out.append(magnitude.constData() + first, magnitude.size() - first);
}

// Writes into `out` the number rounded, half away from zero, to `fraction`
// digits after the separator. A carry past the first digit adds an integer
// digit, or, with an exponent, raises the exponent and keeps the mantissa's
// integer digits.
void roundInto(const NumberParts &parts, qsizetype fraction, Chars &out)
{
    const qsizetype keep = parts.integerDigits + fraction;
    Chars digits;
    digits.append(parts.digits.constData(), keep);
    qsizetype integerDigits = parts.integerDigits;
    bool raised = false;
    if (keep < parts.digits.size() && parts.digits[keep] >= QLatin1Char('5') && increment(digits)) {
        if (parts.hasExponent) {
            digits.removeLast();
            raised = true;
        } else {
            ++integerDigits;
        }
    }
    out.clear();
    if (parts.negative)
        out.append(QLatin1Char('-'));
    out.append(digits.constData(), integerDigits);
    if (fraction > 0) {
        out.append(parts.separator);
        out.append(digits.constData() + integerDigits, digits.size() - integerDigits);
    }
    if (parts.hasExponent) {
        out.append(QLatin1Char('E'));
        if (raised)
            appendNextExponent(parts.exponent, out);
        else
            out.append(parts.exponent.constData(), parts.exponent.size());
    }
}

// A plain number's parts in the exponent form: "-0.000739" as "-7.39E-4".
// Its digits must not all be zeros.
NumberParts withExponent(const NumberParts &plain)
{
    qsizetype first = 0;
    while (plain.digits[first] == QLatin1Char('0'))
        ++first;
    qsizetype end = plain.digits.size();
    while (end > first + 1 && plain.digits[end - 1] == QLatin1Char('0'))
        --end;
    NumberParts parts;
    parts.negative = plain.negative;
    parts.digits.append(plain.digits.constData() + first, end - first);
    parts.integerDigits = 1;
    parts.separator = plain.separator.isNull() ? QChar(QLatin1Char('.')) : plain.separator;
    parts.hasExponent = true;
    const qsizetype exponent = plain.integerDigits - first - 1;
    if (exponent < 0)
        parts.exponent.append(QLatin1Char('-'));
    Chars magnitude;
    for (qsizetype rest = exponent < 0 ? -exponent : exponent; magnitude.isEmpty() || rest > 0; rest /= 10)
        magnitude.insert(magnitude.begin(), QChar(char16_t(u'0' + rest % 10)));
    parts.exponent.append(magnitude.constData(), magnitude.size());
    return parts;
}

// Writes into `out` the longest rounding of `parts`, to at most `most`
// fraction digits, that fits, and its width into `width`; false where none
// does. A rounding is no narrower than its sign, "E" and separator beside as
// many of the narrowest digit as it has digits, so only those that may fit
// are made and measured.
bool longestFitting(const NumberParts &parts, qsizetype most, qreal room, const NumberWidths &widths, Chars &out,
                    qreal &width)
{
    const qreal besideDigits = (parts.negative ? widths.of(QLatin1Char('-')) : 0) +
                               (parts.hasExponent ? widths.of(QLatin1Char('E')) : 0);
    const qreal separator = parts.separator.isNull() ? 0 : widths.of(parts.separator);
    for (qsizetype fraction = most; fraction >= 0; --fraction) {
        const qreal least = besideDigits + qreal(parts.integerDigits + fraction) * widths.narrowestDigit() +
                            (fraction > 0 ? separator : 0);
        if (least > room)
            continue;
        roundInto(parts, fraction, out);
        width = widths.of(viewOf(out));
        if (width <= room)
            return true;
    }
    return false;
}

// A fitted text and its width.
struct FittedText {
    QString text;
    qreal width = 0;
};

FittedText marksFilling(qreal room, const NumberWidths &widths)
{
    // A mark the measurer gives no width (a font without "#") would fit
    // without end: one marks the cell. Otherwise as many as fit, and never
    // more than the room holds, whatever the measurer adds up to.
    const qreal markWidth = widths.of(u"#");
    if (markWidth <= 0)
        return {QStringLiteral("#"), markWidth};
    FittedText marks;
    const qreal most = room / markWidth;
    while (marks.text.size() < most) {
        const qreal width = widths.of(QString(marks.text + QLatin1Char('#')));
        if (width > room)
            break;
        marks.text += QLatin1Char('#');
        marks.width = width;
    }
    return marks;
}

} // namespace

NumberWidths::NumberWidths(std::function<qreal(QStringView)> widthOf) : widthOf_(std::move(widthOf))
{
    narrowestDigit_ = measured(QLatin1Char('0'));
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        narrowestDigit_ = std::min(narrowestDigit_, measured(QChar(digit)));
    minus_ = measured(QLatin1Char('-'));
    exponent_ = measured(QLatin1Char('E'));
    point_ = measured(QLatin1Char('.'));
    comma_ = measured(QLatin1Char(','));
}

qreal NumberWidths::of(QChar c) const
{
    switch (c.unicode()) {
    case u'-':
        return minus_;
    case u'E':
        return exponent_;
    case u'.':
        return point_;
    case u',':
        return comma_;
    default:
        return measured(c);
    }
}

qreal fitMeasured(const QString &text, qreal width, qreal room, const NumberWidths &widths, QString *fitted)
{
    NumberParts parts;
    if (width <= room || !splitNumber(text, parts)) {
        *fitted = text;
        return width;
    }
    Chars fitting;
    qreal fittingWidth = 0;
    // The whole text does not fit: at most one fraction digit fewer.
    bool fits =
        longestFitting(parts, parts.digits.size() - parts.integerDigits - 1, room, widths, fitting, fittingWidth);
    // A nonzero value never shows as zero: the exponent form says it.
    if (fits && !parts.hasExponent && readsAsZero(viewOf(fitting)) && !readsAsZero(viewOf(parts.digits))) {
        const NumberParts scientific = withExponent(parts);
        fits = longestFitting(scientific, scientific.digits.size() - 1, room, widths, fitting, fittingWidth);
    }
    if (!fits) {
        FittedText marks = marksFilling(room, widths);
        *fitted = std::move(marks.text);
        return marks.width;
    }
    fitted->resize(fitting.size());
    std::copy(fitting.cbegin(), fitting.cend(), fitted->data());
    return fittingWidth;
}

QString fitNumber(const QString &text, qreal room, const NumberWidths &widths)
{
    QString fitted;
    fitMeasured(text, widths.of(QStringView(text)), room, widths, &fitted);
    return fitted;
}

QString fitNumber(const QString &text, qreal room, const std::function<qreal(QStringView)> &widthOf)
{
    // A text that fits is measured once, not with the characters besides.
    if (widthOf(text) <= room)
        return text;
    return fitNumber(text, room, NumberWidths(widthOf));
}
