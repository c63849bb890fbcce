#include "files/speichermeldung.h"

#include "files/ablageort.h"

#include <cerrno>
#include <charconv>
#include <iterator>
#include <sys/stat.h>

namespace {

std::string in_anfuehrungszeichen(const std::filesystem::path& datei)
{
    return "\"" + datei.string() + "\"";
}

// Das Dateisystem, auf dem ordner liegt, ist nur lesbar eingehängt.
std::string nur_lesbar(const std::filesystem::path& ordner)
{
    return "Das Dateisystem des Ordners " + in_anfuehrungszeichen(ordner) + " ist nur lesbar eingehängt.";
}

// Was in einem Ordner fehlt, mit denselben Worten in jedem Satz; wo nennt ihn, wie der Satz es tut
// ("Ordner \"/x\"", "Verzeichnis darüber").
constexpr const char* schreibrecht = "das Schreibrecht";
constexpr const char* suchrecht = "das Recht, ihn zu durchsuchen";
std::string im_fehlt(const std::string& wo, const char* recht)
{
    return "Im " + wo + " fehlt " + recht + ".";
}

// Was das System in einem Ordner verweigert, dem kein Recht fehlt (EPERM): ist er als unveränderlich
// gekennzeichnet, sein Schutz gegen Änderungen, sonst nur, dass es verweigert. artikel und wo nennen ihn
// ("Der", "Ordner \"/x\"").
std::string im_verweigert(const char* artikel, const std::string& wo, bool unveraenderlich)
{
    if (unveraenderlich)
        return std::string(artikel) + " " + wo +
               " ist als unveränderlich gekennzeichnet; in ihm darf nichts angelegt werden.";
    return "Das System verweigert, im " + wo + " etwas anzulegen.";
}

// Eine Datei im Arbeitsverzeichnis, deren Verzeichnis fehlt: was unter dem Startpfad steht, nicht eine
// Vermutung.
std::string grund_des_schreibfehlers(const std::filesystem::path& datei, const Schreibfehler& fehler)
{
    // Welches Dateisystem: in einer Meldung stehen oft zwei.
    if (fehler.art == Schreibfehler::Art::system && fehler.fehlernummer == EROFS) {
        std::error_code ec;
        const std::filesystem::path ordner =
            datei.parent_path().empty() && !startpfad_des_arbeitsverzeichnisses().empty()
                ? startpfad_des_arbeitsverzeichnisses()
                : std::filesystem::absolute(datei, ec).parent_path();
        return nur_lesbar(ordner);
    }
    const bool verzeichnis_fehlt =
        fehler.art == Schreibfehler::Art::system && ordner_fehlt(fehler.fehlernummer);
    if (verzeichnis_fehlt && datei.parent_path().empty() && !startpfad_des_arbeitsverzeichnisses().empty()) {
        const Verzeichnislage lage = sieh_arbeitsverzeichnis_an();
        if (lage.art != Verzeichnislage::Art::nutzbar) return beschreibe_verzeichnislage(lage);
    }
    return beschreibe_schreibfehler(fehler);
}

std::string stehen_in(const std::filesystem::path& datei)
{
    return "Die Notizen dieses Fensters stehen in " + in_anfuehrungszeichen(datei) + ".";
}

constexpr const char* nicht_zu_erreichen =
    "ist nicht mehr zu erreichen: sein Datenträger wurde entfernt oder versagt.";

std::string anfang_zum_arbeitsverzeichnis()
{
    return "Das Verzeichnis " + in_anfuehrungszeichen(startpfad_des_arbeitsverzeichnisses()) +
           ", in dem das Programm arbeitet, ";
}

std::string anfang_zur_zuflucht(const std::filesystem::path& ordner)
{
    return "Der Ordner " + in_anfuehrungszeichen(ordner) + ", in dem die Notizen dieses Fensters standen, ";
}

// Eine Datei im Arbeitsverzeichnis, das selbst versagt (EIO, ENOTCONN, ESTALE, und auch der Ordner ließ sich
// nicht synchronisieren): das ist der Satz des Verzeichnisses, keiner über die Datei. Leer, wo es nicht
// daran lag, auch wo derselbe Fehler nur die eine Datei traf.
std::string satz_des_unerreichbaren(const std::filesystem::path& datei, const Schreibfehler& fehler)
{
    if (!ordner_versagt(fehler) || !datei.parent_path().empty() ||
        startpfad_des_arbeitsverzeichnisses().empty())
        return {};
    return anfang_zum_arbeitsverzeichnis() + nicht_zu_erreichen;
}

// Was an einer Stelle steht, die kein Verzeichnis ist: S_IFREG, S_IFIFO, ...; S_IFLNK ein Link, der zu keinem
// Verzeichnis führt.
std::string was_dort_steht(unsigned dateiart)
{
    switch (dateiart) {
    case S_IFIFO:
        return "eine FIFO";
    case S_IFCHR:
    case S_IFBLK:
        return "ein Gerät";
    case S_IFSOCK:
        return "ein Socket";
    case S_IFLNK:
        return "ein symbolischer Link, der zu keinem Verzeichnis führt";
    default:
        return "eine Datei";
    }
}

// Ein Verzeichnis, das das Programm nicht benutzt: was dort steht und dass es dabei bleibt. wo: "An der
// Stelle " und was folgt, bis zum "steht".
std::string an_der_stelle(const std::string& wo, const Verzeichnislage& lage)
{
    using Art = Verzeichnislage::Art;
    const std::string anfang = "An der Stelle " + wo + " ";
    if (lage.art == Art::link) return anfang + "ein symbolischer Link; das Programm folgt ihm nicht.";
    if (lage.art == Art::fremdes_verzeichnis)
        return anfang + "ein Verzeichnis eines anderen Benutzers; das Programm benutzt es nicht.";
    const char* pronomen = lage.dateiart == S_IFCHR || lage.dateiart == S_IFBLK ? "es"
                           : lage.dateiart == S_IFSOCK                          ? "ihn"
                                                                                : "sie";
    return anfang + was_dort_steht(lage.dateiart) + "; das Programm benutzt " + pronomen + " nicht.";
}

// Ob der Ordner der Zuflucht, in dem die Notizen standen, kein Verzeichnis mehr erreicht und derselbe ist,
// den das Speichern als Zuflucht im Datenordner wieder anlegen wollte.
bool ist_der_verlassene_zufluchtsordner(const Notizenablage::Schritte& v)
{
    return v.grund == Notizenablage::Ausweichgrund::zuflucht_entfernt && v.zuflucht_versucht &&
           v.schreibfehler.fehlernummer == ENOTDIR && !v.zuflucht_ordner.erster.empty() &&
           v.zuflucht_ordner.erster == v.verlassen.parent_path();
}

// Dann sagt ein Satz, was an seiner Stelle oder darüber jetzt steht und dass er darum nicht zu erreichen
// ist, nicht zwei. Leer, wo es nicht dieser Ordner ist oder sich nichts nennen lässt.
std::string satz_des_ersetzten_zufluchtsordners(const Notizenablage::Schritte& v)
{
    if (!ist_der_verlassene_zufluchtsordner(v)) return {};
    const Verzeichnislage& lage = v.zuflucht_ordner.lage_des_ersten;
    const std::string z = in_anfuehrungszeichen(v.zuflucht_ordner.erster);
    if (lage.art == Verzeichnislage::Art::keine_verzeichnis)
        return an_der_stelle("des Ordners " + z + ", in dem die Notizen dieses Fensters standen, steht jetzt",
                             lage);
    if (lage.art == Verzeichnislage::Art::nichts && !lage.hindernis.empty() && lage.dateiart != 0)
        return anfang_zur_zuflucht(v.zuflucht_ordner.erster) +
               "ist nicht mehr zu erreichen: an der Stelle des Ordners " +
               in_anfuehrungszeichen(lage.hindernis) + " darüber steht jetzt " +
               was_dort_steht(lage.dateiart) + ".";
    return {};
}

// Warum die Datei, die das Fenster hielt, unberührt blieb: je Grund ein Satz, wo immer er gesagt wird.
std::string satz_des_grundes(const Notizenablage& ablage)
{
    const Notizenablage::Schritte& v = ablage.schritte();
    const std::string datei = in_anfuehrungszeichen(v.verlassen);
    switch (ablage.ausweichgrund()) {
    case Notizenablage::Ausweichgrund::geaendert:
        return "Die Notizen in " + datei +
               " wurden seit dem Laden außerhalb dieses Fensters geändert und bleiben, wie sie sind.";
    case Notizenablage::Ausweichgrund::unlesbar:
        return "Die Notizen in " + datei + " können nicht gelesen werden und bleiben, wie sie sind.";
    case Notizenablage::Ausweichgrund::gesperrt:
        if (v.verlassen_fehlte)
            return "Eine Datei " + datei +
                   " gibt es noch nicht, und das Programm legt sie nicht an: ein anderes Programm speichert "
                   "gerade in ihrem Verzeichnis (es hält dessen Sperre länger als eine halbe Sekunde).";
        return "Die Notizen in " + datei +
               " bleiben, wie sie sind: ein anderes Programm speichert gerade in ihrem Verzeichnis (es hält "
               "dessen Sperre länger als eine halbe Sekunde).";
    case Notizenablage::Ausweichgrund::nicht_schreibbar: {
        const std::string unerreichbar = satz_des_unerreichbaren(v.verlassen, v.schreibfehler);
        return unerreichbar.empty() ? beschreibe_speicherfehler(v.verlassen, v.schreibfehler) : unerreichbar;
    }
    case Notizenablage::Ausweichgrund::nicht_geladen:
        return "Was darin unter " + datei +
               " steht, hat dieses Fenster nicht geladen; es bleibt, wie es ist.";
    case Notizenablage::Ausweichgrund::verzeichnis:
        if (v.verzeichnis.unerreichbar) return anfang_zum_arbeitsverzeichnis() + nicht_zu_erreichen;
        return beschreibe_verzeichnislage(v.verzeichnis);
    case Notizenablage::Ausweichgrund::zuflucht_entfernt: {
        const std::filesystem::path ordner = v.verlassen.parent_path();
        const std::string anfang = anfang_zur_zuflucht(ordner);
        // Nahm ihn die Zuflucht wieder, legte das Speichern ihn neu an.
        if (v.zuflucht_ordner.ordner == ordner && v.schreibfehler.fehlernummer == ENOENT)
            return anfang + "bestand nicht mehr und wurde neu angelegt.";
        if (v.schreibfehler.fehlernummer == ENOENT) return anfang + "besteht nicht mehr.";
        if (v.schreibfehler.fehlernummer == ENOTDIR) {
            if (const std::string dort = satz_des_ersetzten_zufluchtsordners(v); !dort.empty()) return dort;
            return anfang + "ist nicht mehr zu erreichen: ein Teil seines Pfades ist kein Verzeichnis.";
        }
        return anfang + nicht_zu_erreichen;
    }
    case Notizenablage::Ausweichgrund::zuflucht_untauglich: {
        const std::string ordner = in_anfuehrungszeichen(v.verlassen.parent_path()) +
                                   ", in dem die Notizen dieses Fensters standen,";
        const std::string anfang = "An der Stelle des Ordners " + ordner + " steht jetzt ";
        switch (v.zufluchtsmangel) {
        case Zufluchtsmangel::link:
            return anfang + "ein symbolischer Link; das Programm folgt ihm nicht.";
        case Zufluchtsmangel::anderer_benutzer:
            return anfang + "ein Verzeichnis eines anderen Benutzers; das Programm benutzt es nicht.";
        case Zufluchtsmangel::offen_fuer_andere:
            return anfang + "ein Verzeichnis, das nicht nur Ihnen offensteht; das Programm benutzt es nicht.";
        // Noch immer nur des Benutzers, doch ihm selbst fehlt ein Recht.
        case Zufluchtsmangel::ohne_suchrecht:
            return im_fehlt("Ordner " + ordner, suchrecht);
        case Zufluchtsmangel::ohne_schreibrecht:
            return im_fehlt("Ordner " + ordner, schreibrecht);
        case Zufluchtsmangel::andere_rechte:
        case Zufluchtsmangel::keiner:
            break;
        }
        return "Der Ordner " + ordner +
               " hat jetzt andere Rechte als die, mit denen das Programm ihn nur für Sie anlegte; das "
               "Programm benutzt ihn nicht.";
    }
    }
    return {};
}

// Wo die Notizen stehen, wenn nicht in ihrer Datei, mit ganzem Pfad, wo das Programm das Verzeichnis
// wechselte: wer es startete, steht noch im alten.
std::filesystem::path wo_sie_stehen(const Notizenablage& ablage)
{
    return ablage.verzeichnis_seit_dem_laden_gewechselt() && !ablage.in_zuflucht()
               ? startpfad_des_arbeitsverzeichnisses() / ablage.ziel()
               : ablage.ziel();
}

constexpr const char* nicht_gespeichert = "Die Notizen dieses Fensters wurden nicht gespeichert.";

std::string satz_des_wechsels(const Notizenablage& ablage)
{
    using Wechsel = Notizenablage::Verzeichniswechsel;
    // Das verlassene erreicht kein Pfad mehr, das unter dem Pfad nahm die Notizen eben: von jenem ist die
    // Rede, nicht von diesem.
    if (ablage.verzeichniswechsel() == Wechsel::unerreichbar)
        return "Unter dem Pfad " + in_anfuehrungszeichen(startpfad_des_arbeitsverzeichnisses()) +
               " steht jetzt ein anderes Verzeichnis als das, in dem das Programm startete: dessen "
               "Datenträger wurde entfernt oder versagt. Das Programm arbeitet nun in diesem.";
    return anfang_zum_arbeitsverzeichnis() +
           (ablage.verzeichniswechsel() == Wechsel::neu_angelegt
                ? "bestand nicht mehr und wurde neu angelegt."
                : "wurde seit dem Start durch ein anderes ersetzt; das Programm arbeitet nun in diesem.");
}

// Warum auch die Zuflucht die Notizen nicht nahm: ihr Ordner, oder die Datei darin.
std::string satz_der_zuflucht(const Zufluchtsordner& ordner, const std::filesystem::path& datei,
                              const Schreibfehler& fehler)
{
    if (ordner.ordner.empty()) return beschreibe_zufluchtsordner(ordner);
    return beschreibe_speicherfehler(datei, fehler);
}

// Was im Verzeichnis daneben misslang.
std::string satz_des_misslungenen_ausweichens(const Notizenablage& ablage)
{
    const Notizenablage::Schritte& v = ablage.schritte();
    if (const std::string unerreichbar = satz_des_unerreichbaren(v.misslungen, v.fehler);
        !unerreichbar.empty())
        return unerreichbar;
    if (v.fehler.art != Schreibfehler::Art::kein_freier_name)
        return beschreibe_speicherfehler(v.misslungen, v.fehler);
    const std::filesystem::path& datei = ablage.datei();
    return "Für das Ausweichen daneben ist kein freier Dateiname \"" + datei.stem().string() + " (N)" +
           datei.extension().string() + "\" mehr übrig.";
}

// Ein Satz, der schon steht (derselbe Ordner, zweimal nicht erreicht), nur einmal.
void haenge_an(std::string& text, const std::string& satz)
{
    if (satz.empty() || text.find(satz) != std::string::npos) return;
    if (!text.empty()) text += " ";
    text += satz;
}

} // namespace

