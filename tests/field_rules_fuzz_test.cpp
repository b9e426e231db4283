// Random texts of every kind, left in every field: each answer must be the
// rule's own result or a conversion / floating-point error, never another
// exception, and an error must leave the state exactly as it was. The
// conversions themselves are checked against an independent reading of their
// grammar (a regular expression and std::from_chars).

#include "model/errors.h"
#include "model/job_instance.h"
#include "app/conversions.h"
#include "app/field_rules.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace sched {
namespace {

// The whole message, a NUL typed into the text included.
std::string Message(const std::string& text, const char* kind) {
  // The kind is the noun each conversion names: "integer value" for StrToInt and "floating point
  // value" for StrToFloat, as the two conversion tests check.
  return "'" + text + "' is not a valid " + kind;
}

// "a" and 7 give "a7". (Built by appending: GCC 12 warns falsely about
// `"a" + std::to_string(k)`.)
std::string Named(const char* prefix, long long number) {
  std::string name(prefix);
  name += std::to_string(number);
  return name;
}

// Printable form of a text for failure messages.
std::string Escaped(const std::string& text) {
  std::string out;
  // Only the first 200 bytes are shown; going through unsigned char makes bytes above 0x7F print
  // as \x80 to \xFF rather than as negative values.
  for (const unsigned char c : text.substr(0, 200)) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
      out += buffer;
    }
  }
  // A note with the full length marks a cut text, so a 90000-byte failure still fits in one
  // message.
  if (text.size() > 200) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

// Turns a seed into a fixed sequence of test texts, so a failing run repeats exactly; Next picks
// one of four kinds with equal chance: raw bytes, a soup of pieces, a number-like text, or a
// number-like text with one byte changed.
class TextSource {
 public:
  explicit TextSource(std::uint32_t seed) : random_(seed) {}

  std::string Next() {
    switch (Below(4)) {
      case 0: return RandomBytes();
      case 1: return Soup();
      case 2: return NumberLike();
      default: return Mutated(NumberLike());
    }
  }

  // A few very long texts, to show that no length makes a rule hang.
  std::string Long() {
    // Lengths run from 10000 to 99999 bytes.
    const std::size_t length = 10000 + Below(90000);
    std::string text;
    switch (Below(3)) {
      case 0:
        while (text.size() < length) text += static_cast<char>('0' + Below(10));
        break;
      case 1:
        text = "0.";
        while (text.size() < length) text += Below(50) ? '0' : static_cast<char>('1' + Below(9));
        text += Named("e", Below(200000));
        break;
      default:
        while (text.size() < length) text += Soup();
    }
    return text;
  }

