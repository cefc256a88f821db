/*
 * Builds a dialog with one checkable group: the tick says whether the site goes to a local folder,
 * and the field inside holds that folder. The constructor builds the widgets first and then fills
 * them from the caller's values. OK leads to accept(), which lets checkFolder() examine the typed
 * path and keeps the dialog open when it is refused. The widgets hold the only state, so
 * publishLocally() and localPath() read them directly.
 */
#include "publishing/hosting/uiwebsiteadvancedproperties.h"

#include "publishing/publisher/programownfolders.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "core/foundation/filesystemutil.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The folder as the system reaches it, every link and ".." followed as it
// leads; empty where there is none.
QString resolved(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

// A publicationType of 1 ticks the group and any other value leaves it unticked, but localPath is
// filled in either way. setupUi() has to run first because it creates every widget used here.
UIWebSiteAdvancedProperties::UIWebSiteAdvancedProperties(QWidget *parent, int publicationType,
                                                         const QString &localPath)
    : QDialog(parent)
{
    setupUi();
    tbBrowse->setText(QStringLiteral("..."));
    gbPublishLocally->setChecked(publicationType == 1);
    leLocalPath->setText(localPath);
    fixWidgetSize(this);
    for (QGroupBox *box : findChildren<QGroupBox *>())
        setWidgetFontPixelSize(box, 11, true);
}

UIWebSiteAdvancedProperties::~UIWebSiteAdvancedProperties() = default;

void UIWebSiteAdvancedProperties::setupUi()
{
    setObjectName(QStringLiteral("UIWebSiteAdvancedProperties"));
    resize(440, 265);
    auto *vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));

    auto *gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    lLogo = new QLabel(this);
    lLogo->setObjectName(QStringLiteral("lLogo"));
    lLogo->setPixmap(QPixmap(QStringLiteral(":/mod_users_management/general.png")));
    lLogo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    gridLayout->addWidget(lLogo, 0, 0, 2, 1);
    lInformations = new QLabel(this);
    lInformations->setObjectName(QStringLiteral("lInformations"));
    lInformations->setStyleSheet(QStringLiteral("*{font-size:13px;font-weight:bold}"));
    lInformations->setWordWrap(true);
    gridLayout->addWidget(lInformations, 0, 1);
    lSmallInformations = new QLabel(this);
    lSmallInformations->setObjectName(QStringLiteral("lSmallInformations"));
    lSmallInformations->setStyleSheet(QStringLiteral("*{font-size:11px}"));
    lSmallInformations->setWordWrap(true);
    gridLayout->addWidget(lSmallInformations, 1, 1);
    vboxLayout->addLayout(gridLayout);

    // A fixed gap of 16 pixels. The expanding spacer further down takes the spare height instead,
    // which keeps the buttons at the bottom when the dialog grows.
    vboxLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    gbPublishLocally = new QGroupBox(this);
    gbPublishLocally->setObjectName(QStringLiteral("gbPublishLocally"));
    gbPublishLocally->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:bold}"));
    gbPublishLocally->setFlat(true);
    // Qt disables the children of a checkable group box while it is unticked, so the path can be
    // edited and browsed only once local publication is chosen.
    gbPublishLocally->setCheckable(true);
    gbPublishLocally->setChecked(false);
    auto *vboxLayout1 = new QVBoxLayout(gbPublishLocally);
    vboxLayout1->setObjectName(QStringLiteral("vboxLayout1"));
    // The group's "*" style also reaches its children and would make them bold. Each child
    // therefore carries this normal weight itself.
    const QString normal = QStringLiteral("*{font-size:11px;font-weight:normal}");
    lLocalPath = new QLabel(gbPublishLocally);
    lLocalPath->setObjectName(QStringLiteral("lLocalPath"));
    lLocalPath->setStyleSheet(normal);
    vboxLayout1->addWidget(lLocalPath);
    auto *hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    leLocalPath = new QLineEdit(gbPublishLocally);
    leLocalPath->setObjectName(QStringLiteral("leLocalPath"));
    leLocalPath->setStyleSheet(normal);
    hboxLayout->addWidget(leLocalPath);
    tbBrowse = new QToolButton(gbPublishLocally);
    tbBrowse->setObjectName(QStringLiteral("tbBrowse"));
    tbBrowse->setStyleSheet(normal);
    hboxLayout->addWidget(tbBrowse);
    vboxLayout1->addLayout(hboxLayout);
    vboxLayout->addWidget(gbPublishLocally);

    vboxLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    dbbButtons = new QDialogButtonBox(this);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    dbbButtons->setOrientation(Qt::Horizontal);
    dbbButtons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    vboxLayout->addWidget(dbbButtons);

    // Needs all labels and the group to exist, since it writes to them without checking the
    // pointers.
    retranslateUi();
    // accept() is virtual, so OK runs the override with the folder checks before the dialog can
    // close.
    connect(dbbButtons, &QDialogButtonBox::accepted, this, &UIWebSiteAdvancedProperties::accept);
    connect(dbbButtons, &QDialogButtonBox::rejected, this, &UIWebSiteAdvancedProperties::reject);
    // Connects on_tbBrowse_clicked() through the object name "tbBrowse". Renaming the button or
    // the slot alone would silently leave the button without effect.
    QMetaObject::connectSlotsByName(this);
}

