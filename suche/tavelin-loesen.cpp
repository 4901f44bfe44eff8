// tavelin-loesen: plays the boards of given seeds to their end by the search; see --help.
#include "Loeser.h"

#include <iostream>

int main(int argc, char** argv)
{
    return Loesen(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
