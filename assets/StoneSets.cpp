#include "StoneSets.h"

QImage stoneImage(StoneStyle style, int number)
{
    const int colour = (number - 1) % StoneColourCount;
    return paintStone(style, colour, number > StoneColourCount);
}