std::string beschreibe_speicherfehler(const std::filesystem::path& datei, const Schreibfehler& fehler)
{
    std::string text = "Die Datei " + in_anfuehrungszeichen(datei) + " konnte nicht gespeichert werden.";
    const std::string grund = grund_des_schreibfehlers(datei, fehler);
    if (!grund.empty()) text += " " + grund;
    if (fehler.umbenannt)
        return text + " Ihr neuer Inhalt steht schon unter ihrem Namen; ob er dort bleibt, ist ungewiss.";
    // Eine Ausweichdatei, die nie entstand, oder ein gelöschtes Arbeitsverzeichnis: da blieb nichts.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(datei, ec)))
        return text + " Es wurde nichts geschrieben.";
    return text + " Sie bleibt, wie sie war.";
}

std::string beschreibe_speicherfehler(const std::filesystem::path& datei)
{
    return beschreibe_speicherfehler(datei, letzter_schreibfehler());
}

namespace {

// Der erste Ordner auf dem Weg zu pfad (ein Verzeichnis am Ende eingeschlossen), in dem das System diesem
// Prozess keinen Namen nachschlagen lässt: ihm fehlt das Recht, ihn zu durchsuchen (x). Leer, wo jeder sich
// durchsuchen lässt. Gefragt wird das System, nicht die Rechtebits: so gilt, was für diesen Prozess gilt.
std::filesystem::path ordner_ohne_suchrecht(const std::filesystem::path& pfad)
{
    // Ein relativer Pfad beginnt im aktuellen Verzeichnis, wo das Lesen eben misslang: ein Satz wechselt
    // keines. Er nennt es mit dem Pfad des Arbeitsverzeichnisses.
    std::filesystem::path teil = pfad.is_absolute() ? pfad.root_path() : ".";
    const auto genannt = [&pfad](const std::filesystem::path& ordner) {
        if (pfad.is_absolute()) return ordner;
        std::error_code ec;
        std::filesystem::path oben = startpfad_des_arbeitsverzeichnisses();
        if (oben.empty()) oben = std::filesystem::current_path(ec);
        return ordner == "." ? oben : oben / ordner.lexically_relative(".");
    };
    struct stat info
    {
    };
    for (const std::filesystem::path& stueck : pfad.relative_path()) {
        if (stueck.empty()) continue;
        const std::filesystem::path naechstes = teil / stueck;
        if (::lstat(naechstes.c_str(), &info) != 0)
            return errno == EACCES ? genannt(teil) : std::filesystem::path();
        teil = naechstes;
    }
    if (::lstat((teil / ".").c_str(), &info) != 0 && errno == EACCES) return genannt(teil);
    return {};
}

std::string satz_ohne_suchrecht(const std::filesystem::path& ordner)
{
    return im_fehlt("Ordner " + in_anfuehrungszeichen(ordner), suchrecht);
}

// Wie die Sätze über einen Ordner ihn nennen, den das Programm anlegen wollte oder unter dessen Pfad sich
// nicht feststellen lässt, was steht: das Arbeitsverzeichnis und der Ordner der Zuflucht im Datenordner.
struct Ordnerworte
{
    std::string nicht_angelegt;     // der Satz, dass er sich nicht anlegen ließ
    std::string unbestimmt;         // der Satz, dass sich nicht feststellen lässt, was unter dem Pfad steht
    std::string nominativ, genitiv; // ein Ordner darüber: "Verzeichnis", "des Verzeichnisses"
    const char* artikel;            // sein Artikel: "Das"
    // Was an seiner Stelle oder der eines Ordners darüber steht: "steht jetzt", wo dort beim Start ein
    // Verzeichnis war.
    std::string steht;
    std::string oben_fehlt; // ENOENT oder ENOTDIR, ohne ein Hindernis, das sich nennen lässt
};

// Warum der Ordner unter pfad sich nicht anlegen ließ (Art nichts) oder sich nicht feststellen lässt, was
// unter pfad steht (unzugaenglich): einmal für beide Ordner, mit ihren Worten.
std::string satz_des_ordners(const Ordnerworte& worte, const std::filesystem::path& pfad,
                             const Verzeichnislage& lage)
{
    if (lage.art == Verzeichnislage::Art::unzugaenglich)
        return worte.unbestimmt + " " + beschreibe_lesefehler(lage.fehlernummer, pfad);
    std::string grund;
    if (!lage.hindernis.empty() && lage.dateiart != 0) {
        grund = "An der Stelle " + worte.genitiv + " " + in_anfuehrungszeichen(lage.hindernis) + " darüber " +
                worte.steht + " " + was_dort_steht(lage.dateiart) + ".";
    } else if (lage.fehlernummer == EPERM) {
        // Kein Recht fehlt: das System verweigert es.
        grund = im_verweigert(worte.artikel,
                              worte.nominativ + (lage.hindernis.empty()
                                                     ? " darüber"
                                                     : " " + in_anfuehrungszeichen(lage.hindernis)),
                              lage.unveraenderlich);
    } else if (lage.fehlernummer == EACCES) {
        // Anlegen verlangt im Ordner darüber auch das Recht, ihn zu durchsuchen: fehlt das, nicht das
        // Schreibrecht.
        const std::filesystem::path ohne = ordner_ohne_suchrecht(pfad);
        grund = !ohne.empty() ? satz_ohne_suchrecht(ohne)
                : lage.hindernis.empty()
                    ? im_fehlt(worte.nominativ + " darüber", schreibrecht)
                    : im_fehlt(worte.nominativ + " " + in_anfuehrungszeichen(lage.hindernis), schreibrecht);
    } else if (ordner_fehlt(lage.fehlernummer)) {
        grund = worte.oben_fehlt;
    } else if (lage.fehlernummer == EROFS) {
        // Angelegt werden sollte er im Ordner darüber.
        grund = nur_lesbar(lage.hindernis.empty() ? pfad.parent_path() : lage.hindernis);
    } else {
        grund = beschreibe_schreibfehler({Schreibfehler::Art::system, lage.fehlernummer});
    }
    return worte.nicht_angelegt + " " + grund;
}

} // namespace

