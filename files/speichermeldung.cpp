#include "files/speichermeldung.h"

#include "files/arbeitsverzeichnis.h"
#include "files/dateizugriff.h"

#include <map>

std::string beschreibe_speicherfehler(const std::filesystem::path& datei)
{
    std::string text = "Die Datei \"" + datei.string() + "\" konnte nicht gespeichert werden.";
    const std::string grund = beschreibe_schreibfehler(letzter_schreibfehler());
    if (!grund.empty()) text += " " + grund;
    // Eine Ausweichdatei, die nie entstand, oder ein gelöschtes Arbeitsverzeichnis: da blieb nichts.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(datei, ec)))
        return text + " Es wurde nichts geschrieben.";
    return text + " Sie bleibt, wie sie war.";
}

std::string speichermeldung(const std::filesystem::path& datei, bool gespeichert)
{
    static std::map<std::string, Schreibfehler> gemeldet;
    if (gespeichert) {
        gemeldet.erase(datei.string());
        return {};
    }
    const Schreibfehler fehler = letzter_schreibfehler();
    const auto [eintrag, neu] = gemeldet.try_emplace(datei.string(), fehler);
    if (!neu && eintrag->second == fehler) return {};
    eintrag->second = fehler;
    return beschreibe_speicherfehler(datei);
}

namespace {

std::string in_anfuehrungszeichen(const std::filesystem::path& datei)
{
    return "\"" + datei.string() + "\"";
}

} // namespace

std::string beschreibe_ausweichen(const Notizenablage& ablage)
{
    const std::string datei = in_anfuehrungszeichen(ablage.verlassene_datei());
    std::string text;
    switch (ablage.ausweichgrund()) {
    case Notizenablage::Ausweichgrund::geaendert:
        text = "Die Notizen in " + datei +
               " wurden seit dem Laden außerhalb dieses Fensters geändert und bleiben, wie sie sind.";
        break;
    case Notizenablage::Ausweichgrund::unlesbar:
        text = "Die Notizen in " + datei + " können nicht gelesen werden und bleiben, wie sie sind.";
        break;
    case Notizenablage::Ausweichgrund::gesperrt:
        text = "Die Notizen in " + datei +
               " bleiben, wie sie sind: ein anderes Programm speichert gerade in ihrem Verzeichnis (es hält "
               "dessen Sperre länger als eine halbe Sekunde).";
        break;
    case Notizenablage::Ausweichgrund::nicht_schreibbar:
        text = "Die Datei " + datei + " konnte nicht gespeichert werden. " +
               beschreibe_schreibfehler(ablage.schreibfehler()) + " Sie bleibt, wie sie war.";
        break;
    }
    return text + " Die Notizen dieses Fensters stehen in " + in_anfuehrungszeichen(ablage.ziel()) + ".";
}

std::string beschreibe_grund_des_ausweichens(const Notizenablage& ablage)
{
    const std::string datei = in_anfuehrungszeichen(ablage.ziel());
    const std::string anfang = "Dorthin sollten die Notizen ausweichen, ";
    switch (ablage.ausweichgrund()) {
    case Notizenablage::Ausweichgrund::geaendert:
        return anfang + "denn die in " + datei +
               " wurden seit dem Laden außerhalb dieses Fensters geändert; sie bleiben, wie sie sind.";
    case Notizenablage::Ausweichgrund::unlesbar:
        return anfang + "denn die in " + datei + " können nicht gelesen werden; sie bleiben, wie sie sind.";
    case Notizenablage::Ausweichgrund::gesperrt:
        return anfang + "denn ein anderes Programm speichert gerade im Verzeichnis von " + datei +
               " (es hält dessen Sperre länger als eine halbe Sekunde); die Notizen darin bleiben, wie sie "
               "sind.";
    case Notizenablage::Ausweichgrund::nicht_schreibbar:
        return anfang + "denn " + datei + " konnte nicht gespeichert werden. " +
               beschreibe_schreibfehler(ablage.schreibfehler()) + " Sie bleibt, wie sie war.";
    }
    return {};
}

