// I, J and L come first: the I moved three columns left, the J dropped where it comes in, and
// the L moved three columns right fill the bottom row together. Then every piece is dropped
// where it comes in until the stack reaches above the danger line.
#include "support/FirstClearScript.h"

std::string OneGameScript(int lastFrame, int start) {
    struct Step {
        int frame;
        const char* keys;
    };
    std::vector<Step> steps{
        {0, "Enter"},  {1, ""},                                                    // Game Start
        {2, "Left"},   {3, ""},  {4, "Left"},   {5, ""},  {6, "Left"},   {7, ""},  // I
        {8, "Up"},     {9, ""},                                                    // locks in 40
        {42, "Up"},    {43, ""},                                                   // J, locks in 74
        {76, "Right"}, {77, ""}, {78, "Right"}, {79, ""}, {80, "Right"}, {81, ""},  // L
        {82, "Up"},    {83, ""},                                                    // locks in 114
    };
    for (int frame = 182; frame < lastFrame; frame += 40) {
        steps.push_back({frame, "Up"});
        steps.push_back({frame + 1, ""});
    }
    std::string keys;
    for (const Step& step : steps) {
        const std::string down = *step.keys != '\0' ? std::string(" ") + step.keys : "";
        keys += std::to_string(start + step.frame) + down + "\n";
    }
    return keys;
}

std::vector<std::uint64_t> BagIJLThenSmallest() {
    std::vector<std::uint64_t> values(500, 0);
    values[1] = 3;  // J is the fourth of the six types left
    values[2] = 3;  // L is the fourth of the five left
    return values;
}
