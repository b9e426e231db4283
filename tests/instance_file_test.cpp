// Instance files: the round trip, the two forms, and the files refused.

#include "app/instance_file.h"
#include "app/instance_codec.h"
#include "app/located_json.h"

#include "app/field_rules.h"
#include "app/float_text.h"
#include "app/instance_loading.h"
#include "app/instance_table.h"
#include "app/text_table.h"
#include "key_table_wording.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <limits>
#include <random>
#include <stdexcept>

namespace sched {
namespace {

// Tests for instance files. These files are written by InstanceFileText and read by
// ParseInstanceText or ReadInstanceFile. The checks cover bit-exact round trips of random files,
// the shortest float texts and ReadFloatText's rules, the JSON form, plain and spreadsheet tables,
// and the "Instancja" view's CSV. Refusals must name the file, the line and the fault; disk-level
// checks cover missing files, devices, pipes, FIFOs and oversized files. One codec writes
// instances for both studies and files, and LoadInstanceRule turns a file into window field texts.
// Bits gives a float's bit pattern so comparisons tell -0.0 from 0.0 and catch any rounding.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Floats from every corner: random bit patterns (any finite float, subnormals
// and negative values included) and the extremes.
float RandomFloat(std::mt19937& random) {
  // The extremes are both signed zeros, the largest finite floats, the smallest normal, the
  // smallest subnormal and the largest subnormal (nextafter of the smallest normal toward 0). They
  // also include 0.1 and 16777217, which has no exact float.
  static const float extremes[] = {0.0f,
                                   -0.0f,
                                   std::numeric_limits<float>::max(),
                                   -std::numeric_limits<float>::max(),
                                   std::numeric_limits<float>::min(),
                                   std::numeric_limits<float>::denorm_min(),
                                   -std::numeric_limits<float>::denorm_min(),
                                   std::nextafter(std::numeric_limits<float>::min(), 0.0f),
                                   0.1f,
                                   16777217.0f,
                                   -0.2f,
                                   1e-45f};
  // About one call in four picks an extreme. The rest reinterpret 32 random bits as a float.
  if (random() % 4 == 0) return extremes[random() % std::size(extremes)];
  for (;;) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // NaN and infinite patterns are drawn again. Finite results are the only ones returned.
    if (std::isfinite(value)) return value;
  }
}

std::string RandomName(std::mt19937& random) {
  // The pieces carry quotes, a backslash, a tab, braces, a slash and multibyte UTF-8, to exercise
  // escaping. Zero to three pieces are joined, so the name can be empty.
  static const std::string pieces[] = {"jobs", " ", "\"quoted\"", "back\\slash", "zażółć", "\t", "/", "{x}", "ü"};
  std::string name;
  for (int k = static_cast<int>(random() % 4); k > 0; --k) name += pieces[random() % std::size(pieces)];
  return name;
}

// Only what a file keeps is compared. That means jobs up to jobsListed, release times only for
// kinds that have them, and bounds only for bounded kinds.
void ExpectSameFile(const InstanceFile& x, const InstanceFile& y) {
  EXPECT_EQ(x.name, y.name);
  EXPECT_EQ(x.instance.jobCount, y.instance.jobCount);
  // ASSERT, because the loop below is bounded by x's jobsListed and needs both sides to list as
  // many jobs.
  ASSERT_EQ(x.jobsListed, y.jobsListed);
  EXPECT_EQ(x.instance.kind, y.instance.kind);
  for (int i = 0; i < x.jobsListed; ++i) {
    EXPECT_EQ(Bits(x.instance.baseTime[i]), Bits(y.instance.baseTime[i])) << "a of job " << i;
    EXPECT_EQ(Bits(x.instance.shorteningRate[i]), Bits(y.instance.shorteningRate[i])) << "b of job " << i;
    if (HasReleaseTimes(x.instance.kind)) {
      EXPECT_EQ(Bits(x.instance.releaseTime[i]), Bits(y.instance.releaseTime[i])) << "r of job " << i;
    }
  }
  if (HasBoundedShortening(x.instance.kind)) {
    EXPECT_EQ(Bits(x.instance.shorteningStart), Bits(y.instance.shorteningStart));
    EXPECT_EQ(Bits(x.instance.shorteningEnd), Bits(y.instance.shorteningEnd));
  }
  ASSERT_EQ(x.settings.has_value(), y.settings.has_value());
  if (x.settings) {
    EXPECT_EQ(x.settings->populationSize, y.settings->populationSize);
    EXPECT_EQ(x.settings->generationCount, y.settings->generationCount);
    EXPECT_EQ(x.settings->parentPoolSize, y.settings->parentPoolSize);
    EXPECT_EQ(x.settings->pmxFrom, y.settings->pmxFrom);
    EXPECT_EQ(x.settings->pmxTo, y.settings->pmxTo);
    EXPECT_EQ(x.settings->mutationPerMille, y.settings->mutationPerMille);
  }
  ASSERT_EQ(x.ranges.has_value(), y.ranges.has_value());
  if (x.ranges) {
    EXPECT_EQ(x.ranges->baseTimeRange, y.ranges->baseTimeRange);
    EXPECT_EQ(Bits(x.ranges->rateRange), Bits(y.ranges->rateRange));
  }
}

TEST(InstanceFile, RandomInstancesReadBackBitForBit) {
  // A fixed seed makes a failing round repeat on every run.
  std::mt19937 random(20240611);
  for (int round = 0; round < 3000; ++round) {
    InstanceFile file;
    file.name = RandomName(random);
    // jobCount lies in kMinJobs..kMaxInstanceJobs. jobsListed ranges from jobCount up to that same
    // bound, so files may list more jobs than they count.
    file.instance.jobCount = kMinJobs + static_cast<int>(random() % (kMaxInstanceJobs - kMinJobs + 1));
    file.jobsListed =
        file.instance.jobCount + static_cast<int>(random() % (kMaxInstanceJobs - file.instance.jobCount + 1));
    // random() % 4 picks one of the kind values 0 to 3.
    file.instance.kind = static_cast<InstanceKind>(random() % 4);
    for (int i = 0; i < file.jobsListed; ++i) {
      file.instance.baseTime[i] = RandomFloat(random);
      file.instance.shorteningRate[i] = RandomFloat(random);
      if (HasReleaseTimes(file.instance.kind)) file.instance.releaseTime[i] = RandomFloat(random);
    }
    if (HasBoundedShortening(file.instance.kind)) {
      // 0 <= d <= D, D at times infinite (and then not written).
      float d = std::fabs(RandomFloat(random)), dEnd = std::fabs(RandomFloat(random));
      if (d > dEnd) std::swap(d, dEnd);
      file.instance.shorteningStart = d;
      file.instance.shorteningEnd = random() % 3 == 0 ? std::numeric_limits<float>::infinity() : dEnd;
    }
    if (random() % 2) {
      // from lies in 0..jobCount - 3, with pmxTo = from + 2. This matches the rule "from 0 to n -
      // 3".
      const std::int32_t from = static_cast<std::int32_t>(random() % (file.instance.jobCount - 2));
      // Any values each of the window's fields keeps (ga_settings_rules.h).
      const auto between = [&random](std::int32_t low, std::int32_t high) {
        // Gives a value in low..high inclusive. The difference is taken as unsigned before adding
        // 1.
        return low + static_cast<std::int32_t>(random() % (static_cast<std::uint32_t>(high - low) + 1));
      };
      // Population is at least 50 and generations at least 2. The parent pool lies in
      // 10..429496729, and any int32 serves as the mutation rate.
      file.settings = GaSettings{between(50, INT32_MAX), between(2, INT32_MAX), between(10, 429496729), from, from + 2,
                                 static_cast<std::int32_t>(random())};
    }
    if (random() % 2) {
      float rate;
      // The rate range must be above 0, as the refusal "must be greater than 0" shows, so zero is
      // drawn again.
      do rate = std::fabs(RandomFloat(random));
      while (rate == 0);
      // The base time range lies in 1..INT32_MAX.
      file.ranges = InstanceRanges{1 + static_cast<std::int32_t>(random() % INT32_MAX), rate};
    }
    const std::string text = InstanceFileText(file);
    SCOPED_TRACE(text);
    ExpectSameFile(ParseInstanceText(text, "round.json"), file);
    // The text of what was read is the same text.
    EXPECT_EQ(InstanceFileText(ParseInstanceText(text, "round.json")), text);
    // Stops at the first failing round so one fault does not print 3000 traces.
    if (HasFailure()) break;
  }
}

TEST(InstanceFile, ShortestFloatTexts) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{380.0f, "380"},
               {0.06f, "0.06"},
               {-0.0f, "-0.0"},
               {0.0f, "0"},
               {std::numeric_limits<float>::max(), "3.4028235e+38"},
               {std::numeric_limits<float>::denorm_min(), "1e-45"},
               {16777216.0f, "16777216"},
               {-0.2f, "-0.2"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShortestFloatText(c.value), c.text);
    const FloatRead read = ReadFloatText(c.text);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(Bits(read.value), Bits(c.value)) << c.text;
  }
  // One rounding, straight to the nearest float: 16777217 lies halfway
  // between two floats and goes to the even one; 0.1 to its nearest float.
  EXPECT_EQ(ReadFloatText("16777217").value, 16777216.0f);
  // Near 2^24, floats lie 2 apart. 16777219 falls halfway between 16777218 and 16777220 and goes
  // to 16777220, whose last mantissa bit is even.
  EXPECT_EQ(ReadFloatText("16777219").value, 16777220.0f);
  EXPECT_EQ(ReadFloatText("+0.1").value, 0.1f);
  EXPECT_EQ(ReadFloatText(".5").value, 0.5f);
  // Refused as no number: words for NaN and infinity, hex floats, a bare exponent, empty text, a
  // lone sign or point, a decimal comma, two points and a leading blank.
  for (const char* text : {"nan", "inf", "-inf", "0x1p3", "1e", "", "+", ".", "1,5", "1.5.2", " 1"}) {
    EXPECT_EQ(ReadFloatText(text).error, FloatTextError::kNotANumber) << text;
  }
  // Each value exceeds the largest float. 3.40282357e38 lies past the halfway point above
  // 3.4028235e38, and "0.00000001e47" is 1e39.
  for (const char* text : {"1e39", "-3.5e38", "3.40282357e38", "1e99999999999", "0.00000001e47"}) {
    EXPECT_EQ(ReadFloatText(text).error, FloatTextError::kOutOfRange) << text;
  }
}

