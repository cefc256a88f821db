#include "app/settings/newuserdlg.h"

#include "model/settings/usersettings.h"
#include "ui_newuserdlg.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QDir>
#include <QRegExpValidator>

NewUserDlg::NewUserDlg(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_NewUserDlgClass>())
{
    ui->setupUi(this);
    ui->dlgLayout->setAlignment(ui->editName, Qt::AlignCenter);
    adjustSize();
    setFixedSize(size());
    m_validator = new QRegExpValidator(
        QRegExp(QStringLiteral("[\\w|\\-|.|@]+"), Qt::CaseSensitive, QRegExp::RegExp), this);
    ui->editName->setValidator(m_validator);
}

NewUserDlg::~NewUserDlg() = default;

void NewUserDlg::setUserName(const QString &name)
{
    ui->editName->setText(name);
    ui->editName->selectAll();
}

QString NewUserDlg::userName() const
{
    QString name = ui->editName->text();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name.simplified();
}

void NewUserDlg::accept()
{
    QString candidate = userName();
    candidate.replace(QLatin1Char(' '), QLatin1Char('_'));
    int position = 0;
    // Names starting with these are hidden from the list of web spaces
    // (removed ones start with "~"), or are no plain folder name.
    const bool hiddenName = candidate.startsWith(QLatin1Char('~'))
                            || candidate.startsWith(QLatin1Char('#'))
                            || candidate.startsWith(QLatin1Char('.'));
    if (hiddenName || m_validator->validate(candidate, position) != QValidator::Acceptable) {
        refuse(tr("name is not valid"));
        return;
    }
    if (QDir(UserSettings::folderPath(candidate)).exists()) {
        refuse(tr("Connexion name already exists !"));
        return;
    }
    QDialog::accept();
}

void NewUserDlg::refuse(const QString &title)
{
    ui->editName->setFocus(Qt::OtherFocusReason);
    StylizedMessageBox::warning(this, windowTitle(), title, QString(), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}
