// The reason a message gives for a failed read or save says what went wrong: a full disk is told as a full
// disk, not as a read-only file system. Each error number's sentence, read and write alike, holds the words
// of its meaning, in German: never the system's English text.
#include "files/speichermeldung.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <locale.h>
#include <string.h>
#include <string>
#include <vector>

namespace {

struct Bedeutung
{
    int fehlernummer;
    const char* name;
    // Each entry must stand in the sentence, in any case; "a|b" is satisfied by either.
    std::vector<std::string> worte;
};

const Bedeutung bedeutungen[] = {
    {ENOENT, "ENOENT", {"gibt es nicht|besteht nicht"}},
    {ENOTDIR, "ENOTDIR", {"kein verzeichnis|verzeichnis besteht nicht"}},
    {EISDIR, "EISDIR", {"steht ein verzeichnis"}},
    {ENOTEMPTY, "ENOTEMPTY", {"verzeichnis", "nicht leer"}},
    {ENXIO, "ENXIO", {"gerät", "nicht vorhanden"}},
    {ENODEV, "ENODEV", {"gerät", "nicht vorhanden"}},
    {ELOOP, "ELOOP", {"symbolische links"}},
    {ENAMETOOLONG, "ENAMETOOLONG", {"name", "zu lang"}},
    {EMFILE, "EMFILE", {"programm", "zu viele dateien"}},
    {ENFILE, "ENFILE", {"system", "zu viele dateien"}},
    {ENOMEM, "ENOMEM", {"arbeitsspeicher"}},
    {EBUSY, "EBUSY", {"belegt"}},
    {ETXTBSY, "ETXTBSY", {"programm", "läuft"}},
    {EAGAIN, "EAGAIN", {"nicht verfügbar"}},
    {EEXIST, "EEXIST", {"schon vergeben"}},
    {EXDEV, "EXDEV", {"anderen dateisystem"}},
    {EMLINK, "EMLINK", {"verweis"}},
    {EINVAL, "EINVAL", {"erlaubt", "nicht"}},
    {EOPNOTSUPP, "EOPNOTSUPP", {"erlaubt", "nicht"}},
    {EOVERFLOW, "EOVERFLOW", {"zu groß"}},
    {EINTR, "EINTR", {"signal"}},
    {ESTALE, "ESTALE", {"veraltet"}},
    {ENOTCONN, "ENOTCONN", {"nicht mehr verbunden"}},
    {ETIMEDOUT, "ETIMEDOUT", {"antwortet nicht"}},
    {EROFS, "EROFS", {"nur lesbar|schreibgeschützt"}},
    {ENOSPC, "ENOSPC", {"voll|kein platz|kein speicherplatz"}},
    {EDQUOT, "EDQUOT", {"kontingent"}},
    {EFBIG, "EFBIG", {"dateigröße"}},
    {EACCES, "EACCES", {"recht", "fehlt"}},
    // Writing, EPERM is no missing right: the system refuses.
    {EPERM, "EPERM", {"recht fehlt|verweigert"}},
    {EIO, "EIO", {"ein-/ausgabefehler"}},
};

// Only ASCII letters change case: the key words' umlauts are written as the sentences write them.
std::string klein(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool enthaelt_eines(const std::string& satz, const std::string& wahl)
{
    for (std::size_t anfang = 0;;) {
        const std::size_t strich = wahl.find('|', anfang);
        if (satz.find(wahl.substr(anfang, strich - anfang)) != std::string::npos) return true;
        if (strich == std::string::npos) return false;
        anfang = strich + 1;
    }
}

// The system's own text, as the C locale gives it: English, whatever the process locale is.
std::string englischer_text(int fehlernummer)
{
    const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    std::string text = ::strerror_l(fehlernummer, c);
    ::freelocale(c);
    return klein(text);
}

TEST(Fehlertexte, jeder_satz_sagt_seinen_fehler)
{
    for (const Bedeutung& b : bedeutungen) {
        const std::string lesen = beschreibe_lesefehler(b.fehlernummer);
        const std::string schreiben = beschreibe_schreibfehler({Schreibfehler::Art::system, b.fehlernummer});
        for (const std::string* satz : {&lesen, &schreiben}) {
            const char* wann = satz == &lesen ? " beim Lesen" : " beim Schreiben";
            for (const std::string& wahl : b.worte)
                EXPECT_TRUE(enthaelt_eines(klein(*satz), wahl))
                    << b.name << wann << ": \"" << *satz << "\" sagt nicht \"" << wahl << "\"";
            EXPECT_EQ(klein(*satz).find(englischer_text(b.fehlernummer)), std::string::npos)
                << b.name << wann << ": \"" << *satz << "\" ist der englische Text des Systems";
        }
    }
}

} // namespace
