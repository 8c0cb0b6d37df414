#pragma once
#include <QByteArray>
#include <QImage>

#include <optional>

namespace quillon {

// The system clipboard as the editor sees it: the program's private element format,
// 8-bit text and bitmaps from other programs.
class CClipboard {
public:
    static constexpr const char* kPrivateFormat = "Morvane_PrintApp";

    virtual ~CClipboard() = default;
    // Replaces the clipboard's contents with the private block as its only format.
    virtual void SetPrivateData(const QByteArray& block) = 0;
    virtual std::optional<QByteArray> PrivateData() const = 0;
    // The text block as held, terminating zero and any slack included.
    virtual std::optional<QByteArray> TextBlock() const = 0;
    virtual std::optional<QImage> Bitmap() const = 0;
    // Whether Paste would find anything: the private block, a text or a picture.
    virtual bool HasContent() const { return PrivateData() || TextBlock() || Bitmap(); }
};

// A clipboard in memory, for tests and for programs without a desktop.
class CMemoryClipboard : public CClipboard {
public:
    void SetPrivateData(const QByteArray& block) override {
        Clear();
        m_private = block;
    }
    std::optional<QByteArray> PrivateData() const override { return m_private; }
    std::optional<QByteArray> TextBlock() const override { return m_text; }
    std::optional<QImage> Bitmap() const override { return m_bitmap; }

    void SetTextBlock(const QByteArray& block) { m_text = block; }
    void SetBitmap(const QImage& image) { m_bitmap = image; }
    void Clear() {
        m_private.reset();
        m_text.reset();
        m_bitmap.reset();
    }

private:
    std::optional<QByteArray> m_private;
    std::optional<QByteArray> m_text;
    std::optional<QImage> m_bitmap;
};

}  // namespace quillon
