// Beliebige Bytes als Notizdatei: kein Absturz, kein Hängen, gültiges UTF-8 ohne CR, und was gelesen wurde,
// übersteht Schreiben und erneutes Lesen unverändert.
#include "wclass/kodierung/cp1252.h"
#include "wclass/kodierung/rtf.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool ist_utf8(const std::string& text)
{
    std::size_t pos = 0;
    char32_t z = 0;
    while (pos < text.size())
        if (!lies_utf8_zeichen(text, pos, z)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
    const std::string text = lies_rtf(eingabe);
    if (!ist_utf8(text) || text.find('\r') != std::string::npos) __builtin_trap();
    if (lies_rtf(schreibe_rtf(text)) != text) __builtin_trap();
    // Die Eingabe als getippter Text.
    if (ist_utf8(eingabe) && lies_rtf(schreibe_rtf(eingabe)) != vereinheitliche_zeilenenden(eingabe))
        __builtin_trap();
    return 0;
}