// A value too small for a float is read as a job field stores it: the
// nearest subnormal, or zero with its sign; files and fields agree.
TEST(InstanceFile, TinyValuesReadAsTheFieldsStoreThem) {
  struct Case {
    const char* text;
    float value;
    bool field;  // a base time field takes it (a value above 0 in extended precision)
  } cases[] = {
      {"1e-50", 0.0f, true},
      {"-1e-50", -0.0f, false},
      {"7e-46", 0.0f, true},
      {"123456e-60", 0.0f, true},
      {"0.0000000001e-40", 0.0f, true},
      {"-.00001e-45", -0.0f, false},
      {"7.1e-46", std::numeric_limits<float>::denorm_min(), true},
      {"1e-40", 9.99994610e-41f, true},
      {"1e-99999999999", 0.0f, false},  // zero in extended precision too: the field writes "100"
  };
  // The smallest subnormal is about 1.4e-45, so halfway to zero is about 7.006e-46. 7e-46
  // therefore rounds to zero with its sign, while 7.1e-46 rounds up to the smallest subnormal.
  for (const Case& c : cases) {
    const FloatRead read = ReadFloatText(c.text);
    EXPECT_FALSE(read.error) << c.text;
    EXPECT_EQ(Bits(read.value), Bits(c.value)) << c.text;
    if (c.field) {
      // The window's base time field ("a1") stores the same float.
      JobInstance instance = DefaultJobInstance();
      // An empty FieldWrites means the rule kept the field's text as typed and stored the value.
      EXPECT_EQ(BaseTimeFieldRule(1, c.text, instance, U'.'), FieldWrites{}) << c.text;
      EXPECT_EQ(Bits(instance.baseTime[0]), Bits(c.value)) << c.text;
    }
  }
  // In a file: a table's row and a JSON job alike.
  std::string table = "1e-50 -1e-50\n";
  for (int i = 0; i < 5; ++i) table += "100 0.01\n";
  const InstanceFile fromTable = ParseInstanceText(table, "tiny.txt");
  EXPECT_EQ(Bits(fromTable.instance.baseTime[0]), Bits(0.0f));
  EXPECT_EQ(Bits(fromTable.instance.shorteningRate[0]), Bits(-0.0f));
  // The same tiny values as JSON numbers in a six-job instance.
  const InstanceFile fromJson = ParseInstanceText(
      R"({"jobCount": 6, "jobs": [{"a": 1e-50, "b": -1e-50}, {"a": 1, "b": 0}, {"a": 1, "b": 0}, {"a": 1, "b": 0},
          {"a": 1, "b": 0}, {"a": 1, "b": 0}]})",
      "tiny.json");
  EXPECT_EQ(Bits(fromJson.instance.baseTime[0]), Bits(0.0f));
  EXPECT_EQ(Bits(fromJson.instance.shorteningRate[0]), Bits(-0.0f));
}

