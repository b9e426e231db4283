// Families of random instances: the base family draws as "losuj" draws, a
// variant family adds its data in the documented order from the same source,
// and a study's "family" object and its refusals.

#include "app/field_rules.h"
#include "app/study/instance_families.h"
#include "app/study/random_instances.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"
#include "app/study/study_resolution.h"
#include "model/extended_precision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace sched {
namespace {

// Tests for random instance families. With the plain family, DrawFamilyInstance must match
// RandomInstanceRule draw for draw. Each variant family must take draws from its Rand15 in a fixed
// order: per job one draw for the rate and one for the base time, then one release time per job,
// and nothing more. A study's "family" object must parse, write back and resolve to the same
// draws, and bad objects are refused with located messages. ErrorOf runs an action and returns the
// StudyError text it throws, or "(no error)", so callers can search the text.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const StudyError& error) {
    return error.what();
  }
  return "(no error)";
}

// Several instances of every job count the window offers, one after another
// from one source: the base family and the window's rule agree bit for bit.
TEST(InstanceFamilies, TheBaseFamilyDrawsAsTheWindowDraws) {
  // Three range sets are tried: presets 0 and 3, and default-constructed ranges. For each, two
  // sources start from the same seed 7.
  for (const InstanceRanges& ranges : {kInstancePresets[0].ranges, kInstancePresets[3].ranges, InstanceRanges{}}) {
    Rand15 window = Rand15::Seeded(7);
    Rand15 family = Rand15::Seeded(7);
    JobInstance shown = DefaultJobInstance();
    // The sources are not reseeded between job counts. A draw taken or skipped at one count
    // therefore also shifts every later count.
    for (int n = kMinJobs; n <= kMaxJobs; ++n) {
      shown.jobCount = n;
      RandomInstanceRule(shown, ranges, window, U'.');
      const JobInstance drawn = DrawFamilyInstance(n, ranges, InstanceFamily{}, family);
      EXPECT_EQ(drawn.kind, InstanceKind::base);
      for (int j = 0; j < n; ++j) {
        // Comparing bit patterns rather than floats makes 0.0 and -0.0 count as different values.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(drawn.baseTime[j]), std::bit_cast<std::uint32_t>(shown.baseTime[j]));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(drawn.shorteningRate[j]),
                  std::bit_cast<std::uint32_t>(shown.shorteningRate[j]));
      }
      // Equal Rand15 states mean both paths used the same number of draws. ASSERT stops the sweep
      // at the first job count where they part.
      ASSERT_EQ(family, window) << "n = " << n;
    }
  }
}

