// Doppler Effekt. Jede Formel hat drei Zeilen und vier Optionen; die Optionen 3 und 4 zeigen Bilder der
// zweiten Bibliothek. Keine Bedingung wird geprüft: "Bedingung: v < c" beim Licht ist nur ein Hinweis.
#include "formulas/physik/doppler/doppler.h"
#include "framework/formel.h"

#include <array>
#include <cmath>

namespace T = Texttabelle;

namespace {

constexpr Groesse empfaenger_f{"fE - vom Empfänger gemessene Frequenz", T::einheit_hertz};
constexpr Groesse sender_f{"fS - vom Sender abgestrahlte Frequenz", T::einheit_hertz};
constexpr Groesse sender_v{"VS - Geschwindigkeit des Senders ", T::einheit_meter_je_sekunde};
constexpr Groesse empfaenger_v{"VE - Geschwindigkeit des Empfängers ", T::einheit_meter_je_sekunde};
constexpr Groesse ausbreitung{"c - Ausbreitungsgeschwindigkeit", T::einheit_meter_je_sekunde};
constexpr Groesse relativ_v{"v - Geschwindigkeit zw. Sender und Empfänger", T::einheit_meter_je_sekunde};

// Captions of rows 1 to 3 and of the result, then the three values in row order.
std::array<double, 3> lies_zeilen(Rechnung& r, const Groesse& z1, const Groesse& z2, const Groesse& z3,
                                  const Groesse& ergebnis)
{
    r.beschrifte_zeilen({{1, z1}, {2, z2}, {3, z3}, {8, ergebnis}});
    return {r.lies(1), r.lies(2), r.lies(3)};
}

void formel_doppler(Form1_Zalvano& f, const char* geschwindigkeit, std::initializer_list<Rechenfunktion> r)
{
    Formel h(f, 3, 4);
    h.nach({"fE", "fS", geschwindigkeit, "c"});
    h.waehle(r);
}

void zeige_bedingung(Rechnung& r)
{
    r.hinweis(4, T::bedingung_lichtgeschwindigkeit);
}

} // namespace

// bewegter Sender (hin): fE = fS / (1 - VS / c)

void rechne_p_102_1(Form1_Zalvano& f) // fE = fS / (1 - VS / c)
{
    Rechnung r(f, 1, "p_102_1");
    const auto [fS, VS, c] = lies_zeilen(r, sender_f, sender_v, ausbreitung, empfaenger_f);
    const double d = 1.0 - VS / c;
    r.ergebnis(fS / d);
}

void rechne_p_102_2(Form1_Zalvano& f) // fS = (1 - VS / c) * fE
{
    Rechnung r(f, 1, "p_102_2");
    const auto [fE, VS, c] = lies_zeilen(r, empfaenger_f, sender_v, ausbreitung, sender_f);
    const double d = 1.0 - VS / c;
    r.ergebnis(d * fE);
}

void rechne_p_102_1_1(Form1_Zalvano& f) // VS = (1 - fS / fE) * c
{
    Rechnung r(f, 2, "p_102_1_1");
    const auto [fS, fE, c] = lies_zeilen(r, sender_f, empfaenger_f, ausbreitung, sender_v);
    const double d = 1.0 - fS / fE;
    r.ergebnis(d * c);
}

void rechne_p_102_1_2(Form1_Zalvano& f) // c = VS / (1 - fS / fE)
{
    Rechnung r(f, 2, "p_102_1_2");
    const auto [VS, fS, fE] = lies_zeilen(r, sender_v, sender_f, empfaenger_f, ausbreitung);
    const double d = 1.0 - fS / fE;
    r.ergebnis(VS / d);
}

void formel_p_102(Form1_Zalvano& f)
{
    formel_doppler(f, "VS", {rechne_p_102_1, rechne_p_102_2, rechne_p_102_1_1, rechne_p_102_1_2});
}

// bewegter Sender (weg): fE = fS / (1 + VS / c)

void rechne_p_103_1(Form1_Zalvano& f) // fE = fS / (1 + VS / c)
{
    Rechnung r(f, 1, "p_103_1");
    const auto [fS, VS, c] = lies_zeilen(r, sender_f, sender_v, ausbreitung, empfaenger_f);
    const double d = 1.0 + VS / c;
    r.ergebnis(fS / d);
}

void rechne_p_103_2(Form1_Zalvano& f) // fS = (1 + VS / c) * fE
{
    Rechnung r(f, 1, "p_103_2");
    const auto [fE, VS, c] = lies_zeilen(r, empfaenger_f, sender_v, ausbreitung, sender_f);
    const double d = 1.0 + VS / c;
    r.ergebnis(d * fE);
}

