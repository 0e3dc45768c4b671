// Numbers as text. Scripts, settings files and the save file all read and
// write their numbers here, so every one of them takes the same forms on
// every platform and in every locale. The floating-point text conversions of
// the C++ standard library are missing from some phone and web libraries,
// so none of them is used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// A finite real in plain decimal: an optional sign, digits with an optional
// point, an optional exponent ("24", "-0.5", "+3", ".25", "1e-7",
// "12.000000"). Anything else is refused: spaces, a decimal comma,
// hexadecimal, "nan", "inf", trailing characters, and a value too large for
// a double or too small to be anything but zero.
std::optional<double> parseReal(std::string_view text);

// A whole number of decimal digits only (no sign, no spaces) that is at most
// `max`.
std::optional<std::int64_t> parseWhole(std::string_view text, std::int64_t max);

// The shortest text that parseReal reads back as exactly `value`, with a
// point whatever the locale; plain or with an exponent, whichever is shorter
// ("23", "0.1", "-0", "1e+21", "5e-324"). `value` must be finite.
std::string formatReal(double value);

}  // namespace rt
