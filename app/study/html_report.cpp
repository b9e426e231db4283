/*
 * Builds the study's HTML report as one string, in a fixed section order: run counts, then per
 * method the variance decomposition with its effect plots, then per method the summary table, rank
 * tests, box plots and convergence, then the instances, the study JSON and the commands to
 * reproduce it. Every text taken from the study passes through H, numbers go through FixedText or
 * Significant, and each SVG from the plot functions is embedded with Inline. The summary document
 * is built once and its tables drive both per-method sections.
 */
#include "app/study/html_report.h"

#include "app/study/box_plot_values.h"
#include "app/study/configuration_comparison.h"
#include "app/study/effect_plots_svg.h"
#include "app/study/report_plots_svg.h"
#include "app/study/setting_effects.h"
#include "app/study/study_header.h"
#include "app/study/summary_document.h"
#include "app/study/svg_text.h"
#include "app/study/varied_settings_label.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace sched {

namespace {

// The short escape used for every study text (names, settings, labels, errors) placed in the HTML.
std::string H(std::string_view text) { return XmlEscaped(text); }

std::string Significant(double value, int digits) {
  char text[64];
  // General format with `digits` significant digits; Significant(0.0123456, 3) gives "0.0123".
  return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr);
}

// The "<" is written already escaped because callers append this text without passing it through
// H; a p of exactly 0.001 prints as "0.001".
std::string PText(double p) { return p < 0.001 ? "&lt; 0.001" : Significant(p, 3); }

std::string Percent(double share) { return FixedText(share * 100, 1) + " %"; }

// An SVG document as an element of the HTML: without its XML declaration and
// namespace attribute, which HTML does not need.
std::string Inline(std::string svg) {
  // Only a first line starting with the XML declaration is removed, up to and including its
  // newline.
  if (svg.rfind("<?xml", 0) == 0) svg.erase(0, svg.find('\n') + 1);
  const std::string ns = " xmlns=\"http://www.w3.org/2000/svg\"";
  // Only the first occurrence is removed, which is the root element's attribute.
  if (const std::size_t at = svg.find(ns); at != std::string::npos) svg.erase(at, ns.size());
  return "<figure>\n" + svg + "</figure>\n";
}

std::string MethodName(const std::string& method) {
  // Methods other than "ga" and "hybrid" are shown by their own name.
  return method == "ga" ? "Genetic algorithm" : method == "hybrid" ? "Hybrid (GA with descent)" : method;
}

std::string ValueName(bool byGap) { return byGap ? "mean gap %" : "mean Cmax"; }

const char* kStyle =
    "body{font-family:'DejaVu Sans',sans-serif;max-width:72em;margin:1em auto;padding:0 1em;color:#222}"
    "table{border-collapse:collapse;margin:0.5em 0}th,td{padding:0.2em 0.6em;border-bottom:1px solid #ccc}"
    "td.n{text-align:right}th{border-bottom:2px solid #444}pre{background:#f4f4f4;padding:0.6em;overflow:auto}"
    "figure{margin:0.5em 0;overflow:auto}.significant{color:#b00}";

std::string TableHtml(const SummaryDocument& d, const SummaryDocumentTable& t) {
  const int decimals = ComparedDecimals(t.byGap);
  std::string html = "<table class=\"summary\">\n<tr><th>config</th>";
  for (const std::string& header : d.settingHeaders) html += "<th>" + H(header) + "</th>";
  html += std::string("<th>runs</th><th>") + (t.byGap ? "gap % mean ± sd" : "Cmax mean ± sd") +
          "</th><th>at opt. %</th><th>p (Holm)</th><th>mark</th></tr>\n";
  for (const SummaryDocumentRow& row : t.rows) {
    html += "<tr><td class=\"n\">" + std::to_string(row.configuration) + "</td>";
    for (const std::string& cell : row.settings) html += "<td>" + H(cell) + "</td>";
    html += "<td class=\"n\">" + std::to_string(row.runs) + "</td><td class=\"n\">";
    if (row.mean) {
      std::string value = FixedText(*row.mean, decimals);
      if (row.sd) value += " ± " + FixedText(*row.sd, decimals);
      // The row marked best is set in bold; with no standard deviation only the mean is shown.
      html += row.best ? "<b>" + value + "</b>" : value;
    } else {
      html += "–";
    }
    html += "</td><td class=\"n\">" + (row.optimumShare ? FixedText(*row.optimumShare * 100, 1) : std::string("–"));
    // The reference row shows "ref." instead of a p-value, and a row with neither shows a dash.
    html += "</td><td class=\"n\">" + (row.reference         ? std::string("ref.")
                                       : row.adjustedPValue ? PText(*row.adjustedPValue)
                                                            : std::string("–"));
    html += "</td><td class=\"mark\">" + std::string(row.mark ? MarkText(*row.mark) : "") + "</td></tr>\n";
  }
  return html + "</table>\n";
}

