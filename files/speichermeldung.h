#pragma once
// Was der Benutzer über ein Speichern erfährt: welche Datei, warum, und wo die Notizen nun stehen. Jeder Satz
// ist wahr von dem, was auf der Platte steht, und jeder Grund hat seinen Satz einmal.
#include "files/arbeitsverzeichnis.h"
#include "files/dateizugriff.h"
#include "files/notizen.h"

#include <filesystem>
#include <optional>
#include <string>

// Der Meldungstext zum misslungenen Schreiben der Datei: "Die Datei ... konnte nicht gespeichert werden.",
// der Grund, und ob sie blieb, wie sie war, oder nichts geschrieben wurde. Fehlt ihr Verzeichnis, sagt er,
// was unter dem Startpfad des Arbeitsverzeichnisses steht.
std::string beschreibe_speicherfehler(const std::filesystem::path& datei, const Schreibfehler& fehler);
// Zum letzten misslungenen Schreiben dieses Fadens (letzter_schreibfehler()).
std::string beschreibe_speicherfehler(const std::filesystem::path& datei);

// Was unter dem Startpfad des Arbeitsverzeichnisses steht, als Satz: "besteht nicht mehr" nur, wo dort nichts
// steht; sonst was dort steht und dass das Programm es nicht benutzt.
std::string beschreibe_verzeichnislage(const Verzeichnislage& lage);

// Warum der Ordner der letzten Zuflucht im Datenordner des Benutzers die Notizen nicht nahm: was an seiner
// Stelle steht oder warum er sich nicht anlegen ließ, oder dass der Benutzer keinen Datenordner hat; leer,
// wenn er sie nahm.
std::string beschreibe_zufluchtsordner(const Zufluchtsordner& zuflucht);

// Warum sich ein eigener Ordner im temporären Ordner nicht anlegen ließ (Zufluchtsordner::nicht_angelegt):
// mit den Gründen, mit denen jeder Ordner genannt wird, den das Programm nicht anlegen konnte.
std::string beschreibe_anlegefehler(const Anlegefehler& fehler);

// Nach einem Speichern der Notizen, bei der Pause, beim Schließen und am Ende gleich: wo die Notizen nun
// stehen (oder dass sie nicht gespeichert wurden) zuerst, dann das Verzeichnis, wenn es ein anderes oder
// unbrauchbar ist, warum die Datei blieb und was misslang; stehen sie nicht in ihrer eigenen Datei, sagt es
// das jedes Mal. Leer, wenn es nichts zu sagen gibt (gespeichert in ihrer eigenen Datei). Dorthin
// Ausweichen, wohin der Start das Getippte einer unlesbaren Datei schon ankündigte, sagt nur, wo sie stehen.
std::string beschreibe_notizenspeichern(const Notizenablage& ablage, Notizenablage::Ergebnis ergebnis);

// Wo die Notizen des Fensters jetzt stehen (Notizenablage::stand), als Satz; leer, wenn in ihrer eigenen
// Datei in dem Verzeichnis, aus dem sie geladen wurden. So sagen das Schließen ohne eigenes Speichern und
// das Ende, was gilt, nie einen älteren Text.
std::string beschreibe_notizenstand(const Notizenablage& ablage);

// Was die Zeile nach einer Pause, die Meldung beim Schließen und die Fehlerausgabe am Ende über die Notizen
// sagen: nach ergebnis, dem Speichern dieses Augenblicks, ohne eines, wo sie jetzt stehen. Nur wo kein Ort
// sie nahm, sagt die Pause, dass sie im Fenster bleiben, und das Schließen, dass das Fenster offen bleibt.
enum class Anlass { pause, schliessen, ende };
std::string beschreibe_notizen(const Notizenablage& ablage, std::optional<Notizenablage::Ergebnis> ergebnis,
                               Anlass anlass);

// Beim Start, für eine Ausweichdatei, die Notizen hält, die das Notizfeld nicht zeigt.
std::string beschreibe_ausweichdatei_beim_start(const Notizenablage& ablage, const Ausweichfund& fund);

// Beim Start, wenn die Notizen nicht gelesen werden konnten: warum, und wohin das Getippte geht.
std::string beschreibe_unlesbare_notizen(const Notizenablage& ablage,
                                         const std::filesystem::path& ausweichdatei);

// Warum eine vorhandene Datei nicht gelesen werden konnte, als ganzer Satz. pfad: woran es misslang; bei
// EACCES fehlt dann vielleicht nicht das Leserecht, sondern einem Ordner auf dem Weg das Recht, ihn zu
// durchsuchen, und der Satz nennt ihn.
std::string beschreibe_lesefehler(int fehlernummer, const std::filesystem::path& pfad = {});
// Warum ein Schreiben misslang (letzter_schreibfehler()), als ganzer Satz.
std::string beschreibe_schreibfehler(const Schreibfehler& fehler);
