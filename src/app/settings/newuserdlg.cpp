#include "app/settings/newuserdlg.h"

#include "model/settings/usersettings.h"
#include "ui_newuserdlg.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QDir>
#include <QLayout>
#include <QRegExpValidator>

namespace {

// What a name may hold: whatever a folder's name holds (an apostrophe,
// accents, blanks), but no "/", which would make it a path, and no control
// character, which no one can see.
const char NameCharacters[] = "[^/\\x0000-\\x001f\\x007f]+";
// A folder's name takes at most this many bytes.
const int MostNameBytes = 255;

} // namespace

NewUserDlg::NewUserDlg(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_NewUserDlgClass>())
{
    ui->setupUi(this);
    ui->dlgLayout->setAlignment(ui->editName, Qt::AlignCenter);
    ui->dlgLayout->setAlignment(ui->label_name_rule, Qt::AlignCenter);
    // The note below the name takes the room it needs.
    ui->dlgLayout->setSizeConstraint(QLayout::SetFixedSize);
    ui->label_name_rule->hide();
    m_validator = new QRegExpValidator(QRegExp(QString::fromLatin1(NameCharacters), Qt::CaseSensitive, QRegExp::RegExp),
                                       this);
    ui->editName->setValidator(m_validator);
    connect(ui->editName, &QLineEdit::textChanged, this, &NewUserDlg::explainName);
    connect(ui->editName, &QLineEdit::inputRejected, this, &NewUserDlg::explainRefusedCharacter);
    RefusedInputNotice::watch(ui->editName, tr("A name holds any sign but \"/\"."));
}

NewUserDlg::~NewUserDlg() = default;

void NewUserDlg::setUserName(const QString &name)
{
    ui->editName->setText(name);
    ui->editName->selectAll();
}

QString NewUserDlg::userName() const
{
    return storedName(ui->editName->text());
}

QString NewUserDlg::storedName(const QString &typed)
{
    return typed.trimmed();
}

QString NewUserDlg::nameNote() const
{
    return ui->label_name_rule->isHidden() ? QString() : ui->label_name_rule->text();
}

void NewUserDlg::showNote(const QString &text)
{
    ui->label_name_rule->setText(text);
    ui->label_name_rule->setVisible(!text.isEmpty());
}

void NewUserDlg::explainName()
{
    const QString typed = ui->editName->text();
    QStringList notes;
    if (storedName(typed).toUtf8().size() > MostNameBytes)
        notes << tr("This name is too long for a folder: shorten it.");
    // Once a sign was refused, the rule stays in sight.
    if (m_signRefused)
        notes << tr("A name holds any sign but \"/\".");
    showNote(notes.join(QLatin1Char('\n')));
}

void NewUserDlg::explainRefusedCharacter()
{
    m_signRefused = true;
    explainName();
}

void NewUserDlg::accept()
{
    const QString candidate = userName();
    int position = 0;
    QString checked = candidate;
    // Names starting with these are hidden from the list of web spaces
    // (removed ones start with "~"), or are no plain folder name.
    const bool hiddenName = candidate.startsWith(QLatin1Char('~'))
                            || candidate.startsWith(QLatin1Char('#'))
                            || candidate.startsWith(QLatin1Char('.'));
    if (hiddenName || candidate.toUtf8().size() > MostNameBytes
        || m_validator->validate(checked, position) != QValidator::Acceptable) {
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
