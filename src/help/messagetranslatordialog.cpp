/*
 * Shows messages in a table, main language beside reference language, and lets the user edit the
 * main one. The English model decides which rows exist, the stored model holds the main language's
 * texts as loaded, the edit model takes the changes and the reference model fills the second
 * column. reloadMessages clears all four and rebuilds the table; typing then flows through
 * onCurrentTextChanged into the edit model, and saveMessages writes that out for each file prefix.
 * A language switch must save before it reloads, because reloading discards the edit model.
 * mTableReady keeps the slots from treating the table's own filling as edits.
 */
#include "help/messagetranslatordialog.h"

#include "widgets/editors/langagechooserdlg.h"
#include "core/language/languagesupport.h"
#include "model/settings/applicationsettings.h"
#include "help/messagemodel.h"
#include "help/searchtraductordialog.h"
#include "ui_messagetranslatordialog.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUrl>

namespace {

// The cells are not editable in place; the text is typed in edit_source1, and the table only
// mirrors it.
const Qt::ItemFlags cellFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

QString tsName(const QString &prefix, const QString &code)
{
    return QStringLiteral("%1%2.ts").arg(prefix, code);
}

QString qmName(const QString &prefix, const QString &code)
{
    return QStringLiteral("%1%2.qm").arg(prefix, code);
}

// Keeps the order of list and appends only what it lacks: de, fr plus fr, it gives de, fr, it.
void appendUnique(QStringList &list, const QStringList &more)
{
    for (const QString &item : more) {
        if (!list.contains(item))
            list << item;
    }
}

} // namespace

