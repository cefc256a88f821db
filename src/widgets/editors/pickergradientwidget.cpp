/*
 * Builds a row of two colour buttons around an end point editor, under a check box, and keeps them
 * working on the gradient behind mGradient. Once bound, the buttons write their colours straight
 * into it and land in color1Changed(); the editor and the check box end in onGradientChanged().
 * Both slots call the editor with the gradient, then emit changed() and the value as XML. The
 * child widgets are held in QPointers, which turn null if a child is deleted elsewhere, hence the
 * tests before use.
 */
#include "widgets/editors/pickergradientwidget.h"

#include "core/serialization/xmlmapping.h"
#include "widgets/editors/gradianteditorwidget.h"
#include "widgets/editors/pickercolorwidget.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QSignalBlocker>

namespace {
constexpr int MaximumEditorEdge = 50;
}

PickerGradientWidget::PickerGradientWidget(QWidget *parent)
    : QWidget(parent)
{
    mCheckBox = new QCheckBox(this);
    mEditor = new GradiantEditorWidget(this);
    mColour1Picker = new PickerColorWidget(this);
    mColour2Picker = new PickerColorWidget(this);
    for (PickerColorWidget *picker : {mColour1Picker.data(), mColour2Picker.data()}) {
        picker->enableDynamicColorManagement(true);
        picker->setFixedSize(30, 30);
    }

    mRow = new QHBoxLayout;
    mRow->setContentsMargins(0, 0, 0, 0);
    const Qt::Alignment rowAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    mRow->addWidget(mColour1Picker, 0, rowAlignment);
    mRow->addWidget(mEditor, 0, rowAlignment);
    mRow->addWidget(mColour2Picker, 0, rowAlignment);

    mMainLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    mMainLayout->setContentsMargins(3, 3, 3, 3);
    mMainLayout->addWidget(mCheckBox);
    mMainLayout->addLayout(mRow, 255);

    // Never null from here on: bind() ignores a null value.
    mGradient = &mOwnGradient;

    connect(mEditor, &GradiantEditorWidget::changed, this,
            &PickerGradientWidget::onGradientChanged);
    connect(mCheckBox, &QCheckBox::clicked, this, &PickerGradientWidget::clicked);
    connect(mCheckBox, &QCheckBox::toggled, this, &PickerGradientWidget::toggled);
    // Connected here first, so a direct receiver of toggled() added later finds has_gradient
    // already written.
    connect(this, &PickerGradientWidget::toggled, this, &PickerGradientWidget::onCheckChanged);
}

PickerGradientWidget::~PickerGradientWidget() = default;

void PickerGradientWidget::bind(PickerColorWidget *colour1, GradientData *value)
{
    if (colour1)
        mColour1Picker = colour1;
    if (mCheckBox)
        mCheckBox->setText(tr("Has gradient"));
    if (value)
        mGradient = value;

    if (mEditor) {
        // Takes 65 percent of the shorter side, cut to a whole number and capped: 200 by 30 gives
        // 19, 200 by 100 gives 65 and so 50.
        int edge = int(qMin(width(), height()) * 0.65);
        if (edge >= MaximumEditorEdge)
            edge = MaximumEditorEdge;
        mEditor->setFixedSize(edge, edge);
        // Has to come before showChecked(), which ends in readGradient() on the editor.
        mEditor->setGradient(mGradient);
    }
    if (mColour1Picker) {
        mColour1Picker->bindTrelmColor(&mGradient->col1, this, &PickerGradientWidget::color1Changed);
        mColour1Picker->setHasAlphaChoice(true);
    }
    if (mColour2Picker) {
        mColour2Picker->bindTrelmColor(&mGradient->col2, this, &PickerGradientWidget::color1Changed);
        mColour2Picker->setHasAlphaChoice(true);
    }
    showChecked(mGradient->has_gradient);
    // The lines above switch alpha on; the setting kept from setHasAlphaChoice() comes last and
    // decides.
    setHasAlphaChoice(mAlphaChoice);
}

bool PickerGradientWidget::isChecked() const
{
    return mCheckBox && mCheckBox->isChecked();
}

void PickerGradientWidget::setChecked(bool checked)
{
    if (mCheckBox)
        mCheckBox->setChecked(checked);
}

void PickerGradientWidget::showChecked(bool checked)
{
    if (mCheckBox) {
        // The caller runs onCheckChanged() itself, once.
        const QSignalBlocker blocker(mCheckBox);
        mCheckBox->setChecked(checked);
    }
    // Called directly: a box already in this state would emit no toggled(), yet visibility and
    // value must follow.
    onCheckChanged(checked);
}

void PickerGradientWidget::setText(const QString &text)
{
    if (mCheckBox)
        mCheckBox->setText(text);
}

QString PickerGradientWidget::text() const
{
    return mCheckBox ? mCheckBox->text() : QString();
}

void PickerGradientWidget::setHasAlphaChoice(bool allowed)
{
    mAlphaChoice = allowed;
    if (mColour1Picker)
        mColour1Picker->setHasAlphaChoice(allowed);
    if (mColour2Picker)
        mColour2Picker->setHasAlphaChoice(allowed);
}

void PickerGradientWidget::insertWidget(int index, QWidget *widget)
{
    // Index 0 is before the start colour; in the untouched row 3 is after the end colour.
    mRow->insertWidget(index, widget, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

QSize PickerGradientWidget::sizeHint() const
{
    // Follows the size last given, not the needs of the contents.
    return size();
}

void PickerGradientWidget::setXmlValue(const QString &xml)
{
    if (xml.isEmpty())
        return;
    mGradient->fromXmlString(xml, XmlMapping::dumpTag);
    // Copies: each button writes its colour into the value it shows.
    if (mColour1Picker)
        mColour1Picker->setColor(TrelmColor(mGradient->col1), false);
    // With init false, a button connected by bind() reports through color1Changed(), so loading
    // can report more than once.
    if (mColour2Picker)
        mColour2Picker->setColor(TrelmColor(mGradient->col2), false);
    if (mEditor)
        mEditor->setGradient(mGradient);
    showChecked(mGradient->has_gradient);
}

void PickerGradientWidget::onCheckChanged(bool on)
{
    if (mEditor)
        mEditor->setVisible(on);
    if (mColour2Picker)
        mColour2Picker->setVisible(on);
    // Stored before onGradientChanged(), so the XML text carries the new flag.
    mGradient->has_gradient = on;
    mMainLayout->update();
    onGradientChanged();
}

void PickerGradientWidget::color1Changed()
{
    // Serves both buttons; the colour is already in the gradient, so the editor only has to take
    // it over.
    if (mEditor)
        mEditor->setColors(mGradient);
    emit changed();
    emit valueXmlChanged(xmlValue());
}

void PickerGradientWidget::onGradientChanged()
{
    if (mEditor)
        mEditor->readGradient(mGradient);
    emit changed();
    emit valueXmlChanged(xmlValue());
}

QString PickerGradientWidget::xmlValue() const
{
    return mGradient->toXmlString(XmlMapping::dumpTag, true);
}