void UIWebSiteAdvancedProperties::retranslateUi()
{
    setWindowTitle(tr("Advanced"));
    lInformations->setText(tr("Local Publication"));
    lSmallInformations->setText(tr("If you have security problem, you can choose to publish "
                                   "locally and then upload the files yourself. For so choose a "
                                   "target path."));
    gbPublishLocally->setTitle(tr("Publish Locally"));
    lLocalPath->setText(tr("Local Path :"));
}

bool UIWebSiteAdvancedProperties::publishLocally() const
{
    return gbPublishLocally->isChecked();
}

// Returns the text whether or not the group is ticked; publishLocally() tells whether it counts.
QString UIWebSiteAdvancedProperties::localPath() const
{
    return leLocalPath->text();
}

void UIWebSiteAdvancedProperties::on_tbBrowse_clicked()
{
    // cleanPath only tidies the folder the chooser starts in; the field itself keeps what was
    // typed. DontResolveSymlinks keeps a chosen link as the link's own path.
    const QString chosen = QFileDialog::getExistingDirectory(
        window(), tr("Choose a path to put your web site"), QDir::cleanPath(leLocalPath->text()),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty result means the chooser was cancelled, and the earlier path stays.
    if (!chosen.isEmpty())
        leLocalPath->setText(chosen);
}

void UIWebSiteAdvancedProperties::warn(const QString &title, const QString &text)
{
    StylizedMessageBox::warning(window(), QString(), title, text, QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

bool UIWebSiteAdvancedProperties::checkFolder(const QString &path)
{
    // The empty test is needed on its own: QDir takes an empty path for the working directory,
    // which exists, so an empty field would otherwise pass.
    if (path.isEmpty() || !QDir(path).exists()) {
        warn(tr("This path doesn't exists"), tr("Please correct the path and retry."));
        return false;
    }
    const QString notValid = tr("This path is not valid");
    const QString another = tr("Please choose another one and retry.");
    // Every check looks at the folder the path leads to, however it is
    // written: the path is kept as typed, and a ".." after a link leads
    // beside the link's target, where the same path read by its letters
    // would lead elsewhere.
    const QString real = resolved(path);
    // A drive root, or any path too short to be a folder of its own.
    const QString rest = real.mid(2);
    // Dropping two characters covers drives and Unix roots alike: "C:/" leaves "/" and "/" leaves
    // nothing, so both are refused, while "C:/web" leaves "/web" and goes on. "/a" is refused as
    // too short, and so is a path that could not be resolved.
    if (rest.isEmpty() || rest == QLatin1String("/")) {
        warn(notValid, another);
        return false;
    }
    // Gives the same message as a root, so the user is asked for another folder in both cases.
    if (ProgramOwnFolders::hold(path)) {
        warn(notValid, another);
        return false;
    }
    if (!QFileInfo(path).isWritable()) {
        warn(tr("This path is not writable"), tr("Please check your permissions."));
        return false;
    }
    return true;
}

void UIWebSiteAdvancedProperties::accept()
{
    // Kept as typed, every character of it: blanks and back-slashes may be
    // part of a folder's name.
    const QString path = leLocalPath->text();
    // With the group unticked the path is not checked, so an outdated folder does not prevent OK
    // from closing the dialog.
    if (gbPublishLocally->isChecked() && !checkFolder(path))
        return;
    // Written back to the field because localPath() reads it there: "/srv/site" becomes
    // "/srv/site/". This happens after the checks, so a refused path stays in the field exactly as
    // typed.
    leLocalPath->setText(FileSystemUtil::withTrailingSlash(path));
    QDialog::accept();
}