TEST(InstanceFile, TextOfAFile) {
  InstanceFile file;
  file.name = "six \"jobs\"";
  file.instance.jobCount = 6;
  // jobsListed 7 with jobCount 6 writes a seventh job after the counted six.
  file.jobsListed = 7;
  const float a[] = {380, 320, 430, 650, 350, 442, 12.5f};
  const float b[] = {0.06f, 0.02f, 0.045f, -0.03f, 0, 1e-45f, -0.0f};
  for (int i = 0; i < 7; ++i) file.instance.baseTime[i] = a[i], file.instance.shorteningRate[i] = b[i];
  // Settings are written in a fixed key order, including a negative mutation rate.
  file.settings = GaSettings{100, 5, 20, 2, 4, -1};
  file.ranges = InstanceRanges{500, 0.05f};
  EXPECT_EQ(InstanceFileText(file), R"({
  "name": "six \"jobs\"",
  "jobCount": 6,
  "jobs": [
    {"a": 380, "b": 0.06},
    {"a": 320, "b": 0.02},
    {"a": 430, "b": 0.045},
    {"a": 650, "b": -0.03},
    {"a": 350, "b": 0},
    {"a": 442, "b": 1e-45},
    {"a": 12.5, "b": -0.0}
  ],
  "ga": {
    "populationSize": 100,
    "generationCount": 5,
    "parentPoolSize": 20,
    "pmxFrom": 2,
    "pmxTo": 4,
    "mutationPerMille": -1
  },
  "ranges": {"baseTimeRange": 500, "rateRange": 0.05}
}
)");
}

// The variant kinds write their keys (d and D before the jobs, "r" on every
// job), read back as the same kind, and a table's "r" column gives release
// times.
TEST(InstanceFile, VariantKindsWriteTheirKeys) {
  // Each kind's expected text, including where the shortening bounds go relative to the jobs.
  struct Case {
    InstanceKind kind;
    float shorteningEnd;
    const char* text;
  } cases[] = {
      {InstanceKind::releaseTimes, 0, R"({
  "jobCount": 6,
  "jobs": [
    {"a": 100, "b": 0.5, "r": 0},
    {"a": 80, "b": 0.25, "r": 150},
    {"a": 60, "b": 0.125, "r": 10},
    {"a": 1, "b": 0, "r": 0},
    {"a": 1, "b": 0, "r": 0},
    {"a": 1, "b": 0, "r": 0}
  ]
}
)"},
      {InstanceKind::boundedShortening, 120, R"({
  "jobCount": 6,
  "shorteningStart": 50,
  "shorteningEnd": 120,
  "jobs": [
    {"a": 100, "b": 0.5},
    {"a": 80, "b": 0.25},
    {"a": 60, "b": 0.125},
    {"a": 1, "b": 0},
    {"a": 1, "b": 0},
    {"a": 1, "b": 0}
  ]
}
)"},
      // D infinite: left out.
      {InstanceKind::releaseAndBounded, std::numeric_limits<float>::infinity(), R"({
  "jobCount": 6,
  "shorteningStart": 50,
  "jobs": [
    {"a": 100, "b": 0.5, "r": 0},
    {"a": 80, "b": 0.25, "r": 150},
    {"a": 60, "b": 0.125, "r": 10},
    {"a": 1, "b": 0, "r": 0},
    {"a": 1, "b": 0, "r": 0},
    {"a": 1, "b": 0, "r": 0}
  ]
}
)"},
  };
  for (const Case& c : cases) {
    InstanceFile file;
    file.instance.jobCount = 6;
    file.jobsListed = 6;
    file.instance.kind = c.kind;
    // Release times are set even for the bounded-only kind. The writer must leave them out there.
    const float a[] = {100, 80, 60, 1, 1, 1}, b[] = {0.5f, 0.25f, 0.125f, 0, 0, 0}, r[] = {0, 150, 10, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
      file.instance.baseTime[i] = a[i], file.instance.shorteningRate[i] = b[i], file.instance.releaseTime[i] = r[i];
    }
    // Bounds are set only for kinds that use them. An infinite end bound must be left out of the
    // text.
    if (HasBoundedShortening(c.kind)) file.instance.shorteningStart = 50, file.instance.shorteningEnd = c.shorteningEnd;
    EXPECT_EQ(InstanceFileText(file), c.text);
    ExpectSameFile(ParseInstanceText(c.text, "kind.json"), file);
  }
  // Only "shorteningEnd": d is 0.
  const InstanceFile onlyEnd = ParseInstanceText(
      R"({"jobCount": 6, "shorteningEnd": 7, "jobs": [{"a": 1, "b": 0}, {"a": 1, "b": 0}, {"a": 1, "b": 0},
          {"a": 1, "b": 0}, {"a": 1, "b": 0}, {"a": 1, "b": 0}]})",
      "end.json");
  EXPECT_EQ(onlyEnd.instance.kind, InstanceKind::boundedShortening);
  EXPECT_EQ(Bits(onlyEnd.instance.shorteningStart), Bits(0.0f));
  EXPECT_EQ(Bits(onlyEnd.instance.shorteningEnd), Bits(7.0f));

  // A table with an "r" column, as the "Instancja" view's CSV gives it, and
  // one without: the base kind.
  const InstanceFile released =
      ParseInstanceText("Zadanie;a;b;r\n1;100;0,5;0\n2;80;0,25;150\n3;60;0,125;10\n4;1;0;0\n5;1;0;0\n6;1;0;2,5\n",
                        "released.csv");
  EXPECT_EQ(released.instance.kind, InstanceKind::releaseTimes);
  EXPECT_EQ(Bits(released.instance.releaseTime[1]), Bits(150.0f));
  EXPECT_EQ(Bits(released.instance.releaseTime[5]), Bits(2.5f));
  // The same table without "r" reads as the base kind.
  EXPECT_EQ(ParseInstanceText("Zadanie;a;b\n1;1;0\n2;1;0\n3;1;0\n4;1;0\n5;1;0\n6;1;0\n", "t.csv").instance.kind,
            InstanceKind::base);
}

