/*
 * Creates the sound page: the link editor on top, a fixed gap, and a small grid with two switches
 * and the volume list. setupUi leaves the volume list empty, and the page's own constructor fills
 * it afterwards. Captions come from retranslateUi, which setupUi calls once the widgets stand.
 */
#include "components/media/inspectorsound_generalform.h"

#include "widgets/editors/pickerboolcheckwidget.h"
#include "editor/links/trelmlinkwidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Translations are looked up under this context name, so it has to agree with the one in the
// translation files.
const char SoundGeneralForm[] = "inspect_sound_generalClass";

} // namespace

void Ui_inspect_sound_generalClass::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(SoundGeneralForm));
    page->resize(200, 367);
    page->setStyleSheet(QStringLiteral("*{font-size:11px;}"));

    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    link_widget = new TrelmLinkWidget(page, 0x6F);
    link_widget->setObjectName(QStringLiteral("link_widget"));
    // Expanding here, against Maximum on the grid's widget below, sends spare height to the link
    // editor.
    link_widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout->addWidget(link_widget);

    verticalSpacer = new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout->addItem(verticalSpacer);

    widget = new QWidget(page);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(10);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    option_play_at_startup = new PickerBoolCheckWidget(widget);
    option_play_at_startup->setObjectName(QStringLiteral("option_play_at_startup"));
    // One row high and two columns wide, so the switch text is not squeezed into the caption
    // column that row 2 uses.
    gridLayout->addWidget(option_play_at_startup, 0, 0, 1, 2);
    option_loop_play = new PickerBoolCheckWidget(widget);
    option_loop_play->setObjectName(QStringLiteral("option_loop_play"));
    gridLayout->addWidget(option_loop_play, 1, 0, 1, 2);
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    gridLayout->addWidget(label, 2, 0);
    cb_default_volume = new QComboBox(widget);
    cb_default_volume->setObjectName(QStringLiteral("cb_default_volume"));
    // Caps only the width; in a wider column the list stays at 100 pixels.
    cb_default_volume->setMaximumWidth(100);
    gridLayout->addWidget(cb_default_volume, 2, 1);
    verticalLayout->addWidget(widget);

    retranslateUi(page);
    // Looks children up by object name, so it runs last, when the names are set.
    QMetaObject::connectSlotsByName(page);
}

void Ui_inspect_sound_generalClass::retranslateUi(QWidget *page)
{
    page->setWindowTitle(
        QCoreApplication::translate(SoundGeneralForm, "inspect_sound_generalClass"));
    option_play_at_startup->setText(
        QCoreApplication::translate(SoundGeneralForm, "Play at startup"));
    option_loop_play->setText(QCoreApplication::translate(SoundGeneralForm, "Loop play"));
    label->setText(QCoreApplication::translate(SoundGeneralForm, "Default volume"));
}
