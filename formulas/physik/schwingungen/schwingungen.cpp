// Schwingungen: Kraftgesetze, Energien und Periodendauern. pi und g stehen schreibgeschützt in eigenen
// Zeilen; gerechnet wird mit den Konstanten, nie mit dem Text der Zeilen. Die Amplitude ist das gewöhnliche
// Zeichen "ý", kein Buchstabe der Symbolschrift.
#include "formulas/physik/schwingungen/schwingungen.h"
#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;

namespace {

constexpr int bibliothek = 1;
constexpr double fallbeschleunigung = 9.80665;

constexpr Groesse richtgroesse{"D - Richtgröße (Federkonstante)", T::einheit_newton_je_meter};
// Beim Drehschwinger wirkt die Richtgröße auf einen Winkel im Bogenmaß: Nm je rad.
constexpr Groesse richtgroesse_drehung{"D - Richtgröße (Federkonstante)", T::einheit_newtonmeter};
constexpr Groesse kraft{"F - Kraft", T::einheit_newton};
constexpr Groesse auslenkung{"y - Auslenkung", T::einheit_meter};
constexpr Groesse drehmoment{"M - Drehmoment", T::einheit_newtonmeter};
constexpr Groesse winkel{" - Winkel", T::einheit_bogenmass, "s"};
constexpr Groesse energie{"E - Energie", T::einheit_joule};
constexpr Groesse amplitude{"ý - Amplitude", T::einheit_meter};
constexpr Groesse masse{"m - Masse", T::einheit_kilogramm};
constexpr Groesse kreisfrequenz{" - Kreisfrequenz", T::einheit_je_sekunde, "w"};
constexpr Groesse pi{" - Pi", "", "p"};
constexpr Groesse periodendauer{"T - Periodendauer", T::einheit_sekunde};
constexpr Groesse laenge{"l - Länge", T::einheit_meter};
constexpr Groesse fall_g{"g - Fallbeschleunigung", T::einheit_meter_je_quadratsekunde};
constexpr Groesse traegheit{"J - Trägheitsmoment", T::einheit_kilogrammquadratmeter};
constexpr Groesse abstand{"a - Abstand Drehachse - Schwerpunkt", T::einheit_meter};

// 2 * pi, und sein Quadrat in der Reihenfolge der Formeln: (pi * 2) * (pi * 2)
double zwei_pi()
{
    return zv_pi * 2.0;
}

double zwei_pi_quadrat()
{
    return zwei_pi() * zwei_pi();
}

} // namespace

// Kraftgesetz (Auslenkung): F = -D * y

void rechne_p_79_1(Form1_Zalvano& f) // F = (-D) * y
{
    Rechnung r(f, bibliothek, "p_79_1");
    r.beschrifte_zeilen({{1, richtgroesse}, {8, kraft}, {2, auslenkung}});
    const double D = r.lies(1), y = r.lies(2);
    r.ergebnis(-D * y);
}

void rechne_p_79_2(Form1_Zalvano& f) // D = (-F) / y
{
    Rechnung r(f, bibliothek, "p_79_2");
    r.beschrifte_zeilen({{8, richtgroesse}, {1, kraft}, {2, auslenkung}});
    const double F = r.lies(1), y = r.lies(2);
    r.ergebnis(-F / y);
}

void rechne_p_79_3(Form1_Zalvano& f) // y = (-F) / D
{
    Rechnung r(f, bibliothek, "p_79_3");
    r.beschrifte_zeilen({{2, richtgroesse}, {1, kraft}, {8, auslenkung}});
    const double F = r.lies(1), D = r.lies(2);
    r.ergebnis(-F / D);
}

void formel_p_79(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"F", "D", "y"});
    h.waehle({rechne_p_79_1, rechne_p_79_2, rechne_p_79_3});
}

// Kraftgesetz (Winkel): M = -D * sigma, der Winkel im Bogenmaß

void rechne_p_80_1(Form1_Zalvano& f) // M = (-D) * sigma
{
    Rechnung r(f, bibliothek, "p_80_1");
    r.beschrifte_zeilen({{1, richtgroesse_drehung}, {8, drehmoment}, {2, winkel}});
    const double D = r.lies(1), s = r.lies(2);
    r.ergebnis(-D * s);
}

