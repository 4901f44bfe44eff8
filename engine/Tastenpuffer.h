#pragma once
// The hidden keyboard code: "plomb" followed by a digit from 1 to 5 sets the number of colours
// of the next board. Every typed character passes through here.

#include <cstdint>
#include <optional>
#include <string>

class TTastenpuffer {
public:
    // Takes one typed character; gives the new number of colours when the code has just acted.
    std::optional<std::uint8_t> Zeichen(char32_t zeichen);

    const std::u32string& Inhalt() const { return Tastenpuffer; }

private:
    std::u32string Tastenpuffer;
};
