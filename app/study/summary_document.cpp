/*
 * Builds a SummaryDocument from merged results, then writes it out either as a LaTeX document or
 * as Markdown tables. SummaryDocumentOf groups the configuration rows into one table per method,
 * in order of first appearance. It picks each table's compared value (the gap if any row of that
 * method has one, else Cmax) and attaches Holm-corrected p-values and marks by row index. Both
 * writers share the caption, the decimals of the mean and the p-value format. Each escapes text
 * taken from files for its own markup.
 */
#include "app/study/summary_document.h"

#include "app/study/configuration_comparison.h"
#include "app/study/setting_columns.h"
#include "app/study/summary_columns.h"
#include "app/study/svg_text.h"

#include <charconv>
#include <map>

namespace sched {

namespace {

// to_chars with chars_format::general and a precision gives that many significant digits
// regardless of locale, so 0.04567 with 3 digits becomes 0.0457.
std::string Significant(double value, int digits) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr);
}

// Any p below 0.001 reads as the same bound: 0.0005 gives "< 0.001" and 0.0123 gives "0.0123".
std::string PText(double p) { return p < 0.001 ? "< 0.001" : Significant(p, 3); }

// Whole UTF-8 sequences one at a time.
template <typename Each>
void ForEachCharacter(const std::string& text, Each each) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte sets the sequence length: below 0x80 one byte, 0xc0 to 0xdf two, 0xe0 to 0xef
    // three, 0xf0 and up four; a lone continuation byte (0x80 to 0xbf) is taken by itself.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    // Masks off the length bits. For two bytes the mask is 0x3f >> 1 = 0x1f, so é (0xc3 0xa9)
    // starts at 0x03 and ends as (0x03 << 6) | 0x29 = 0xe9.
    char32_t code = length == 1 ? lead : lead & (0x3f >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    }
    each(code, text.substr(i, length));
    i += length;
  }
}

std::string MethodName(const std::string& method) {
  return method == "ga" ? "genetic algorithm" : method == "hybrid" ? "hybrid (GA with descent)" : method;
}

std::string ValueName(bool byGap) { return byGap ? "gap to the optimum in %" : "Cmax"; }

// Lists at most `shown` names, then the full count; 20 instances with shown 8 end in ", ... (20 in
// all)".
std::string InstanceList(const SummaryDocument& d, std::size_t shown) {
  std::string list;
  for (std::size_t i = 0; i < d.instances.size() && i < shown; ++i) list += (i > 0 ? ", " : "") + d.instances[i];
  if (d.instances.size() > shown) list += ", ... (" + std::to_string(d.instances.size()) + " in all)";
  return list;
}

// The caption's sentences, before escaping, up to the marks' legend.
std::string Caption(const SummaryDocument& d, const SummaryDocumentTable& t) {
  // Ends with "alpha = 0.05: " or the like, so each writer appends the legend of the marks in its
  // own markup.
  return "Study " + d.study + ", " + MethodName(t.method) + ": mean and standard deviation of the " +
         ValueName(t.byGap) + " over " + std::to_string(d.instances.size()) + " instances (" + InstanceList(d, 8) +
         "), " + std::to_string(d.replicates) + " replicates each, run seeds from study seed " +
         std::to_string(d.seed) + "; " + std::to_string(d.finishedRuns) + " of " + std::to_string(d.totalRuns) +
         " runs. Best in bold. p: Wilcoxon signed-rank test against the reference (best) configuration, "
         "Holm-corrected; marks at alpha = " +
         Significant(d.alpha, 3) + ": ";
}

}  // namespace

// Both keys are in the column list, so the lookup always finds a column: the gap takes gapMean's 3
// decimals and Cmax takes cmaxMean's 2.
int ComparedDecimals(bool byGap) { return SummaryColumnOf(byGap ? "gapMean" : "cmaxMean")->textDecimals; }

