#pragma once
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// Reading PDF files back through poppler's command-line tools.
namespace quillon::test {

// Rasterises one page (1-based) at `dpi`, or only `crop` of it (in pixels at that resolution); a
// null image when poppler fails.
inline QImage RasterisePdfPage(const QString& pdf, int page, int dpi, QRect crop = {}) {
    QTemporaryDir dir;
    const QString prefix = dir.path() + "/page";
    QStringList args{"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page)};
    if (!crop.isEmpty())
        args << "-x" << QString::number(crop.x()) << "-y" << QString::number(crop.y()) << "-W"
             << QString::number(crop.width()) << "-H" << QString::number(crop.height());
    QProcess p;
    p.start("pdftoppm", args + QStringList{"-png", "-singlefile", pdf, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

// Colours equal within rasteriser rounding (downsampled images may be off by one or two).
inline bool NearColour(QRgb a, QRgb b, int tolerance = 3) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The number of pages poppler finds in the file, or -1.
inline int PdfPageCount(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

}  // namespace quillon::test
