#include "gui/printing/ChosenProfile.h"

namespace quillon {

// One string for the whole process, created on the first call; callers assign through the
// reference.
QString& ChosenProfilePath() {
    static QString path;
    return path;
}

}  // namespace quillon
