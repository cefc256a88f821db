/*
 * Builds and labels the widgets of the embed-code page in two passes. setupUi() creates the
 * layout, the hint and the code field inside the page it is given, then calls retranslateUi() to
 * fill in the texts. The pointers stay null until setupUi() has run, so retranslateUi() must not
 * be called before it.
 */
#include "components/media/inspectorvideo_generalform.h"

#include "widgets/styled/plaintexthighlighter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Serves both as the fallback object name and as the translation context, so changing it also cuts
// the texts off from their existing translations.
const char VideoGeneralForm[] = "inspect_video_generalClass";

} // namespace

void Ui_inspect_video_generalClass::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(VideoGeneralForm));
    page->resize(279, 343);
    page->setStyleSheet(QStringLiteral("*{font-size:11px}"));

    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(9);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    label_6 = new QLabel(page);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setWordWrap(true);
    verticalLayout->addWidget(label_6);

    edit_online_code = new PlainTextHighlighter(page);
    edit_online_code->setObjectName(QStringLiteral("edit_online_code"));
    edit_online_code->setMinimumSize(0, 320);
    edit_online_code->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit_online_code->setTabStopDistance(40);
    verticalLayout->addWidget(edit_online_code);

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_inspect_video_generalClass::retranslateUi(QWidget *page)
{
    page->setWindowTitle(
        QCoreApplication::translate(VideoGeneralForm, "inspect_video_generalClass"));
    label_6->setText(
        QCoreApplication::translate(VideoGeneralForm, "Paste below the code of your video"));
}
