#pragma once
#include <QComboBox>
#include <QRgb>

namespace quillon {

// A drop-down list of ten named colours and a "More..." entry that opens the system
// colour dialog and keeps the last colour chosen there.
class CColorPickerCombo : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kMoreIndex = 10;

    explicit CColorPickerCombo(QWidget* parent = nullptr);

    // Selects the first named entry of exactly this colour, else "More..." with it.
    void SetColor(QRgb color);
    // The selected entry's colour, opaque.
    QRgb Color() const;

Q_SIGNALS:
    void colorChosen(QRgb color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OnActivated(int index);
    // The colour's name, or its hex form for "More...", as the screen reader's value.
    void ShowValue();
    void SetEntryColor(int index, QRgb color);
};

}  // namespace quillon
