#pragma once
#include <QCoreApplication>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "effects/EffectParams.h"

namespace quillon {

class IPictureRequestSink;

// Opens an effect's settings dialog modally. The dialog calls `preview` with its values
// whenever they change; it returns the final values on OK and nothing on Cancel.
class IEffectDialogRunner {
public:
    virtual ~IEffectDialogRunner() = default;
    virtual std::optional<EffectParams> Run(int code, const EffectParams& start,
                                            const std::function<void(const EffectParams&)>& preview) = 0;
};

// The picture edit page: effect groups and their labels, and what a click on a label
// asks of the design view.
class CPropImgEdit {
public:
    enum class Group { EdgeEffects, ColorAdjustment, RotateFlip, OtherEffects };

    struct EffectLabel {
        int code;  // also the label's control id
        const char* text;
        QRect rect;
    };

    // The caption is "Edge Effects" until a group is chosen.
    void OnGroupChosen(Group group);
    Group CurrentGroup() const { return m_group; }
    const QString& Caption() const { return m_caption; }
    std::vector<EffectLabel> Labels() const;  // of the current group
    static std::vector<EffectLabel> LabelsOf(Group group);

    // The edge dialogs' starting back colour: the current side's background (0x00BBGGRR).
    void SetDefaultBackColour(uint32_t colorRef) { m_defaultBackColour = colorRef; }
    uint32_t DefaultBackColour() const { return m_defaultBackColour; }

    // A label was clicked: settings effects keep a backup while their dialog previews,
    // put it back when it closes and, on OK, apply once; the others apply at once.
    void OnEffectClicked(int code, IPictureRequestSink& requests, IEffectDialogRunner& dialogs) const;

private:
    Group m_group = Group::EdgeEffects;
    QString m_caption = QCoreApplication::translate("Engine", "Edge Effects");
    uint32_t m_defaultBackColour = 0x00FFFFFF;
};

}  // namespace quillon
