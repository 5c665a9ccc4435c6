#pragma once
// The edit for single-precision values with up/down arrows used by the option panels and the
// dialogs. The value lives only in the text, so an expression may stand in the field: stepping
// up leaves it alone and hands over to OnUpDownClick, whose handler normally evaluates it.
#include <QLineEdit>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QToolButton;

class TFSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TFSpinEdit(QWidget *parent = nullptr);
    ~TFSpinEdit() override;

    // Value: unreadable text reads as MinValue; writing limits and formats with Precision.
    float GetValue() const;
    void SetValue(float x);
    float value() const { return GetValue(); }
    void setValue(float x) { SetValue(x); }

    float MinValue() const { return m_min; }
    void setMinValue(float v) { m_min = v; }
    float MaxValue() const { return m_max; }
    void setMaxValue(float v) { m_max = v; }
    float Increment() const { return m_increment; }
    void setIncrement(float v) { m_increment = v; }
    int Precision() const { return m_precision; }
    void setPrecision(int p) { m_precision = std::uint8_t(p); }
    bool EditorEnabled() const { return m_editorenabled; }
    void setEditorEnabled(bool b) { m_editorenabled = b; }
    bool AutoSelect() const { return m_autoselect; }
    void setAutoSelect(bool b) { m_autoselect = b; }

    // Fired after every step that is not refused.
    std::function<void(QObject *sender)> OnUpDownClick;

    virtual bool CharAllowed(QChar key) const;
    virtual void StepUp(QObject *sender);
    virtual void StepDown(QObject *sender);

    // x within the limits (no limits while MinValue equals MaxValue).
    float CheckValue(float x) const;

    QToolButton *aufknopf() const { return m_auf; }
    QToolButton *abknopf() const { return m_ab; }

    // How a refused character or step sounds; tests count it.
    static std::function<void()> signalton;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void knoepfeplatzieren();
    int mindesthoehe() const;

    float m_min = 0.0f;
    float m_max = 0.0f;
    float m_increment = 1.0f;
    std::uint8_t m_precision = 2;
    bool m_editorenabled = true;
    bool m_autoselect = true;
    QWidget *m_knopf = nullptr;
    QToolButton *m_auf = nullptr;
    QToolButton *m_ab = nullptr;
};

// The fixed format of SetValue: 7 significant digits, `dezimalen` decimals, the regional
// separator; more than 7 integer digits give the scientific form. Empty for a value that
// cannot be written (infinite, not a number).
QString fspinformat(float x, int dezimalen);

// The button Escape in a spin edit clicks on its form (the form's cancel button).
void abbrechenknopfsetzen(QAbstractButton *knopf, bool abbrechen = true);
bool istabbrechenknopf(const QAbstractButton *knopf);
