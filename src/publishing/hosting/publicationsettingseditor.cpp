#include "publishing/hosting/publicationsettingseditor.h"

#include "model/resources/generationresource.h"
#include "model/resources/sitemapresource.h"
#include "model/settings/usersettings.h"
#include "model/site/webproject.h"
#include "publishing/hosting/uichoosehost.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QCoreApplication>
#include <QDir>

bool PublicationSettingsEditor::edit(UserSettings &user, QWidget *parent, const QString &pageHint)
{
    CustomConnexionSettings edited = user.publicationSettings();
    if (!edited.hasHostCode()) {
        QString hostCode;
        if (pageHint.toLower() == QLatin1String("wprestashop")) {
            hostCode = QStringLiteral("custom");
        } else {
            UIChooseHost chooser(parent, edited.hostCode());
            if (chooser.exec() != QDialog::Accepted)
                return false;
            hostCode = chooser.hostCode();
        }
        edited = CustomConnexionSettings();
        edited.setHostCode(hostCode);
    }
    const CustomConnexionSettings before = edited;

    {
        UIWebSiteProperties dialog(parent, user.name(), edited, user.recentWebsiteIndex());
        dialog.setWindowTitle(
            QCoreApplication::translate("MainWindowClass", "Modify publishing information"));
        dialog.setInitialPage(pageHint);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        edited = dialog.publicationSettings();
    }
    user.setPublicationSettings(edited);

    WebProject *project = WebProject::currentIfOpen();
    if (project && !before.sameSiteAddress(edited)) {
        if (GenerationResource *siteMap = project->siteMap())
            siteMap->touch();
    }
    if (!user.save()) {
        // The edit stays in memory for this session only: say so.
        StylizedMessageBox::warning(
            parent, QCoreApplication::applicationName(),
            QCoreApplication::translate("UserSettings", "The publishing information can't be saved"),
            QDir::toNativeSeparators(UserSettings::settingsFilePath(user.name())), QString(),
            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    }
    if (project) {
        if (!before.sameMailAndSqlSettings(edited)) {
            project->touchGlobalResource(QStringLiteral("zuCommonFunction.php"));
            project->touchGlobalResource(QStringLiteral("htZuGlobalFunction.php"));
        }
        if (before.resolvePublicationPath(-1, true) != edited.resolvePublicationPath(-1, true)
            && project->hasShopInstall())
            project->touchGlobalResource(QStringLiteral("_.config.php"));
        project->save();
    }
    return true;
}
