#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

class QComboBox;

// The font-family chooser of the inspector pages: one inner font list whose
// font changes it relays as its own.
class FontComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit FontComboBox(QWidget *parent = nullptr);
    ~FontComboBox() override;

    QFont currentFont() const;
    // The inner list; null only while it is being replaced.
    QComboBox *comboBox() const;

signals:
    void currentFontChanged(const QFont &font);

public slots:
    // Shows the font's family without announcing it.
    void setCurrentFont(const QFont &font);

private:
    QPointer<QComboBox> m_comboBox;
};