 private:
  // Precondition: n is above zero, since the modulo divides by it; the slight bias of the modulo
  // does not matter here.
  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(random_() % n); }

  std::string RandomBytes() {
    // Between 0 and 23 bytes, each any value from 0 to 255, NUL included.
    std::string text(Below(24), '\0');
    for (char& c : text) c = static_cast<char>(Below(256));
    return text;
  }

  // Pieces a user, a paste or a different locale might produce.
  std::string Soup() {
    // Digits, the largest 32-bit integer and one above it, signs, both separators, exponent
    // letters, hex prefixes, blanks, several non-ASCII byte sequences, infinity and NaN spellings,
    // a NUL, a quote, a format specifier and a newline.
    static const std::vector<std::string> pieces = {
        "0", "1", "2", "5", "7", "9", "00", "99", "2147483647", "2147483648", "+", "-", ".", ",", "e", "E",
        "e-", "e+", "$", "x", "X", "0x", "0X", "a", "F", "g", " ", "\t", "\xC2\xA0", "\xD9\xAB", "\xD9\xA3",
        "\xEF\xBC\x91", "\xC4\x85", "inf", "nan", "INF", "NAN", std::string(1, '\0'), "'", "%s", "\n"};
    std::string text;
    // From 0 to 11 pieces, so the empty text comes up too.
    const std::uint32_t count = Below(12);
    for (std::uint32_t i = 0; i < count; ++i) text += pieces[Below(pieces.size())];
    return text;
  }

  std::string Digits(std::uint32_t maxCount) {
    std::string digits;
    // From 0 to maxCount digits; an empty run lets a real lack its whole part, its fraction or its
    // exponent digits.
    const std::uint32_t count = Below(maxCount + 1);
    for (std::uint32_t i = 0; i < count; ++i) digits += static_cast<char>('0' + Below(10));
    return digits;
  }

  // Mostly well-formed integers and reals, in every spelling the grammars allow.
  std::string NumberLike() {
    // Up to two leading spaces, then a sign in half the cases; both grammars allow leading blanks
    // and a sign.
    std::string text(Below(3), ' ');
    if (Below(2)) text += Below(2) ? "-" : "+";
    switch (Below(3)) {
      case 0: {  // integer
        // A quarter of the integers get one of the five hex prefixes and 1 to 10 hex digits; with
        // up to ten digits many of them overflow 32 bits.
        if (Below(4) == 0) {
          static const char* prefixes[] = {"$", "x", "X", "0x", "0X"};
          text += prefixes[Below(5)];
          const std::uint32_t count = 1 + Below(10);
          for (std::uint32_t i = 0; i < count; ++i) text += "0123456789abcdefABCDEF"[Below(22)];
        } else {
          // Shifting the 32-bit draw right by 0 to 31 bits spreads the magnitudes from up to
          // 4294967295 down to single digits, so texts on both sides of the 32-bit limit are
          // common.
          text += std::to_string(random_() >> Below(32));
        }
        break;
      }
      default: {  // real
        text += Digits(6);
        // The separator appears in two texts of three, '.' or ',' alike, so a text valid with one
        // separator is rejected with the other.
        if (Below(3)) text += Below(2) ? "." : ",";
        text += Digits(6);
        // An exponent in a third of the reals; its digits may be empty, which leaves "e" or "e-"
        // without digits and makes the text invalid.
        if (Below(3) == 0) {
          text += Below(2) ? "e" : "E";
          if (Below(2)) text += Below(2) ? "-" : "+";
          text += Digits(5);
        }
      }
    }
    // Trailing spaces in a quarter of the texts: the real grammar accepts them, the integer
    // grammar does not.
    if (Below(4) == 0) text += std::string(1 + Below(2), ' ');
    return text;
  }

  std::string Mutated(std::string text) {
    // The empty text is returned as it is; Below(0) would divide by zero.
    if (text.empty()) return text;
    const std::size_t at = Below(static_cast<std::uint32_t>(text.size()));
    // One byte at a random place is deleted, inserted or overwritten, the new byte any of 256
    // values.
    switch (Below(3)) {
      case 0: text.erase(at, 1); break;
      case 1: text.insert(at, 1, static_cast<char>(Below(256))); break;
      default: text[at] = static_cast<char>(Below(256));
    }
    return text;
  }

  std::mt19937 random_;
};

// ------------------------------------------------------- the conversions

// The integer grammar read independently: a regular expression decides, the
// standard library gives the value.
std::optional<std::int32_t> ExpectedInt(const std::string& text) {
  // Leading spaces or tabs, an optional sign, then either decimal digits or a hex prefix with hex
  // digits, and nothing after them: no trailing blank.
  static const std::regex grammar(R"(^[ \t]*([+-]?)(?:([0-9]+)|(?:\$|x|X|0x|0X)([0-9a-fA-F]+))$)");
  std::smatch match;
  // A text with a NUL anywhere is rejected.
  if (text.find('\0') != std::string::npos || !std::regex_match(text, match, grammar)) return std::nullopt;
  const bool hex = match[3].matched;
  const std::string digits = hex ? match[3].str() : match[2].str();
  // The magnitude is read into 64 bits so the sign can be applied before the range check:
  // "-2147483648" gives magnitude 2147483648 and then the 32-bit minimum, which is accepted.
  std::int64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, hex ? 16 : 10);
  // Digit runs too long for 64 bits end here as rejected; leading zeros are harmless, "000012"
  // reads as 12.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;  // beyond int64
  const std::int64_t value = match[1].str() == "-" ? -magnitude : magnitude;
  // The bounds apply to the signed value: "2147483648" and "$80000000" are rejected, while
  // "-2147483648" and "-$80000000" are accepted.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// The real grammar with "." or "," as separator, read independently.
enum class RealVerdict { kRejected, kValue, kTooLarge, kTooSmall };
// value is meaningful only when verdict is kValue.
struct ExpectedReal {
  RealVerdict verdict;
  long double value = 0;
};