// The one codec writes an instance for both forms: a study's JSON (the JSON
// library's text, a whole float as a real) and an instance file's lines
// (each float in its shortest text); both read back through it bit for bit.
TEST(InstanceCodec, WritesTheInstanceOfAStudyAndOfAFileAlike) {
  InstanceData data;
  data.name = "two forms";
  data.instance.jobCount = 6;
  data.jobsListed = 6;
  // The values include a whole float at 2^24, a large whole value, the largest float and -0.0.
  const float a[] = {380, 16777216, 1e7f, 12.5f, 3.4028235e38f, -0.0f};
  const float b[] = {0.06f, 0, 1e-45f, -0.03f, 0.1f, 1};
  for (int i = 0; i < 6; ++i) data.instance.baseTime[i] = a[i], data.instance.shorteningRate[i] = b[i];
  // InstanceJson builds the ordered JSON object. dump gives the library's compact text, where
  // whole floats carry ".0".
  const nlohmann::ordered_json json = InstanceJson(data);
  const std::string study = json.dump();
  EXPECT_EQ(study, R"({"name":"two forms","jobCount":6,"jobs":[{"a":380.0,"b":0.06},{"a":16777216.0,"b":0.0},)"
                   R"({"a":10000000.0,"b":1e-45},{"a":12.5,"b":-0.03},{"a":3.4028235e+38,"b":0.1},)"
                   R"({"a":-0.0,"b":1.0}]})");
  // InstanceFileMembers renders the members as the file's indented lines. Each float gets its
  // shortest text, so 1e7 becomes 1e+07.
  const std::string file = "{\n" + InstanceFileMembers(json) + "\n}";
  EXPECT_EQ(file, R"({
  "name": "two forms",
  "jobCount": 6,
  "jobs": [
    {"a": 380, "b": 0.06},
    {"a": 16777216, "b": 0},
    {"a": 1e+07, "b": 1e-45},
    {"a": 12.5, "b": -0.03},
    {"a": 3.4028235e+38, "b": 0.1},
    {"a": -0.0, "b": 1}
  ]
})");
  // Both texts go through the same reader. The failure callback throws, so any refusal fails with
  // its English text.
  for (const std::string& text : {study, file}) {
    SCOPED_TRACE(text);
    const LocatedJson located(text);
    // The refusal callback turns a ContentRefusal into an exception carrying its English text.
    const InstanceObjectFailure fail = [](int, const ContentRefusal& refusal) {
      throw std::runtime_error(EnglishText(refusal));
    };
    const InstanceData read = ReadInstanceJson(JsonValueReader(located, fail), located.Root(),
                                               {.kind = RefusalSubject::Kind::studyInstance});
    EXPECT_EQ(read.name, data.name);
    ASSERT_EQ(read.instance.jobCount, 6);
    EXPECT_EQ(read.jobsListed, 6);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Bits(read.instance.baseTime[i]), Bits(a[i])) << i;
      EXPECT_EQ(Bits(read.instance.shorteningRate[i]), Bits(b[i])) << i;
    }
  }
}

