/*
 * Edits the default addresses, the table of mail headers, one additional header and a warning
 * switch. Table cells are written by EmailVariablesDelegate into variablesModel, while the other
 * values stay in their widgets until validateSettings() collects everything. That method also
 * rewrites the address field and commits an open cell editor, so it touches the form even when
 * pageValues() calls it on a copy of the settings.
 */
#include "publishing/settings/publicationsettingsemail.h"

#include "publishing/settings/emailvariablesdelegate.h"
#include "publishing/settings/emailvariablesmodel.h"
#include "model/publication/customconnexionsettings.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "widgets/styled/widgethelpers.h"

#include "ui_publicationsettingsemail.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QRegExp>
#include <QRegExpValidator>

PublicationSettingsEmail::PublicationSettingsEmail(QWidget *parent)
    : PublicationSettingsPage(parent)
    , ui(new Ui::PublicationSettingsEmail)
    , variablesModel(new EmailVariablesModel(this))
{
    ui->setupUi(this);
    ui->tvEmailVariables->setAttribute(Qt::WA_MacSmallSize);
    // setModel() gives the view a new selection model, so the connection to selectionChanged below
    // has to come after it.
    ui->tvEmailVariables->setModel(variablesModel);
    ui->tvEmailVariables->setItemDelegate(new EmailVariablesDelegate(this));
    ui->tvEmailVariables->header()->setSectionResizeMode(QHeaderView::Stretch);

    ui->sbgEmailVariables->setOrientation(Qt::Vertical);
    ui->sbgEmailVariables->addButton(ui->sbAddEmailVariable);
    ui->sbgEmailVariables->addButton(ui->sbRemoveEmailVariable);

    // No signal has come yet: this first call disables the remove button while nothing is
    // selected.
    tvEmailVariables_selectionModel_selectionChanged();
    connect(ui->tvEmailVariables->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PublicationSettingsEmail::tvEmailVariables_selectionModel_selectionChanged);
}

PublicationSettingsEmail::~PublicationSettingsEmail()
{
    delete ui;
}

void PublicationSettingsEmail::tvEmailVariables_selectionModel_selectionChanged()
{
    const QModelIndexList selected = ui->tvEmailVariables->selectionModel()->selectedIndexes();
    const QModelIndex first = selected.isEmpty() ? QModelIndex() : selected.first();
    ui->sbAddEmailVariable->setEnabled(true);
    ui->sbRemoveEmailVariable->setEnabled(first.isValid());
}

void PublicationSettingsEmail::on_sbAddEmailVariable_clicked()
{
    variablesModel->addVariable({tr("New_variable_%1").arg(1), QString()});
    // The added row is the last one: with 3 rows, its index is 2.
    const QModelIndex name = variablesModel->index(variablesModel->rowCount() - 1, 0);
    ui->tvEmailVariables->scrollTo(name, QAbstractItemView::EnsureVisible);
    ui->tvEmailVariables->setCurrentIndex(name);
    // Opens the editor at once, so that the placeholder name can be typed over.
    ui->tvEmailVariables->edit(name);
}

void PublicationSettingsEmail::on_sbRemoveEmailVariable_clicked()
{
    const QModelIndexList selected = ui->tvEmailVariables->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // With several cells selected, only the row of the first one is removed.
    variablesModel->removeRows(selected.first().row(), 1);
}

bool PublicationSettingsEmail::loadSettings(CustomConnexionSettings *settings)
{
    variablesModel->setVariables(settings->emailVariableList());
    ui->leDefaultEmail->setText(settings->defaultEmail());
    ui->edit_additionnal_mail_header->setText(settings->additionalMailHeader());
    ui->cb_disable_php_mail_warning->setChecked(settings->disablePhpMailWarning());
    return true;
}