void rechne_p_103_1_1(Form1_Zalvano& f) // VS = (fS / fE - 1) * c
{
    Rechnung r(f, 2, "p_103_1_1");
    const auto [fS, fE, c] = lies_zeilen(r, sender_f, empfaenger_f, ausbreitung, sender_v);
    const double d = fS / fE + -1.0;
    r.ergebnis(d * c);
}

void rechne_p_103_1_2(Form1_Zalvano& f) // c = VS / (fS / fE - 1)
{
    Rechnung r(f, 2, "p_103_1_2");
    const auto [VS, fS, fE] = lies_zeilen(r, sender_v, sender_f, empfaenger_f, ausbreitung);
    const double d = fS / fE + -1.0;
    r.ergebnis(VS / d);
}

void formel_p_103(Form1_Zalvano& f)
{
    formel_doppler(f, "VS", {rechne_p_103_1, rechne_p_103_2, rechne_p_103_1_1, rechne_p_103_1_2});
}

// bewegter Empfänger (hin): fE = fS * (1 + VE / c)

void rechne_p_104_1(Form1_Zalvano& f) // fE = (VE / c + 1) * fS
{
    Rechnung r(f, 1, "p_104_1");
    const auto [fS, VE, c] = lies_zeilen(r, sender_f, empfaenger_v, ausbreitung, empfaenger_f);
    const double q = VE / c + 1.0;
    r.ergebnis(q * fS);
}

void rechne_p_104_2(Form1_Zalvano& f) // fS = fE / (VE / c + 1)
{
    Rechnung r(f, 1, "p_104_2");
    const auto [fE, VE, c] = lies_zeilen(r, empfaenger_f, empfaenger_v, ausbreitung, sender_f);
    const double q = VE / c + 1.0;
    r.ergebnis(fE / q);
}

void rechne_p_104_1_1(Form1_Zalvano& f) // VE = (fE / fS - 1) * c
{
    Rechnung r(f, 2, "p_104_1_1");
    const auto [fE, fS, c] = lies_zeilen(r, empfaenger_f, sender_f, ausbreitung, empfaenger_v);
    const double q = fE / fS - 1.0;
    r.ergebnis(q * c);
}

void rechne_p_104_1_2(Form1_Zalvano& f) // c = VE / (fE / fS - 1)
{
    Rechnung r(f, 2, "p_104_1_2");
    const auto [VE, fE, fS] = lies_zeilen(r, empfaenger_v, empfaenger_f, sender_f, ausbreitung);
    const double q = fE / fS - 1.0;
    r.ergebnis(VE / q);
}

void formel_p_104(Form1_Zalvano& f)
{
    formel_doppler(f, "VE", {rechne_p_104_1, rechne_p_104_2, rechne_p_104_1_1, rechne_p_104_1_2});
}

// bewegter Empfänger (weg): fE = fS * (1 - VE / c)

void rechne_p_105_1(Form1_Zalvano& f) // fE = (1 - VE / c) * fS
{
    Rechnung r(f, 1, "p_105_1");
    const auto [fS, VE, c] = lies_zeilen(r, sender_f, empfaenger_v, ausbreitung, empfaenger_f);
    const double q = 1.0 - VE / c;
    r.ergebnis(q * fS);
}

void rechne_p_105_2(Form1_Zalvano& f) // fS = fE / (1 - VE / c)
{
    Rechnung r(f, 1, "p_105_2");
    const auto [fE, VE, c] = lies_zeilen(r, empfaenger_f, empfaenger_v, ausbreitung, sender_f);
    const double q = 1.0 - VE / c;
    r.ergebnis(fE / q);
}

void rechne_p_105_1_1(Form1_Zalvano& f) // VE = (1 - fE / fS) * c
{
    Rechnung r(f, 2, "p_105_1_1");
    const auto [fE, fS, c] = lies_zeilen(r, empfaenger_f, sender_f, ausbreitung, empfaenger_v);
    const double q = 1.0 - fE / fS;
    r.ergebnis(q * c);
}

void rechne_p_105_1_2(Form1_Zalvano& f) // c = VE / (1 - fE / fS)
{
    Rechnung r(f, 2, "p_105_1_2");
    const auto [VE, fE, fS] = lies_zeilen(r, empfaenger_v, empfaenger_f, sender_f, ausbreitung);
    const double q = 1.0 - fE / fS;
    r.ergebnis(VE / q);
}

void formel_p_105(Form1_Zalvano& f)
{
    formel_doppler(f, "VE", {rechne_p_105_1, rechne_p_105_2, rechne_p_105_1_1, rechne_p_105_1_2});
}