// Restores the languages last used, wires the controls and fills both language lists. Messages are
// loaded right away only if the stored main language is still on offer; otherwise the table stays
// empty until the user picks one.
MessageTranslatorDialog::MessageTranslatorDialog(QWidget *parent,
                                                 const QStringList &filePrefixes,
                                                 const QString &settingsSuffix,
                                                 const QStringList &excludedContexts,
                                                 const QStringList &offeredLanguages)
    : QDialog(parent)
    , ui(std::make_unique<Ui_MessageTranslatorDialog>())
    , mFilePrefixes(filePrefixes)
    , mExcludedContexts(excludedContexts)
{
    ui->setupUi(this);

    // The suffix gives each use of the dialog its own settings file: with the suffix "x" the name
    // is traductor_settings_x.xml, without one it is traductor_settings.xml.
    mSettingsFileName = QStringLiteral("traductor_settings");
    if (!settingsSuffix.isEmpty())
        mSettingsFileName += QLatin1Char('_') + settingsSuffix;
    mSettingsFileName += QStringLiteral(".xml");
    mSettings.loadFromFile(workFolder() + mSettingsFileName);
    mMainLanguage = mSettings.mLang1;
    mReferenceLanguage = mSettings.mLang2.isEmpty() ? QStringLiteral("en") : mSettings.mLang2;

    mReferenceColor = QColor(216, 234, 216);
    mChangedColor = QColor(Qt::yellow);
    mChangedColor.setAlphaF(0.3);

    ui->tableWidget->setColumnCount(2);
    ui->tableWidget->setHorizontalHeaderLabels({QString(), QString()});

    QPalette referencePalette = ui->edit_source2->palette();
    referencePalette.setColor(QPalette::Base, mReferenceColor);
    ui->edit_source2->setPalette(referencePalette);
    QPalette framePalette = ui->frame_lang_reference->palette();
    framePalette.setColor(QPalette::Base, mReferenceColor);
    framePalette.setColor(QPalette::Window, mReferenceColor);
    ui->frame_lang_reference->setPalette(framePalette);
    ui->frame_lang_reference->setAutoFillBackground(true);

    if (QPushButton *save = ui->buttonBox->button(QDialogButtonBox::Save))
        save->setShortcut(QKeySequence::Save);
    ui->bt_search->setShortcut(QKeySequence::Find);
    ui->bt_add_new_lang->setShortcut(QKeySequence::New);
    auto *findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, this, &MessageTranslatorDialog::onFindNext);

    connect(ui->buttonBox, &QDialogButtonBox::clicked, this,
            &MessageTranslatorDialog::onClickedSystem);
    connect(ui->tableWidget, &QTableWidget::itemChanged, this,
            &MessageTranslatorDialog::onItemChanged);
    connect(ui->tableWidget, &QTableWidget::itemSelectionChanged, this,
            &MessageTranslatorDialog::onItemSelectionChanged);
    connect(ui->bt_search, &QPushButton::clicked, this, &MessageTranslatorDialog::onSearchMessage);
    connect(ui->bt_reset, &QPushButton::clicked, this,
            &MessageTranslatorDialog::onResetOriginalMessage);
    connect(ui->bt_add_new_lang, &QPushButton::clicked, this,
            &MessageTranslatorDialog::onAddNewLanguage);
    connect(ui->bt_open_localization_folder, &QPushButton::clicked, this,
            &MessageTranslatorDialog::openLocalizationfolder);
    connect(ui->edit_source1, &QPlainTextEdit::textChanged, this,
            &MessageTranslatorDialog::onCurrentTextChanged);

    const QStringList workLanguages = languagesInFolder(workFolder(), QStringLiteral("ts"));
    const QStringList referenceLanguages = languagesInFolder(referencesFolder(), QStringLiteral("ts"));
    // The order sets the order of the list: languages the user has worked on, then those with
    // reference files, then the ones the caller offers.
    QStringList allLanguages = workLanguages;
    appendUnique(allLanguages, referenceLanguages);
    appendUnique(allLanguages, offeredLanguages);

    // The dialog is the parent of the four models and deletes them with itself.
    mEditModel = new MessageModel(this);
    mStoredModel = new MessageModel(this);
    mReferenceModel = new MessageModel(this);
    mEnglishModel = new MessageModel(this);

    fillLanguageList(ui->cb_lang_reference, referenceLanguages);
    // activated is emitted for choices by the user only, so the setCurrentIndex calls in this
    // class do not trigger a save or a reload.
    connect(ui->cb_lang_reference, QOverload<int>::of(&QComboBox::activated), this,
            &MessageTranslatorDialog::onChangeReferenceLang);
    ui->cb_lang_reference->setCurrentIndex(
        ui->cb_lang_reference->findData(mReferenceLanguage, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));

    fillLanguageList(ui->cb_lang_source, allLanguages);
    connect(ui->cb_lang_source, QOverload<int>::of(&QComboBox::activated), this,
            &MessageTranslatorDialog::onChangeMainLang);
    const int mainIndex = ui->cb_lang_source->findData(mMainLanguage, Qt::UserRole,
                                                       Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Index 0 is the "Choose a language" entry and -1 means not found, so both lead to no main
    // language.
    if (mainIndex > 0) {
        ui->cb_lang_source->setCurrentIndex(mainIndex);
    } else {
        mMainLanguage.clear();
        ui->cb_lang_source->setCurrentIndex(0);
    }

    if (!mMainLanguage.isEmpty())
        reloadMessages();
}

// Defined in this file because the unique_ptr to the Ui class needs the complete type when it
// deletes it.
MessageTranslatorDialog::~MessageTranslatorDialog() = default;

// The path ends with a slash, as does that of referencesFolder, so callers append a file name
// directly.
QString MessageTranslatorDialog::workFolder()
{
    return ApplicationSettings::instance().dataFolder() + QStringLiteral("~internal/translations/");
}

QString MessageTranslatorDialog::referencesFolder()
{
    return ApplicationSettings::languagesFolder() + QStringLiteral("references/");
}

