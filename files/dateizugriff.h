#pragma once
// Ganze Dateien lesen und ersetzen, Bytes unverändert, und warum es misslang (errno, Schreibfehler); die
// Sätze dazu stehen in files/speichermeldung.h.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>

// Liest die ganze Datei nach inhalt; false (und inhalt leer), wenn sie fehlt, keine normale Datei ist oder
// nicht lesbar ist. fehlernummer erhält dann errno (ENOENT: sie fehlt), bei keiner normalen Datei 0.
bool lies_datei(const std::filesystem::path& datei, std::string& inhalt, int* fehlernummer = nullptr);

// Ersetzt die Datei atomar: temporäre Datei im selben Verzeichnis, fsync, rename. Bei false ist die alte
// Datei unverändert und keine temporäre Datei bleibt zurück; letzter_schreibfehler() sagt, warum. Nur wenn
// sich nach dem Umbenennen ihr Verzeichnis nicht synchronisieren ließ (Schreibfehler::umbenannt), steht der
// neue Inhalt schon unter dem Namen; ob er einen Absturz oder das Ziehen des Datenträgers übersteht, ist
// ungewiss.
// Ersetzt wird nur eine normale Datei mit Schreibrecht: eine schreibgeschützte Datei, ein Verzeichnis, eine
// FIFO oder ein Gerät (auch hinter einem symbolischen Link) und ein Link ins Leere oder im Kreis bleiben, wie
// sie sind; ebenso eine, deren Ersetzen das System verweigert.
// Besitzer, Gruppe und Rechte der alten Datei gehen auf die neue über, soweit der Prozess sie setzen darf.
// dauerhaft: die Datei vor dem Umbenennen auf den Datenträger gebracht, ihr Verzeichnis danach (Notizen,
// Einstellungen); gespeichert ist erst, wenn beides gelang. Der Verlauf, bei jeder Taste neu geschrieben,
// lässt das aus: schon das Umbenennen lässt die alte oder die neue Datei ganz.
// Hält dieser Faden die Verzeichnissperre ihres Verzeichnisses, gibt er sie gleich nach dem Umbenennen frei:
// das fsync des Verzeichnisses braucht sie nicht, und wer auf sie wartet, käme sonst erst danach dran.
bool schreibe_datei_atomar(const std::filesystem::path& datei, const std::string& inhalt,
                           bool dauerhaft = true);

// Schreibt den Inhalt in eine neue Datei unter dem Namen; nie über eine bestehende Datei, auch nicht über
// eine, die ein anderer Prozess zugleich anlegt. Der Name entsteht erst mit dem ganzen Inhalt: wer dabei
// abbricht, hinterlässt nur eine temporäre Datei, keine leere unter dem Namen. Bei false sagt
// letzter_schreibfehler(), warum (kein_freier_name: unter dem Namen steht schon etwas); ließ sich nur das
// Verzeichnis danach nicht synchronisieren (umbenannt), steht die Datei schon mit dem ganzen Inhalt da. Wie
// schreibe_datei_atomar gibt es die Verzeichnissperre dieses Fadens frei, sobald der Name steht.
bool schreibe_neue_datei(const std::filesystem::path& name, const std::string& inhalt);

struct Schreibfehler
{
    // ersetzen_verweigert: die Datei ist beschreibbar, aber das System lässt sie nicht ersetzen (EPERM);
    // kein_freier_name: unter dem Namen, den eine neue Datei bekommen sollte, steht schon etwas;
    // gesperrt: ein anderer Prozess hielt die Verzeichnissperre und speicherte noch, als das Warten auf sie
    // an seine Grenze kam (Zeilenlistenaenderung).
    enum class Art {
        keiner,
        system,
        schreibgeschuetzt,
        keine_normale_datei,
        ersetzen_verweigert,
        kein_freier_name,
        gesperrt
    };
    // Warum das Ersetzen verweigert wurde, soweit es sich feststellen lässt; bei Art::system mit EPERM (im
    // Verzeichnis ließ sich nichts anlegen, ohne dass ein Recht fehlte) unveraenderlich, wo das Verzeichnis
    // so gekennzeichnet ist.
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
    // Bei Art::system: erst das Synchronisieren des Verzeichnisses nach dem Umbenennen misslang; unter dem
    // Namen steht schon der neue Inhalt.
    bool umbenannt = false;
    // Bei Art::system mit einem Fehler, der auch ihren Ordner treffen kann (EIO, ENOTCONN, ESTALE): der
    // Ordner ließ sich danach noch synchronisieren, der Fehler traf nur diese Datei (ordne_fehler_zu,
    // files/ablageort.h).
    bool nur_die_datei = false;
    bool operator==(const Schreibfehler&) const = default;
};
// Wie der Ordner einer Datei auf synchronisiere_ordner_von antwortete: misslang das Öffnen oder erst das
// Synchronisieren, mit errno; sonst gelang beides.
struct Ordnerantwort
{
    enum class Schritt { keiner, oeffnen, synchronisieren };
    Schritt misslungen = Schritt::keiner;
    int fehlernummer = 0;
    bool operator==(const Ordnerantwort&) const = default;
};
// Öffnet den Ordner der Datei und synchronisiert ihn, gleich jetzt: erst das erreicht seinen Datenträger,
// Nachsehen fragt oft nur, was das System noch weiß. Was die Antwort bedeutet, entscheidet der Aufrufer.
Ordnerantwort synchronisiere_ordner_von(const std::filesystem::path& datei);

