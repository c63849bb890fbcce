// Translation: geradlinige Bewegung, Kreisbewegung (Umlaufzeit, Drehzahl), gleichmäßig beschleunigte
// Bewegung und freier Fall. pi ("3,141592653589") und g (9,806650) stehen schreibgeschützt in ihrer Zeile;
// gerechnet wird mit den Konstanten.
#include "formulas/physik/ebene_bewegung/ebene_bewegung.h"
#include "formulas/physik/ebene_bewegung/ebene_zeilen.h"

#include "framework/formel.h"

#include <cmath>

using namespace Ebenenzeilen;
using Kraftgroessen::beschleunigung;
using Kraftgroessen::pi_zeile;
using Mechanik::durch;
using Mechanik::fallbeschleunigung;
using Mechanik::fallbeschleunigung_g;
using Mechanik::geschwindigkeit;
using Mechanik::mal;
using Mechanik::weg;
using Mechanik::zeit;

namespace {

// Three captions while the labels flag is set (never cleared here: on every run), result row 1 with row 2.
template <typename Rechenweg>
void zwei_eingaben(Form1_Zalvano& f, const char* kennung,
                   std::initializer_list<std::pair<int, Groesse>> zeilen, Rechenweg rechne)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen(zeilen);
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(rechne(a, b));
}

// Free fall: row 1 the input, g read-only in row 2.
template <typename Rechenweg>
void mit_g(Form1_Zalvano& f, const char* kennung, const Groesse& eingabe, const Groesse& gesucht,
           Rechenweg rechne)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{2, fallbeschleunigung_g}, {1, eingabe}, {8, gesucht}});
    r.zwischenwert(2, fallbeschleunigung);
    const double x = r.lies(1);
    r.ergebnis(rechne(x));
}

// Circular motion: captions once after a reset, pi written read-only into its row on every run.
template <typename Rechenweg>
void mit_pi(Form1_Zalvano& f, const char* kennung, int pi_nr,
            std::initializer_list<std::pair<int, Groesse>> zeilen, int z1, int z2, Rechenweg rechne)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen(zeilen);
    r.fest(pi_nr, Texttabelle::wert_pi);
    const double a = r.lies(z1), b = r.lies(z2);
    r.ergebnis(rechne(a, b));
}

} // namespace

// geradlinige Bewegung: v = s / t

void rechne_p_19_1(Form1_Zalvano& f)
{
    zwei_eingaben(f, "p_19_1", {{8, geschwindigkeit}, {1, weg}, {2, zeit}}, durch);
}

void rechne_p_19_2(Form1_Zalvano& f)
{
    zwei_eingaben(f, "p_19_2", {{1, geschwindigkeit}, {8, weg}, {2, zeit}}, mal);
}

void rechne_p_19_3(Form1_Zalvano& f)
{
    zwei_eingaben(f, "p_19_3", {{2, geschwindigkeit}, {1, weg}, {8, zeit}}, durch);
}

void formel_p_19(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"v", "s", "t"});
    h.waehle({rechne_p_19_1, rechne_p_19_2, rechne_p_19_3});
}

// Kreisbewegung (Umlaufzeit): v = 2 pi r / T, pi in row 3

void rechne_p_20_1(Form1_Zalvano& f)
{
    mit_pi(f, "p_20_1", 3, {{8, geschwindigkeit}, {1, radius}, {2, umlaufzeit}, {3, pi_zeile}}, 1, 2,
           [](double rr, double T) { return ((zv_pi * 2.0) * rr) / T; });
}

void rechne_p_20_2(Form1_Zalvano& f)
{
    mit_pi(f, "p_20_2", 3, {{8, radius}, {1, geschwindigkeit}, {2, umlaufzeit}, {3, pi_zeile}}, 1, 2,
           [](double v, double T) { return (v * T) / (zv_pi * 2.0); });
}

void rechne_p_20_3(Form1_Zalvano& f)
{
    mit_pi(f, "p_20_3", 3, {{8, umlaufzeit}, {1, radius}, {2, geschwindigkeit}, {3, pi_zeile}}, 1, 2,
           [](double rr, double v) { return ((zv_pi * 2.0) * rr) / v; });
}

void formel_p_20(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"v", "r", "T"});
    h.waehle({rechne_p_20_1, rechne_p_20_2, rechne_p_20_3});
}

