// Texts for scripts/check-tr.py: the lines ending in "// FLAG" must be found, no other.
void Fixture(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("Grid Size"), parent);  // FLAG
    label->setToolTip("Shown bare");  // FLAG
    label->setText(tr("Grid Size"));
    label->setText(QCoreApplication::translate("Context", "Grid Size"));
    label->setText(QStringLiteral("%1 x %2").arg(1).arg(2));
    label->setText(tr("Saved to %1").arg(QStringLiteral("file name")));
    label->setAccessibleName(QString::fromLatin1(kTitle));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Close Design"),  // FLAG
                    tr("Save changes to %1?"), QMessageBox::Ok, parent);
    QMessageBox::warning(parent, tr("Title"),
                         QStringLiteral("Not translated"));  // FLAG
    box.button(QMessageBox::Save)->setText("&Save");  // FLAG
    combo->addItem(tr("Inch"), QStringLiteral("in"));  // tr: not shown
    combo->addItems({QStringLiteral("One"), tr("Two")});  // FLAG
    auto* action = new QAction(QIcon::fromTheme("document-new"), tr("&New"), this);
    static const char* const kText = QT_TRANSLATE_NOOP("Menu", "&File");
    label->setObjectName(QStringLiteral("gridSize"));
    setWindowTitle(QStringLiteral("Quillon"));  // FLAG
    // label->setText("In a comment");
    connect(button, &QPushButton::clicked, this, [label] { label->setText("In a lambda"); });  // FLAG
}
