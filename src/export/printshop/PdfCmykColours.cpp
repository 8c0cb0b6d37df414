/*
 * Removes device RGB from a PDF in two passes. First, ColourSpaceWalker walks every object
 * reachable from the catalogue. It relabels RGB pictures, shadings, transparency groups and named
 * colour-space resources, and records in a shared RgbNames which resource names stood for RGB.
 * Then CmykContentFilter rewrites the colour operators of each page's contents and of every form
 * XObject and tiling pattern stream, using those names to know when sc/scn operands are RGB. Both
 * passes turn RGB into ink through the same CmykConverter, and the walk must run first because the
 * filters only read the names it fills in.
 */
#include "export/printshop/PdfCmykColours.h"

#include <qpdf/Pl_String.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <cctype>
#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "export/printshop/CmykProfile.h"

namespace quillon {

namespace {

const std::string kRgb = "/DeviceRGB";
const std::string kCmyk = "/DeviceCMYK";

// Names that the resources give to device RGB, plain or as the base of a pattern space.
struct RgbNames {
    // Resource keys mapped straight to /DeviceRGB. The sets pool names from every resource
    // dictionary in the document, so a name counts as RGB in any content stream once one
    // dictionary maps it so.
    std::set<std::string> plain;
    // Keys of [/Pattern /DeviceRGB] spaces, where scn carries three colour operands followed by a
    // pattern name.
    std::set<std::string> pattern;
};

// Numbers are written and read in the C locale's form whatever the program's locale is.
double ParseNumber(const std::string& text) {
    // std::from_chars rejects a leading '+', which PDF numbers may carry, so it is skipped; on
    // text that does not parse, value stays 0.
    const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
    double value = 0;
    std::from_chars(first, text.data() + text.size(), value);
    return value;
}

// Five fixed decimals with trailing zeros and a bare point removed: 0.5 gives "0.50000" then
// "0.5", 1 gives "1.00000", "1." then "1", and -0.000001 rounds to "-0.00000", ends as "-0" and is
// returned as "0".
std::string Number(double v) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 5);
    std::string s(text, written.ptr);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

// The four inks in array order, space-separated, ready to stand before k, K, sc or scn.
std::string Ink(const std::array<double, 4>& ink) {
    return Number(ink[0]) + " " + Number(ink[1]) + " " + Number(ink[2]) + " " + Number(ink[3]);
}

// Colour operators of one content stream rewritten from RGB to CMYK; everything else is
// copied token for token.
class CmykContentFilter : public QPDFObjectHandle::TokenFilter {
public:
    // Both are held by reference, so the converter and the names must outlive the filter.
    CmykContentFilter(const CmykConverter& converter, const RgbNames& names) : m_converter(converter), m_names(names) {}

    // Operators (word tokens) are handled when they arrive; every other token is held as an
    // operand until the next operator decides whether it is copied or replaced. Inline image data
    // is written at once after any held tokens, so it stays in place.
    void handleToken(const QPDFTokenizer::Token& token) override {
        switch (token.getType()) {
        case QPDFTokenizer::tt_word: Operator(token); break;
        case QPDFTokenizer::tt_inline_image:
            Flush();
            writeToken(token);
            break;
        default: m_operands.push_back(token);
        }
    }
    // Tokens left after the last operator are copied out unchanged.
    void handleEOF() override { Flush(); }

private:
    // Which colour space the current fill or stroke colour is in, as far as sc/scn need to know.
    enum class Space { Other, Rgb, RgbPattern };
    // Pushed by q and restored by Q, so a cs inside a saved state does not outlast its Q.
    struct State {
        Space fill = Space::Other;
        Space stroke = Space::Other;
    };

    void Flush() {
        for (const auto& t : m_operands)
            writeToken(t);
        m_operands.clear();
    }

    // Only integer and real operands are collected and names are skipped, so "0.2 0.4 0.6 /P0 scn"
    // gives three numbers.
    std::vector<double> Numbers() const {
        std::vector<double> values;
        for (const auto& t : m_operands)
            if (t.getType() == QPDFTokenizer::tt_integer || t.getType() == QPDFTokenizer::tt_real)
                values.push_back(ParseNumber(t.getValue()));
        return values;
    }

    // Searched from the end, so the name nearest the operator wins.
    const QPDFTokenizer::Token* LastName() const {
        for (auto it = m_operands.rbegin(); it != m_operands.rend(); ++it)
            if (it->getType() == QPDFTokenizer::tt_name)
                return &*it;
        return nullptr;
    }

    // The held operands are dropped and replaced by four ink values; the leading space keeps them
    // apart from whatever was written before.
    void WriteInk(const std::vector<double>& rgb, const std::string& suffix) {
        m_operands.clear();
        write(" " + Ink(m_converter.Convert(rgb[0], rgb[1], rgb[2])) + suffix);
    }