// Beschleunigung (Weg): s = a/2 t^2. The ids follow the quantities, not the options.

void rechne_p_21_1(Form1_Zalvano& f)
{
    zwei_eingaben(f, "p_21_1", {{1, beschleunigung}, {8, weg}, {2, zeit}},
                  [](double a, double t) { return (a * 0.5) * (t * t); });
}

void rechne_p_21_2(Form1_Zalvano& f)
{
    zwei_eingaben(f, "p_21_2", {{8, beschleunigung}, {1, weg}, {2, zeit}},
                  [](double s, double t) { return (s * 2.0) / (t * t); });
}

void rechne_p_21_3(Form1_Zalvano& f)
{
    zwei_eingaben(f, "p_21_3", {{2, beschleunigung}, {1, weg}, {8, zeit}},
                  [](double s, double a) { return std::sqrt((s * 2.0) / a); });
}

void formel_p_21(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"a", "s", "t"});
    h.waehle({rechne_p_21_2, rechne_p_21_1, rechne_p_21_3});
}

// Beschleunigung (Geschwindigkeit): v = a t

void rechne_p_22_1(Form1_Zalvano& f)
{
    zwei_eingaben(f, "p_22_1", {{8, beschleunigung}, {1, geschwindigkeit}, {2, zeit}}, durch);
}

void rechne_p_22_2(Form1_Zalvano& f)
{
    zwei_eingaben(f, "p_22_2", {{1, beschleunigung}, {8, geschwindigkeit}, {2, zeit}}, mal);
}

void rechne_p_22_3(Form1_Zalvano& f)
{
    zwei_eingaben(f, "p_22_3", {{2, beschleunigung}, {1, geschwindigkeit}, {8, zeit}}, durch);
}

void formel_p_22(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"a", "v", "t"});
    h.waehle({rechne_p_22_1, rechne_p_22_2, rechne_p_22_3});
}

// freier Fall (Weg): s = g/2 t^2

void rechne_p_23_1(Form1_Zalvano& f)
{
    mit_g(f, "p_23_1", zeit, weg, [](double t) { return (fallbeschleunigung * 0.5) * (t * t); });
}

void rechne_p_23_2(Form1_Zalvano& f)
{
    mit_g(f, "p_23_2", weg, zeit, [](double s) { return std::sqrt((s * 2.0) / fallbeschleunigung); });
}

void formel_p_23(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"s", "t"});
    h.waehle({rechne_p_23_1, rechne_p_23_2});
}

// freier Fall (Geschwindigkeit): v = g t

void rechne_p_24_1(Form1_Zalvano& f)
{
    mit_g(f, "p_24_1", zeit, geschwindigkeit, [](double t) { return fallbeschleunigung * t; });
}

void rechne_p_24_2(Form1_Zalvano& f)
{
    mit_g(f, "p_24_2", geschwindigkeit, zeit, [](double v) { return v / fallbeschleunigung; });
}

void formel_p_24(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"v", "t"});
    h.waehle({rechne_p_24_1, rechne_p_24_2});
}

// Kreisbewegung (Drehzahl): v = 2 pi r n, pi in row 1 (nach v) or row 2

void rechne_p_25_1(Form1_Zalvano& f)
{
    mit_pi(f, "p_25_1", 1, {{1, pi_zeile}, {2, radius}, {3, drehzahl}, {8, geschwindigkeit}}, 2, 3,
           [](double rr, double n) { return ((zv_pi * 2.0) * rr) * n; });
}

void rechne_p_25_2(Form1_Zalvano& f)
{
    mit_pi(f, "p_25_2", 2, {{2, pi_zeile}, {1, geschwindigkeit}, {3, drehzahl}, {8, radius}}, 1, 3,
           [](double v, double n) { return v / ((zv_pi * 2.0) * n); });
}

void rechne_p_25_3(Form1_Zalvano& f)
{
    mit_pi(f, "p_25_3", 2, {{2, pi_zeile}, {1, geschwindigkeit}, {3, radius}, {8, drehzahl}}, 1, 3,
           [](double v, double rr) { return v / ((zv_pi * 2.0) * rr); });
}

void formel_p_25(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"v", "r", "n"});
    h.waehle({rechne_p_25_1, rechne_p_25_2, rechne_p_25_3});
}