// Takes the part between the prefix and the last dot as the language code: with the prefix "app_",
// the file app_de.ts gives de. Files that start with none of the prefixes are ignored.
QStringList MessageTranslatorDialog::languagesInFolder(const QString &folder,
                                                       const QString &extension) const
{
    QStringList codes;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.") + extension});
    for (const QString &name : names) {
        for (const QString &prefix : mFilePrefixes) {
            if (!name.startsWith(prefix))
                continue;
            QString code = name.mid(prefix.size());
            const int dot = code.lastIndexOf(QLatin1Char('.'));
            if (dot != -1)
                code.truncate(dot);
            codes << code;
        }
    }
    // A language usually has one file for each prefix and would otherwise be listed that many
    // times.
    codes.removeDuplicates();
    return codes;
}

void MessageTranslatorDialog::fillLanguageList(QComboBox *list, const QStringList &codes)
{
    list->clear();
    // The first entry carries an empty code, which the change slots recognise and ignore.
    list->addItem(tr("Choose a language"), QString());
    const QString interfaceLanguage = LanguageSupport::currentLanguage();
    for (const QString &code : codes)
        list->addItem(LanguageSupport::languageName(code, interfaceLanguage), code);
}

// Colours the main cell red when the message has no translation, yellow when text differs from the
// stored one, and white otherwise, also when nothing is stored. The caller must put the new text
// into the message first, because the test for emptiness reads the message and not text.
void MessageTranslatorDialog::updateRowStatus(int row, TranslatorMessage *message,
                                              const QString &text)
{
    QTableWidgetItem *item = ui->tableWidget->item(row, 0);
    if (!item)
        return;
    QColor background = Qt::white;
    if (message->translation().isEmpty()) {
        background = QColor(Qt::red);
        background.setAlphaF(0.3);
    } else if (const TranslatorMessage *stored =
                   mStoredModel->findMessage(message->context, message->sourceText)) {
        if (stored->translation() != text)
            background = mChangedColor;
    }
    item->setData(Qt::BackgroundRole, background);
    // Changing the colour or the text can emit itemChanged, and onItemChanged then copies the
    // cell's text to the message. On the colour change that is still the old text, so setText has
    // to come last for the new text to win.
    item->setText(text);
}