std::string beschreibe_zufluchtsordner(const Zufluchtsordner& zuflucht)
{
    using Art = Verzeichnislage::Art;
    if (zuflucht.erster == zuflucht.ordner && !zuflucht.ordner.empty()) return {};
    const Verzeichnislage& lage = zuflucht.lage_des_ersten;
    if (lage.art == Art::nutzbar) return {};
    // Ohne Datenordner gibt es keinen Namen zu nennen.
    if (zuflucht.erster.empty()) {
        const std::string anfang = "Sie haben keinen Datenordner, in dem die Notizen sonst stehen: ";
        if (zuflucht.ohne_datenordner == Datenordner::Mangel::xdg_nicht_absolut)
            return anfang +
                   "XDG_DATA_HOME ist kein absoluter Pfad, und ein eigenes Heimatverzeichnis ist nicht "
                   "angegeben.";
        return anfang + "weder XDG_DATA_HOME noch ein eigenes Heimatverzeichnis ist angegeben.";
    }
    const std::string z = in_anfuehrungszeichen(zuflucht.erster);
    // Anders als unter dem Pfad des Arbeitsverzeichnisses sah das Programm hier vorher nichts anderes: was an
    // der Stelle des Ordners oder darüber steht, stand vielleicht immer schon dort, so "steht" es, nicht
    // "steht jetzt".
    const Ordnerworte worte{
        "Auch der Ordner " + z + ", der die Notizen dann nimmt, ließ sich nicht anlegen.",
        "Was unter dem Pfad " + z +
            " des Ordners steht, der die Notizen dann nimmt, lässt sich nicht feststellen.",
        "Ordner", "des Ordners", "Der", "steht",
        // Einer der Ordner darüber, die das Anlegen eben noch sah oder anlegte.
        "Ein Ordner darüber besteht nicht mehr."};
    if (lage.art == Art::nichts || lage.art == Art::unzugaenglich)
        return satz_des_ordners(worte, zuflucht.erster, lage);
    return an_der_stelle("des Ordners " + z + ", der die Notizen dann nimmt, " + worte.steht, lage);
}

