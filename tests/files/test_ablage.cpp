// Where a save of the notes goes and which sentences tell it: the decision as a table, then the cases the
// decision meets on disk (a replace the system refuses, a copy that cannot be read, a loop of links, the
// user's copy of a diversion), each with the message a pause, the close and a signal share.
#include "files/ablageort.h"
#include "files/arbeitsverzeichnis.h"
#include "files/notizen.h"
#include "files/speichermeldung.h"
#include "files/zuflucht.h"

#include "tests/files/startpfad.h"
#include "tests/files/testdateien.h"
#include "tests/gemeinsam/notizentext.h"
#include "tests/gemeinsam/systemgrenzen.h"
#include "tests/gemeinsam/umgebung.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Art = Schreibfehler::Art;

TEST(Ablageort, ErsterVersuch)
{
    EXPECT_EQ(erster_ablageort(true, false), Ablageort::datei);
    EXPECT_EQ(erster_ablageort(true, true), Ablageort::daneben);
    EXPECT_EQ(erster_ablageort(false, false), Ablageort::zuflucht);
    EXPECT_EQ(erster_ablageort(false, true), Ablageort::zuflucht);
}

TEST(Ablageort, NachEinemMisslingen)
{
    const Schreibfehler schreibgeschuetzt{Art::schreibgeschuetzt}, fifo{Art::keine_normale_datei, 0, S_IFIFO},
        verweigert{Art::ersetzen_verweigert}, voll{Art::system, ENOSPC}, ohne_recht{Art::system, EACCES},
        verzeichnis_weg{Art::system, ENOENT}, kein_verzeichnis{Art::system, ENOTDIR},
        ein_ausgabe{Art::system, EIO}, getrennt{Art::system, ENOTCONN}, nur_lesbar{Art::system, EROFS},
        kein_name{Art::kein_freier_name};
    const struct
    {
        Ablageort ort;
        Schreibfehler fehler;
        Ablageort danach;
    } faelle[] = {
        // What lies in the file itself goes beside it, at a pause as at the end.
        {Ablageort::datei, schreibgeschuetzt, Ablageort::daneben},
        {Ablageort::datei, fifo, Ablageort::daneben},
        {Ablageort::datei, verweigert, Ablageort::daneben},
        // What lies in the folder: nothing beside the file would take them either.
        {Ablageort::datei, voll, Ablageort::zuflucht},
        {Ablageort::datei, ohne_recht, Ablageort::zuflucht},
        {Ablageort::datei, verzeichnis_weg, Ablageort::zuflucht},
        {Ablageort::datei, kein_verzeichnis, Ablageort::zuflucht},
        {Ablageort::datei, ein_ausgabe, Ablageort::zuflucht},
        {Ablageort::datei, getrennt, Ablageort::zuflucht},
        {Ablageort::datei, nur_lesbar, Ablageort::zuflucht},
        // Where nothing beside the file takes them, the last-resort folder does, then a folder of the
        // user's own in the temporary folder, then one in /tmp; after it nothing is left.
        {Ablageort::daneben, kein_name, Ablageort::zuflucht},
        {Ablageort::daneben, voll, Ablageort::zuflucht},
        {Ablageort::zuflucht, voll, Ablageort::temporaer},
        {Ablageort::zuflucht, ohne_recht, Ablageort::temporaer},
        {Ablageort::temporaer, voll, Ablageort::tmp},
        {Ablageort::tmp, voll, Ablageort::nirgends},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(fall.ort) << " " << static_cast<int>(fall.fehler.art) << " "
                     << fall.fehler.fehlernummer);
        EXPECT_EQ(naechster_ablageort(fall.ort, fall.fehler), fall.danach);
    }
}

// Whose an error at a file is, once its folder answered the open and fsync right after: the file's alone
// where the folder answers (synced, no read right to open it, a filesystem without a directory fsync), the
// folder's where it is gone, out of reach (a FUSE mount whose daemon died: ENOTCONN at the open) or fails its
// own sync. An error that cannot hit the folder, or that already came from its sync, stays as it is.
TEST(Ablageort, FehlerDerDateiOderIhresOrdners)
{
    using Schritt = Ordnerantwort::Schritt;
    const Schreibfehler ein_ausgabe{Art::system, EIO}, getrennt{Art::system, ENOTCONN},
        veraltet{Art::system, ESTALE}, voll{Art::system, ENOSPC}, weg{Art::system, ENOENT},
        schreibgeschuetzt{Art::schreibgeschuetzt};
    Schreibfehler umbenannt = ein_ausgabe;
    umbenannt.umbenannt = true;
    const Ordnerantwort gelungen{}, ohne_leserecht{Schritt::oeffnen, EACCES}, fehlt{Schritt::oeffnen, ENOENT},
        kein_ordner{Schritt::oeffnen, ENOTDIR}, oeffnen_ein_ausgabe{Schritt::oeffnen, EIO},
        oeffnen_getrennt{Schritt::oeffnen, ENOTCONN}, oeffnen_veraltet{Schritt::oeffnen, ESTALE},
        ohne_fsync{Schritt::synchronisieren, EINVAL}, fsync_ein_ausgabe{Schritt::synchronisieren, EIO};
    const struct
    {
        Schreibfehler fehler;
        Ordnerantwort antwort;
        bool nur_die_datei, ordner_versagt, ordner_weg;
    } faelle[] = {
        {ein_ausgabe, gelungen, true, false, false},
        {getrennt, gelungen, true, false, false},
        {veraltet, ohne_fsync, true, false, false},
        {ein_ausgabe, ohne_leserecht, true, false, false},
        {getrennt, oeffnen_getrennt, false, true, true},
        {ein_ausgabe, fehlt, false, true, true},
        {ein_ausgabe, kein_ordner, false, true, true},
        {veraltet, oeffnen_veraltet, false, true, true},
        {ein_ausgabe, oeffnen_ein_ausgabe, false, true, true},
        {ein_ausgabe, fsync_ein_ausgabe, false, true, true},
        {veraltet, fsync_ein_ausgabe, false, true, true},
        {umbenannt, gelungen, false, true, true},
        {weg, gelungen, false, false, true},
        {voll, gelungen, false, false, false},
        {schreibgeschuetzt, gelungen, false, false, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(fall.fehler.art) << " " << fall.fehler.fehlernummer
                     << (fall.fehler.umbenannt ? " umbenannt" : "") << " / "
                     << static_cast<int>(fall.antwort.misslungen) << " " << fall.antwort.fehlernummer);
        const Schreibfehler zugeordnet = ordne_fehler_zu(fall.fehler, fall.antwort);
        EXPECT_EQ(zugeordnet.nur_die_datei, fall.nur_die_datei);
        EXPECT_EQ(ordner_versagt(zugeordnet), fall.ordner_versagt);
        EXPECT_EQ(ordner_weg(zugeordnet), fall.ordner_weg);
    }
}