// The values per configuration a method's rows hold (NaN where none).
std::vector<double> MeanValues(const StudySummary& summary, const std::string& method, bool byGap,
                               std::size_t configurations) {
  // Configurations with no row for the method stay NaN; rows whose index lies beyond the study's
  // configurations are skipped.
  std::vector<double> values(configurations, std::numeric_limits<double>::quiet_NaN());
  for (const ConfigurationSummary& row : summary.rows) {
    if (row.method != method || row.configuration >= configurations) continue;
    const std::optional<Description>& value = byGap ? row.gap : row.cmax;
    if (value) values[row.configuration] = value->mean;
  }
  return values;
}

std::string EffectsHtml(const ResolvedStudy& study, const StudySummary& summary, const SummaryDocumentTable& t) {
  const std::vector<double> values = MeanValues(summary, t.method, t.byGap, study.configurations.size());
  const std::string valueName = ValueName(t.byGap);
  std::string html = "<h3>" + H(MethodName(t.method)) + "</h3>\n";
  // Without effects, only the explanation paragraph is written, but the parallel coordinates below
  // are drawn in either case.
  const std::optional<SettingEffects> effects = SettingEffectsOf(study.configurations, values);
  if (!effects) {
    html += "<p>The configurations are no full grid of the settings that differ (or a configuration has no "
            "value), so there is no variance decomposition.</p>\n";
  } else {
    // MostImportant indexes both factors and main, so the title and share shown belong to the same
    // setting.
    const EffectFactor& most = effects->factors[effects->MostImportant()];
    html += "<p class=\"most-important\">The setting that matters most: <b>" + H(FactorTitle(most)) + "</b>, " +
            Percent(effects->main[effects->MostImportant()].share) + " of the variance of the " + H(valueName) +
            " over the grid (" + std::to_string(effects->cellValues.size()) + " configurations).</p>\n";
    html += "<table class=\"variance\">\n<tr><th>source</th><th>share of the variance</th></tr>\n";
    for (std::size_t i = 0; i < effects->factors.size(); ++i) {
      html += "<tr><td>" + H(FactorTitle(effects->factors[i])) + "</td><td class=\"n\">" +
              Percent(effects->main[i].share) + "</td></tr>\n";
    }
    for (const PairEffect& p : effects->pairs) {
      html += "<tr><td>" + H(FactorTitle(effects->factors[p.first])) + " × " +
              H(FactorTitle(effects->factors[p.second])) + "</td><td class=\"n\">" + Percent(p.share) + "</td></tr>\n";
    }
    // The row for interactions of three or more settings appears only when there are more than two
    // factors.
    if (effects->factors.size() > 2) {
      html += "<tr><td>interactions of three settings or more</td><td class=\"n\">" + Percent(effects->restShare) +
              "</td></tr>\n";
    }
    html += "</table>\n" + Inline(MainEffectsSvg(*effects, valueName));
    // InteractionsSvg throws with fewer than two factors, so it is called only when the effects
    // hold pairs.
    if (!effects->pairs.empty()) html += Inline(InteractionsSvg(*effects, valueName));
  }
  html += Inline(ParallelCoordinatesSvg(study.configurations, values, valueName));
  return html;
}

