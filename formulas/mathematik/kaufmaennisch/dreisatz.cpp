// Kaufmännisches Rechnen - Dreisatz: direkt b1 / a1 = b2 / a2, umgekehrt a1 * b1 = a2 * b2
#include "formulas/mathematik/kaufmaennisch/kaufmaennisch.h"

#include "framework/formel.h"

namespace T = Texttabelle;

namespace {
constexpr const char* a1 = "a1 - Menge (Wert bekannt)";
constexpr const char* a2 = "a2 - Menge (Wert gesucht)";
constexpr const char* b1 = "b1 - Wert der Menge a1";
constexpr const char* b2 = "b2 - Wert der Menge a2";
constexpr const char* direkt = "di - direkte Proportionalität";
constexpr const char* umgekehrt = "um - umgekehrte Proportionalität";

// Every variant solves (row 1 / row 2) * row 3; the note in row 5 names the kind of proportion.
void dreisatz(Form1_Zalvano& f, int bibliothek, const char* kennung, const char* zeile_1, const char* zeile_2,
              const char* zeile_3, const char* gesucht, const char* art)
{
    Rechnung r(f, bibliothek, kennung);
    r.beschrifte(1, zeile_1);
    r.beschrifte(2, zeile_2);
    r.beschrifte(3, zeile_3);
    r.beschrifte_ergebnis(gesucht);
    r.hinweis(5, art);
    const double x1 = r.lies(1), x2 = r.lies(2), x3 = r.lies(3);
    r.ergebnis(x1 / x2 * x3);
}

// The basic formula: a picture and two notes, no boxes, no result.
void grundformel(Form1_Zalvano& f, const char* kennung, const char* art)
{
    zeige_nur_formelbild(f, 2, kennung, {{1, T::notiz_nur_nach_umformung}, {3, art}});
}
} // namespace

void rechne_m_2_1_1(Form1_Zalvano& f)
{
    grundformel(f, "m_2_1_1", direkt);
}

void rechne_m_2_1(Form1_Zalvano& f) // a1 = (b1 / b2) * a2
{
    dreisatz(f, 1, "m_2_1", b1, b2, a2, a1, direkt);
}

void rechne_m_2_2(Form1_Zalvano& f) // a2 = (b2 / b1) * a1
{
    dreisatz(f, 1, "m_2_2", b2, b1, a1, a2, direkt);
}

void rechne_m_2_1_2(Form1_Zalvano& f) // b1 = (a1 / a2) * b2
{
    dreisatz(f, 2, "m_2_1_2", a1, a2, b2, b1, direkt);
}

void rechne_m_2_1_3(Form1_Zalvano& f) // b2 = (a2 / a1) * b1
{
    dreisatz(f, 2, "m_2_1_3", a2, a1, b1, b2, direkt);
}

void rechne_m_2_1_4(Form1_Zalvano& f)
{
    grundformel(f, "m_2_1_4", umgekehrt);
}

void rechne_m_2_1_5(Form1_Zalvano& f) // a1 = (b2 / b1) * a2
{
    dreisatz(f, 2, "m_2_1_5", b2, b1, a2, a1, umgekehrt);
}

void rechne_m_2_1_6(Form1_Zalvano& f) // a2 = (b1 / b2) * a1
{
    dreisatz(f, 2, "m_2_1_6", b1, b2, a1, a2, umgekehrt);
}

void rechne_m_2_1_7(Form1_Zalvano& f) // b1 = (a2 / a1) * b2
{
    dreisatz(f, 2, "m_2_1_7", a2, a1, b2, b1, umgekehrt);
}

void rechne_m_2_1_8(Form1_Zalvano& f) // b2 = (a1 / a2) * b1
{
    dreisatz(f, 2, "m_2_1_8", a1, a2, b1, b2, umgekehrt);
}

void formel_m_2(Form1_Zalvano& f)
{
    Formel h(f, 3, 10);
    const std::string di = std::string("di ") + T::text_nach, um = std::string("um ") + T::text_nach;
    h.option(1, T::option_grundformel);
    h.option(2, di + "a1");
    h.option(3, di + "a2");
    h.option(4, di + "b1");
    h.option(5, di + "b2");
    h.option(6, T::option_grundformel);
    h.option(7, um + "a1");
    h.option(8, um + "a2");
    h.option(9, um + "b1");
    h.option(10, um + "b2");
    h.waehle({rechne_m_2_1_1, rechne_m_2_1, rechne_m_2_2, rechne_m_2_1_2, rechne_m_2_1_3, rechne_m_2_1_4,
              rechne_m_2_1_5, rechne_m_2_1_6, rechne_m_2_1_7, rechne_m_2_1_8});
}