TEST(InstanceFile, PlainTables) {
  struct Case {
    const char* text;
    std::vector<float> a, b;
  } cases[] = {
      {"1 0.1\n2 0.2\n3 0.3\n4 0.4\n5 0.5\n6 0.6\n", {1, 2, 3, 4, 5, 6}, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}},
      // tabs, commas, Windows line ends, no final line end, a header, comments, blank lines
      {"a\tb\r\n10\t0.01\r\n20\t0.02\r\n30\t0.03\r\n\r\n40\t0.04\r\n50\t0.05\r\n60\t-0.06",
       {10, 20, 30, 40, 50, 60},
       {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, -0.06f}},
      {"# from a paper\nbaseTime, rate\n1,0\n2 , 1e-3\n3,   2E-3\n  4 ,5e-1\n5,+6\n6,.5\n",
       {1, 2, 3, 4, 5, 6},
       {0, 1e-3f, 2e-3f, 0.5f, 6, 0.5f}},
      {"\xEF\xBB\xBF" "7;0.1\n7;0.1\n7;0.1\n7;0.1\n7;0.1\n7;0.1\n7;0.1\n", {7, 7, 7, 7, 7, 7, 7},
       {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A table gives no name, settings or ranges, and jobsListed equals the row count.
    const InstanceFile file = ParseInstanceText(c.text, "table.txt");
    ASSERT_EQ(file.instance.jobCount, static_cast<int>(c.a.size()));
    EXPECT_EQ(file.jobsListed, file.instance.jobCount);
    EXPECT_TRUE(file.name.empty());
    EXPECT_FALSE(file.settings);
    EXPECT_FALSE(file.ranges);
    for (std::size_t i = 0; i < c.a.size(); ++i) {
      EXPECT_EQ(file.instance.baseTime[i], c.a[i]);
      EXPECT_EQ(file.instance.shorteningRate[i], c.b[i]);
    }
  }
  // Twenty rows are the most.
  std::string twenty;
  // Rates repeat 0.00..0.09 by i % 10, so i = 10 and i = 20 have rate 0.00.
  for (int i = 1; i <= 20; ++i) twenty += std::to_string(i) + " 0.0" + std::to_string(i % 10) + "\n";
  EXPECT_EQ(ParseInstanceText(twenty, "t").instance.jobCount, 20);
}

// A spreadsheet's tables: ";" with a decimal comma (a Polish spreadsheet),
// quoted cells, and tables whose header names the columns "a" and "b".
TEST(InstanceFile, SpreadsheetTables) {
  struct Case {
    const char* text;
    std::vector<float> a, b;
  } cases[] = {
      {"380;0,06\n320;0,02\n430;0,045\n100;1\n200;-0,5\n300;1,5e-3\n", {380, 320, 430, 100, 200, 300},
       {0.06f, 0.02f, 0.045f, 1, -0.5f, 1.5e-3f}},
      // a header of two words, blanks around the cells, a comment with a ";"
      {"a;b\r\n# pierwsze; zadanie\r\n 380 ; 0,06\r\n2;0.5\r\n3;0,25\r\n4;0\r\n5;0\r\n6;0\r\n",
       {380, 2, 3, 4, 5, 6}, {0.06f, 0.5f, 0.25f, 0, 0, 0}},
      // quoted numbers, as some spreadsheets write every cell
      {"\"1\",\"0.1\"\n\"2\",\"0.2\"\n3,0.3\n4,0.4\n5,0.5\n6,\"0.6\"\n", {1, 2, 3, 4, 5, 6},
       {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}},
      {"\"1\";\"0,1\"\n2;0,2\n3;0,3\n4;0,4\n5;0,5\n6;0,6\n", {1, 2, 3, 4, 5, 6}, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}},
      // named columns among others, in any place; the other cells are not read
      {"Zadanie,Pola,b,a,uwagi\n1,\"a1, b1\",0.06,380,x\n2,\"a2, b2\",0.02,320,\n3,,0.045,430,\"y;z\"\n"
       "4,,0,1,\n5,,0,2,\n6,,0,3,\n",
       {380, 320, 430, 1, 2, 3}, {0.06f, 0.02f, 0.045f, 0, 0, 0}},
      {"Zadanie;Pola;a;b;b/a\n1;a1, b1;380;0,06;1,579E-4\n2;a2, b2;320;0,02;\n3;;430;0,045;\n4;;1;0;\n5;;2;0;\n"
       "6;;3;0;\n",
       {380, 320, 430, 1, 2, 3}, {0.06f, 0.02f, 0.045f, 0, 0, 0}},
      // two named columns the other way round
      {"b a\n0.1 1\n0.2 2\n0.3 3\n0.4 4\n0.5 5\n0.6 6\n", {1, 2, 3, 4, 5, 6}, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case must read its columns and decimal mark without being told them.
    const InstanceFile file = ParseInstanceText(c.text, "arkusz.csv");
    ASSERT_EQ(file.instance.jobCount, static_cast<int>(c.a.size()));
    for (std::size_t i = 0; i < c.a.size(); ++i) {
      EXPECT_EQ(file.instance.baseTime[i], c.a[i]) << i;
      EXPECT_EQ(file.instance.shorteningRate[i], c.b[i]) << i;
    }
  }
}

// The "Instancja" view's table, saved as CSV by the view (exact texts, ","
// and ".") or by a Polish spreadsheet (";" and a decimal comma), opens as
// the same jobs, bit for bit.
TEST(InstanceFile, TheInstanceViewsTableOpensAsTheSameJobs) {
  std::mt19937 random(18);
  for (int round = 0; round < 50; ++round) {
    // Job counts lie in 6..20.
    JobInstance jobs{.jobCount = 6 + static_cast<int>(random() % 15), .baseTime = {}, .shorteningRate = {}};
    for (int i = 0; i < jobs.jobCount; ++i) {
      jobs.baseTime[i] = RandomFloat(random);
      jobs.shorteningRate[i] = RandomFloat(random);
    }
    // Odd rounds pass no order. Even rounds swap the first two rows, and the file must still read
    // back in the jobs' own order.
    const std::vector<int> order = round % 2 ? std::vector<int>{} : std::vector<int>{1, 0, 2, 3, 4, 5};
    // The view's table with a decimal point, written as CSV below.
    const TextTable table = InstanceTable(jobs, order, U'.', KeyTableWording());
    // As a Polish spreadsheet saves it: ";", the decimal comma, text cells as they are.
    const TextTable polish = InstanceTable(jobs, order, U',', KeyTableWording());
    std::string spreadsheet;
    // ExactTable's rows carry the exact value texts. Here they are joined with ";" under the
    // header, as a spreadsheet would save them.
    for (const std::vector<std::string>& line : ExactTable(polish).rows) {
      for (std::size_t c = 0; c < line.size(); ++c) spreadsheet += (c ? ";" : "") + line[c];
      spreadsheet += "\n";
    }
    std::string header;
    for (std::size_t c = 0; c < polish.header.size(); ++c) header += (c ? ";" : "") + polish.header[c];
    // Both the view's CSV and the spreadsheet form must read back bit for bit.
    for (const std::string& text : {CsvText(table), header + "\n" + spreadsheet}) {
      SCOPED_TRACE(text);
      const InstanceFile file = ParseInstanceText(text, "instancja.csv");
      ASSERT_EQ(file.instance.jobCount, jobs.jobCount);
      for (int i = 0; i < jobs.jobCount; ++i) {
        EXPECT_EQ(Bits(file.instance.baseTime[i]), Bits(jobs.baseTime[i])) << i;
        EXPECT_EQ(Bits(file.instance.shorteningRate[i]), Bits(jobs.shorteningRate[i])) << i;
      }
    }
  }
}

TEST(InstanceFile, SpreadsheetTablesRefused) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"1;0,1\n2;0,2;7\n", ":2: a line of the table holds two numbers, a base time and a rate (\"a b\"); this one "
                           "holds 3 fields"},
      {"1;0,1\n2;1.234,5\n", ":2: rate \"1.234,5\" is no number"},
      {"1;0,1\n2;0,1,2\n", ":2: rate \"0,1,2\" is no number"},
      {"\"1\";\"0;1\"\n", ":1: rate \"0;1\" is no number"},
      {"Zadanie,a,b\n1,380,0.06\n2,320\n", ":3: a line of the table holds as many fields as its header (3 fields); "
                                           "this one holds 2"},
      {"Zadanie;a;b\n1;380;x\n", ":2: rate \"x\" is no number"},
      {"Zadanie;a;b\n1;;0,1\n", ":2: base time \"\" is no number"},
      // A header with "a" twice names no columns: not skipped, a line of words.
      {"a,a,b\n1,2,3\n", ":1: a line of the table holds two numbers, a base time and a rate (\"a b\"); this one holds "
                         "3 fields"},
      {"Zadanie;a;b\n", ": the table lists 0 jobs; an instance has 6 to 30"},
  };
  // The message must be exactly the file name followed by the expected text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseInstanceText(c.text, "bad.csv");
      ADD_FAILURE() << "accepted";
    } catch (const InstanceFileError& error) {
      EXPECT_EQ(std::string(error.what()), "bad.csv" + c.message);
    }
  }
}

// Each job is on its own line. The first starts after a line break so jobs begin below the "jobs"
// line.
std::string Jobs(int count) {
  std::string jobs;
  for (int i = 0; i < count; ++i) jobs += std::string(i ? ",\n" : "\n") + "  {\"a\": 100, \"b\": 0.01}";
  return jobs;
}

std::string Json(const std::string& jobCount, const std::string& jobs, const std::string& more = "") {
  return "{\n\"jobCount\": " + jobCount + ",\n\"jobs\": [" + jobs + "\n]" + more + "\n}\n";
}