std::string ComparisonHtml(const ResolvedStudy& study, const ComparedValues& compared, double alpha) {
  const ConfigurationComparison c = CompareConfigurations(compared, {alpha, true});
  const std::vector<std::string> labels = VariedSettingsLabels(study.configurations, CaptionLanguage::english);
  const auto name = [&](std::size_t i) {
    // An index with no label gets empty parentheses rather than an out-of-range read.
    return "configuration " + std::to_string(i) + " (" + H(i < labels.size() ? labels[i] : "") + ")";
  };
  std::string html;
  // Without a Friedman result the section is this one paragraph: no rank table, pair list or
  // diagram.
  if (!c.friedman) {
    return "<p>Too few configurations or instances for the Friedman test.</p>\n";
  }
  const FriedmanResult& f = *c.friedman;
  html += "<p class=\"friedman\">Friedman test over " + std::to_string(f.blocks) + " instances (blocks, the mean of "
          "each configuration's replicates): χ² = " + FixedText(f.statistic, 3) + ", df = " +
          FixedText(f.degreesOfFreedom, 0) + ", p = " + PText(f.pValue) + ". Best ranked: " + name(c.bestRanked) +
          ".</p>\n";
  html += "<table class=\"ranks\">\n<tr><th>configuration</th><th>mean rank</th><th>p vs best ranked (Holm)</th>"
          "<th>mark</th></tr>\n";
  for (std::size_t i = 0; i < f.meanRanks.size(); ++i) {
    std::string p = "ref.";
    // A configuration with no comparison against the best ranked keeps "ref.", which is the best
    // ranked configuration itself.
    for (const RankComparison& r : c.versusBestRanked) {
      if (r.second == i) p = PText(r.adjustedPValue);
    }
    html += "<tr><td>" + name(i) + "</td><td class=\"n\">" + FixedText(f.meanRanks[i], 3) + "</td><td class=\"n\">" +
            p + "</td><td>" + (i == c.bestRanked ? "" : MarkText(c.marks[i])) + "</td></tr>\n";
  }
  html += "</table>\n<h4>Pairs that differ significantly after Holm's correction (α = " + Significant(alpha, 3) +
          ")</h4>\n<ul class=\"significant-pairs\">\n";
  bool any = false;
  for (const RankComparison& r : c.allPairs) {
    // Written as a negation so that a NaN p-value is also skipped.
    if (!(r.adjustedPValue < alpha)) continue;
    any = true;
    // The sign of z picks the better configuration: for first = 2, second = 5 and z = 1.8, the
    // line reads "configuration 2 better than configuration 5".
    const std::size_t better = r.z > 0 ? r.first : r.second, worse = r.z > 0 ? r.second : r.first;
    html += "<li class=\"significant\" data-pair=\"" + std::to_string(better) + " " + std::to_string(worse) + "\">" +
            name(better) + " better than " + name(worse) + ": p = " + PText(r.adjustedPValue) + "</li>\n";
  }
  if (!any) html += "<li>none</li>\n";
  html += "</ul>\n";
  std::vector<std::string> shortLabels;
  // The diagram's labels lead with the configuration index so the diagram can be matched to the
  // table rows.
  for (std::size_t i = 0; i < f.meanRanks.size(); ++i) shortLabels.push_back(std::to_string(i) + ": " + labels[i]);
  html += Inline(CriticalDifferenceSvg(DiagramOf(c, shortLabels)));
  return html;
}

std::string ReferencesHtml(const StudySummary& summary) {
  std::string html = "<table class=\"instances\">\n<tr><th>instance</th><th>jobs</th><th>heuristic</th>"
                     "<th>optimum</th></tr>\n";
  const auto value = [](const std::optional<float>& v, const std::string& error) {
    // A present value is shown with 9 significant digits, which is enough to tell any two floats
    // apart; an absent one shows its error, or a dash when there is no error.
    return v ? Significant(*v, 9) : error.empty() ? std::string("–") : H(error);
  };
  for (const InstanceSummary& i : summary.instances) {
    html += "<tr><td>" + H(i.name) + "</td><td class=\"n\">" + std::to_string(i.jobCount) + "</td><td class=\"n\">" +
            value(i.heuristic, i.heuristicError) + "</td><td class=\"n\">" + value(i.optimum, i.optimumError) +
            "</td></tr>\n";
  }
  return html + "</table>\n";
}

// A file name as a shell word.
std::string ShellWord(const std::string& word) {
  // A non-empty word made only of letters, digits and ._/-+ stays bare; any other word, the empty
  // one included, is single-quoted.
  if (!word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._/-+") ==
                           std::string::npos) {
    return word;
  }
  std::string quoted = "'";
  // Each quote becomes '\'' (close the quote, add an escaped quote, reopen), so it's.json becomes
  // 'it'\''s.json'.
  for (const char ch : word) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

}  // namespace

