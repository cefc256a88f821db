/*
 * Wraps a QFontComboBox in a plain widget that fills itself with it, passes on its font changes
 * and hands it the keyboard focus.
 */
#include "editor/fontcombobox.h"

#include <QFontComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

FontComboBox::FontComboBox(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *fonts = new QFontComboBox(this);
    m_comboBox = fonts;
    layout->addWidget(fonts);
    connect(fonts, &QFontComboBox::currentFontChanged, this, &FontComboBox::currentFontChanged);
    setFocusProxy(fonts);
}

FontComboBox::~FontComboBox() = default;

QFont FontComboBox::currentFont() const
{
    // Without an inner font list the answer is a default QFont.
    if (auto *fonts = qobject_cast<QFontComboBox *>(m_comboBox.data()))
        return fonts->currentFont();
    return QFont();
}

QComboBox *FontComboBox::comboBox() const
{
    return m_comboBox;
}

void FontComboBox::setCurrentFont(const QFont &font)
{
    auto *fonts = qobject_cast<QFontComboBox *>(m_comboBox.data());
    if (!fonts)
        return;
    // The relay hangs on the inner list's signal, so blocking that silences this widget's signal
    // too.
    const QSignalBlocker blocker(fonts);
    fonts->setCurrentFont(font);
}
