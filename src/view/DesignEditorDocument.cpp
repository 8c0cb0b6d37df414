// The design's own commands: inserting pictures, the background picture and the
// back side.
#include <algorithm>
#include <cmath>

#include "document/FileMessages.h"
#include "elements/ElementRegistry.h"
#include "elements/PictureDecoder.h"
#include "elements/PictureElements.h"
#include "elements/PictureFiles.h"
#include "view/DesignEditor.h"
#include "view/PicturePaths.h"
#include "view/PicturePlacement.h"

namespace quillon {

namespace {
const QPoint kInsertedPictureCorner(60, 60);  // 10 units inside the card's corner
// The host shows them in the user's language (context "Engine").
const char* const kDeleteBackSideQuestion = QT_TRANSLATE_NOOP(
    "Engine", "The back side will be deleted. You can't undo this action.\nDo you want to continue with deleting?");
const char* const kBackSideAddedMessage =
    QT_TRANSLATE_NOOP("Engine",
                      "Card back side has been added to your design.\n\nClick on \"[2] Card Back\" (on the left hand "
                      "side)\nand add your text, pictures etc.");
}  // namespace

void CDesignEditor::InsertPicture() {
    m_doc.SetCurrentTool(CBtImage::kKind);
    PicturePaths& paths = ProgramPicturePaths();
    const std::optional<QString> file =
        m_host.ChoosePictureFile(QString::fromLatin1(kPictureFilter), paths.lastPicture);
    if (!file || !IsSupportedPictureFile(*file)) {
        m_doc.SetCurrentTool(kPointerTool);
        return;
    }
    paths.lastPicture = *file;
    const QSize card(m_doc.CardWidth(), m_doc.CardHeight());
    auto picture = LoadLogoPicture(*file, kInsertedPictureCorner, card.width(), card.height());
    if (picture->m_picture.isNull()) {
        RefusePicture(*file);
        return;
    }
    // A vector picture comes at the size it is drawn for; a bitmap has a unit a pixel.
    const bool vector =
        file->endsWith(".svg", Qt::CaseInsensitive) || file->endsWith(".svgz", Qt::CaseInsensitive);
    const ElementRect own = picture->GetRect();
    const QSize size = vector ? QSize(own.width(), own.height()) : picture->m_picture.size();
    std::vector<ElementRect> taken;
    for (const auto& e : m_doc.Elements())
        if (e->m_side == m_doc.CurrentSide() && e->m_kind != CBkgImage::kKind) taken.push_back(e->GetRect());
    const ElementRect placed = PlaceNewPicture(size, card, taken);
    if (vector)
        picture = LoadLogoPicture(*file, QPoint(placed.left, placed.top), placed.width(), placed.height());
    picture->SetRect(placed.left, placed.top, placed.right, placed.bottom);
    InsertElement(std::move(picture));
}

// A picture file that gives no picture is told, and the design stays as it was: an empty
// element would look like nothing happened, and an empty background would lose the one before
// it without an undo step.
void CDesignEditor::RefusePicture(const QString& file) {
    m_doc.SetCurrentTool(kPointerTool);
    m_host.ShowMessage(file_messages::PictureUnreadable(file), MessageIcon::Warning, MessageButtons::Ok);
}

CElement* CDesignEditor::InsertElement(std::unique_ptr<CElement> element) {
    element->m_side = m_doc.CurrentSide();
    CElement* added = nullptr;
    Edit(Undo::Record, Mark::Modified, [&] {
        added = m_doc.AddElement(std::move(element));
        // Only the new element is selected and tracked.
        SelectOnly(added);
        m_doc.SetCurrentTool(kPointerTool);
    });
    ShowPropertiesOfSelection(true);
    return added;
}

void CDesignEditor::SelectBackground() {
    PicturePaths& paths = ProgramPicturePaths();
    const std::optional<QString> file =
        m_host.ChoosePictureFile(QString::fromLatin1(kBackgroundFilter), paths.lastBackground);
    if (!file || !IsSupportedPictureFile(*file)) return;
    paths.lastBackground = *file;
    const QImage background = LoadBackgroundPicture(*file, QSize(m_doc.CardWidth(), m_doc.CardHeight()));
    if (background.isNull()) {
        RefusePicture(*file);
        return;
    }
    Edit(Undo::None, Mark::Modified, [&] { m_doc.SetBackgroundPicture(background); });
}

void CDesignEditor::RemoveBackground() {
    Edit(Undo::None, Mark::Modified, [this] { m_doc.RemoveBackgroundPicture(); });
}

// Neither adding nor removing the back side marks the design modified.
void CDesignEditor::ToggleBackSide() {
    if (m_doc.SideCount() == 2) {
        if (!m_host.ShowMessage(QString::fromLatin1(kDeleteBackSideQuestion), MessageIcon::Information,
                                MessageButtons::YesNo))
            return;
        CancelGesture();
        Edit(Undo::None, Mark::Leave, [this] {
            m_history.Clear();
            ElementList& list = m_doc.Elements();
            std::erase_if(list, [](const auto& e) { return e->m_side == 2; });
            m_doc.SetSideCount(1);
            ClearSelection();
        });
        return;
    }
    m_doc.SetSideCount(2);
    m_doc.UpdateAllViews();
    m_host.ShowMessage(QString::fromLatin1(kBackSideAddedMessage), MessageIcon::Information, MessageButtons::Ok);
    m_doc.UpdateAllViews();
}

}  // namespace quillon
