#include "files/zeilenliste.h"

#include "files/arbeitsverzeichnis.h"
#include "files/dateizugriff.h"
#include "wclass/kodierung/cp1252.h"

#include <algorithm>

namespace {

// Editors on other systems put it at the start of a text file; it belongs to the file, not to its first line.
constexpr std::string_view bom = "\xEF\xBB\xBF";

std::string ohne_zeilenumbruch(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// Geschriebene Zeilen: Windows-1252 und ohne Zeilenumbruch, der die Datei zerteilen würde.
std::string als_zeile(std::string_view utf8)
{
    return ohne_zeilenumbruch(utf8_nach_cp1252(utf8));
}

} // namespace

std::string schneide_nach_zeichen(std::string_view text, char zeichen)
{
    const auto pos = text.find(zeichen);
    return std::string(pos == std::string_view::npos ? text : text.substr(0, pos + 1));
}

Zeilenliste Zeilenliste::aus_bytes(std::string_view inhalt)
{
    Zeilenliste liste;
    liste.mit_bom_ = inhalt.starts_with(bom);
    if (liste.mit_bom_) inhalt.remove_prefix(bom.size());
    if (inhalt.empty()) return liste;
    std::size_t anfang = 0;
    for (;;) {
        const auto ende = inhalt.find('\n', anfang);
        if (ende == std::string_view::npos) {
            // Das letzte Stück ohne Zeilenende; ist es nicht leer, folgt wie beim Einlesen eine leere Zeile.
            liste.zeilen_.emplace_back(inhalt.substr(anfang));
            if (!liste.zeilen_.back().empty()) liste.zeilen_.emplace_back();
            break;
        }
        std::string_view zeile = inhalt.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        liste.zeilen_.emplace_back(zeile);
        anfang = ende + 1;
    }
    if (liste.zeilen_.front().empty()) liste.zeilen_.erase(liste.zeilen_.begin());
    liste.nimm_kennung_aus_der_ersten_zeile();
    return liste;
}

void Zeilenliste::nimm_kennung_aus_der_ersten_zeile()
{
    // Written out, a mark at the start of the first line with text, behind empty lines only, comes to stand
    // at the start of the file once loading has dropped those lines, and is then the file's own: the list
    // holds it so already, whether it stood behind empty lines or an edit moved it up.
    for (;;) {
        const auto erste =
            std::find_if(zeilen_.begin(), zeilen_.end(), [](const std::string& z) { return !z.empty(); });
        if (erste == zeilen_.end() || !erste->starts_with(bom)) return;
        erste->erase(0, bom.size());
        mit_bom_ = true;
    }
}

std::string Zeilenliste::als_bytes() const
{
    if (gespeichert_) return *gespeichert_;
    std::string inhalt(mit_bom_ ? bom : std::string_view());
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        if (i > 0) inhalt += "\r\n";
        inhalt += zeilen_[i];
    }
    return inhalt;
}

bool Zeilenliste::lade_zeilenliste(const std::filesystem::path& datei)
{
    betrete_arbeitsverzeichnis_fuer(datei);
    std::string inhalt;
    const bool gelesen = lies_datei(datei, inhalt);
    *this = aus_bytes(inhalt);
    return gelesen;
}

std::string Zeilenliste::zeile(int nummer) const
{
    if (nummer < 1 || nummer > anzahl()) return {};
    return cp1252_nach_utf8(zeilen_[static_cast<std::size_t>(nummer - 1)]);
}

int Zeilenliste::suche_abschnitt(std::string_view abschnitt) const
{
    const std::string gesucht = als_zeile(abschnitt);
    const auto it = std::find(zeilen_.begin(), zeilen_.end(), gesucht);
    return it == zeilen_.end() ? 0 : static_cast<int>(it - zeilen_.begin()) + 1;
}

int Zeilenliste::suche_schluessel(std::string_view schluessel, int start) const
{
    if (start < 1) return 0;
    const std::string gesucht = schneide_nach_zeichen(als_zeile(schluessel), '=');
    for (int i = start; i <= anzahl(); ++i) {
        const std::string teil = schneide_nach_zeichen(zeilen_[static_cast<std::size_t>(i - 1)], '=');
        if (teil.empty()) return 0;
        if (teil == gesucht) return i;
    }
    return 0;
}

std::string Zeilenliste::lese_zeilenwert(int nummer) const
{
    if (nummer < 1 || nummer > anzahl()) return {};
    const std::string& zeile = zeilen_[static_cast<std::size_t>(nummer - 1)];
    const auto pos = zeile.find('=');
    if (pos == std::string::npos) return {};
    return ohne_zeilenumbruch(cp1252_nach_utf8(std::string_view(zeile).substr(pos + 1)));
}

