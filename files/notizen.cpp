#include "files/notizen.h"

#include "files/dateizugriff.h"
#include "wclass/kodierung/rtf.h"

std::string lade_notizen_text(const std::filesystem::path& datei)
{
    std::string inhalt;
    if (!lies_datei(datei, inhalt)) return {};
    return lies_rtf(inhalt);
}

bool speichere_notizen_text(const std::filesystem::path& datei, const std::string& text)
{
    return schreibe_datei_atomar(datei, schreibe_rtf(text));
}
