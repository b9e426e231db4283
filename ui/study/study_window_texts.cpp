/*
 * Turns study data into the study window's texts: what a loaded file kept that the editor cannot
 * show, which instances measure their gap against the best found value, a rounded m:ss time and
 * the Polish plural of "przebieg". Each text goes through QCoreApplication::translate in the
 * "sched::StudyWindow" context, and the functions keep no state.
 */
#include "ui/study/study_window_texts.h"

#include "app/float_text.h"
#include "app/instance_ranges.h"
#include "app/study/summary_tables.h"
#include "app/study/values_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace sched {

namespace {

// Passes the length explicitly, so exactly text.size() bytes are converted rather than stopping at
// a null byte.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString KeptText(const KeptParts& kept) {
  // Nothing kept gives an empty string and no sentence; otherwise each kind of kept part adds one
  // entry, in this fixed order.
  if (kept.Empty()) return {};
  QStringList parts;
  if (!kept.name.empty()) parts << QCoreApplication::translate("sched::StudyWindow", "nazwa „%1”").arg(Utf8(kept.name));
  if (kept.listedConfigurations > 0) {
    parts << QCoreApplication::translate("sched::StudyWindow", "lista konfiguracji (%1; wpisane wartości zastąpią ją siatką)").arg(kept.listedConfigurations);
  }
  if (!kept.inlineInstances.empty()) {
    QStringList names;
    for (const std::string& name : kept.inlineInstances) {
      // An unnamed instance still gets an entry, "bez nazwy", so every inline instance is listed.
      names << (name.empty() ? QCoreApplication::translate("sched::StudyWindow", "bez nazwy") : QCoreApplication::translate("sched::StudyWindow", "„%1”").arg(Utf8(name)));
    }
    parts << QCoreApplication::translate("sched::StudyWindow", "zadania zapisane w pliku: %1").arg(names.join(QStringLiteral(", ")));
  }
  if (!kept.instanceFiles.empty()) {
    QStringList files;
    for (const std::string& file : kept.instanceFiles) files << Utf8(file);
    parts << QCoreApplication::translate("sched::StudyWindow", "pliki zadań: %1").arg(files.join(QStringLiteral(", ")));
  }
  for (const RandomInstances& random : kept.randomEntries) {
    // Presets are numbered from 1: preset 1 takes the caption of kInstancePresets[0]. Without a
    // preset the ranges are written out, e.g. a base-time range of 100 gives "a(0,100)".
    const QString ranges =
        random.preset ? Utf8(std::string(kInstancePresets[static_cast<std::size_t>(*random.preset - 1)].caption))
                      : QStringLiteral("a(0,%1), b(0,%2)")
                            .arg(random.ranges.baseTimeRange)
                            .arg(Utf8(ShortestFloatText(random.ranges.rateRange)));
    parts << QCoreApplication::translate("sched::StudyWindow", "losowe zadania: po %1 dla n = %2, zakresy %3, ziarno %4")
                 .arg(random.count)
                 .arg(Utf8(ValuesText(random.jobCounts)))
                 .arg(ranges)
                 .arg(random.seed);
  }
  return QCoreApplication::translate("sched::StudyWindow", "Zachowano z wczytanego pliku: %1.").arg(parts.join(QStringLiteral("; ")));
}

QString GapToBestFoundText(const StudySummary& summary) {
  // The count covers every such instance, while the name list may be shorter; if named.more is 2,
  // the list ends "… i 2 więcej".
  const std::size_t found = InstancesWithGapToBestFound(summary).size();
  if (found == 0) return {};
  const NamedInstances named = GapToBestFoundNames(summary);
  QStringList names;
  for (const std::string& name : named.names) names << Utf8(name);
  QString list = names.join(QStringLiteral(", "));
  if (named.more > 0) list += QCoreApplication::translate("sched::StudyWindow", " i %1 więcej").arg(named.more);
  return QCoreApplication::translate("sched::StudyWindow",
                                     "Odchylenie liczone od najlepszej znalezionej wartości (dokładne optimum poza "
                                     "zasięgiem) na %1 z %2 zadań: %3")
      .arg(found)
      .arg(summary.instances.size())
      .arg(list);
}

QString DurationText(double seconds) {
  // Rounds half up by adding 0.5 and truncating: 89.6 s gives 90 and "1:30", 59.4 s gives "0:59".
  // Minutes are not capped, so 3600 s reads "60:00".
  const qint64 whole = static_cast<qint64>(seconds + 0.5);
  return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString RunsWord(std::int64_t count) {
  if (count == 1) return QCoreApplication::translate("sched::StudyWindow", "przebieg");
  // A last digit of 2–4 takes "przebiegi" unless the last two digits are 12–14: 22 gives
  // "przebiegi", 12 gives "przebiegów", 0 and 5 give "przebiegów".
  const std::int64_t ones = count % 10, tens = count % 100;
  if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return QCoreApplication::translate("sched::StudyWindow", "przebiegi");
  return QCoreApplication::translate("sched::StudyWindow", "przebiegów");
}

}  // namespace sched
