#pragma once

namespace quillon {

// The editing engine's entry for recording an undo step of the design before an edit
// changes it. copyPictures asks for snapshots whose logo/photo pixels are copied, not
// shared (picture effects change pixels in place).
class IUndoStepRecorder {
public:
    virtual ~IUndoStepRecorder() = default;
    virtual void RecordUndoStep(bool copyPictures = false) = 0;
    // The step before a keystroke in a field: only the first keystroke of a run of
    // typing in the same field records one.
    virtual void RecordTypingStep(int /*field*/) { RecordUndoStep(false); }
};

}  // namespace quillon
