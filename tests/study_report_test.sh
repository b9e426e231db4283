#!/bin/bash
# A 3 × 3 study (generations against mutation, small and fast) into the
# report a paper's author asks for, through the command line:
#  - summarize --format latex compiles with pdflatex as written (SKIPPED with
#    status 77 when pdflatex is absent: Debian package texlive-latex-recommended),
#    and names the study, its instances and seed in the caption;
#  - summarize --format markdown: the table, the best in bold, the marks;
#  - report -o report.html: the sections, the pairs that differ after
#    correction, the setting that matters most, inline SVG plots, well-formed
#    for xmllint's HTML parser, nothing fetched from elsewhere; the study it
#    holds runs again to the same runs;
#  - text, CSV and JSON stay as they were, whatever --alpha.
# Usage: study_report_test.sh SHORTSCHED_CLI [latex|report]
set -euo pipefail
cli=$1
part=${2:-report}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cat >s.json <<'STUDY'
{
  "name": "generations & mutation_3x3",
  "seed": 5,
  "replicates": 2,
  "methods": ["ga", "optimum"],
  "recordGenerations": true,
  "configurations": {"grid": {
    "populationSize": 50,
    "generationCount": [2, 6, 30],
    "parentPoolSize": 10,
    "mutationPerMille": [0, 20, 100]
  }},
  "instances": [
    {"random": {"jobCounts": [14], "count": 24, "preset": 1, "seed": 3}}
  ]
}
STUDY
"$cli" study s.json --threads 2 --results results.jsonl 2>/dev/null
fail() { echo "$*" >&2; exit 1; }

if [[ $part == latex ]]; then
  "$cli" summarize --format latex results.jsonl >table.tex
  grep -q '\\usepackage{booktabs}' table.tex || fail "no booktabs"
  grep -q '\\toprule' table.tex && grep -q '\\bottomrule' table.tex || fail "no booktabs rules"
  grep -q '\\caption{Study generations \\& mutation\\_3x3, genetic algorithm' table.tex || fail "the caption names no study"
  grep -q '24 instances (' table.tex && grep -q 'study seed 5' table.tex && grep -q '2 replicates' table.tex ||
    fail "the caption names no instances or seed"
  grep -q '\\textbf{' table.tex || fail "no best in bold"
  grep -q '\$\\pm\$' table.tex || fail "no mean ± sd"
  grep -Eq '\$(\+|-|\\approx)\$ \\\\$' table.tex || fail "no marks"
  # At a larger alpha no mark turns from significant to not.
  "$cli" summarize --format latex --alpha 0.2 results.jsonl >wide.tex
  [[ $(grep -c '\$\\approx\$ \\\\$' wide.tex) -le $(grep -c '\$\\approx\$ \\\\$' table.tex) ]] || fail "alpha ignored"
  command -v pdflatex >/dev/null || { echo "pdflatex is not installed (texlive-latex-recommended)"; exit 77; }
  pdflatex -interaction=nonstopmode -halt-on-error table.tex >pdflatex.log 2>&1 || { cat pdflatex.log >&2; fail "pdflatex failed"; }
  [[ -s table.pdf ]] || fail "no PDF"
  ! grep -q 'LaTeX Warning\|Missing character' table.log || { grep 'Warning\|Missing' table.log >&2; fail "LaTeX warnings"; }
  exit 0
fi

# Markdown: a GitHub table per method, best in bold, marks, the caption.
"$cli" summarize --format markdown results.jsonl >table.md
head -n 2 table.md | grep -q '^| config | generations | mutation | runs | gap % mean ± sd | at opt. % | p (Holm) | mark |$' ||
  fail "markdown head: $(head -n 1 table.md)"
[[ $(grep -c '^| [0-9]' table.md) -eq 9 ]] || fail "markdown rows"
grep -q '\*\*[0-9.]* ± [0-9.]*\*\*' table.md || fail "markdown: no best in bold"
grep -q '| ref\. |' table.md || fail "markdown: no reference"
grep -q 'generations & mutation\\_3x3' table.md || fail "markdown: the caption names no study"
grep -Eq '\| (\+|−|≈) \|$' table.md || fail "markdown: no marks"

# The report.
"$cli" report results.jsonl -o report.html
for section in 'id="settings"' 'id="tables"' 'id="instances"' 'id="study"' 'id="reproduce"' 'class="friedman"' \
               'class="cd-bar"' 'class="effect-line"' 'class="interaction-line"' 'class="configuration-line"' \
               'class="box"' 'class="convergence-line"' 'class="variance"'; do
  grep -q "$section" report.html || fail "the report lacks $section"
done
grep -q 'The setting that matters most: <b>generations</b>' report.html || fail "not generations as most important"
grep -q '<title>Study generations &amp; mutation_3x3</title>' report.html || fail "title not escaped"
# A configuration of 30 generations significantly better than one of 2 (configurations 6..8 and 0..2).
grep -Eq '<li class="significant" data-pair="[678] [012]">' report.html || fail "no significant pair 30 against 2 generations"
! grep -Eiq 'https?:|<script|src=|href=|@import|url\(' report.html || fail "the report refers to something outside"
# Well-formed XML, and HTML whose only complaint from libxml2's HTML 4 parser
# is the HTML 5 and SVG elements it does not know.
xmllint --noout report.html 2>xmllint.log || { cat xmllint.log >&2; fail "the report is no well-formed XML"; }
xmllint --html --noout report.html 2>xmllint.log || true
! grep 'error' xmllint.log | grep -Ev 'Tag (svg|figure|rect|line|text|g|polyline|circle) invalid' ||
  fail "xmllint --html finds errors"
# The study the report holds runs again to the same runs.
python3 - <<'PY'
import html, re
text = open("report.html", encoding="utf-8").read()
study = re.search(r'<pre class="study">(.*?)</pre>', text, re.S).group(1)
open("again.json", "w", encoding="utf-8").write(html.unescape(study))
PY
"$cli" study again.json --threads 1 --results again.jsonl 2>/dev/null
# Run lines up to their measured time (the seconds, then the generations' ms).
runs() { tail -q -n +2 "$@" | sed -E 's/,"seconds":.*//' | sort; }
[[ "$(head -n 1 results.jsonl)" == "$(head -n 1 again.jsonl)" ]] || fail "the report's study has another header"
diff <(runs results.jsonl) <(runs again.jsonl) >/dev/null || fail "the report's study gives other runs"
grep -q 'shortsched-cli study --results results.jsonl study.json' report.html || fail "no commands"
# Text, CSV and JSON take no effect of --alpha.
for format in text csv json; do
  cmp -s <("$cli" summarize -f $format results.jsonl) <("$cli" summarize -f $format --alpha 0.3 results.jsonl) ||
    fail "$format changed with --alpha"
done
