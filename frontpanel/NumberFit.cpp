#include "NumberFit.h"

namespace {

struct NumberParts {
    qsizetype fractionStart = -1; // first fraction digit; -1 without a separator
    qsizetype mantissaEnd = 0;    // where the exponent ("E…") or the text ends
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype skipDigits(QStringView text, qsizetype at)
{
    while (at < text.size() && isDigit(text[at]))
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
    const qreal exponentWidth = widthOf(exponent);
    // The longest mantissa that fits beside the exponent, measured in place;
    // the text is made once it is found.
    const auto fits = [&](qsizetype keep) { return widthOf(whole.first(keep)) + exponentWidth <= room; };
    const auto shortened = [&](qsizetype keep) { return whole.first(keep).toString().append(exponent); };
    if (parts.fractionStart >= 0) {
        // Fewer and fewer fraction digits, down to one; then none, without the separator.
        for (qsizetype keep = parts.mantissaEnd - 1; keep > parts.fractionStart; --keep)
            if (fits(keep))
                return shortened(keep);
        if (fits(parts.fractionStart - 1))
            return shortened(parts.fractionStart - 1);
    }
    QString marks;
    while (widthOf(QString(marks + QLatin1Char('#'))) <= room)
        marks += QLatin1Char('#');
    return marks;
}
