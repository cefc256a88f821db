#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QListWidgetItem;
class Ui_LangageChooserDlgClass;

// Picks one language out of every language the locale database knows, plus
// Tahitian ("ty"), listed by name in the interface language. It only answers
// a code: the caller checks it against the languages it already has.
class LangageChooserDlg : public QDialog
{
    Q_OBJECT

public:
    explicit LangageChooserDlg(QWidget *parent = nullptr);
    ~LangageChooserDlg() override;

    // The code taken on accepting; empty until an accept with a current entry.
    QString selectedLanguage() const { return mSelectedLanguage; }

protected slots:
    void accept() override;
    void validItem(QListWidgetItem *item);

private:
    std::unique_ptr<Ui_LangageChooserDlgClass> ui;
    QString mSelectedLanguage;
};