TEST(InstanceFile, BadFilesNameTheFileTheLineAndWhatIsWrong) {
  const std::string six = Jobs(6);
  const std::string ga = ",\n\"ga\": {\"populationSize\": 100, \"generationCount\": 5, \"parentPoolSize\": 20,\n"
                         "\"pmxFrom\": 2, \"pmxTo\": 4, \"mutationPerMille\": 1}";
  std::string bigTable;
  while (bigTable.size() <= kInstanceFileMaxBytes) bigTable += "# a comment line that makes the file bigger\n";
  bigTable += "1 0\n";
  std::string thirtyOne;
  // Thirty-one rows, refused at the 31st line.
  for (int i = 0; i < 31; ++i) thirtyOne += "1 0\n";

  struct Case {
    std::string text;
    std::string message;  // the whole message after "bad.json"
  } cases[] = {
      {"", ": the file is empty: no jobs"},
      {" \n\t\n", ": the file is empty: no jobs"},
      {"{\n\"jobs\": [" + six + "]\n}", ":1: the field \"jobCount\" is missing from an instance file"},
      {"{\"jobCount\": 6}", ":1: the field \"jobs\" is missing from an instance file"},
      {Json("5", Jobs(5)), ":2: \"jobCount\" 5 lies outside 6..20"},
      {Json("31", Jobs(31)), ":2: \"jobCount\" 31 lies outside 6..30"},
      {Json("10.5", six), ":2: \"jobCount\" must be a whole number, not 10.5"},
      {Json("\"6\"", six), ":2: \"jobCount\" must be a whole number, not a text"},
      {Json("99999999999", six), ":2: \"jobCount\" 99999999999 lies beyond the 32-bit range -2147483648..2147483647"},
      {Json("8", six), ":3: \"jobCount\" is 8 but \"jobs\" lists only 6 jobs"},
      {Json("6", Jobs(31)), ":3: \"jobs\" lists 31 jobs, more than 30"},
      {"{\n\"jobCount\": 6,\n\"jobs\": {\"a\": 1}\n}", ":3: \"jobs\" must be a list [...], not an object {...}"},
      {Json("6", Jobs(3) + ",\n  {\"a\": 100}," + Jobs(2)), ":7: the field \"b\" is missing from job 4"},
      {Json("6", Jobs(3) + ",\n  [100, 0.1]," + Jobs(2)), ":7: job 4 must be an object {...}, not a list [...]"},
      {Json("6", Jobs(5) + ",\n  {\"a\": 1, \"b\": 0.1, \"c\": 2}"),
       ":9: unknown field \"c\" in job 6 (known: \"a\", \"b\", \"r\")"},
      {Json("6", Jobs(1) + ",\n  {\"a\": \"abc\", \"b\": 0.1}," + Jobs(4)),
       ":5: job 2: base time \"a\" must be a number, not a text"},
      {Json("6", Jobs(1) + ",\n  {\"a\": 1, \"b\": true}," + Jobs(4)),
       ":5: job 2: rate \"b\" must be a number, not true or false"},
      {Json("6", Jobs(1) + ",\n  {\"a\": 1e39, \"b\": 0}," + Jobs(4)),
       ":5: job 2: base time \"a\" 1e39 lies beyond the range of a 32-bit float"},
      {Json("6", Jobs(1) + ",\n  {\"a\": 1, \"b\": 1e99999}," + Jobs(4)),
       ":5: the number 1e99999 is too large for any number type"},
      {Json("6", Jobs(1) + ",\n  {\"a\": NaN, \"b\": 0}," + Jobs(4)),
       ":5: not valid JSON: syntax error while parsing value - invalid literal; last read: '\"a\": N'"},
      {Json("6", Jobs(1) + ",\n  {\"a\": Infinity, \"b\": 0}," + Jobs(4)),
       ":5: not valid JSON: syntax error while parsing value - invalid literal; last read: '\"a\": I'"},
      {Json("6", six).substr(0, 60), ":5: not valid JSON: syntax error while parsing value - unexpected end of input; "
                                     "expected '[', '{', or a literal"},
      {Json("6", six).substr(0, 80), ":6: not valid JSON: syntax error while parsing object key - unexpected end of "
                                     "input; expected string literal"},
      {Json("6", six).substr(0, Json("6", six).size() - 3),
       ":10: not valid JSON: syntax error while parsing object - unexpected end of input; expected '}'"},
      {Json("6", six, ",\n\"jobCount\": 7"), ":11: the key \"jobCount\" appears twice in one object"},
      {Json("6", six, ",\n\"jobcount\": 7"),
       ":11: unknown field \"jobcount\" in an instance file (known: \"name\", \"jobCount\", \"jobs\", \"ga\", "
       "\"ranges\", \"shorteningStart\", \"shorteningEnd\")"},
      {Json("6", six, ",\n\"name\": 7"), ":11: \"name\" must be a text, not a number"},
      {Json("6", six, ",\n\"ga\": {\"populationSize\": 100}"),
       ":11: the field \"generationCount\" is missing from \"ga\""},
      {Json("6", six, ",\n\"ga\": {\"populationSize\": 100, \"generationCount\": 5, \"parentPoolSize\": 20,\n"
                      "\"pmxFrom\": 4, \"pmxTo\": 6, \"mutationPerMille\": 1}"),
       ":11: \"ga\": pmxFrom 4 breaks the rule \"from 0 to n - 3 for n = 6 jobs\" (the window would make it 2)"},
      // The settings go through the window's field rules, each field on its own.
      {Json("6", six, ",\n\"ga\": {\"populationSize\": -5, \"generationCount\": 5, \"parentPoolSize\": 20,\n"
                      "\"pmxFrom\": 2, \"pmxTo\": 4, \"mutationPerMille\": 1}"),
       ":11: \"ga\": populationSize -5 breaks the rule \"at least 50\" (the window would make it 5000)"},
      {Json("6", six, ",\n\"ga\": {\"populationSize\": 100, \"generationCount\": 1, \"parentPoolSize\": 20,\n"
                      "\"pmxFrom\": 2, \"pmxTo\": 4, \"mutationPerMille\": 1}"),
       ":11: \"ga\": generationCount 1 breaks the rule \"at least 2\" (the window would make it 20)"},
      {Json("6", six, ",\n\"ga\": {\"populationSize\": 100, \"generationCount\": 5, \"parentPoolSize\": 9,\n"
                      "\"pmxFrom\": 2, \"pmxTo\": 4, \"mutationPerMille\": 1}"),
       ":11: \"ga\": parentPoolSize 9 breaks the rule \"from 10 to 0.2 x populationSize for some population\""},
      {Json("6", six, ",\n\"ga\": {\"populationSize\": 100, \"generationCount\": 5, \"parentPoolSize\": 20,\n"
                      "\"pmxFrom\": 2, \"pmxTo\": 5, \"mutationPerMille\": 1}"),
       ":11: \"ga\": pmxTo 5 must be pmxFrom + 2 = 4"},
      {Json("6", six, ga + ",\n\"ranges\": {\"baseTimeRange\": 0, \"rateRange\": 0.1}"),
       ":13: \"baseTimeRange\" must be greater than 0"},
      {Json("6", six, ga + ",\n\"ranges\": {\"baseTimeRange\": 10, \"rateRange\": -0.0}"),
       ":13: \"rateRange\" must be greater than 0"},
      {"[1, 2]", ":1: an instance file must be an object {...}, not a list [...]"},
      // Keys are quoted as JSON strings, cut after 100 bytes.
      {Json("6", six, ",\n\"a\\nb\\u0001\": 7"), ":11: unknown field \"a\\nb\\u0001\" in an instance file (known: "
                                                "\"name\", \"jobCount\", \"jobs\", \"ga\", \"ranges\", \"shorteningStart\", \"shorteningEnd\")"},
      {Json("6", six, ",\n\"\\n" + std::string(200, 'k') + "\": 7"),
       ":11: unknown field \"\\n" + std::string(99, 'k') + "\"... in an instance file (known: \"name\", \"jobCount\", "
       "\"jobs\", \"ga\", \"ranges\", \"shorteningStart\", \"shorteningEnd\")"},
      {Json("6", six, ",\n\"a\\n\": 7,\n\"a\\n\": 8"), ":12: the key \"a\\n\" appears twice in one object"},
      // Nesting is refused at the first level too deep, however deep the file goes.
      {std::string(30000, '['), ":1: nesting deeper than 64 levels"},
      {"{\"jobs\":\n" + std::string(64, '[') + std::string(64, ']') + "}", ":2: nesting deeper than 64 levels"},
      {std::string("{\"jobCount\": 6,\n\0\0\0\"jobs\": []}", 27), ":2: binary data (byte 0x00), not an instance file"},
      {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", ":2: binary data (byte 0x1A), not an instance file"},
      {bigTable, ": the file has " + std::to_string(bigTable.size()) + " bytes, more than the 1048576 an instance "
                                                                      "file may have"},
      {"1 0.1\n2 0.2\n3\n", ":3: a line of the table holds two numbers, a base time and a rate (\"a b\"); this one "
                            "holds 1 field"},
      {"1 0.1\n2 0.2 7\n", ":2: a line of the table holds two numbers, a base time and a rate (\"a b\"); this one "
                           "holds 3 fields"},
      {"1 0.1\n2,,0.2\n", ":2: a line of the table holds two numbers, a base time and a rate (\"a b\"); this one "
                          "holds 3 fields"},
      {"a b\n1 0.1\nx 0.2\n", ":3: base time \"x\" is no number"},
      {"1 0.1\n2 nan\n", ":2: rate \"nan\" is no number"},
      {"1 0.1\n2 inf\n", ":2: rate \"inf\" is no number"},
      {"1 0.1\n2 0,5\n", ":2: a line of the table holds two numbers, a base time and a rate (\"a b\"); this one "
                         "holds 3 fields"},
      {"1 0.1\n-5e40 0.2\n", ":2: base time -5e40 lies beyond the range of a 32-bit float"},
      {"1 0\n2 0\n3 0\n4 0\n5 0\n", ": the table lists 5 jobs; an instance has 6 to 30"},
      {thirtyOne, ":31: more than 30 jobs"},
      {"a b\n", ": the table lists 0 jobs; an instance has 6 to 30"},
  };
  for (const Case& c : cases) {
    // Traces show at most 300 bytes, since some texts approach the size bound.
    SCOPED_TRACE(c.text.substr(0, 300));
    try {
      ParseInstanceText(c.text, "bad.json");
      ADD_FAILURE() << "accepted";
    } catch (const InstanceFileError& error) {
      EXPECT_EQ(std::string(error.what()), "bad.json" + c.message);
    }
  }
}

// Files near the size bound, of the shapes that once took seconds or
// gigabytes: each is refused for what it holds (bench/ measures the time).
TEST(InstanceFile, BigFilesOfAnyShapeAreRefusedForWhatTheyHold) {
  // Builds text just below kInstanceFileMaxBytes. Items are added while one more item plus the
  // tail still fits, then the last item's trailing separator is dropped.
  const auto repeated = [](const std::string& head, const std::string& item, const std::string& tail) {
    std::string text = head;
    while (text.size() + item.size() + tail.size() < kInstanceFileMaxBytes) text += item;
    // Drops the trailing comma of the last item, so the list ends in a value.
    text.pop_back();  // the last separator
    return text + tail;
  };
  std::string keys = "{";
  // Forty thousand distinct keys. The message names the first, "k0", so the reader stops at it.
  for (int k = 0; k < 40000; ++k) keys += "\"k" + std::to_string(k) + "\": 0,";
  keys.back() = '}';
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {repeated("[", "0,", "]"), ":1: an instance file must be an object {...}, not a list [...]"},
      {repeated("[", "\"\",", "]"), ":1: an instance file must be an object {...}, not a list [...]"},
      {repeated("{\"jobCount\": 6, \"jobs\": [", "0,", "]}"), ":1: \"jobs\" lists 524274 jobs, more than 30"},
      {keys, ":1: unknown field \"k0\" in an instance file (known: \"name\", \"jobCount\", \"jobs\", \"ga\", "
             "\"ranges\", \"shorteningStart\", \"shorteningEnd\")"},
      {std::string(kInstanceFileMaxBytes, '['), ":1: nesting deeper than 64 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 100));
    try {
      ParseInstanceText(c.text, "big.json");
      ADD_FAILURE() << "accepted";
    } catch (const InstanceFileError& error) {
      EXPECT_EQ(std::string(error.what()), "big.json" + c.message);
    }
  }
}

class InstanceFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // A directory named with the process id, created before each test and removed after it.
    directory_ = std::filesystem::temp_directory_path() / ("instance_file_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::filesystem::path directory_;
};

// Returns the text of a FileError thrown by the action, or "no error".
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FileError& error) {
    return error.what();
  }
  return "no error";
}

