/*
 * Lets the user pick the language to take texts from and previews the words the page holds in it.
 * The constructor fills the list with each language's code stored as item data; a change of the
 * current row sends that code to wordsPreview, which indexes the view's page and fills the label.
 * Accepting copies the current row's code into mSelection, which the caller reads through
 * selectedLanguage.
 */
#include "app/dialogs/multilanguagestransfertdlg.h"

#include "app/dialogs/languagesupport.h"
#include "editor/inspector/wysiwygtrelmaticview.h"
#include "generation/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <set>

MultiLanguagesTransfertDlg::MultiLanguagesTransfertDlg(QWidget *parent,
                                                       const QString &currentLanguage,
                                                       const QStringList &languageCodes,
                                                       WysiwygTrelmaticView *view)
    : QDialog(parent)
    , mView(view)
{
    setObjectName(QStringLiteral("MultiLanguagesTransfertDlgClass"));
    resize(385, 366);
    setWindowTitle(tr("MultiLanguagesTransfertDlg"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(11, 11, 11, 11);

    main_description = new QLabel(tr("main_description"), this);
    main_description->setObjectName(QStringLiteral("main_description"));
    main_description->setStyleSheet(QStringLiteral("*{font-size:13px;}"));
    main_description->setAlignment(Qt::AlignCenter);
    main_description->setWordWrap(true);
    verticalLayout->addWidget(main_description);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(6);
    list_lang = new QListWidget(this);
    list_lang->setObjectName(QStringLiteral("list_lang"));
    list_lang->setMaximumWidth(150);
    horizontalLayout->addWidget(list_lang);

    groupBox = new QGroupBox(tr("Texte Information"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    auto *verticalLayout_2 = new QVBoxLayout(groupBox);
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(11, 11, 11, 11);
    label_text_information = new QLabel(groupBox);
    label_text_information->setObjectName(QStringLiteral("label_text_information"));
    label_text_information->setTextFormat(Qt::RichText);
    label_text_information->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_text_information->setWordWrap(true);
    label_text_information->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    verticalLayout_2->addWidget(label_text_information);
    horizontalLayout->addWidget(groupBox);
    verticalLayout->addLayout(horizontalLayout);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &MultiLanguagesTransfertDlg::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The unlocalized entry carries an empty code and is offered only when the current language
    // has a code. With "fr" current and the codes en, fr and de, the list holds unlocalized, en
    // and de.
    if (!currentLanguage.isEmpty()) {
        auto *unlocalized = new QListWidgetItem(tr("label_unlocalized_datas"), list_lang);
        unlocalized->setData(language_code_role, QString());
    }
    for (const QString &code : languageCodes) {
        if (code == currentLanguage)
            continue;
        auto *entry = new QListWidgetItem(LanguageSupport::languageName(code), list_lang);
        entry->setData(language_code_role, code);
    }
    // Connected after the list is filled, so adding the entries cannot start a preview.
    connect(list_lang, &QListWidget::itemDoubleClicked, this,
            &MultiLanguagesTransfertDlg::onDoubleClicked);
    connect(list_lang, &QListWidget::currentItemChanged, this,
            &MultiLanguagesTransfertDlg::onItemActivated);
    // "-1" means nothing was chosen. An empty string cannot serve for that, as it is the code of
    // the unlocalized entry.
    mSelection = QStringLiteral("-1");
}

MultiLanguagesTransfertDlg::~MultiLanguagesTransfertDlg() = default;

// Still "-1" after Cancel, and after OK without a current row, so callers have to test for it
// before using the result as a language code.
QString MultiLanguagesTransfertDlg::selectedLanguage() const
{
    return mSelection;
}

void MultiLanguagesTransfertDlg::accept()
{
    if (QListWidgetItem *current = list_lang->currentItem())
        mSelection = current->data(language_code_role).toString();
    QDialog::accept();
}

// Without a current row the language is empty, which previews the same words as the unlocalized
// entry.
void MultiLanguagesTransfertDlg::onItemActivated(QListWidgetItem *current,
                                                 QListWidgetItem *previous)
{
    Q_UNUSED(previous)
    const QString language = current ? current->data(language_code_role).toString() : QString();
    label_text_information->setText(wordsPreview(language));
}

// Accepts after 100 ms, through the same path as the OK button. The timer is bound to the dialog
// and does nothing once the dialog is destroyed.
void MultiLanguagesTransfertDlg::onDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    // The click before the double click made the entry current.
    QTimer::singleShot(100, this, &MultiLanguagesTransfertDlg::accept);
}

// Runs the search indexing over the page for one language and reduces the index entries to a
// sorted list of distinct words. Without a view or a page there are no entries, and the text
// reports 0 words.
QString MultiLanguagesTransfertDlg::wordsPreview(const QString &language) const
{
    QStringList entries;
    if (WebPageData *page = mView ? mView->page() : nullptr) {
        ResourceReferenceOperation operation;
        // The index, the language and the project are set up before the page is visited, and the
        // entries are read from the index afterwards.
        operation.initSearchIndexing();
        operation.language = language;
        operation.setProject(page->project());
        page->applyOperation(&operation);
        entries = operation.searchIndex->entries(language);
    }
    // Ordered by plain code-unit comparison, each word once; the label shows
    // rich text, so the page's words are escaped.
    std::set<QString> words;
    for (const QString &entry : qAsConst(entries)) {
        QString word = entry;
        // An entry is cut at its first colon, then at the last "@" of what remains: "word@12:5"
        // gives "word". Taking the last "@" keeps one that belongs to the word, so "me@site@4:1"
        // gives "me@site".
        const int colon = word.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            word.truncate(colon);
        const int at = word.lastIndexOf(QLatin1Char('@'));
        if (at >= 0)
            word.truncate(at);
        // Words that parse as a number, such as 2024 or 3.5, are left out of both the list and the
        // count.
        bool isNumber = false;
        word.toFloat(&isNumber);
        if (!isNumber)
            words.insert(word.toHtmlEscaped());
    }
    // The count is taken from the set, after duplicates and numbers are gone: cat, cat, 7 and dog
    // give 2 words, "cat dog". Capitals sort before small letters, so Zoo comes before apple.
    QStringList joined;
    for (const QString &word : words)
        joined.append(word);
    return tr("%1 words:").arg(int(words.size())) + QStringLiteral("<br>")
           + joined.join(QLatin1Char(' '));
}
