// The folder's fsync after the rename fails, as on a stick pulled at that moment (EIO): the file may
// already hold the new text, but nothing says the folder's entry reached the stick. That is a failed save:
// the notes go at once to the last-resort folder and the line says where and why; a settings write tells
// its failure, and what stands under the name.
#include "app/form1_zalvano.h"
#include "files/dateinamen.h"
#include "files/dateizugriff.h"
#include "files/notizen.h"
#include "files/speichermeldung.h"
#include "files/zeilenliste.h"
#include "tests/app/notizenorte.h"
#include "tests/app/notizensaetze.h"
#include "wclass/kodierung/rtf.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder whose own fsync fails with EIO; the files in it sync as ever.
std::string versagender_ordner;
int verzeichnis_syncs = 0;

} // namespace

extern "C" int fsync(int fd)
{
    static const auto echtes = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat info
    {
    };
    if (!versagender_ordner.empty() && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        char ziel[4096];
        const std::string verweis = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(verweis.c_str(), ziel, sizeof ziel - 1);
        if (n > 0 && std::string(ziel, static_cast<std::size_t>(n)) == versagender_ordner) {
            ++verzeichnis_syncs;
            errno = EIO;
            return -1;
        }
    }
    return echtes(fd);
}

namespace {

// Armed for as long as it lives.
class VersagendesVerzeichnis
{
  public:
    explicit VersagendesVerzeichnis(const fs::path& ordner)
    {
        versagender_ordner = ordner.string();
        verzeichnis_syncs = 0;
    }
    ~VersagendesVerzeichnis() { versagender_ordner.clear(); }
    VersagendesVerzeichnis(const VersagendesVerzeichnis&) = delete;
    VersagendesVerzeichnis& operator=(const VersagendesVerzeichnis&) = delete;
};

class VerzeichnisSync : public Notizenorte
{
};

// The first pause's save: the notes' file is written, synced and renamed, then its folder's fsync fails. The
// notes go to the last-resort folder at once, the line names it first and then why; the next pause keeps
// them there, and closing names the file.
TEST_F(VerzeichnisSync, PauseGibtDieNotizenDerZuflucht)
{
    const fs::path ordner = hier / "stick";
    fs::create_directory(ordner);
    fs::current_path(ordner);
    lege_an("notizen.txt", "{\\rtf1 Alt}\r\n");
    const fs::path datei = zuflucht / "notizen.txt";
    Form1_Zalvano& f = oeffne();
    {
        const VersagendesVerzeichnis stick(ordner);
        tippe(f, " Neu");
        pausiere(f);
        EXPECT_GE(verzeichnis_syncs, 1);
        EXPECT_EQ(zeile(f), stehen_in(datei) + " Das Verzeichnis \"" + ordner.string() +
                                "\", in dem das Programm arbeitet, ist nicht mehr zu erreichen: sein "
                                "Datenträger wurde entfernt oder versagt.");
        EXPECT_EQ(lies_rtf(inhalt_von(datei)), "Alt Neu");
        EXPECT_EQ(lies_ausweichvermerk(inhalt_von(datei), "notizen.txt"), Ausweichvermerk::ungesehen);
        tippe(f, " mehr");
        pausiere(f);
        EXPECT_EQ(zeile(f), stehen_in(datei));
        EXPECT_EQ(lies_rtf(inhalt_von(datei)), "Alt Neu mehr");
    }
    f.Close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.IsValid());
    EXPECT_EQ(meldungen, std::vector<std::string>{stehen_in(datei)});
}

// A settings write and a new file whose folder's fsync fails: the write reports failure with the I/O error,
// and the message says the new content stands under the name already, not that the file stayed as it was.
TEST_F(VerzeichnisSync, EinstellungenUndNeueDateiMeldenDasMisslingen)
{
    lege_an("zalv.ini", "[KOMMA]\r\nergebnis=2\r\n");
    const VersagendesVerzeichnis ordner(hier);
    EXPECT_FALSE(schreibe_ini_wert(datei_einstellungen, "[KOMMA]", "ergebnis=5"));
    Schreibfehler erwartet{Schreibfehler::Art::system, EIO};
    erwartet.umbenannt = true;
    EXPECT_EQ(letzter_schreibfehler(), erwartet);
    EXPECT_EQ(beschreibe_speicherfehler(datei_einstellungen),
              "Die Datei \"zalv.ini\" konnte nicht gespeichert werden. Beim Schreiben trat ein "
              "Ein-/Ausgabefehler auf. Ihr neuer Inhalt steht schon unter ihrem Namen; ob er dort bleibt, "
              "ist ungewiss.");
    EXPECT_EQ(verzeichnis_syncs, 1);

    EXPECT_FALSE(schreibe_neue_datei("notizen (2).txt", "neu"));
    EXPECT_EQ(letzter_schreibfehler(), erwartet);
    EXPECT_EQ(verzeichnis_syncs, 2);
    // The history, rewritten at every key, never syncs its folder: it is saved.
    EXPECT_TRUE(schreibe_datei_atomar(datei_verlauf, "[LOG1]\r\n", false));
    EXPECT_EQ(verzeichnis_syncs, 2);
}

} // namespace
