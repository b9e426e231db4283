/*
 * Builds the CSV text of a run's generation log: a fixed header line, then one line per record in
 * log order, with each makespan printed with a point as the separator.
 */
#include "app/generation_log_file.h"

#include "app/result_text.h"

namespace sched {

std::string GenerationLogCsv(const GenerationLog& log) {
  std::string text = "generation,best,mean,worst,milliseconds\n";
  for (const GenerationRecord& record : log) {
    text += std::to_string(record.generation) + "," + FormatNumber(record.best, U'.') + "," +
            FormatNumber(record.mean, U'.') + "," + FormatNumber(record.worst, U'.') + "," +
            std::to_string(record.milliseconds) + "\n";
  }
  return text;
}

}  // namespace sched
