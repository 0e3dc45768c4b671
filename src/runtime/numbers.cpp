#include "runtime/numbers.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>

namespace rt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the digits at `i`; how many there were.
std::size_t skipDigits(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  return i - start;
}

// The forms parseReal takes, checked before the C library sees the text: its
// own reader also takes spaces, hexadecimal, "nan" and "inf".
bool isPlainDecimal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = skipDigits(s, i);
  if (i < s.size() && s[i] == '.') digits += skipDigits(s, ++i);
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (skipDigits(s, i) == 0) return false;
  }
  return i == s.size();
}

// A finite value rounded to some significant digits: digits[0].digits[1..]
// times ten to the exponent, without trailing zeros.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

void dropTrailingZeros(Decimal& d) {
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
}

// The C library rounds exactly; through a stream in the classic locale its
// point is a point whatever locale the program runs in.
Decimal rounded(double value, int significant) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::scientific << std::setprecision(significant - 1) << value;
  const std::string s = out.str();  // "-1.2340e+03"
  Decimal d;
  std::size_t i = 0;
  if (s[i] == '-') {
    d.negative = true;
    ++i;
  }
  const std::size_t e = s.find('e');
  for (; i < e; ++i)
    if (s[i] != '.') d.digits += s[i];
  const bool negativeExponent = s[e + 1] == '-';
  const int magnitude = static_cast<int>(*parseWhole(std::string_view(s).substr(e + 2), 9999));
  d.exponent = negativeExponent ? -magnitude : magnitude;
  dropTrailingZeros(d);
  return d;
}

// The next decimal up in magnitude with `significant` digits.
Decimal nextUp(Decimal d, int significant) {
  d.digits.resize(static_cast<std::size_t>(significant), '0');
  std::size_t i = d.digits.size();
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i == 0) {
    d.digits.assign(1, '1');
    ++d.exponent;
  } else {
    ++d.digits[i - 1];
  }
  dropTrailingZeros(d);
  return d;
}

std::string scientificText(const Decimal& d) {
  std::string s = d.negative ? "-" : "";
  s += d.digits[0];
  if (d.digits.size() > 1) {
    s += '.';
    s.append(d.digits, 1);
  }
  s += d.exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(d.exponent);
  if (magnitude < 10) s += '0';
  s += std::to_string(magnitude);
  return s;
}

// `value` is what `d` reads back as: a whole number is written with its
// exact digits rather than the shortest ones padded with zeros, as long.
std::string plainText(const Decimal& d, double value) {
  std::string s = d.negative ? "-" : "";
  const auto whole = static_cast<std::size_t>(std::max(d.exponent + 1, 0));
  if (d.exponent < 0) {
    s += "0.";
    s.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    s += d.digits;
  } else if (d.digits.size() <= whole) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(0) << value;
    return out.str();
  } else {
    s.append(d.digits, 0, whole);
    s += '.';
    s.append(d.digits, whole);
  }
  return s;
}

// Plain unless the exponent form is shorter.
std::string shorterText(const Decimal& d, double value) {
  std::string plain = plainText(d, value);
  std::string scientific = scientificText(d);
  return plain.size() <= scientific.size() ? plain : scientific;
}

bool readsBackAs(const Decimal& d, double value) {
  const std::optional<double> back = parseReal(scientificText(d));
  return back && *back == value && std::signbit(*back) == std::signbit(value);
}

}  // namespace

std::optional<double> parseReal(std::string_view text) {
  if (!isPlainDecimal(text)) return std::nullopt;
  // The C library reads the point of its own locale, which a library or the
  // platform may have set to a comma; it gets the text with that point.
  const std::string_view point = std::localeconv()->decimal_point;
  std::string local;
  local.reserve(text.size() + point.size());
  for (char c : text) {
    if (c == '.')
      local += point;
    else
      local += c;
  }
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(local.c_str(), &end);
  if (end != local.c_str() + local.size() || !std::isfinite(value)) return std::nullopt;
  // A subnormal result may also report a range error; only one that
  // vanished to zero has lost the number.
  if (errno == ERANGE && value == 0) return std::nullopt;
  return value;
}

std::optional<std::int64_t> parseWhole(std::string_view text, std::int64_t max) {
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (!isDigit(c)) return std::nullopt;
    const int digit = c - '0';
    if (digit > max || value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::string formatReal(double value) {
  constexpr int kEnough = 17;  // significant digits that always read back
  for (int significant = 1; significant < kEnough; ++significant) {
    const Decimal nearest = rounded(value, significant);
    if (readsBackAs(nearest, value)) return shorterText(nearest, value);
    // At a power of two the next double up is twice as far away as the one
    // below, so the nearest decimal may miss below while the one above it
    // still reads back.
    const Decimal above = nextUp(nearest, significant);
    if (readsBackAs(above, value)) return shorterText(above, value);
  }
  return shorterText(rounded(value, kEnough), value);
}

}  // namespace rt
