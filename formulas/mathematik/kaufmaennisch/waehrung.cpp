// Kaufmännisches Rechnen - Währungsrechnen: AW = K * IW
#include "formulas/mathematik/kaufmaennisch/kaufmaennisch.h"

#include "framework/formel.h"

namespace {
constexpr const char* AW = "AW - Auslandswährung";
constexpr const char* IW = "IW - Inlandswährung";
constexpr const char* K = "K - Kurs";
} // namespace

// The rate counts foreign units per home unit: 110 abroad for 100 at home gives K = 1.1. The other
// two variants rely on this direction.
void rechne_m_1_1(Form1_Zalvano& f) // K = AW / IW
{
    Rechnung r(f, 1, "m_1_1");
    r.beschrifte(1, AW);
    r.beschrifte(2, IW);
    r.beschrifte_ergebnis(K);
    const double aw = r.lies(1), iw = r.lies(2);
    r.ergebnis(aw / iw);
}

void rechne_m_1_2(Form1_Zalvano& f) // AW = K * IW
{
    Rechnung r(f, 1, "m_1_2");
    r.beschrifte(1, K);
    r.beschrifte(2, IW);
    r.beschrifte_ergebnis(AW);
    const double k = r.lies(1), iw = r.lies(2);
    r.ergebnis(k * iw);
}

void rechne_m_1_1_1(Form1_Zalvano& f) // IW = AW / K
{
    // The three-part identifier goes with a 2 as second argument, the two-part ones in this file
    // with a 1.
    Rechnung r(f, 2, "m_1_1_1");
    r.beschrifte(1, AW);
    r.beschrifte(2, K);
    r.beschrifte_ergebnis(IW);
    const double aw = r.lies(1), k = r.lies(2);
    // 110 at a rate of 1.1 gives about 100; a rate of 0 gives inf or nan.
    r.ergebnis(aw / k);
}

void formel_m_1(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"K", "AW", "IW"});
    h.waehle({rechne_m_1_1, rechne_m_1_2, rechne_m_1_1_1});
}