void rechne_p_80_2(Form1_Zalvano& f) // D = (-M) / sigma
{
    Rechnung r(f, bibliothek, "p_80_2");
    r.beschrifte_zeilen({{8, richtgroesse_drehung}, {1, drehmoment}, {2, winkel}});
    const double M = r.lies(1), s = r.lies(2);
    r.ergebnis(-M / s);
}

void rechne_p_80_3(Form1_Zalvano& f) // sigma = (-M) / D
{
    Rechnung r(f, bibliothek, "p_80_3");
    r.beschrifte_zeilen({{2, richtgroesse_drehung}, {1, drehmoment}, {8, winkel}});
    const double M = r.lies(1), D = r.lies(2);
    r.ergebnis(-M / D);
}

void formel_p_80(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"M", "D"});
    h.nach_griechisch(3, "s");
    h.waehle({rechne_p_80_1, rechne_p_80_2, rechne_p_80_3});
}

// Energie (Richtgröße): E = 1/2 * D * y^2

void rechne_p_81_1(Form1_Zalvano& f) // E = y^2 * (D * 0,5)
{
    Rechnung r(f, bibliothek, "p_81_1");
    r.beschrifte_zeilen({{1, richtgroesse}, {8, energie}, {2, amplitude}});
    const double D = r.lies(1), y = r.lies(2);
    r.ergebnis(y * y * (D * 0.5));
}

void rechne_p_81_2(Form1_Zalvano& f) // D = (E * 2) / y^2
{
    Rechnung r(f, bibliothek, "p_81_2");
    r.beschrifte_zeilen({{8, richtgroesse}, {1, energie}, {2, amplitude}});
    const double E = r.lies(1), y = r.lies(2);
    const double y2 = y * y;
    r.ergebnis(E * 2.0 / y2);
}

void rechne_p_81_3(Form1_Zalvano& f) // y = sqrt((E * 2) / D)
{
    Rechnung r(f, bibliothek, "p_81_3");
    r.beschrifte_zeilen({{2, richtgroesse}, {1, energie}, {8, amplitude}});
    const double E = r.lies(1), D = r.lies(2);
    r.ergebnis(std::sqrt(E * 2.0 / D));
}

void formel_p_81(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"E", "D", "ý"});
    h.waehle({rechne_p_81_1, rechne_p_81_2, rechne_p_81_3});
}

// Energie (Kreisfrequenz): E = 1/2 * m * w^2 * y^2

void rechne_p_82_1(Form1_Zalvano& f) // E = (w^2 * (m * 0,5)) * y^2
{
    Rechnung r(f, bibliothek, "p_82_1");
    r.beschrifte_zeilen({{2, kreisfrequenz}, {8, energie}, {1, masse}, {3, amplitude}});
    const double m = r.lies(1), w = r.lies(2), y = r.lies(3);
    const double k = w * w * (m * 0.5);
    r.ergebnis(k * (y * y));
}

void rechne_p_82_2(Form1_Zalvano& f) // m = (E * 2) / (w^2 * y^2)
{
    Rechnung r(f, bibliothek, "p_82_2");
    r.beschrifte_zeilen({{2, kreisfrequenz}, {1, energie}, {8, masse}, {3, amplitude}});
    const double E = r.lies(1), w = r.lies(2), y = r.lies(3);
    const double n = w * w * (y * y);
    r.ergebnis(E * 2.0 / n);
}

void rechne_p_82_3(Form1_Zalvano& f) // w = sqrt((E * 2) / (y^2 * m))
{
    Rechnung r(f, bibliothek, "p_82_3");
    r.beschrifte_zeilen({{8, kreisfrequenz}, {1, energie}, {2, masse}, {3, amplitude}});
    const double E = r.lies(1), m = r.lies(2), y = r.lies(3);
    const double n = y * y * m;
    r.ergebnis(std::sqrt(E * 2.0 / n));
}

void rechne_p_82_4(Form1_Zalvano& f) // y = sqrt((E * 2) / (w^2 * m))
{
    Rechnung r(f, bibliothek, "p_82_4");
    r.beschrifte_zeilen({{3, kreisfrequenz}, {1, energie}, {2, masse}, {8, amplitude}});
    const double E = r.lies(1), m = r.lies(2), w = r.lies(3);
    const double n = w * w * m;
    r.ergebnis(std::sqrt(E * 2.0 / n));
}