TEST_F(InstanceFileOnDisk, WrittenFilesReadBack) {
  // InstanceFileOfState builds a file from the default instance, settings and ranges.
  InstanceFile file = InstanceFileOfState("default", DefaultJobInstance(), GaSettings{}, InstanceRanges{});
  const std::filesystem::path path = directory_ / "default.json";
  WriteInstanceFile(path, file);
  ExpectSameFile(ReadInstanceFile(path), file);
  // Writing again replaces the file; no temporary is left beside it.
  file.instance.baseTime[0] = 1;
  WriteInstanceFile(path, file);
  EXPECT_EQ(ReadInstanceFile(path).instance.baseTime[0], 1.0f);
  // Exactly one entry after two writes: the file itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_), {}), 1);
}

// A pipe from a command, as the shell passes "<(command)": read like a file.
TEST_F(InstanceFileOnDisk, APipeIsReadLikeAFile) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string table = "1 0.1\n2 0.1\n3 0.1\n4 0.1\n5 0.1\n6 0.25\n";
  // The whole table goes into the pipe, and the write end is closed so the reader meets end of
  // input.
  ASSERT_EQ(::write(ends[1], table.data(), table.size()), static_cast<ssize_t>(table.size()));
  ::close(ends[1]);
  // The read end is opened by its /dev/fd path.
  const InstanceFile file = ReadInstanceFile("/dev/fd/" + std::to_string(ends[0]));
  ::close(ends[0]);
  EXPECT_EQ(file.instance.jobCount, 6);
  EXPECT_EQ(file.instance.shorteningRate[5], 0.25f);
}

