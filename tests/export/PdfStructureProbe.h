#pragma once
// Reading a PDF's structure back with libqpdf: what a press's preflight looks at.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QTransform>

#include <cmath>
#include <string>
#include <vector>

namespace quillon::test {

// The decoded content streams of every page and form XObject, one string each.
inline std::string StreamText(QPDFObjectHandle stream) {
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

inline std::vector<std::string> ContentStreams(QPDF& pdf) {
    std::vector<std::string> contents;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        std::string all;
        for (QPDFObjectHandle stream : page.getPageContents())
            all += StreamText(stream) + "\n";
        contents.push_back(all);
    }
    for (QPDFObjectHandle object : pdf.getAllObjects())
        if (object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
            contents.push_back(StreamText(object));
    return contents;
}

// The whitespace-separated words of a content stream (good enough for Qt's and our streams,
// which write no strings with spaces outside text objects that are checked).
inline std::vector<std::string> Words(const std::string& content) {
    std::vector<std::string> words;
    std::string word;
    for (char c : content) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// The widths in points of every stroke of a content stream: the line width in force at each
// stroking operator, scaled by the transformation in force (q/Q, cm and w followed).
inline std::vector<double> StrokeWidthsPoints(const std::string& content) {
    struct State {
        QTransform ctm;
        double width = 1.0;
    };
    std::vector<State> stack;
    State state;
    std::vector<double> operands;
    std::vector<double> widths;
    for (const std::string& w : Words(content)) {
        char* end = nullptr;
        const double value = std::strtod(w.c_str(), &end);
        if (end && *end == '\0' && !w.empty()) {
            operands.push_back(value);
            continue;
        }
        if (w == "q") {
            stack.push_back(state);
        } else if (w == "Q" && !stack.empty()) {
            state = stack.back();
            stack.pop_back();
        } else if (w == "cm" && operands.size() >= 6) {
            const double* m = &operands[operands.size() - 6];
            state.ctm = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * state.ctm;
        } else if (w == "w" && !operands.empty()) {
            state.width = operands.back();
        } else if (w == "S" || w == "s" || w == "B" || w == "B*" || w == "b" || w == "b*") {
            widths.push_back(state.width * std::sqrt(std::fabs(state.ctm.determinant())));
        }
        operands.clear();
    }
    return widths;
}

// Where a file still uses device RGB: objects that name it and content streams that set RGB
// colours with rg or RG. Empty for a file in CMYK and ICC-based colour.
inline std::vector<std::string> DeviceRgbUses(QPDF& pdf) {
    std::vector<std::string> uses;
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        const std::string text = object.isStream() ? object.getDict().unparse() : object.unparse();
        if (text.find("/DeviceRGB") != std::string::npos)
            uses.push_back(text.substr(0, 200));
    }
    for (const std::string& content : ContentStreams(pdf))
        for (const std::string& word : Words(content))
            if (word == "rg" || word == "RG" || word == "/DeviceRGB")
                uses.push_back("content: " + word);
    return uses;
}

// The output intent's kind (/GTS_PDFX) and its profile's colour space from the ICC header
// ("CMYK"), or empty strings.
inline std::pair<std::string, std::string> OutputIntent(QPDF& pdf) {
    QPDFObjectHandle intents = pdf.getRoot().getKey("/OutputIntents");
    if (!intents.isArray() || intents.getArrayNItems() != 1)
        return {};
    QPDFObjectHandle intent = intents.getArrayItem(0);
    QPDFObjectHandle profile = intent.getKey("/DestOutputProfile");
    const std::string kind = intent.getKey("/S").isName() ? intent.getKey("/S").getName() : std::string();
    const std::string icc = profile.isStream() ? StreamText(profile) : std::string();
    return {kind, icc.size() >= 20 ? icc.substr(16, 4) : std::string()};
}

}  // namespace quillon::test
