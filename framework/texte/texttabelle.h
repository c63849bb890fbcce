/*
 * Supplies the program's fixed German wording as named constants, grouped by window, menu, formula
 * captions, hints, constant values, units and dialogs. Short texts are inline constexpr pointers,
 * so the files that include the table share one definition; the help text, contact lines and
 * legend are only declared here and defined in texttabelle.cpp. The arrays repeat the pointers of
 * named texts for access by number or in a loop, so wording changed at its name changes in the
 * array too. Callers join pieces by plain concatenation, which makes a blank at either end of a
 * piece significant.
 */
#pragma once
// Alle festen Texte des Programms, UTF-8; nach Windows-1252 wird erst beim Schreiben einer Datei gewandelt.
// Die Leerzeichen gehören zum Text: Beschriftungen werden aus diesen Stücken zusammengesetzt, und Ergebnisse
// und Verlaufseinträge werden als Text verglichen. Die 616 Listennamen stehen im Formelkatalog.

#include <array>

namespace Texttabelle {

// Hauptfenster
inline constexpr const char* titel_hauptfenster = "Zalvano 1.0 - Formeln verstehen, Ergebnisse sofort";
inline constexpr const char* meldung_kein_browser = "Ein Internetbrowser muß eingerichtet sein !";
inline constexpr const char* meldung_kein_rechner = "Der Windows Rechner ist nicht installiert !";
inline constexpr const char* titel_fehler = "Fehler";
inline constexpr const char* meldung_bildschirm = "Bildschirmauflösung\nminimal 1024 x 768";
// Die Suchmeldung umschließt den Fachnamen: meldung_durchsucht_anfang + Fach + meldung_durchsucht_ende
inline constexpr const char* meldung_durchsucht_anfang = "Die Listbox ";
// The blanks at the joints separate the name: "Die Listbox " + "Mathematik" + " wurde vollständig
// durchsucht !" reads as one sentence, and without them the words run together.
inline constexpr const char* meldung_durchsucht_ende = " wurde vollständig durchsucht !";

// These six texts serve both as entries of fachnamen and as the middle of the search message.
// Group 4, for instance, is index 3, "Informatik"; group 0 would give an index outside the array,
// which operator[] does not check. They are pointers, so == between two of them compares
// addresses; comparing the wording needs std::string or strcmp.
inline constexpr const char* fach_mathematik = "Mathematik";
inline constexpr const char* fach_physik = "Physik";
inline constexpr const char* fach_chemie = "Chemie";
inline constexpr const char* fach_informatik = "Informatik";
inline constexpr const char* fach_biologie = "Biologie";
inline constexpr const char* fach_beruf = "Beruf";
// nach Fachgruppe 1 bis 6, Index = Gruppe - 1
inline constexpr std::array<const char*, 6> fachnamen = {fach_mathematik, fach_physik,   fach_chemie,
                                                         fach_informatik, fach_biologie, fach_beruf};

inline constexpr const char* titel_suchen_mathematik = "Suchen - Mathematik";
inline constexpr const char* titel_suchen_physik = "Suchen - Physik";
inline constexpr const char* titel_suchen_chemie = "Suchen - Chemie";
inline constexpr const char* titel_suchen_informatik = "Suchen - Informatik";
inline constexpr const char* titel_suchen_biologie = "Suchen - Biologie";
inline constexpr const char* titel_suchen_beruf = "Suchen - Beruf";
// Keeps the order of fachnamen, so one group number serves both arrays: index 3 gives "Informatik"
// there and "Suchen - Informatik" here. The titles are written out in full, so a renamed subject
// has to be changed in both places.
inline constexpr std::array<const char*, 6> suchtitel = {titel_suchen_mathematik, titel_suchen_physik,
                                                         titel_suchen_chemie,     titel_suchen_informatik,
                                                         titel_suchen_biologie,   titel_suchen_beruf};

inline constexpr const char* text_fachgebiete = "Fachgebiete";
inline constexpr const char* text_formel = "Formel";
inline constexpr const char* text_parametereingabe = "Parametereingabe";
inline constexpr const char* text_ergebnis = "Ergebnis"; // auch Zeilenbeschriftung der Formeln
// Ergebnis ohne Zahl: die Formel hat für die Eingaben keinen reellen, endlichen Wert, oder er liegt
// jenseits des double-Bereichs.
inline constexpr const char* ergebnis_keine_loesung = "keine Lösung";
inline constexpr const char* ergebnis_zu_gross = "zu groß";
// hilfe_text quotes this label and the two button captions below word for word, so new wording has
// to be carried over there.
inline constexpr const char* text_formel_umstellen = "Formel umstellen";
inline constexpr const char* text_vorzeichenwechsel = "Berechnung mit Vorzeichenwechsel";
inline constexpr const char* knopf_verwerfen = "Berechnung verwerfen";
inline constexpr const char* knopf_drucken = "Berechnung drucken";

inline constexpr const char* tipp_fachliste = "Wähle eine Berechnung";
inline constexpr const char* tipp_parameter = "Parameter eingeben";
inline constexpr const char* tipp_ergebnis = "Ergebnis der Berechnung";
inline constexpr const char* tipp_verwerfen = "Hier können Sie alle Eingabefelder zurücksetzen";
inline constexpr const char* tipp_drucken = "Hier können Sie die Berechnung drucken";
inline constexpr const char* tipp_notizen = "für Notizen aller Art";
inline constexpr const char* tipp_zurueck = "1 Formel zurück";
inline constexpr const char* tipp_vor = "1 Formel vorwärts";

// Menü; die Leerzeichenfolgen richten die Tastenkürzel aus
inline constexpr const char* menue_programm = "Programm";
inline constexpr const char* menue_suchen = "Suchen";
inline constexpr const char* menue_impressum = "Impressum";
// The runs of blanks follow drawn letter widths, not character counts: Programmhilfe and
// Komplettliste both have 13 letters but are followed by different numbers of blanks. Evening them
// out by count, or changing a word, moves the shortcut out of its column.
inline constexpr const char* menue_programmhilfe = "Programmhilfe            Strg+H";
inline constexpr const char* menue_komplettliste = "Komplettliste               Strg+K";
inline constexpr const char* menue_legende = "Legende                     Strg+L";
inline constexpr const char* menue_optionen = "Optionen                    Strg+O";
inline constexpr const char* menue_rechner = "Rechner                     Strg+R";
inline constexpr const char* menue_beenden = "Beenden                    Strg+Q";
// The shortcut is plain text inside the caption, so a new letter here changes only what is shown.
// hilfe_text lists the same six search shortcuts and has to agree with these captions.
inline constexpr const char* menue_suchen_mathematik = "Mathematik     Strg+M";
inline constexpr const char* menue_suchen_physik = "Physik              Strg+P";
inline constexpr const char* menue_suchen_chemie = "Chemie            Strg+E";
inline constexpr const char* menue_suchen_informatik = "Informatik        Strg+I";
inline constexpr const char* menue_suchen_biologie = "Biologie            Strg+B";
inline constexpr const char* menue_suchen_beruf = "Beruf               Strg+F";
inline constexpr const char* menue_info = "Info              Strg+F";

// Formeln: Beschriftungen von Optionen und Zeilen
inline constexpr const char* text_nach = "nach "; // + gesuchtes Symbol
// The wording selects nothing by itself: Formel::waehle runs the function at the chosen option's
// position, so caption k and function k have to be kept in step.
inline constexpr const char* option_bild = "Bild";
inline constexpr const char* option_grundformel = "Grundformel";
inline constexpr const char* option_entspricht = "entspricht";
inline constexpr const char* option_nullstelle = "Nullstelle";
inline constexpr const char* text_parameter = "Parameter";
inline constexpr const char* text_faktor = "Faktor";
inline constexpr const char* text_rund = " rund";

inline constexpr const char* notiz_nur_nach_umformung = "Berechnung nur nach Umformung ! ";
inline constexpr const char* notiz_keine_umformung = "Keine Umformung nötig ! ";
// Begins with a blank, and the note functions of formel.h put another one before it, so the
// caption reads "Parameter", two blanks, "Winkel wird ...". The conversion it announces is degrees
// * PI / 180: 180 degrees become about 3.14159.
inline constexpr const char* notiz_grad_in_bogenmass = " Winkel wird von Grad in Bogenmaß umgerechnet !";
inline constexpr const char* notiz_bogenmass_in_grad = " Winkel wird von Bogenmaß in Grad umgerechnet !";
inline constexpr const char* notiz_teilwirkungsgrade = "Es kann auch mehr Teilwirkungsgrade geben !";
inline constexpr const char* notiz_sinussatz = "1 Winkel fehlt? ->  Sinussatz";
inline constexpr const char* notiz_funktion = "y kann man auch als f(x) bezeichnen";
// States the condition but does not test it. Rechnung::bedingung takes the test as a separate bool
// next to the hint text, so the comparison in the formula has to be as strict as the one written
// here: v = c fails.
inline constexpr const char* bedingung_lichtgeschwindigkeit = "Bedingung: v < c";

// Zahlenumrechnung (Informatik)
inline constexpr const char* zeile_dezimal = "dezimal";
inline constexpr const char* zeile_dezimal_16bit = "dezimal (0 bis 65535)";
// The range of a signed 32-bit number in two's complement, -2^31 to 2^31 - 1, so the decimal value
// -1 corresponds to FFFFFFFF in hexadecimal.
inline constexpr const char* zeile_dezimal_32bit = "dezimal (-2147483648 bis 2147483647)";
inline constexpr const char* zeile_hexadezimal_16bit = "hexadezimal (16 bit)";
inline constexpr const char* zeile_hexadezimal_32bit = "hexadezimal (32 bit)";
inline constexpr const char* zeile_binaer_16bit = "binär (16 bit)";

// Hinweise mit Gültigkeitsbedingung; "Es gilt:" hat zwei Leerzeichen hinter dem Doppelpunkt
inline constexpr const char* hinweis_es_gilt = "Es gilt:  ";
// Written out in full and not built from hinweis_es_gilt, so a change to the prefix has to be
// repeated in this and the next six hints. The sign <= lets k = n pass, unlike the strict < in the
// hints after it.
inline constexpr const char* hinweis_k_bis_n = "Es gilt:  k <= n";
inline constexpr const char* hinweis_h_unter_r = "Es gilt:  h < r";
inline constexpr const char* hinweis_r1_unter_r2 = "Es gilt:  r1 < r2";
// Three conditions that must hold together, with r, R1 and R2 as separate quantities. r = 5, R1 =
// 4, R2 = 3, h = 1 meets them: 4 > 3, 1 < 10 and 5 >= 4. R1 = R2 or h = 2r fails, while r = R1
// passes.
inline constexpr const char* hinweis_kugelschicht = "Es gilt:  R1 > R2, h < 2r, r >= R1";
inline constexpr const char* hinweis_kugelausschnitt = "Es gilt:  h < 2r, r >= R";
inline constexpr const char* hinweis_h_unter_2r = "Es gilt:  h < 2r";
inline constexpr const char* hinweis_n_unter_170 = "Es gilt:  n < 170";
// Entry 0 is the bare prefix with which the other seven begin, so a lookup that tests only the
// start of a caption would stop at it for each hint. Whole texts have to be compared to tell them
// apart.
inline constexpr std::array<const char*, 8> hinweise = {
    hinweis_es_gilt,      hinweis_k_bis_n,         hinweis_h_unter_r,  hinweis_r1_unter_r2,
    hinweis_kugelschicht, hinweis_kugelausschnitt, hinweis_h_unter_2r, hinweis_n_unter_170};

// Feste Werte, die Formeln in schreibgeschützte Zeilen schreiben
inline constexpr const char* wert_pi = "3,141592653589";
// Written with a decimal comma because Rechnung::lies expects ',' as the separator. The value is 4
// * PI * 10^-7 rounded to 12 decimals; wert_pi also ends after 12, so a result worked out from
// these texts differs slightly from one that uses full double precision.
inline constexpr const char* wert_magnetische_feldkonstante = "0,000001256637"; // Vs/Am
inline constexpr const char* wert_faraday_konstante = "96485,3";                // As/mol
inline constexpr const char* wert_lichtgeschwindigkeit = "299792458";           // m/s
inline constexpr const char* wert_forstfaktor = "4,03";

// Einheiten, an eine Zeilenbeschriftung angehängt; " ( m/ s²)" ist ohne Leerzeichen vor der Klammer
inline constexpr const char* einheit_grad = " ( ° Grad )";
inline constexpr const char* einheit_bogenmass = " ( rad Bogenmaß )";
inline constexpr const char* einheit_quadratmeter = " ( m² )";
inline constexpr const char* einheit_centimeter = " ( cm )";
inline constexpr const char* einheit_quadratcentimeter = " ( cm² )";
inline constexpr const char* einheit_kubikcentimeter = " ( cm³ )";
// The sign ‰ takes three bytes in UTF-8 and one in Windows-1252. ISO 8859-1 has no code for it, so
// that code page cannot stand in when a file is written.
inline constexpr const char* einheit_promille = " ( ‰ )";
// Appended to a row's text: "p - Prozentsatz" + " ( % )" gives "p - Prozentsatz ( % )", with the
// gap supplied by the leading blank.
inline constexpr const char* einheit_prozent = " ( % )";
inline constexpr const char* einheit_euro = " ( EUR )";
inline constexpr const char* einheit_newton = " ( N )";
inline constexpr const char* einheit_newton_je_meter = " ( N/ m )";
inline constexpr const char* einheit_newton_je_quadratmeter = " ( N/ m² )";
inline constexpr const char* einheit_newton_je_quadratmillimeter = " ( N/ mm² )";
inline constexpr const char* einheit_newtonmeter = " ( Nm )";
inline constexpr const char* einheit_newtonsekunde = " ( Ns )";
inline constexpr const char* einheit_newtonmetersekunde = " ( Nms )";
inline constexpr const char* einheit_meter_je_quadratsekunde = " ( m/ s²)";
inline constexpr const char* einheit_meter_je_sekunde = " ( m/ s )";
inline constexpr const char* einheit_millimeter_je_sekunde = " ( mm/ s )";
inline constexpr const char* einheit_kilogramm = " ( kg )";
inline constexpr const char* einheit_kilogramm_je_mol = " ( kg/ mol )";
inline constexpr const char* einheit_gramm = " ( g )";
inline constexpr const char* einheit_je_sekunde = " ( 1/ s )";
inline constexpr const char* einheit_je_quadratsekunde = " ( 1/ s² )";
inline constexpr const char* einheit_je_kelvin = " ( 1/ K )";
inline constexpr const char* einheit_je_mol = " ( 1/ mol )";
inline constexpr const char* einheit_sekunde = " ( s )";
inline constexpr const char* einheit_kilogrammquadratmeter = " ( kg m² )";
inline constexpr const char* einheit_meter = " ( m )";
inline constexpr const char* einheit_millimeter = " ( mm )";
inline constexpr const char* einheit_kilogramm_je_kubikmeter = " ( kg/ m³ )";
inline constexpr const char* einheit_kubikmeter = " ( m³ )";
inline constexpr const char* einheit_kubikmillimeter_je_sekunde = " ( mm³/ s )";
inline constexpr const char* einheit_kubikmeter_je_sekunde = " ( m³/ s )";
inline constexpr const char* einheit_kubikmeter_je_mol = " ( m³/ mol )";
inline constexpr const char* einheit_quadratmillimeter = " ( mm² )";
inline constexpr const char* einheit_newtonquadratmeter_je_quadratkilogramm = " ( Nm²/ kg² )";
inline constexpr const char* einheit_joule = " ( J )";
inline constexpr const char* einheit_pascal = " ( Pa )";
inline constexpr const char* einheit_pascalsekunde = " ( Pas )";
// Windows-1252 contains the micro sign U+00B5 but not the Greek letter mu U+03BC, which looks the
// same. Retyping the text with the Greek letter would leave a character that the conversion for
// files cannot represent.
inline constexpr const char* einheit_mikropascalsekunde = " ( µPas )";
inline constexpr const char* einheit_watt = " ( W )";
inline constexpr const char* einheit_kilowatt = " ( kW )";
inline constexpr const char* einheit_voltampere = " ( VA )";
inline constexpr const char* einheit_var = " ( var )";
inline constexpr const char* einheit_wattsekunde = " ( Ws )";
inline constexpr const char* einheit_watt_je_quadratmeter = " ( W/ m² )";
inline constexpr const char* einheit_watt_je_meterkelvin = " ( W/ m*K )";
inline constexpr const char* einheit_watt_je_quadratmeterkelvin = " ( W/ m²*K )";
inline constexpr const char* einheit_hertz = " ( Hz )";
inline constexpr const char* einheit_kelvin = " ( K )";
inline constexpr const char* einheit_kelvin_je_watt = " ( K/ W )";
inline constexpr const char* einheit_joule_je_kelvin = " ( J/ K )";
inline constexpr const char* einheit_joule_je_kelvinmol = " ( J/ K mol )";
inline constexpr const char* einheit_joule_je_kilogramm = " ( J/ kg )";
inline constexpr const char* einheit_joule_je_kubikmeter = " ( J/ m³ )";
inline constexpr const char* einheit_joulesekunde = " ( Js )";
inline constexpr const char* einheit_joule_je_kilogrammkelvin = " ( J/ kg*K )";
inline constexpr const char* einheit_ampere = " ( A )";
inline constexpr const char* einheit_ampere_je_meter = " ( A/ m )";
inline constexpr const char* einheit_coulomb = " ( C )";
inline constexpr const char* einheit_amperesekunde_je_voltmeter = " ( As/ Vm )";
inline constexpr const char* einheit_amperesekunde_je_mol = " ( As/ mol )";
inline constexpr const char* einheit_coulomb_je_quadratmeter = " ( C/ m² )";
inline constexpr const char* einheit_volt = " ( V )";
inline constexpr const char* einheit_volt_je_meter = " ( V/ m )";
inline constexpr const char* einheit_voltsekunde_je_amperemeter = " ( Vs/ Am )";
// The unit is spelled out as a word; the sign Ω has no code in Windows-1252, so it would not
// survive the conversion when a file is written.
inline constexpr const char* einheit_ohm = " ( Ohm )";
inline constexpr const char* einheit_ohm_quadratmillimeter_je_meter = " ( Ohm*mm²/ m )";
inline constexpr const char* einheit_farad = " ( F )";
inline constexpr const char* einheit_tesla = " ( T )";
inline constexpr const char* einheit_weber = " ( Wb )";
inline constexpr const char* einheit_je_henry = " ( 1/ H )";
inline constexpr const char* einheit_henry = " ( H )";
inline constexpr const char* einheit_dioptrie = " ( dpt )";
inline constexpr const char* einheit_lumen = " ( lm )";
inline constexpr const char* einheit_lux = " ( lx )";
inline constexpr const char* einheit_candela = " ( cd )";
inline constexpr const char* einheit_steradiant = " ( sr )";
inline constexpr const char* einheit_candela_je_quadratmeter = " ( cd/ m² )";
inline constexpr const char* einheit_becquerel = " ( Bq )";
inline constexpr const char* einheit_gray = " ( Gy )";
inline constexpr const char* einheit_sievert = " ( Sv )";
inline constexpr const char* einheit_mol = " ( mol )";
// 1 mol/l equals 1000 mol/m³, so exchanging this for einheit_mol_je_kubikmeter also requires a
// factor of 1000 in the formula.
inline constexpr const char* einheit_mol_je_liter = " ( mol/ l )";
inline constexpr const char* einheit_milliliter = " ( ml )";
inline constexpr const char* einheit_liter_je_minute = " ( l/ min )";
inline constexpr const char* einheit_bar = " ( bar )";
// The array einheiten below holds each unit from einheit_grad to here once, but not in the same
// order: einheit_mikropascalsekunde follows einheit_pascalsekunde above and stands near the end
// there. A new unit needs its constant, its entry and a larger size: an entry beyond the 89 does
// not compile, and a size raised without an entry leaves a null pointer at the end.
inline constexpr const char* einheit_kilowattstunde = " ( kWh )";
// clang-format off
inline constexpr std::array<const char*, 89> einheiten = {
    einheit_grad, einheit_bogenmass, einheit_quadratmeter, einheit_centimeter,
    einheit_quadratcentimeter, einheit_kubikcentimeter, einheit_promille, einheit_prozent,
    einheit_euro, einheit_newton, einheit_newton_je_meter, einheit_newton_je_quadratmeter,
    einheit_newton_je_quadratmillimeter, einheit_newtonmeter, einheit_newtonsekunde, einheit_newtonmetersekunde,
    einheit_meter_je_quadratsekunde, einheit_meter_je_sekunde, einheit_millimeter_je_sekunde, einheit_kilogramm,
    einheit_kilogramm_je_mol, einheit_gramm, einheit_je_sekunde, einheit_je_quadratsekunde,
    einheit_je_kelvin, einheit_je_mol, einheit_sekunde, einheit_kilogrammquadratmeter,
    einheit_meter, einheit_millimeter, einheit_kilogramm_je_kubikmeter, einheit_kubikmeter,
    einheit_kubikmillimeter_je_sekunde, einheit_kubikmeter_je_sekunde, einheit_kubikmeter_je_mol, einheit_quadratmillimeter,
    einheit_newtonquadratmeter_je_quadratkilogramm, einheit_joule, einheit_pascal, einheit_pascalsekunde,
    einheit_watt, einheit_wattsekunde, einheit_watt_je_quadratmeter, einheit_watt_je_meterkelvin,
    einheit_watt_je_quadratmeterkelvin, einheit_hertz, einheit_kelvin, einheit_kelvin_je_watt,
    einheit_joule_je_kelvin, einheit_joule_je_kelvinmol, einheit_joule_je_kilogramm, einheit_joule_je_kubikmeter,
    einheit_joulesekunde, einheit_joule_je_kilogrammkelvin, einheit_ampere, einheit_ampere_je_meter,
    einheit_coulomb, einheit_amperesekunde_je_voltmeter, einheit_amperesekunde_je_mol, einheit_coulomb_je_quadratmeter,
    einheit_volt, einheit_volt_je_meter, einheit_voltsekunde_je_amperemeter, einheit_ohm,
    einheit_ohm_quadratmillimeter_je_meter, einheit_farad, einheit_tesla, einheit_weber,
    einheit_je_henry, einheit_dioptrie, einheit_lumen, einheit_lux,
    einheit_candela, einheit_candela_je_quadratmeter, einheit_becquerel, einheit_gray,
    einheit_sievert, einheit_mol, einheit_mol_je_liter, einheit_milliliter,
    einheit_bar, einheit_kilowattstunde, einheit_mikropascalsekunde, einheit_kilowatt,
    einheit_voltampere, einheit_var, einheit_henry, einheit_steradiant,
    einheit_liter_je_minute};
// clang-format on
// Units a formula's constants fix (R, F, lengths in m) where its caption needs one the table above lacks.
inline constexpr const char* einheit_mol_je_kubikmeter = " ( mol/ m³ )";
// This unit and its two neighbours are not entries of einheiten, so a loop over that array does
// not find them, and a caption that ends in one of them needs separate treatment there.
inline constexpr const char* einheit_quadratmeter_je_sekunde = " ( m²/ s )";
inline constexpr const char* einheit_joule_je_mol = " ( J/ mol )";

// Optionen
inline constexpr const char* titel_optionen = "Zalvano Optionen";
inline constexpr const char* optionen_kommastellen = "Setzen der Kommastellen";
// hilfe_text gives the range as 0 to 10 decimals for parameters and result; a changed limit has to
// be carried over to that wording.
inline constexpr const char* optionen_kommastellen_parameter = "Kommastellen der Parameter";
inline constexpr const char* optionen_kommastellen_ergebnis = "Kommastellen des Ergebnis";
inline constexpr const char* optionen_sound = "Sound";
inline constexpr const char* optionen_effekt = "Effekt";
inline constexpr const char* optionen_design = "Design";
inline constexpr const char* optionen_color = "Color";
inline constexpr const char* optionen_standard = "Standard";
inline constexpr const char* optionen_sprache = "Sprache";
inline constexpr const char* optionen_deutsch = "Deutsch";
inline constexpr const char* optionen_englisch = "Englisch";
inline constexpr const char* knopf_ok = "OK";
inline constexpr const char* knopf_abbrechen = "Abbrechen";

// Hilfe, Impressum, Legende
inline constexpr const char* knopf_schliessen = "Schließen";
inline constexpr const char* titel_hilfe = "Zalvano Programmhilfe";
// Das Hilfefenster zeigt hilfe_ueberschrift, einen Zeilenvorschub und hilfe_text.
inline constexpr const char* hilfe_ueberschrift = "BEDIENUNG";
// The second const makes the pointer itself fixed. The definitions in texttabelle.cpp see these
// declarations first and get external linkage from them. They are initialized with literals,
// before any dynamic initialization runs, so other global objects can use them in their
// constructors. Unlike the constexpr texts, their values cannot be used in constant expressions in
// other files.
extern const char* const hilfe_text;
extern const char* const hilfe_homepage;
extern const char* const hilfe_email;
inline constexpr const char* titel_info = "Zalvano Impressum";
extern const char* const info_anschrift;
inline constexpr const char* titel_legende = "Zalvano Legende";
// Zeilen der Legende in Einfügereihenfolge: ein Leerzeichen, Einheit auf 8 Zeichen, "= ", Name
extern const std::array<const char*, 77> legende;

} // namespace Texttabelle