// Ob ordner (ein Link gefolgt) als unveränderlich gekennzeichnet ist (chattr +i): dann verweigert das System
// darin jede Änderung mit EPERM, auch root, welche Rechte auch immer er hat.
bool ist_unveraenderlich(const std::filesystem::path& ordner);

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
// Ein Verzeichnis statt einer Sperrdatei daneben, damit nichts liegen bleibt.
//
// Hält ein anderer sie, wartet sie blockierend, solange er speichert: im Verzeichnis tut sich etwas, oder
// dort steht eine temporäre Datei von ihm (ein lebender Prozess, seine Nummer im Namen; während ihres fsync
// ändert sich im Verzeichnis nichts). Eine halbe Sekunde ohne beides, und er gilt als untätig (ein Programm,
// das die Sperre hält und hängt): sie geht an ihm vorbei, belegt(). Speichert er noch, wenn das Warten an
// seine Grenze kommt (der zehnfachen Frist), ist sie belegt() und speichert_noch(): was unter ihr umschreiben
// wollte, lässt es. Nach einem Vorbeigehen wartet eine Sperre dort auf ihn nur, solange er speichert; tut er
// nichts, geht sie sofort vorbei, bis die Sperre wieder zu haben war. Nach einem langen Halten (ein Speichern
// mit fsync) sperrt dieser Prozess dasselbe Verzeichnis erst nach einer kurzen Pause wieder: so kommt ein
// wartendes Fenster zum Zug. Kennt das Dateisystem kein flock, geht es ohne Sperre weiter.
class Verzeichnissperre
{
  public:
    explicit Verzeichnissperre(const std::filesystem::path& datei);
    ~Verzeichnissperre();
    Verzeichnissperre(const Verzeichnissperre&) = delete;
    Verzeichnissperre& operator=(const Verzeichnissperre&) = delete;
    // Ein anderer Prozess hielt die Sperre länger als die Wartezeit: er speichert gerade (oder hängt).
    bool belegt() const { return belegt_; }
    // Er speicherte noch, als das Warten an seine Grenze kam: eine Datei unter der Sperre umzuschreiben,
    // überschriebe, was er gerade speichert.
    bool speichert_noch() const { return speichert_noch_; }
    // Gibt die Sperre frei, noch bevor sie endet (nach dem Umbenennen, schreibe_datei_atomar).
    void gib_frei();

    // Was beim Sperren geschah.
    struct Hergang
    {
        bool vortritt = false; // nach einem eigenen langen Halten kurz gewartet, ehe sie es versuchte
        bool vermerkt = false; // in diesem Verzeichnis war zuvor vergeblich gewartet worden
        bool gewartet = false; // auf einen anderen, der sie hielt
        bool erhalten = false; // sie hält die Sperre
        bool untaetig = false; // an einem untätigen Halter vorbei, nach der Frist oder sofort
        std::chrono::steady_clock::duration wartezeit{};
    };
    const Hergang& hergang() const { return hergang_; }

  private:
    int fd_ = -1;
    bool belegt_ = false, speichert_noch_ = false, gehalten_ = false, bekannt_ = false;
    unsigned long long geraet_ = 0, knoten_ = 0;
    std::chrono::steady_clock::time_point seit_{};
    Hergang hergang_;
};

// Wie lange auf einen Halter der Sperre gewartet wird, der nicht mehr speichert (zuletzt_taetig: zuletzt tat
// sich im Verzeichnis etwas oder stand seine temporäre Datei), und wie lange höchstens auf einen, der
// speichert: weiter, bis untaetig oder speichert_noch.
enum class Sperrwarten { weiter, untaetig, speichert_noch };
Sperrwarten entscheide_sperrwarten(std::chrono::steady_clock::time_point beginn,
                                   std::chrono::steady_clock::time_point jetzt,
                                   std::chrono::steady_clock::time_point zuletzt_taetig);

// Die Uhr der Verzeichnissperre, für ihre Frist und ihren Vortritt; leere Funktionen: die echte.
struct Sperruhr
{
    std::function<std::chrono::steady_clock::time_point()> jetzt;
    std::function<void(std::chrono::steady_clock::duration)> schlafe;
};
void setze_sperruhr(Sperruhr uhr);

// Entfernt die temporären Dateien, die ein abgebrochenes Speichern der Datei in ihrem Verzeichnis
// hinterlassen hat (nur normale Dateien des Benutzers, deren Prozess nicht mehr läuft: das Speichern eines
// zweiten Fensters bleibt unberührt). Gibt zurück, wie viele es waren. Mehrere Dateien eines Verzeichnisses
// kosten einen Durchgang durch das Verzeichnis. familie nimmt in denselben Verzeichnissen auch die Dateien
// dazu, deren Namen es bejaht: Dateien, deren Namen erst beim Speichern entstehen ("notizen (2).txt").
int entferne_verwaiste_temporaere_dateien(std::span<const std::filesystem::path> dateien,
                                          const std::function<bool(std::string_view)>& familie = {});
int entferne_verwaiste_temporaere_dateien(const std::filesystem::path& datei);

// Was der Name einer temporären Datei sagt, wie ein Speichern sie neben seine Datei legt,
// ".<datei>.tmp<pid>-<zufall>-<zähler>": die Datei, in die es ging (ihr Name im selben Verzeichnis), und der
// Prozess, der es tat. Kein Wert für jeden anderen Namen, auch für einen, dem ein Teil fehlt oder hinter dem
// noch etwas steht: den schrieb nicht dieses Programm. Ein ".tmp" im Namen der Datei gehört zu ihr.
struct TemporaererName
{
    std::string datei;
    pid_t prozess = 0;
    bool operator==(const TemporaererName&) const = default;
};
std::optional<TemporaererName> lies_temporaeren_namen(std::string_view name);

// Ob die temporäre Datei verwaist ist: ihr Prozess läuft nicht mehr. Die dieses Prozesses nie, einer seiner
// Fäden oder ein anderes Fenster in ihm schreibt sie vielleicht noch.
bool ist_verwaist(const TemporaererName& temporaer);
