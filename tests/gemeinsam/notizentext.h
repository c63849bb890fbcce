#pragma once
// Notes files as the tests set them up and read them back: plain file access beside the program's own saving,
// as another program or the user sees the files.
#include "wclass/kodierung/rtf.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

// The text a notes file holds (RTF, else plain text line by line), as the notes box shows it; "" where no
// regular file can be read (a FIFO would wait for a writer).
inline std::string notizentext_von(const std::filesystem::path& datei)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) return {};
    std::ifstream ein(datei, std::ios::binary);
    return lies_rtf({std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()});
}

// The notes as another window saves them: written beside, then renamed over the file.
inline bool lege_notizen_an(const std::filesystem::path& datei, const std::string& text)
{
    std::filesystem::path neu = datei;
    neu += ".anderes";
    if (!(std::ofstream(neu, std::ios::binary | std::ios::trunc) << schreibe_rtf(text))) return false;
    std::error_code ec;
    std::filesystem::rename(neu, datei, ec);
    return !ec;
}
