#pragma once
// The memory that the bitmaps loaded at once may take together. A skin is shared between players,
// and a few kilobytes of run-length data can announce hundreds of megabytes of pixels: each image
// is counted at its decoded size before it is decoded, and refused when it would not fit.

#include <QImage>

// The bytes of a decoded image of this size, as the loader gives it (32-bit RGB).
inline qint64 Bildbytes(qint64 Breite, qint64 Hoehe) { return Breite * Hoehe * 4; }

class TBildbudget {
public:
    // What all the images of the main window, skin and stones, may take together: one image of
    // the largest size (Hoechste_Seitenlaenge), some seventy times what the generated skin takes,
    // so that a hostile skin keeps the whole program below 150 MB.
    static constexpr qint64 Vorgabe = qint64(64) * 1024 * 1024;

    explicit TBildbudget(qint64 Grenze = Vorgabe) : Frei(Grenze) {}

    // Whether an image of so many bytes fits into what is left.
    bool Passt(qint64 Bytes) const { return Bytes <= Frei; }
    // Counts an image that is now held, and gives back one that no longer is.
    void Aufnehmen(const QImage& Bild) { Frei -= Bild.sizeInBytes(); }
    void Freigeben(const QImage& Bild) { Frei += Bild.sizeInBytes(); }

private:
    qint64 Frei;
};
