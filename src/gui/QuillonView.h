#pragma once
#include <QAbstractScrollArea>
#include <QPoint>

#include <memory>

#include "app/SettingsStore.h"
#include "gui/DrawnCard.h"
#include "view/ViewMapping.h"

namespace quillon {

class CDesignEditor;
class CmykConverter;
class CElement;
class CInPlaceTextBox;
class CQuillonDoc;

// The scrolling design view: shows the document's current side at the zoom with
// the card's shadow, the grid, the inner border and the card outline. It paints
// what the document holds and reports status texts. Mouse and keys go to the
// design's editor; the view draws the editor's gesture outlines and selection marks.
class CQuillonView : public QAbstractScrollArea {
    Q_OBJECT
public:
    CQuillonView(CQuillonDoc& doc, const ViewSettings& settings, QWidget* parent = nullptr);
    ~CQuillonView() override;

    float Zoom() const { return m_zoom; }
    void SetZoom(float zoom);  // a fixed zoom level
    void ZoomIn();
    void ZoomOut();
    // Zooms so that the card fills the window, and keeps it so while the window
    // changes size, until another zoom is chosen. A new view starts fitting.
    void FitCard();
    bool Fitting() const { return m_fitting; }
    bool Grid() const { return m_settings.displayGrid; }
    void ToggleGrid();
    // View > Show Bleed and Safe Area: the print shop's bleed beyond the card, the 3 mm safe
    // margin inside it.
    bool BleedGuides() const { return m_bleedGuides; }
    void SetBleedGuides(bool shown);
    // View > Proof Colours: the view as the chosen CMYK output profile prints it. Stays off when
    // the profile cannot be read.
    bool ProofColours() const { return m_proof != nullptr; }
    void SetProofColours(bool shown);
    void SetInnerBorder(bool shown);
    bool InnerBorder() const { return m_innerBorder; }
    const ViewSettings& Settings() const { return m_settings; }
    void SetSettings(const ViewSettings& settings);  // the Options dialog's OK

    void ShowSide(int side);
    QPoint VisibleOrigin() const;  // logical point at the window's top-left corner
    QPoint WindowToLogical(QPoint window) const;
    // The middle of the card as far as the window shows it (logical), where Enter places.
    QPoint VisibleCardCentre() const;
    QPoint LogicalToWindow(QPoint logical) const;
    ViewMapping Mapping() const;  // logical units to the window at the zoom and scroll
    void RefreshStatus();
    void SetEditor(CDesignEditor* editor);
    // Opens the text box over a text element.
    void StartTextEntry(CElement& text);
    CInPlaceTextBox* TextBox() const { return m_textBox; }
    // The document changed: card size, side count or elements.
    void DocumentChanged();
    // Times the card and its elements were drawn (a repaint of the marks alone draws none).
    int CardDrawCount() const { return m_drawnCard.DrawCount(); }

    // What a screen reader says: the design's name with the side shown, and the selection.
    void SetDesignName(const QString& name);
    QString AccessibleName() const;
    QString AccessibleDescription() const;

Q_SIGNALS:
    void statusText(int pane, const QString& text);
    void originChanged(float zoom, QPoint origin);  // after zoom or scroll
    void mouseMarker(QPoint window, bool clear);     // for the rulers
    void inputHandled();                             // after a click, release or key
    void textCommitted(quillon::CElement* text);     // an in-place edit ended on this element
    void popupMenuRequested(int menuId, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    DrawnCardKey CardKey() const;
    int CardBands() const;
    void DrawCard(QPainter& p, const DrawnCardKey& key) const;
    void DrawOverCard(QPainter& p) const;
    void DrawBleedGuides(QPainter& p, const ViewMapping& mapping) const;
    void DrawGridAndBorders(QPainter& p, QPoint scroll) const;
    void DrawEditorMarks(QPainter& p, const ViewMapping& mapping) const;
    void UpdateCursor(QPoint logical);
    void AfterInput();
    void RefreshSelectionStatus();  // status pane 4
    // Tells screen readers when the view's name or the selection's description changed.
    void AnnounceChanges();
    // A dark palette gets the area around the card in its window colour, a light one the grey.
    bool DarkSurroundings() const;
    QRgb SurroundingsColour() const;
    void UpdateScrollBars();
    void ApplyZoom(float zoom);
    QPoint ScrollPosition() const;
    void CentreOn(QPoint logical, QPoint window);

    static constexpr double kWheelZoomStep = 1.15;  // per notch of the wheel
    static constexpr long kCrowdedCard = 2000;       // elements on the side shown

    CQuillonDoc& m_doc;
    ViewSettings m_settings;
    float m_zoom = 1.0f;
    bool m_innerBorder = false;
    bool m_fitting = true;
    bool m_bleedGuides = false;
    std::unique_ptr<CmykConverter> m_proof;
    CDrawnCard m_drawnCard;
    CDesignEditor* m_editor = nullptr;
    CInPlaceTextBox* m_textBox = nullptr;
    QString m_designName;
    QString m_spokenName;         // as last told to screen readers
    QString m_spokenDescription;
};

}  // namespace quillon