std::string HtmlReport(const MergedResults& merged, const HtmlReportOptions& options) {
  const StudySummary& summary = merged.summary;
  const SummaryDocument document = SummaryDocumentOf(merged, options.alpha);
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>Study " +
                     H(summary.name) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
  html += "<h1>Study " + H(summary.name) + "</h1>\n<p class=\"runs\">" + std::to_string(summary.finishedRuns) +
          " of " + std::to_string(summary.totalRuns) + " runs; " + std::to_string(merged.study.configurations.size()) +
          " configurations, " + std::to_string(merged.study.instances.size()) + " instances, " +
          std::to_string(merged.study.replicates) + " replicates, study seed " + std::to_string(merged.study.seed) +
          ". Significance level α = " + Significant(options.alpha, 3) + ".</p>\n";

  html += "<h2 id=\"settings\">Which setting matters most</h2>\n";
  // This section loops over the same tables as the next one, so each method appears in both in the
  // same order.
  for (const SummaryDocumentTable& t : document.tables) html += EffectsHtml(merged.study, summary, t);

  html += "<h2 id=\"tables\">Tables and tests</h2>\n";
  for (const SummaryDocumentTable& t : document.tables) {
    html += "<h3>" + H(MethodName(t.method)) + "</h3>\n" + TableHtml(document, t);
    html += "<p>p: Wilcoxon signed-rank test against the best configuration over every (instance, replicate) pair, "
            "Holm-corrected over the method's tests; + better, − worse, ≈ no significant difference at α.</p>\n";
    // Every compared set for this method gets its own rank comparison and box plot.
    for (const ComparedValues& compared : merged.compared) {
      if (compared.method != t.method) continue;
      html += ComparisonHtml(merged.study, compared, options.alpha);
      std::vector<NamedBox> boxes;
      for (std::size_t i = 0; i < compared.byConfiguration.size(); ++i) {
        std::vector<double> sample;
        for (const ComparedValue& v : compared.byConfiguration[i]) sample.push_back(v.value);
        boxes.push_back({i, BoxPlotOf(std::move(sample))});
      }
      // BoxPlotOf can give no box, and the figure is drawn only when at least one configuration
      // has one.
      const bool anyBox = std::any_of(boxes.begin(), boxes.end(), [](const NamedBox& b) { return b.box.has_value(); });
      if (anyBox) {
        html += Inline(BoxPlotsSvg(boxes, "Runs of each configuration, " + MethodName(t.method),
                                   compared.byGap ? "gap %" : "Cmax"));
      }
    }
    std::vector<NamedConvergence> lines;
    for (const ConfigurationSummary& row : summary.rows) {
      // A convergence needs at least two points to draw a line, so shorter ones are left out.
      if (row.method == t.method && row.convergence.size() >= 2) lines.push_back({row.configuration, row.convergence});
    }
    if (!lines.empty()) {
      html += Inline(ConvergenceSvg(lines, "Convergence, " + MethodName(t.method)));
    } else {
      html += "<p>The runs recorded no convergence.</p>\n";
    }
  }

  html += "<h2 id=\"instances\">Instances</h2>\n" + ReferencesHtml(summary);

  // The header line is parsed back to JSON so that its "study" object can be shown with two-space
  // indentation; at() throws if that key is absent.
  const nlohmann::ordered_json header = nlohmann::ordered_json::parse(StudyHeaderLine(merged.study));
  html += "<h2 id=\"study\">The study</h2>\n<p>As the results hold it; save it as <code>study.json</code> to run it "
          "again.</p>\n<pre class=\"study\">" +
          H(header.at("study").dump(2)) + "</pre>\n";
  std::string files;
  // Each result file is shell-quoted and preceded by a space, so the command line shown below can
  // be pasted as is.
  for (const std::string& file : options.resultFiles) files += " " + ShellWord(file);
  // Alpha is written with 6 significant digits so the commands repeat the same level (0.05 gives
  // "0.05"); the command block is escaped as a whole.
  html += "<h2 id=\"reproduce\">Reproduce</h2>\n<pre class=\"commands\">" +
          H("shortsched-cli study --results results.jsonl study.json\n"
            "shortsched-cli report --alpha " + Significant(options.alpha, 6) + " -o " + ShellWord(options.output) +
            " results.jsonl\n"
            "shortsched-cli summarize --format latex --alpha " + Significant(options.alpha, 6) +
            " results.jsonl > table.tex\n") +
          "</pre>\n<p>This report was made by: <code>" +
          H("shortsched-cli report --alpha " + Significant(options.alpha, 6) + " -o " + ShellWord(options.output) +
            files) +
          "</code></p>\n";
  return html + "</body>\n</html>\n";
}

}  // namespace sched
