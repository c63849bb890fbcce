#include "files/speichermeldung.h"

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

std::string beschreibe_ausweichen(const Notizenablage& ablage)
{
    const std::string datei = "\"" + ablage.verlassene_datei().string() + "\"";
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
    }
    return text + " Die Notizen dieses Fensters stehen in \"" + ablage.ziel().string() + "\".";
}

std::string beschreibe_neuere_ausweichdatei(const Notizenablage& ablage, const std::filesystem::path& neuere)
{
    return "Neuere Notizen als die in \"" + ablage.datei().string() + "\" stehen in \"" + neuere.string() +
           "\": dorthin ist ein früheres Speichern ausgewichen. Das Notizfeld zeigt die aus \"" +
           ablage.datei().string() + "\".";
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