ExpectedReal ExpectReal(const std::string& text, char separator) {
  // A sign, then digits with an optional '.' and fraction or a '.' with at least one digit, then
  // an optional exponent with digits, blanks allowed at both ends; "5." passes, "." alone does
  // not.
  static const std::regex point(R"(^[ \t]*([+-]?)((?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \t]*$)");
  static const std::regex comma(R"(^[ \t]*([+-]?)((?:[0-9]+(?:,[0-9]*)?|,[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \t]*$)");
  std::smatch match;
  if (text.find('\0') != std::string::npos || !std::regex_match(text, match, separator == '.' ? point : comma)) {
    return {RealVerdict::kRejected};
  }
  // Group 2 leaves the sign out; the separator becomes '.', the only one std::from_chars reads.
  std::string number = match[2].str();
  for (char& c : number) {
    if (c == separator) c = '.';
  }
  long double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (end != number.data() + number.size()) return {RealVerdict::kRejected};
  // std::from_chars reports result_out_of_range both above the largest and below the smallest
  // representable value, so the verdict needs a second reading.
  if (error == std::errc::result_out_of_range) {
    // Beyond the range on one side or the other: the C library, in the C
    // locale whatever the process has, tells which.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return {std::isinf(strtold_l(number.c_str(), nullptr, cLocale)) ? RealVerdict::kTooLarge : RealVerdict::kTooSmall};
  }
  // The sign is applied after the magnitude is read, matching how group 2 was taken without it.
  return {RealVerdict::kValue, match[1].str() == "-" ? -value : value};
}

// An accepted text must have an expected value equal to the result; a rejected one must have none,
// and its message must match Message exactly.
TEST(ConversionFuzz, StrToIntAgreesWithAnIndependentReading) {
  TextSource source(2024);
  int accepted = 0;
  for (int i = 0; i < 40000; ++i) {
    const std::string text = source.Next();
    const std::optional<std::int32_t> expected = ExpectedInt(text);
    try {
      const std::int32_t value = StrToInt(text);
      ASSERT_TRUE(expected.has_value()) << "accepted '" << Escaped(text) << "' as " << value;
      ASSERT_EQ(value, *expected) << Escaped(text);
      ++accepted;
    } catch (const EConvertError& e) {
      // Gtest evaluates the streamed message only when the assertion fails, that is only when
      // expected holds a value, so *expected is never read from an empty optional.
      ASSERT_FALSE(expected.has_value()) << "rejected '" << Escaped(text) << "', expected " << *expected;
      ASSERT_EQ(e.Message(), Message(text, "integer value"));
    }
  }
  // The texts reach both outcomes often, or the comparison shows little.
  EXPECT_GT(accepted, 3000);
  // Each text is tried once, so 40000 is the ceiling; the bounds keep both outcomes frequent.
  EXPECT_LT(accepted, 36000);
}

// Each text is read twice, with '.' and with ',' as separator, so up to 80000 readings are
// counted.
TEST(ConversionFuzz, StrToFloatAgreesWithAnIndependentReading) {
  TextSource source(77);
  int accepted = 0;
  for (int i = 0; i < 40000; ++i) {
    const std::string text = source.Next();
    for (const char separator : {'.', ','}) {
      const ExpectedReal expected = ExpectReal(text, separator);
      try {
        const Extended value = StrToFloat(text, static_cast<char32_t>(separator));
        // A value below the range may be accepted as a tiny result; a value above it must be
        // rejected.
        ASSERT_TRUE(expected.verdict == RealVerdict::kValue || expected.verdict == RealVerdict::kTooSmall)
            << "accepted '" << Escaped(text) << "' with '" << separator << "'";
        if (expected.verdict == RealVerdict::kValue) {
          // The result must equal std::from_chars's long double reading exactly, which means the
          // same rounding.
          ASSERT_EQ(value, expected.value) << Escaped(text);
          ++accepted;
        } else {
          // A text below the range must come out below the smallest normal Extended in magnitude,
          // as zero or a subnormal.
          ASSERT_LT(std::fabs(value), std::numeric_limits<Extended>::min()) << Escaped(text);
        }
      } catch (const EConvertError& e) {
        // Only a text that breaks the grammar or lies above the range may throw, and its message
        // must name the "floating point value" kind.
        ASSERT_TRUE(expected.verdict == RealVerdict::kRejected || expected.verdict == RealVerdict::kTooLarge)
            << "rejected '" << Escaped(text) << "' with '" << separator << "'";
        ASSERT_EQ(e.Message(), Message(text, "floating point value"));
      }
    }
  }
  EXPECT_GT(accepted, 8000);
  EXPECT_LT(accepted, 72000);
}

