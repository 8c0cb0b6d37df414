// The design's own commands: inserting pictures, the background picture and the
// back side.
#include <algorithm>
#include <cmath>

#include "elements/ElementRegistry.h"
#include "elements/PictureDecoder.h"
#include "elements/PictureElements.h"
#include "elements/PictureFiles.h"
#include "view/DesignEditor.h"
#include "view/PicturePaths.h"

namespace quillon {

namespace {
const QPoint kInsertedPictureCorner(60, 60);  // 10 units inside the card's corner
constexpr int kInsertedPictureMargin = 10;

// A picture larger than the card less a margin on each side is scaled to fit it,
// keeping its proportions; a smaller one keeps its size.
ElementRect FittedInCard(QSize pixels, QSize card) {
    const double roomW = std::max(1, card.width() - 2 * kInsertedPictureMargin);
    const double roomH = std::max(1, card.height() - 2 * kInsertedPictureMargin);
    double scale = 1.0;
    if (pixels.width() > 0 && pixels.height() > 0)
        scale = std::min({1.0, roomW / pixels.width(), roomH / pixels.height()});
    const int w = std::max(1, static_cast<int>(std::lround(pixels.width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(pixels.height() * scale)));
    return {kInsertedPictureCorner.x(), kInsertedPictureCorner.y(), kInsertedPictureCorner.x() + w,
            kInsertedPictureCorner.y() + h};
}
const char* const kDeleteBackSideQuestion =
    "The back side will be deleted. You can't undo this action.\nDo you want to continue with deleting?";
const char* const kBackSideAddedMessage =
    "Card back side has been added to your design.\n\nClick on \"[2] Card Back\" (on the left hand side)\nand add "
    "your text, pictures etc.";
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
    auto picture = LoadLogoPicture(*file, kInsertedPictureCorner, m_doc.CardWidth(), m_doc.CardHeight());
    // A vector picture is already drawn for the size it is placed at; a bitmap is fitted by its pixels.
    const bool vector = file->endsWith(".svg", Qt::CaseInsensitive) || file->endsWith(".svgz", Qt::CaseInsensitive);
    if (!picture->m_picture.isNull() && !vector)
        picture->SetRect(FittedInCard(picture->m_picture.size(), QSize(m_doc.CardWidth(), m_doc.CardHeight())));
    InsertElement(std::move(picture));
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

// A picture that cannot be read still replaces the old background, with an empty one.
void CDesignEditor::SelectBackground() {
    PicturePaths& paths = ProgramPicturePaths();
    const std::optional<QString> file =
        m_host.ChoosePictureFile(QString::fromLatin1(kBackgroundFilter), paths.lastBackground);
    if (!file || !IsSupportedPictureFile(*file)) return;
    paths.lastBackground = *file;
    Edit(Undo::None, Mark::Modified, [&] { m_doc.SetBackgroundPicture(
                                   LoadBackgroundPicture(*file, QSize(m_doc.CardWidth(), m_doc.CardHeight()))); });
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
