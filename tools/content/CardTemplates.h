#pragma once
#include <QRgb>
#include <vector>

namespace quillon {
class CQuillonDoc;
}

namespace quillon::content {

// The symbol a template shows as its small motif, if any.
enum class Motif { None, Star, Sun, Moon, Diamond, Circle };

// A template's palette and type: ink for names, accent for the brand colour, muted for
// secondary text, paper for text on the accent.
struct Style {
    QRgb ink;
    QRgb accent;
    QRgb muted;
    const char* headFace;
    const char* bodyFace;
    Motif motif = Motif::None;
    QRgb paper = 0xFFFFFFFF;
};

enum class Layout { Stripe, Centered, Panel, TopBand, BottomBand, Monogram, Minimal, Frame, Slant,
                    TallCentered, TallTopBlock, TallSideRule };

struct TemplateRecipe {
    const char* fileName;  // without the extension
    Layout layout;
    Style style;
    bool twoSided = false;
};

const std::vector<TemplateRecipe>& TemplateCatalog();
// Fills a fresh document with the template's card size, sides and elements.
void BuildTemplate(CQuillonDoc& doc, const TemplateRecipe& recipe);

}  // namespace quillon::content