    void Operator(const QPDFTokenizer::Token& op) {
        const std::string& name = op.getValue();
        // Stroking operators are the upper-case forms (RG, CS, SC, SCN), so the first letter picks
        // whether the stroke or the fill state is updated.
        const bool stroke = !name.empty() && std::isupper(static_cast<unsigned char>(name[0]));
        Space& space = stroke ? m_state.stroke : m_state.fill;
        const std::vector<double> numbers = Numbers();
        // q and Q only move state; they still fall through and are written.
        if (name == "q") {
            m_stack.push_back(m_state);
        } else if (name == "Q") {
            // A Q without a matching q leaves the state as it is.
            if (!m_stack.empty()) {
                m_state = m_stack.back();
                m_stack.pop_back();
            }
        } else if ((name == "rg" || name == "RG") && numbers.size() == 3) {
            WriteInk(numbers, stroke ? " K" : " k");
            return;
        } else if ((name == "cs" || name == "CS") && LastName()) {
            const std::string& space_name = LastName()->getValue();
            space = space_name == kRgb || m_names.plain.count(space_name) ? Space::Rgb
                    : m_names.pattern.count(space_name)                   ? Space::RgbPattern
                                                                          : Space::Other;
            if (space_name == kRgb) {
                m_operands.clear();
                write(" " + kCmyk + " " + name);
                return;
            }
        } else if (name == "sc" || name == "scn" || name == "SC" || name == "SCN") {
            if (space == Space::Rgb && numbers.size() == 3) {
                WriteInk(numbers, " " + name);
                return;
            }
            if (space == Space::RgbPattern && numbers.size() == 3 && LastName()) {
                const std::string pattern = LastName()->getValue();
                WriteInk(numbers, " " + pattern + " " + name);
                return;
            }
        }
        // Any operator not rewritten above is copied with its operands as they came.
        Flush();
        writeToken(op);
    }

    const CmykConverter& m_converter;
    const RgbNames& m_names;
    std::vector<QPDFTokenizer::Token> m_operands;
    State m_state;
    std::vector<State> m_stack;
};

bool IsName(QPDFObjectHandle h, const std::string& name) { return h.isName() && h.getName() == name; }

// A type 2 function's end colours, or a stitching function's parts, in CMYK. False when the
// function is of a kind that is not converted.
bool ConvertFunction(QPDFObjectHandle function, const CmykConverter& converter, std::set<QPDFObjGen>& done) {
    // A function already met through another reference is reported as converted, so a shared
    // function is rewritten once and never turned into CMYK twice.
    if (function.isIndirect() && !done.insert(function.getObjGen()).second)
        return true;
    // A function may be a stream or a plain dictionary; its keys sit in the stream's dictionary.
    QPDFObjectHandle dictionary = function.isStream() ? function.getDict() : function;
    if (!dictionary.isDictionary())
        return false;
    // A missing or non-integer type gives false, as does a missing function at the check above.
    QPDFObjectHandle type = dictionary.getKey("/FunctionType");
    if (!type.isInteger())
        return false;
    // Type 3 stitches its parts; it counts as converted only if every part does, and the first
    // failure stops the loop.
    if (type.getIntValue() == 3) {
        QPDFObjectHandle parts = dictionary.getKey("/Functions");
        if (!parts.isArray())
            return false;
        for (int i = 0; i < parts.getArrayNItems(); ++i)
            if (!ConvertFunction(parts.getArrayItem(i), converter, done))
                return false;
        return true;
    }
    if (type.getIntValue() != 2)
        return false;
    // Both end colours must be three numbers. Each is replaced by an array of four inks written to
    // five decimals with trailing zeros trimmed, so the function gives four values to match
    // /DeviceCMYK.
    for (const char* key : {"/C0", "/C1"}) {
        QPDFObjectHandle c = dictionary.getKey(key);
        if (!c.isArray() || c.getArrayNItems() != 3)
            return false;
        double rgb[3];
        for (int i = 0; i < 3; ++i)
            if (!c.getArrayItem(i).getValueAsNumber(rgb[i]))
                return false;
        const std::array<double, 4> ink = converter.Convert(rgb[0], rgb[1], rgb[2]);
        std::vector<QPDFObjectHandle> values;
        for (double v : ink)
            values.push_back(QPDFObjectHandle::newReal(v, 5, true));
        QPDFObjectHandle(dictionary).replaceKey(key, QPDFObjectHandle::newArray(values));
    }
    return true;
}

// Walks every dictionary reachable from `h` once, relabelling device RGB where it is declared.
class ColourSpaceWalker {
public:
    ColourSpaceWalker(const CmykConverter& converter, QPDFObjectHandle srgb, RgbNames& names)
        : m_converter(converter), m_srgb(srgb), m_names(names) {}