std::string beschreibe_anlegefehler(const Anlegefehler& fehler)
{
    // Was unter dem Pfad steht, fragt mkdtemp nicht: ein Anlegefehler ist nie unzugaenglich.
    const Ordnerworte worte{
        "Ein eigener Ordner " + in_anfuehrungszeichen(fehler.ordner) + " konnte nicht angelegt werden.",
        {},
        "Ordner",
        "des Ordners",
        "Der",
        "steht",
        "Der Ordner " + in_anfuehrungszeichen(fehler.ordner.parent_path()) + " besteht nicht."};
    return satz_des_ordners(worte, fehler.ordner, fehler.lage);
}

std::string beschreibe_verzeichnislage(const Verzeichnislage& lage)
{
    using Art = Verzeichnislage::Art;
    const std::filesystem::path& start = startpfad_des_arbeitsverzeichnisses();
    const std::string p = in_anfuehrungszeichen(start);
    // Beim Start stand dort das Verzeichnis, und darüber ein Verzeichnis: was nun dort steht, "steht jetzt".
    const Ordnerworte worte{
        "Das Verzeichnis " + p +
            ", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen.",
        "Was unter dem Pfad " + p +
            " des Verzeichnisses steht, in dem das Programm arbeitet, lässt sich nicht feststellen.",
        "Verzeichnis",
        "des Verzeichnisses",
        "Das",
        "steht jetzt",
        "Auch das Verzeichnis darüber besteht nicht mehr."};
    switch (lage.art) {
    case Art::nutzbar:
        return {};
    case Art::nichts:
        // Nicht versucht: das Verzeichnis wurde nur gesucht, nicht angelegt.
        if (lage.fehlernummer == 0) return "Das Verzeichnis besteht nicht mehr.";
        [[fallthrough]];
    case Art::unzugaenglich:
        return satz_des_ordners(worte, start, lage);
    default:
        return an_der_stelle("des Verzeichnisses " + p + ", in dem das Programm arbeitet, " + worte.steht,
                             lage);
    }
}

