#pragma once
#include <QImage>
#include <array>
#include <cstdint>

// Colour adjustments and the emboss filter. Each changes red, green and blue
// of a 32-bit straight ARGB picture in place and never touches alpha.
namespace quillon {

using LookupTable = std::array<uint8_t, 256>;

// value -250 ... 250; also builds each table of the colour balance.
LookupTable BrightnessTable(int value);
// value -115 ... 115.
LookupTable ContrastTable(int value);
LookupTable InvertTable();
// Channel values above the threshold are inverted.
LookupTable SolarizeTable(int threshold);

void ApplyLookupTables(QImage& picture, const LookupTable& red, const LookupTable& green,
                       const LookupTable& blue);
void ApplyLookupTable(QImage& picture, const LookupTable& table);

// Luminance 0.3 R + 0.59 G + 0.11 B, truncated; pixels already grey stay as they are.
void ConvertToGrey(QImage& picture);
// Black where the luminance is at most the threshold, white elsewhere.
void MakeBlackAndWhite(QImage& picture, int threshold);
// Grey relief from the difference to the pixel depth steps right and down.
void Emboss(QImage& picture, int depth);

}  // namespace quillon
