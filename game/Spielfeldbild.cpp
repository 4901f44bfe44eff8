#include "Spielfeldbild.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

TSpielfeldbild::TSpielfeldbild(const TSteinbilder& Bilder)
    : Steinbilder(Bilder), Bild(Spielfeldbreite, Spielfeldhoehe, QImage::Format_RGB32)
{
    Bild.fill(Hintergrund);
}

void TSpielfeldbild::Hintergrund_Setzen(const QColor& Farbe)
{
    Hintergrund = Farbe;
    Bild.fill(Hintergrund);
    Codes.fill(0);
    Zellbilder.clear();
}

void TSpielfeldbild::Stein_Zeichnen(int Spalte, int Zeile, std::uint8_t Code)
{
    if (!TSpielregeln::Auf_Dem_Feld(Spalte, Zeile))
        return;
    Zelle_Malen(Bild, Spalte * Zellengroesse, Zeile * Zellengroesse, Code);
    Codes[std::size_t(Spalte * Zeilenanzahl + Zeile)] = Code;
}

namespace {

const QImage* Bild_Zum_Code(const std::array<QImage, 11>& Bilder, std::uint8_t Code)
{
    return Ist_Stein(Code) || Ist_Markiert(Code) ? &Bilder[Code] : nullptr;
}

} // namespace

// A plain copy of the stone file's pixels, row by row, the rest of the cell in the background.
void TSpielfeldbild::Zelle_Malen(QImage& Ziel, int x, int y, std::uint8_t Code) const
{
    const QImage* steinbild = Bild_Zum_Code(Steinbilder, Code);
    QImage quelle = steinbild ? *steinbild : QImage();
    if (!quelle.isNull() && quelle.format() != QImage::Format_RGB32)
        quelle = quelle.convertToFormat(QImage::Format_RGB32);
    const int breite = std::min(quelle.width(), Zellengroesse);
    const int hoehe = std::min(quelle.height(), Zellengroesse);
    const QRgb farbe = Hintergrund.rgb();
    // Row addresses from one bits() per cell: bits() checks the image for sharing on every call.
    const uchar* const quellzeilen = quelle.constBits();
    const qsizetype quelllaenge = quelle.bytesPerLine();
    uchar* const zielzeilen = Ziel.bits() + qsizetype(y) * Ziel.bytesPerLine();
    const qsizetype ziellaenge = Ziel.bytesPerLine();
    for (int z = 0; z < Zellengroesse; ++z) {
        QRgb* zeile = reinterpret_cast<QRgb*>(zielzeilen + z * ziellaenge) + x;
        const int kopiert = z < hoehe ? breite : 0;
        if (kopiert > 0)
            std::memcpy(zeile, quellzeilen + z * quelllaenge, std::size_t(kopiert) * sizeof(QRgb));
        std::fill(zeile + kopiert, zeile + Zellengroesse, farbe);
    }
}

void TSpielfeldbild::Alles_Zeichnen(const TSpielregeln& Regeln)
{
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            Stein_Zeichnen(s, z, Regeln.Code(s, z));
}

void TSpielfeldbild::Zeichnen(QPainter& Maler, QSize Ziel, const QRect& Bereich) const
{
    const qreal verhaeltnis = Maler.device() ? Maler.device()->devicePixelRatioF() : 1.0;
    if (Ziel == Bild.size() && verhaeltnis == 1.0) {
        const bool geglaettet = Maler.testRenderHint(QPainter::SmoothPixmapTransform);
        Maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
        Maler.drawImage(QRect(QPoint(0, 0), Ziel), Bild, Bild.rect());
        Maler.setRenderHint(QPainter::SmoothPixmapTransform, geglaettet);
        return;
    }
    // On a screen with more device pixels than pixels each cell is made at its size in device
    // pixels and drawn unscaled, so that the stones stay sharp.
    const QSize geraet = (QSizeF(Ziel) * verhaeltnis).toSize();
    Zellbilder_Pruefen(geraet);
    Maler.save();
    Maler.scale(1 / verhaeltnis, 1 / verhaeltnis);
    // The part to repaint in device pixels, rounded outwards as the paint system rounds it.
    const QRectF bereich = Bereich.isEmpty() ? QRectF(QPointF(0, 0), QSizeF(Ziel)) : QRectF(Bereich);
    const QRect sichtbar = QRectF(bereich.topLeft() * verhaeltnis, bereich.size() * verhaeltnis).toAlignedRect();
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z) {
            const QRect zelle = Zellrechteck(s, z, geraet);
            if (!zelle.intersects(sichtbar))
                continue;
            const std::uint8_t code = Codes[std::size_t(s * Zeilenanzahl + z)];
            const QImage* stein = Bild_Zum_Code(Steinbilder, code);
            // An empty cell is plain background: filling it is quicker than copying a picture.
            if (!stein || stein->isNull())
                Maler.fillRect(zelle, Hintergrund);
            else
                Maler.drawImage(zelle.topLeft(), Zellbild(code, zelle.size()));
        }
    Maler.restore();
}

void TSpielfeldbild::Zellbilder_Pruefen(QSize geraet) const
{
    if (geraet != Zellbilder_Ziel) {
        Zellbilder.clear();
        Zellbilder_Ziel = geraet;
    }
}

