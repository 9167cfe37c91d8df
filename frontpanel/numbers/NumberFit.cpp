// SPDX-License-Identifier: MIT
#include "NumberFit.h"

#include "AsciiDigit.h"

namespace {

// A number's text in its parts: "-", integer digits, a separator and
// fraction digits, "E" and the exponent.
struct NumberParts {
    bool negative = false;
    QString digits;              // the integer digits, then the fraction's
    qsizetype integerDigits = 0;
    QChar separator;             // null without a fraction
    QString exponent;            // after the "E"; empty without one
    bool hasExponent = false;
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
    qsizetype mantissaEnd = at;
    if (at < text.size() && text[at] != QLatin1Char('E')) {
        parts.separator = text[at];
        const qsizetype fractionStart = at + 1;
        at = skipDigits(text, fractionStart);
        if (at == fractionStart)
            return false;
        mantissaEnd = at;
    }
    parts.digits = text.sliced(integerStart, mantissaEnd - integerStart).toString();
    if (!parts.separator.isNull())
        parts.digits.remove(parts.integerDigits, 1);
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
        parts.exponent = text.sliced(exponentStart).toString();
    }
    return at == text.size();
}

// True where every digit of `text` is a zero: "-0.00" reads as zero.
bool readsAsZero(QStringView text)
{
    for (const QChar c : text) {
        if (isAsciiDigit(c) && c != QLatin1Char('0'))
            return false;
    }
    return true;
}

// Adds one to a text of decimal digits; true where it grew a digit ("99" to "100").
bool increment(QString &digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
        digits[i] = QLatin1Char('0');
    }
    digits.prepend(QLatin1Char('1'));
    return true;
}

// A decimal exponent one higher: "-5" to "-4", "-1" to "0", "9" to "10".
QString nextExponent(const QString &exponent)
{
    const bool negative = exponent.startsWith(QLatin1Char('-'));
    QString magnitude = negative ? exponent.sliced(1) : exponent;
    if (!negative || readsAsZero(magnitude)) {
        if (negative)
            magnitude = QStringLiteral("0");
        increment(magnitude);
        return magnitude;
    }
    for (qsizetype i = magnitude.size() - 1; i >= 0; --i) {
        if (magnitude[i] != QLatin1Char('0')) {
            magnitude[i] = QChar(magnitude[i].unicode() - 1);
            break;
        }
        magnitude[i] = QLatin1Char('9');
    }
    while (magnitude.size() > 1 && magnitude.startsWith(QLatin1Char('0')))
        magnitude.remove(0, 1);
    return magnitude == QLatin1String("0") ? magnitude : QLatin1Char('-') + magnitude;
}

// The number rounded, half away from zero, to `fraction` digits after the
// separator. A carry past the first digit adds an integer digit, or, with an
// exponent, raises the exponent and keeps the mantissa's integer digits.
QString rounded(const NumberParts &parts, qsizetype fraction)
{
    const qsizetype keep = parts.integerDigits + fraction;
    QString digits = parts.digits.first(keep);
    qsizetype integerDigits = parts.integerDigits;
    QString exponent = parts.exponent;
    if (keep < parts.digits.size() && parts.digits[keep] >= QLatin1Char('5') && increment(digits)) {
        if (parts.hasExponent) {
            digits.chop(1);
            exponent = nextExponent(exponent);
        } else {
            ++integerDigits;
        }
    }
    QString text;
    if (parts.negative)
        text += QLatin1Char('-');
    text += QStringView(digits).first(integerDigits);
    if (fraction > 0) {
        text += parts.separator;
        text += QStringView(digits).sliced(integerDigits);
    }
    if (parts.hasExponent)
        text += QLatin1Char('E') + exponent;
    return text;
}

// A plain number's parts in the exponent form: "-0.000739" as "-7.39E-4".
// Its digits must not all be zeros.
NumberParts withExponent(const NumberParts &plain)
{
    qsizetype first = 0;
    while (plain.digits[first] == QLatin1Char('0'))
        ++first;
    NumberParts parts;
    parts.negative = plain.negative;
    parts.digits = plain.digits.sliced(first);
    while (parts.digits.size() > 1 && parts.digits.endsWith(QLatin1Char('0')))
        parts.digits.chop(1);
    parts.integerDigits = 1;
    parts.separator = plain.separator.isNull() ? QChar(QLatin1Char('.')) : plain.separator;
    parts.hasExponent = true;
    parts.exponent = QString::number(plain.integerDigits - first - 1);
    return parts;
}

// The longest rounding of `parts` to at most `most` fraction digits that
// fits, or an empty text where none does.
QString longestFitting(const NumberParts &parts, qsizetype most, qreal room,
                       const std::function<qreal(QStringView)> &widthOf)
{
    for (qsizetype fraction = most; fraction >= 0; --fraction) {
        QString text = rounded(parts, fraction);
        if (widthOf(text) <= room)
            return text;
    }
    return QString();
}

QString marksFilling(qreal room, const std::function<qreal(QStringView)> &widthOf)
{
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

} // namespace

QString fitNumber(const QString &text, qreal room, const std::function<qreal(QStringView)> &widthOf)
{
    NumberParts parts;
    if (widthOf(text) <= room || !splitNumber(text, parts))
        return text;
    // The whole text does not fit: at most one fraction digit fewer.
    QString fitting = longestFitting(parts, parts.digits.size() - parts.integerDigits - 1, room, widthOf);
    // A nonzero value never shows as zero: the exponent form says it.
    if (!fitting.isEmpty() && !parts.hasExponent && readsAsZero(fitting) && !readsAsZero(parts.digits)) {
        const NumberParts scientific = withExponent(parts);
        fitting = longestFitting(scientific, scientific.digits.size() - 1, room, widthOf);
    }
    return fitting.isEmpty() ? marksFilling(room, widthOf) : fitting;
}