std::string beschreibe_notizenstand(const Notizenablage& ablage)
{
    switch (ablage.stand()) {
    case Notizenablage::Stand::eigene_datei:
        // In einem Verzeichnis, das seit dem Laden an die Stelle des alten trat: wer es startete, sucht
        // sie im alten.
        if (!ablage.verzeichnis_seit_dem_laden_gewechselt()) return {};
        [[fallthrough]];
    case Notizenablage::Stand::anderswo:
        return stehen_in(wo_sie_stehen(ablage));
    case Notizenablage::Stand::nirgends:
        return nicht_gespeichert;
    case Notizenablage::Stand::verworfen:
        return "Die Notizen dieses Fensters wurden nicht gespeichert: das Fenster wurde ohne sie "
               "geschlossen.";
    }
    return {};
}

std::string beschreibe_notizenspeichern(const Notizenablage& ablage, Notizenablage::Ergebnis ergebnis)
{
    using Ergebnis = Notizenablage::Ergebnis;
    const Notizenablage::Schritte& v = ablage.schritte();
    const bool gewechselt = ablage.verzeichniswechsel() != Notizenablage::Verzeichniswechsel::keiner;
    // Wo sie stehen, zuerst: so verdeckt kein langer Pfad eines Grundes die Datei.
    std::string text;
    switch (ergebnis) {
    case Ergebnis::gespeichert:
        // Nur ein Speichern, das dort gelang, sagt das Verzeichnis: ein Misslingen dort wird gesagt wie
        // jedes. Stehen sie nicht in ihrer Datei, sagt jedes Speichern, wo.
        if (v.wieder_eigen)
            return "Die Notizen dieses Fensters stehen wieder in " +
                   in_anfuehrungszeichen(startpfad_des_arbeitsverzeichnisses() / ablage.datei()) + ".";
        if (gewechselt) return stehen_in(wo_sie_stehen(ablage)) + " " + satz_des_wechsels(ablage);
        if (ablage.stand() == Notizenablage::Stand::eigene_datei) return {};
        return beschreibe_notizenstand(ablage);
    case Ergebnis::ausgewichen:
        text = stehen_in(wo_sie_stehen(ablage));
        // Die Datei nannte schon der Start; wo sie stehen, sagt die Zeile trotzdem.
        if (!gewechselt && !ablage.in_zuflucht() && ablage.lesefehler() != 0 &&
            ablage.ziel() == ablage.angekuendigte_ausweichdatei())
            return text;
        break;
    case Ergebnis::misslungen:
        text = nicht_gespeichert;
        break;
    }
    // Der Reihe nach: das Verzeichnis, warum die Datei blieb, was daneben misslang, und die Zuflucht.
    if (gewechselt) haenge_an(text, satz_des_wechsels(ablage));
    if (v.grund) haenge_an(text, satz_des_grundes(ablage));
    if (!v.misslungen.empty()) haenge_an(text, satz_des_misslungenen_ausweichens(ablage));
    if (!v.grund && v.misslungen.empty())
        haenge_an(text, beschreibe_speicherfehler(ablage.versuchte_datei(), v.schreibfehler));
    if (!v.zuflucht_versucht) return text;
    // Jeder Ordner, der versucht wurde, in seiner Reihenfolge, und warum er sie nicht nahm: der im
    // Datenordner, der in $TMPDIR, und der letzte, wenn keiner sie nahm.
    if (!v.datenordner_datei.empty())
        haenge_an(text, beschreibe_speicherfehler(v.datenordner_datei, v.datenordner_fehler));
    // Was an der Stelle des Ordners steht, in dem sie standen, sagte schon der Grund.
    if (satz_des_ersetzten_zufluchtsordners(v).empty())
        haenge_an(text, beschreibe_zufluchtsordner(v.zuflucht_ordner));
    // Der in $TMPDIR, vor dem in /tmp; einer, der sich nicht anlegen ließ, an seiner Stelle.
    if (!v.temporaer_datei.empty())
        haenge_an(text, beschreibe_speicherfehler(v.temporaer_datei, v.temporaer_fehler));
    for (const Anlegefehler& fehler : v.zuflucht_ordner.nicht_angelegt)
        haenge_an(text, beschreibe_anlegefehler(fehler));
    if (ergebnis != Ergebnis::ausgewichen &&
        (!v.zuflucht_ordner.ordner.empty() || satz_des_ersetzten_zufluchtsordners(v).empty()))
        haenge_an(text, satz_der_zuflucht(v.zuflucht_ordner, v.zuflucht_datei, v.zuflucht_fehler));
    return text;
}

