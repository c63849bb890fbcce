#pragma once
// Ganze Dateien lesen und ersetzen, Bytes unverändert, und warum es misslang (errno, Schreibfehler); die
// Sätze dazu stehen in files/speichermeldung.h.
#include <chrono>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// Liest die ganze Datei nach inhalt; false (und inhalt leer), wenn sie fehlt, keine normale Datei ist oder
// nicht lesbar ist. fehlernummer erhält dann errno (ENOENT: sie fehlt), bei keiner normalen Datei 0.
bool lies_datei(const std::filesystem::path& datei, std::string& inhalt, int* fehlernummer = nullptr);

// Ersetzt die Datei atomar: temporäre Datei im selben Verzeichnis, fsync, rename. Bei false ist die alte
// Datei unverändert und keine temporäre Datei bleibt zurück; letzter_schreibfehler() sagt, warum.
// Ersetzt wird nur eine normale Datei mit Schreibrecht: eine schreibgeschützte Datei, ein Verzeichnis, eine
// FIFO oder ein Gerät (auch hinter einem symbolischen Link) und ein Link ins Leere oder im Kreis bleiben, wie
// sie sind; ebenso eine, deren Ersetzen das System verweigert.
// Besitzer, Gruppe und Rechte der alten Datei gehen auf die neue über, soweit der Prozess sie setzen darf.
// dauerhaft: also flushed to the disk before the rename (notes, settings). The history, rewritten at every
// keystroke, skips that: the rename alone already keeps the old or the new file whole.
bool schreibe_datei_atomar(const std::filesystem::path& datei, const std::string& inhalt,
                           bool dauerhaft = true);

// Schreibt den Inhalt in eine neue Datei unter dem Namen; nie über eine bestehende Datei, auch nicht über
// eine, die ein anderer Prozess zugleich anlegt. Der Name entsteht erst mit dem ganzen Inhalt: wer dabei
// abbricht, hinterlässt nur eine temporäre Datei, keine leere unter dem Namen. Bei false sagt
// letzter_schreibfehler(), warum (kein_freier_name: unter dem Namen steht schon etwas).
bool schreibe_neue_datei(const std::filesystem::path& name, const std::string& inhalt);

struct Schreibfehler
{
    // ersetzen_verweigert: die Datei ist beschreibbar, aber das System lässt sie nicht ersetzen (EPERM);
    // kein_freier_name: unter dem Namen, den eine neue Datei bekommen sollte, steht schon etwas.
    enum class Art {
        keiner,
        system,
        schreibgeschuetzt,
        keine_normale_datei,
        ersetzen_verweigert,
        kein_freier_name
    };
    // Warum das Ersetzen verweigert wurde, soweit es sich feststellen lässt.
    enum class Verweigerung { unbekannt, fremde_datei_im_sticky_verzeichnis, unveraenderlich, nur_anhaengen };
    Art art = Art::keiner;
    // errno, bei Art::system; bei einem Link (dateiart S_IFLNK), ob er ins Leere (ENOENT) führt oder das
    // System ihm nicht weiter folgt (ELOOP).
    int fehlernummer = 0;
    // Bei Art::keine_normale_datei, was dort steht: die Dateiart (S_IFDIR, S_IFIFO, ...; S_IFLNK für einen
    // Link ins Leere oder im Kreis, 0 unbekannt) und ob ein symbolischer Link dorthin zeigt.
    unsigned dateiart = 0;
    bool ueber_link = false;
    Verweigerung verweigerung = Verweigerung::unbekannt;
    // Bei einem Link mit ELOOP: ob die Kette der Links wirklich zu einem früheren zurückführt; sonst folgen
    // nur zu viele aufeinander.
    bool im_kreis = false;
    bool operator==(const Schreibfehler&) const = default;
};
// Warum das letzte misslungene schreibe_datei_atomar dieses Fadens misslang.
Schreibfehler letzter_schreibfehler();
// Für ein Speichern, das schon vor schreibe_datei_atomar scheitert: so nennt die Meldung auch dessen Grund.
void setze_schreibfehler(const Schreibfehler& fehler);

// Wie die Datei auf der Platte steht: so fällt auf, dass ein anderes Programm sie seit dem Lesen ersetzt oder
// geändert hat.
struct Dateistand
{
    bool vorhanden = false;
    unsigned long long geraet = 0, knoten = 0;
    long long groesse = 0, geaendert_s = 0, geaendert_ns = 0;
    bool operator==(const Dateistand&) const = default;
};
Dateistand lies_dateistand(const std::filesystem::path& datei);

// Solange sie besteht, hält sie eine Sperre (flock) auf das Verzeichnis der Datei: wer seine Datei unter
// ihr vergleicht, schreibt und umbenennt, sieht, was ein anderer Prozess vorher unter ihr geschrieben hat.
// Ein Verzeichnis statt einer Sperrdatei daneben, damit nichts liegen bleibt. Wartet blockierend, bis eine
// halbe Sekunde lang im Verzeichnis nichts mehr geschah (ein anderes Fenster, das dort speichert, hängt
// nicht; höchstens fünf Sekunden): so bekommt sie, wer wartet, auch während andere sie immer wieder nehmen.
// Lief die Frist für ein Verzeichnis einmal ab, wartet keine Sperre dort mehr, bis sie wieder zu haben war.
// Nach einem langen Halten (ein Speichern mit fsync) sperrt dieser Prozess dasselbe Verzeichnis erst nach
// einer kurzen Pause wieder: so kommt ein wartendes Fenster zum Zug. Kennt das Dateisystem kein flock, geht
// es ohne Sperre weiter.
class Verzeichnissperre
{
  public:
    explicit Verzeichnissperre(const std::filesystem::path& datei);
    ~Verzeichnissperre();
    Verzeichnissperre(const Verzeichnissperre&) = delete;
    Verzeichnissperre& operator=(const Verzeichnissperre&) = delete;
    // Ein anderer Prozess hielt die Sperre länger als die Wartezeit: er speichert gerade (oder hängt).
    bool belegt() const { return belegt_; }

  private:
    int fd_ = -1;
    bool belegt_ = false, gehalten_ = false, bekannt_ = false;
    unsigned long long geraet_ = 0, knoten_ = 0;
    std::chrono::steady_clock::time_point seit_{};
};

// Entfernt die temporären Dateien, die ein abgebrochenes Speichern der Datei in ihrem Verzeichnis
// hinterlassen hat (nur normale Dateien des Benutzers, deren Prozess nicht mehr läuft: das Speichern eines
// zweiten Fensters bleibt unberührt). Gibt zurück, wie viele es waren. Mehrere Dateien eines Verzeichnisses
// kosten einen Durchgang durch das Verzeichnis. familie nimmt in denselben Verzeichnissen auch die Dateien
// dazu, deren Namen es bejaht: Dateien, deren Namen erst beim Speichern entstehen ("notizen (2).txt").
int entferne_verwaiste_temporaere_dateien(std::span<const std::filesystem::path> dateien,
                                          const std::function<bool(std::string_view)>& familie = {});
int entferne_verwaiste_temporaere_dateien(const std::filesystem::path& datei);

// Ob name eine temporäre Datei ist, die ein abgebrochenes Speichern von datei in deren Verzeichnis
// hinterließ: eine unserer, deren Prozess nicht mehr läuft.
bool ist_verwaiste_temporaere_datei(const std::string& name, const std::filesystem::path& datei);
