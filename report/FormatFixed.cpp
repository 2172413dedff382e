#include "FormatFixed.h"

#include "DecimalSeparator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quorvel {
namespace {

constexpr int MaxDigits = 18;

// 0.d1 d2 ... x 10^k, at most 18 digits, no trailing zeros; empty for zero.
struct DecimalForm {
    char digits[MaxDigits + 8];
    int length = 0;
    int k = 0;
    bool negative = false;
};

// The 18 most significant digits of the exact stored value, rounded to
// nearest with ties to even (to_chars is exact for a given precision).
DecimalForm EighteenDigits(double value) {
    DecimalForm form;
    form.negative = std::signbit(value);
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, MaxDigits - 1).ptr;
    // buffer: d.ddddddddddddddddde[+-]xx
    form.digits[0] = buffer[0];
    std::copy(buffer + 2, buffer + 2 + (MaxDigits - 1), form.digits + 1);
    form.length = MaxDigits;
    const char* exponentText = buffer + 2 + (MaxDigits - 1) + 1; // after 'e'
    if (*exponentText == '+')
        ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    form.k = exponent + 1;
    while (form.length > 0 && form.digits[form.length - 1] == '0')
        --form.length;
    return form;
}

// Cuts the digit string after digit n, rounding half away from zero on the
// next digit alone.
void CutAndRound(DecimalForm& form, int n) {
    if (n < form.length && form.digits[n] >= '5') {
        int last = n - 1;
        while (last >= 0 && form.digits[last] == '9')
            --last;
        if (last < 0) {
            form.digits[0] = '1';
            form.length = 1;
            ++form.k;
        } else {
            ++form.digits[last];
            form.length = last + 1;
        }
    } else {
        form.length = std::min(form.length, n);
    }
    while (form.length > 0 && form.digits[form.length - 1] == '0')
        --form.length;
    if (form.length == 0)
        form.negative = false;
}

char DigitAt(const DecimalForm& form, int index) {
    return index < form.length ? form.digits[index] : '0';
}

void AppendFixedForm(std::string& out, const DecimalForm& form, int digits, char separator) {
    if (form.negative)
        out += '-';
    if (form.k <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < form.k; ++i)
            out += DigitAt(form, i);
    }
    if (digits == 0)
        return;
    out += separator;
    int written = 0;
    if (form.k < 0) {
        const int zeros = std::min(-form.k, digits);
        out.append(static_cast<std::size_t>(zeros), '0');
        written = zeros;
    }
    for (int index = std::max(form.k, 0); written < digits; ++index, ++written)
        out += DigitAt(form, index);
}

void AppendScientificForm(std::string& out, const DecimalForm& form, int digits, char separator) {
    if (form.negative)
        out += '-';
    out += form.digits[0];
    if (form.length > 1) {
        out += separator;
        out.append(form.digits + 1, static_cast<std::size_t>(form.length - 1));
    }
    out += 'E';
    int exponent = form.k - 1;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    }
    char text[12];
    const auto end = std::to_chars(text, text + sizeof text, exponent).ptr;
    const auto width = static_cast<int>(end - text);
    if (digits <= 4 && width < digits)
        out.append(static_cast<std::size_t>(digits - width), '0');
    out.append(text, end);
}

} // namespace

void AppendFixed(std::string& out, double value, int precision, int digits, char separator) {
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    precision = std::clamp(precision, 2, MaxDigits);
    digits = std::clamp(digits, 0, MaxDigits);

    DecimalForm form;
    if (value != 0)
        form = EighteenDigits(value);
    const int reach = form.k + digits; // digits up to the requested decimal place
    if (reach < 0)
        form = DecimalForm{};
    else if (form.length > 0)
        CutAndRound(form, std::min(reach, precision));

    if (form.k > precision)
        AppendScientificForm(out, form, digits, separator);
    else
        AppendFixedForm(out, form, digits, separator);
}

std::string FormatFixed(double value, int precision, int digits) {
    std::string text;
    AppendFixed(text, value, precision, digits, DecimalSeparator());
    return text;
}

} // namespace quorvel
