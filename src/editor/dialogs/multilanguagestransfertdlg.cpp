/*
 * Lists the languages the page's texts can be taken from, previews the words of the current entry
 * and keeps the chosen code for the caller to read once the dialog has closed. Each entry carries
 * its code as item data, and both the preview and accept() read it from there. The preview runs a
 * search-indexing operation over the view's page, then reduces the index entries to distinct
 * words.
 */
#include "editor/dialogs/multilanguagestransfertdlg.h"

#include "core/language/languagesupport.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"

#include "ui_multilanguagestransfertdlg.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <set>

MultiLanguagesTransfertDlg::MultiLanguagesTransfertDlg(QWidget *parent,
                                                       const QString &currentLanguage,
                                                       const QStringList &languageCodes,
                                                       WysiwygTrelmaticView *view)
    : QDialog(parent)
    , ui(std::make_unique<Ui_MultiLanguagesTransfertDlgClass>())
    , mView(view)
{
    ui->setupUi(this);
    // Without a language being edited, the data without language is itself the target, so it is
    // not offered as a source.
    if (!currentLanguage.isEmpty()) {
        auto *unlocalized = new QListWidgetItem(tr("label_unlocalized_datas"), ui->list_lang);
        unlocalized->setData(language_code_role, QString());
    }
    for (const QString &code : languageCodes) {
        if (code == currentLanguage)
            continue;
        auto *entry = new QListWidgetItem(LanguageSupport::languageName(code), ui->list_lang);
        entry->setData(language_code_role, code);
    }
    connect(ui->list_lang, &QListWidget::itemDoubleClicked, this,
            &MultiLanguagesTransfertDlg::onDoubleClicked);
    connect(ui->list_lang, &QListWidget::currentItemChanged, this,
            &MultiLanguagesTransfertDlg::onItemActivated);
    // The empty string is a valid answer, so "nothing chosen" needs a value of its own.
    mSelection = QStringLiteral("-1");
}

MultiLanguagesTransfertDlg::~MultiLanguagesTransfertDlg() = default;

QListWidget *MultiLanguagesTransfertDlg::languageList() const
{
    return ui->list_lang;
}

QLabel *MultiLanguagesTransfertDlg::textInformation() const
{
    return ui->label_text_information;
}

QString MultiLanguagesTransfertDlg::selectedLanguage() const
{
    return mSelection;
}

void MultiLanguagesTransfertDlg::accept()
{
    // With no current entry the selection stays "-1", even though the dialog closes as accepted.
    if (const QListWidgetItem *current = ui->list_lang->currentItem())
        mSelection = current->data(language_code_role).toString();
    QDialog::accept();
}

void MultiLanguagesTransfertDlg::onItemActivated(QListWidgetItem *current,
                                                 QListWidgetItem *previous)
{
    // No current entry gives an empty code, which previews the data kept without language.
    Q_UNUSED(previous)
    const QString language = current ? current->data(language_code_role).toString() : QString();
    ui->label_text_information->setText(wordsPreview(language));
}

void MultiLanguagesTransfertDlg::onDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    // The click before the double click made the entry current.
    QTimer::singleShot(100, this, &MultiLanguagesTransfertDlg::accept);
}

QString MultiLanguagesTransfertDlg::wordsPreview(const QString &language) const
{
    QStringList entries;
    // mView turns null once the view is destroyed; the list then stays empty and the preview
    // counts 0 words.
    if (WebPageData *page = mView ? mView->page() : nullptr) {
        ResourceReferenceOperation operation;
        operation.initSearchIndexing();
        operation.language = language;
        operation.setProject(page->project());
        page->applyOperation(&operation);
        entries = operation.searchIndex->entries(language);
    }
    // Ordered by plain code-unit comparison, each word once.
    std::set<QString> words;
    for (const QString &entry : qAsConst(entries)) {
        QString word = entry;
        // The cut at the first colon comes before the cut at the last "@": "a@b@7:3" becomes
        // "a@b@7", then "a@b".
        const int colon = word.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            word.truncate(colon);
        const int at = word.lastIndexOf(QLatin1Char('@'));
        if (at >= 0)
            word.truncate(at);
        // Words that read as a number, such as "12" or "1e5", are left out of the preview.
        bool isNumber = false;
        word.toFloat(&isNumber);
        if (!isNumber)
            words.insert(word);
    }
    // The label shows rich text: the page's words are escaped.
    QStringList joined;
    for (const QString &word : words)
        joined.append(word.toHtmlEscaped());
    return tr("%1 words:").arg(int(words.size())) + QStringLiteral("<br>")
           + joined.join(QLatin1Char(' '));
}
