#include "wclass/kodierung/cp1252.h"
#include "wclass/kodierung/rtf.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

namespace {

// Gruppen ohne sichtbaren Text: Tabellen, Metadaten, Bilder, Kopf- und Fußzeilen, Feldbefehle.
constexpr std::string_view ziele_ohne_text[] = {
    "annotation",
    "atnauthor",
    "atndate",
    "atnid",
    "atnref",
    "author",
    "bkmkend",
    "bkmkstart",
    "category",
    "colortbl",
    "colorschememapping",
    "comment",
    "company",
    "datastore",
    "doccomm",
    "docvar",
    "falt",
    "fldinst",
    "filetbl",
    "fonttbl",
    "footer",
    "footerf",
    "footerl",
    "footerr",
    "footnote",
    "generator",
    "header",
    "headerf",
    "headerl",
    "headerr",
    "hlinkbase",
    "info",
    "keywords",
    "latentstyles",
    "listoverridetable",
    "listtable",
    "manager",
    "nonshppict",
    "object",
    "objdata",
    "operator",
    "pgdsctbl",
    "pict",
    "private",
    "revtbl",
    "rsidtbl",
    "stylesheet",
    "subject",
    "tc",
    "template",
    "themedata",
    "title",
    "txe",
    "xe",
    "xmlnstbl",
};

struct Sonderzeichen
{
    std::string_view wort;
    char32_t zeichen;
};

constexpr Sonderzeichen sonderzeichen[] = {
    {"par", U'\n'},         {"line", U'\n'},        {"row", U'\n'},           {"tab", U'\t'},
    {"cell", U'\t'},        {"emdash", U'\u2014'},  {"endash", U'\u2013'},    {"bullet", U'\u2022'},
    {"lquote", U'\u2018'},  {"rquote", U'\u2019'},  {"ldblquote", U'\u201C'}, {"rdblquote", U'\u201D'},
    {"emspace", U'\u2003'}, {"enspace", U'\u2002'}, {"qmspace", U'\u2005'},
};

struct Gruppe
{
    bool ohne_text = false;
    int ersatzlaenge = 1; // \ucN: Zeichen, die nach \uN als Ersatz folgen
};

// Tiefer verschachtelte Gruppen erben den Zustand der tiefsten gespeicherten: der Speicher bleibt begrenzt.
constexpr std::size_t max_tiefe = 256;
constexpr std::size_t max_wortlaenge = 32;

bool ist_buchstabe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool ist_ziffer(char c)
{
    return c >= '0' && c <= '9';
}

int hexwert(char c)
{
    if (ist_ziffer(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class RtfLeser
{
  public:
    explicit RtfLeser(std::string_view rtf) : rtf_(rtf) { gruppen_.push_back(Gruppe{}); }

    std::string lies()
    {
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_];
            if (c == '{') {
                ++pos_;
                oeffne_gruppe();
            } else if (c == '}') {
                ++pos_;
                if (!schliesse_gruppe()) break; // Ende des Dokuments; dahinter steht oft noch eine Null
            } else if (c == '\\') {
                lies_steuerung();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                zeichen(cp1252_zeichen(static_cast<unsigned char>(c)));
            }
        }
        beende_surrogat();
        return vereinheitliche_zeilenenden(text_);
    }

  private:
    Gruppe& gruppe() { return gruppen_.back(); }

    void oeffne_gruppe()
    {
        ersatz_offen_ = 0;
        if (gruppen_.size() < max_tiefe)
            gruppen_.push_back(gruppe());
        else
            ++ueberzaehlig_;
    }

    bool schliesse_gruppe()
    {
        ersatz_offen_ = 0;
        if (ueberzaehlig_ > 0) {
            --ueberzaehlig_;
            return true;
        }
        if (gruppen_.size() > 1) gruppen_.pop_back();
        return gruppen_.size() > 1;
    }

    // Ein Textzeichen, auch \'hh und \{: zählt gegen den Ersatz eines vorangehenden \uN.
    void zeichen(char32_t z)
    {
        if (ersatz_offen_ > 0) {
            --ersatz_offen_;
            return;
        }
        if (!gruppe().ohne_text) ausgeben(z);
    }

    void ausgeben(char32_t z)
    {
        if (hohes_surrogat_ != 0) {
            if (z >= 0xDC00 && z <= 0xDFFF) {
                haenge_utf8_an(text_, 0x10000 + ((hohes_surrogat_ - 0xD800) << 10) + (z - 0xDC00));
                hohes_surrogat_ = 0;
                return;
            }
            beende_surrogat();
        }
        if (z >= 0xD800 && z <= 0xDBFF)
            hohes_surrogat_ = z;
        else
            haenge_utf8_an(text_, z); // ein einzelnes tiefes Surrogat wird dort zu U+FFFD
    }

    void beende_surrogat()
    {
        if (hohes_surrogat_ != 0) haenge_utf8_an(text_, 0xFFFD);
        hohes_surrogat_ = 0;
    }

    void lies_steuerung()
    {
        ++pos_; // Backslash
        if (pos_ >= rtf_.size()) return;
        const char c = rtf_[pos_];
        if (ist_buchstabe(c)) {
            lies_steuerwort();
            return;
        }
        ++pos_;
        switch (c) {
        case '\'': {
            // Ein kaputtes \'h gibt nichts aus; nur gültige Hexziffern werden verbraucht.
            const int hoch = pos_ < rtf_.size() ? hexwert(rtf_[pos_]) : -1;
            if (hoch < 0) return;
            const int tief = ++pos_ < rtf_.size() ? hexwert(rtf_[pos_]) : -1;
            if (tief < 0) return;
            ++pos_;
            zeichen(cp1252_zeichen(static_cast<unsigned char>(hoch * 16 + tief)));
            return;
        }
        case '\\':
        case '{':
        case '}':
            zeichen(static_cast<unsigned char>(c));
            return;
        case '\r':
        case '\n':
            steuerwort("par", false, 0);
            return;
        case '~':
            zeichen(U'\u00A0');
            return;
        case '_':
            zeichen(U'\u2011');
            return;
        case '*':
            gruppe().ohne_text = true;
            return;
        default:
            return; // \- (bedingter Trennstrich), \| und Unbekanntes
        }
    }

    void lies_steuerwort()
    {
        const std::size_t anfang = pos_;
        while (pos_ < rtf_.size() && ist_buchstabe(rtf_[pos_]))
            ++pos_;
        const std::string_view wort = rtf_.substr(anfang, std::min(pos_ - anfang, max_wortlaenge));
        bool hat_zahl = false, negativ = false;
        long long zahl = 0;
        if (pos_ + 1 < rtf_.size() && rtf_[pos_] == '-' && ist_ziffer(rtf_[pos_ + 1])) {
            negativ = true;
            ++pos_;
        }
        while (pos_ < rtf_.size() && ist_ziffer(rtf_[pos_])) {
            hat_zahl = true;
            zahl = std::min<long long>(zahl * 10 + (rtf_[pos_] - '0'), INT_MAX);
            ++pos_;
        }
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;
        steuerwort(wort, hat_zahl, static_cast<int>(negativ ? -zahl : zahl));
    }

    void steuerwort(std::string_view wort, bool hat_zahl, int zahl)
    {
        if (wort == "bin") {
            // Binärdaten dürfen Klammern und Backslashes enthalten: ungelesen überspringen.
            const std::size_t laenge = hat_zahl && zahl > 0 ? static_cast<std::size_t>(zahl) : 0;
            pos_ += std::min(laenge, rtf_.size() - pos_);
            return;
        }
        // Ein Steuerwort beendet den Ersatz eines \uN; nur Zeichen zählen dagegen.
        ersatz_offen_ = 0;
        if (wort == "uc") {
            gruppe().ersatzlaenge = std::clamp(zahl, 0, 255);
            return;
        }
        if (gruppe().ohne_text) return;
        if (wort == "u") {
            if (!hat_zahl) return;
            const int einheit = zahl < 0 ? std::max(zahl + 0x10000, 0) : std::min(zahl, 0xFFFF);
            ausgeben(static_cast<char32_t>(einheit));
            ersatz_offen_ = gruppe().ersatzlaenge;
            return;
        }
        for (const auto& [name, z] : sonderzeichen) {
            if (wort == name) {
                ausgeben(z);
                return;
            }
        }
        for (const std::string_view ziel : ziele_ohne_text) {
            if (wort == ziel) {
                gruppe().ohne_text = true;
                return;
            }
        }
    }

    std::string_view rtf_;
    std::size_t pos_ = 0;
    std::string text_;
    std::vector<Gruppe> gruppen_;
    std::size_t ueberzaehlig_ = 0;
    int ersatz_offen_ = 0;
    char32_t hohes_surrogat_ = 0;
};

} // namespace

std::string lies_rtf(const std::string& bytes)
{
    if (bytes.rfind("{\\rtf", 0) != 0) {
        // Plain text: a Linux editor writes UTF-8 (perhaps with a byte order mark), the Windows program
        // wrote Windows-1252, and a file edited by both holds lines of each. Text in Windows-1252 with
        // umlauts is hardly ever valid UTF-8 as well, so each line is judged on its own.
        constexpr std::string_view bom = "\xEF\xBB\xBF";
        std::string_view rest = bytes;
        if (rest.starts_with(bom)) rest.remove_prefix(bom.size());
        if (ist_gueltiges_utf8(rest)) return vereinheitliche_zeilenenden(std::string(rest));
        std::string text;
        text.reserve(rest.size());
        while (!rest.empty()) {
            // Auch ein einzelnes CR beendet eine Zeile; das LF eines CR LF steht dann für sich und ändert
            // nichts.
            const std::size_t ende = std::min(rest.find_first_of("\r\n"), rest.size() - 1) + 1;
            const std::string_view zeile = rest.substr(0, ende);
            if (ist_gueltiges_utf8(zeile))
                text.append(zeile);
            else
                text += cp1252_nach_utf8(zeile);
            rest.remove_prefix(ende);
        }
        return vereinheitliche_zeilenenden(text);
    }
    return RtfLeser(bytes).lies();
}