std::string Zeilenliste::lese_wert(std::string_view abschnitt, std::string_view schluessel) const
{
    const int s = suche_abschnitt(abschnitt);
    if (s == 0) return {};
    return lese_zeilenwert(suche_schluessel(schluessel, s));
}

void Zeilenliste::schreibe_wert(std::string_view abschnitt, std::string_view schluesselzeile)
{
    const int s = suche_abschnitt(abschnitt);
    std::string zeile = als_zeile(schluesselzeile);
    if (s == 0) {
        // Hinter die leere letzte Zeile: genau eine leere Zeile trennt den neuen Abschnitt vom vorigen.
        zeilen_.push_back(als_zeile(abschnitt));
        zeilen_.push_back(std::move(zeile));
    } else if (const int k = suche_schluessel(schluesselzeile, s); k > 0) {
        zeilen_[static_cast<std::size_t>(k - 1)] = std::move(zeile);
    } else {
        zeilen_.insert(zeilen_.begin() + s, std::move(zeile));
    }
    wie_neu_geladen();
}

void Zeilenliste::ersetze_abschnittszeile(std::string_view abschnitt, std::string_view neue_zeile)
{
    if (const int s = suche_abschnitt(abschnitt); s > 0)
        zeilen_[static_cast<std::size_t>(s - 1)] = als_zeile(neue_zeile);
    wie_neu_geladen();
}

bool Zeilenliste::entferne_zeilen_bis(std::string_view zeile)
{
    const int s = suche_abschnitt(zeile);
    if (s == 0) return false;
    zeilen_.erase(zeilen_.begin(), zeilen_.begin() + (s - 1));
    wie_neu_geladen();
    return true;
}

void Zeilenliste::wie_neu_geladen()
{
    gespeichert_.reset();
    nimm_kennung_aus_der_ersten_zeile();
    // No line holds a line break; with a non-empty first and an empty last line, loading the list's own
    // bytes gives it back unchanged. Most changes keep it so: a long file is not copied twice per change.
    if (zeilen_.empty() || (!zeilen_.front().empty() && zeilen_.back().empty())) return;
    std::string bytes = als_bytes();
    *this = aus_bytes(bytes);
    gespeichert_ = std::move(bytes);
}

namespace {

const std::filesystem::path& im_arbeitsverzeichnis(const std::filesystem::path& datei)
{
    betrete_arbeitsverzeichnis_fuer(datei);
    return datei;
}

} // namespace

Zeilenlistenaenderung::Zeilenlistenaenderung(const std::filesystem::path& datei)
    : datei_(im_arbeitsverzeichnis(datei)), sperre_(datei_)
{
    gelesen_ = lies_datei(datei_, gelesen_bytes_);
    liste = Zeilenliste::aus_bytes(gelesen_bytes_);
}

bool Zeilenlistenaenderung::speichere(bool dauerhaft) const
{
    // Ohne die Sperre überschriebe es, was ihr Halter eben speichert.
    if (sperre_.speichert_noch()) {
        setze_schreibfehler({Schreibfehler::Art::gesperrt});
        return false;
    }
    return schreibe_datei_atomar(datei_, liste.als_bytes(), dauerhaft);
}

std::string lese_ini_wert(const std::filesystem::path& datei, std::string_view abschnitt,
                          std::string_view schluessel)
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei);
    return liste.lese_wert(abschnitt, schluessel);
}

bool schreibe_ini_wert(const std::filesystem::path& datei, std::string_view abschnitt,
                       std::string_view schluesselzeile)
{
    Zeilenlistenaenderung aenderung(datei);
    aenderung.liste.schreibe_wert(abschnitt, schluesselzeile);
    return aenderung.speichere();
}

bool pruefe_abschnitt(const std::filesystem::path& datei, std::string_view abschnitt)
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei);
    return liste.suche_abschnitt(abschnitt) > 0;
}

bool ersetze_abschnittszeile(const std::filesystem::path& datei, std::string_view abschnitt,
                             std::string_view neue_zeile)
{
    Zeilenlistenaenderung aenderung(datei);
    aenderung.liste.ersetze_abschnittszeile(abschnitt, neue_zeile);
    return aenderung.speichere();
}

bool entferne_zeilen_bis(const std::filesystem::path& datei, std::string_view zeile)
{
    Zeilenlistenaenderung aenderung(datei);
    return aenderung.liste.entferne_zeilen_bis(zeile) && aenderung.speichere();
}
