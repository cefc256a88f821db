#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

class QComboBox;

// The font-family chooser of the inspector pages and the preferences: one
// inner font list, of the kind the preferences choose, whose font changes
// it relays as its own.
class FontComboBox : public QWidget
{
    Q_OBJECT

public:
    enum Type {
        // The application's own list: standard, web and installed families.
        InternalFontCombo = 0,
        // Qt's list of the installed families.
        QtFontCombo = 1
    };
    Q_ENUM(Type)

    explicit FontComboBox(QWidget *parent = nullptr);
    ~FontComboBox() override;

    Type type() const { return m_type; }
    // A default font without an inner list.
    QFont currentFont() const;
    // The inner list; null for a kind without one.
    QComboBox *comboBox() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The inner list fills the whole widget.
    void resizeEvent(QResizeEvent *event) override;

signals:
    void currentFontChanged(const QFont &font);

public slots:
    // Rebuilds the inner list of that kind, keeping the shown family when
    // the new list holds it; the rebuild itself reports nothing.
    void setType(FontComboBox::Type type);
    // Shows the font's family; with this widget's signals blocked the inner
    // list reports nothing either.
    void setCurrentFont(const QFont &font);

private:
    void showFont(const QFont &font);

    Type m_type = InternalFontCombo;
    QPointer<QComboBox> m_comboBox;
};
