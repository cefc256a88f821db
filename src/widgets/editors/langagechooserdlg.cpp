#include "widgets/editors/langagechooserdlg.h"

#include "core/language/languagesupport.h"
#include "ui_langagechooserdlg.h"

#include <QListWidgetItem>
#include <QLocale>
#include <QStringList>

namespace {

// The language codes of the locale database, each once, then Tahitian,
// which the database has no locale for.
QStringList chooserLanguageCodes()
{
    QStringList codes;
    for (int n = QLocale::C + 1; n <= QLocale::LastLanguage; ++n) {
        const QString name = QLocale(QLocale::Language(n), QLocale::AnyCountry).name();
        // A language without locale data falls back to the neutral locale.
        if (name == QLatin1String("C"))
            continue;
        const int separator = name.indexOf(QLatin1Char('_'));
        const QString code = separator < 0 ? name : name.left(separator).toLower().trimmed();
        if (!codes.contains(code))
            codes.append(code);
    }
    const QString tahitian = QStringLiteral("ty");
    if (!codes.contains(tahitian))
        codes.append(tahitian);
    return codes;
}

} // namespace

LangageChooserDlg::LangageChooserDlg(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_LangageChooserDlgClass>())
{
    ui->setupUi(this);

    const QStringList codes = chooserLanguageCodes();
    for (const QString &code : codes) {
        const QString label =
            LanguageSupport::languageName(code) + QStringLiteral(" (") + code + QLatin1Char(')');
        auto *entry = new QListWidgetItem(label, ui->list_langages);
        entry->setData(Qt::UserRole, code);
    }
    // By name in the interface language of this moment, not by code.
    ui->list_langages->sortItems(Qt::AscendingOrder);

    connect(ui->list_langages, &QListWidget::itemDoubleClicked, this,
            &LangageChooserDlg::validItem);
}

LangageChooserDlg::~LangageChooserDlg() = default;

void LangageChooserDlg::accept()
{
    if (const QListWidgetItem *current = ui->list_langages->currentItem())
        mSelectedLanguage = current->data(Qt::UserRole).toString();
    QDialog::accept();
}

void LangageChooserDlg::validItem(QListWidgetItem *item)
{
    Q_UNUSED(item)
    // The click before the double click made the entry current.
    accept();
}
