#pragma once
// Der Formelkatalog: alle 616 Listennamen der sechs Fachgruppen mit der Hauptfunktion ihrer Formel.
// Die Fensterseite (Listen füllen, Formel aufrufen) baut darauf auf; hier gibt es weder Qt noch Fenster.

#include <span>
#include <string_view>

class Form1_Zalvano;
using Hauptfunktion = void (*)(Form1_Zalvano&);

struct Katalogeintrag
{
    int gruppe;             // 1 Mathematik .. 6 Beruf
    int position;           // 1-basiert, Reihenfolge des Einfügens in die Liste
    const char* name;       // Listentext, wird byteweise verglichen
    const char* stamm;      // Kennung der Hauptfunktion ohne "formel_", z. B. "m_3", "i_1_1"
    Hauptfunktion funktion; // nullptr, solange die Formel nicht gebaut ist: der Eintrag öffnet dann nichts
    int eingabemodus;       // 0: Standard (Zahleneingabe, 4); sonst der Modus der Zahlenumrechnung
};

struct Fachgruppe
{
    int nummer;
    const char* name;
    int anzahl;
};

// alle Einträge in Füllreihenfolge, Gruppe für Gruppe
std::span<const Katalogeintrag> alle_eintraege();
// leer für eine Gruppe außerhalb von 1 bis 6
std::span<const Katalogeintrag> eintraege_der_gruppe(int gruppe);
// die sechs Fachgruppen mit Namen und Anzahl ihrer Einträge
std::span<const Fachgruppe> fachgruppen();
// Byte für Byte: Leerzeichen und Groß-/Kleinschreibung zählen mit; nullptr, wenn kein Name der Gruppe passt
const Katalogeintrag* finde_eintrag(int gruppe, std::string_view name);