// für Licht gilt (hin): fE = sqrt((1 + v / c) / (1 - v / c)) * fS; der Hinweis fehlt nur nach v.

void rechne_p_106_1(Form1_Zalvano& f) // fE = sqrt((1 + v / c) / (1 - v / c)) * fS
{
    Rechnung r(f, 1, "p_106_1");
    zeige_bedingung(r);
    const auto [fS, v, c] = lies_zeilen(r, sender_f, relativ_v, ausbreitung, empfaenger_f);
    const double b = v / c;
    const double q = (1.0 + b) / (1.0 - b);
    r.ergebnis(std::sqrt(q) * fS);
}

void rechne_p_106_2(Form1_Zalvano& f) // fS = fE / sqrt((1 + v / c) / (1 - v / c))
{
    Rechnung r(f, 1, "p_106_2");
    zeige_bedingung(r);
    const auto [fE, v, c] = lies_zeilen(r, empfaenger_f, relativ_v, ausbreitung, sender_f);
    const double b = v / c;
    const double q = (1.0 + b) / (1.0 - b);
    r.ergebnis(fE / std::sqrt(q));
}

void rechne_p_106_1_1(Form1_Zalvano& f) // v = c * (fE^2 - fS^2) / (fE^2 + fS^2)
{
    Rechnung r(f, 2, "p_106_1_1");
    const auto [c, fE, fS] = lies_zeilen(r, ausbreitung, empfaenger_f, sender_f, relativ_v);
    const double e = fE * fE, s = fS * fS;
    r.ergebnis((e - s) * c / (s + e));
}

void rechne_p_106_1_2(Form1_Zalvano& f) // c = v * (fE^2 + fS^2) / (fE^2 - fS^2)
{
    Rechnung r(f, 2, "p_106_1_2");
    zeige_bedingung(r);
    const auto [v, fE, fS] = lies_zeilen(r, relativ_v, empfaenger_f, sender_f, ausbreitung);
    const double e = fE * fE, s = fS * fS;
    r.ergebnis((e + s) * v / (e - s));
}

void formel_p_106(Form1_Zalvano& f)
{
    formel_doppler(f, "v", {rechne_p_106_1, rechne_p_106_2, rechne_p_106_1_1, rechne_p_106_1_2});
}

// für Licht gilt (weg): fE = sqrt((1 - v / c) / (1 + v / c)) * fS; der Hinweis steht in allen Optionen.

void rechne_p_107_1(Form1_Zalvano& f) // fE = sqrt((1 - v / c) / (v / c + 1)) * fS
{
    Rechnung r(f, 1, "p_107_1");
    zeige_bedingung(r);
    const auto [fS, v, c] = lies_zeilen(r, sender_f, relativ_v, ausbreitung, empfaenger_f);
    const double b = v / c;
    const double q = (1.0 - b) / (b + 1.0);
    r.ergebnis(std::sqrt(q) * fS);
}

void rechne_p_107_2(Form1_Zalvano& f) // fS = fE / sqrt((1 - v / c) / (v / c + 1))
{
    Rechnung r(f, 1, "p_107_2");
    zeige_bedingung(r);
    const auto [fE, v, c] = lies_zeilen(r, empfaenger_f, relativ_v, ausbreitung, sender_f);
    const double b = v / c;
    const double q = (1.0 - b) / (b + 1.0);
    r.ergebnis(fE / std::sqrt(q));
}

void rechne_p_107_1_1(Form1_Zalvano& f) // v = -((fE^2 - fS^2) * c / (fS^2 + fE^2))
{
    Rechnung r(f, 2, "p_107_1_1");
    zeige_bedingung(r);
    const auto [c, fE, fS] = lies_zeilen(r, ausbreitung, empfaenger_f, sender_f, relativ_v);
    const double e = fE * fE, s = fS * fS;
    r.ergebnis(-((e - s) * c / (s + e)));
}

void rechne_p_107_1_2(Form1_Zalvano& f) // c = -((fE^2 + fS^2) * v / (fE^2 - fS^2))
{
    Rechnung r(f, 2, "p_107_1_2");
    zeige_bedingung(r);
    const auto [v, fE, fS] = lies_zeilen(r, relativ_v, empfaenger_f, sender_f, ausbreitung);
    const double e = fE * fE, s = fS * fS;
    r.ergebnis(-((e + s) * v / (e - s)));
}

void formel_p_107(Form1_Zalvano& f)
{
    formel_doppler(f, "v", {rechne_p_107_1, rechne_p_107_2, rechne_p_107_1_1, rechne_p_107_1_2});
}
