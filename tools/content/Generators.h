#pragma once
#include <QString>

// The content generators of quillon-make-content. Each writes its set below the
// resources folder it is given and returns false after printing what failed.
namespace quillon::content {

bool WriteTemplates(const QString& resources);
// A picture of every template's sides, as the wizard shows them with the example profile.
bool WriteContactSheet(const QString& resources, const QString& outFile);
bool WriteBackgrounds(const QString& resources);
bool WriteContactIcons(const QString& resources);
// A curated selection of openclipart-png pictures, shrunk, from its installed folder.
bool WriteClipArt(const QString& resources, const QString& openclipartFolder);
bool WriteAppIcons(const QString& resources);

}  // namespace quillon::content
