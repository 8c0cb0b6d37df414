// The shipped templates: a dozen layouts, each given a trade's palette and type. Every
// text uses the profile's merge fields, and everything stays inside the card's inner
// border (15 hundredths of an inch from each edge).
#include "CardTemplates.h"

#include <QDir>
#include <cstdio>

#include "CardBuilder.h"
#include "Generators.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/SymbolShapes.h"
#include "elements/TextElement.h"

namespace quillon::content {

namespace {

// Card sides in hundredths of an inch: 350 x 200 is 3.5 x 2 inches, and a vertical card swaps
// them.
constexpr int kWide = 350, kNarrow = 200;
constexpr int kInner = 15;
constexpr int kRayWidth = 1;  // 0.72 pt

// Multi-field blocks separate fields with newlines so each takes its own line; kContactCentred
// puts phone and email on one line, divided by a middle dot.
constexpr const char* kCompany = "{{_COMPANY_}}";
constexpr const char* kName = "{{_NAME_}}";
constexpr const char* kTitle = "{{_TITLE_}}";
constexpr const char* kWhatWeDo = "{{_WHATWEDO_}}";
constexpr const char* kSlogan = "{{_COMPANYSLOGAN1_}}";
constexpr const char* kPlace = "{{_ADDRESS_}}\n{{_CITY_}}, {{_STATE_}} {{_ZIP_}}";
constexpr const char* kContactLeft = "{{_WORKPHONE_}}\n{{_CELLPHONE_}}\n{{_EMAIL_}}";
constexpr const char* kContactRight = "{{_WEBSITE_}}\n{{_ADDRESS_}}\n{{_CITY_}}, {{_STATE_}} {{_ZIP_}}";
constexpr const char* kContactStack =
    "{{_WORKPHONE_}}\n{{_EMAIL_}}\n{{_WEBSITE_}}\n{{_ADDRESS_}}, {{_CITY_}}";
constexpr const char* kContactTall =
    "{{_WORKPHONE_}}\n{{_CELLPHONE_}}\n{{_EMAIL_}}\n{{_WEBSITE_}}\n{{_ADDRESS_}}\n{{_CITY_}}, {{_STATE_}} {{_ZIP_}}";
constexpr const char* kContactCentred =
    "{{_WORKPHONE_}}  \u00B7  {{_EMAIL_}}\n{{_WEBSITE_}}\n{{_ADDRESS_}}, {{_CITY_}}, {{_STATE_}} {{_ZIP_}}";

// The roles of text on a card, from a style.
struct Roles {
    // Types for the company, the person's name, the job title, the contact block and a short note,
    // in that order.
    Type company, name, title, contact, note;
};

// Company uses the heading face at 10 pt bold in the accent colour, name the heading face at 14 pt
// bold in ink, and title the body face at 8 pt in the muted colour. Contact uses the body face at
// 7 pt in ink, and note the same 7 pt body face in muted italic; every role starts aligned
// top-left.
Roles RolesOf(const Style& s) {
    const Type head{s.headFace, 10, 700, s.accent};
    const Type body{s.bodyFace, 7, 400, s.ink};
    return {head, Type{s.headFace, 14, 700, s.ink}, body.Sized(8).Coloured(s.muted), body,
            body.Coloured(s.muted).Italic()};
}

// Draws the chosen motif as a filled, borderless shape in r; Motif::None adds nothing.
void AddMotif(CardBuilder& b, Motif motif, QRect r, QRgb colour) {
    switch (motif) {
    case Motif::Star: b.Shape<CShapeStar>(r, colour); break;
    case Motif::Sun:  // the rays are strokes: a printable width, not the thinnest line
        b.Shape<CShapeSun>(r, colour).m_lineWidth = kRayWidth;
        break;
    case Motif::Moon: b.Shape<CShapeMoon>(r, colour); break;
    case Motif::Diamond: b.Shape<CRhombus>(r, colour); break;
    case Motif::Circle: b.Shape<CCircle>(r, colour); break;
    case Motif::None: break;
    }
}

// Front layouts of horizontal cards (350 x 200).

void Stripe(CardBuilder& b, const Style& s, const Roles& t) {
    // A 5-wide accent bar running from the top inner border to the bottom one (15 to 185).
    b.Shape<CRectangle>({kInner, kInner, 5, 170}, s.accent);
    b.Text({32, 24, 294, 18}, kCompany, t.company);
    AddMotif(b, s.motif, {308, 24, 18, 18}, s.accent);
    b.Text({32, 68, 294, 26}, kName, t.name.Sized(15));
    b.Text({32, 94, 294, 16}, kTitle, t.title);
    // The contact block sits at the bottom of its box, ending at 178, level with the right-aligned
    // note beside it.
    b.Text({32, 126, 170, 52}, kContactStack, t.contact.Aligned(0, 2));
    b.Text({206, 144, 120, 34}, kWhatWeDo, t.note.Aligned(2, 2));
}

void Centered(CardBuilder& b, const Style& s, const Roles& t) {
    b.Text({24, 24, 302, 18}, kCompany, t.company.Aligned(1));
    // 50 wide from 150, so it is centred on the 175 midline.
    b.Rule({150, 50, 50, 1}, s.accent, 1);
    b.Text({24, 60, 302, 26}, kName, t.name.Sized(15).Aligned(1));
    b.Text({24, 86, 302, 16}, kTitle, t.title.Aligned(1));
    b.Text({24, 128, 302, 48}, kContactCentred, t.contact.Aligned(1, 2));
}

void Panel(CardBuilder& b, const Style& s, const Roles& t) {
    b.Shape<CRectangle>({kInner, kInner, 110, 170}, s.accent);
    // The motif spans 58..82, centred on the panel's 70 midline, and uses the paper colour so it
    // shows against the accent.
    AddMotif(b, s.motif, {58, 40, 24, 24}, s.paper);
    // Text on the panel switches to the paper colour for contrast.
    b.Text({22, 70, 96, 60}, kCompany, t.company.Coloured(s.paper).Aligned(1, 1));
    b.Text({22, 140, 96, 34}, kWhatWeDo, t.note.Sized(6).Coloured(s.paper).Aligned(1, 0));
    b.Text({142, 28, 184, 24}, kName, t.name);
    b.Text({142, 52, 184, 16}, kTitle, t.title.Coloured(s.accent));
    b.Rule({142, 76, 36, 1}, s.accent, 2);
    // The panel layout's own contact block: phones, email, website and a one-line address.
    b.Text({142, 100, 184, 76}, "{{_WORKPHONE_}}\n{{_CELLPHONE_}}\n{{_EMAIL_}}\n{{_WEBSITE_}}\n{{_ADDRESS_}}, {{_CITY_}}",
           t.contact.Aligned(0, 2));
}

void TopBand(CardBuilder& b, const Style& s, const Roles& t) {
    // The band spans the full inner width, 15..335, and is 40 tall; company and slogan are centred
    // vertically in it.
    b.Shape<CRectangle>({kInner, kInner, 320, 40}, s.accent);
    b.Text({26, kInner, 200, 40}, kCompany, t.company.Coloured(s.paper).Aligned(0, 1));
    b.Text({200, kInner, 124, 40}, kSlogan, t.note.Sized(6).Coloured(s.paper).Aligned(2, 1));
    b.Text({26, 70, 298, 24}, kName, t.name);
    b.Text({26, 94, 298, 16}, kTitle, t.title);
    // Two 150-wide columns meet at 176; the left one is aligned left and the right one aligned
    // right.
    b.Text({26, 134, 150, 44}, kContactLeft, t.contact.Aligned(0, 2));
    b.Text({176, 134, 150, 44}, kContactRight, t.contact.Aligned(2, 2));
}

void BottomBand(CardBuilder& b, const Style& s, const Roles& t) {
    b.Text({26, 26, 298, 26}, kName, t.name.Sized(15));
    b.Text({26, 52, 298, 16}, kTitle, t.title.Coloured(s.accent));
    b.Text({26, 82, 298, 18}, kCompany, t.company.Sized(9).Coloured(s.ink));
    AddMotif(b, s.motif, {306, 26, 20, 20}, s.accent);
    // The band runs from 126 down to the 185 inner border; the contact columns on it use the paper
    // colour and are centred on its height.
    b.Shape<CRectangle>({kInner, 126, 320, 59}, s.accent);
    b.Text({26, 130, 150, 50}, kContactLeft, t.contact.Coloured(s.paper).Aligned(0, 1));
    b.Text({176, 130, 150, 50}, kContactRight, t.contact.Coloured(s.paper).Aligned(2, 1));
}

void Monogram(CardBuilder& b, const Style& s, const Roles& t) {
    // A circle from 30 to 126 in both directions, centred at (78, 100), the card's vertical
    // middle.
    b.Shape<CCircle>({30, 52, 96, 96}, s.accent);
    // Falls back to a diamond when the style has no motif, so the circle always carries a mark;
    // 56..100 centres it in the circle.
    AddMotif(b, s.motif == Motif::None ? Motif::Diamond : s.motif, {56, 78, 44, 44}, s.paper);
    b.Text({140, 24, 186, 18}, kCompany, t.company.Sized(9).Aligned(2));
    b.Text({140, 60, 186, 24}, kName, t.name.Aligned(2));
    b.Text({140, 84, 186, 16}, kTitle, t.title.Aligned(2));
    // Ends at 326, flush with the right-aligned texts.
    b.Rule({290, 108, 36, 1}, s.accent, 2);
    b.Text({140, 120, 186, 58}, kContactStack, t.contact.Aligned(2, 2));
}

void Minimal(CardBuilder& b, const Style& s, const Roles& t) {
    b.Text({26, 26, 298, 16}, kCompany, t.company.Sized(8));
    b.Text({26, 66, 298, 28}, kName, t.name.Sized(16).Coloured(s.ink));
    b.Text({26, 94, 298, 16}, kTitle, t.title);
    // A full-width hairline in the muted colour separates the identity from the contact details.
    b.Rule({26, 122, 298, 1}, s.muted, 1);
    b.Text({26, 132, 150, 46}, kPlace, t.contact.Coloured(s.muted).Aligned(0, 2));
    // The right column lists phone, email and website, aligned right.
    b.Text({176, 132, 150, 46}, "{{_WORKPHONE_}}\n{{_EMAIL_}}\n{{_WEBSITE_}}", t.contact.Aligned(2, 2));
}

void Frame(CardBuilder& b, const Style& s, const Roles& t) {
    // Double frame: a 2-wide outline 20 in from each edge and a 1-wide one 5 further in.
    b.Outline<CRectangle>({20, 20, 310, 160}, s.accent, 2);
    b.Outline<CRectangle>({25, 25, 300, 150}, s.accent, 1);
    b.Text({36, 34, 278, 18}, kCompany, t.company.Aligned(1));
    // A 12-square motif starting at 169, so it is centred on x 175.
    AddMotif(b, s.motif, {169, 56, 12, 12}, s.accent);
    b.Text({36, 72, 278, 26}, kName, t.name.Aligned(1));
    b.Text({36, 98, 278, 16}, kTitle, t.title.Aligned(1).Italic());
    b.Text({36, 122, 278, 46}, kContactCentred, t.contact.Aligned(1, 2));
}

void Slant(CardBuilder& b, const Style& s, const Roles& t) {
    // Accent parallelogram over the right half, 176..326. The company text inside is inset 20 from
    // its left and 18 from its right so the slanted ends stay clear.
    b.Shape<CShapeParallelo>({176, 24, 150, 30}, s.accent);
    b.Text({196, 24, 112, 30}, kCompany, t.company.Sized(9).Coloured(s.paper).Aligned(1, 1));
    b.Text({26, 24, 150, 30}, kWhatWeDo, t.note.Sized(6).Aligned(0, 1));
    b.Text({26, 74, 298, 26}, kName, t.name.Sized(15));
    b.Text({26, 100, 298, 16}, kTitle, t.title.Coloured(s.accent));
    b.Text({26, 134, 150, 44}, kContactLeft, t.contact.Aligned(0, 2));
    b.Text({176, 134, 150, 44}, kContactRight, t.contact.Aligned(2, 2));
}

// Front layouts of vertical cards (200 x 350).

void TallCentered(CardBuilder& b, const Style& s, const Roles& t) {
    // A 60-wide circle centred on x 100, the middle of a 200-wide card, with a 32-wide motif at
    // 84..116 on the same centre.
    b.Shape<CCircle>({70, 30, 60, 60}, s.accent);
    AddMotif(b, s.motif == Motif::None ? Motif::Diamond : s.motif, {84, 44, 32, 32}, s.paper);
    b.Text({24, 104, 152, 34}, kCompany, t.company.Sized(9).Aligned(1, 1));
    // 30 wide from 85, so it is centred on 100.
    b.Rule({85, 144, 30, 1}, s.accent, 1);
    b.Text({24, 154, 152, 44}, kName, t.name.Sized(13).Aligned(1, 1));
    b.Text({24, 198, 152, 16}, kTitle, t.title.Aligned(1));
    b.Text({24, 236, 152, 90}, kContactTall, t.contact.Aligned(1, 2));
}

void TallTopBlock(CardBuilder& b, const Style& s, const Roles& t) {
    // The block spans the full inner width (15..185) and runs 112 down from the top border.
    b.Shape<CRectangle>({kInner, kInner, 170, 112}, s.accent);
    AddMotif(b, s.motif, {88, 32, 24, 24}, s.paper);
    b.Text({24, 60, 152, 40}, kCompany, t.company.Coloured(s.paper).Aligned(1, 1));
    b.Text({24, 100, 152, 24}, kWhatWeDo, t.note.Sized(6).Coloured(s.paper).Aligned(1, 0));
    // The name sits at the bottom of its box so it rests just above the title.
    b.Text({24, 144, 152, 40}, kName, t.name.Sized(13).Aligned(0, 2));
    b.Text({24, 184, 152, 16}, kTitle, t.title);
    b.Rule({24, 208, 30, 1}, s.accent, 2);
    b.Text({24, 226, 152, 100}, kContactTall, t.contact.Aligned(0, 2));
}

void TallSideRule(CardBuilder& b, const Style& s, const Roles& t) {
    // The rectangle is taller than wide, so Rule makes it vertical, at x 26 from 26 down to 324.
    b.Rule({26, 26, 1, 298}, s.accent, 2);
    b.Text({38, 26, 138, 34}, kCompany, t.company.Sized(9));
    AddMotif(b, s.motif, {38, 66, 16, 16}, s.accent);
    b.Text({38, 140, 138, 44}, kName, t.name.Sized(13).Aligned(0, 2));
    b.Text({38, 184, 138, 16}, kTitle, t.title);
    b.Text({38, 236, 138, 88}, kContactTall, t.contact.Aligned(0, 2));
}

// Backs: the brand on the accent colour, with what the business does.
void Back(CardBuilder& b, const Style& s, const Roles& t, bool tall) {
    // Inner area: 320 x 170 on a horizontal card, 170 x 320 on a vertical one.
    const int w = (tall ? kNarrow : kWide) - 2 * kInner, h = (tall ? kWide : kNarrow) - 2 * kInner;
    b.Shape<CRectangle>({kInner, kInner, w, h}, s.accent);
    // Centre of the inner area, (175, 100) or (100, 175). The motif sits 50 above it, the company
    // box runs from 30 above to 10 below, the rule lies 16 below and the note under that.
    const int cx = kInner + w / 2, cy = kInner + h / 2;
    AddMotif(b, s.motif, {cx - 14, cy - 64, 28, 28}, s.paper);
    // The company name at 14 pt in the paper colour, centred both ways.
    b.Text({kInner + 10, cy - 30, w - 20, 40}, kCompany, t.company.Sized(14).Coloured(s.paper).Aligned(1, 1));
    b.Rule({cx - 20, cy + 16, 40, 1}, s.paper, 1);
    b.Text({kInner + 10, cy + 26, w - 20, 34}, kWhatWeDo, t.note.Sized(8).Coloured(s.paper).Aligned(1, 0));
}

// Must list every vertical layout, since it decides the card size and the back's proportions.
bool IsTall(Layout l) { return l == Layout::TallCentered || l == Layout::TallTopBlock || l == Layout::TallSideRule; }

}  // namespace

// Expects a fresh document. Sets the card size, draws the layout on side 1 and, for two-sided
// recipes, draws the back on side 2.
void BuildTemplate(CQuillonDoc& doc, const TemplateRecipe& recipe) {
    const bool tall = IsTall(recipe.layout);
    doc.SetCardSize(tall ? kNarrow : kWide, tall ? kWide : kNarrow);
    const Roles roles = RolesOf(recipe.style);
    CardBuilder front(doc, 1);
    using Draw = void (*)(CardBuilder&, const Style&, const Roles&);
    // Indexed by the layout's integer value, so the entries must follow the order of Layout's
    // enumerators and cover all of them.
    static constexpr Draw kDraw[] = {Stripe,  Centered, Panel, TopBand,      BottomBand,   Monogram,
                                     Minimal, Frame,    Slant, TallCentered, TallTopBlock, TallSideRule};
    kDraw[static_cast<int>(recipe.layout)](front, recipe.style, roles);
    if (recipe.twoSided) {
        CardBuilder back(doc, 2);
        Back(back, recipe.style, roles, tall);
        // After the back is built, the document is set to two sides and switched to side 1 so it
        // opens on the front.
        doc.SetSideCount(2);
        doc.SwitchSide(1);
    }
}

// Built on first use and then kept. Each recipe gives a file name, a layout, a style (ink, accent,
// muted, heading face, body face, and optionally a motif) and, optionally, true for a back side.
// Each fileName becomes a file name, so every name must be unique.
const std::vector<TemplateRecipe>& TemplateCatalog() {
    // Palettes: ink, accent, muted.
    static const std::vector<TemplateRecipe> catalog = {
        {"Corporate Navy Stripe", Layout::Stripe, {0xFF1E2A3A, 0xFF1F3A68, 0xFF5B6675, "Arial", "Arial"}},
        {"Corporate Slate Centered", Layout::Centered, {0xFF222831, 0xFF3D5A80, 0xFF6B7280, "Arial", "Arial"}},
        {"Consulting Top Band", Layout::TopBand, {0xFF1F2933, 0xFF2F5D8A, 0xFF616E7C, "Arial", "Arial",
                                                  Motif::None}, true},
        {"Law Office Frame", Layout::Frame, {0xFF2B1D1D, 0xFF7A1F2B, 0xFF6B5B5B, "Times New Roman",
                                             "Times New Roman", Motif::Diamond}},
        {"Finance Minimal", Layout::Minimal, {0xFF1B2B24, 0xFF1F5C45, 0xFF66736D, "Arial", "Arial"}},
        {"Real Estate Panel", Layout::Panel, {0xFF1F2D2D, 0xFF2C6E6A, 0xFF5F6F6E, "Arial", "Arial",
                                              Motif::Diamond}, true},
        {"Creative Coral Monogram", Layout::Monogram, {0xFF2A2326, 0xFFD9604C, 0xFF7A6A6E, "Arial", "Arial",
                                                       Motif::Star}},
        {"Photography Bottom Band", Layout::BottomBand, {0xFF202020, 0xFF3A3A3A, 0xFF707070, "Arial",
                                                         "Arial Narrow", Motif::Circle}},
        {"Design Studio Slant", Layout::Slant, {0xFF26212B, 0xFF6D3B73, 0xFF766C7D, "Arial", "Arial"}},
        {"Creative Vertical", Layout::TallCentered, {0xFF2A2326, 0xFFC8553D, 0xFF7A6A6E, "Arial", "Arial",
                                                     Motif::Star}, true},
        {"Construction Top Band", Layout::TopBand, {0xFF262626, 0xFFB7791F, 0xFF666666, "Arial", "Arial"}},
        {"Carpentry Panel", Layout::Panel, {0xFF2E2218, 0xFF7B5234, 0xFF6E6259, "Times New Roman", "Arial",
                                            Motif::None}},
        {"Plumbing Stripe", Layout::Stripe, {0xFF1A2530, 0xFF1D6FA3, 0xFF5E6B78, "Arial", "Arial",
                                             Motif::Circle}},
        {"Electrician Monogram", Layout::Monogram, {0xFF232323, 0xFF2E3A46, 0xFF6A6A6A, "Arial", "Arial",
                                                    Motif::Star}},
        {"Garden Care Monogram", Layout::Monogram, {0xFF1F2A1D, 0xFF4C7A34, 0xFF66705F, "Arial", "Arial",
                                                    Motif::Sun}, true},
        {"Cleaning Services Centered", Layout::Centered, {0xFF1E2B30, 0xFF2A8C9E, 0xFF5F7379, "Arial",
                                                          "Arial"}},
        {"Auto Repair Bottom Band", Layout::BottomBand, {0xFF222222, 0xFF9B2C2C, 0xFF6B6B6B, "Arial",
                                                         "Arial", Motif::Diamond}},
        {"Health Clinic Stripe", Layout::Stripe, {0xFF1C2B2B, 0xFF2A8A83, 0xFF5C6F6E, "Arial", "Arial",
                                                  Motif::Circle}},
        {"Dental Care Centered", Layout::Centered, {0xFF1D2939, 0xFF3B82C4, 0xFF64748B, "Arial", "Arial"}},
        {"Yoga Studio Vertical", Layout::TallCentered, {0xFF2B2638, 0xFF6E5A9E, 0xFF756F85, "Arial", "Arial",
                                                        Motif::Moon}},
        {"Wellness Frame", Layout::Frame, {0xFF24302A, 0xFF6B8F71, 0xFF66736B, "Times New Roman", "Arial",
                                           Motif::Circle}},
        {"Therapy Minimal", Layout::Minimal, {0xFF213033, 0xFF4F7C82, 0xFF6A7779, "Times New Roman", "Arial"}},
        {"Bakery Frame", Layout::Frame, {0xFF3A2A1E, 0xFF9C6B3F, 0xFF7A6A5C, "Times New Roman",
                                         "Times New Roman", Motif::Sun}},
        {"Cafe Vertical", Layout::TallTopBlock, {0xFF2E231D, 0xFF5A3E2E, 0xFF736459, "Times New Roman", "Arial",
                                                 Motif::Circle}, true},
        {"Restaurant Centered", Layout::Centered, {0xFF2A1E1E, 0xFF8A2E3B, 0xFF6E6060, "Times New Roman",
                                                   "Times New Roman"}, true},
        {"Catering Bottom Band", Layout::BottomBand, {0xFF262A1E, 0xFF5E6B34, 0xFF6B6F60, "Times New Roman",
                                                      "Arial", Motif::None}},
        {"Tech Startup Slant", Layout::Slant, {0xFF1E1F33, 0xFF4B4FC4, 0xFF6B6D85, "Arial", "Arial"}},
        {"Software Minimal", Layout::Minimal, {0xFF1A232B, 0xFF11809A, 0xFF5E6C75, "Arial", "Courier New"}},
        {"IT Services Panel", Layout::Panel, {0xFF1E2530, 0xFF34506E, 0xFF616B78, "Arial", "Arial",
                                              Motif::Diamond}, true},
        {"Tech Vertical", Layout::TallSideRule, {0xFF1E1F33, 0xFF4B4FC4, 0xFF6B6D85, "Arial", "Arial",
                                                 Motif::Circle}},
        {"Education Top Band", Layout::TopBand, {0xFF1C2333, 0xFF2B4C8C, 0xFF626B7F, "Times New Roman",
                                                 "Arial"}},
        {"Tutoring Monogram", Layout::Monogram, {0xFF2B2520, 0xFFC26A2E, 0xFF776B62, "Arial", "Arial",
                                                 Motif::Star}},
        {"School Vertical", Layout::TallTopBlock, {0xFF1F2A22, 0xFF2F6B45, 0xFF66706A, "Arial", "Arial",
                                                   Motif::Star}},
        {"Minimal Black", Layout::Minimal, {0xFF111111, 0xFF111111, 0xFF777777, "Arial", "Arial"}},
        {"Minimal Grey Vertical", Layout::TallSideRule, {0xFF222222, 0xFF8A8A8A, 0xFF777777, "Arial",
                                                         "Arial"}},
        {"Minimal Ivory Frame", Layout::Frame, {0xFF2A2723, 0xFFB59E7A, 0xFF7A7268, "Times New Roman",
                                                "Times New Roman"}, true},
    };
    return catalog;
}

// Builds each catalog recipe into its own document and saves it as <fileName>.qtp in
// resources/Templates. On the first failure it prints the path with the save message and returns
// false.
bool WriteTemplates(const QString& resources) {
    const QString folder = resources + "/Templates";
    QDir().mkpath(folder);
    for (const TemplateRecipe& recipe : TemplateCatalog()) {
        CQuillonDoc doc;
        BuildTemplate(doc, recipe);
        const QString path = folder + "/" + QString::fromLatin1(recipe.fileName) + ".qtp";
        const FileResult result = SaveTemplateFile(path, doc);
        if (!result.ok) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(result.message));
            return false;
        }
    }
    return true;
}

}  // namespace quillon::content