SummaryDocument SummaryDocumentOf(const MergedResults& merged, double alpha) {
  const StudySummary& summary = merged.summary;
  SummaryDocument d;
  d.study = summary.name;
  for (const NamedInstance& instance : merged.study.instances) d.instances.push_back(instance.name);
  d.seed = merged.study.seed;
  d.replicates = merged.study.replicates;
  d.finishedRuns = summary.finishedRuns;
  d.totalRuns = summary.totalRuns;
  d.alpha = alpha;
  const std::vector<const GaSettingRow*> columns = SummarySettingColumns(summary);
  for (const GaSettingRow* column : columns) d.settingHeaders.emplace_back(column->textHeader);

  // Keyed by each test's row index so the second pass can look a row up; a row with no entry gets
  // no p-value or mark.
  std::map<std::size_t, CorrectedWilcoxon> corrected;
  for (const CorrectedWilcoxon& test : CorrectVersusBest(summary, alpha)) corrected[test.row] = test;
  std::map<std::string, std::size_t> tableOf;
  // This pass must see every row before any row is filled, because one row with a gap switches its
  // whole method's table to the gap.
  for (std::size_t r = 0; r < summary.rows.size(); ++r) {
    const ConfigurationSummary& row = summary.rows[r];
    if (!tableOf.count(row.method)) {
      tableOf[row.method] = d.tables.size();
      d.tables.push_back({row.method, false, {}});
    }
    SummaryDocumentTable& table = d.tables[tableOf[row.method]];
    if (row.gap) table.byGap = true;
  }
  for (std::size_t r = 0; r < summary.rows.size(); ++r) {
    const ConfigurationSummary& row = summary.rows[r];
    SummaryDocumentTable& table = d.tables[tableOf[row.method]];
    SummaryDocumentRow out;
    out.configuration = row.configuration;
    for (const GaSettingRow* column : columns) out.settings.push_back(SummarySettingCell(*column, row.settings));
    out.runs = row.runs;
    // In a gap table a row without a gap leaves mean and sd empty and is printed as a dash, so no
    // Cmax value lands in a gap column.
    const std::optional<Description>& value = table.byGap ? row.gap : row.cmax;
    if (value) {
      out.mean = value->mean;
      out.sd = value->standardDeviation;
    }
    out.optimumShare = row.optimumShare;
    if (const auto test = corrected.find(r); test != corrected.end()) {
      out.adjustedPValue = test->second.adjustedPValue;
      out.mark = test->second.mark;
    }
    out.best = row.best;
    out.reference = row.reference;
    table.rows.push_back(std::move(out));
  }
  return d;
}

// Works on whole UTF-8 characters, so a sign like ± maps to one command. Control characters are
// dropped, and ASCII and U+00C0 to U+017F except × and ÷ are copied as bytes. Anything else
// becomes "?", including the Latin-1 signs 0x80 to 0xbf not listed above.
std::string LatexEscaped(const std::string& text) {
  std::string out;
  ForEachCharacter(text, [&out](char32_t code, const std::string& bytes) {
    switch (code) {
      case '\\': out += "\\textbackslash{}"; return;
      case '{': out += "\\{"; return;
      case '}': out += "\\}"; return;
      case '#': out += "\\#"; return;
      case '$': out += "\\$"; return;
      case '%': out += "\\%"; return;
      case '&': out += "\\&"; return;
      case '_': out += "\\_"; return;
      case '~': out += "\\textasciitilde{}"; return;
      case '^': out += "\\textasciicircum{}"; return;
      case '<': out += "\\textless{}"; return;
      case '>': out += "\\textgreater{}"; return;
      case '|': out += "\\textbar{}"; return;
      case U'‰': out += "\\textperthousand{}"; return;
      case U'±': out += "\\textpm{}"; return;
      case U'−': out += "\\textminus{}"; return;
      case U'≈': out += "$\\approx$"; return;
      default: break;
    }
    if (code < 0x20 || code == 0x7f) return;
    if (code < 0x80 || (code >= 0xc0 && code <= 0x17f && code != 0xd7 && code != 0xf7)) {
      out += bytes;
    } else {
      out += "?";
    }
  });
  return out;
}