// Returns -1 when nothing is selected; looking that up in mRowMessages gives a null pointer, which
// the callers test for.
int MessageTranslatorDialog::currentRow() const
{
    const QList<QTableWidgetItem *> selected = ui->tableWidget->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

// Handles each change of the editor: the edit model is updated first, then the row, whose colour
// depends on it. mModified is the flag that saveMessages checks.
void MessageTranslatorDialog::onCurrentTextChanged()
{
    const QString text = ui->edit_source1->toPlainText();
    if (!mTableReady)
        return;
    const int row = currentRow();
    if (TranslatorMessage *message = mRowMessages.value(row)) {
        mEditModel->setTranslation(message, text);
        mEditModel->setFinished(message, true);
        updateRowStatus(row, message, text);
    }
    mModified = true;
}

void MessageTranslatorDialog::onItemSelectionChanged()
{
    const int row = currentRow();
    // With no selection the editors keep what they show.
    if (row == -1)
        return;
    TranslatorMessage *message = mRowMessages.value(row);
    if (!message)
        return;
    const TranslatorMessage *reference =
        mReferenceModel->findMessage(message->context, message->sourceText);
    ui->edit_source2->setPlainText(reference ? reference->translation() : QString());
    // Showing a row is no edit: only typing marks a message translated.
    const QSignalBlocker blocker(ui->edit_source1);
    ui->edit_source1->setPlainText(message->translation());
}

// The signals of edit_source1 are not blocked here, so putting back the stored text runs
// onCurrentTextChanged, which updates the edit model and the row colour just as typing does.
void MessageTranslatorDialog::onResetOriginalMessage()
{
    const TranslatorMessage *message = mRowMessages.value(currentRow());
    if (!message)
        return;
    if (const TranslatorMessage *stored =
            mStoredModel->findMessage(message->context, message->sourceText)) {
        ui->edit_source1->setPlainText(stored->translation());
    }
}

void MessageTranslatorDialog::onItemChanged(QTableWidgetItem *item)
{
    // fillTable colours a cell while its text is still empty. Without this check that empty text
    // would be written to the message, and its list of plural forms would shrink to a single
    // entry.
    if (!mTableReady)
        return;
    const int row = item->tableWidget() ? item->row() : -1;
    if (TranslatorMessage *message = mRowMessages.value(row))
        mEditModel->setTranslation(message, item->text());
}

bool MessageTranslatorDialog::messageContains(const TranslatorMessage *message,
                                              const QString &text) const
{
    // Every string contains the empty string, so without this test an empty search would match any
    // translation.
    if (text.isEmpty())
        return false;
    for (const QString &translation : message->translations) {
        if (translation.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Searches the edit model from just behind mLastFound, or from the start when that is null. An
// empty text looks for messages without a translation; any other text is looked for in the edited
// and the reference translation, ignoring case.
bool MessageTranslatorDialog::findNextMessage(const QString &text)
{
    bool started = mLastFound == nullptr;
    const QList<TranslatorMessage *> messages = mEditModel->messages();
    for (TranslatorMessage *message : messages) {
        if (started && message->type != TranslatorMessage::Obsolete) {
            bool matches;
            if (text.isEmpty()) {
                matches = message->translation().isEmpty();
            } else {
                const TranslatorMessage *reference =
                    mReferenceModel->findMessage(message->context, message->sourceText);
                matches = messageContains(message, text)
                          || (reference && messageContains(reference, text));
            }
            if (matches) {
                mLastFound = message;
                return true;
            }
        }
        // Set after the test above, so the message found last is not returned again at once.
        if (message == mLastFound)
            started = true;
    }
    // Forgetting the position makes the next call start from the top, which onFindNext uses to
    // wrap around.
    mLastFound = nullptr;
    return false;
}

void MessageTranslatorDialog::onFindNext()
{
    const QString text = mSearch.mText;
    // The second call runs only if the first reached the end. With matches at messages 2 and 5 and
    // 5 found last, the first call fails and resets, and the second finds 2. If both fail there is
    // no match at all.
    if (!findNextMessage(text) && !findNextMessage(text))
        return;
    const int row = mMessageRows.value(mLastFound, -1);
    if (row >= 0)
        ui->tableWidget->selectRow(row);
}

void MessageTranslatorDialog::onSearchMessage()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    SearchTraductorDialog dialog(this, mSearch.mText);
    dialog.setWindowTitle(button ? button->text() : QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The text is kept so that the find-next shortcut can reuse it and the next search dialog
    // opens with it. Cancelling leaves the earlier text in place.
    mSearch.mText = dialog.text();
    onFindNext();
}

void MessageTranslatorDialog::openLocalizationfolder()
{
    const QString path = workFolder();
    qWarning() << path;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        QMessageBox::information(nullptr, QString(), QStringLiteral("can't open '%1'").arg(path));
}

// QDialog's accept and reject both end here, so the chosen languages are remembered even when the
// dialog is cancelled.
void MessageTranslatorDialog::done(int result)
{
    mSettings.mLang1 = mMainLanguage;
    mSettings.mLang2 = mReferenceLanguage;
    mSettings.saveToFile(workFolder() + mSettingsFileName);
    QDialog::done(result);
}

void MessageTranslatorDialog::accept()
{
    saveMessages();
    QDialog::accept();
}

// Save writes and leaves the dialog open, Ok goes through accept, which saves and then closes, and
// Cancel closes without saving the messages.
void MessageTranslatorDialog::onClickedSystem(QAbstractButton *button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Save:
        saveMessages();
        break;
    case QDialogButtonBox::Ok:
        accept();
        break;
    case QDialogButtonBox::Cancel:
        reject();
        break;
    default:
        break;
    }
}

// Appends the file's messages, apart from obsolete ones, to destination without checking for
// duplicates. Since lookups return the first match, a file merged earlier takes precedence over a
// later one. A file that cannot be loaded changes nothing.
void MessageTranslatorDialog::mergeMessageFile(MessageModel *destination, const QString &path)
{
    MessageModel file;
    if (!file.load(path))
        return;
    const QList<TranslatorMessage *> messages = file.messages();
    for (const TranslatorMessage *message : messages) {
        if (message->type == TranslatorMessage::Obsolete)
            continue;
        MessageContext *context = destination->findContext(message->context);
        if (!context) {
            const MessageContext *fileContext = file.findContext(message->context);
            context = destination->addContext(message->context, fileContext->comment);
        }
        // appendMessage makes a copy, which is needed because file and its messages are destroyed
        // when this method returns.
        destination->appendMessage(context, *file.findMessage(message->context, message->sourceText));
    }
}

bool MessageTranslatorDialog::loadLanguageFiles(const QString &filePrefix)
{
    const QString own = workFolder() + tsName(filePrefix, mMainLanguage);
    const QString installed = referencesFolder() + tsName(filePrefix, mMainLanguage);
    const QString english = referencesFolder() + tsName(filePrefix, QStringLiteral("en"));
    // The user's own file is merged before the installed one, so its texts win and the installed
    // file only supplies messages that the own file lacks. A language with neither file starts
    // from the English one.
    if (QFile::exists(own)) {
        mergeMessageFile(mStoredModel, own);
        mergeMessageFile(mStoredModel, installed);
    } else if (QFile::exists(installed)) {
        mergeMessageFile(mStoredModel, installed);
    } else {
        mergeMessageFile(mStoredModel, english);
    }
    mergeMessageFile(mReferenceModel, referencesFolder() + tsName(filePrefix, mReferenceLanguage));
    mergeMessageFile(mEnglishModel, english);
    return true;
}

// Builds one row for each English message that is neither obsolete nor in an excluded context, and
// fills the edit model on the way. mMessageRows and mRowMessages are rebuilt together, as they map
// between the same messages and rows.
void MessageTranslatorDialog::fillTable()
{
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    mMessageRows.clear();
    mRowMessages.clear();
    int row = 0;
    const QList<TranslatorMessage *> englishMessages = mEnglishModel->messages();
    for (const TranslatorMessage *english : englishMessages) {
        if (english->type == TranslatorMessage::Obsolete
            || mExcludedContexts.contains(english->context))
            continue;
        ui->tableWidget->setRowCount(row + 1);

        // The edit model is empty when a reload starts, so a hit here means that the same context
        // and source text came up in an earlier row. Both rows then share one message, and
        // mMessageRows keeps the later row.
        TranslatorMessage *edited = mEditModel->findMessage(english->context, english->sourceText);
        const TranslatorMessage *stored =
            mStoredModel->findMessage(english->context, english->sourceText);
        if (edited) {
            if (edited->translation().isEmpty() && stored)
                mEditModel->setTranslations(edited, stored->translations);
        } else {
            MessageContext *context = mEditModel->findContext(english->context);
            if (!context) {
                context = mEditModel->addContext(
                    english->context, mEnglishModel->findContext(english->context)->comment);
            }
            if (stored) {
                // The translations and the type come from the stored message, while the comments
                // are taken from the English file.
                TranslatorMessage copy = *stored;
                copy.sourceText = english->sourceText;
                copy.comment = english->comment;
                copy.extraComment = english->extraComment;
                copy.translatorComment = english->translatorComment;
                edited = mEditModel->appendMessage(context, copy);
            }
        }
        // Without a stored message edited stays null; the row is still shown, but it has no
        // message and the slots pass over it.
        if (edited) {
            mMessageRows.insert(edited, row);
            mRowMessages.insert(row, edited);
        }

        auto *mainItem = new QTableWidgetItem;
        mainItem->setToolTip(english->context);
        mainItem->setFlags(cellFlags);
        // The item must be in the table before updateRowStatus is called, because that method
        // fetches it by row. The table takes ownership of it.
        ui->tableWidget->setItem(row, 0, mainItem);
        if (edited)
            updateRowStatus(row, edited, edited->translation());

        auto *referenceItem = new QTableWidgetItem;
        referenceItem->setFlags(cellFlags);
        referenceItem->setBackground(mReferenceColor);
        if (const TranslatorMessage *reference =
                mReferenceModel->findMessage(english->context, english->sourceText)) {
            QString text = reference->translation();
            // An untranslated reference is shown paler with a substitute, the English translation
            // or else the source text. If both translations are empty and the source is "Close",
            // the cell reads Close.
            if (text.isEmpty()) {
                QColor paler = mReferenceColor;
                paler.setAlphaF(0.4);
                referenceItem->setBackground(paler);
                text = english->translation().isEmpty() ? english->sourceText
                                                        : english->translation();
            }
            referenceItem->setText(text);
        }
        ui->tableWidget->setItem(row, 1, referenceItem);
        ++row;
    }
}

// Reads all files again for the current languages and rebuilds the table, trying to keep the
// selected message. Changes not yet saved are lost, so callers save first.
bool MessageTranslatorDialog::reloadMessages()
{
    QString rememberedContext;
    QString rememberedSource;
    bool remembered = false;
    const int row = currentRow();
    if (row >= 0) {
        if (const TranslatorMessage *message = mRowMessages.value(row)) {
            // The selection is remembered by its texts, since clearing the models destroys the
            // message that the pointer leads to.
            rememberedContext = message->context;
            rememberedSource = message->sourceText;
            remembered = true;
        }
    }
    // This pointer leads into the edit model, which is about to be cleared.
    mLastFound = nullptr;
    mTableReady = false;

    mStoredModel->clear();
    mReferenceModel->clear();
    mEditModel->clear();
    mEnglishModel->clear();
    for (const QString &prefix : qAsConst(mFilePrefixes))
        loadLanguageFiles(prefix);
    fillTable();

    if (!remembered) {
        ui->tableWidget->selectRow(0);
    } else if (TranslatorMessage *message =
                   mEditModel->findMessage(rememberedContext, rememberedSource)) {
        ui->tableWidget->selectRow(mMessageRows.value(message, 0));
    } else {
        ui->tableWidget->clearSelection();
    }
    // selectRow reaches this slot only when it changes the selection, so the direct call makes
    // sure the editors show the newly loaded texts.
    onItemSelectionChanged();

    const QString interfaceLanguage = LanguageSupport::currentLanguage();
    ui->tableWidget->setHorizontalHeaderLabels(
        {LanguageSupport::languageName(mMainLanguage, interfaceLanguage),
         LanguageSupport::languageName(mReferenceLanguage, interfaceLanguage)});
    // Set only once the table and the editors are filled; from here on, changes count as edits.
    mTableReady = true;
    return true;
}

// Takes the English file as a template and puts the edited translations into it, so the result has
// the English file's messages in their order. The edit model itself is not changed.
MessageTranslatorDialog::SaveResult MessageTranslatorDialog::saveMessageFile(const QString &filePrefix,
                                                                              QString *error)
{
    MessageModel written;
    written.load(referencesFolder() + tsName(filePrefix, QStringLiteral("en")));
    bool anyText = false;
    const QList<TranslatorMessage *> messages = written.messages();
    for (TranslatorMessage *message : messages) {
        // Skipped messages stay in the written file as they were loaded from the English one.
        if (message->type == TranslatorMessage::Obsolete
            || mExcludedContexts.contains(message->context))
            continue;
        const TranslatorMessage *edited =
            mEditModel->findMessage(message->context, message->sourceText);
        if (!edited)
            continue;
        // Only the translations are carried over; source text, locations, comments and type remain
        // those of the English file.
        written.setTranslations(message, edited->translations);
        for (const QString &text : edited->translations)
            anyText = anyText || !text.isEmpty();
    }

    const QString tsPath = workFolder() + tsName(filePrefix, mMainLanguage);
    const QString qmPath = workFolder() + qmName(filePrefix, mMainLanguage);
    if (anyText) {
        qWarning() << "saveMessages " << tsName(filePrefix, mMainLanguage)
                   << qmName(filePrefix, mMainLanguage);
        // The work folder may not exist before the first save.
        QDir().mkpath(workFolder());
        // release runs only after save has succeeded, so error describes the first step that
        // failed.
        if (!written.save(tsPath, error) || !written.release(qmPath, error))
            return SaveResult::Failed;
        return SaveResult::Written;
    }
    // This has to be asked before the files are removed. It separates Removed, where something on
    // disk was dropped, from Unchanged, where there was nothing to drop.
    const bool hadFiles = QFile::exists(tsPath) || QFile::exists(qmPath);
    QFile::remove(tsPath);
    QFile::remove(qmPath);
    qWarning() << "remove " << tsName(filePrefix, mMainLanguage) << qmName(filePrefix, mMainLanguage);
    return hadFiles ? SaveResult::Removed : SaveResult::Unchanged;
}

// Writes one pair of files for each prefix. A failure does not stop the loop, so the remaining
// prefixes are still saved and the user sees all errors in one message, one per line.
void MessageTranslatorDialog::saveMessages()
{
    // Without an edit no file is touched, so merely opening the dialog neither creates nor removes
    // translations.
    if (!mModified)
        return;
    QStringList errors;
    for (const QString &prefix : qAsConst(mFilePrefixes)) {
        QString error;
        switch (saveMessageFile(prefix, &error)) {
        case SaveResult::Written:
        case SaveResult::Removed:
            mSaved = true;
            break;
        case SaveResult::Unchanged:
            break;
        case SaveResult::Failed:
            errors << QStringLiteral("%1: %2").arg(tsName(prefix, mMainLanguage), error);
            break;
        }
    }
    if (!errors.isEmpty()) {
        // The edits stay unsaved, so a later save tries again.
        StylizedMessageBox::warning(this, windowTitle(), tr("The translations could not be saved"),
                                    errors.join(QLatin1Char('\n')), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return;
    }
    mModified = false;
}

void MessageTranslatorDialog::onChangeMainLang(int index)
{
    const QString code = ui->cb_lang_source->itemData(index).toString();
    if (code.isEmpty() || code == mMainLanguage)
        return;
    // Saving has to come before the assignment below, because the file names are built from
    // mMainLanguage and the edits belong to the language being left.
    if (!mMainLanguage.isEmpty())
        saveMessages();
    mMainLanguage = code;
    reloadMessages();
}

void MessageTranslatorDialog::onChangeReferenceLang(int index)
{
    if (mMainLanguage.isEmpty())
        return;
    const QString code = ui->cb_lang_reference->itemData(index).toString();
    if (code.isEmpty() || code == mReferenceLanguage)
        return;
    // The reload also rebuilds the main language's texts from the files, so edits are saved first
    // although only the reference language changes.
    if (!mReferenceLanguage.isEmpty())
        saveMessages();
    mReferenceLanguage = code;
    reloadMessages();
}

void MessageTranslatorDialog::onAddNewLanguage()
{
    LangageChooserDlg chooser(this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    const QString code = chooser.selectedLanguage();
    // A code that is already in the list is ignored; the user can select it there.
    if (code.isEmpty()
        || ui->cb_lang_source->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) != -1)
        return;
    // Edits of the language left are saved first, as when the list changes it.
    if (!mMainLanguage.isEmpty())
        saveMessages();
    ui->cb_lang_source->addItem(
        LanguageSupport::languageName(code, LanguageSupport::currentLanguage()), code);
    mMainLanguage = code;
    // addItem appends, so the new language is the last entry. Selecting it from code does not emit
    // activated, which is why the reload is called explicitly.
    ui->cb_lang_source->setCurrentIndex(ui->cb_lang_source->count() - 1);
    reloadMessages();
}
