#pragma once
#include <QString>

namespace quillon {

// What the new design wizard chose: the document builds the design from it.
struct NewDesignChoice {
    QString templatePath;    // empty: no template
    QString backgroundPath;  // empty: no background picture
    float widthInches = 3.5f;
    float heightInches = 2.0f;
    bool twoSided = false;
    bool blank = false;  // start blank: the template and background are ignored
    // The template's card size in hundredths of an inch as the wizard read it; 0 when
    // the wizard did not read it (the template's own size is used then).
    int templateWidth = 0;
    int templateHeight = 0;
};

}  // namespace quillon