std::string SummaryLatex(const SummaryDocument& d) {
  std::string tex =
      "% A study's tables: compile with pdflatex as it is; a paper takes the table environments.\n"
      "\\documentclass{article}\n\\usepackage[T1]{fontenc}\n\\usepackage[utf8]{inputenc}\n"
      "\\usepackage{textcomp}\n\\usepackage{booktabs}\n\\usepackage[margin=2cm]{geometry}\n"
      "\\begin{document}\n";
  for (const SummaryDocumentTable& t : d.tables) {
    const int decimals = ComparedDecimals(t.byGap);
    // The config column is right-aligned and each setting left-aligned; runs, mean ± sd, share and
    // p are right-aligned and the mark centred. With two settings this gives "rllrrrrc".
    std::string columns = "r" + std::string(d.settingHeaders.size(), 'l') + "rrrrc";
    tex += "\n\\begin{table}[htbp]\n\\centering\n\\caption{" + LatexEscaped(Caption(d, t)) +
           "$+$ better, $-$ worse, $\\approx$ no significant difference.}\n";
    tex += "\\begin{tabular}{" + columns + "}\n\\toprule\nconfig";
    for (const std::string& header : d.settingHeaders) tex += " & " + LatexEscaped(header);
    tex += " & runs & " + std::string(t.byGap ? "gap \\%" : "$C_{\\max}$") +
           " mean $\\pm$ sd & at opt.\\ \\% & $p_{\\mathrm{Holm}}$ & \\\\\n\\midrule\n";
    for (const SummaryDocumentRow& row : t.rows) {
      tex += std::to_string(row.configuration);
      for (const std::string& cell : row.settings) tex += " & " + LatexEscaped(cell);
      tex += " & " + std::to_string(row.runs) + " & ";
      if (row.mean) {
        std::string value = FixedText(*row.mean, decimals);
        if (row.sd) value += " $\\pm$ " + FixedText(*row.sd, decimals);
        tex += row.best ? "\\textbf{" + value + "}" : value;
      } else {
        tex += "--";
      }
      // The share is 0..1, so 0.4 prints as 40.0.
      tex += " & " + (row.optimumShare ? FixedText(*row.optimumShare * 100, 1) : std::string("--"));
      // The reference row shows "ref." even when it has a p-value. PText's "<" goes through
      // LatexEscaped and becomes \textless{}.
      tex += " & " + (row.reference         ? std::string("ref.")
                      : row.adjustedPValue ? LatexEscaped(PText(*row.adjustedPValue))
                                           : std::string("--"));
      tex += " & ";
      if (row.mark) {
        tex += *row.mark == ComparisonMark::Better  ? "$+$"
               : *row.mark == ComparisonMark::Worse ? "$-$"
                                                    : "$\\approx$";
      }
      tex += " \\\\\n";
    }
    tex += "\\bottomrule\n\\end{tabular}\n\\end{table}\n";
  }
  return tex + "\n\\end{document}\n";
}

std::string SummaryMarkdown(const SummaryDocument& d) {
  // Backslash-escapes Markdown's table and emphasis characters and turns line breaks into spaces,
  // so a text cannot split a row.
  const auto cell = [](const std::string& text) {
    std::string out;
    for (const char c : text) {
      if (c == '|' || c == '\\' || c == '*' || c == '_' || c == '`') out += '\\';
      out += c == '\n' ? ' ' : c;
    }
    return out;
  };
  std::string md;
  for (const SummaryDocumentTable& t : d.tables) {
    const int decimals = ComparedDecimals(t.byGap);
    md += (md.empty() ? "" : "\n") + std::string("| config");
    for (const std::string& header : d.settingHeaders) md += " | " + cell(header);
    md += std::string(" | runs | ") + (t.byGap ? "gap % mean ± sd" : "Cmax mean ± sd") +
          " | at opt. % | p (Holm) | mark |\n|---:";
    // Alignment row: config to the right, settings to the left, the four numbers to the right, the
    // mark centred.
    for (std::size_t i = 0; i < d.settingHeaders.size(); ++i) md += "|:---";
    md += "|---:|---:|---:|---:|:---:|\n";
    for (const SummaryDocumentRow& row : t.rows) {
      md += "| " + std::to_string(row.configuration);
      for (const std::string& setting : row.settings) md += " | " + cell(setting);
      md += " | " + std::to_string(row.runs) + " | ";
      if (row.mean) {
        std::string value = FixedText(*row.mean, decimals);
        if (row.sd) value += " ± " + FixedText(*row.sd, decimals);
        md += row.best ? "**" + value + "**" : value;
      } else {
        md += "-";
      }
      md += " | " + (row.optimumShare ? FixedText(*row.optimumShare * 100, 1) : std::string("-"));
      md += " | " + (row.reference         ? std::string("ref.")
                     : row.adjustedPValue ? PText(*row.adjustedPValue)
                                          : std::string("-"));
      md += " | " + std::string(row.mark ? MarkText(*row.mark) : "") + " |\n";
    }
    // The caption goes through cell too, so an underscore in a study or instance name stays
    // literal.
    md += "\n" + cell(Caption(d, t) + "+ better, − worse, ≈ no significant difference.") + "\n";
  }
  return md;
}

}  // namespace sched
