#pragma once
// Woran das Programm seine Ausweichdateien erkennt: ihr Name ("notizen (k).txt" neben der Datei) und ein
// Vermerk in ihnen selbst, der sagt, unter welchem Namen und aus welchem Verzeichnis sie geschrieben wurden
// und ob der Start sie schon nannte. Dazu das Anlegen der ersten freien.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int erste_nummer = 2, letzte_nummer = 999;

// "notizen (k).txt" neben der Datei.
std::filesystem::path nachbardatei(const std::filesystem::path& datei, int k);
// Ob name eine der Dateien "notizen (2).txt" bis "notizen (999).txt" ist, in die die Notizen der Datei
// ausweichen.
bool ist_ausweichname(const std::filesystem::path& datei, std::string_view name);

// Legt die erste freie Ausweichdatei zu basis an: basis selbst, wo basis_selbst (in der Zuflucht), sonst und
// danach die erste freie "notizen (k).txt" daneben, mit dem Inhalt, den inhalt_fuer ihrem Namen gibt. Nimmt
// ein anderes Fenster einen Namen eben, der nächste. Gibt ihren Namen zurück; leer, wo keine entstand, und
// letzter_schreibfehler() sagt warum. Was sich an einem Namen nicht feststellen lässt, ist kein vergebener
// Name, sondern der Grund, an dem es scheitert. versucht: der zuletzt versuchte Name.
std::filesystem::path
lege_freie_ausweichdatei_an(const std::filesystem::path& basis, bool basis_selbst,
                            const std::function<std::string(const std::filesystem::path&)>& inhalt_fuer,
                            std::filesystem::path* versucht = nullptr);

// Ob der Inhalt einer Datei, die das Ausweichen schrieb, noch beim nächsten Start genannt werden muss: das
// Ausweichen vermerkt sich in ihr selbst (als RTF-Gruppe, die jeder Leser übergeht), mit dem Namen, unter dem
// es sie schrieb. So gilt es unabhängig von Änderungszeiten, und eine Kopie, die der Benutzer anlegte, gilt
// nie als Ausweichen: unter einem anderen Namen (cp "notizen (2).txt" "notizen (5).txt") ist sie seine. Ein
// Vermerk ohne Namen stammt von einer früheren Version, die ihn nur beim Ausweichen schrieb: er gilt.
enum class Ausweichvermerk { keiner, ungesehen, gesehen };
Ausweichvermerk lies_ausweichvermerk(std::string_view inhalt, std::string_view dateiname);
// Das Verzeichnis, aus dem die Notizen kamen, wie der Vermerk es nennt (absolut): so findet der Start in
// seinem Verzeichnis auch, was von dort in die Zuflucht ging. Leer ohne Vermerk und bei einem früheren ohne
// Verzeichnis.
std::filesystem::path herkunft_des_vermerks(std::string_view inhalt);
// Wie viele Bytes vom Ende einer Datei namens dateiname ihr Vermerk höchstens einnimmt, mit dem Ende des
// Dokuments dahinter: der Name, wie er geschützt wird, und ein Verzeichnis, so lang das System einen Pfad
// nimmt (PATH_MAX), oder herkunft, wo es länger ist, beides geschützt. Was weiter vorn beginnt, ist kein
// Vermerk dieses Programms: so liest, wer nur den Vermerk braucht, nicht die ganze Datei.
std::size_t laengster_ausweichvermerk(std::string_view dateiname, const std::filesystem::path& herkunft);
// Die Nummer in "notizen (k).txt"; ist_ausweichname muss den Namen bejaht haben.
int nummer_von(const std::filesystem::path& datei, std::string_view name);

// Der Inhalt mit dem ungesehenen Vermerk, vor der schließenden Klammer des Dokuments: der Name der
// Ausweichdatei und herkunft, das Verzeichnis der Datei (herkunft_der_datei).
std::string mit_ausweichvermerk(std::string rtf, const std::filesystem::path& ausweichdatei,
                                const std::filesystem::path& herkunft);
// Der Inhalt ohne den Vermerk, wie immer er lautet.
std::string ohne_ausweichvermerk(std::string_view inhalt);
// Der Inhalt mit gesehenem statt ungesehenem Vermerk; kein Wert ohne ungesehenen.
std::optional<std::string> als_gesehen_vermerkt(std::string inhalt);

// Das Verzeichnis der Datei, absolut: das Arbeitsverzeichnis mit seinem Pfad beim Start, wie der nächste
// Start es kennt, auch wenn das Programm nun in einem neu angelegten arbeitet.
std::filesystem::path herkunft_der_datei(const std::filesystem::path& datei);
