// Texts from files in the report formats: LaTeX's special characters as
// commands, Latin letters kept, what the T1 fonts lack as "?"; XML escaping
// of the SVG and HTML pieces; numbers with a dot in any locale.

#include "app/study/summary_document.h"
#include "app/study/svg_text.h"

#include <gtest/gtest.h>

#include <string>

namespace sched {
namespace {

TEST(LatexEscaped, SpecialCharactersAndLetters) {
  struct Case {
    std::string text, latex;
  };
  for (const Case& c : {
           Case{"plain 12", "plain 12"},
           Case{"a_b & c % d # e $ f", "a\\_b \\& c \\% d \\# e \\$ f"},
           Case{"{x} ~ ^ \\", "\\{x\\} \\textasciitilde{} \\textasciicircum{} \\textbackslash{}"},
           Case{"<a|b>", "\\textless{}a\\textbar{}b\\textgreater{}"},
           Case{"zażółć gęślą", "zażółć gęślą"},
           Case{"25‰ ± 1", "25\\textperthousand{} \\textpm{} 1"},
           Case{"λ 日本", "? ??"},
           Case{"tab\there", "tabhere"},
       }) {
    EXPECT_EQ(LatexEscaped(c.text), c.latex) << c.text;
  }
}

TEST(SvgText, EscapesAndNumbers) {
  EXPECT_EQ(XmlEscaped("<a href=\"x\">'&'</a>"), "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
  EXPECT_EQ(FixedText(1234.5678, 2), "1234.57");
  EXPECT_EQ(FixedText(-0.001, 2), "0.00");
  EXPECT_EQ(FixedText(-1.5, 1), "-1.5");
  EXPECT_EQ(FixedText(std::nan(""), 2), "0");
}

}  // namespace
}  // namespace sched