// Notes already in the last-resort folder have nothing beside them but that folder; where the last-resort
// folder was already one in the temporary folder, one in /tmp is left after it, and once one in /tmp was
// tried (or the temporary folder is /tmp), none.
TEST(Ablageort, InDerZuflucht)
{
    const struct
    {
        Ablageort ort;
        bool in_zuflucht, temporaer_versucht, tmp_versucht;
        Ablageort moeglich;
    } faelle[] = {
        {Ablageort::datei, false, false, false, Ablageort::datei},
        {Ablageort::daneben, false, false, false, Ablageort::daneben},
        {Ablageort::zuflucht, false, false, false, Ablageort::zuflucht},
        {Ablageort::datei, true, false, false, Ablageort::datei},
        {Ablageort::daneben, true, false, false, Ablageort::zuflucht},
        {Ablageort::temporaer, false, false, false, Ablageort::temporaer},
        {Ablageort::temporaer, true, true, false, Ablageort::tmp},
        {Ablageort::temporaer, true, true, true, Ablageort::nirgends},
        {Ablageort::tmp, true, true, false, Ablageort::tmp},
        {Ablageort::tmp, true, true, true, Ablageort::nirgends},
        {Ablageort::datei, false, true, true, Ablageort::datei},
        {Ablageort::nirgends, true, false, false, Ablageort::nirgends},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(fall.ort) << " " << fall.in_zuflucht << " "
                                        << fall.temporaer_versucht << " " << fall.tmp_versucht);
        EXPECT_EQ(
            moeglicher_ablageort(fall.ort, fall.in_zuflucht, fall.temporaer_versucht, fall.tmp_versucht),
            fall.moeglich);
    }
}

// What stands at the working directory's start path, said as it is: "besteht nicht mehr" only where nothing
// stands there.
TEST(Ablageort, SatzDerVerzeichnislage)
{
    fs::create_directory("ordner");
    fs::current_path("ordner");
    const Startpfad wie_beim_start;
    fs::current_path("..");
    const std::string p = "\"" + (fs::current_path() / "ordner").string() + "\"";
    const std::string stelle =
        "An der Stelle des Verzeichnisses " + p + ", in dem das Programm arbeitet, steht jetzt ";
    using L = Verzeichnislage::Art;
    const struct
    {
        Verzeichnislage lage;
        std::string satz;
    } faelle[] = {
        {{L::nutzbar}, ""},
        {{L::nichts}, "Das Verzeichnis besteht nicht mehr."},
        {{L::nichts, 0, ENOENT},
         "Das Verzeichnis " + p +
             ", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen. Auch das "
             "Verzeichnis darüber besteht nicht mehr."},
        {{L::nichts, 0, EACCES},
         "Das Verzeichnis " + p +
             ", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen. Im "
             "Verzeichnis "
             "darüber fehlt das Schreibrecht."},
        // Where something other than a folder stands above it, that is said, once, with its name.
        {{L::nichts, S_IFREG, ENOTDIR, "/oben"},
         "Das Verzeichnis " + p +
             ", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen. An der "
             "Stelle "
             "des Verzeichnisses \"/oben\" darüber steht jetzt eine Datei."},
        {{L::nichts, S_IFLNK, ENOENT, "/oben"},
         "Das Verzeichnis " + p +
             ", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen. An der "
             "Stelle "
             "des Verzeichnisses \"/oben\" darüber steht jetzt ein symbolischer Link, der zu keinem "
             "Verzeichnis "
             "führt."},
        {{L::nichts, 0, ENOTDIR},
         "Das Verzeichnis " + p +
             ", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen. Auch das "
             "Verzeichnis darüber besteht nicht mehr."},
        {{L::link}, stelle + "ein symbolischer Link; das Programm folgt ihm nicht."},
        {{L::fremdes_verzeichnis},
         stelle + "ein Verzeichnis eines anderen Benutzers; das Programm benutzt es nicht."},
        {{L::keine_verzeichnis, S_IFREG}, stelle + "eine Datei; das Programm benutzt sie nicht."},
        {{L::keine_verzeichnis, S_IFIFO}, stelle + "eine FIFO; das Programm benutzt sie nicht."},
        {{L::keine_verzeichnis, S_IFCHR}, stelle + "ein Gerät; das Programm benutzt es nicht."},
        {{L::keine_verzeichnis, S_IFSOCK}, stelle + "ein Socket; das Programm benutzt ihn nicht."},
        {{L::unzugaenglich, 0, EACCES},
         "Was unter dem Pfad " + p +
             " des Verzeichnisses steht, in dem das Programm arbeitet, lässt sich nicht feststellen. Das "
             "Leserecht "
             "fehlt."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.satz);
        EXPECT_EQ(beschreibe_verzeichnislage(fall.lage), fall.satz);
    }
    // And what the lookup finds there, from inside the removed directory.
    const fs::path oben = fs::current_path();
    fs::current_path("ordner");
    fs::remove(oben / "ordner");
    lege_datei_an(oben / "ordner", "eine Datei");
    EXPECT_EQ(sieh_arbeitsverzeichnis_an(), (Verzeichnislage{L::keine_verzeichnis, S_IFREG}));
    fs::remove(oben / "ordner");
    fs::create_directory(oben / "anderswo");
    fs::create_directory_symlink(oben / "anderswo", oben / "ordner");
    EXPECT_EQ(sieh_arbeitsverzeichnis_an(), Verzeichnislage{L::link});
    fs::remove(oben / "ordner");
    EXPECT_EQ(sieh_arbeitsverzeichnis_an(), Verzeichnislage{L::nichts});
    fs::current_path(oben);
}

