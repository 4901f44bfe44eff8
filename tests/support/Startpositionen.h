#pragma once
// The progress positions of the start in the order they are reported: the skin 1 to 36, with 6 to
// 8 again for each title button and 6 reported both before and after the first one's face, then
// the stones 37 to 46.

#include <vector>

inline std::vector<int> Layoutpositionen()
{
    std::vector<int> folge = {1, 2, 3, 4, 5, 6, 6, 7, 8, 6, 7, 8, 6, 7, 8};
    for (int position = 9; position <= 36; ++position)
        folge.push_back(position);
    return folge;
}

inline std::vector<int> Startpositionen()
{
    std::vector<int> folge = Layoutpositionen();
    for (int position = 37; position <= 46; ++position)
        folge.push_back(position);
    return folge;
}