namespace {

// Im anderen Verzeichnis hat dieses Fenster nichts gelesen: was dort unter dem Namen steht, ist nie das
// Geladene, welcher Art es auch sei.
std::string grund_des_ausweichens_darin(const Notizenablage& ablage)
{
    const std::string datei = in_anfuehrungszeichen(ablage.datei());
    switch (ablage.ausweichgrund()) {
    case Notizenablage::Ausweichgrund::geaendert:
    case Notizenablage::Ausweichgrund::unlesbar:
        break;
    case Notizenablage::Ausweichgrund::gesperrt:
        return "Ein anderes Programm speichert gerade darin (es hält die Sperre des Verzeichnisses länger "
               "als eine halbe Sekunde); darum schreibt dieses Fenster nicht unter " +
               datei + ".";
    case Notizenablage::Ausweichgrund::nicht_schreibbar:
        return "Die Datei " + datei + " darin konnte nicht gespeichert werden. " +
               beschreibe_schreibfehler(ablage.schreibfehler()) + " Sie bleibt, wie sie war.";
    }
    return "Was darin unter " + datei + " steht, hat dieses Fenster nicht geladen; es bleibt, wie es ist.";
}

} // namespace

std::string beschreibe_neues_arbeitsverzeichnis(const Notizenablage& ablage)
{
    // Mit dem ganzen Pfad: wer das Programm startete, steht noch im alten Verzeichnis.
    const std::filesystem::path& verzeichnis = startpfad_des_arbeitsverzeichnisses();
    std::string text =
        "Das Verzeichnis " + in_anfuehrungszeichen(verzeichnis) + ", in dem das Programm arbeitet, ";
    text += ablage.verzeichniswechsel() == Notizenablage::Verzeichniswechsel::neu_angelegt
                ? "bestand nicht mehr und wurde neu angelegt."
                : "wurde seit dem Start durch ein anderes ersetzt; das Programm arbeitet nun in diesem.";
    if (ablage.ziel() != ablage.datei()) text += " " + grund_des_ausweichens_darin(ablage);
    return text + " Die Notizen dieses Fensters stehen in " +
           in_anfuehrungszeichen(verzeichnis / ablage.ziel()) + ".";
}

std::string beschreibe_ausweichdatei_beim_start(const Notizenablage& ablage,
                                                const Notizenablage::Ausweichfund& fund)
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
    if (!ablage.beim_laden_gelesen())
        return "Notizen stehen in " + ausweich + ": dorthin ist ein früheres Speichern ausgewichen." + feld;
    if (fund.neuer)
        return "Neuere Notizen als die in " + datei + " stehen in " + ausweich +
               ": dorthin ist ein früheres Speichern ausgewichen." + feld;
    return "Notizen, die nicht in " + datei + " gespeichert wurden, stehen in " + ausweich +
           ": dorthin ist ein früheres Speichern ausgewichen. " + datei + " wurde danach noch geändert." +
           feld;
}

std::string beschreibe_unlesbare_notizen(const Notizenablage& ablage,
                                         const std::filesystem::path& ausweichdatei)
{
    const std::filesystem::path& datei = ablage.datei();
    std::string text = "Die Notizen in \"" + datei.string() + "\" können nicht gelesen werden. " +
                       beschreibe_lesefehler(ablage.lesefehler()) + " Die Datei bleibt, wie sie ist; ";
    if (ausweichdatei.empty())
        return text + "was Sie in die Notizen schreiben, kann nicht gespeichert werden, denn jeder Name \"" +
               datei.stem().string() + " (N)" + datei.extension().string() + "\" daneben ist vergeben.";
    return text + "was Sie in die Notizen schreiben, wird in \"" + ausweichdatei.string() + "\" gespeichert.";
}
