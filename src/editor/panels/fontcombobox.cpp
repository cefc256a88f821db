/*
 * Puts one of two kinds of font combo box behind a single widget. setType() replaces the inner box
 * and carries the shown font over, while reading and setting the font find the kind in use by
 * casting. The inner box fills the whole widget, takes its focus and has its font changes passed
 * on as this widget's signal.
 */
#include "editor/panels/fontcombobox.h"

#include "model/settings/applicationsettings.h"
#include "editor/panels/internalfontcombobox.h"

#include <QFontComboBox>
#include <QResizeEvent>
#include <QSignalBlocker>

FontComboBox::FontComboBox(QWidget *parent)
    : QWidget(parent)
{
    // A setting that matches neither kind leaves no inner box; the other methods check for that.
    setType(Type(ApplicationSettings::instance().fontComboBoxDisplay()));
}

FontComboBox::~FontComboBox() = default;

QFont FontComboBox::currentFont() const
{
    if (auto *own = qobject_cast<InternalFontComboBox *>(m_comboBox.data()))
        return own->currentFont();
    if (auto *fonts = qobject_cast<QFontComboBox *>(m_comboBox.data()))
        return fonts->currentFont();
    return QFont();
}

QComboBox *FontComboBox::comboBox() const
{
    return m_comboBox;
}

QSize FontComboBox::sizeHint() const
{
    return QSize(100, m_comboBox ? m_comboBox->sizeHint().height() : -1);
}

QSize FontComboBox::minimumSizeHint() const
{
    return sizeHint();
}

void FontComboBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_comboBox)
        m_comboBox->setGeometry(0, 0, width(), height());
}

void FontComboBox::setType(FontComboBox::Type type)
{
    // Read before the deletion, because the font is held by the old box.
    const QFont shown = m_comboBox ? currentFont() : QFont();
    delete m_comboBox.data();

    m_type = type;
    switch (type) {
    case InternalFontCombo: {
        auto *own = new InternalFontComboBox(this);
        own->setEditable(true);
        m_comboBox = own;
        break;
    }
    case QtFontCombo:
        m_comboBox = new QFontComboBox(this);
        break;
    }
    if (!m_comboBox) {
        updateGeometry();
        return;
    }
    // A box made after this widget got its size sees no resize event, so it
    // takes the whole widget at once.
    m_comboBox->setGeometry(rect());
    // A child created under a widget that is already visible stays hidden until it is shown
    // explicitly.
    if (isVisible())
        m_comboBox->show();
    setFocusProxy(m_comboBox);
    // Done before the signal is connected, so carrying the font over is not reported as a change.
    showFont(shown);

    if (auto *own = qobject_cast<InternalFontComboBox *>(m_comboBox.data()))
        connect(own, &InternalFontComboBox::currentFontChanged, this,
                &FontComboBox::currentFontChanged);
    else if (auto *fonts = qobject_cast<QFontComboBox *>(m_comboBox.data()))
        connect(fonts, &QFontComboBox::currentFontChanged, this, &FontComboBox::currentFontChanged);
    updateGeometry();
}

void FontComboBox::setCurrentFont(const QFont &font)
{
    if (!m_comboBox)
        return;
    if (!signalsBlocked()) {
        showFont(font);
        return;
    }
    // Blocking this widget does not block its child, so the inner box is blocked too; otherwise
    // listeners connected directly to comboBox() would still be told.
    const QSignalBlocker blocker(m_comboBox.data());
    showFont(font);
}

void FontComboBox::showFont(const QFont &font)
{
    // Without an inner box both casts give null and nothing happens.
    if (auto *own = qobject_cast<InternalFontComboBox *>(m_comboBox.data()))
        own->setCurrentFont(font);
    else if (auto *fonts = qobject_cast<QFontComboBox *>(m_comboBox.data()))
        fonts->setCurrentFont(font);
}
