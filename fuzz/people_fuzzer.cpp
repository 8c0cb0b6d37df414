// Reads arbitrary bytes as a team file, both as CSV and as vCards.
#include "merge/PeopleReader.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("people"));
    if (FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    for (const quillon::PeopleFormat format : {quillon::PeopleFormat::Csv, quillon::PeopleFormat::VCard})
        quillon::ReadPeopleList(path, format, 4);
    return 0;
}