// ------------------------------------------------------------- the rules

struct State {
  GaSettings settings;
  JobInstance instance;
  // The defaulted comparison covers every member of settings and instance, so any change a rule
  // makes anywhere shows up.
  bool operator==(const State&) const = default;
};

// One field: how to run its rule, and what must hold after it has run.
struct FieldUnderTest {
  std::string name;
  // Runs the field's rule on the text against the state and returns the field texts the rule wrote
  // back.
  std::function<FieldWrites(const std::string&, State&)> rule;
  // Runs only when the rule returned; it receives the state before and after, so it can demand
  // that nothing else changed.
  std::function<void(const std::string&, const State& before, const State& after, const FieldWrites&)> check;
  // Set for the base-time and rate fields only; a FloatError from any other field is a failure.
  bool mayOverflow = false;
};

// Every written text converts back to the setting it names.
void ExpectWritesMatchSettings(const FieldWrites& writes, const GaSettings& s, const std::string& text) {
  // Each written text must convert with StrToInt and equal the setting of its field; MaskEdit1
  // writes pass without a value check, any other field fails the test.
  for (const FieldText& w : writes) {
    const std::int32_t value = StrToInt(w.text);
    if (w.field == FieldId::los) EXPECT_EQ(value, s.populationSize) << Escaped(text);
    else if (w.field == FieldId::lpokolen) EXPECT_EQ(value, s.generationCount) << Escaped(text);
    else if (w.field == FieldId::prodzicielska) EXPECT_EQ(value, s.parentPoolSize) << Escaped(text);
    else if (w.field == FieldId::pmx1) EXPECT_EQ(value, s.pmxFrom) << Escaped(text);
    else if (w.field == FieldId::pmx2) EXPECT_EQ(value, s.pmxTo) << Escaped(text);
    else if (w.field != FieldId::MaskEdit1) ADD_FAILURE() << "unexpected field " << FieldName(w.field);
  }
}

// The crossover window always spans three positions inside the job count; with 6 jobs pmxFrom can
// be 0 to 3.
void ExpectCrossoverRelations(const State& after, const std::string& text) {
  const GaSettings& s = after.settings;
  EXPECT_EQ(s.pmxTo, s.pmxFrom + 2) << Escaped(text);
  EXPECT_GE(s.pmxFrom, 0) << Escaped(text);
  EXPECT_LE(s.pmxTo, after.instance.jobCount - 1) << Escaped(text);
}

