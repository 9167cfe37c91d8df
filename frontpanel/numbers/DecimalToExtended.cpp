// SPDX-License-Identifier: MIT
#include "DecimalToExtended.h"

#include "ExtendedPrecision.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// A natural number in base 2^32, least significant limb first, with no
// leading zero limb.
using Natural = std::vector<std::uint32_t>;

void multiplyAdd(Natural &a, std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t &limb : a) {
        const std::uint64_t v = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(v);
        carry = v >> 32;
    }
    if (carry)
        a.push_back(static_cast<std::uint32_t>(carry));
}

void multiplyByPowerOfTen(Natural &a, long long n)
{
    static constexpr std::uint32_t powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    for (; n >= 9; n -= 9)
        multiplyAdd(a, 1000000000u, 0);
    if (n > 0)
        multiplyAdd(a, powers[n], 0);
}

long long bitLength(const Natural &a)
{
    if (a.empty())
        return 0;
    return static_cast<long long>(a.size() - 1) * 32 + std::bit_width(a.back());
}

void shiftLeft(Natural &a, long long bits)
{
    const std::size_t limbs = static_cast<std::size_t>(bits / 32);
    const unsigned rest = static_cast<unsigned>(bits % 32);
    if (rest) {
        std::uint32_t carry = 0;
        for (std::uint32_t &limb : a) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry)
            a.push_back(carry);
    }
    a.insert(a.begin(), limbs, 0u);
}

void shiftRightByOne(Natural &a)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = (a[i] >> 1) | (i + 1 < a.size() ? a[i + 1] << 31 : 0u);
    if (!a.empty() && a.back() == 0)
        a.pop_back();
}

bool lessThan(const Natural &a, const Natural &b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i];
    return false;
}

// a -= b, where b <= a.
void subtract(Natural &a, const Natural &b)
{
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t v = std::int64_t{a[i]} - borrow - (i < b.size() ? std::int64_t{b[i]} : 0);
        borrow = v < 0;
        a[i] = static_cast<std::uint32_t>(v + (borrow << 32));
    }
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

// Beyond this many significant digits the rest only tells whether the value
// lies above the digits kept: no rounding boundary of the extended format in
// its normal range has as many.
constexpr std::size_t kDigitsKept = 12000;

} // namespace

std::optional<long double> decimalToExtended(bool negative, std::string_view digits, long long exponent)
{
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent;
    }
    if (digits.empty())
        return negative ? -0.0L : 0.0L;
    bool beyondKept = false;
    if (digits.size() > kDigitsKept) {
        exponent += static_cast<long long>(digits.size() - kDigitsKept);
        digits = digits.substr(0, kDigitsKept);
        beyondKept = true; // the digits cut off end in a non-zero one
    }

    // The value lies in [10^(n - 1 + exponent), 10^(n + exponent)) (the
    // digits cut off moved the exponent, not the magnitude); the extended
    // range is about 3.36E-4932 to 1.19E4932.
    const long long n = static_cast<long long>(digits.size());
    if (n - 1 + exponent >= 4933 || n + exponent <= -4932)
        return std::nullopt;

    Natural numerator;
    for (const char c : digits)
        multiplyAdd(numerator, 10, static_cast<std::uint32_t>(c - '0'));
    if (beyondKept) {
        multiplyAdd(numerator, 10, 1);
        --exponent;
    }
    Natural denominator{1};
    if (exponent >= 0)
        multiplyByPowerOfTen(numerator, exponent);
    else
        multiplyByPowerOfTen(denominator, -exponent);

    // Scale by 2^scale so that the quotient has 65 or 66 bits.
    const long long scale = 65 - (bitLength(numerator) - bitLength(denominator));
    if (scale >= 0)
        shiftLeft(numerator, scale);
    else
        shiftLeft(denominator, -scale);
    Natural top = denominator;
    shiftLeft(top, 65);
    long long topBit = 65;
    if (lessThan(numerator, top)) {
        shiftRightByOne(top);
        topBit = 64;
    }
    // 64 bits of mantissa, then the guard bit; what remains is the sticky part.
    std::uint64_t mantissa = 0;
    bool guard = false;
    for (int i = 0; i <= 64; ++i) {
        const bool bit = !lessThan(numerator, top);
        if (bit)
            subtract(numerator, top);
        if (i < 64)
            mantissa = (mantissa << 1) | bit;
        else
            guard = bit;
        shiftRightByOne(top);
    }
    const bool sticky = !numerator.empty();
    long long lowBit = topBit - 63 - scale; // the power of two of the mantissa's last bit
    if (guard && (sticky || (mantissa & 1))) {
        if (++mantissa == 0) {
            mantissa = std::uint64_t{1} << 63;
            ++lowBit;
        }
    }
    const long long highBit = lowBit + 63;
    if (highBit > std::numeric_limits<long double>::max_exponent - 1 ||
        highBit < std::numeric_limits<long double>::min_exponent - 1)
        return std::nullopt;
    const long double magnitude = std::ldexp(static_cast<long double>(mantissa), static_cast<int>(lowBit));
    return negative ? -magnitude : magnitude;
}