namespace {

int Zwischen(int von, int bis, double anteil) { return int(std::lround(von + (bis - von) * anteil)); }

// Where a stone between cells lies: its corner between the corners of the cells around it, its
// size that of the cell nearest to it.
QRect Steinrechteck(const TBildstein& stein, QSize flaeche)
{
    const int s = int(std::floor(stein.Spalte));
    const int z = int(std::floor(stein.Zeile));
    const QRect von = Zellrechteck(s, z, flaeche);
    const QRect bis = Zellrechteck(s + 1, z + 1, flaeche);
    const QPoint ecke(Zwischen(von.left(), bis.left(), stein.Spalte - s),
                      Zwischen(von.top(), bis.top(), stein.Zeile - z));
    return {ecke, Zellrechteck(int(std::lround(stein.Spalte)), int(std::lround(stein.Zeile)), flaeche).size()};
}

} // namespace

void TSpielfeldbild::Bewegung_Zeichnen(QPainter& Maler, QSize Ziel, const std::vector<TBildstein>& Steine) const
{
    const qreal verhaeltnis = Maler.device() ? Maler.device()->devicePixelRatioF() : 1.0;
    const bool kopie = Ziel == Bild.size() && verhaeltnis == 1.0;
    const QSize geraet = (QSizeF(Ziel) * verhaeltnis).toSize();
    Zellbilder_Pruefen(geraet);
    Maler.save();
    Maler.scale(1 / verhaeltnis, 1 / verhaeltnis);
    Maler.fillRect(QRect(QPoint(0, 0), geraet), Hintergrund);
    Maler.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const TBildstein& stein : Steine) {
        const QImage* quelle = Bild_Zum_Code(Steinbilder, stein.Code);
        if (!quelle || quelle->isNull())
            continue;
        const QRect zelle = Steinrechteck(stein, geraet);
        const QImage& bild = Zellbild(stein.Code, kopie ? QSize() : zelle.size());
        if (stein.Groesse >= 1.0) {
            Maler.drawImage(zelle.topLeft(), bild);
            continue;
        }
        const QSizeF klein = QSizeF(zelle.size()) * stein.Groesse;
        Maler.drawImage(QRectF(QRectF(zelle).center() - QPointF(klein.width(), klein.height()) / 2, klein), bild);
    }
    Maler.restore();
}

const QImage& TSpielfeldbild::Zellbild(std::uint8_t Code, QSize Groesse) const
{
    const QImage* stein = Bild_Zum_Code(Steinbilder, Code);
    const QImage* gross = Bild_Zum_Code(Steinbilder.Gross, Code);
    const std::pair<qint64, qint64> quelle(stein ? stein->cacheKey() : 0, gross ? gross->cacheKey() : 0);
    TZellbild& eintrag = Zellbilder[{Code, Groesse.width(), Groesse.height()}];
    if (eintrag.Bild.isNull() || eintrag.Quelle != quelle)
        eintrag = {quelle, Zellbild_Machen(Code, Groesse)};
    return eintrag.Bild;
}

QImage TSpielfeldbild::Zellbild_Machen(std::uint8_t Code, QSize Groesse) const
{
    const QImage* gross = Bild_Zum_Code(Steinbilder.Gross, Code);
    if (gross && !gross->isNull() && !Groesse.isEmpty())
        return gross->scaled(Groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    QImage zelle(Zellengroesse, Zellengroesse, QImage::Format_RGB32);
    Zelle_Malen(zelle, 0, 0, Code);
    return Groesse.isEmpty() ? zelle : zelle.scaled(Groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {

// Edge i of the n cells along a length of the paint box: the first pixel that the platform's plain
// stretching copy fills from cell i. It steps through the source in 16.16 fixed point, sampling at
// pixel centres, so the edges are those of the old stretched picture to the pixel.
int Kante(int i, int n, int Laenge)
{
    if (i == n)
        return Laenge;
    const auto schritt = qint64(65536 / (Laenge / double(n * Zellengroesse)));
    const qint64 ziel = qint64(i) * Zellengroesse * 2 * 65536;
    return int((ziel + schritt - 1) / schritt / 2);
}

} // namespace

QRect Zellrechteck(int Spalte, int Zeile, QSize Flaeche)
{
    return QRect(QPoint(Kante(Spalte, Spaltenanzahl, Flaeche.width()), Kante(Zeile, Zeilenanzahl, Flaeche.height())),
                 QPoint(Kante(Spalte + 1, Spaltenanzahl, Flaeche.width()) - 1,
                        Kante(Zeile + 1, Zeilenanzahl, Flaeche.height()) - 1));
}

std::optional<TZelle> Zelle_Finden(QPoint Punkt, QSize Flaeche)
{
    const int w = int(std::lround(Flaeche.width() * double(Zellengroesse) / Spielfeldbreite));
    const int h = int(std::lround(Flaeche.height() * double(Zellengroesse) / Spielfeldhoehe));
    // Points left of or above the paint box (a button released after dragging out of it) would
    // truncate to column or row 0; they are off the board.
    if (w <= 0 || h <= 0 || Punkt.x() < 0 || Punkt.y() < 0)
        return std::nullopt;
    const TZelle zelle{Punkt.x() / w, Punkt.y() / h};
    if (!TSpielregeln::Auf_Dem_Feld(zelle.Spalte, zelle.Zeile))
        return std::nullopt;
    return zelle;
}

Qt::CursorShape Zeigerform(const TSpielregeln& Regeln, QPoint Punkt, QSize Flaeche)
{
    const auto zelle = Zelle_Finden(Punkt, Flaeche);
    if (!zelle || Regeln.Code(zelle->Spalte, zelle->Zeile) == Leer
        || !Regeln.Hat_Gleichen_Nachbarn(zelle->Spalte, zelle->Zeile))
        return Qt::ArrowCursor;
    return Qt::PointingHandCursor;
}