std::vector<FieldUnderTest> Fields() {
  std::vector<FieldUnderTest> fields;
  // The change rule accepts any integer: it writes nothing back and stores the text's value.
  fields.push_back({"los (change)", [](const std::string& t, State& s) { return PopulationSizeChangeRule(t, s.settings); },
                    [](const std::string& t, const State&, const State& after, const FieldWrites& w) {
                      EXPECT_TRUE(w.empty());
                      EXPECT_EQ(after.settings.populationSize, StrToInt(t));
                    }});
  // A rule that wrote nothing back kept the text's value; writes carry the corrected values, which
  // must match the settings.
  fields.push_back({"los", [](const std::string& t, State& s) { return PopulationSizeRule(t, s.settings); },
                    [](const std::string& t, const State&, const State& after, const FieldWrites& w) {
                      EXPECT_GE(after.settings.populationSize, 50) << Escaped(t);
                      if (w.empty()) {
                        EXPECT_EQ(after.settings.populationSize, StrToInt(t));
                      }
                      ExpectWritesMatchSettings(w, after.settings, t);
                    }});
  // Same shape as los, with the lower bound 2.
  fields.push_back({"lpokolen", [](const std::string& t, State& s) { return GenerationCountRule(t, s.settings); },
                    [](const std::string& t, const State&, const State& after, const FieldWrites& w) {
                      EXPECT_GE(after.settings.generationCount, 2) << Escaped(t);
                      if (w.empty()) {
                        EXPECT_EQ(after.settings.generationCount, StrToInt(t));
                      }
                      ExpectWritesMatchSettings(w, after.settings, t);
                    }});
  // Without writes the text was kept: at least 10 and no more than a fifth of the population;
  // otherwise the pool is set to that fifth.
  fields.push_back({"prodzicielska",
                    [](const std::string& t, State& s) { return ParentPoolRule(t, s.settings); },
                    [](const std::string& t, const State&, const State& after, const FieldWrites& w) {
                      const GaSettings& s = after.settings;
                      // The population here is never negative: the bound is the integer fifth.
                      if (w.empty()) {
                        EXPECT_EQ(s.parentPoolSize, StrToInt(t));
                        EXPECT_GE(s.parentPoolSize, 10);
                        // 5LL keeps the product in 64 bits, so a pool near the 32-bit limit cannot
                        // overflow and pass.
                        EXPECT_LE(5LL * s.parentPoolSize, s.populationSize);
                      } else {
                        // For example, a population of 123 gives a pool of 24.
                        EXPECT_EQ(s.parentPoolSize, s.populationSize / 5) << Escaped(t);
                      }
                      ExpectWritesMatchSettings(w, s, t);
                    }});
  // When the rule writes exactly one field, pmxFrom must equal the text; in every case the window
  // must keep its three-position shape.
  fields.push_back({"pmx1",
                    [](const std::string& t, State& s) { return CrossoverStartRule(t, s.settings, s.instance.jobCount); },
                    [](const std::string& t, const State&, const State& after, const FieldWrites& w) {
                      ExpectCrossoverRelations(after, t);
                      if (w.size() == 1) {
                        EXPECT_EQ(after.settings.pmxFrom, StrToInt(t));
                      }
                      ExpectWritesMatchSettings(w, after.settings, t);
                    }});
  fields.push_back({"pmx2",
                    [](const std::string& t, State& s) { return CrossoverEndRule(t, s.settings, s.instance.jobCount); },
                    [](const std::string& t, const State&, const State& after, const FieldWrites& w) {
                      ExpectCrossoverRelations(after, t);
                      if (w.size() == 1) {
                        EXPECT_EQ(after.settings.pmxTo, StrToInt(t));
                      }
                      ExpectWritesMatchSettings(w, after.settings, t);
                    }});
  // Any integer is stored as it is, with no range check and nothing written back.
  fields.push_back({"pmutacji", [](const std::string& t, State& s) { return MutationChanceRule(t, s.settings); },
                    [](const std::string& t, const State&, const State& after, const FieldWrites& w) {
                      EXPECT_TRUE(w.empty());
                      EXPECT_EQ(after.settings.mutationPerMille, StrToInt(t));
                    }});
  // The job count ends up between 6 and 20, either the text's value or the old count, and pmxFrom
  // is reset to n/2 - 1: for 9 jobs that is 3, with pmxTo 5.
  fields.push_back({"MaskEdit1",
                    [](const std::string& t, State& s) { return JobCountRule(t, s.instance, s.settings); },
                    [](const std::string& t, const State& before, const State& after, const FieldWrites& w) {
                      const std::int32_t n = after.instance.jobCount;
                      EXPECT_TRUE(n >= 6 && n <= 20) << Escaped(t);
                      EXPECT_TRUE(n == StrToInt(t) || n == before.instance.jobCount) << Escaped(t);
                      EXPECT_EQ(after.settings.pmxFrom, n / 2 - 1);
                      ExpectCrossoverRelations(after, t);
                      ExpectWritesMatchSettings(w, after.settings, t);
                    }});
  // The first, a middle and the last of the 20 job slots; k counts from 1, the arrays from 0.
  for (const int k : {1, 7, 20}) {
    fields.push_back(
        {Named("a", k),
         [k](const std::string& t, State& s) { return BaseTimeFieldRule(k, t, s.instance, U'.'); },
         [k](const std::string& t, const State& before, const State& after, const FieldWrites& w) {
           // Only the edited slot is copied from the result, so a change to any other value breaks
           // the final comparison.
           State expected = before;
           // The rule returned, so the text converts here too.
           const Extended x = StrToFloat(t, U'.');
           // A positive text is stored, never as a negative float; a text of zero or below is
           // replaced by "100" in that job's field, with the state untouched.
           if (w.empty()) {
             EXPECT_GT(x, 0) << Escaped(t);
             expected.instance.baseTime[k - 1] = after.instance.baseTime[k - 1];
             EXPECT_GE(after.instance.baseTime[k - 1], 0.0f) << Escaped(t);
           } else {
             EXPECT_LE(x, 0) << Escaped(t);
             EXPECT_EQ(w, (FieldWrites{{JobFieldId(k - 1), "100"}}));
           }
           EXPECT_TRUE(after == expected) << "other values changed by " << Escaped(t);
         },
         true});
    fields.push_back(
        {Named("b", k),
         [k](const std::string& t, State& s) { return RateFieldRule(k, t, s.instance, U'.'); },
         [k](const std::string& t, const State& before, const State& after, const FieldWrites& w) {
           // Same scheme as the base time: only the edited rate slot may differ.
           State expected = before;
           const Extended x = StrToFloat(t, U'.');
           // Below 100 the rate is stored at no more than 1; from 100 up the rule writes "EE" to
           // the field at kMaxJobs + k - 1 and stores nothing.
           if (w.empty()) {
             EXPECT_LT(x, 100) << Escaped(t);
             expected.instance.shorteningRate[k - 1] = after.instance.shorteningRate[k - 1];
             EXPECT_LE(after.instance.shorteningRate[k - 1], 1.0f) << Escaped(t);
           } else {
             EXPECT_GE(x, 100) << Escaped(t);
             EXPECT_EQ(w, (FieldWrites{{JobFieldId(kMaxJobs + k - 1), "EE"}}));
           }
           EXPECT_TRUE(after == expected) << "other values changed by " << Escaped(t);
         },
         true});
  }
  return fields;
}

