#pragma once
// What fuzz targets share without Qt: a checked property, and the input as a command line.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// A property a target checks: when it does not hold, the run ends as a finding.
inline void Fuzz_Pruefen(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

// The input as the arguments of a command line after the program's name: the pieces between zero
// bytes, empty ones among them; none for an empty input.
inline std::vector<std::string> Fuzz_Argumente(const std::uint8_t* daten, std::size_t groesse)
{
    std::vector<std::string> argumente;
    if (groesse == 0)
        return argumente;
    const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
    std::size_t anfang = 0;
    while (true) {
        const std::size_t ende = std::min(eingabe.find('\0', anfang), eingabe.size());
        argumente.push_back(eingabe.substr(anfang, ende - anfang));
        if (ende == eingabe.size())
            return argumente;
        anfang = ende + 1;
    }
}
