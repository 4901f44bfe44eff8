#include "Zufall.h"

std::uint32_t TZufall::Ziehen(std::uint32_t n)
{
    Zustand = Zustand * 134775813u + 1u; // modulo 2^32 by unsigned wrap-around
    return std::uint32_t((std::uint64_t(Zustand) * n) >> 32);
}