// Why the last-resort folder in the user's data folder did not take the notes, said as it is: what stands at
// its place, or where making it stopped, or that the user has no data folder; never an empty name.
TEST(Ablageort, SatzDesZufluchtsordners)
{
    using L = Verzeichnislage::Art;
    const fs::path erster = "/heim/.local/share/zalvano", temporaer = "/tmp/zalvano-Ab12Cd";
    const std::string z = "\"" + erster.string() + "\"";
    const std::string stelle = "An der Stelle des Ordners " + z + ", der die Notizen dann nimmt, steht ";
    const std::string nicht_angelegt =
        "Auch der Ordner " + z + ", der die Notizen dann nimmt, ließ sich nicht anlegen. ";
    const struct
    {
        Zufluchtsordner zuflucht;
        std::string satz;
    } faelle[] = {
        {{erster, {}, {}}, ""},
        {{temporaer, erster, {L::link}}, stelle + "ein symbolischer Link; das Programm folgt ihm nicht."},
        {{temporaer, erster, {L::keine_verzeichnis, S_IFREG}},
         stelle + "eine Datei; das Programm benutzt sie nicht."},
        {{{}, erster, {L::keine_verzeichnis, S_IFIFO}},
         stelle + "eine FIFO; das Programm benutzt sie nicht."},
        {{temporaer, erster, {L::fremdes_verzeichnis}},
         stelle + "ein Verzeichnis eines anderen Benutzers; das Programm benutzt es nicht."},
        {{temporaer, erster, {L::nichts, S_IFLNK, ENOENT, "/heim/.local"}},
         nicht_angelegt +
             "An der Stelle des Ordners \"/heim/.local\" darüber steht ein symbolischer Link, der "
             "zu keinem Verzeichnis führt."},
        {{temporaer, erster, {L::nichts, S_IFREG, ENOTDIR, "/heim"}},
         nicht_angelegt + "An der Stelle des Ordners \"/heim\" darüber steht eine Datei."},
        {{temporaer, erster, {L::nichts, 0, EACCES, "/"}},
         nicht_angelegt + "Im Ordner \"/\" fehlt das Schreibrecht."},
        {{{}, erster, {L::nichts, 0, ENOSPC}}, nicht_angelegt + "Der Datenträger ist voll."},
        {{temporaer, erster, {L::unzugaenglich, 0, EACCES}},
         "Was unter dem Pfad " + z +
             " des Ordners steht, der die Notizen dann nimmt, lässt sich nicht feststellen. Das Leserecht "
             "fehlt."},
        {{temporaer, {}, {L::nichts}},
         "Sie haben keinen Datenordner, in dem die Notizen sonst stehen: weder XDG_DATA_HOME noch ein "
         "eigenes "
         "Heimatverzeichnis ist angegeben."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.satz);
        EXPECT_EQ(beschreibe_zufluchtsordner(fall.zuflucht), fall.satz);
    }
}

// A folder the program could not make, or under whose path it cannot tell what stands, is told by one rule
// for the working directory and the last-resort folder in the data folder, each in its own words: the working
// directory stood there at the start, so what stands above it now "steht jetzt"; the data folder's one the
// program never saw before, so what stands there simply "steht".
TEST(Ablageort, SatzDesOrdnersDenDasProgrammNichtAnlegenKonnte)
{
    fs::create_directory("ordner");
    fs::current_path("ordner");
    const Startpfad wie_beim_start;
    fs::current_path("..");
    const std::string p = "\"" + (fs::current_path() / "ordner").string() + "\"";
    const fs::path erster = "/heim/.local/share/zalvano";
    const std::string z = "\"" + erster.string() + "\"";
    const std::string arbeit = "Das Verzeichnis " + p +
                               ", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu "
                               "anlegen. ",
                      arbeit_unbestimmt =
                          "Was unter dem Pfad " + p +
                          " des Verzeichnisses steht, in dem das Programm arbeitet, lässt sich "
                          "nicht feststellen. ",
                      daten =
                          "Auch der Ordner " + z + ", der die Notizen dann nimmt, ließ sich nicht anlegen. ",
                      daten_unbestimmt = "Was unter dem Pfad " + z +
                                         " des Ordners steht, der die Notizen dann nimmt, lässt sich nicht "
                                         "feststellen. ";
    using L = Verzeichnislage::Art;
    const struct
    {
        Verzeichnislage lage;
        std::string arbeitsverzeichnis, datenordner;
    } faelle[] = {
        {{L::nichts, 0, ENOENT},
         arbeit + "Auch das Verzeichnis darüber besteht nicht mehr.",
         daten + "Ein Ordner darüber besteht nicht mehr."},
        {{L::nichts, 0, ENOTDIR},
         arbeit + "Auch das Verzeichnis darüber besteht nicht mehr.",
         daten + "Ein Ordner darüber besteht nicht mehr."},
        {{L::nichts, S_IFREG, ENOTDIR, "/oben"},
         arbeit + "An der Stelle des Verzeichnisses \"/oben\" darüber steht jetzt eine Datei.",
         daten + "An der Stelle des Ordners \"/oben\" darüber steht eine Datei."},
        {{L::nichts, S_IFLNK, ENOENT, "/oben"},
         arbeit +
             "An der Stelle des Verzeichnisses \"/oben\" darüber steht jetzt ein symbolischer Link, der zu "
             "keinem Verzeichnis führt.",
         daten + "An der Stelle des Ordners \"/oben\" darüber steht ein symbolischer Link, der zu keinem "
                 "Verzeichnis führt."},
        {{L::nichts, S_IFIFO, ENOTDIR, "/oben"},
         arbeit + "An der Stelle des Verzeichnisses \"/oben\" darüber steht jetzt eine FIFO.",
         daten + "An der Stelle des Ordners \"/oben\" darüber steht eine FIFO."},
        {{L::nichts, 0, EACCES},
         arbeit + "Im Verzeichnis darüber fehlt das Schreibrecht.",
         daten + "Im Ordner darüber fehlt das Schreibrecht."},
        {{L::nichts, 0, EACCES, "/oben"},
         arbeit + "Im Verzeichnis \"/oben\" fehlt das Schreibrecht.",
         daten + "Im Ordner \"/oben\" fehlt das Schreibrecht."},
        // EPERM: no right is missing. A folder marked immutable is said to be so, any other refusal is the
        // system's.
        {{L::nichts, 0, EPERM, "/oben", false, true},
         arbeit +
             "Das Verzeichnis \"/oben\" ist als unveränderlich gekennzeichnet; in ihm darf nichts angelegt "
             "werden.",
         daten + "Der Ordner \"/oben\" ist als unveränderlich gekennzeichnet; in ihm darf nichts angelegt "
                 "werden."},
        {{L::nichts, 0, EPERM, {}, false, true},
         arbeit +
             "Das Verzeichnis darüber ist als unveränderlich gekennzeichnet; in ihm darf nichts angelegt "
             "werden.",
         daten + "Der Ordner darüber ist als unveränderlich gekennzeichnet; in ihm darf nichts angelegt "
                 "werden."},
        {{L::nichts, 0, EPERM, "/oben"},
         arbeit + "Das System verweigert, im Verzeichnis \"/oben\" etwas anzulegen.",
         daten + "Das System verweigert, im Ordner \"/oben\" etwas anzulegen."},
        {{L::nichts, 0, ENOSPC}, arbeit + "Der Datenträger ist voll.", daten + "Der Datenträger ist voll."},
        {{L::nichts, 0, EROFS},
         arbeit + "Das Dateisystem des Ordners \"" +
             startpfad_des_arbeitsverzeichnisses().parent_path().string() + "\" ist nur lesbar eingehängt.",
         daten + "Das Dateisystem des Ordners \"" + erster.parent_path().string() +
             "\" ist nur lesbar eingehängt."},
        {{L::unzugaenglich, 0, EIO},
         arbeit_unbestimmt + "Beim Lesen trat ein Ein-/Ausgabefehler auf.",
         daten_unbestimmt + "Beim Lesen trat ein Ein-/Ausgabefehler auf."},
        {{L::unzugaenglich, 0, ENOTCONN},
         arbeit_unbestimmt + "Das Dateisystem, auf dem die Datei liegt, ist nicht mehr verbunden.",
         daten_unbestimmt + "Das Dateisystem, auf dem die Datei liegt, ist nicht mehr verbunden."},
        // Nothing on the way lacks the right to search it: then it is the right to read.
        {{L::unzugaenglich, 0, EACCES},
         arbeit_unbestimmt + "Das Leserecht fehlt.",
         daten_unbestimmt + "Das Leserecht fehlt."},
        // What stands at the folder's own place: the same words of time.
        {{L::keine_verzeichnis, S_IFREG},
         "An der Stelle des Verzeichnisses " + p +
             ", in dem das Programm arbeitet, steht jetzt eine Datei; das Programm benutzt sie nicht.",
         "An der Stelle des Ordners " + z +
             ", der die Notizen dann nimmt, steht eine Datei; das Programm "
             "benutzt sie nicht."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.arbeitsverzeichnis);
        EXPECT_EQ(beschreibe_verzeichnislage(fall.lage), fall.arbeitsverzeichnis);
        EXPECT_EQ(beschreibe_zufluchtsordner({"/tmp/zalvano-Ab12Cd", erster, fall.lage}), fall.datenordner);
    }
}

