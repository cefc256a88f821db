#include "help/messagetranslatordialog.h"

#include "app/settings/applicationsettings.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QSet>
#include <QVBoxLayout>

MessageTranslatorDialog::MessageTranslatorDialog(QWidget *parent,
                                                 const QStringList &filePrefixes,
                                                 const QString &settingsName,
                                                 const QStringList &hiddenContexts)
    : QDialog(parent)
    , m_filePrefixes(filePrefixes)
    , m_settingsName(settingsName)
    , m_hiddenContexts(hiddenContexts)
{
    setWindowTitle(tr("Interface translations"));
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("lwFiles"));
    m_files->addItems(translationFiles());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_files);
    layout->addWidget(buttons);
}

MessageTranslatorDialog::~MessageTranslatorDialog() = default;

QStringList MessageTranslatorDialog::translationFiles() const
{
    QStringList patterns;
    for (const QString &prefix : m_filePrefixes)
        patterns << prefix + QStringLiteral("*.ts") << prefix + QStringLiteral("*.qm");
    if (patterns.isEmpty())
        return QStringList();

    QStringList files;
    QSet<QString> seen;
    const QStringList folders = {ApplicationSettings::instance().translationsFolder(),
                                 ApplicationSettings::languagesFolder()};
    for (const QString &folder : folders) {
        const QStringList names = QDir(folder).entryList(patterns, QDir::Files, QDir::Name);
        for (const QString &name : names) {
            if (!seen.contains(name)) {
                seen.insert(name);
                files << name;
            }
        }
    }
    return files;
}
