#include "gui/TipOfTheDayDlg.h"

#include "gui/AccessibleChrome.h"
#include "gui/CommandIcon.h"
#include "gui/EngineText.h"
#include "gui/MessageBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace quillon {

namespace {

// A label on the palette's text background (white on a light desktop), so that it follows a
// dark or high-contrast palette.
QLabel* WhiteLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    label->setForegroundRole(QPalette::Text);
    return label;
}

}  // namespace

CTipOfTheDayDlg::CTipOfTheDayDlg(const QString& tipsPath, QWidget* parent) : QDialog(parent), m_tips({}) {
    setWindowTitle(tr("Tip of the Day"));
    auto* picture = new QLabel(this);
    picture->setPixmap(ApplicationIcon().pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* heading = WhiteLabel(QStringLiteral(" "), this);
    heading->setObjectName(QStringLiteral("ctl1155"));
    m_tip = WhiteLabel(EngineText(kNoTipsText), this);
    m_tip->setObjectName(QStringLiteral("ctl1156"));
    m_tip->setWordWrap(true);
    m_tip->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_tip->setMargin(8);
    m_tip->setMinimumSize(340, 140);
    m_showAtStartup = new QCheckBox(tr("Show Tip at Startup"), this);
    m_showAtStartup->setChecked(true);
    // Made in reading order, which Tab follows.
    m_previous = new QPushButton(tr("&Previous Tip"), this);
    m_next = new QPushButton(tr("&Next Tip"), this);
    m_ok = new QPushButton(tr("OK"), this);
    QPushButton* ok = m_ok;
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_next, &QPushButton::clicked, this, &CTipOfTheDayDlg::NextTip);
    connect(m_previous, &QPushButton::clicked, this, &CTipOfTheDayDlg::PreviousTip);

    auto* grid = new QGridLayout(this);
    grid->addWidget(picture, 0, 0, 2, 1);
    grid->addWidget(heading, 0, 1, 1, 3);
    grid->addWidget(m_tip, 1, 1, 1, 3);
    grid->addWidget(m_showAtStartup, 2, 0, 1, 4);
    grid->addWidget(m_previous, 3, 1);
    grid->addWidget(m_next, 3, 2);
    grid->addWidget(ok, 3, 3);
    grid->setColumnStretch(1, 1);

    if (auto tips = ReadTipsFile(tipsPath)) m_tips = CTipList::AtRandom(std::move(*tips));
    else m_fileMissing = true;
    ShowTip();
}

void CTipOfTheDayDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_fileMissing && !m_reported) {
        m_reported = true;
        QTimer::singleShot(0, this, [this] { ShowMessage(this, kTipsOpenFailedMessage); });
    }
}

bool CTipOfTheDayDlg::ShowAtStartup() const { return m_showAtStartup->isChecked(); }
QString CTipOfTheDayDlg::TipText() const { return m_tip->text(); }

// The buttons carry the tip as their description, so that a screen reader reads the tip
// with the button focused at opening, and the new tip on the paging button just pressed.
void CTipOfTheDayDlg::ShowTip() {
    if (!m_tips.IsEmpty()) m_tip->setText(m_tips.Current());
    for (QPushButton* button : {m_previous, m_next, m_ok}) SetAccessibleValue(*button, m_tip->text());
}

void CTipOfTheDayDlg::NextTip() {
    m_tips.Next();
    ShowTip();
}

void CTipOfTheDayDlg::PreviousTip() {
    m_tips.Previous();
    ShowTip();
}

}  // namespace quillon
