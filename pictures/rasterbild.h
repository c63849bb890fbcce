#pragma once
// Ein fertig gezeichnetes Bild in kompakter Form, wie es ins Programm eingebunden wird: zlib-gepackt
// (qCompress) ein Byte Format (1: 8 Bit Graustufen, 4: 32 Bit RGB), Breite und Höhe je zwei Byte
// little-endian, dann die Zeilen ohne Lücken. Schwarz auf Weiß wird in Graustufen geschrieben.
#include <QByteArray>
#include <QImage>

QByteArray schreibe_rasterbild(const QImage& bild);

// Nullbild, wenn die Daten nicht diese Form haben.
QImage lies_rasterbild(const QByteArray& daten);
