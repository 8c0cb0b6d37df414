/*
 * Finds what keeps a shown Qt window from being used with the keyboard and a screen reader.
 * TabChain walks the window's focus chain once round and keeps the widgets a Tab press can land
 * on. AccessibilityProblems uses that chain three times: each stop needs a non-blank accessible
 * name; every usable interactive child must be in it or reached by arrows from it; and each step
 * from one stop to the next is compared by global rectangles against reading order. The helpers
 * decide which widgets count and how a problem names them.
 */
#include "gui/AccessibilityCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

namespace quillon::test {

namespace {

// A widget that is part of a compound control: the control itself is the tab stop (an item
// view's headers, scroll bars and corner button are parts of the view; so are a scroll area's
// scroll bars: the keyboard scrolls through it).
bool InsideCompound(const QWidget* w) {
    // Scroll bars and headers count as parts of any scroll-area ancestor; every other widget only
    // of a spin box, combo box or item view.
    const bool scrollPart = qobject_cast<const QScrollBar*>(w) || qobject_cast<const QHeaderView*>(w);
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return true;
        if (scrollPart && qobject_cast<const QAbstractScrollArea*>(p)) return true;
        // The window itself is still tested before the loop stops; ancestors in an owning window
        // are not.
        if (p->isWindow()) break;
    }
    return false;
}

bool Interactive(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

bool Usable(const QWidget* w, const QWidget* window) {
    // The window comparison drops widgets of child windows that findChildren also returns;
    // isVisibleTo drops widgets under a hidden ancestor even when the widgets themselves are not
    // hidden.
    return w->window() == window && w->isVisibleTo(window) && w->isEnabled() && !InsideCompound(w) &&
           !w->focusProxy();
}

QString Describe(const QWidget* w) {
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) text += " \"" + w->objectName() + '"';
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        text += " '" + b->text() + '\'';
    return text;
}

// An unchecked button of an exclusive group (radio buttons): Tab stops at the group's checked
// button only, and the arrow keys move on from there to the others.
bool ReachedByArrows(const QWidget* w, const QList<QWidget*>& chain) {
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    // Only checkable auto-exclusive buttons qualify, and only when another auto-exclusive button
    // under the same parent is itself a tab stop.
    if (!button || !button->autoExclusive() || !button->isCheckable()) return false;
    for (QWidget* other : chain) {
        const auto* b = qobject_cast<const QAbstractButton*>(other);
        if (b && b != button && b->autoExclusive() && b->parentWidget() == button->parentWidget())
            return true;
    }
    return false;
}

// Global coordinates let stops with different parents be compared.
QRect GlobalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

}  // namespace

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // Trimming makes a whitespace-only name count as missing.
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

QList<QWidget*> TabChain(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        // TabFocus is set in StrongFocus and WheelFocus but not in ClickFocus, so click-only
        // widgets are never stops.
        if (Usable(w, window) && (w->focusPolicy() & Qt::TabFocus) && !chain.contains(w)) chain.append(w);
    }
    return chain;
}

QStringList AccessibilityProblems(QWidget* window) {
    QStringList problems;
    const QList<QWidget*> chain = TabChain(window);
    for (QWidget* w : chain) {
        if (AccessibleName(w).isEmpty()) problems << "no accessible name: " + Describe(w);
    }
    // findChildren is recursive and includes nested windows; Usable filters those out.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (Usable(w, window) && Interactive(w) && !chain.contains(w) && !ReachedByArrows(w, chain))
            problems << "not reachable with Tab: " + Describe(w);
    }
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect a = GlobalRect(chain[i - 1]);
        const QRect b = GlobalRect(chain[i]);
        // Rows overlap vertically; QRect bottom is top + height - 1, so a at top 0, bottom 19 and
        // b at top 10, bottom 29 share a row.
        const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
        // b wholly above a and starting left of a's right edge; a b that starts at or right of a's
        // right edge is a new column, which is allowed. With a at (200,100) sized 100x20 (right
        // 299) and b at (50,40) sized 80x20 (bottom 59), the step is flagged.
        const bool backUp = b.bottom() <= a.top() && b.left() < a.right();
        const bool leftward = sameRow && b.right() <= a.left();
        if (backUp || leftward)
            problems << "tab order against reading order: " + Describe(chain[i - 1]) + " -> " + Describe(chain[i]);
    }
    return problems;
}

}  // namespace quillon::test
