#pragma once

namespace quillon {

// The editing engine's entry for recording an undo step of the design before an edit
// changes it. copyPictures asks for snapshots whose logo/photo pixels are copied, not
// shared (picture effects change pixels in place).
class IUndoStepRecorder {
public:
    virtual ~IUndoStepRecorder() = default;
    virtual void RecordUndoStep(bool copyPictures = false) = 0;
};

}  // namespace quillon