    // Only indirect objects are recorded in m_seen, which is enough to stop reference cycles and
    // repeated visits of shared objects.
    void Visit(QPDFObjectHandle h) {
        if (h.isIndirect() && !m_seen.insert(h.getObjGen()).second)
            return;
        // Arrays are passed through so that dictionaries inside them are reached.
        if (h.isArray()) {
            for (int i = 0; i < h.getArrayNItems(); ++i)
                Visit(h.getArrayItem(i));
            return;
        }
        QPDFObjectHandle dictionary = h.isStream() ? h.getDict() : h;
        if (!dictionary.isDictionary())
            return;
        // Each dictionary is relabelled before its children are visited.
        Relabel(dictionary);
        // Only links away from the root are followed; /Parent and /P point back.
        for (const std::string& key : dictionary.getKeys())
            if (key != "/Parent" && key != "/P")
                Visit(dictionary.getKey(key));
    }

private:
    // Only spaces written exactly as the name /DeviceRGB are touched; other arrays and spaces are
    // left alone.
    void Relabel(QPDFObjectHandle dictionary) {
        // Pictures keep their pixels and are labelled with the sRGB ICC stream instead.
        if (IsName(dictionary.getKey("/Subtype"), "/Image") && IsName(dictionary.getKey("/ColorSpace"), kRgb))
            dictionary.replaceKey("/ColorSpace", QPDFObjectHandle::newArray({QPDFObjectHandle::newName("/ICCBased"), m_srgb}));
        // Shadings become /DeviceCMYK only when their function was converted. Otherwise, including
        // shadings without a /Function, they fall back to ICC-based sRGB, which still takes three
        // components.
        if (dictionary.hasKey("/ShadingType") && IsName(dictionary.getKey("/ColorSpace"), kRgb)) {
            const bool converted = ConvertFunction(dictionary.getKey("/Function"), m_converter, m_functions);
            dictionary.replaceKey("/ColorSpace",
                                  converted ? QPDFObjectHandle::newName(kCmyk)
                                            : QPDFObjectHandle::newArray({QPDFObjectHandle::newName("/ICCBased"), m_srgb}));
        }
        if (IsName(dictionary.getKey("/S"), "/Transparency") && IsName(dictionary.getKey("/CS"), kRgb))
            dictionary.replaceKey("/CS", QPDFObjectHandle::newName(kCmyk));
        // Resource dictionaries keep named spaces under /ColorSpace; for pictures and shadings
        // this key is a name or array, so the method stops there.
        QPDFObjectHandle spaces = dictionary.getKey("/ColorSpace");
        if (!spaces.isDictionary())
            return;
        for (const std::string& key : spaces.getKeys()) {
            QPDFObjectHandle space = spaces.getKey(key);
            // Each key is recorded as it is relabelled, so the content filters still treat sc/scn
            // operands set through it as RGB.
            if (IsName(space, kRgb)) {
                m_names.plain.insert(key);
                spaces.replaceKey(key, QPDFObjectHandle::newName(kCmyk));
            } else if (space.isArray() && space.getArrayNItems() == 2 && IsName(space.getArrayItem(0), "/Pattern") &&
                       IsName(space.getArrayItem(1), kRgb)) {
                m_names.pattern.insert(key);
                // Only the base space changes; the array is edited in place.
                space.setArrayItem(1, QPDFObjectHandle::newName(kCmyk));
            }
        }
    }

    const CmykConverter& m_converter;
    QPDFObjectHandle m_srgb;
    RgbNames& m_names;
    std::set<QPDFObjGen> m_seen;
    // Functions converted so far, shared by all shadings, so a function used by two shadings is
    // converted once.
    std::set<QPDFObjGen> m_functions;
};

// Runs one stream's content tokens through filter and collects the output in a string.
std::string Filtered(QPDFObjectHandle::TokenFilter& filter, QPDFObjectHandle stream) {
    std::string out;
    Pl_String sink("cmyk contents", nullptr, out);
    stream.filterAsContents(&filter, &sink);
    return out;
}

}  // namespace

// The walker runs first so that names is complete before any content filter reads it.
void ConvertColoursToCmyk(QPDF& document, const CmykConverter& converter, QPDFObjectHandle srgb) {
    RgbNames names;
    ColourSpaceWalker walker(converter, srgb, names);
    walker.Visit(document.getRoot());
    // Each page's content streams are filtered as one and replaced by a single new stream; a fresh
    // filter per page starts from the default state.
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages()) {
        CmykContentFilter filter(converter, names);
        std::string out;
        Pl_String sink("cmyk page", nullptr, out);
        page.filterContents(&filter, &sink);
        page.getObjectHandle().replaceKey("/Contents", document.newStream(out));
    }
    // Form XObjects and tiling patterns carry their own content; the page streams made above have
    // neither /Subtype /Form nor /PatternType and are passed over.
    for (QPDFObjectHandle object : document.getAllObjects()) {
        if (!object.isStream())
            continue;
        QPDFObjectHandle dictionary = object.getDict();
        const bool form = IsName(dictionary.getKey("/Subtype"), "/Form");
        const bool tiling = dictionary.getKey("/PatternType").isInteger() && dictionary.getKey("/PatternType").getIntValue() == 1;
        if (!form && !tiling)
            continue;
        CmykContentFilter filter(converter, names);
        // Null filter and decode parameters store the rewritten data without a filter.
        object.replaceStreamData(Filtered(filter, object), QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    }
}

}  // namespace quillon
