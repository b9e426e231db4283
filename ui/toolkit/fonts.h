#pragma once
// The window's fonts, given as the design gives them: a face and a character
// height in pixels. "MS Sans Serif" is the bitmap face that fonts-wine ships,
// with strikes of 13, 16 and 20 pixel cells for character heights 11, 13 and
// 16; "Arial" is matched by Liberation Sans. Where a face is missing, or
// lacks a glyph, a scalable sans face stands in.

#include <QByteArray>
#include <QFont>

namespace sched {

inline constexpr int kDefaultCharHeight = 11;

enum class FontFace { MsSansSerif, Arial };

// Registers the bitmap "MS Sans Serif" from its Debian path, one strike at a
// time, and the stand-in faces. Safe to call more than once.
void LoadWindowFonts();

QFont DesignFont(int charHeight, bool bold = false, FontFace face = FontFace::MsSansSerif);

// A copy of a TrueType font of bitmap strikes that holds only strike
// `index` of its EBLC table, or an empty array when the data has no such
// strike. Qt registers only the first strike of a font file; a copy per
// strike makes every size available.
QByteArray SingleStrikeFont(const QByteArray& font, int index);

}  // namespace sched
