#include <QTextStream>

#include "cli/Commands.h"
#include "core/Ansi.h"
#include "printing/PrintLayoutStore.h"

namespace quillon::cli {

// Lists the print sheet layouts as the program reads them, one per line: name, rows, columns,
// column gap, row gap, top margin, left margin, sheet width, sheet height, card width and card
// height in inches with four decimals. Line breaks inside a name show as blanks. A line with
// fewer than eleven fields is listed as the print options list it: its name and the fields it
// has, the missing ones empty.
int RunLayouts(const QStringList& args) {
    QString file;
    if (args.size() == 2 && args[0] == "--file")
        file = args[1];
    else if (!args.isEmpty()) {
        PrintError("usage: quillon-cli layouts [--file FILE]");
        return kUsage;
    }
    PrintLayoutStore store = file.isEmpty() ? PrintLayoutStore() : PrintLayoutStore(file);
    const std::optional<QString> problem = store.Load();
    QTextStream out(stdout);
    for (int i = 0; i < store.Names().size(); ++i) {
        int fieldCount = 0;
        PrintSheetLayout layout = PrintSheetLayout::FromFields(store.Lines()[size_t(i)], fieldCount);
        layout.name.replace(QLatin1String("\r\n"), QLatin1String(" "));
        layout.name.replace(QLatin1Char('\r'), QLatin1Char(' '));
        layout.name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QByteArray line = layout.ToLine(4, fieldCount);
        out << FromAnsi(std::string_view(line.constData(), size_t(line.size()))) << '\n';
    }
    out.flush();
    if (problem) {
        PrintError(*problem);
        return kFailed;
    }
    return kOk;
}

}  // namespace quillon::cli
