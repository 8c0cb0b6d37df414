#pragma once
#include <QAbstractScrollArea>
#include <QPoint>

#include "app/SettingsStore.h"
#include "view/ViewMapping.h"

namespace quillon {

class CQuillonDoc;

// The scrolling design view: shows the document's current side at the zoom with
// the card's shadow, the grid, the inner border and the card outline. It paints
// what the document holds and reports status texts; editing is not done here.
class CQuillonView : public QAbstractScrollArea {
    Q_OBJECT
public:
    CQuillonView(CQuillonDoc& doc, const ViewSettings& settings, QWidget* parent = nullptr);

    float Zoom() const { return m_zoom; }
    void SetZoom(float zoom);  // a fixed zoom level
    void ZoomIn();
    void ZoomOut();
    bool Grid() const { return m_settings.displayGrid; }
    void ToggleGrid();
    void SetInnerBorder(bool shown);
    const ViewSettings& Settings() const { return m_settings; }

    void ShowSide(int side);
    QPoint VisibleOrigin() const;  // logical point at the window's top-left corner
    QPoint WindowToLogical(QPoint window) const;
    void RefreshStatus();
    // The document changed: card size, side count or elements.
    void DocumentChanged();

Q_SIGNALS:
    void statusText(int pane, const QString& text);
    void originChanged(float zoom, QPoint origin);  // after zoom or scroll
    void mouseMarker(QPoint window, bool clear);     // for the rulers

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void DrawGridAndBorders(QPainter& p) const;
    void UpdateScrollBars();
    void ApplyZoom(float zoom);
    ViewMapping Mapping() const;

    CQuillonDoc& m_doc;
    ViewSettings m_settings;
    float m_zoom = 1.0f;
    bool m_innerBorder = false;
};

}  // namespace quillon
