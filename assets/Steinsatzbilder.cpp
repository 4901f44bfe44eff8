/*
 * Turns a file number into colour and highlight: number 7 gives colour 1, highlighted.
 */
#include "Steinsatzbilder.h"

QImage Steinbild(TSteinart art, int nummer, int groesse)
{
    const int farbe = (nummer - 1) % Farbenanzahl;
    return Stein_Malen(art, farbe, nummer > Farbenanzahl, groesse);
}
