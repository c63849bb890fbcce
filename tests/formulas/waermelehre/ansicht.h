#pragma once
// What a formula of the Wärmelehre shows after opening and choosing an option: captions and Symbol-font
// letters of the rows, the option captions and the picture id. Results go through the shared case table.
#include <map>
#include <string>
#include <vector>

struct Ansicht
{
    int fach;
    std::string name;
    int option;
    std::vector<std::string> zeilen;       // captions of rows 1, 2, ..., the last one is the result row
    std::map<int, std::string> buchstaben; // Symbol-font letters by row (8: result row); others hidden
    std::string bild;                      // picture id
};

void pruefe_ansichten(const std::vector<Ansicht>& ansichten);
