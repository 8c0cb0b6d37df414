/*
 * Finds, loads and checks ICC CMYK output profiles with LittleCMS and builds CmykConverter's
 * transforms from one. Loading reads the whole file, opens it from memory and accepts only
 * output-class profiles in CMYK colour space; a folder search keeps each match's name and path but
 * drops its bytes. The converter builds an sRGB-to-CMYK transform, an sRGB soft-proof through the
 * profile, and a 256-entry table of black-only ink for greys. Convert uses that table for neutral
 * colours and the transform otherwise; Proof runs the proofing transform in place, row by row.
 */
#include "export/printshop/CmykProfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <lcms2.h>

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

// Larger files are refused as not CMYK without being read.
constexpr qint64 kMaxProfileBytes = 32 * 1024 * 1024;
constexpr int kGreyLevels = 256;

// unique_ptr deleters close profiles and transforms on every return path.
struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

Profile OpenProfile(const QByteArray& data) {
    // A null handle when the bytes are no valid profile; IsCmykOutput treats null as false.
    return Profile(cmsOpenProfileFromMem(data.constData(), static_cast<cmsUInt32Number>(data.size())));
}

bool IsCmykOutput(cmsHPROFILE profile) {
    return profile && cmsGetColorSpace(profile) == cmsSigCmykData && cmsGetDeviceClass(profile) == cmsSigOutputClass;
}

QString Description(cmsHPROFILE profile, const QString& path) {
    char text[256] = {};
    // A result above 1 means there is text beyond the terminating zero.
    if (cmsGetProfileInfoASCII(profile, cmsInfoDescription, "en", "US", text, sizeof text) > 1) {
        const QString name = QString::fromLatin1(text).simplified();
        if (!name.isEmpty())
            return name;
    }
    return QFileInfo(path).fileName();
}

// CIE lightness of an sRGB grey level from 0 to 1.
double SrgbLightness(double v) {
    // sRGB decoding, then CIE L*: v = 0.5 gives linear 0.214 and lightness about 53.4. The
    // 216/24389 threshold switches to the linear part near black.
    const double linear = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    const double f = linear > 216.0 / 24389 ? std::cbrt(linear) : (24389.0 / 27 * linear + 16) / 116;
    return 116 * f - 16;
}

}  // namespace

struct CmykConverter::Handles {
    Transform toCmyk;
    Transform proof;
    std::array<double, kGreyLevels> greyK{};  // black ink of each sRGB grey level, 0 to 1
};