// Each family against the order its header states, draw by draw.
TEST(InstanceFamilies, DrawOrderOfEachKind) {
  // A base time range of 500 and a rate range of 0.1, which the correlated check below divides by.
  const InstanceRanges ranges{.baseTimeRange = 500, .rateRange = 0.1f};
  struct Case {
    const char* name;
    InstanceFamily family;
    int n;
  } cases[] = {
      {"release", {.kind = InstanceKind::releaseTimes, .releaseSpread = 0.5}, 20},
      {"bounded", {.kind = InstanceKind::boundedShortening, .shorteningStart = 0.2, .shorteningEnd = 0.6}, 12},
      {"bounded, d only", {.kind = InstanceKind::boundedShortening, .shorteningStart = 0.3}, 8},
      {"both, correlated",
       {.kind = InstanceKind::releaseAndBounded,
        .releaseSpread = 0.25,
        .shorteningStart = 0,
        .shorteningEnd = 0.4,
        .correlated = true},
       30},
      {"base, correlated", {.correlated = true}, 25},
  };
  // Each case reseeds the tested source and a replay source with 3. The replay then follows the
  // documented order by hand.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rand15 random = Rand15::Seeded(3);
    Rand15 expected = Rand15::Seeded(3);
    const JobInstance drawn = DrawFamilyInstance(c.n, ranges, c.family, random);
    EXPECT_EQ(drawn.kind, c.family.kind);
    EXPECT_EQ(drawn.jobCount, c.n);
    Extended total = 0;
    for (int j = 0; j < c.n; ++j) {
      // Per job, u (the rate's draw) comes before v (the base time's draw). Swapping them would
      // fail every base time check.
      const std::int32_t u = expected.rand15();
      const std::int32_t v = expected.rand15();
      const float a = ScaleReal(v, ranges.baseTimeRange);
      EXPECT_EQ(drawn.baseTime[j], a) << j;
      if (c.family.correlated) {
        // b follows a within +-10 %, the rate's draw its noise.
        const double line = 0.1 * a / 500;
        EXPECT_GE(drawn.shorteningRate[j], static_cast<float>(0.9 * line * (1 - 1e-6))) << j;
        EXPECT_LE(drawn.shorteningRate[j], static_cast<float>(1.1 * line * (1 + 1e-6))) << j;
        // A correlated rate must not equal the plain scaled draw. This shows u is used only as
        // noise, not copied.
        EXPECT_NE(drawn.shorteningRate[j], ScaleReal(u, ranges.rateRange)) << j;
      } else {
        EXPECT_EQ(drawn.shorteningRate[j], ScaleReal(u, ranges.rateRange)) << j;
      }
      // Base times are summed in Extended precision. Both the release spread and the shortening
      // bounds scale by this total.
      total += a;
    }
    if (HasReleaseTimes(c.family.kind)) {
      // The spread is releaseSpread times the total base time: 0.5 with a total of 4000 gives
      // 2000. One draw per job, taken after all base times and rates, yields a release time below
      // the spread.
      const float spread = static_cast<float>(static_cast<Extended>(*c.family.releaseSpread) * total);
      for (int j = 0; j < c.n; ++j) {
        EXPECT_EQ(drawn.releaseTime[j], ScaleReal(expected.rand15(), spread)) << j;
        EXPECT_LT(drawn.releaseTime[j], spread);
      }
    } else {
      for (int j = 0; j < c.n; ++j) EXPECT_EQ(drawn.releaseTime[j], 0) << j;
    }
    // The replay source has taken every expected draw. Equality proves the family drew nothing
    // beyond them.
    EXPECT_EQ(random, expected);  // no other draw
    // An absent shorteningStart counts as 0. An absent shorteningEnd shows up as infinity in the
    // drawn instance.
    if (HasBoundedShortening(c.family.kind)) {
      EXPECT_EQ(drawn.shorteningStart,
                static_cast<float>(static_cast<Extended>(c.family.shorteningStart.value_or(0)) * total));
      if (c.family.shorteningEnd) {
        EXPECT_EQ(drawn.shorteningEnd, static_cast<float>(static_cast<Extended>(*c.family.shorteningEnd) * total));
      } else {
        EXPECT_TRUE(std::isinf(drawn.shorteningEnd));
      }
    } else {
      EXPECT_EQ(drawn.shorteningStart, 0);
      EXPECT_TRUE(std::isinf(drawn.shorteningEnd));
    }
    // The jobs not drawn keep the compiled-in values.
    if (c.n < kMaxJobs) EXPECT_EQ(drawn.baseTime[c.n], DefaultJobInstance().baseTime[c.n]);
  }
}

