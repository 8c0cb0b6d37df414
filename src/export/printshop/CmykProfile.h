#pragma once
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <variant>
#include <vector>

// CMYK output profiles (ICC) and the colour conversions a print shop's file and the design
// view's proof need, through LittleCMS.
namespace quillon {

struct CmykProfile {
    QString path;
    QString name;     // the profile's own description, or the file name when it has none
    QByteArray data;  // the whole ICC file
};

// The profile a fresh system has: ghostscript's CMYK output profile.
QString DefaultCmykProfilePath();

// The folders searched for installed profiles: the system's and the user's colour folders.
QStringList CmykProfileFolders();

// Every CMYK output profile in `folders` and below, by name.
std::vector<CmykProfile> FindCmykProfiles(const QStringList& folders = CmykProfileFolders());

// Reads an ICC file (one the print shop sent, say); the message when it is no CMYK output profile.
std::variant<CmykProfile, QString> LoadCmykProfile(const QString& path);

// The profile at `path`, or the default one when `path` is empty.
std::variant<CmykProfile, QString> ChosenCmykProfile(const QString& path);

// How colours are converted for `profile`, in words for the preflight.
QString CmykConversionText(const CmykProfile& profile);

// sRGB as an ICC profile, for pictures kept in RGB under a CMYK output intent.
QByteArray SrgbProfileData();

// Converts sRGB colours to the ink values of one CMYK profile. Neutral greys, black text among
// them, print with black ink alone: their K matches their lightness between the paper and
// solid black. Other colours go through the profile with the relative colorimetric intent and
// black-point compensation.
class CmykConverter {
public:
    explicit CmykConverter(const CmykProfile& profile);
    ~CmykConverter();
    CmykConverter(const CmykConverter&) = delete;
    CmykConverter& operator=(const CmykConverter&) = delete;

    bool IsValid() const;
    // C, M, Y, K from 0 to 1.
    std::array<double, 4> Convert(double red, double green, double blue) const;
    std::array<double, 4> Convert(QRgb colour) const;
    // The picture as the press prints it, shown in sRGB again (a soft proof); alpha kept.
    QImage Proof(const QImage& picture) const;

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
};

}  // namespace quillon
