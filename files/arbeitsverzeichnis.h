#pragma once
// Das Arbeitsverzeichnis: wo "zalv.ini", "notizen.txt" und "zalv_log.log" stehen. Es ist das aktuelle
// Verzeichnis beim Start und gilt seinem Pfad von damals, was immer seither mit dem Verzeichnis geschah:
// wurde es entfernt oder ersetzt, arbeitet das Programm in dem, das jetzt unter dem Pfad steht. Nur dieses
// Modul wechselt das aktuelle Verzeichnis, und nur, wo die Dateischicht es betritt: jede ihrer Funktionen,
// die eine Datei unter einem relativen Namen öffnet (Notizen, Verlauf, Einstellungen), betritt es vorher
// selbst (betrete_arbeitsverzeichnis_fuer), so vergisst es kein Aufrufer, und ihre Namen (und die Meldungen,
// die sie nennen) bleiben relativ.
#include <filesystem>
#include <string>
#include <vector>

// Merkt sich das aktuelle Verzeichnis als Arbeitsverzeichnis: beim Start des Hauptfensters.
void lege_arbeitsverzeichnis_fest();
// Sein Pfad beim Start, absolut; leer, solange keines festgelegt ist (dann wechselt nichts).
const std::filesystem::path& startpfad_des_arbeitsverzeichnisses();

// Was unter dem Pfad beim Start steht, soweit es für das Programm zählt.
struct Verzeichnislage
{
    enum class Art {
        nutzbar,             // das aktuelle Verzeichnis ist das unter dem Pfad (oder das verschobene alte)
        nichts,              // dort steht nichts, und es ließ sich keines anlegen
        link,                // ein symbolischer Link: ihm folgt das Programm nicht
        fremdes_verzeichnis, // ein Verzeichnis, das einem anderen Benutzer gehört
        keine_verzeichnis,   // eine Datei, eine FIFO, ein Gerät, ein Socket
        unzugaenglich        // was dort steht, lässt sich nicht feststellen
    };
    Art art = Art::nutzbar;
    // bei keine_verzeichnis: S_IFREG, S_IFIFO, ...; bei nichts: was am hindernis steht (S_IFLNK: ein Link,
    // der zu keinem Verzeichnis führt), 0, wenn dort ein Verzeichnis steht
    unsigned dateiart = 0;
    int fehlernummer = 0; // bei nichts: warum keines entstand (0: nicht versucht); bei unzugaenglich: errno
    // bei nichts: ein Ordner darüber, an dem das Anlegen scheiterte, weil dort kein Verzeichnis steht (dann
    // mit dateiart) oder weil in ihm das Schreibrecht fehlt; leer, wo es sich nicht an einem festmachen lässt
    std::filesystem::path hindernis;
    bool operator==(const Verzeichnislage&) const = default;
};

// Steht unter dem Pfad beim Start nicht mehr das aktuelle Verzeichnis, sondern ein anderes Verzeichnis des
// Benutzers (kein Link), wechselt es dorthin. Steht dort nichts und wurde das aktuelle entfernt, legt es mit
// anlegen dort ein neues an, mit Besitzer, Gruppe und Rechten des alten, soweit der Prozess sie setzen darf:
// nur dieses eine Verzeichnis, nie eines darüber; legt ein anderer Prozess es zugleich an, geht es in
// dessen. Sonst bleibt das aktuelle: ein nur verschobenes Verzeichnis hat noch einen Namen, unter dem seine
// Dateien weiter stehen. Gibt zurück, was nun unter dem Pfad steht.
Verzeichnislage betrete_arbeitsverzeichnis(bool anlegen = false);
// Was unter dem Pfad steht, ohne etwas zu wechseln oder anzulegen.
Verzeichnislage sieh_arbeitsverzeichnis_an();

// Wie oft betrete_arbeitsverzeichnis das aktuelle Verzeichnis gewechselt hat, und ob es das jetzige selbst
// anlegte: wer Dateien darin hält, sieht daran, dass sie in einem anderen Verzeichnis stehen als zuletzt.
struct Arbeitsverzeichniswechsel
{
    unsigned anzahl = 0;
    bool angelegt = false;
};
Arbeitsverzeichniswechsel arbeitsverzeichniswechsel();

// Der Ordner des Benutzers, der die Notizen nimmt, wo nichts im Arbeitsverzeichnis sie nehmen kann:
// "zalvano" in $XDG_DATA_HOME (nur einem absoluten), sonst in ~/.local/share; leer, wenn der Benutzer kein
// Heimatverzeichnis hat ("/" gilt als keines: so heißt es für Benutzer ohne eigenes).
std::filesystem::path ordner_der_letzten_zuflucht();
// Was ein Speichern als Ordner der letzten Zuflucht bekam.
struct Zufluchtsordner
{
    // Der Ordner, der die Notizen nimmt: angelegt, ein Verzeichnis des Benutzers, kein Link; der im
    // Datenordner oder, wo der nicht taugt, ein eigener, neu angelegter im temporären Ordner. Leer, wenn
    // keiner sie nimmt.
    std::filesystem::path ordner;
    // Der im Datenordner des Benutzers (ordner_der_letzten_zuflucht), wenn er nicht ordner ist: sein Pfad
    // (leer, wenn der Benutzer keinen Datenordner hat; dann nichts ohne fehlernummer) und was dort steht oder
    // warum er sich nicht anlegen ließ (nichts mit fehlernummer und, wo es sich festmachen lässt, hindernis).
    std::filesystem::path erster;
    Verzeichnislage lage_des_ersten;
};
// Legt den Ordner der letzten Zuflucht an, wo er fehlt, nur für den Benutzer (die Ordner darüber, wie jedes
// Programm sie anlegt). Ein vorhandener muss ein Verzeichnis des Benutzers sein, kein Link. Taugt er nicht,
// nimmt ein frisch angelegter Ordner "zalvano-XXXXXX" nur für den Benutzer im temporären Ordner ($TMPDIR,
// wenn absolut und dort einer entsteht, sonst /tmp) die Notizen; derselbe für jedes weitere Speichern dieses
// Prozesses, solange er besteht.
Zufluchtsordner lege_ordner_der_letzten_zuflucht_an();
// Jeder Ordner, in dem dieses Programm Notizen des Benutzers als letzte Zuflucht abgelegt haben kann: der im
// Datenordner und, wo der nicht taugte, die eigenen im temporären Ordner ("zalvano-XXXXXX" in $TMPDIR und in
// /tmp, nur für den Benutzer). Nur Verzeichnisse des Benutzers, keine Links. Der Start sucht darin, was aus
// seinem Arbeitsverzeichnis dorthin ging.
std::vector<std::filesystem::path> zufluchtsordner_des_benutzers();

// Eine Datei des Programms unter einem relativen Pfad ist eine Datei des Arbeitsverzeichnisses: vor ihrem
// Öffnen betritt dies es (betrete_arbeitsverzeichnis), so kann kein Zugriff es vergessen. Ein absoluter Pfad
// nennt seine Datei selbst und betritt nichts.
void betrete_arbeitsverzeichnis_fuer(const std::filesystem::path& datei);
