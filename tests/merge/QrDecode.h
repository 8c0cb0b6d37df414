#pragma once
#include <QProcess>
#include <QString>

namespace quillon::test {

// What zbarimg reads from a picture file, or an empty string.
inline QString DecodeQrFile(const QString& png) {
    QProcess p;
    p.start("zbarimg", {"--raw", "-q", "-Sdisable", "-Sqrcode.enable", png});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    text.chop(1);  // zbarimg ends each symbol with a line break
    return text;
}

}  // namespace quillon::test
