#pragma once

#include "help/translatorlanguagepair.h"
#include "help/translatorsearchtext.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class MessageModel;
class QAbstractButton;
class QComboBox;
class QTableWidgetItem;
class TranslatorMessage;
class Ui_MessageTranslatorDialog;

// The editor of the application's own texts in one language, beside a
// reference language: one row per message of the installed English files
// whose names start with the given prefixes. Edits are saved as the user's
// own translation files (TS, compiled to QM) in the work folder, which the
// program then loads over the installed ones.
class MessageTranslatorDialog : public QDialog
{
    Q_OBJECT

public:
    // The languages last used are kept in "traductor_settings_" +
    // settingsSuffix + ".xml" (without "_" when the suffix is empty); the
    // messages of excludedContexts get no row. The languages to translate
    // into are those of the user's files and of the installed ones, then
    // those of offeredLanguages.
    MessageTranslatorDialog(QWidget *parent, const QStringList &filePrefixes,
                            const QString &settingsSuffix, const QStringList &excludedContexts,
                            const QStringList &offeredLanguages = QStringList());
    ~MessageTranslatorDialog() override;

    // Whether translation files were written or removed while the dialog
    // was open.
    bool translationsSaved() const { return mSaved; }

    // The user's translation files, and the installed ones.
    static QString workFolder();
    static QString referencesFolder();
    // The language codes for which folder holds a file with the extension
    // under one of the prefixes, each once, in file name order.
    QStringList languagesInFolder(const QString &folder, const QString &extension) const;

public slots:
    void openLocalizationfolder();
    void done(int result) override;
    void onAddNewLanguage();
    void onChangeMainLang(int index);
    void onChangeReferenceLang(int index);
    void onResetOriginalMessage();
    void onCurrentTextChanged();
    void onItemSelectionChanged();
    void saveMessages();
    void onClickedSystem(QAbstractButton *button);
    void onFindNext();
    void onSearchMessage();
    void onItemChanged(QTableWidgetItem *item);
    void accept() override;

private:
    enum class SaveResult { Written, Removed, Unchanged, Failed };

    void updateRowStatus(int row, TranslatorMessage *message, const QString &text);
    int currentRow() const;
    bool messageContains(const TranslatorMessage *message, const QString &text) const;
    bool findNextMessage(const QString &text);

    void mergeMessageFile(MessageModel *destination, const QString &path);
    bool loadLanguageFiles(const QString &filePrefix);
    void fillTable();
    bool reloadMessages();
    SaveResult saveMessageFile(const QString &filePrefix, QString *error);
    void fillLanguageList(QComboBox *list, const QStringList &codes);

    std::unique_ptr<Ui_MessageTranslatorDialog> ui;
    MessageModel *mEditModel = nullptr;
    MessageModel *mEnglishModel = nullptr;
    MessageModel *mStoredModel = nullptr;
    MessageModel *mReferenceModel = nullptr;
    QString mMainLanguage;
    QString mReferenceLanguage;
    QStringList mFilePrefixes;
    bool mTableReady = false;
    TranslatorMessage *mLastFound = nullptr;
    QHash<TranslatorMessage *, int> mMessageRows;
    QMap<int, TranslatorMessage *> mRowMessages;
    TranslatorSearchText mSearch;
    QColor mReferenceColor;
    QColor mChangedColor;
    bool mModified = false;
    bool mSaved = false;
    QString mSettingsFileName;
    TranslatorLanguagePair mSettings;
    QStringList mExcludedContexts;
};