std::string beschreibe_notizen(const Notizenablage& ablage, std::optional<Notizenablage::Ergebnis> ergebnis,
                               Anlass anlass)
{
    // Ohne eigenes Speichern, was jetzt gilt: wo die Notizen stehen, nie ein älterer Text.
    std::string text =
        ergebnis ? beschreibe_notizenspeichern(ablage, *ergebnis) : beschreibe_notizenstand(ablage);
    if (ablage.stand() != Notizenablage::Stand::nirgends) return text;
    // Nur wo kein Ort sie nahm: was der Benutzer jetzt noch tun kann.
    if (anlass == Anlass::pause)
        haenge_an(text,
                  "Die Notizen bleiben im Fenster; gespeichert wird beim nächsten Tippen und beim Beenden "
                  "erneut.");
    if (anlass == Anlass::schliessen)
        haenge_an(text, "Das Fenster bleibt offen, damit Sie die Notizen kopieren oder die Ursache beheben "
                        "können. Schließen Sie es noch einmal, um ohne die Notizen zu beenden.");
    return text;
}

std::string beschreibe_ausweichdatei_beim_start(const Notizenablage& ablage, const Ausweichfund& fund)
{
    const std::string datei = in_anfuehrungszeichen(ablage.datei()),
                      ausweich = in_anfuehrungszeichen(fund.datei);
    // Was das Notizfeld zeigt: die Notizen der Datei nur, wenn es sie gab und sie sich lesen ließ.
    const std::string feld =
        ablage.beim_laden_gelesen() ? " Das Notizfeld zeigt die aus " + datei + "."
        : ablage.beim_laden_link_ins_leere()
            ? " Das Notizfeld ist leer: " + datei + " ist ein symbolischer Link, dessen Ziel es nicht gibt."
        : ablage.beim_laden_vorhanden() ? " Das Notizfeld ist leer: " + datei + " kann nicht gelesen werden."
                                        : " Das Notizfeld ist leer: " + datei + " gibt es nicht.";
    // Wie sie dorthin kamen: ausgewichen, oder von diesem Start aus einem Speichern gerettet, das abbrach.
    const std::string woher =
        fund.abgebrochen_in.empty()
            ? "dorthin ist ein früheres Speichern ausgewichen."
            : "ein früheres Speichern in " + in_anfuehrungszeichen(fund.abgebrochen_in) +
                  " wurde nicht fertig, und das Programm hat seinen Text beim Start dorthin gerettet.";
    if (!ablage.beim_laden_gelesen()) return "Notizen stehen in " + ausweich + ": " + woher + feld;
    if (fund.neuer)
        return "Neuere Notizen als die in " + datei + " stehen in " + ausweich + ": " + woher + feld;
    return "Notizen, die nicht in " + datei + " gespeichert wurden, stehen in " + ausweich + ": " + woher +
           " " + datei + " wurde danach noch geändert." + feld;
}

