#pragma once
#include "view/Clipboard.h"

namespace quillon {

// The desktop clipboard: the program's element block travels under a MIME type of
// its own; text and images put there by other programs are read back for pasting.
class CSystemClipboard : public CClipboard {
public:
    static constexpr const char* kElementsMimeType = "application/x-quillon-elements";

    void SetPrivateData(const QByteArray& block) override;
    std::optional<QByteArray> PrivateData() const override;
    // UTF-8 bytes with a terminating zero.
    std::optional<QByteArray> TextBlock() const override;
    std::optional<QImage> Bitmap() const override;
    // Asks for the formats only, without converting the contents.
    bool HasContent() const override;
};

}  // namespace quillon