// A private folder mkdtemp could not make in a temporary folder is named by its pattern, with the reasons
// every folder the program could not make is told with: what the folder it was to be made in is or lacks.
TEST(Ablageort, SatzDesEigenenOrdnersDerSichNichtAnlegenLiess)
{
    using L = Verzeichnislage::Art;
    const std::string anfang = "Ein eigener Ordner \"/tmp/zalvano-XXXXXX\" konnte nicht angelegt werden. ";
    const struct
    {
        Verzeichnislage lage;
        std::string satz;
    } faelle[] = {
        {{L::nichts, 0, EROFS, "/tmp"},
         anfang + "Das Dateisystem des Ordners \"/tmp\" ist nur lesbar eingehängt."},
        {{L::nichts, 0, ENOSPC}, anfang + "Der Datenträger ist voll."},
        {{L::nichts, 0, EDQUOT},
         anfang + "Das Kontingent für Ihre Dateien auf dem Datenträger ist ausgeschöpft."},
        {{L::nichts, 0, EACCES, "/tmp"}, anfang + "Im Ordner \"/tmp\" fehlt das Schreibrecht."},
        {{L::nichts, 0, EPERM, "/tmp", false, true},
         anfang + "Der Ordner \"/tmp\" ist als unveränderlich gekennzeichnet; in ihm darf nichts angelegt "
                  "werden."},
        {{L::nichts, 0, EPERM, "/tmp"},
         anfang + "Das System verweigert, im Ordner \"/tmp\" etwas anzulegen."},
        {{L::nichts, S_IFREG, ENOTDIR, "/tmp"},
         anfang + "An der Stelle des Ordners \"/tmp\" darüber steht eine Datei."},
        {{L::nichts, 0, ENOENT}, anfang + "Der Ordner \"/tmp\" besteht nicht."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.satz);
        EXPECT_EQ(beschreibe_anlegefehler({"/tmp/zalvano-XXXXXX", fall.lage}), fall.satz);
    }
}

// A file that could not be made in its folder: only EACCES is a missing right. EPERM in a folder marked
// immutable says so, and any other EPERM is the system's refusal.
TEST(Ablageort, SatzZuEinerDateiDieSichImOrdnerNichtAnlegenLiess)
{
    Schreibfehler unveraenderlich{Art::system, EPERM};
    unveraenderlich.verweigerung = Schreibfehler::Verweigerung::unveraenderlich;
    const struct
    {
        Schreibfehler fehler;
        std::string satz;
    } faelle[] = {
        {{Art::system, EACCES}, "Im Verzeichnis fehlt das Schreibrecht."},
        {unveraenderlich,
         "Das Verzeichnis ist als unveränderlich gekennzeichnet; in ihm darf nichts angelegt werden."},
        {{Art::system, EPERM}, "Das System verweigert, im Verzeichnis etwas anzulegen."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.satz);
        EXPECT_EQ(beschreibe_schreibfehler(fall.fehler), fall.satz);
    }
}

// A folder of mode 0600 on the way (the right to read it, not the right to search it): what is missing is
// the right to search that folder, and the sentence names it, for the working directory's path, the data
// folder's path (one below it, and it itself) and the notes at the start. A file without the right to read
// it still lacks the right to read.
TEST(Ablageort, OrdnerOhneSuchrechtAufDemWeg)
{
    const fs::path hier = fs::current_path(), gesperrt = hier / "gesperrt", tmp = hier / "tmp";
    fs::create_directories(gesperrt / "ordner");
    fs::create_directories(gesperrt / "daten");
    fs::create_directory(tmp);
    lege_datei_an(gesperrt / "notizen.txt", "alte Notizen");
    fs::current_path(gesperrt / "ordner");
    const Startpfad wie_beim_start;
    fs::remove(gesperrt / "ordner");
    ASSERT_EQ(::chmod(gesperrt.c_str(), 0600), 0);
    const Umgebung mit_tmp("TMPDIR", tmp.c_str());
    const std::string ohne_suchrecht =
        "Im Ordner \"" + gesperrt.string() + "\" fehlt das Recht, ihn zu durchsuchen.";
    std::vector<std::string> gesagt;
    Notizenablage ablage(gesperrt / "notizen.txt");
    {
        const OhneRechteUmgehung ohne_root;
        const Verzeichnislage lage = sieh_arbeitsverzeichnis_an();
        EXPECT_EQ(lage, (Verzeichnislage{Verzeichnislage::Art::unzugaenglich, 0, EACCES}));
        gesagt.push_back(beschreibe_verzeichnislage(lage));
        for (const fs::path& daten : {gesperrt / "daten", gesperrt}) {
            const Umgebung mit_xdg("XDG_DATA_HOME", daten.c_str());
            gesagt.push_back(beschreibe_zufluchtsordner(lege_ordner_der_letzten_zuflucht_an()));
        }
        ablage.lade();
        gesagt.push_back(beschreibe_unlesbare_notizen(ablage, ablage.erste_freie_nachbardatei()));
    }
    ::chmod(gesperrt.c_str(), 0700);
    fs::current_path(hier);
    const std::vector<std::string> erwartet = {
        "Was unter dem Pfad \"" + (gesperrt / "ordner").string() +
            "\" des Verzeichnisses steht, in dem das Programm arbeitet, lässt sich nicht feststellen. " +
            ohne_suchrecht,
        "Was unter dem Pfad \"" + (gesperrt / "daten" / "zalvano").string() +
            "\" des Ordners steht, der die Notizen dann nimmt, lässt sich nicht feststellen. " +
            ohne_suchrecht,
        "Auch der Ordner \"" + (gesperrt / "zalvano").string() +
            "\", der die Notizen dann nimmt, ließ sich nicht anlegen. " + ohne_suchrecht,
        "Die Notizen in \"" + (gesperrt / "notizen.txt").string() + "\" können nicht gelesen werden. " +
            ohne_suchrecht +
            " Die Datei bleibt, wie sie ist; was Sie in die Notizen schreiben, wird im Ordner \"" +
            ordner_der_letzten_zuflucht().string() + "\" gespeichert.",
    };
    EXPECT_EQ(gesagt, erwartet);
}

