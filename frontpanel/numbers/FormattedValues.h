// SPDX-License-Identifier: MIT
// The general-format texts of a set of values that is read again and again,
// most of them unchanged: a value is formatted only when it differs from the
// one last seen in its place.
#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class FormattedValues {
public:
    // formatGeneral(value, decimalSeparator) when `value` differs, bit for
    // bit, from the one last passed for `place`, or the separator from the
    // one last used; nothing when the text would be the one already made.
    // The text is written where the last one was, so that formatting
    // allocates nothing, and holds until the next call.
    std::optional<QStringView> changed(std::size_t place, double value, const QString &decimalSeparator);

private:
    std::vector<std::optional<std::uint64_t>> seen_; // each place's value, as its bits
    QString separator_;
    QString text_;
};
