#include "RenderTestSupport.h"
#include "document/QuillonDoc.h"
#include "export/CardRenderer.h"
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace quillon::test {

namespace {

// Fonts need a GUI application; the offscreen platform serves without a display.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // When an application already exists, m_app stays null and TearDown resets nothing.
        if (!QGuiApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // These are static because QGuiApplication keeps the argc and argv references for its
            // whole lifetime.
            static int argc = 1;
            static char name[] = "render_tests";
            static char* argv[] = {name, nullptr};
            m_app = std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    // Before static destruction, which the application must not outlive.
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

// Registered during static initialisation, so SetUp runs before any test. googletest takes
// ownership of the environment.
[[maybe_unused]] auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

int Channel(QRgb c, int shift) { return (c >> shift) & 0xFF; }

}  // namespace

QImage RenderAlone(std::unique_ptr<CElement> element, int dpi, QRgb background)
{
    CQuillonDoc doc;
    doc.SetCardSize(350, 200);
    doc.SetBackgroundColor(1, background);
    element->m_side = 1;
    doc.AddElement(std::move(element));
    // dpi / 100 is pixels per card unit, so 300 dpi gives scale 3. Converting to RGB32 drops
    // alpha.
    return RenderSide(doc, 1, dpi / 100.0).convertToFormat(QImage::Format_RGB32);
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    // Shifts 0, 8 and 16 cover blue, green and red; alpha is never compared.
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance)
            return false;
    return true;
}

std::string Hex(QRgb colour)
{
    char text[16];
    // Alpha is masked off, so 0xFFFF0000 prints as #FF0000.
    std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFF);
    return text;
}

int CountNear(const QImage& image, QRgb colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += Near(image.pixel(x, y), colour, tolerance);
    return count;
}

QRect InkBounds(const QImage& image, QRgb background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!Near(image.pixel(x, y), background, 2))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace quillon::test
