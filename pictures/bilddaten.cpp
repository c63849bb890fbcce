/*
 * Loads the formula texts and SVG drawings embedded as Qt resources under ":/bilder" and answers
 * queries by key. The first query makes daten() read everything once: zerlege_bilddatei splits
 * each text file into entries, pruefe_kennung filters the keys, and problems are collected in an
 * error list while loading goes on. All lookups then read that one constant table. Sorting and the
 * choice of library depend only on the form of the key, not on the loaded data.
 */
#include "pictures/bilddaten.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

namespace {

struct Fach
{
    const char* datei;
    char buchstabe;
};

// The position in this array is also the sort rank in kennung_vor, so moving an entry reorders the
// key lists. The letters must agree with the set in pruefe_kennung.
constexpr std::array<Fach, 6> faecher = {{{"mathematik.txt", 'm'},
                                          {"physik.txt", 'p'},
                                          {"chemie.txt", 'c'},
                                          {"informatik.txt", 'i'},
                                          {"biologie.txt", 'b'},
                                          {"beruf.txt", 'e'}}};

std::string_view ohne_leerraum(std::string_view s)
{
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && leer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && leer(s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits at every '_' and keeps empty parts: "m_1_" gives "m", "1" and "". The parts are views
// into s, which has to outlive them.
std::vector<std::string_view> teile(std::string_view s)
{
    std::vector<std::string_view> t;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = s.find('_', start);
        t.push_back(s.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (pos == std::string_view::npos) return t;
        start = pos + 1;
    }
}

bool ist_nummer(std::string_view s)
{
    // The limit of six digits guarantees that nummer() can hold the value in a long.
    return !s.empty() && s.size() <= 6 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long nummer(std::string_view s)
{
    long n = 0;
    std::from_chars(s.data(), s.data() + s.size(), n);
    return n;
}

struct Eintrag
{
    std::string text, datei;
    int zeile;
};

// A key may stand in both maps; within formeln and within zeichnungen it is unique.
struct Daten
{
    std::map<std::string, Eintrag> formeln;
    std::map<std::string, std::string> zeichnungen;
    std::vector<Bilddatenfehler> fehler;
};

std::string lies_ressource(const QString& pfad, bool& ok)
{
    QFile f(pfad);
    ok = f.open(QIODevice::ReadOnly);
    if (!ok) return {};
    const QByteArray inhalt = f.readAll();
    return std::string(inhalt.constData(), static_cast<std::size_t>(inhalt.size()));
}

const Daten& daten()
{
    // A static local is initialised exactly once, even with several threads, and is constant
    // afterwards. Readers therefore need no lock, and references into it stay valid. Nothing
    // called in the initialiser may itself call daten().
    static const Daten d = [] {
        Daten d;
        // One file per subject, and further files of a formula group beside it ("mathematik_kreis.txt").
        QStringList dateien =
            QDir(QStringLiteral(":/bilder")).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        for (const Fach& fach : faecher) {
            if (!dateien.contains(QString::fromLatin1(fach.datei)))
                d.fehler.push_back({"", fach.datei, 0, "Datei fehlt in den eingebundenen Bilddaten"});
        }
        for (const QString& name : dateien) {
            bool ok = false;
            const std::string dateiname = name.toStdString();
            const std::string inhalt = lies_ressource(QStringLiteral(":/bilder/") + name, ok);
            Bilddatei datei = zerlege_bilddatei(inhalt, dateiname);
            d.fehler.insert(d.fehler.end(), datei.fehler.begin(), datei.fehler.end());
            for (Formelzeile& z : datei.zeilen) {
                // emplace keeps the entry already present, so the file that comes first in name
                // order wins and the later one is only reported. Duplicates within one file were
                // already dropped by zerlege_bilddatei.
                const auto [alt, neu] =
                    d.formeln.emplace(z.kennung, Eintrag{std::move(z.formeltext), dateiname, z.zeile});
                if (!neu)
                    d.fehler.push_back(
                        {z.kennung, dateiname, z.zeile, "Kennung steht schon in " + alt->second.datei});
            }
        }
        const QStringList svgs =
            QDir(QStringLiteral(":/bilder")).entryList({QStringLiteral("*.svg")}, QDir::Files);
        for (const QString& name : svgs) {
            // Cuts off ".svg"; the rest of the file name is the key.
            const std::string kennung = name.chopped(4).toStdString();
            if (!pruefe_kennung(kennung)) {
                d.fehler.push_back({"", name.toStdString(), 0, "Dateiname ist keine Kennung"});
                continue;
            }
            bool ok = false;
            d.zeichnungen.emplace(kennung, lies_ressource(QStringLiteral(":/bilder/") + name, ok));
        }
        return d;
    }();
    return d;
}

// Orders by subject, then part by part, with numbers compared by value: "m_2_9" comes before
// "m_2_10", and that before "m_2_bild". If all shared parts are equal, the shorter key comes
// first, "m_2_3" before "m_2_3_1". Both strings must be non-empty, because the first character is
// read unchecked.
bool kennung_vor(const std::string& a, const std::string& b)
{
    const auto rang = [](char c) {
        for (std::size_t i = 0; i < faecher.size(); ++i)
            if (faecher[i].buchstabe == c) return static_cast<int>(i);
        return 99;
    };
    if (a[0] != b[0]) return rang(a[0]) < rang(b[0]);
    const auto ta = teile(a), tb = teile(b);
    for (std::size_t i = 1; i < std::min(ta.size(), tb.size()); ++i) {
        if (ta[i] == tb[i]) continue;
        const bool na = ist_nummer(ta[i]), nb = ist_nummer(tb[i]);
        if (na && nb) return nummer(ta[i]) < nummer(tb[i]);
        if (na != nb) return na; // Varianten vor dem Übersichtsbild
        return ta[i] < tb[i];
    }
    return ta.size() < tb.size();
}

} // namespace

// Accepts letter_number_number, letter_number_bild and letter_number_number_number: "m_12_3",
// "m_12_bild" and "m_12_3_1" are valid, "m_12_bild_1" is not. The length test on the first part
// must precede the access to its character, since that part can be empty.
bool pruefe_kennung(std::string_view kennung)
{
    const auto t = teile(kennung);
    if (t.size() < 3 || t.size() > 4 || t[0].size() != 1 ||
        std::string_view("mpcibe").find(t[0][0]) == std::string_view::npos)
        return false;
    if (!ist_nummer(t[1])) return false;
    if (t.size() == 3) return ist_nummer(t[2]) || t[2] == "bild";
    return ist_nummer(t[2]) && ist_nummer(t[3]);
}

// Needs only its arguments, not the loaded table. A faulty line yields one error, the first that
// applies, and is left out of the result; the remaining lines are still read.
Bilddatei zerlege_bilddatei(std::string_view inhalt, const std::string& datei)
{
    Bilddatei ergebnis;
    // Stays 0 for a file not listed in faecher, such as "mathematik_kreis.txt"; keys of every
    // subject are then accepted.
    char buchstabe = 0;
    for (const Fach& f : faecher)
        if (datei == f.datei) buchstabe = f.buchstabe;
    std::map<std::string, int> gesehen;
    int nr = 0;
    std::size_t start = 0;
    // With <= the loop also ends cleanly after a final newline: start then equals the size, one
    // empty line is skipped, and start moves past the end.
    while (start <= inhalt.size()) {
        std::size_t ende = inhalt.find('\n', start);
        if (ende == std::string_view::npos) ende = inhalt.size();
        const std::string_view zeile = ohne_leerraum(inhalt.substr(start, ende - start));
        // Counted before blank lines and comments are skipped, so that messages carry the real
        // line number of the file.
        ++nr;
        start = ende + 1;
        if (zeile.empty() || zeile.front() == '#') continue;
        // Only the first colon separates; later ones belong to the formula text.
        const std::size_t doppelpunkt = zeile.find(':');
        if (doppelpunkt == std::string_view::npos) {
            ergebnis.fehler.push_back({"", datei, nr, "Doppelpunkt nach der Kennung fehlt"});
            continue;
        }
        const std::string kennung(ohne_leerraum(zeile.substr(0, doppelpunkt)));
        const std::string text(ohne_leerraum(zeile.substr(doppelpunkt + 1)));
        if (!pruefe_kennung(kennung)) {
            ergebnis.fehler.push_back({"", datei, nr, "ungültige Kennung '" + kennung + "'"});
            continue;
        }
        if (buchstabe != 0 && kennung[0] != buchstabe) {
            ergebnis.fehler.push_back({kennung, datei, nr, "Kennung gehört in eine andere Datei"});
            continue;
        }
        if (text.empty()) {
            ergebnis.fehler.push_back({kennung, datei, nr, "Formeltext fehlt"});
            continue;
        }
        // Only lines that passed the checks above are remembered, so a rejected line does not
        // block a later correct one with the same key.
        if (const auto [it, neu] = gesehen.emplace(kennung, nr); !neu) {
            ergebnis.fehler.push_back(
                {kennung, datei, nr, "Kennung doppelt, zuerst in Zeile " + std::to_string(it->second)});
            continue;
        }
        ergebnis.zeilen.push_back({kennung, text, nr});
    }
    return ergebnis;
}

bool gibt_es_bild(const std::string& kennung)
{
    const Daten& d = daten();
    return d.formeln.count(kennung) > 0 || d.zeichnungen.count(kennung) > 0;
}

std::optional<std::string> lies_formeltext(const std::string& kennung)
{
    const auto& f = daten().formeln;
    const auto it = f.find(kennung);
    return it == f.end() ? std::nullopt : std::optional(it->second.text);
}

Bilddatenfehler melde_fehler(const std::string& kennung, std::string meldung)
{
    Bilddatenfehler f{kennung, "", 0, std::move(meldung)};
    const auto& formeln = daten().formeln;
    if (daten().zeichnungen.count(kennung)) {
        f.datei = kennung + ".svg";
    } else if (const auto it = formeln.find(kennung); it != formeln.end()) {
        f.datei = it->second.datei;
        f.zeile = it->second.zeile;
    }
    return f;
}

std::optional<std::string> lies_zeichnung(const std::string& kennung)
{
    const auto& z = daten().zeichnungen;
    const auto it = z.find(kennung);
    return it == z.end() ? std::nullopt : std::optional(it->second);
}

std::vector<std::string> liste_bildkennungen()
{
    const Daten& d = daten();
    std::vector<std::string> alle;
    for (const auto& [k, _] : d.formeln)
        alle.push_back(k);
    // A key with both a formula text and a drawing is listed once.
    for (const auto& [k, _] : d.zeichnungen)
        if (!d.formeln.count(k)) alle.push_back(k);
    sortiere_kennungen(alle);
    return alle;
}

void sortiere_kennungen(std::vector<std::string>& kennungen)
{
    std::sort(kennungen.begin(), kennungen.end(), [](const std::string& a, const std::string& b) {
        // Empty strings are handled here because kennung_vor reads the first character; they sort
        // to the front.
        if (a.empty() || b.empty()) return a < b;
        return kennung_vor(a, b);
    });
}

// Returns 0 for an invalid key, otherwise 1 to 3. The order of the tests matters: "e_3_1_2" gives
// 3 although it has four parts. With three parts the group number decides for three subjects:
// "p_204_1" gives 1, "p_205_1" gives 2.
int bestimme_bibliothek(std::string_view kennung)
{
    if (!pruefe_kennung(kennung)) return 0;
    const auto t = teile(kennung);
    const char fach = t[0][0];
    if (fach == 'e') return 3;
    if (t.size() == 4) return 2;
    const long n = nummer(t[1]);
    if ((fach == 'p' && n >= 205) || (fach == 'c' && n >= 12) || (fach == 'b' && n >= 14)) return 2;
    return 1;
}

const std::vector<Bilddatenfehler>& lies_einlesefehler()
{
    return daten().fehler;
}