bool PublicationSettingsEmail::validateSettings(CustomConnexionSettings *settings, bool silent)
{
    // Blanks are first reduced to single ones, then the text is cut at each comma, semicolon or
    // space and empty parts are dropped: "x ;  y," gives "x" and "y", which the field shows as "x,
    // y" if both are valid addresses.
    const QString typed = ui->leDefaultEmail->text().simplified();
    const QStringList parts = typed.split(QRegExp(QStringLiteral(",|;| ")), Qt::SkipEmptyParts);
    QStringList addresses;
    bool allValid = true;
    // Taken by value because validate() wants a string it may change.
    for (QString part : parts) {
        int position = 0;
        if (emailValidator()->validate(part, position) == QValidator::Acceptable)
            addresses << part;
        else
            allValid = false;
    }

    // One bad part refuses the whole field. An empty field passes, and so does one with separators
    // only, which leaves no part to refuse and ends up empty.
    if (!typed.isEmpty() && !allValid) {
        // silent holds back the message and the move of the focus; the refusal stands either way.
        if (!silent) {
            ui->leDefaultEmail->setFocus(Qt::OtherFocusReason);
            QWidget *top = window();
            StylizedMessageBox::warning(top, top->windowTitle(),
                                        tr("The default email address is not valid."), QString(),
                                        QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
        }
        // Leaves before the first write, so refused input changes nothing in settings.
        return false;
    }

    ui->leDefaultEmail->setText(addresses.join(QStringLiteral(", ")));
    // A name or value still being typed in the table counts too.
    const QModelIndex current = ui->tvEmailVariables->currentIndex();
    // indexWidget() gives the editor open on the current cell, or null when there is none. The
    // signal stores its text in the model without closing it.
    if (current.isValid()) {
        QWidget *editor = ui->tvEmailVariables->indexWidget(current);
        // The view writes the value of an editor its delegate reports.
        if (QAbstractItemDelegate *delegate = ui->tvEmailVariables->itemDelegate(current);
            editor && delegate)
            emit delegate->commitData(editor);
    }
    settings->setDefaultEmail(ui->leDefaultEmail->text().trimmed());
    // Has to follow the commit above, or the list would lack the text of the open editor.
    settings->setEmailVariableList(variablesModel->variables());
    settings->setAdditionalMailHeader(ui->edit_additionnal_mail_header->text().simplified());
    settings->setDisablePhpMailWarning(ui->cb_disable_php_mail_warning->isChecked());
    return true;
}

QVariantMap PublicationSettingsEmail::pageValues(bool silent)
{
    CustomConnexionSettings copy(*dialogSettings());
    // The result is ignored. If the address is refused, the copy keeps the dialog's address,
    // additional header and switch, while the variables below still come from the table as it
    // stands.
    validateSettings(&copy, silent);
    // A later row of the same name wins.
    QVariantMap variables;
    // Names are told apart by case, so "Cc" and "cc" stay two entries; the map sorts them by name
    // and the order of the rows is lost.
    for (const auto &variable : variablesModel->variables())
        variables.insert(variable.first, variable.second);
    QVariantMap values;
    values.insert(QStringLiteral("email"), copy.defaultEmail());
    values.insert(QStringLiteral("variables"), variables);
    values.insert(QStringLiteral("additionalHeader"), copy.additionalMailHeader());
    values.insert(QStringLiteral("disableWarning"), copy.disablePhpMailWarning());
    return values;
}

bool PublicationSettingsEmail::isAvailable()
{
    return dialogSettings()->vfsProtocol() != TransportKind::Withdrawn;
}

void PublicationSettingsEmail::on_bt_default_mail_header_clicked()
{
    QWidget *top = window();
    const auto answer = QMessageBox::question(
        top, top->windowTitle(), tr("Are you sure you want set defaut email parameters ?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::No)
        return;
    // A fresh settings object supplies the defaults. Only the table and the additional header are
    // reset, and only in the form: the addresses and the switch stay, and the settings change when
    // validateSettings() next runs on them.
    const CustomConnexionSettings defaults;
    variablesModel->setVariables(defaults.emailVariableList());
    ui->edit_additionnal_mail_header->setText(defaults.additionalMailHeader());
}

void PublicationSettingsEmail::retranslateUi()
{
    // Renews the form's texts only; a name already added to the table keeps the language it was
    // made in.
    ui->retranslateUi(this);
}

void PublicationSettingsEmail::changeEvent(QEvent *event)
{
    PublicationSettingsPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
