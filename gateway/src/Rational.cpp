/*
 * Holds exact fractions in a 64-bit numerator and denominator. Each operation is computed in 128
 * bits and passes through Reduced. Reduced moves the sign to the numerator, divides out the gcd,
 * and refuses results outside the 64-bit range.
 */
#include "Rational.h"

#include <limits>

namespace {

// Euclid's algorithm with a non-negative result. Gcd(0, 5) is 5, so 0/5 reduces to 0/1.
__int128 Gcd(__int128 a, __int128 b)
{
    if (a < 0) a = -a;
    while (b != 0) {
        __int128 r = a % b;
        a = b;
        b = r < 0 ? -r : r;
    }
    return a;
}

bool Fits(__int128 value)
{
    // The lowest int64 value is excluded, so negating any stored numerator, as Negated does, stays
    // in range.
    return value >= std::numeric_limits<int64_t>::min() + 1 && value <= std::numeric_limits<int64_t>::max();
}

}  // namespace

std::optional<Rational> Rational::FromDecimal(const std::string& text)
{
    __int128 numerator = 0;
    __int128 denominator = 1;
    bool bPoint = false;
    bool bDigit = false;
    for (char c : text) {
        if (c == '.' && !bPoint) {
            bPoint = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        bDigit = true;
        // "0.25" builds 25 over 100, which Reduced turns into 1/4; "5." gives 5.
        numerator = numerator * 10 + (c - '0');
        if (bPoint)
            denominator *= 10;
        // Checking after each digit stops the values at about 19 digits, well inside 128 bits.
        if (!Fits(numerator) || !Fits(denominator))
            return std::nullopt;
    }
    // "" and "." contain no digit and give no value.
    if (!bDigit)
        return std::nullopt;
    return Reduced(numerator, denominator);
}

std::optional<Rational> Rational::Reduced(__int128 numerator, __int128 denominator)
{
    if (denominator == 0)
        return std::nullopt;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 divisor = Gcd(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    if (!Fits(numerator) || !Fits(denominator))
        return std::nullopt;
    Rational result;
    result.m_nNumerator = static_cast<int64_t>(numerator);
    result.m_nDenominator = static_cast<int64_t>(denominator);
    return result;
}

std::optional<Rational> Rational::Plus(const Rational& other) const
{
    // a/b + c/d is (ad + cb)/bd. Each product of two 64-bit values fits in 128 bits, and so does
    // their sum.
    return Reduced(static_cast<__int128>(m_nNumerator) * other.m_nDenominator +
                       static_cast<__int128>(other.m_nNumerator) * m_nDenominator,
                   static_cast<__int128>(m_nDenominator) * other.m_nDenominator);
}

std::optional<Rational> Rational::Minus(const Rational& other) const
{
    return Plus(other.Negated());
}

std::optional<Rational> Rational::Times(const Rational& other) const
{
    return Reduced(static_cast<__int128>(m_nNumerator) * other.m_nNumerator,
                   static_cast<__int128>(m_nDenominator) * other.m_nDenominator);
}

std::optional<Rational> Rational::DividedBy(const Rational& other) const
{
    // A zero divisor makes the denominator 0, which Reduced refuses. A negative divisor's sign is
    // moved to the numerator.
    return Reduced(static_cast<__int128>(m_nNumerator) * other.m_nDenominator,
                   static_cast<__int128>(m_nDenominator) * other.m_nNumerator);
}

Rational Rational::Negated() const
{
    Rational result = *this;
    result.m_nNumerator = -m_nNumerator;
    return result;
}

bool Rational::operator==(const Rational& other) const
{
    // Field equality is enough because every value is stored reduced with a positive denominator:
    // 2/4 is kept as 1/2.
    return m_nNumerator == other.m_nNumerator && m_nDenominator == other.m_nDenominator;
}