// The notes in the working directory itself, whose right to search was taken after the start: the sentence
// names the directory by its path, not ".".
TEST(Ablageort, ArbeitsverzeichnisOhneSuchrecht)
{
    const fs::path hier = fs::current_path();
    lege_datei_an("notizen.txt", "alte Notizen");
    const Startpfad wie_beim_start;
    ASSERT_EQ(::chmod(".", 0600), 0);
    std::string gesagt;
    {
        const OhneRechteUmgehung ohne_root;
        Notizenablage ablage;
        ablage.lade();
        gesagt = beschreibe_unlesbare_notizen(ablage, ablage.erste_freie_nachbardatei());
    }
    ::chmod(hier.c_str(), 0700);
    EXPECT_EQ(gesagt,
              "Die Notizen in \"notizen.txt\" können nicht gelesen werden. Im Ordner \"" + hier.string() +
                  "\" fehlt das Recht, ihn zu durchsuchen. Die Datei bleibt, wie sie ist; was Sie in die "
                  "Notizen schreiben, wird im Ordner \"" +
                  ordner_der_letzten_zuflucht().string() + "\" gespeichert.");
}

// Without a data folder of the user's own, the sentence says why: an XDG_DATA_HOME that is set but not
// absolute counts for nothing, and that is not "not given"; an empty one is not given.
TEST(Ablageort, SatzOhneDatenordner)
{
    const fs::path hier = fs::current_path();
    fs::create_directory("tmp");
    const Umgebung mit_tmp("TMPDIR", (hier / "tmp").c_str());
    const std::string ohne = "Sie haben keinen Datenordner, in dem die Notizen sonst stehen: ",
                      heim = (hier / "heim").string();
    const struct
    {
        const char* xdg; // nullptr: unset
        const char* heim;
        fs::path zuflucht;
        std::string satz;
    } faelle[] = {
        {"daten",
         "/",
         {},
         ohne +
             "XDG_DATA_HOME ist kein absoluter Pfad, und ein eigenes Heimatverzeichnis ist nicht angegeben."},
        {"./daten",
         "/",
         {},
         ohne +
             "XDG_DATA_HOME ist kein absoluter Pfad, und ein eigenes Heimatverzeichnis ist nicht angegeben."},
        {nullptr, "/", {}, ohne + "weder XDG_DATA_HOME noch ein eigenes Heimatverzeichnis ist angegeben."},
        {"", "/", {}, ohne + "weder XDG_DATA_HOME noch ein eigenes Heimatverzeichnis ist angegeben."},
        {"daten", heim.c_str(), hier / "heim" / ".local" / "share" / "zalvano", ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.xdg ? fall.xdg : "(unset)");
        const Umgebung mit_xdg("XDG_DATA_HOME", fall.xdg), mit_heim("HOME", fall.heim);
        EXPECT_EQ(ordner_der_letzten_zuflucht(), fall.zuflucht);
        const Zufluchtsordner zuflucht = lege_ordner_der_letzten_zuflucht_an();
        EXPECT_EQ(beschreibe_zufluchtsordner(zuflucht), fall.satz);
        ASSERT_FALSE(zuflucht.ordner.empty());
        fs::remove_all(zuflucht.ordner);
    }
}

// Where the data folder's one does not do, one folder of the user's own in the temporary folder takes the
// notes, the same for every save of the process while it stands; the start finds exactly the user's own such
// folders (directories, mode 0700, named as mkdtemp names them), the data folder's first.
TEST(Ablageort, OrdnerDerLetztenZufluchtImTemporaerenOrdner)
{
    const fs::path hier = fs::current_path(), tmp = hier / "tmp", daten = hier / "daten";
    fs::create_directory(tmp);
    fs::create_directory(daten);
    const Umgebung mit_tmp("TMPDIR", tmp.c_str());
    const Umgebung mit_xdg("XDG_DATA_HOME", daten.c_str());
    lege_datei_an(daten / "zalvano", "eine Datei");
    const Zufluchtsordner zuflucht = lege_ordner_der_letzten_zuflucht_an();
    EXPECT_EQ(zuflucht.erster, daten / "zalvano");
    EXPECT_EQ(zuflucht.lage_des_ersten, (Verzeichnislage{Verzeichnislage::Art::keine_verzeichnis, S_IFREG}));
    ASSERT_EQ(zuflucht.ordner.parent_path(), tmp);
    EXPECT_EQ(lege_ordner_der_letzten_zuflucht_an().ordner, zuflucht.ordner);
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 1);

    // What the start may search, and what it must leave alone.
    const auto verzeichnis = [&](const char* name, mode_t rechte) {
        fs::create_directory(tmp / name);
        return ::chmod((tmp / name).c_str(), rechte) == 0;
    };
    ASSERT_TRUE(verzeichnis("zalvano-Ab12Cd", 0700));
    ASSERT_TRUE(verzeichnis("zalvano-Ab12C", 0700));
    ASSERT_TRUE(verzeichnis("zalvano-Ab12Cde", 0700));
    ASSERT_TRUE(verzeichnis("zalvano-Ab_2Cd", 0700));
    ASSERT_TRUE(verzeichnis("andere-Ab12Cd", 0700));
    ASSERT_TRUE(verzeichnis("zalvano-offen1", 0755));
    fs::create_directory_symlink(tmp / "zalvano-Ab12Cd", tmp / "zalvano-link12");
    lege_datei_an(tmp / "zalvano-datei1", "");
    ::chmod((tmp / "zalvano-datei1").c_str(), 0700);
    if (::geteuid() == 0) {
        ASSERT_TRUE(verzeichnis("zalvano-fremd1", 0700));
        ASSERT_EQ(::chown((tmp / "zalvano-fremd1").c_str(), 65534, 65534), 0);
    }
    const auto unter_tmp = [&] {
        std::vector<fs::path> gefunden;
        for (const fs::path& p : zufluchtsordner_des_benutzers())
            if (p.parent_path() == tmp || p == daten / "zalvano") gefunden.push_back(p);
        return gefunden;
    };
    const std::vector<fs::path> eigene = {tmp / "zalvano-Ab12Cd", zuflucht.ordner};
    std::vector<fs::path> erwartet = eigene;
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(unter_tmp(), erwartet);
    // The data folder's own, once it is a folder of the user's, comes first; a link there never counts.
    fs::remove(daten / "zalvano");
    fs::create_directory(daten / "zalvano");
    erwartet.insert(erwartet.begin(), daten / "zalvano");
    EXPECT_EQ(unter_tmp(), erwartet);
    fs::remove(daten / "zalvano");
    fs::create_directory_symlink(tmp / "zalvano-Ab12Cd", daten / "zalvano");
    erwartet.erase(erwartet.begin());
    EXPECT_EQ(unter_tmp(), erwartet);
    // A TMPDIR where no folder can be made (a file, a relative path): /tmp takes them. Where one was tried,
    // the pattern it was tried by and why it failed stay for the sentence; a relative one is never tried.
    fs::remove_all(zuflucht.ordner);
    lege_datei_an(hier / "keine_tmp", "");
    const auto vorher = std::distance(fs::directory_iterator(tmp), fs::directory_iterator());
    const struct
    {
        std::string tmpdir;
        std::vector<Anlegefehler> nicht_angelegt;
    } unbrauchbare[] = {
        {(hier / "keine_tmp").string(),
         {{hier / "keine_tmp" / "zalvano-XXXXXX",
           {Verzeichnislage::Art::nichts, S_IFREG, ENOTDIR, hier / "keine_tmp"}}}},
        {"tmp", {}},
    };
    for (const auto& unbrauchbar : unbrauchbare) {
        SCOPED_TRACE(unbrauchbar.tmpdir);
        const Umgebung mit_unbrauchbarem_tmp("TMPDIR", unbrauchbar.tmpdir.c_str());
        const Zufluchtsordner im_tmp = lege_ordner_der_letzten_zuflucht_an();
        EXPECT_EQ(im_tmp.nicht_angelegt, unbrauchbar.nicht_angelegt);
        const fs::path in_tmp = im_tmp.ordner;
        EXPECT_EQ(in_tmp.parent_path(), "/tmp");
        struct stat info
        {
        };
        EXPECT_EQ(::lstat(in_tmp.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), vorher);
        fs::remove(in_tmp);
    }
    // "/tmp/" is /tmp: each folder once.
    std::string vorlage = "/tmp/zalvano-XXXXXX";
    ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
    {
        const Umgebung tmp_mit_schraegstrich("TMPDIR", "/tmp/");
        const std::vector<fs::path> alle = zufluchtsordner_des_benutzers();
        EXPECT_EQ(std::count(alle.begin(), alle.end(), fs::path(vorlage)), 1) << vorlage;
    }
    fs::remove(vorlage);
}

