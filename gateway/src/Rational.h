#pragma once
// Exact arithmetic for graded exercises: a decimal such as 0.1 is the
// fraction 1/10, so 0.1 + 0.2 equals 0.3 exactly. Results that leave the
// 64-bit range, and division by zero, give no value.

#include <cstdint>
#include <optional>
#include <string>

class Rational {
public:
    // Digits with at most one decimal point ("12", "0.25"); no sign.
    static std::optional<Rational> FromDecimal(const std::string& text);

    std::optional<Rational> Plus(const Rational& other) const;
    std::optional<Rational> Minus(const Rational& other) const;
    std::optional<Rational> Times(const Rational& other) const;
    std::optional<Rational> DividedBy(const Rational& other) const;
    Rational Negated() const;

    bool operator==(const Rational& other) const;

private:
    static std::optional<Rational> Reduced(__int128 numerator, __int128 denominator);

    int64_t m_nNumerator = 0;
    int64_t m_nDenominator = 1;  // always positive, coprime with the numerator
};
