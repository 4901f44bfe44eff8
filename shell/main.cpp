// Program entry. The main window is not built yet: say so instead of showing an empty window.
#include <cstdio>

int main()
{
    std::puts("Tavelin is built, but not yet playable: the main window comes with a later change.");
    return 0;
}
