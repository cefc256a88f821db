#include "app/settings/uiupdate.h"

#include "ui_uiupdate.h"

#include "model/settings/applicationsettings.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "core/foundation/asyncurldownload.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/applicationlinks.h"
#include "core/foundation/storedfilewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QMovie>
#include <QPushButton>
#include <QUrl>

UIUpdate::UIUpdate(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_UIUpdate>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->dvDetails->setDetailWidget(ui->teDetails);
    ui->lDownloadHomepage->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(applicationLink(QStringLiteral("download_url")).toHtmlEscaped(),
                 tr("Click here to access the downloads home page.").toHtmlEscaped()));
    QPushButton *download = ui->dbbButtons->button(QDialogButtonBox::Ok);
    download->setText(tr("Download"));
    download->setEnabled(false);

    mLoadingMovie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
    mLoadingMovie->start();

    const int minimumWidth = minimumSizeHint().width();
    if (width() < minimumWidth) {
        resize(minimumWidth, height());
        centerWidget(this);
    }
}

UIUpdate::~UIUpdate() = default;

QString UIUpdate::changesCopyFolder()
{
    return ApplicationSettings::instance().internalFolder() + QStringLiteral("version_changes/");
}

void UIUpdate::setLoadingIcon(bool animated, const QPixmap &pixmap)
{
    ui->lLoading->clear();
    if (animated) {
        mLoadingMovie->start();
        ui->lLoading->setMovie(mLoadingMovie);
        return;
    }
    mLoadingMovie->stop();
    if (!pixmap.isNull())
        ui->lLoading->setPixmap(pixmap);
}

void UIUpdate::setMessage(const QString &message)
{
    ui->lMessage->setText(message);
}

void UIUpdate::setDownloadEnabled(bool enabled)
{
    ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(enabled);
}

void UIUpdate::setVersion(const AppVersion &version)
{
    mVersion = version;
}

void UIUpdate::loadChanges(bool useLocalCopy)
{
    const QUrl url(applicationLink(QStringLiteral("changelog")));
    const QString name = url.fileName();
    mChangesPath = name.isEmpty() ? QString() : changesCopyFolder() + name;

    if (useLocalCopy && !name.isEmpty()) {
        // The copy kept from an earlier check, else the one installed with
        // the program.
        QString copy = mChangesPath;
        if (!QFileInfo::exists(copy))
            copy = ApplicationSettings::productsFolder() + QStringLiteral("version_changes/") + name;
        if (QFileInfo::exists(copy)) {
            QFile file(copy);
            const bool opened = file.open(QIODevice::ReadOnly);
            downloadChangesFinished(opened, opened ? file.readAll() : QByteArray());
            return;
        }
    }

    auto *download = new AsyncUrlDownload(this, true);
    connect(download, &AsyncUrlDownload::downloadFinished, this, &UIUpdate::downloadChangesFinished);
    download->download(url);
}

void UIUpdate::downloadChangesFinished(bool ok, const QByteArray &data)
{
    QByteArray bytes = data;
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const QString text = QString::fromUtf8(bytes);
    const bool valid = ok
                       && (text.contains(QLatin1String("trelmatic marker"), Qt::CaseInsensitive)
                           || text.contains(QLatin1String("changes marker"), Qt::CaseInsensitive));
    if (!valid) {
        ui->teDetails->setHtml(tr("Can't get the changes file."));
        return;
    }
    ui->teDetails->setHtml(text);

    if (mChangesPath.isEmpty() || !FileSystemUtil::createPathForFile(mChangesPath))
        return;
    StoredFileWriter copy(mChangesPath);
    if (copy.open(QIODevice::WriteOnly) && copy.write(data) == data.size())
        copy.commit();
}
