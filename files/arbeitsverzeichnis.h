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
    // mit dateiart) oder weil in ihm das Schreibrecht fehlt, das System darin nichts anlegen lässt (EPERM)
    // oder sein Dateisystem nur lesbar ist; leer, wo es sich nicht an einem festmachen lässt
    std::filesystem::path hindernis;
    // Das aktuelle Verzeichnis erreicht kein Pfad mehr: sein Dateisystem ist abgehängt (ein gezogener Stick,
    // umount -l), oder jeder Zugriff scheitert (EIO, ENOTCONN, ESTALE). Es gilt als entfernt, nicht als
    // verschoben.
    bool unerreichbar = false;
    // Bei nichts mit EPERM: der Ordner, in dem es entstehen sollte (hindernis, sonst der darüber), ist als
    // unveränderlich gekennzeichnet (ist_unveraenderlich, files/dateizugriff.h).
    bool unveraenderlich = false;
    bool operator==(const Verzeichnislage&) const = default;
};

// Steht unter dem Pfad beim Start nicht mehr das aktuelle Verzeichnis, sondern ein anderes Verzeichnis des
// Benutzers (kein Link), wechselt es dorthin. Steht dort nichts und wurde das aktuelle entfernt, auf einem
// Dateisystem, das noch eingehängt ist, legt es mit anlegen dort ein neues an, mit Besitzer, Gruppe und
// Rechten des alten, soweit der Prozess sie setzen darf: nur dieses eine Verzeichnis, nie eines darüber; legt
// ein anderer Prozess es zugleich an, geht es in dessen. Eines, das kein Pfad mehr erreicht
// (Verzeichnislage::unerreichbar), entsteht nie neu: sein Pfad führt nun auf ein anderes Dateisystem. War es
// die Wurzel seines Dateisystems (der Stick selbst), gilt unter dem Pfad nur eine Einhängung als Verzeichnis,
// nicht der leere Einhängepunkt darunter. Sonst
// bleibt das aktuelle: ein nur verschobenes Verzeichnis hat noch einen Namen, unter dem seine Dateien weiter
// stehen. Gibt zurück, was nun unter dem Pfad steht.
Verzeichnislage betrete_arbeitsverzeichnis(bool anlegen = false);
// Was unter dem Pfad steht, ohne etwas zu wechseln oder anzulegen.
Verzeichnislage sieh_arbeitsverzeichnis_an();

// Wie oft betrete_arbeitsverzeichnis das aktuelle Verzeichnis gewechselt hat, ob es das jetzige selbst
// anlegte und ob das verlassene nicht mehr zu erreichen war: wer Dateien darin hält, sieht daran, dass sie in
// einem anderen Verzeichnis stehen als zuletzt.
struct Arbeitsverzeichniswechsel
{
    unsigned anzahl = 0;
    bool angelegt = false, unerreichbar = false;
};
Arbeitsverzeichniswechsel arbeitsverzeichniswechsel();

// Der erste Ordner über pfad, von oben her, der kein Verzeichnis ist (ein Link gilt, wo er zu einem führt):
// an ihm scheitert das Anlegen von pfad (Art nichts mit fehlernummer, dateiart und hindernis). Ohne ein
// solches ohne hindernis.
Verzeichnislage hindernis_ueber(const std::filesystem::path& pfad, int fehlernummer);

// Eine Datei des Programms unter einem relativen Pfad ist eine Datei des Arbeitsverzeichnisses: vor ihrem
// Öffnen betritt dies es (betrete_arbeitsverzeichnis), so kann kein Zugriff es vergessen. Ein absoluter Pfad
// nennt seine Datei selbst und betritt nichts.
void betrete_arbeitsverzeichnis_fuer(const std::filesystem::path& datei);