void formel_p_82(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"E", "m"});
    h.nach_griechisch(3, "w");
    h.option(4, std::string(T::text_nach) + "ý");
    h.waehle({rechne_p_82_1, rechne_p_82_2, rechne_p_82_3, rechne_p_82_4});
}

// Periodendauer (Fadenpendel): T = 2 * pi * sqrt(l / g), g fest

void rechne_p_83_1(Form1_Zalvano& f) // T = sqrt(l / g) * (pi * 2)
{
    Rechnung r(f, bibliothek, "p_83_1");
    r.beschrifte_zeilen({{1, pi}, {8, periodendauer}, {2, laenge}, {3, fall_g}});
    r.fest(1, T::wert_pi);
    r.zwischenwert(3, fallbeschleunigung);
    const double l = r.lies(2);
    r.ergebnis(std::sqrt(l / fallbeschleunigung) * zwei_pi());
}

void rechne_p_83_2(Form1_Zalvano& f) // l = (T * T) / (pi * 2)^2 * g
{
    Rechnung r(f, bibliothek, "p_83_2");
    r.beschrifte_zeilen({{3, pi}, {2, periodendauer}, {8, laenge}, {1, fall_g}});
    r.fest(3, T::wert_pi);
    r.zwischenwert(1, fallbeschleunigung);
    const double t = r.lies(2);
    const double q = zwei_pi_quadrat();
    r.ergebnis(t * t / q * fallbeschleunigung);
}

void formel_p_83(Form1_Zalvano& f)
{
    Formel h(f, 3, 2);
    h.nach({"T", "l"});
    h.waehle({rechne_p_83_1, rechne_p_83_2});
}

// Periodendauer (Federschwinger): T = 2 * pi * sqrt(m / D)

void rechne_p_84_1(Form1_Zalvano& f) // T = sqrt(m / D) * (pi * 2)
{
    Rechnung r(f, bibliothek, "p_84_1");
    r.beschrifte_zeilen({{1, pi}, {8, periodendauer}, {2, masse}, {3, richtgroesse}});
    r.fest(1, T::wert_pi);
    const double m = r.lies(2), D = r.lies(3);
    r.ergebnis(std::sqrt(m / D) * zwei_pi());
}

void rechne_p_84_2(Form1_Zalvano& f) // m = (T * T) / (pi * 2)^2 * D
{
    Rechnung r(f, bibliothek, "p_84_2");
    r.beschrifte_zeilen({{3, pi}, {2, periodendauer}, {8, masse}, {1, richtgroesse}});
    r.fest(3, T::wert_pi);
    const double t = r.lies(2), D = r.lies(1);
    const double q = zwei_pi_quadrat();
    r.ergebnis(t * t / q * D);
}

void rechne_p_84_3(Form1_Zalvano& f) // D = (pi * 2)^2 / (T * T) * m
{
    Rechnung r(f, bibliothek, "p_84_3");
    r.beschrifte_zeilen({{2, pi}, {3, periodendauer}, {1, masse}, {8, richtgroesse}});
    r.fest(2, T::wert_pi);
    const double t = r.lies(3), m = r.lies(1);
    const double q = zwei_pi_quadrat();
    r.ergebnis(q / (t * t) * m);
}

void formel_p_84(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"T", "m", "D"});
    h.waehle({rechne_p_84_1, rechne_p_84_2, rechne_p_84_3});
}

// Periodendauer (Torsionspendel): T = 2 * pi * sqrt(J / D)

void rechne_p_85_1(Form1_Zalvano& f) // T = sqrt(J / D) * (pi * 2)
{
    Rechnung r(f, bibliothek, "p_85_1");
    r.beschrifte_zeilen({{1, pi}, {8, periodendauer}, {2, traegheit}, {3, richtgroesse_drehung}});
    r.fest(1, T::wert_pi);
    const double J = r.lies(2), D = r.lies(3);
    r.ergebnis(std::sqrt(J / D) * zwei_pi());
}