std::string beschreibe_unlesbare_notizen(const Notizenablage& ablage,
                                         const std::filesystem::path& ausweichdatei)
{
    const std::filesystem::path& datei = ablage.datei();
    std::string text = "Die Notizen in \"" + datei.string() + "\" können nicht gelesen werden. " +
                       beschreibe_lesefehler(ablage.lesefehler(), datei) + " Die Datei bleibt, wie sie ist; ";
    if (ausweichdatei.empty()) {
        // Ohne Datenordner nimmt sie zuletzt ein eigener Ordner im temporären Ordner.
        const std::filesystem::path zuflucht = ordner_der_letzten_zuflucht();
        const std::string wo = zuflucht.empty()
                                   ? "in einem eigenen, neu angelegten Ordner im temporären Ordner"
                                   : "im Ordner " + in_anfuehrungszeichen(zuflucht);
        text += "was Sie in die Notizen schreiben, wird " + wo + " gespeichert";
        // Lässt sich ihr Ordner nicht durchsuchen, sagte das der Grund schon: vergeben ist daneben nichts.
        if (ablage.lesefehler() == EACCES && !ordner_ohne_suchrecht(datei).empty()) return text + ".";
        return text + ", denn jeder Name \"" + datei.stem().string() + " (N)" + datei.extension().string() +
               "\" daneben ist vergeben.";
    }
    return text + "was Sie in die Notizen schreiben, wird in \"" + ausweichdatei.string() + "\" gespeichert.";
}

// Die Sätze zu errno und Schreibfehler: was beim Lesen und Schreiben einer Datei misslang.

namespace {

// Was beim Lesen wie beim Schreiben gleich heißt. Nie der Text der C-Bibliothek: der ist englisch, mitten in
// einem deutschen Satz.
struct Systemfehlertext
{
    int fehlernummer;
    const char* text;
};
constexpr Systemfehlertext systemfehlertexte[] = {
    {ENOENT, "Die Datei gibt es nicht."},
    {ENOTDIR, "Ein Teil ihres Pfades ist kein Verzeichnis."},
    {EISDIR, "An der Stelle der Datei steht ein Verzeichnis."},
    {ENOTEMPTY, "An der Stelle der Datei steht ein Verzeichnis, das nicht leer ist."},
    {ENXIO, "Das Gerät oder die Gegenstelle dazu ist nicht vorhanden."},
    {ENODEV, "Das Gerät dazu ist nicht vorhanden."},
    {ELOOP, "Auf dem Pfad folgen zu viele symbolische Links aufeinander, vielleicht im Kreis."},
    {ENAMETOOLONG, "Der Name oder der Pfad der Datei ist zu lang."},
    {EMFILE, "Das Programm hat zu viele Dateien zugleich geöffnet."},
    {ENFILE, "Im System sind zu viele Dateien zugleich geöffnet."},
    {ENOMEM, "Der Arbeitsspeicher reicht nicht aus."},
    {EBUSY, "Die Datei ist gerade belegt."},
    {ETXTBSY, "Die Datei ist ein Programm, das gerade läuft."},
    {EAGAIN, "Die Datei ist gerade nicht verfügbar; ein späterer Versuch kann gelingen."},
    {EEXIST, "Ein Name, den das Speichern daneben braucht, ist schon vergeben."},
    {EXDEV, "Die Datei liegt auf einem anderen Dateisystem als ihr Verzeichnis."},
    {EMLINK, "Das Dateisystem erlaubt keinen weiteren Verweis auf die Datei."},
    {EINVAL, "Das Dateisystem erlaubt diesen Zugriff nicht."},
    {EOPNOTSUPP, "Das Dateisystem erlaubt diesen Zugriff nicht."},
    {EOVERFLOW, "Die Datei ist zu groß für diesen Zugriff."},
    {EINTR, "Der Zugriff wurde durch ein Signal unterbrochen."},
    {ESTALE, "Der Verweis auf die Datei auf ihrem Netzlaufwerk ist veraltet."},
    {ENOTCONN, "Das Dateisystem, auf dem die Datei liegt, ist nicht mehr verbunden."},
    {ETIMEDOUT, "Das Netzlaufwerk, auf dem die Datei liegt, antwortet nicht."},
    {EROFS, "Das Dateisystem ist nur lesbar eingehängt."},
    {ENOSPC, "Der Datenträger ist voll."},
    {EDQUOT, "Das Kontingent für Ihre Dateien auf dem Datenträger ist ausgeschöpft."},
    {EFBIG, "Die Datei wäre größer als die erlaubte Dateigröße."},
};

std::string beschreibe_systemfehler(int fehlernummer)
{
    // EWOULDBLOCK und ENOTSUP sind hier dieselben Nummern wie EAGAIN und EOPNOTSUPP.
    for (const Systemfehlertext& t : systemfehlertexte)
        if (t.fehlernummer == fehlernummer) return t.text;
    char ziffern[16];
    const auto ende = std::to_chars(std::begin(ziffern), std::end(ziffern), fehlernummer).ptr;
    return "Systemfehler " + std::string(ziffern, ende) + ".";
}

} // namespace