// What the check before every save finds at the place of a last-resort folder: a folder in the temporary
// folder is fit as the program made it, the user's alone with mode 0700, and otherwise says what it lacks,
// open to others only where group or others have rights or it is another user's. The data folder's one keeps
// the rights the user gives it. What is not there, or no folder, the write itself tells.
TEST(Ablageort, PruefungDesZufluchtsordners)
{
    const fs::path hier = fs::current_path(), daten = hier / "daten";
    fs::create_directories(daten / "zalvano");
    const Umgebung mit_xdg("XDG_DATA_HOME", daten.c_str());
    const bool root = ::geteuid() == 0;
    using M = Zufluchtsmangel;
    const struct
    {
        const char* name;
        mode_t rechte;
        M mangel;
    } faelle[] = {
        {"zalvano-eigen1", 0700, M::keiner},
        {"zalvano-ohneW1", 0500, M::ohne_schreibrecht},
        {"zalvano-nurR01", 0400, M::ohne_suchrecht},
        {"zalvano-ohneX1", 0600, M::ohne_suchrecht},
        {"zalvano-ohneR1", 0300, M::andere_rechte},
        {"zalvano-klebt1", 01700, M::andere_rechte},
        {"zalvano-gruppe", 0770, M::offen_fuer_andere},
        {"zalvano-andere", 0707, M::offen_fuer_andere},
        {"zalvano-lesbar", 0750, M::offen_fuer_andere},
        {"zalvano-oW0577", 0577, M::offen_fuer_andere},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::create_directory(hier / fall.name);
        ASSERT_EQ(::chmod((hier / fall.name).c_str(), fall.rechte), 0);
        EXPECT_EQ(pruefe_zufluchtsordner(hier / fall.name), fall.mangel);
    }
    fs::create_directory_symlink(hier / "zalvano-eigen1", hier / "zalvano-link01");
    EXPECT_EQ(pruefe_zufluchtsordner(hier / "zalvano-link01"), M::link);
    ASSERT_EQ(::chmod((daten / "zalvano").c_str(), 0755), 0);
    EXPECT_EQ(pruefe_zufluchtsordner(daten / "zalvano"), M::keiner);
    EXPECT_EQ(pruefe_zufluchtsordner(hier / "zalvano-fehlt"), M::keiner);
    lege_datei_an(hier / "zalvano-datei1", "");
    EXPECT_EQ(pruefe_zufluchtsordner(hier / "zalvano-datei1"), M::keiner);
    // Another user's folder needs root to make; with the user's own rights only, open to nobody else.
    if (root) {
        for (const fs::path& fremd : {hier / "zalvano-fremd1", daten / "zalvano"}) {
            SCOPED_TRACE(fremd);
            fs::create_directories(fremd);
            ASSERT_EQ(::chmod(fremd.c_str(), 0700), 0);
            ASSERT_EQ(::chown(fremd.c_str(), 65534, 65534), 0);
            EXPECT_EQ(pruefe_zufluchtsordner(fremd), M::anderer_benutzer);
        }
    }
    for (const auto& fall : faelle)
        ::chmod((hier / fall.name).c_str(), 0700);
}

