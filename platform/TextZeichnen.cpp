/*
 * Lays text out in stages shared by measuring, painting and path-building. Lines are split at
 * breaks, ampersands are resolved, and lines are optionally wrapped to the width. Auslegen then
 * places every line and tab piece and hands them to a target. Painting and path targets therefore
 * get the same layout, and measuring sums only widths and line heights.
 */
#include "TextZeichnen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

namespace {

// One line as it is shown: ampersands resolved, and the index of the underlined character.
struct TZeile {
    QString Text;
    // -1 means no character is underlined.
    int Unterstrichen = -1;
};

// The raw lines of a text. An empty text has none; a break at the end opens no further line.
QStringList Harte_Zeilen(const QString& text)
{
    QStringList zeilen;
    QString zeile;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            zeile += c;
            continue;
        }
        // Each break pushes the line before it, so "a\n\nb" gives "a", "" and "b"; a CR LF pair
        // counts as one break.
        zeilen << zeile;
        zeile.clear();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
    }
    // Only a non-empty remainder is kept, so a trailing break adds nothing, yet "\n" alone still
    // gives one empty line.
    if (!zeile.isEmpty())
        zeilen << zeile;
    return zeilen;
}

TZeile Praefix_Aufloesen(const QString& roh, bool mitPraefix)
{
    if (!mitPraefix)
        return {roh, -1};
    TZeile zeile;
    for (int i = 0; i < roh.size(); ++i) {
        if (roh[i] != u'&') {
            zeile.Text += roh[i];
            continue;
        }
        // A following character is shown either way; only the first single '&' sets the index:
        // "&a&b" shows "ab" with a underlined.
        if (++i >= roh.size())
            break; // a '&' at the end marks nothing and shows nothing
        if (roh[i] != u'&' && zeile.Unterstrichen < 0)
            zeile.Unterstrichen = zeile.Text.size();
        zeile.Text += roh[i];
    }
    return zeile;
}

// Walks the pieces between tabs, calling piece(x, text) for each; returns the line's width.
template <typename Stueck>
int Stuecke_Durchlaufen(const QFontMetrics& fm, const QString& text, bool tabs, Stueck stueck)
{
    if (!tabs) {
        stueck(0, text);
        return fm.horizontalAdvance(text);
    }
    // With an average width of 0 the tab stop is 0, and the pieces simply follow each other.
    const int tabstop = 8 * fm.averageCharWidth();
    int x = 0;
    const QStringList teile = text.split(u'\t');
    for (int i = 0; i < teile.size(); ++i) {
        // Jumps to the next multiple strictly beyond x: with a tab stop of 56, x 30 goes to 56 and
        // x 56 to 112.
        if (i > 0 && tabstop > 0)
            x = (x / tabstop + 1) * tabstop;
        stueck(x, teile[i]);
        x += fm.horizontalAdvance(teile[i]);
    }
    return x;
}

int Zeilenbreite(const QFontMetrics& fm, const QString& text, bool tabs)
{
    // The width is the x returned by a walk that draws nothing.
    return Stuecke_Durchlaufen(fm, text, tabs, [](int, const QString&) {});
}

TZeile Teilzeile(const TZeile& zeile, int von, int bis)
{
    const int u = zeile.Unterstrichen;
    // Moves the underline index into the piece's coordinates, or drops it when the marked
    // character lies in another piece.
    return {zeile.Text.mid(von, bis - von), (u >= von && u < bis) ? u - von : -1};
}

// End of the longest run of whole words from start that fits the width; at least one word.
int Umbruchstelle(const QFontMetrics& fm, const QString& text, int start, int breite, bool tabs)
{
    // passt stays -1 until the first word is taken, so that word is accepted even when it alone is
    // wider than breite.
    int passt = -1;
    int i = start;
    while (i < text.size()) {
        int j = i;
        // Each step takes the leading blanks and then one word, so the measured prefix includes
        // the blanks between words.
        while (j < text.size() && text[j] == u' ')
            ++j;
        while (j < text.size() && text[j] != u' ')
            ++j;
        // Measuring the whole prefix from start places its tabs as they will be in the finished
        // line.
        if (passt >= 0 && Zeilenbreite(fm, text.mid(start, j - start), tabs) > breite)
            break;
        passt = j;
        i = j;
    }
    // passt is below 0 only when start is already at the end; an empty line then returns 0.
    return passt < 0 ? int(text.size()) : passt;
}

void Umbrechen(const QFontMetrics& fm, const TZeile& zeile, int breite, bool tabs, QVector<TZeile>& aus)
{
    int start = 0;
    // The do-while emits one empty piece for an empty line, so blank lines still take up height.
    do {
        const int ende = Umbruchstelle(fm, zeile.Text, start, breite, tabs);
        aus << Teilzeile(zeile, start, ende);
        start = ende;
        while (start < zeile.Text.size() && zeile.Text[start] == u' ')
            ++start; // the blanks at a break belong to no line
    } while (start < zeile.Text.size());
}

