// Numbers as text: the one reader of scripts, settings and the save file,
// and the shortest exact writer of reals.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <string>

#include "runtime/numbers.h"

namespace {

// Reals the way a comma-locale would write them: "1.234,5".
struct CommaPunctuation : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Puts a locale in place for one test, C++ and C library alike, and the
// classic one back afterwards.
class LocaleGuard {
 public:
  ~LocaleGuard() {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
  }
  void commaInStreams() {
    std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation));
  }
  // A decimal-comma locale of the C library, if the system has one.
  bool commaInTheCLibrary() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                             "nl_NL.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
      if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') return true;
    }
    std::setlocale(LC_NUMERIC, "C");
    return false;
  }
};

bool sameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

struct Written {
  double value;
  const char* text;
};

// The shortest text that reads back exactly; plain unless an exponent is
// shorter; the digits that read back closest when there are several.
const Written kWritten[] = {
    {23, "23"},
    {12, "12"},
    {35, "35"},
    {0, "0"},
    {-0.0, "-0"},
    {0.1, "0.1"},
    {-2.5, "-2.5"},
    {1.0 / 3, "0.3333333333333333"},
    {123456.78901234567, "123456.78901234567"},
    {120000, "120000"},
    {1e15, "1e+15"},
    {1e21, "1e+21"},
    {-1e21, "-1e+21"},
    {1e300, "1e+300"},
    {0.001, "0.001"},
    {0.0001, "1e-04"},
    {1e-7, "1e-07"},
    {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
    {std::numeric_limits<double>::denorm_min(), "5e-324"},
    {2.225073858507201e-308, "2.225073858507201e-308"},  // the largest subnormal
    // A whole number past 2^53 keeps its exact digits rather than zeros.
    {36028797018963968.0, "36028797018963968"},
    // At a power of two the nearest 16 digits miss below; the next ones up
    // read back.
    {std::ldexp(1.0, -791), "7.678447687145631e-239"},
};

TEST(Numbers, RealsAreWrittenShortAndReadBackExactly) {
  for (const Written& w : kWritten) {
    SCOPED_TRACE(w.text);
    EXPECT_EQ(rt::formatReal(w.value), w.text);
    const std::optional<double> back = rt::parseReal(w.text);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(sameDouble(*back, w.value)) << *back;
  }
}

TEST(Numbers, TheLocaleChangesNeitherTheTextNorItsReading) {
  LocaleGuard locale;
  locale.commaInStreams();
  for (const Written& w : kWritten) {
    SCOPED_TRACE(w.text);
    EXPECT_EQ(rt::formatReal(w.value), w.text);
    EXPECT_TRUE(sameDouble(rt::parseReal(w.text).value_or(NAN), w.value));
  }
  if (!locale.commaInTheCLibrary()) GTEST_SKIP() << "no decimal-comma locale on this system";
  for (const Written& w : kWritten) {
    SCOPED_TRACE(w.text);
    EXPECT_EQ(rt::formatReal(w.value), w.text);
    EXPECT_TRUE(sameDouble(rt::parseReal(w.text).value_or(NAN), w.value));
  }
  EXPECT_FALSE(rt::parseReal("0,5").has_value()) << "a comma is never a point";
}

TEST(Numbers, ReadingTakesPlainDecimalsOnly) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"24", 24},
      {"+3", 3},
      {"-0.5", -0.5},
      {".25", 0.25},
      {"5.", 5},
      {"12.000000", 12},  // another writer's six decimals
      {"1E3", 1000},
      {"2.5e-3", 0.0025},
      {"4.9e-324", std::numeric_limits<double>::denorm_min()},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {" 24", std::nullopt},
      {"24 ", std::nullopt},
      {"24 levels", std::nullopt},
      {"2,5", std::nullopt},
      {"0x10", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"-infinity", std::nullopt},
      {"1e999", std::nullopt},   // too large for a double
      {"1e-999", std::nullopt},  // too small to be anything but zero
      {"--1", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> got = rt::parseReal(c.text);
    ASSERT_EQ(got.has_value(), c.value.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.value);
    }
  }
  EXPECT_TRUE(sameDouble(*rt::parseReal("-0"), -0.0));
  EXPECT_TRUE(sameDouble(*rt::parseReal("0e-999"), 0.0));
}

TEST(Numbers, WholeNumbersAreDigitsUpToTheirBound) {
  struct Case {
    const char* text;
    std::int64_t max;
    std::optional<std::int64_t> value;
  };
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  const Case cases[] = {
      {"0", 10, 0},
      {"007", 10, 7},
      {"10", 10, 10},
      {"11", 10, std::nullopt},
      {"5", 0, std::nullopt},
      {"9223372036854775807", kLargest, kLargest},
      {"9223372036854775808", kLargest, std::nullopt},
      {"99999999999999999999999", kLargest, std::nullopt},
      {"", 10, std::nullopt},
      {"-1", 10, std::nullopt},
      {"+1", 10, std::nullopt},
      {"1.0", 10, std::nullopt},
      {" 1", 10, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rt::parseWhole(c.text, c.max), c.value);
  }
}

}  // namespace
