#pragma once
// Results as text for people and for scripts. Every number is written in
// the window's number format (FormatNumber) with "." as the decimal
// separator, so a script can compare it with what the window shows digit
// for digit; a time is the seconds of the monotonic clock with six decimals
// (computing_time.h), never negative. Every such text is also a valid JSON
// and CSV number.
//
// CSV: a header "method,cmax,seconds,order", then one line per row; seconds
// is empty for an untimed method, order the job numbers separated by single
// spaces. When the rows name the jobs they were computed on (the window's
// results, which may come from different jobs), a last column "instance"
// holds each row's fingerprint ("n10-3fa2c1", jobs_fingerprint.h).
//
// JSON: {"instance": ..., "jobCount": n, "seed": s, "ga": {...}, "results":
// [{"method": ..., "cmax": ..., "seconds": ..., "order": [...], "jobs":
// "n10-3fa2c1"}, ...]}; the parts of the header that are not known are left
// out, and so are "seconds" of an untimed method and "jobs" of a row that
// does not name its jobs.
//
// Text: one aligned line per row: method, Cmax, time, the jobs' fingerprint
// when the rows name them, and the order as the window writes it (two
// spaces before every job number).

#include "app/result_rows.h"
#include "solvers/ga_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sched {

struct ResultsHeader {
  std::optional<std::string> instance;  // the instance file's name or path
  std::optional<int> jobCount;
  std::optional<std::string> kind;  // the instance's kind, named only when it is not the base kind
  std::optional<std::uint32_t> seed;
  std::optional<GaSettings> settings;
};

std::string ResultsCsv(const std::vector<ResultRow>& rows);
std::string ResultsJson(const std::vector<ResultRow>& rows, const ResultsHeader& header);
std::string ResultsText(const std::vector<ResultRow>& rows);

// The window-format texts of a row's numbers.
std::string CmaxText(const ResultRow& row);
std::string SecondsText(const ResultRow& row);  // six decimals; "" when untimed
std::string OrderList(const ResultRow& row);    // "7 3 1 ..."

}  // namespace sched