QString DefaultCmykProfilePath() { return QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc"); }

QStringList CmykProfileFolders() {
    const QString home = QDir::homePath();
    return {QStringLiteral("/usr/share/color/icc"), QStringLiteral("/usr/local/share/color/icc"),
            home + "/.local/share/color/icc", home + "/.color/icc"};
}

std::variant<CmykProfile, QString> LoadCmykProfile(const QString& path) {
    // Built once here and returned both for an oversized file and for a profile of the wrong kind.
    const QString notCmyk = QStringLiteral("%1 is no CMYK output profile.").arg(QDir::toNativeSeparators(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The colour profile %1 could not be read.").arg(QDir::toNativeSeparators(path));
    if (file.size() > kMaxProfileBytes)
        return notCmyk;
    CmykProfile result;
    result.path = path;
    // The bytes are kept so CmykConverter can later open the profile from memory.
    result.data = file.readAll();
    const Profile profile = OpenProfile(result.data);
    if (!IsCmykOutput(profile.get()))
        return notCmyk;
    result.name = Description(profile.get(), path);
    return result;
}

std::variant<CmykProfile, QString> ChosenCmykProfile(const QString& path) {
    return LoadCmykProfile(path.isEmpty() ? DefaultCmykProfilePath() : path);
}

std::vector<CmykProfile> FindCmykProfiles(const QStringList& folders) {
    std::vector<CmykProfile> found;
    for (const QString& folder : folders) {
        // Both letter cases of each extension are listed; subfolders and symlinks are followed.
        QDirIterator it(folder, {QStringLiteral("*.icc"), QStringLiteral("*.icm"), QStringLiteral("*.ICC"),
                                 QStringLiteral("*.ICM")},
                        QDir::Files | QDir::Readable, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QString path = it.next();
            auto profile = LoadCmykProfile(path);
            if (auto* cmyk = std::get_if<CmykProfile>(&profile)) {
                cmyk->data.clear();  // read again when chosen
                found.push_back(std::move(*cmyk));
            }
        }
    }
    // Sorted by name in the user's locale, with the path breaking ties between profiles of the
    // same name.
    std::sort(found.begin(), found.end(), [](const CmykProfile& a, const CmykProfile& b) {
        return a.name.localeAwareCompare(b.name) < 0 || (a.name == b.name && a.path < b.path);
    });
    return found;
}

QByteArray SrgbProfileData() {
    const Profile srgb(cmsCreate_sRGBProfile());
    cmsUInt32Number size = 0;
    // The first call, with a null buffer, only asks for the size; the second fills the array. An
    // empty array means failure.
    if (!srgb || !cmsSaveProfileToMem(srgb.get(), nullptr, &size))
        return {};
    QByteArray data(static_cast<qsizetype>(size), '\0');
    if (!cmsSaveProfileToMem(srgb.get(), data.data(), &size))
        return {};
    return data;
}

CmykConverter::CmykConverter(const CmykProfile& profile) : m_handles(std::make_unique<Handles>()) {
    const Profile cmyk = OpenProfile(profile.data);
    // A profile that fails the check leaves every handle empty, so IsValid is false and Proof
    // returns pictures unchanged.
    if (!IsCmykOutput(cmyk.get()))
        return;
    const Profile srgb(cmsCreate_sRGBProfile());
    const Profile lab(cmsCreateLab4Profile(nullptr));
    constexpr cmsUInt32Number flags = cmsFLAGS_BLACKPOINTCOMPENSATION;
    m_handles->toCmyk.reset(cmsCreateTransform(srgb.get(), TYPE_RGB_DBL, cmyk.get(), TYPE_CMYK_DBL,
                                               INTENT_RELATIVE_COLORIMETRIC, flags));
    m_handles->proof.reset(cmsCreateProofingTransform(srgb.get(), TYPE_BGRA_8, srgb.get(), TYPE_BGRA_8, cmyk.get(),
                                                      INTENT_RELATIVE_COLORIMETRIC, INTENT_RELATIVE_COLORIMETRIC,
                                                      flags | cmsFLAGS_SOFTPROOFING | cmsFLAGS_COPY_ALPHA));
    const Transform toLab(
        cmsCreateTransform(cmyk.get(), TYPE_CMYK_DBL, lab.get(), TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0));
    if (!m_handles->toCmyk || !toLab) {
        m_handles->toCmyk.reset();
        return;
    }
    // Lightness of black ink alone at k percent; it falls as k grows.
    const auto lightness = [&](double k) {
        const double ink[4] = {0, 0, 0, k};
        cmsCIELab lab{};
        cmsDoTransform(toLab.get(), ink, &lab, 1);
        return lab.L;
    };
    // Lightness of bare paper and of full black ink, the two ends every grey is mapped between.
    const double paper = lightness(0), solid = lightness(100);
    for (int level = 0; level < kGreyLevels; ++level) {
        // sRGB lightness 0 to 100 maps linearly onto solid..paper. For example, with paper 95 and
        // solid 15, level 128 (lightness about 53.6) aims at 15 + 0.536 x 80, about 57.9.
        const double target = solid + SrgbLightness(level / 255.0) / 100.0 * (paper - solid);
        double low = 0, high = 100;
        // Bisection relies on lightness falling as K grows; 24 halvings narrow 0..100 to about
        // 6e-6 percent.
        for (int step = 0; step < 24; ++step) {
            const double k = (low + high) / 2;
            (lightness(k) > target ? low : high) = k;
        }
        // The midpoint divided by 200 turns percent into 0..1. The ends are pinned: level 0 is
        // full black and level 255 is no ink.
        m_handles->greyK[static_cast<size_t>(level)] = level == 0 ? 1.0 : level == 255 ? 0.0 : (low + high) / 200;
    }
}

CmykConverter::~CmykConverter() = default;

bool CmykConverter::IsValid() const { return m_handles->toCmyk != nullptr; }

std::array<double, 4> CmykConverter::Convert(double red, double green, double blue) const {
    red = std::clamp(red, 0.0, 1.0);
    green = std::clamp(green, 0.0, 1.0);
    blue = std::clamp(blue, 0.0, 1.0);
    // Channels within 1e-4 of each other count as neutral grey.
    if (std::abs(red - green) < 1e-4 && std::abs(green - blue) < 1e-4) {
        // Interpolates between neighbouring table entries. Red 0.5 gives at = 127.5, the mean of
        // entries 127 and 128. Red 1 gives below clamped to 254 with t = 1, so entry 255 (no ink)
        // is returned.
        const double at = red * (kGreyLevels - 1);
        const int below = std::min(static_cast<int>(at), kGreyLevels - 2);
        const double t = at - below;
        const auto& k = m_handles->greyK;
        return {0, 0, 0, k[static_cast<size_t>(below)] * (1 - t) + k[static_cast<size_t>(below) + 1] * t};
    }
    const double rgb[3] = {red, green, blue};
    double ink[4] = {};
    if (m_handles->toCmyk)
        cmsDoTransform(m_handles->toCmyk.get(), rgb, ink, 1);
    std::array<double, 4> result;
    for (size_t i = 0; i < 4; ++i)
        result[i] = std::clamp(ink[i] / 100.0, 0.0, 1.0);
    return result;
}

std::array<double, 4> CmykConverter::Convert(QRgb colour) const {
    return Convert(qRed(colour) / 255.0, qGreen(colour) / 255.0, qBlue(colour) / 255.0);
}

QImage CmykConverter::Proof(const QImage& picture) const {
    if (!m_handles->proof || picture.isNull())
        return picture;
    // ARGB32 gives four bytes per pixel in every row, the layout the 8-bit proofing transform was
    // built for, and a detached copy that can be changed in place.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        uchar* row = result.scanLine(y);
        cmsDoTransform(m_handles->proof.get(), row, row, static_cast<cmsUInt32Number>(result.width()));
    }
    return result;
}

QString CmykConversionText(const CmykProfile& profile) {
    return QStringLiteral("Colours are converted to CMYK for %1; greys and black print with black ink only, "
                          "pictures stay sRGB for the press to convert.")
        .arg(profile.name);
}

}  // namespace quillon
