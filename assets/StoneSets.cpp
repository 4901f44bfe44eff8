/*
 * Turns a file number into a colour and highlight: 7 gives colour 1, highlighted.
 */
#include "StoneSets.h"

QImage stoneImage(StoneStyle style, int number, int size)
{
    const int colour = (number - 1) % StoneColourCount;
    return paintStone(style, colour, number > StoneColourCount, size);
}
