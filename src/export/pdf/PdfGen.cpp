/*
 * Keeps one process-wide table from integer handles to PdfWriter objects and forwards each call to
 * the writer its handle names. A handle comes from CreatePdf and stays valid until FreePdf erases
 * its writer; calls with an unknown handle do nothing or return 1.
 */
#include "export/pdf/PdfGen.h"

#include <map>
#include <memory>

#include "export/pdf/PdfWriter.h"

namespace quillon::pdf {
namespace {
std::map<int, std::unique_ptr<PdfWriter>>& Documents() {
    // A function-local static, so the table is built on first use.
    static std::map<int, std::unique_ptr<PdfWriter>> documents;
    return documents;
}

PdfWriter* Find(int handle) {
    auto it = Documents().find(handle);
    return it == Documents().end() ? nullptr : it->second.get();
}
}  // namespace

int CreatePdf(int, int) {
    // Handles count up from 1 for the life of the process.
    static int next = 0;
    ++next;
    if (next <= 0)
        next = 1;
    Documents()[next] = std::make_unique<PdfWriter>();
    return next;
}

int SetStrProp(int handle, int property, const QString& value) {
    if (PdfWriter* pdf = Find(handle))
        pdf->SetStrProp(property, value);
    return 0;
}

int SetNumProp(int handle, int property, int value) {
    if (PdfWriter* pdf = Find(handle))
        pdf->SetNumProp(property, value);
    return 0;
}

int BeginDoc(int handle) {
    PdfWriter* pdf = Find(handle);
    // 0 only when the handle exists and the writer's BeginDoc succeeded.
    return pdf && pdf->BeginDoc() ? 0 : 1;
}

int NewPage(int handle) {
    if (PdfWriter* pdf = Find(handle))
        pdf->NewPage();
    return 0;
}

int StretchDrawFromFile(int handle, int x, int y, int width, int height, const QString& bmpPath) {
    PdfWriter* pdf = Find(handle);
    return pdf ? pdf->StretchDrawFromFile(x, y, width, height, bmpPath) : 1;
}

int EndDoc(int handle) {
    PdfWriter* pdf = Find(handle);
    return pdf && pdf->EndDoc() ? 0 : 1;
}

int FreePdf(int handle) {
    // Erasing an unknown or already freed handle does nothing.
    Documents().erase(handle);
    return 0;
}

}  // namespace quillon::pdf