// A study's entry with a family draws the family's instances; the file reads
// back equal; an entry without it is written as before families existed.
TEST(InstanceFamilies, AStudysFamilyRoundTripsAndDraws) {
  // The first entry asks for two instances each of 8 and 26 jobs from seed 5, with a full family.
  // The second names the base family explicitly.
  const StudyDefinition study = ParseStudy(R"({"instances": [
    {"random": {"jobCounts": [8, 26], "count": 2, "preset": 1, "seed": 5,
                "family": {"kind": "release-bounded", "releaseSpread": 0.5, "shorteningStart": 0.2,
                           "shorteningEnd": 0.6, "correlated": true}}},
    {"random": {"jobCounts": 8, "seed": 5, "family": {"kind": "base"}}}]})");
  const auto& random = std::get<RandomInstances>(study.instances[0]);
  EXPECT_EQ(random.family, (InstanceFamily{.kind = InstanceKind::releaseAndBounded,
                                           .releaseSpread = 0.5,
                                           .shorteningStart = 0.2,
                                           .shorteningEnd = 0.6,
                                           .correlated = true}));
  // Writing the study and parsing the text must give back an equal definition, family included.
  EXPECT_EQ(ParseStudy(StudyText(study)), study);
  const std::string text = StudyText(study);
  EXPECT_NE(text.find(R"("kind": "release-bounded")"), std::string::npos) << text;
  // The plain base family leaves no trace in the file.
  const std::string second = text.substr(text.rfind("\"random\""));
  EXPECT_EQ(second.find("family"), std::string::npos) << second;

  const ResolvedStudy resolved = ResolveStudy(study, ".");
  // Five instances: 2 job counts times count 2 from the first entry, plus 1 from the second.
  ASSERT_EQ(resolved.instances.size(), 5u);
  // The first entry's four instances come from one source seeded 5, in the order 8, 8, 26, 26.
  // Preset 1 is expected to use kInstancePresets[0]'s ranges.
  Rand15 source = Rand15::Seeded(5);
  for (std::size_t k = 0; k < 4; ++k) {
    const JobInstance expected = DrawFamilyInstance(k < 2 ? 8 : 26, kInstancePresets[0].ranges, random.family, source);
    EXPECT_EQ(resolved.instances[k].instance, expected) << k;
  }
  EXPECT_EQ(resolved.instances[2].instance.jobCount, 26);
  // The second entry draws from its own seed 5 with default ranges. It does not continue the first
  // entry's source.
  EXPECT_EQ(resolved.instances[4].instance, DrawRandomInstances({8}, 1, InstanceRanges{}, 5).front().instance);
}

TEST(InstanceFamilies, BadFamiliesAreRefused) {
  const auto entry = [](const std::string& family) {
    return "{\"instances\": [{\"random\": {\"jobCounts\": 8,\n \"family\": " + family + "}}]}";
  };
  const struct {
    std::string family;
    std::string expected;
  } cases[] = {
      {"1", "line 2: instances[0].random.family: must be a JSON object"},
      {R"({"kind": "floor"})", "line 2: instances[0].random.family.kind: \"floor\" is not one of"},
      {R"({"kind": 2})", "family.kind: 2 is not one of"},
      {R"({"kind": "release", "spread": 0.5})", "family: unknown key \"spread\""},
      {R"({"kind": "release"})", "family: a kind with release times needs \"releaseSpread\""},
      {R"({"releaseSpread": 0.5})", "family.releaseSpread: only a kind with release times takes it"},
      {R"({"kind": "release", "releaseSpread": -0.1})", "family.releaseSpread: must be a number from 0 to 100"},
      {R"({"kind": "release", "releaseSpread": 101})", "family.releaseSpread: must be a number from 0 to 100"},
      {R"({"kind": "release", "releaseSpread": "0.5"})", "family.releaseSpread: \"0.5\" is not a number"},
      {R"({"kind": "bounded"})", "family: a bounded kind needs \"shorteningStart\" or \"shorteningEnd\""},
      {R"({"kind": "release", "releaseSpread": 1, "shorteningEnd": 0.5})",
       "family.shorteningEnd: only a bounded kind takes it"},
      {R"({"kind": "bounded", "shorteningStart": 0.6, "shorteningEnd": 0.2})",
       "family: shorteningStart must not exceed shorteningEnd"},
      {R"({"correlated": 1})", "family.correlated: must be true or false"},
  };
  // Each message only has to contain the expected part, so a case may give just a message's tail.
  for (const auto& c : cases) {
    const std::string error = ErrorOf([&] { ParseStudy(entry(c.family)); });
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.family << "\nerror: " << error;
  }
  // The editor's check refuses what the file's reader refuses.
  InstanceFamily bad{.kind = InstanceKind::boundedShortening};
  EXPECT_NE(ErrorOf([&] { CheckInstanceFamily(bad, "family"); }).find("needs"), std::string::npos);
}

}  // namespace
}  // namespace sched
