#include "help/translationactions.h"

#include "generation/commonmessagesscript.h"
#include "generation/untranslatedsitetexts.h"
#include "help/messagetranslatordialog.h"
#include "model/site/webproject.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QWidget>

TranslationActions::TranslationActions(QWidget *window, MenuGroups &groups)
    : QObject(window)
    , mWindow(window)
    , mWebMessages(new QAction(window))
    , mInterface(new QAction(window))
{
    mWebMessages->setObjectName(QStringLiteral("actionWeb_message_traductor"));
    mInterface->setObjectName(QStringLiteral("aTraductor"));
    retranslate();
    connect(mWebMessages, &QAction::triggered, this, &TranslationActions::translateWebMessages);
    connect(mInterface, &QAction::triggered, this, &TranslationActions::translateInterface);
    groups.addAction(QLatin1String(WindowMenuGroups::ToolsTranslation), mWebMessages);
    groups.addAction(QLatin1String(WindowMenuGroups::ToolsTranslation), mInterface);
}

void TranslationActions::retranslate()
{
    mWebMessages->setText(tr("Web message traductor"));
    mInterface->setText(tr("Traductor"));
}

void TranslationActions::translateWebMessages()
{
    // The open site's languages that have no texts yet can be written.
    WebProject *project = WebProject::current();
    const QStringList untranslated =
        project ? UntranslatedSiteTexts::languages(CommonMessagesScript::languages(*project))
                : QStringList();
    MessageTranslatorDialog dialog(mWindow, {QStringLiteral("web_")}, QStringLiteral("web_message"),
                                   QStringList(), untranslated);
    dialog.setWindowTitle(mWebMessages->text());
    dialog.exec();
    if (!dialog.translationsSaved())
        return;
    project = WebProject::current();
    if (!project)
        return;
    // The script that carries these texts in the published site.
    project->touchGlobalResource(QStringLiteral("zu_common_messages.js"));
    emit translationsSaved();
}

void TranslationActions::translateInterface()
{
    // Forms whose texts are not the user's to translate.
    static const QStringList hiddenContexts = {
        QStringLiteral("inspect_counter_generalClass"), QStringLiteral("PhraseBookBox"),
        QStringLiteral("inspect_image_croppingClass"),  QStringLiteral("QDialogButtonBox"),
        QStringLiteral("QtOverwriteDialog"),            QStringLiteral("QtOtherDialog"),
        QStringLiteral("QtCopyDialog")};
    MessageTranslatorDialog dialog(mWindow, {QStringLiteral("app_"), QStringLiteral("brennmark_")},
                                   QStringLiteral("app"), hiddenContexts);
    dialog.setWindowTitle(mInterface->text());
    dialog.exec();
    if (dialog.translationsSaved())
        emit translationsSaved();
}