QVector<TZeile> Zeilen(const QFontMetrics& fm, const QString& text, int breite, unsigned flags)
{
    const bool tabs = flags & DT_EXPANDTABS;
    QVector<TZeile> zeilen;
    for (const QString& roh : Harte_Zeilen(text)) {
        const TZeile zeile = Praefix_Aufloesen(roh, !(flags & DT_NOPREFIX));
        if (flags & DT_WORDBREAK)
            Umbrechen(fm, zeile, breite, tabs, zeilen);
        else
            zeilen << zeile;
    }
    return zeilen;
}

int Zeile_Links(const QRect& r, int breite, unsigned flags)
{
    if (flags & DT_CENTER)
        return r.x() + (r.width() - breite) / 2;
    if (flags & DT_RIGHT)
        return r.x() + r.width() - breite;
    return r.x();
}

// Lays the lines out in r and hands each piece of text and each underline to the target, which
// offers Text(x, baseline, piece) and Strich(rectangle).
template <typename Ziel>
void Auslegen(const QFontMetrics& fm, const QString& text, const QRect& r, unsigned flags, Ziel& ziel)
{
    const bool tabs = flags & DT_EXPANDTABS;
    // The first baseline lies one ascent below the top, and each following line lies fm.height()
    // lower.
    int grundlinie = r.y() + fm.ascent();
    for (const TZeile& zeile : Zeilen(fm, text, r.width(), flags)) {
        const int x = Zeile_Links(r, Zeilenbreite(fm, zeile.Text, tabs), flags);
        Stuecke_Durchlaufen(fm, zeile.Text, tabs,
                            [&](int dx, const QString& stueck) { ziel.Text(x + dx, grundlinie, stueck); });
        if (zeile.Unterstrichen >= 0) {
            // The underline starts after the text before the marked character, tabs included, and
            // spans that character's advance.
            const int links = Zeilenbreite(fm, zeile.Text.left(zeile.Unterstrichen), tabs);
            // qMax keeps the underline at least one pixel thick.
            ziel.Strich(QRect(x + links, grundlinie + fm.underlinePos(),
                              fm.horizontalAdvance(zeile.Text[zeile.Unterstrichen]), qMax(1, fm.lineWidth())));
        }
        grundlinie += fm.height();
    }
}

struct TMalziel {
    QPainter& P;
    void Text(int x, int y, const QString& stueck) { P.drawText(x, y, stueck); }
    // The underline is filled in the pen colour, the same colour drawText uses.
    void Strich(const QRect& r) { P.fillRect(r, P.pen().color()); }
};

struct TPfadziel {
    QPainterPath& Pfad;
    const QFont& Schrift;
    void Text(int x, int y, const QString& stueck) { Pfad.addText(x, y, Schrift, stueck); }
    void Strich(const QRect& r) { Pfad.addRect(r); }
};

} // namespace

void DrawText(const QFont& font, const QString& text, QRect& r, unsigned flags)
{
    const QFontMetrics fm(font);
    // With DT_WORDBREAK, lines wrap to r's incoming width before r's width is replaced by the
    // widest line.
    const QVector<TZeile> zeilen = Zeilen(fm, text, r.width(), flags);
    int breite = 0;
    for (const TZeile& zeile : zeilen)
        breite = qMax(breite, Zeilenbreite(fm, zeile.Text, flags & DT_EXPANDTABS));
    r.setWidth(breite);
    // The height is the number of lines times the line height, so an empty text gives 0.
    r.setHeight(int(zeilen.size()) * fm.height());
}

void DrawText(QPainter& painter, const QFont& font, const QString& text, QRect& r, unsigned flags)
{
    if (flags & DT_CALCRECT) {
        DrawText(font, text, r, flags);
        return;
    }
    // save and restore undo the font and the narrowed clip, leaving the caller's painter as it
    // was.
    painter.save();
    painter.setFont(font);
    painter.setClipRect(r, Qt::IntersectClip);
    TMalziel ziel{painter};
    // Metrics for the painter's device match the resolution the text is drawn at.
    Auslegen(QFontMetrics(font, painter.device()), text, r, flags, ziel);
    painter.restore();
}

void DrawText(QPainterPath& pfad, const QFont& font, const QString& text, const QRect& r, unsigned flags)
{
    TPfadziel ziel{pfad, font};
    Auslegen(QFontMetrics(font), text, r, flags, ziel);
}

QChar Mnemonic_Zeichen(const QString& caption)
{
    const TZeile zeile = Praefix_Aufloesen(caption, true);
    // Reads the character from the resolved text, so "&&" never counts as a marker.
    return zeile.Unterstrichen >= 0 ? zeile.Text[zeile.Unterstrichen] : QChar();
}

QString Ohne_Praefix(const QString& caption) { return Praefix_Aufloesen(caption, true).Text; }
