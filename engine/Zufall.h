#pragma once
// The pseudo-random generator that deals the boards: a 32-bit linear congruential generator, so
// that a seed and the number of colours always deal the same board.

#include <cstdint>

class TZufall {
public:
    void Setzen(std::uint32_t startwert) { Zustand = startwert; }
    std::uint32_t Zustand_Lesen() const { return Zustand; }

    // A number from 0 to n - 1: advance the state, then take the upper 32 bits of state × n.
    std::uint32_t Ziehen(std::uint32_t n);

private:
    std::uint32_t Zustand = 0;
};