// A consistent state as the rules leave it: valid count and crossover pair,
// population at least 50.
State RandomState(std::mt19937& random) {
  // The job count runs from 6 to 20 and the population from 50 to 100049; pmxFrom runs from 0 to
  // jobCount - 3, so pmxTo stays within the last position.
  State state;
  state.instance = DefaultJobInstance();
  state.instance.jobCount = 6 + static_cast<std::int32_t>(random() % 15);
  state.settings.populationSize = 50 + static_cast<std::int32_t>(random() % 100000);
  state.settings.pmxFrom = static_cast<std::int32_t>(random() % (state.instance.jobCount - 2));
  state.settings.pmxTo = state.settings.pmxFrom + 2;
  return state;
}

// The rule works on a copy, so start remains the reference for the "nothing changed" checks after
// an error.
void LeaveFieldWith(const FieldUnderTest& field, const std::string& text, const State& start) {
  State state = start;
  try {
    const FieldWrites writes = field.rule(text, state);
    field.check(text, start, state, writes);
  } catch (const EConvertError&) {
    // A conversion error may come from any field, but it must leave every value as it was.
    EXPECT_TRUE(state == start) << field.name << " changed state on a conversion error: " << Escaped(text);
  } catch (const FloatError& e) {
    EXPECT_TRUE(field.mayOverflow) << field.name << ": " << e.what() << " for " << Escaped(text);
    EXPECT_TRUE(state == start) << field.name << " changed state on " << e.what() << ": " << Escaped(text);
  } catch (const std::exception& e) {
    ADD_FAILURE() << field.name << " threw '" << e.what() << "' for " << Escaped(text);
  }
}

// 20000 texts, each with a fresh random state, through every field.
TEST(FieldRuleFuzz, EveryFieldAnswersAnyTextWithItsRuleOrAnError) {
  const std::vector<FieldUnderTest> fields = Fields();
  TextSource source(31337);
  std::mt19937 random(4);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = source.Next();
    const State start = RandomState(random);
    for (const FieldUnderTest& field : fields) LeaveFieldWith(field, text, start);
    // Stops after the first failing text, so one problem is not reported again for thousands of
    // texts.
    if (HasFailure()) break;
  }
}

// 60 very long texts, each through every field, must all return without hanging.
TEST(FieldRuleFuzz, VeryLongTextsEndPromptly) {
  const std::vector<FieldUnderTest> fields = Fields();
  TextSource source(99);
  std::mt19937 random(8);
  for (int i = 0; i < 60; ++i) {
    const std::string text = source.Long();
    const State start = RandomState(random);
    for (const FieldUnderTest& field : fields) LeaveFieldWith(field, text, start);
  }
  // One absurd paste: a million digits after the separator.
  const std::string huge = "0." + std::string(1000000, '3') + "e2";
  JobInstance instance = DefaultJobInstance();
  // The text reads as 33.3…, below 100, so nothing is written back and the rate stored is that
  // value over 100, the float nearest a third.
  EXPECT_EQ(RateFieldRule(1, huge, instance, U'.'), FieldWrites{});
  EXPECT_EQ(instance.shorteningRate[0], 1.0f / 3.0f);
}

}  // namespace
}  // namespace sched
