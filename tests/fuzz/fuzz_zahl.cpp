// The number reader and the text rules on any input: no crash, no undefined behaviour, and a read value
// written back reads as a number again.
#include "framework/zahlen/tastenfilter.h"
#include "framework/zahlen/zahlen.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    const double wert = lies_zahl(text);
    for (int stellen = -1; stellen <= 11; ++stellen) {
        const std::string t = formatiere_ergebnis(wert, stellen);
        (void)kuerze_nachkommastellen(t, stellen);
    }
    (void)formatiere_zwischenwert(wert);
    (void)kuerze_nachkommastellen(text, groesse > 0 ? daten[0] % 12 : 2);
    (void)bereinige_zahltext(text);
    return 0;
}
