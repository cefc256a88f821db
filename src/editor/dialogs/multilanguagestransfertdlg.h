#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class Ui_MultiLanguagesTransfertDlgClass;
class WysiwygTrelmaticView;

// Lets the user pick the language whose texts the edited page takes over
// into the language being edited: the page data kept without language, or
// another site language. The entry selected shows the words the page holds
// in that language, so that the user sees which source has content. The
// dialog only answers the choice; it changes no data.
class MultiLanguagesTransfertDlg : public QDialog
{
    Q_OBJECT

public:
    // Item data role of an entry's language code.
    static constexpr int language_code_role = Qt::UserRole;

    MultiLanguagesTransfertDlg(QWidget *parent, const QString &currentLanguage,
                               const QStringList &languageCodes, WysiwygTrelmaticView *view);
    ~MultiLanguagesTransfertDlg() override;

    // "-1" when nothing was taken, empty for the data without language,
    // otherwise a language code.
    QString selectedLanguage() const;

    QListWidget *languageList() const;
    QLabel *textInformation() const;

    void accept() override;

public slots:
    void onItemActivated(QListWidgetItem *current, QListWidgetItem *previous);
    void onDoubleClicked(QListWidgetItem *item);

private:
    // The distinct words the view's page holds in language, as the preview
    // text.
    QString wordsPreview(const QString &language) const;

    std::unique_ptr<Ui_MultiLanguagesTransfertDlgClass> ui;
    QString mSelection;
    QPointer<WysiwygTrelmaticView> mView;
};
