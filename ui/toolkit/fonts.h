#pragma once
// The window's fonts, given as the design gives them: a face and a character
// height in pixels. "MS Sans Serif" is the bitmap face that fonts-wine ships,
// with strikes of 13, 16 and 20 pixel cells for character heights 11, 13 and
// 16; "Arial" is matched by Liberation Sans. Where a face is missing, or
// lacks a glyph, a scalable sans face stands in.
//
// A bitmap face cannot be enlarged: on a screen whose device pixel ratio is
// not 1 (QT_SCALE_FACTOR, Xft.dpi above 96) its letters would keep their
// size while the spacing grows. There Liberation Sans, within a few percent
// of its widths, stands in for "MS Sans Serif" at the character height.

#include <QByteArray>
#include <QFont>

namespace sched {

inline constexpr int kDefaultCharHeight = 11;

enum class FontFace { MsSansSerif, Arial };

// Registers the bitmap "MS Sans Serif" from its Debian path, one strike at a
// time, unless the primary screen's device pixel ratio is not 1, and the
// stand-in faces. Safe to call more than once.
void LoadWindowFonts();

// Whether "MS Sans Serif" is drawn in a scalable stand-in (see above).
bool ScalableWindowFonts();

QFont DesignFont(int charHeight, bool bold = false, FontFace face = FontFace::MsSansSerif);

// A scalable face for tables that mark rows in bold: the bitmap face has no
// bold strike, so its bold looks like its regular.
QFont TableFont(bool bold = false);

// A copy of a TrueType font of bitmap strikes that holds only strike
// `index` of its EBLC table, or an empty array when the data has no such
// strike. Qt registers only the first strike of a font file; a copy per
// strike makes every size available.
QByteArray SingleStrikeFont(const QByteArray& font, int index);

}  // namespace sched
