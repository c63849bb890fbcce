/*
 * Holds the texts too long or too bulky for the header: the help text, the contact lines and the
 * legend of units. Other files reach them through the extern declarations in texttabelle.h, and
 * this include is needed for that: a const object at namespace scope has internal linkage unless
 * an extern declaration comes first, so without it users of these names would not link. Adjacent
 * literals are joined by the compiler with nothing in between, which is why a piece that ends in
 * mid-sentence carries its own blank and a paragraph ends in an explicit line feed.
 */
#include "framework/texte/texttabelle.h"

namespace Texttabelle {

// Absätze und Überschriften durch einen einzelnen Zeilenvorschub getrennt; das Textfeld bricht selbst um.
const char* const hilfe_text =
    "Wählen Sie zuerst unter Fachgebiete ein Fachgebiet: Mathematik, Physik, Chemie, Informatik, "
    "Biologie oder Beruf. Klicken Sie dann in der Listbox auf der linken Seite die gewünschte Berechnung "
    "an (Doppelklick links oder Leertaste). Ein Doppelklick auf eine Zeile öffnet auf der rechten Seite "
    "das Bild der gewählten Formel mit ihren Eingabefeldern. Unter Formel umstellen wählen Sie mit den "
    "Optionsfeldern \"nach ...\", nach welcher Größe die Formel aufgelöst wird.\n"
    "In die Eingabefelder tragen Sie die Parameter ein, die die Berechnung benötigt; Dezimalzahlen "
    "schreiben Sie mit Komma, zum Beispiel 2,5. Sind alle benötigten Felder ausgefüllt (grünes "
    "Häkchen), erscheint darunter das Ergebnis. Einzelne Parameter können Sie beliebig oft ändern, "
    "jede Eingabe rechnet sofort neu. Mit den beiden Tasten << und >> über dem Formelbild können Sie "
    "durch die letzten 20 verwendeten Formeln 'blättern'. Vollständig ausgefüllte Berechnungen werden "
    "gespeichert und vom Programm wieder eingesetzt, auch nach einem Neustart.\n"
    "Berechnung drucken druckt die Berechnung mit allen Werten, dem Ergebnis und der Formel; Berechnung "
    "verwerfen leert alle Eingabefelder. Das Notizfeld unten links behält, was Sie hineinschreiben, bis "
    "Sie es überschreiben: Es wird beim Beenden des Programms gespeichert.\n"
    "\n"
    "OPTIONEN\n"
    "Über den Menüpunkt Optionen (Strg+O) ändern Sie die Anzahl der Kommastellen der Parameter und des "
    "Ergebnisses (0 bis 10), schalten das akustische Signal beim Wechsel des Formelbildes aus und wieder "
    "ein und wechseln das Farbprofil (Color oder Standard). Die neuen Kommastellen gelten ab der "
    "nächsten Berechnung.\n"
    "\n"
    "SUCHFUNKTION\n"
    "Die Suche starten Sie über das Menü Suchen (Strg+M Mathematik, Strg+P Physik, Strg+E Chemie, "
    "Strg+I Informatik, Strg+B Biologie, Strg+F Beruf) oder mit einem Doppelklick auf den Namen der "
    "Listbox, die durchsucht werden soll. In das Suchfeld geben Sie einen Suchbegriff oder einen Teil "
    "davon ein. Die 'Weitersuchen-Taste' durchsucht die Listbox von oben nach unten und markiert die "
    "gefundene Zeile. Jedes weitere Suchen markiert nacheinander alle Zeilen, die den Begriff enthalten. "
    "Ist die Listbox einmal vollständig durchsucht, erscheint eine Meldung, und die Suche beginnt wieder "
    "von oben.";

// A bare host name without a scheme. Code that needs a complete URL has to put the scheme in
// front, and adding one here would also change the text wherever the name is displayed as it
// stands.
const char* const hilfe_homepage = "www.example.org";
// A bare mail address in the same manner: a mailto prefix, where one is wanted, is up to the
// caller.
const char* const hilfe_email = "info@example.org";

// sechs Zeilen, jede mit einem Leerzeichen davor
const char* const info_anschrift = " Entwicklung und Vertrieb:\n"
                                   " Zalvano Software\n"
                                   " Kontakt: Kundenservice\n"
                                   " Musterstraße 1\n"
                                   " 12345 Musterstadt\n"
                                   " Deutschland";

// The unit is padded to 8 characters, not bytes: "mm" takes six blanks and "mm²" five, although ²
// is two bytes in UTF-8. The '=' therefore stands at byte 9 in the first entry and at byte 10 in
// the second, so code that splits an entry should look for the first '=' and not use a fixed
// offset; a later one can belong to the explanation, as in "(1C = 1As)". The size is fixed at 77:
// an extra entry does not compile until it is raised, and a size set too high leaves null pointers
// at the end.
const std::array<const char*, 77> legende = {
    " mm      = Millimeter",
    " mm²     = Quadratmillimeter",
    " mm³     = Kubikmillimeter",
    " cm      = Centimeter",
    " cm²     = Quadratcentimeter",
    " cm³     = Kubikcentimeter",
    " m       = Meter",
    " m²      = Quadratmeter",
    " m³      = Kubikmeter",
    " °       = Grad ((rad * 180) : PI)",
    " rad     = Radiant (Bogenmaß) ((° * PI) : 180)",
    " %       = Prozent",
    " EUR     = Euro",
    " N       = Newton",
    " N/m     = Newton je Meter",
    " N/m²    = Newton je Quadratmeter",
    " Nm      = Newtonmeter",
    " Ns      = Newtonsekunde",
    " Nms     = Newtonmetersekunde",
    " m/s²    = Meter je Quadratsekunde",
    " m/s     = Meter je Sekunde (km/h : 3.6)",
    " kg      = Kilogramm",
    " kg/mol  = Kilogramm je Mol",
    " g       = Gramm",
    " s       = Sekunde",
    " 1/s     = je Sekunde",
    " 1/s²    = je Quadratsekunde",
    " 1/K     = je Kelvin",
    " 1/mol   = je Mol",
    " kg m²   = Kilogrammquadratmeter",
    " kg m³   = Kilogrammkubikmeter",
    " m³/mol  = Kubikmeter je Mol",
    " Nm²/kg² = Newtonquadratmeter je Quadratkilogramm",
    " J       = Joule",
    " Pa      = Pascal",
    " Pas     = Pascalsekunde",
    " W       = Watt",
    " Ws      = Wattsekunde",
    " W/m²    = Watt je Quadratmeter",
    " W/m K   = Watt je Meterkelvin",
    " W/m² K  = Watt je Quadratmeterkelvin",
    " Hz      = Hertz",
    " K       = Kelvin",
    " K/W     = Kelvin je Watt",
    " J/kg    = Joule je Kilogramm",
    " J/m³    = Joule je Kubikmeter",
    " Js      = Joulesekunde",
    " A       = Ampere",
    " A/m     = Ampere je Meter",
    " C       = Coulomb (1C = 1As)",
    " As      = Amperesekunde",
    " C/m²    = Coulomb je Quadratmeter",
    " V       = Volt",
    " V/m     = Volt je Meter",
    " Vm      = Voltmeter",
    " As/Vm   = Amperesekunde je Voltmeter",
    " mol     = Mol",
    " g/mol   = Gramm je Mol",
    " 1/H     = je Henry",
    " H       = Henry (1H = 1Wb/A)",
    " Vs/Am   = Voltsekunde je Amperemeter",
    " Vs      = Voltsekunde",
    " Am      = Amperemeter",
    " As/mol  = Amperesekunde je Mol",
    " F       = Farad (1F = 1As/V)",
    " T       = Tesla (1T = 1Wb/m²)",
    " Wb      = Weber (1Wb = 1Vs)",
    " dpt     = Dioptrie",
    " lx      = Lux",
    " lm      = Lumen",
    " cd      = Candela",
    " cd/m²   = Candela je Quadratmeter",
    " Bq      = Becquerel (1Bq = 1/s)",
    " Gy      = Gray (1Gy = 1J/kg)",
    " Sv      = Sievert (1Sv = 1J/kg )",
    " J/K mol = Joule je Kelvinmol",
    " J/kg K  = Joule je Kilogrammkelvin",
};

} // namespace Texttabelle