bool setze_kennzeichen(const char* datei, unsigned kennzeichen)
{
    const int fd = ::open(datei, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool gesetzt = ::ioctl(fd, FS_IOC_SETFLAGS, &kennzeichen) == 0;
    ::close(fd);
    return gesetzt;
}

// A writable notizen.txt whose replace the system refuses (marked immutable or append-only; another user's
// in a shared folder with the sticky bit): already at a pause the notes go beside it, and the sentence says
// why, not that the folder lacks the right to write.
TEST(Ablage, VerweigertesErsetzenWeichtDanebenAus)
{
    const struct
    {
        const char* name;
        unsigned kennzeichen;
        std::string satz;
    } faelle[] = {
        {"unveraenderlich", FS_IMMUTABLE_FL,
         "Sie ist als unveränderlich gekennzeichnet und darf nicht ersetzt werden."},
        {"nur_anhaengen", FS_APPEND_FL,
         "Sie ist so gekennzeichnet, dass nur an sie angehängt werden darf; ersetzt werden darf sie nicht."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        lege_datei_an("notizen.txt", "vom Start");
        if (!setze_kennzeichen("notizen.txt", fall.kennzeichen))
            GTEST_SKIP() << "no file flags here (needs root)";
        Notizenablage ablage("./notizen.txt");
        ablage.lade();
        const Notizenablage::Ergebnis ergebnis = ablage.speichere("vom Start getippt");
        setze_kennzeichen("notizen.txt", 0);
        EXPECT_EQ(ergebnis, Notizenablage::Ergebnis::ausgewichen);
        EXPECT_EQ(
            beschreibe_notizenspeichern(ablage, ergebnis),
            "Die Notizen dieses Fensters stehen in \"./notizen (2).txt\". Die Datei \"./notizen.txt\" konnte "
            "nicht gespeichert werden. " +
                fall.satz + " Sie bleibt, wie sie war.");
        EXPECT_EQ(inhalt_von("notizen.txt"), "vom Start");
        EXPECT_EQ(notizentext_von("notizen (2).txt"), "vom Start getippt");
        fs::remove("notizen.txt");
        fs::remove("notizen (2).txt");
    }
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the save runs as another user";
    // The shared folder: root's notizen.txt, the save as another user in a process of its own.
    ASSERT_EQ(::chmod(".", 0711), 0);
    fs::create_directory("geteilt");
    ASSERT_EQ(::chmod("geteilt", 01777), 0);
    lege_datei_an("geteilt/notizen.txt", "vom Start");
    ASSERT_EQ(::chmod("geteilt/notizen.txt", 0666), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        ::chdir("geteilt");
        Notizenablage ablage("./notizen.txt");
        ablage.lade();
        const Notizenablage::Ergebnis ergebnis = ablage.speichere("vom Start getippt");
        const std::string erwartet = "Die Notizen dieses Fensters stehen in \"./notizen (2).txt\". Die Datei "
                                     "\"./notizen.txt\" konnte nicht gespeichert werden. Sie gehört einem "
                                     "anderen Benutzer, und in ihrem Verzeichnis darf nur der Besitzer einer "
                                     "Datei sie ersetzen. Sie bleibt, wie sie war.";
        ::_exit(ergebnis == Notizenablage::Ergebnis::ausgewichen &&
                        beschreibe_notizenspeichern(ablage, ergebnis) == erwartet
                    ? 0
                    : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(inhalt_von("geteilt/notizen.txt"), "vom Start");
    EXPECT_EQ(notizentext_von("geteilt/notizen (2).txt"), "vom Start getippt");
}

void lege_links_im_kreis_an()
{
    fs::remove("notizen.txt");
    fs::create_symlink("b", "notizen.txt");
    fs::create_symlink("notizen.txt", "b");
}

// What another program puts at notizen.txt's place after the window loaded it, told as what it is: a copy
// that cannot be read is unreadable, not changed; a loop of links holds no notes, and the save names it.
TEST(Ablage, ErsetztNachDemLaden)
{
    const struct
    {
        const char* name;
        std::function<void()> ersetze;
        std::string satz;
    } faelle[] = {
        {"unlesbare_kopie",
         [] {
             fs::copy_file("notizen.txt", "kopie");
             fs::last_write_time("kopie", fs::last_write_time("notizen.txt"));
             fs::permissions("kopie", fs::perms::none);
             fs::rename("kopie", "notizen.txt");
         },
         "Die Notizen dieses Fensters stehen in \"notizen (2).txt\". Die Notizen in \"notizen.txt\" können "
         "nicht gelesen werden und bleiben, wie sie sind."},
        // At a pause as at the end: nothing here can mend it, so the notes go beside it at once.
        {"links_im_kreis", lege_links_im_kreis_an,
         "Die Notizen dieses Fensters stehen in \"notizen (2).txt\". Die Datei \"notizen.txt\" konnte nicht "
         "gespeichert werden. An ihrer Stelle steht keine normale Datei, sondern ein symbolischer Link, der "
         "im "
         "Kreis auf sich zurückführt. Sie bleibt, wie sie war."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        lege_datei_an("notizen.txt", "vom Start");
        Notizenablage ablage;
        ablage.lade();
        fall.ersetze();
        const OhneRechteUmgehung ohne_root;
        const Notizenablage::Ergebnis ergebnis = ablage.speichere("vom Start getippt");
        EXPECT_EQ(ergebnis, Notizenablage::Ergebnis::ausgewichen);
        EXPECT_EQ(beschreibe_notizenspeichern(ablage, ergebnis), fall.satz);
        EXPECT_EQ(notizentext_von("notizen (2).txt"), "vom Start getippt");
    }
}

// A diversion's mark names the file it was written as: the user's copy under another name is the user's,
// never named at the start nor rewritten; a mark without a name, as earlier versions wrote it, still counts.
TEST(Ablage, KopieEinerAusweichdateiGehoertDemBenutzer)
{
    lege_datei_an("notizen.txt", "{\\rtf1 vom Start}\r\n");
    {
        Notizenablage ablage;
        ablage.lade();
        const Verzeichnissperre sperre("notizen.txt");
        ASSERT_EQ(ablage.speichere("ausgewichen"), Notizenablage::Ergebnis::ausgewichen);
    }
    const std::string ausgewichen = inhalt_von("notizen (2).txt");
    EXPECT_EQ(lies_ausweichvermerk(ausgewichen, "notizen (2).txt"), Ausweichvermerk::ungesehen);
    EXPECT_EQ(lies_ausweichvermerk(ausgewichen, "notizen (5).txt"), Ausweichvermerk::keiner);
    fs::copy_file("notizen (2).txt", "notizen (5).txt");
    lege_datei_an("notizen (7).txt", "{\\rtf1 von einer früheren Version{\\*\\zalvanoausgewichen}}\r\n");

    Notizenablage ablage;
    const std::string geladen = ablage.lade();
    std::vector<std::string> genannt;
    for (const auto& fund :
         suche_zu_nennende_ausweichdateien(ablage.datei(), geladen, zufluchtsordner_des_benutzers()))
        genannt.push_back(fund.datei.filename().string());
    EXPECT_EQ(genannt, (std::vector<std::string>{"notizen (2).txt", "notizen (7).txt"}));
    for (const char* datei : {"notizen (2).txt", "notizen (5).txt", "notizen (7).txt"})
        vermerke_gesehen(datei);
    EXPECT_EQ(lies_ausweichvermerk(inhalt_von("notizen (2).txt"), "notizen (2).txt"),
              Ausweichvermerk::gesehen);
    EXPECT_EQ(inhalt_von("notizen (5).txt"), ausgewichen);
    EXPECT_EQ(inhalt_von("notizen (7).txt"), "{\\rtf1 von einer früheren Version{\\*\\zalvanogesehen}}\r\n");
    EXPECT_EQ(notizentext_von("notizen (5).txt"), "ausgewichen");
}

// A 1 GB file with nothing on disk, as large as a file of the user's can be.
bool lege_grosse_datei_an(const fs::path& datei, const std::string& am_ende = {})
{
    constexpr off_t groesse = off_t{1} << 30;
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool angelegt = ::ftruncate(fd, groesse) == 0;
    if (!am_ende.empty())
        angelegt = angelegt && ::pwrite(fd, am_ende.data(), am_ende.size(),
                                        groesse - static_cast<off_t>(am_ende.size())) ==
                                   static_cast<ssize_t>(am_ende.size());
    ::close(fd);
    return angelegt;
}

// The start reads of a file named like a fallback only its end, where a mark stands, and reads it whole only
// where the mark is unseen and names this folder: 1 GB files beside the notes and in the last-resort folder,
// without a mark, with a seen one, with one that names another folder, cost the start almost nothing; a
// marked file whose mark stands at the end of a long text is found.
TEST(Ablage, StartLiestVonGrossenDateienNurDasEnde)
{
    const fs::path hier = fs::current_path(), tmp = hier / "tmp";
    fs::create_directory(tmp);
    const Umgebung mit_tmp("TMPDIR", tmp.c_str());
    lege_datei_an("notizen.txt", "{\\rtf1 vom Start}\r\n");
    const fs::path zuflucht = ordner_der_letzten_zuflucht();
    fs::create_directories(zuflucht);
    ASSERT_EQ(::chmod(zuflucht.c_str(), 0700), 0);
    const std::string rtf = "{\\rtf1 x}\r\n";
    ASSERT_TRUE(lege_grosse_datei_an("notizen (2).txt"));
    ASSERT_TRUE(lege_grosse_datei_an(
        "notizen (3).txt", *als_gesehen_vermerkt(mit_ausweichvermerk(rtf, "notizen (3).txt", hier))));
    ASSERT_TRUE(lege_grosse_datei_an(zuflucht / "notizen.txt"));
    ASSERT_TRUE(lege_grosse_datei_an(zuflucht / "notizen (2).txt",
                                     mit_ausweichvermerk(rtf, "notizen (2).txt", "/anderswo")));
    // Longer than any mark can be, with this folder's mark right at the end.
    const std::string lang = "{\\rtf1 " + std::string(1 << 20, 'a') + "}\r\n";
    lege_datei_an(zuflucht / "notizen (3).txt", mit_ausweichvermerk(lang, "notizen (3).txt", hier));

    Notizenablage ablage;
    const std::string geladen = ablage.lade();
    const std::vector<fs::path> ordner = zufluchtsordner_des_benutzers();
    const unsigned long long vorher = gelesene_bytes();
    const std::vector<Ausweichfund> funde =
        suche_zu_nennende_ausweichdateien(ablage.datei(), geladen, ordner);
    const unsigned long long gelesen = gelesene_bytes() - vorher;
    ASSERT_EQ(funde.size(), 1u);
    EXPECT_EQ(funde[0].datei, zuflucht / "notizen (3).txt");
    // The long file itself, whole, and little more.
    EXPECT_LT(gelesen, lang.size() + (256u << 10)) << gelesen;
    EXPECT_GT(gelesen, lang.size());
}

// A diversion's mark also names the folder the notes came from, so the next start there finds them in the
// last-resort folder; braces and backslashes in the folder or the name stay within the mark, the notes read
// as they were, seeing keeps the folder, and marks of earlier versions (no folder, no name) still read.
TEST(Ablage, VermerkNenntDasVerzeichnisDerNotizen)
{
    const fs::path ordner = fs::current_path() / "a{b}\\zalvanoaus c";
    fs::create_directory(ordner);
    const fs::path datei = ordner / "notizen.txt";
    lege_datei_an(datei, "{\\rtf1 vom Start}\r\n");
    {
        Notizenablage ablage(datei);
        ablage.lade();
        const Verzeichnissperre sperre(datei);
        ASSERT_EQ(ablage.speichere("ausgewichen"), Notizenablage::Ergebnis::ausgewichen);
    }
    const fs::path ausweich = ordner / "notizen (2).txt";
    EXPECT_EQ(notizentext_von(ausweich), "ausgewichen");
    EXPECT_EQ(lies_ausweichvermerk(inhalt_von(ausweich), "notizen (2).txt"), Ausweichvermerk::ungesehen);
    EXPECT_EQ(herkunft_des_vermerks(inhalt_von(ausweich)), ordner);
    vermerke_gesehen(ausweich);
    EXPECT_EQ(lies_ausweichvermerk(inhalt_von(ausweich), "notizen (2).txt"), Ausweichvermerk::gesehen);
    EXPECT_EQ(herkunft_des_vermerks(inhalt_von(ausweich)), ordner);
    EXPECT_EQ(notizentext_von(ausweich), "ausgewichen");

    const struct
    {
        const char* inhalt;
        Ausweichvermerk vermerk; // for "notizen (2).txt"
        const char* herkunft;
    } faelle[] = {
        {"{\\rtf1 x{\\*\\zalvanoausgewichen}}\r\n", Ausweichvermerk::ungesehen, ""},
        {"{\\rtf1 x{\\*\\zalvanoausgewichen notizen (2).txt}}\r\n", Ausweichvermerk::ungesehen, ""},
        {"{\\rtf1 x{\\*\\zalvanogesehen notizen (2).txt\\zalvanoaus /w/x}}\r\n", Ausweichvermerk::gesehen,
         "/w/x"},
        {"{\\rtf1 x{\\*\\zalvanoausgewichen notizen (2).txt\\zalvanoaus /w/\\}\\\\}}\r\n",
         Ausweichvermerk::ungesehen, "/w/}\\"},
        // An escaped backslash before the word belongs to the name.
        {"{\\rtf1 x{\\*\\zalvanoausgewichen notizen\\\\zalvanoaus (2).txt\\zalvanoaus /w}}\r\n",
         Ausweichvermerk::keiner, "/w"},
        {"{\\rtf1 x{\\*\\zalvanoausgewichen notizen (2).txt\\zalvanoaus /w{}}\r\n", Ausweichvermerk::keiner,
         ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.inhalt);
        EXPECT_EQ(lies_ausweichvermerk(fall.inhalt, "notizen (2).txt"), fall.vermerk);
        EXPECT_EQ(herkunft_des_vermerks(fall.inhalt), fs::path(fall.herkunft));
    }
    EXPECT_EQ(lies_ausweichvermerk(faelle[4].inhalt, "notizen\\zalvanoaus (2).txt"),
              Ausweichvermerk::ungesehen);
}

// Unreadable notes with every name beside them taken: the start says where typed notes will go, and without
// a data folder that is a private folder in the temporary folder, never a folder without a name.
TEST(Ablage, UnlesbareNotizenOhneDatenordner)
{
    const Umgebung ohne_xdg("XDG_DATA_HOME", nullptr), heim("HOME", "/");
    lege_datei_an("notizen.txt", "alte Notizen");
    ASSERT_EQ(::chmod("notizen.txt", 0200), 0);
    Notizenablage ablage;
    {
        const OhneRechteUmgehung ohne_root;
        ablage.lade();
    }
    EXPECT_EQ(beschreibe_unlesbare_notizen(ablage, {}),
              "Die Notizen in \"notizen.txt\" können nicht gelesen werden. Das Leserecht fehlt. Die Datei "
              "bleibt, wie sie ist; was Sie in die Notizen schreiben, wird in einem eigenen, neu angelegten "
              "Ordner im temporären Ordner gespeichert, denn jeder Name \"notizen (N).txt\" daneben ist "
              "vergeben.");
}

} // namespace