std::string beschreibe_lesefehler(int fehlernummer, const std::filesystem::path& pfad)
{
    switch (fehlernummer) {
    case EACCES:
    case EPERM:
        if (!pfad.empty()) {
            if (const std::filesystem::path ohne = ordner_ohne_suchrecht(pfad); !ohne.empty())
                return satz_ohne_suchrecht(ohne);
        }
        return "Das Leserecht fehlt.";
    case EIO:
        return "Beim Lesen trat ein Ein-/Ausgabefehler auf.";
    default:
        return beschreibe_systemfehler(fehlernummer);
    }
}

namespace {

// Was wirklich an ihrer Stelle steht, nicht eine Auswahl dessen, was es sein könnte.
std::string beschreibe_dateiart(const Schreibfehler& f)
{
    const std::string anfang = "An ihrer Stelle steht keine normale Datei, sondern ";
    const std::string link = f.ueber_link ? "ein symbolischer Link auf " : "";
    switch (f.dateiart) {
    case S_IFLNK:
        if (f.fehlernummer != ELOOP) return anfang + "ein symbolischer Link, dessen Ziel es nicht gibt.";
        return anfang + (f.im_kreis
                             ? "ein symbolischer Link, der im Kreis auf sich zurückführt."
                             : "ein symbolischer Link, dem das System nicht bis zu seinem Ziel folgt: zu "
                               "viele Links folgen aufeinander.");
    case S_IFDIR:
        return anfang + link + "ein Verzeichnis.";
    case S_IFIFO:
        return anfang + link + "eine FIFO.";
    case S_IFCHR:
    case S_IFBLK:
        return anfang + link + "ein Gerät.";
    case S_IFSOCK:
        return anfang + link + "ein Socket.";
    default:
        return "An ihrer Stelle steht keine normale Datei (sondern etwa ein Verzeichnis, eine FIFO oder ein "
               "Gerät).";
    }
}

std::string beschreibe_verweigerung(Schreibfehler::Verweigerung v)
{
    switch (v) {
    case Schreibfehler::Verweigerung::fremde_datei_im_sticky_verzeichnis:
        return "Sie gehört einem anderen Benutzer, und in ihrem Verzeichnis darf nur der Besitzer einer "
               "Datei "
               "sie ersetzen.";
    case Schreibfehler::Verweigerung::unveraenderlich:
        return "Sie ist als unveränderlich gekennzeichnet und darf nicht ersetzt werden.";
    case Schreibfehler::Verweigerung::nur_anhaengen:
        return "Sie ist so gekennzeichnet, dass nur an sie angehängt werden darf; ersetzt werden darf sie "
               "nicht.";
    case Schreibfehler::Verweigerung::unbekannt:
        break;
    }
    return "Das System verweigert, sie zu ersetzen.";
}

} // namespace

std::string beschreibe_schreibfehler(const Schreibfehler& f)
{
    switch (f.art) {
    case Schreibfehler::Art::keiner:
        return {};
    case Schreibfehler::Art::schreibgeschuetzt:
        return "Die Datei ist schreibgeschützt.";
    case Schreibfehler::Art::keine_normale_datei:
        return beschreibe_dateiart(f);
    case Schreibfehler::Art::ersetzen_verweigert:
        return beschreibe_verweigerung(f.verweigerung);
    case Schreibfehler::Art::kein_freier_name:
        return "Unter diesem Namen steht schon etwas, und eine neue Datei schreibt das Programm nie darüber.";
    case Schreibfehler::Art::gesperrt:
        return "Ein anderes Programm speichert gerade in ihrem Verzeichnis und gab dessen Sperre nicht frei.";
    case Schreibfehler::Art::system:
        break;
    }
    switch (f.fehlernummer) {
    case EACCES:
        return im_fehlt("Verzeichnis", schreibrecht);
    case EPERM:
        return im_verweigert("Das", "Verzeichnis",
                             f.verweigerung == Schreibfehler::Verweigerung::unveraenderlich);
    case ENOENT:
    case ENOTDIR:
        return "Das Verzeichnis besteht nicht mehr.";
    case EIO:
        return "Beim Schreiben trat ein Ein-/Ausgabefehler auf.";
    default:
        return beschreibe_systemfehler(f.fehlernummer);
    }
}
