/*
 * Draws every entry of a fill-pattern combo box itself. PaintEntry lays out the entry's number and
 * a swatch filled through FillShape in the stored fill and pattern colours. PatternDelegate calls
 * it for the rows of the drop-down. paintEvent calls it for the closed box, after drawing the
 * style's chrome with its text and icon cleared. SetColors repaints both places.
 */
#include "gui/properties/GradientPatternCbo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "elements/FillShape.h"
#include "elements/graphics/Graphics.h"
#include "gui/AccessibleChrome.h"

namespace quillon {

namespace {

constexpr int kRowHeight = 22;

class PatternDelegate : public QStyledItemDelegate {
public:
    // The delegate is parented to the combo box, which owns and deletes it.
    explicit PatternDelegate(CGradientPatternCbo& list) : QStyledItemDelegate(&list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem background = option;
        background.text.clear();
        // The style paints the row's background and selection with the text cleared, so only
        // PaintEntry draws the contents.
        QStyledItemDelegate::paint(painter, background, QModelIndex());
        painter->save();
        if (option.state & QStyle::State_Selected)
            painter->setPen(option.palette.color(QPalette::HighlightedText));
        else
            painter->setPen(option.palette.color(QPalette::Text));
        // The pen set above colours the number, while PaintEntry's outline and its "None" text use
        // the list's palette.
        m_list.PaintEntry(*painter, option.rect, index.row());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Rows are at least kRowHeight (22) pixels high so the swatch has room.
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(0, kRowHeight));
    }

private:
    CGradientPatternCbo& m_list;
};

}  // namespace

CGradientPatternCbo::CGradientPatternCbo(QWidget* parent) : QComboBox(parent) {
    for (int i = 0; i < kFillPatternCount; ++i) {
        // Entry 0 reads "00:" and the others show two digits, so 7 gives "07"; the item data is
        // the pattern index.
        addItem(i == 0 ? QStringLiteral("00:") : QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), i);
        setItemData(i, PatternName(i), Qt::AccessibleTextRole);
    }
    setItemDelegate(new PatternDelegate(*this));
    setMaxVisibleItems(12);
    view()->setMinimumWidth(160);  // swatches wide enough to tell the gradients apart
    setMinimumHeight(kRowHeight + 4);
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetAccessibleValue(*this, PatternName(index)); });
    SetAccessibleValue(*this, PatternName(currentIndex()));
}

QString CGradientPatternCbo::PatternName(int index) {
    if (index < 0) return {};
    return index == 0 ? tr("None") : tr("Pattern %1").arg(index);
}

void CGradientPatternCbo::SetColors(QRgb fill, QRgb pattern) {
    m_fill = fill;
    m_pattern = pattern;
    update();
    view()->viewport()->update();
}

void CGradientPatternCbo::PaintEntry(QPainter& painter, const QRect& rect, int index) const {
    // The left quarter holds the number. For a 160-pixel row, n is 40 and the text takes 36 pixels
    // from left+4. The swatch then starts at left+42 and is 114 pixels wide, and a 22-pixel row
    // gives it a height of 16.
    const int n = rect.width() / 4;
    const QRect textRect(rect.left() + 4, rect.top() + 1, n - 4, rect.height() - 2);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, itemText(index));

    const QRect swatch(rect.left() + n + 2, rect.top() + 3, rect.width() - n - 6, rect.height() - 6);
    // A rect too small for a swatch leaves only the number.
    if (swatch.width() <= 2 || swatch.height() <= 2) return;
    if (index == 0) {
        painter.fillRect(swatch, palette().color(QPalette::Base));
        painter.save();
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(swatch, Qt::AlignCenter, tr("None"));
        painter.restore();
    } else {
        CGraphics g(painter, 1.0);
        // The hatch origin is set to the swatch's corner so each swatch's pattern starts at its
        // own corner.
        g.SetHatchOrigin(swatch.topLeft());
        FillShape(g, QRectF(swatch), index, m_fill, m_pattern, 102, {}, nullptr);
    }
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::Text), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(swatch).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void CGradientPatternCbo::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are cleared so the style draws only the frame and arrow; the entry is painted
    // into the edit field below.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // A disabled box draws its entry faded.
    if (!isEnabled()) painter.setOpacity(0.45);
    if (currentIndex() >= 0) PaintEntry(painter, field, currentIndex());
    painter.setOpacity(1.0);
    DrawFocusFrame(painter, *this);
}

}  // namespace quillon