TEST_F(InstanceFileOnDisk, FilesThatCannotBeReadOrWritten) {
  const std::filesystem::path missing = directory_ / "missing.json";
  EXPECT_EQ(ErrorOf([&] { ReadInstanceFile(missing); }),
            missing.string() + ": cannot be opened: " + std::strerror(ENOENT));
  EXPECT_EQ(ErrorOf([&] { ReadInstanceFile(directory_); }),
            directory_.string() + ": is a directory, not an instance file");
  // A file far too big is not read whole; neither is an endless one.
  const std::filesystem::path big = directory_ / "big.json";
  { std::ofstream(big) << "{"; }
  // resize_file makes the file 1 GiB. The message shows the reader stops at the 1048576-byte
  // bound.
  std::filesystem::resize_file(big, 1u << 30);
  EXPECT_EQ(ErrorOf([&] { ReadInstanceFile(big); }),
            big.string() + ": the file is bigger than the 1048576 bytes an instance file may have");
  // A device is refused before anything is read.
  for (const char* device : {"/dev/zero", "/dev/full", "/dev/null"}) {
    EXPECT_EQ(ErrorOf([&] { ReadInstanceFile(device); }),
              std::string(device) + ": is not a regular file (a device or a socket), not an instance file");
  }

  // A FIFO that nobody writes is not waited for: it reads as an empty file.
  const std::filesystem::path fifo = directory_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A FIFO with no writer reads as an empty file instead of blocking.
  EXPECT_EQ(ErrorOf([&] { ReadInstanceFile(fifo); }), fifo.string() + ": the file is empty: no jobs");

  // The parent directory does not exist, so the write fails with ENOENT.
  const std::filesystem::path unwritable = directory_ / "no-such-folder" / "x.json";
  EXPECT_EQ(ErrorOf([&] { WriteInstanceFile(unwritable, InstanceFile{}); }),
            unwritable.string() + ": cannot be written: " + std::strerror(ENOENT));
}

TEST(InstanceLoading, FieldsShowTheValuesAsLosujWritesThemAndTheJobCountRuleApplies) {
  InstanceFile file;
  file.instance.jobCount = 6;
  file.jobsListed = 7;
  file.instance.shorteningRate[0] = 0.000396728515625f;
  file.instance.baseTime[0] = 335.14404296875f;
  file.instance.shorteningRate[1] = 0.021719360724091530f;
  file.instance.baseTime[1] = 536.956787109375f;
  for (int i = 2; i < 7; ++i) file.instance.baseTime[i] = 10.0f * i, file.instance.shorteningRate[i] = 0.25f;

  JobInstance instance = DefaultJobInstance();
  GaSettings settings;
  InstanceRanges ranges;
  const FieldWrites writes = LoadInstanceRule(file, instance, settings, ranges, U',');
  // Seventeen texts: b then a for each of the seven listed jobs, then the job count, pmx2 and
  // pmx1.
  ASSERT_EQ(writes.size(), 17u);
  // Rates are shown 100 times larger: 0.000396728515625 appears as "0,0396728515625", and
  // 0.0217193607 as "2,17193607240915".
  EXPECT_EQ(writes[0], (FieldText{FieldId::b1, "0,0396728515625"}));
  EXPECT_EQ(writes[1], (FieldText{FieldId::a1, "335,14404296875"}));
  EXPECT_EQ(writes[2], (FieldText{FieldId::b2, "2,17193607240915"}));
  EXPECT_EQ(writes[3], (FieldText{FieldId::a2, "536,956787109375"}));
  EXPECT_EQ(writes[13], (FieldText{FieldId::a7, "60"}));
  // The job count field gets 6. pmxTo and pmxFrom follow because the job count rule sets them to 4
  // and 2.
  EXPECT_EQ(writes[14], (FieldText{FieldId::MaskEdit1, "6"}));
  EXPECT_EQ(writes[15], (FieldText{FieldId::pmx2, "4"}));
  EXPECT_EQ(writes[16], (FieldText{FieldId::pmx1, "2"}));
  EXPECT_EQ(instance.jobCount, 6);
  EXPECT_EQ(instance.baseTime[6], 60.0f);
  // Job 8 is neither counted nor listed, so it keeps the default value.
  EXPECT_EQ(instance.baseTime[7], DefaultJobInstance().baseTime[7]);  // not in the file: kept
  EXPECT_EQ(settings.pmxFrom, 2);
  EXPECT_EQ(settings.pmxTo, 4);
  // Settings and ranges absent from the file keep their values, here 5000 and 1000.
  EXPECT_EQ(settings.populationSize, 5000);
  EXPECT_EQ(ranges.baseTimeRange, 1000);

  // Settings and ranges in the file replace the program's, after the job count rule.
  file.settings = GaSettings{300, 4, 60, 0, 2, 7};
  file.ranges = InstanceRanges{10, 0.1f};
  const FieldWrites more = LoadInstanceRule(file, instance, settings, ranges, U'.');
  // The last six writes are the file's settings, in the window's field order.
  const FieldWrites tail(more.end() - 6, more.end());
  EXPECT_EQ(tail, (FieldWrites{{FieldId::los, "300"}, {FieldId::lpokolen, "4"}, {FieldId::prodzicielska, "60"}, {FieldId::pmx1, "0"},
                               {FieldId::pmx2, "2"}, {FieldId::pmutacji, "7"}}));
  EXPECT_EQ(settings.pmxFrom, 0);
  EXPECT_EQ(settings.mutationPerMille, 7);
  EXPECT_EQ(ranges.baseTimeRange, 10);

  // The state read back from a saved file is the state saved.
  const InstanceFile saved = InstanceFileOfState("state", instance, settings, ranges);
  JobInstance again = DefaultJobInstance();
  GaSettings againSettings;
  InstanceRanges againRanges;
  // Saving the loaded state and loading it again must give back the same bits and settings.
  LoadInstanceRule(ParseInstanceText(InstanceFileText(saved), "state.json"), again, againSettings, againRanges);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Bits(again.baseTime[i]), Bits(instance.baseTime[i]));
    EXPECT_EQ(Bits(again.shorteningRate[i]), Bits(instance.shorteningRate[i]));
  }
  EXPECT_EQ(againSettings.populationSize, 300);
  EXPECT_EQ(againRanges.rateRange, 0.1f);
}

}  // namespace
}  // namespace sched
