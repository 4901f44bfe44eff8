#pragma once
// Text output with the rules of the Windows DrawText call that the program's controls rely on:
// lines break at CR LF (or a lone CR or LF), a break at the very end opens no further line, an
// ampersand marks the next character as accelerator (underlined, "&&" shows one ampersand), tabs
// stop every eight average character widths, words wrap at blanks, and every draw is clipped to its
// rectangle. Lines start at the rectangle's top; a line's box is placed by the horizontal alignment.
// Rectangles follow Qt: right() is the last pixel column, so Windows' right edge is x() + width().

#include <QChar>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QPainterPath;

constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_EXPANDTABS = 0x0040;
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;

// Draws the text in the painter's pen colour inside r. With DT_CALCRECT nothing is drawn: r keeps
// its top-left corner and takes the width and height of the text (0 x 0 for an empty text); with
// DT_WORDBREAK the lines are broken to r's width first.
void DrawText(QPainter& painter, const QFont& font, const QString& text, QRect& r, unsigned flags);

// Measures only, as with DT_CALCRECT, where no painter is at hand.
void DrawText(const QFont& font, const QString& text, QRect& r, unsigned flags);

// Adds the outlines of the letters (and underlines) to the path, laid out as DrawText would draw
// them; a path is not clipped.
void DrawText(QPainterPath& pfad, const QFont& font, const QString& text, const QRect& r, unsigned flags);

// The accelerator character of a caption: the character after the first single '&', or a null
// QChar when there is none ("&&" stands for an ampersand, a '&' at the end marks nothing).
QChar Mnemonic_Zeichen(const QString& caption);
// A caption as it reads: the ampersands that mark the accelerator taken out, "&&" one ampersand.
QString Ohne_Praefix(const QString& caption);
