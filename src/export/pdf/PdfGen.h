#pragma once
#include <QString>

// The PDF library calls the export uses, over PdfWriter: documents are named by integer handles.
// CreatePdf returns 0 when no document can be made; StretchDrawFromFile returns 0 when the image
// was placed; EndDoc returns 0 when the file is complete. The other results carry no meaning.
namespace quillon::pdf {

int CreatePdf(int reserved1, int reserved2);
int SetStrProp(int handle, int property, const QString& value);
int SetNumProp(int handle, int property, int value);
int BeginDoc(int handle);
int NewPage(int handle);
int StretchDrawFromFile(int handle, int x, int y, int width, int height, const QString& bmpPath);
int EndDoc(int handle);
int FreePdf(int handle);

}  // namespace quillon::pdf