void rechne_p_85_2(Form1_Zalvano& f) // J = (T * T) / (pi * 2)^2 * D
{
    Rechnung r(f, bibliothek, "p_85_2");
    r.beschrifte_zeilen({{3, pi}, {2, periodendauer}, {8, traegheit}, {1, richtgroesse_drehung}});
    r.fest(3, T::wert_pi);
    const double t = r.lies(2), D = r.lies(1);
    const double q = zwei_pi_quadrat();
    r.ergebnis(t * t / q * D);
}

void rechne_p_85_3(Form1_Zalvano& f) // D = (pi * 2)^2 / (T * T) * J
{
    Rechnung r(f, bibliothek, "p_85_3");
    r.beschrifte_zeilen({{2, pi}, {3, periodendauer}, {1, traegheit}, {8, richtgroesse_drehung}});
    r.fest(2, T::wert_pi);
    const double t = r.lies(3), J = r.lies(1);
    const double q = zwei_pi_quadrat();
    r.ergebnis(q / (t * t) * J);
}

void formel_p_85(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach({"T", "J", "D"});
    h.waehle({rechne_p_85_1, rechne_p_85_2, rechne_p_85_3});
}

// Periodendauer (phys. Pendel): T = 2 * pi * sqrt(J / (m * g * a)), g fest

void rechne_p_86_1(Form1_Zalvano& f) // T = sqrt(J / ((m * g) * a)) * (pi * 2)
{
    Rechnung r(f, bibliothek, "p_86_1");
    r.beschrifte_zeilen({{1, pi}, {8, periodendauer}, {2, traegheit}, {3, masse}, {4, fall_g}, {5, abstand}});
    r.fest(1, T::wert_pi);
    r.zwischenwert(4, fallbeschleunigung);
    const double J = r.lies(2), m = r.lies(3), a = r.lies(5);
    r.ergebnis(std::sqrt(J / (m * fallbeschleunigung * a)) * zwei_pi());
}

void rechne_p_86_2(Form1_Zalvano& f) // J = (T * T) / (pi * 2)^2 * ((m * g) * a)
{
    Rechnung r(f, bibliothek, "p_86_2");
    r.beschrifte_zeilen({{5, pi}, {4, periodendauer}, {8, traegheit}, {1, masse}, {2, fall_g}, {3, abstand}});
    r.fest(5, T::wert_pi);
    r.zwischenwert(2, fallbeschleunigung);
    const double t = r.lies(4), m = r.lies(1), a = r.lies(3);
    const double q = zwei_pi_quadrat();
    const double k = t * t / q;
    r.ergebnis(k * (m * fallbeschleunigung * a));
}

void rechne_p_86_3(Form1_Zalvano& f) // m = (pi * 2)^2 / (T * T) * (J / (g * a))
{
    Rechnung r(f, bibliothek, "p_86_3");
    r.beschrifte_zeilen({{4, pi}, {5, periodendauer}, {1, traegheit}, {8, masse}, {2, fall_g}, {3, abstand}});
    r.fest(4, T::wert_pi);
    r.zwischenwert(2, fallbeschleunigung);
    const double t = r.lies(5), J = r.lies(1), a = r.lies(3);
    const double q = zwei_pi_quadrat();
    const double k = q / (t * t);
    r.ergebnis(k * (J / (fallbeschleunigung * a)));
}

void rechne_p_86_4(Form1_Zalvano& f) // a = (pi * 2)^2 / (T * T) * (J / (g * m))
{
    Rechnung r(f, bibliothek, "p_86_4");
    r.beschrifte_zeilen({{4, pi}, {5, periodendauer}, {1, traegheit}, {3, masse}, {2, fall_g}, {8, abstand}});
    r.fest(4, T::wert_pi);
    r.zwischenwert(2, fallbeschleunigung);
    const double t = r.lies(5), J = r.lies(1), m = r.lies(3);
    const double q = zwei_pi_quadrat();
    const double k = q / (t * t);
    r.ergebnis(k * (J / (fallbeschleunigung * m)));
}

void formel_p_86(Form1_Zalvano& f)
{
    Formel h(f, 5, 4);
    h.nach({"T", "J", "m", "a"});
    h.waehle({rechne_p_86_1, rechne_p_86_2, rechne_p_86_3, rechne_p_86_4});
}
