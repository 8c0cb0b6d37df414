// Requests of the property window and the card size dialog.
#include "elements/PictureElements.h"
#include "view/DesignEditor.h"

namespace quillon {

namespace {
constexpr int kFirstBackedUpEffect = 2000;
}

bool CDesignEditor::ChangeCardSize(const CardResizeRequest& request) {
    // An empty result leaves the card as it was and only shows the warning.
    const std::optional<QSize> size = NewCardSize(QSize(m_doc.CardWidth(), m_doc.CardHeight()), request);
    if (!size) {
        m_host.ShowMessage(QString::fromLatin1(kCardResizeRangeMessage), MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    // The document's card size and the view's coordinate mapping change in the same edit, with no
    // undo step recorded.
    Edit(Undo::None, Mark::Modified, [&] {
        ApplyCardSize(m_doc, *size);
        m_coords.SetCardSize(*size);
    });
    return true;
}

// A failure while writing keeps the fields written before it.
void CDesignEditor::ApplyProperties(const std::function<void(CElement&)>& write) {
    if (m_doc.Selection().empty()) return;
    CElement* e = m_doc.Selection().front();
    // The scope opens before write runs, so its undo step is taken before any field changes, and
    // it still closes when write throws.
    EditScope scope(*this, Undo::Record, Mark::Modified);
    try {
        write(*e);
    } catch (const std::exception&) {
    }
}

void CDesignEditor::ApplyPictureEffect(int effectCode, const std::function<void(CBtImage&)>& effect) {
    if (m_doc.Selection().empty()) return;
    auto* picture = dynamic_cast<CBtImage*>(m_doc.Selection().front());
    if (!picture) return;
    // Pixels are recorded for undo only for codes of 2000 or more on a picture whose m_hasBackup
    // is not 1: code 2003 with m_hasBackup 0 records them, code 1500 never does.
    const bool backUp = effectCode >= kFirstBackedUpEffect && picture->m_hasBackup != 1;
    Edit(backUp ? Undo::RecordPixels : Undo::None, Mark::Modified, [&] { effect(*picture); });
}

void CDesignEditor::ShadowToAll(const SharedShadow& shadow) {
    Edit(Undo::None, Mark::Leave, [&] {
        for (const auto& e : m_doc.Elements()) {
            e->m_shadowColor = shadow.color;
            e->m_shadowAlpha = shadow.alpha;
            e->m_shadowDx = shadow.dx;
            e->m_shadowDy = shadow.dy;
        }
    });
    m_sharedShadow = shadow;
}

}  // namespace quillon
