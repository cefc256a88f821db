#pragma once

#include <QComboBox>
#include <QFont>

// The application's own editable font list: the standard families first,
// then the installed families that are web fonts (marked with an icon),
// then the other installed families. Each item's data is its family name.
class InternalFontComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit InternalFontComboBox(QWidget *parent = nullptr);
    ~InternalFontComboBox() override;

    // The family of the current item, at default size, weight and style.
    QFont currentFont() const;

signals:
    void currentFontChanged(const QFont &font);

public slots:
    // Makes current the item of the font's base family (exact, with case);
    // no item is current when none matches.
    void setCurrentFont(const QFont &font);
    void _q_currentIndexChanged(int index);

private:
    void fillFamilies();
};
